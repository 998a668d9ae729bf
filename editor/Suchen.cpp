#include "editor/Suchen.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

TSuchen_Form* Suchen_Form = nullptr;

TSuchen_Form::TSuchen_Form(QWidget* owner) : QDialog(owner) {
  Suchen_Form = this;
  setObjectName("Suchen_Form");
  setModal(false);
  auto* layout = new QHBoxLayout(this);
  SuchFeld = new QLineEdit(this);
  SuchFeld->setObjectName("SuchFeld");
  SuchButton = new QPushButton("Suchen", this);
  SuchButton->setObjectName("SuchButton");
  WSuchButton = new QPushButton("Weiter suchen", this);
  WSuchButton->setObjectName("WSuchButton");
  ExitButton = new QPushButton("Abbrechen", this);
  ExitButton->setObjectName("ExitButton");
  for (QWidget* part : {static_cast<QWidget*>(SuchFeld), static_cast<QWidget*>(SuchButton),
                        static_cast<QWidget*>(WSuchButton), static_cast<QWidget*>(ExitButton)}) {
    layout->addWidget(part);
  }
  connect(ExitButton, &QPushButton::clicked, this, &QDialog::hide);
}

void TSuchen_Form::WSuchButtonClick(QObject*) {}
