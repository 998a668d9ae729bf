// Sort: the sort dialog, shown modeless by the sort command. A shell until
// sorting is built: its handlers exist (a header click of a list window calls
// them) and do nothing yet.
#pragma once

#include <QDialog>

class TSortieren : public QDialog {
  Q_OBJECT

 public:
  // Builds the hidden dialog; sets Sortieren to itself first.
  explicit TSortieren(QWidget* owner = nullptr);

  void ProgammnameClick(QObject* sender = nullptr);
  void SatellitClick(QObject* sender = nullptr);
  void FrequenzClick(QObject* sender = nullptr);
  void ServiceIDClick(QObject* sender = nullptr);
  void FAVClick(QObject* sender = nullptr);
  void EPGClick(QObject* sender = nullptr);
  void BNumClick(QObject* sender = nullptr);
  void BNamClick(QObject* sender = nullptr);
};

extern TSortieren* Sortieren;
