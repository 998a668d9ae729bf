#include "editor/Einprog.h"

TPr_Form* Pr_Form = nullptr;

TPr_Form::TPr_Form(QWidget* owner) : QDialog(owner) {
  Pr_Form = this;
  setObjectName("Pr_Form");
  setModal(false);
}
