// ReportTexts: the words of the preview and progress windows and of their
// file dialogs, in German (language 1) and English (any other language).
// Texts are Windows-1252 bytes, like every text of the program.
#pragma once

#include <QString>

enum class TReportText {
  ZoomWholePage,
  ZoomPageWidth,
  ZoomIn,
  ZoomOut,
  FirstPage,
  PreviousPage,
  NextPage,
  LastPage,
  PrinterSetup,
  Print,
  SaveReport,
  LoadReport,
  SavePdf,
  Close,
  PageOf,  // "%1" the page shown, "%2" the number of pages
  ReportFilter,
  PdfFilter,
  ProgressTitle,
  ProgressPage,  // "%1" the page being printed
  Cancel,
};

// The text in language, ready for a widget.
QString ReportText(int language, TReportText text);
