// The engine's own texts: its message boxes byte for byte in both languages,
// and nothing in a language the program has no texts for.
#include "platform/report/ReportTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each message's enum value is pinned to its number, and its text is compared as a std::string, so
// every byte of the expected text must match, including the single escaped byte in a German text.
TEST(ReportMessageTest, EveryMessageInBothLanguagesByteForByte) {
  const struct {
    TReportMessage message;
    int number;
    std::string german, english;
  } cases[] = {
      {TReportMessage::NoPrinter, 15,
       "Es ist kein Drucker eingerichtet. Soll die Liste stattdessen als PDF-Datei gespeichert "
       "werden?",
       "No printer is installed. Save the list as a PDF file instead?"},
      {TReportMessage::NotAReport, 50,
       "Die Datei ist kein gespeicherter Bericht oder ist besch\xE4"
       "digt!",
       "The file is not a saved report or is damaged!"},
      {TReportMessage::NotWritten, 51, "Die Datei konnte nicht geschrieben werden!",
       "The file could not be written!"},
      {TReportMessage::PrinterRefused, 52, "Der Drucker hat den Druckauftrag nicht angenommen!",
       "The printer did not accept the print job!"},
  };
  for (const auto& c : cases) {
    // Renumbering an enumerator fails here, because callers and texts are tied to these numbers.
    EXPECT_EQ(static_cast<int>(c.message), c.number);
    EXPECT_EQ(ReportMessage(1, c.message), c.german) << c.number;
    EXPECT_EQ(ReportMessage(2, c.message), c.english) << c.number;
    // Any language other than 1 (German) or 2 (English), including zero and negatives, gives an
    // empty string rather than a fallback text.
    for (int language : {0, 3, -1}) EXPECT_EQ(ReportMessage(language, c.message), "") << c.number;
  }
}

// The caption uses the same language numbers as the messages: 1 and 2 give their word, and any
// other gives an empty string.
TEST(ReportMessageTest, CaptionIsTheNoticeCaptionOfBothLanguagesAndNothingElse) {
  EXPECT_EQ(ReportMessageCaption(1), "Hinweis");
  EXPECT_EQ(ReportMessageCaption(2), "Info");
  EXPECT_EQ(ReportMessageCaption(0), "");
  EXPECT_EQ(ReportMessageCaption(3), "");
}

}  // namespace
