#include "editor/Sort.h"

TSortieren* Sortieren = nullptr;

TSortieren::TSortieren(QWidget* owner) : QDialog(owner) {
  Sortieren = this;
  setObjectName("Sortieren");
  setModal(false);
}

// Sorting arrives with its own issue; a header click already lands here.
void TSortieren::ProgammnameClick(QObject*) {}
void TSortieren::SatellitClick(QObject*) {}
void TSortieren::FrequenzClick(QObject*) {}
void TSortieren::ServiceIDClick(QObject*) {}
void TSortieren::FAVClick(QObject*) {}
void TSortieren::EPGClick(QObject*) {}
void TSortieren::BNumClick(QObject*) {}
void TSortieren::BNamClick(QObject*) {}
