// EventBinding: the one way a control's event reaches its form's handler.
//
// Every handler bound here runs inside the application's exception display
// (TApplication::HandleEvent): an exception that leaves it is shown with the
// stop icon and the program goes on, as the forms expect of every event.
//
//   Bind(Button1, &QPushButton::clicked, this, &TPr_Form::Button1Click);
//   Bind(Edit3, &QLineEdit::returnPressed, this, [this] { ... });
//
// A member handler receives the control as its sender; the signal's own
// arguments are not passed on. BindClick is OnClick as the forms know it: for
// a check box (any checkable button) it follows the state, so setting the
// state from code runs the handler exactly as a click does, whenever the state
// changes; for other buttons it is the click.
#pragma once

#include "platform/Application.h"

#include <QAbstractButton>
#include <QObject>

#include <type_traits>

// Connects sender's signal to handler, run on receiver's thread while
// receiver lives. handler is a member of Receiver taking the sender
// (void (Receiver::*)(QObject*)) or any callable without arguments.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection Bind(Sender* sender, Signal signal, Receiver* receiver, Handler handler) {
  return QObject::connect(sender, signal, receiver, [sender, receiver, handler] {
    Application->HandleEvent([&] {
      if constexpr (std::is_member_function_pointer_v<Handler>) {
        (receiver->*handler)(sender);
      } else {
        static_cast<void>(sender);  // taken only by member handlers
        static_cast<void>(receiver);
        handler();
      }
    });
  });
}

// OnClick of a button or check box (see above).
template <typename Receiver, typename Handler>
QMetaObject::Connection BindClick(QAbstractButton* button, Receiver* receiver, Handler handler) {
  if (button->isCheckable()) return Bind(button, &QAbstractButton::toggled, receiver, handler);
  return Bind(button, &QAbstractButton::clicked, receiver, handler);
}
