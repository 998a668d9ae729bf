// ReportTexts: the words of the preview and progress windows and of their
// file dialogs, in German (language 1) and English (any other language), and
// the engine's message boxes, in German (1) and English (2) only.
// Texts are Windows-1252 bytes, like every text of the program.
#pragma once

#include <QString>

#include <string>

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

// The engine's message boxes. They keep the numbers under which users and the
// help pages have always known them.
enum class TReportMessage {
  NoPrinter = 15,       // no printer: offers a PDF file instead
  NotAReport = 50,      // a file to load is no saved report, or too big for one
  NotWritten = 51,      // a report or PDF file could not be written
  PrinterRefused = 52,  // the printer did not take the job
};

// The message's text in language (1 German, 2 English), as Windows-1252
// bytes; the empty text for any other language, as every message box of the
// program.
std::string ReportMessage(int language, TReportMessage message);

// The caption of the engine's message boxes ("Hinweis"/"Info") in language;
// empty for a language other than 1 or 2.
std::string ReportMessageCaption(int language);
