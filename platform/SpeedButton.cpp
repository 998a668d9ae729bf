#include "platform/SpeedButton.h"

TSpeedButton::TSpeedButton(const QString& name, QWidget* parent, int groupIndex, bool allowAllUp)
    : QToolButton(parent), groupIndex_(groupIndex), allowAllUp_(allowAllUp) {
  setObjectName(name);
  setFixedSize(25, 25);
  setAutoRaise(true);
  setCheckable(groupIndex != 0);
  // A speed button is for the mouse: it never takes the keyboard from the
  // control the user types into.
  setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::SetDown(bool down) {
  if (groupIndex_ == 0) return;
  if (down && parentWidget() != nullptr) {
    // Only the direct siblings form the group, as on the forms.
    for (TSpeedButton* other :
         parentWidget()->findChildren<TSpeedButton*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (other != this && other->groupIndex_ == groupIndex_) other->setChecked(false);
    }
  }
  setChecked(down);
}

void TSpeedButton::nextCheckState() {
  if (groupIndex_ == 0) return;
  if (isChecked()) {
    if (allowAllUp_) setChecked(false);
    return;
  }
  SetDown(true);
}
