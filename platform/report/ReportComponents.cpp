/*
 * Printables turn their data into the text drawn on a page, and bands create their own printables:
 * each one is parented to its band as a QObject and also listed in the band's vector, whose order
 * is the drawing order.
 */
#include "platform/report/ReportComponents.h"

#include "platform/Win1252.h"
#include "platform/report/QuickRep.h"

QString TQRLabel::PrintedText(const TQRPrintContext&) const {
  return AnsiToQString(Caption);
}

QString TQRSysData::PrintedText(const TQRPrintContext& context) const {
  // Any Data other than qrsTime prints the page number.
  return Data == TQRSysDataType::qrsTime ? context.Time : QString::number(context.PageNumber);
}

TQRCustomBand::TQRCustomBand(TQuickRep* report, TQRBandType type) : QObject(report), type_(type) {}

TQRLabel* TQRCustomBand::AddLabel(const QString& name) {
  auto* label = new TQRLabel(this);
  label->setObjectName(name);
  printables_.push_back(label);
  return label;
}

TQRSysData* TQRCustomBand::AddSysData(const QString& name) {
  auto* data = new TQRSysData(this);
  data->setObjectName(name);
  printables_.push_back(data);
  return data;
}
