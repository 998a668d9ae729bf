// Suchen: the search dialog, shown modeless by the name and frequency search
// commands. It is a shell until the search itself is built: the window, its
// search field and buttons, and the handlers the main window calls.
#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

class TSuchen_Form : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden dialog; sets Suchen_Form to itself first.
  explicit TSuchen_Form(QWidget* owner = nullptr);

  QLineEdit* SuchFeld;  // the search text
  QPushButton* SuchButton;
  QPushButton* ExitButton;
  QPushButton* WSuchButton;

  // Find next (the main window's Weitersuchen); does nothing yet.
  void WSuchButtonClick(QObject* sender = nullptr);
};

extern TSuchen_Form* Suchen_Form;
