// SpeedButton: a flat tool button that can stay down, with the group rules of
// the forms' speed buttons.
//
// Buttons of one parent that share a GroupIndex other than 0 form a group in
// which at most one is down: putting one down releases the others. A click on
// a grouped button puts it down; a click on one that is down already releases
// it only when AllowAllUp is set. GroupIndex 0 makes a plain push button.
// A speed button never takes the keyboard focus, so Enter, Space and the
// arrows always reach the control the user works in.
#pragma once

#include <QToolButton>

class TSpeedButton : public QToolButton {
  Q_OBJECT

 public:
  // A 25 x 25 button named name (also its objectName).
  TSpeedButton(const QString& name, QWidget* parent, int groupIndex = 0, bool allowAllUp = false);

  int GroupIndex() const { return groupIndex_; }
  bool AllowAllUp() const { return allowAllUp_; }

  // Whether the button is down.
  bool Down() const { return isChecked(); }
  // Puts the button down (releasing the others of its group) or up.
  void SetDown(bool down);

 protected:
  void nextCheckState() override;

 private:
  int groupIndex_;
  bool allowAllUp_;
};
