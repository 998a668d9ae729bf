// DragLoop: a drag started by a press the test sends, on every platform.
#pragma once

#include <QDrag>
#include <QObject>
#include <QTimer>

// On a desktop a drag runs a loop of its own that ends only at a real button
// release or Escape, so the press that starts it would never return to the
// test. Ends that loop as soon as it runs, before any drag event: the test
// then delivers the drag's events itself, as it does where the platform runs
// no loop (offscreen; there the armed end finds no drag and does nothing).
// Call right before the press that starts the drag.
inline void EndTheDragLoopOnceItRuns(QObject* context) {
  QTimer::singleShot(0, context, [] { QDrag::cancel(); });
}
