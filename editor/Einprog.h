// Einprog: the channel properties dialog, shown modeless by a double click on
// a row. A shell until the dialog is built.
#pragma once

#include <QDialog>

class TPr_Form : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden dialog; sets Pr_Form to itself first.
  explicit TPr_Form(QWidget* owner = nullptr);
};

extern TPr_Form* Pr_Form;
