#include "editor/ListeLaden.h"

#include "editor/SettingsFile.h"
#include "platform/EventBinding.h"
#include "platform/Win1252.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TGetChanload* GetChanload = nullptr;

const char* const ReceiverTypes[11] = {
    "Morvik 1",          "Calvane CAM 1",           "Calvane KELDRA",   "Morvik 2K/2Max",
    "Calvane CAM 1 Max", "Ostrel VIACCESS",         "Ostrel IRDETO",    "Ostrel  CRYPTOWORKS",
    "Morvik  BETA 1",    "Morvik 2K/2Max VIACCESS", "Calvane KELDRA 2",
};

namespace {

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(AnsiToQString(caption), parent);
  button->setObjectName(name);
  return button;
}

}  // namespace

TGetChanload::TGetChanload(QWidget* owner) : QDialog(owner) {
  GetChanload = this;  // LoadTransferSettings in FormCreate works on GetChanload
  setObjectName("GetChanload");
  setWindowTitle("STB<=>RS232");
  setModal(false);
  auto* layout = new QGridLayout(this);
  Label1 = new QLabel("Receiver", this);
  Label1->setObjectName("Label1");
  Label2 = new QLabel("Port", this);
  Label2->setObjectName("Label2");
  Receiver_Typ = new QComboBox(this);
  Receiver_Typ->setObjectName("Receiver_Typ");
  for (const char* type : ReceiverTypes) Receiver_Typ->addItem(AnsiToQString(type));
  Port_COM = new QComboBox(this);
  Port_COM->setObjectName("Port_COM");
  Port_COM->addItems({"COM1", "COM2", "COM3", "COM4"});
  Button_auslesen = AddButton(this, "Button_auslesen", "Liste auslesen");
  Button_einlesen = AddButton(this, "Button_einlesen", "Liste einlesen");
  Button_abbrechen = AddButton(this, "Button_abbrechen", "Abbrechen");
  layout->addWidget(Label1, 0, 0, 1, 2);
  layout->addWidget(Label2, 0, 2);
  layout->addWidget(Receiver_Typ, 1, 0, 1, 2);
  layout->addWidget(Port_COM, 1, 2);
  layout->addWidget(Button_auslesen, 2, 0);
  layout->addWidget(Button_einlesen, 2, 1);
  layout->addWidget(Button_abbrechen, 2, 2);
  Bind(Button_abbrechen, &QPushButton::clicked, this, &TGetChanload::Button_abbrechenClick);
  FormCreate(this);
}

void TGetChanload::FormCreate(QObject*) {
  Receiver_Typ->setCurrentIndex(0);
  Port_COM->setCurrentIndex(0);
  LoadTransferSettings();
}

void TGetChanload::Button_abbrechenClick(QObject*) {
  hide();
}
