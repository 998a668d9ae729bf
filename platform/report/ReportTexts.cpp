/*
 * Hands out the preview and progress window words and the engine's message texts by language
 * number. ReportText indexes kTexts by the enum's value and takes the German column only for
 * language 1. ReportMessage searches kMessages for the message and returns nothing for a language
 * other than 1 or 2.
 */
#include "platform/report/ReportTexts.h"

#include "platform/Win1252.h"

#include <iterator>

namespace {

// German and English, in the order of TReportText.
// clang-format off
const char* const kTexts[][2] = {
    {"Ganze Seite", "Whole page"},
    {"Seitenbreite", "Page width"},
    {"Vergr\xF6\xDF" "ern", "Zoom in"},
    {"Verkleinern", "Zoom out"},
    {"Erste Seite", "First page"},
    {"Vorige Seite", "Previous page"},
    {"N\xE4" "chste Seite", "Next page"},
    {"Letzte Seite", "Last page"},
    {"Drucker einrichten...", "Printer setup..."},
    {"Drucken", "Print"},
    {"Bericht speichern...", "Save report..."},
    {"Bericht laden...", "Load report..."},
    {"Als PDF speichern...", "Save as PDF..."},
    {"Schlie\xDF" "en", "Close"},
    {"Seite %1 von %2", "Page %1 of %2"},
    {"Gespeicherte Berichte (*.qvr)", "Saved reports (*.qvr)"},
    {"PDF-Dateien (*.pdf)", "PDF files (*.pdf)"},
    {"Drucken", "Printing"},
    {"Seite %1 wird gedruckt...", "Printing page %1..."},
    {"Abbrechen", "Cancel"},
};
// clang-format on
static_assert(std::size(kTexts) == static_cast<size_t>(TReportText::Cancel) + 1);

// Pairs a message with its German and English text, so kMessages need not follow the enum's
// numbering.
struct Message {
  TReportMessage message;
  const char* texts[2];  // German, English
};

const Message kMessages[] = {
    {TReportMessage::NoPrinter,
     {"Es ist kein Drucker eingerichtet. Soll die Liste stattdessen als PDF-Datei gespeichert "
      "werden?",
      "No printer is installed. Save the list as a PDF file instead?"}},
    {TReportMessage::NotAReport,
     {"Die Datei ist kein gespeicherter Bericht oder ist besch\xE4"
      "digt!",
      "The file is not a saved report or is damaged!"}},
    {TReportMessage::NotWritten,
     {"Die Datei konnte nicht geschrieben werden!", "The file could not be written!"}},
    {TReportMessage::PrinterRefused,
     {"Der Drucker hat den Druckauftrag nicht angenommen!",
      "The printer did not accept the print job!"}},
};

// Only 1 and 2 have message texts; ReportMessage picks column language - 1.
bool KnownLanguage(int language) {
  return language == 1 || language == 2;
}

}  // namespace

QString ReportText(int language, TReportText text) {
  // Every language but 1 gets the English column. The static_assert ties the table's length to
  // Cancel, so each TReportText value has a row.
  return AnsiToQString(kTexts[static_cast<int>(text)][language == 1 ? 0 : 1]);
}

std::string ReportMessage(int language, TReportMessage message) {
  if (!KnownLanguage(language)) return {};
  for (const Message& known : kMessages) {
    // A message missing from kMessages gives the empty text, as an unknown language does.
    if (known.message == message) return known.texts[language - 1];
  }
  return {};
}

std::string ReportMessageCaption(int language) {
  if (!KnownLanguage(language)) return {};
  return language == 1 ? "Hinweis" : "Info";
}
