// ListeLaden: the transfer dialog, shown modeless by the RS232 command. A
// shell until transfers are built: it already holds the receiver types and
// the ports, and selects the stored ones at creation, so the settings file
// keeps them across runs.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TGetChanload : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden dialog (runs FormCreate); sets GetChanload to itself first.
  explicit TGetChanload(QWidget* owner = nullptr);

  QPushButton* Button_auslesen;
  QPushButton* Button_einlesen;
  QComboBox* Receiver_Typ;  // the eleven receiver types
  QLabel* Label1;
  QLabel* Label2;
  QComboBox* Port_COM;  // COM1 .. COM4
  QPushButton* Button_abbrechen;

  // Selects the first entries, then the stored receiver type and port.
  void FormCreate(QObject* sender = nullptr);
  void Button_abbrechenClick(QObject* sender = nullptr);
};

extern TGetChanload* GetChanload;

// The receiver types in list order (Windows-1252 bytes).
extern const char* const ReceiverTypes[11];
