// PrintedList: the list window as the print options dialog and the list
// reports see it.
//
// Printing reads the list window whose print button opened the dialog
// through this interface alone; the editor's list window implements it, so
// nothing in printing reaches into the editor's windows.
#pragma once

#include <QString>

#include <functional>

class TStringGrid;

class TPrintedList {
 public:
  virtual ~TPrintedList() = default;

  // The grid the window shows: Programmliste (TV) or R_Programmliste (radio).
  virtual const TStringGrid& PrintedGrid() const = 0;
  // The TV grid Programmliste, whose header row heads both lists.
  virtual const TStringGrid& HeadingGrid() const = 0;
  // The window's caption.
  virtual QString PrintedCaption() const = 0;
  // The window's PrintRow: the grid row a running report prints next.
  virtual int& PrintRowField() = 0;
  // The program's Language: 1 German, 2 English, anything else neither.
  virtual int PrintLanguage() const = 0;
};

// Finds the list window to print from: the main window's active MDI child
// when it is a list window, else null.
using TPrintedListFinder = std::function<TPrintedList*()>;
