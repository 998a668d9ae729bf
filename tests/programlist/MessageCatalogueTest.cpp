/*
 * Pins the message catalogue. MessageText(language, number) gives the stored text for language 1
 * (the German texts) or 2 (the English ones), and an empty string for any unknown pair.
 * FormatMessage fills %1, %2, ... with its arguments, and MessageCaption gives a box title. Most
 * tests format both languages of a message with the same arguments through ExpectBothLanguages.
 * Messages 1 to 11 are compared unformatted, together with the %s that FormatMessage leaves alone.
 */
#include "programlist/MessageCatalogue.h"

#include <gtest/gtest.h>

#include <vector>

namespace programlist {
namespace {

// A message filled with its arguments, as each language gives it.
struct FormattedMessage {
  // number picks the message, and args fill %1, %2, ... in order. german and english are the exact
  // results expected for languages 1 and 2.
  int number;
  std::vector<std::string> args;
  std::string german;
  std::string english;
};

// Taking the array by reference lets N be deduced, so callers pass a local array without its size.
// Every failure also shows the message number.
template <size_t N>
void ExpectBothLanguages(const FormattedMessage (&cases)[N]) {
  for (const auto& c : cases) {
    EXPECT_EQ(FormatMessage(MessageText(1, c.number), c.args), c.german) << c.number;
    EXPECT_EQ(FormatMessage(MessageText(2, c.number), c.args), c.english) << c.number;
  }
}

TEST(MessageText, EveryMessageInBothLanguagesByteForByte) {
  const char* const german[] = {
      "Datei ist nicht vorhanden!",
      "\xC4nderungen im %s speichern?",
      "Die Varnholtz CHANDUMP.EXE ist nicht vorhanden!",
      "Die Varnholtz CHANLOAD.EXE ist nicht vorhanden!",
      "Bitte Suchbegriff eingeben!",
      "Die Liste wurde abgesucht. Der Suchbegriff wurde nicht gefunden! F\xFCr eine neue Suche dr\xFC"
      "cken Sie bitte OK.",
      "ist ung\xFCltig!",
      "Sie k\xF6nnen maximal 32 Zeichen eingeben!",
      "Die Liste enth\xE4lt keine Daten,der Vorgang wird abgebrochen!",
      "Kopieren nicht m\xF6glich, da Ziel- und Quellbereich unterschiedliche(s) Datensatzformat(e)(TV,Radio) "
      "haben!",
      "Es sind mehr als 999 Programme f\xFCr die Benutzerliste selektiert. Bitte w\xE4hlen Sie weniger aus!",
  };
  const char* const english[] = {
      "File does not exist!",
      "Changes in %s store? save?",
      "The Varnholtz CHANDUMP.EXE does not exist!",
      "The Varnholtz CHANLOAD.EXE does not exist!",
      "Please enter search term!",
      "Searched completed. Search term was not found! For a new search please click on the OK button.",
      "is invalid!",
      "You can enter a maximum of 32 letters!",
      "The list contains no data. Task cancelled!",
      "Copy(Task) not possible.Target and source have different data format(s)(TV,radio)!!",
      "More than 999 programs selected. Select fewer, please!",
  };
  // number - 1 indexes both arrays, so each must list messages 1 to 11 in order.
  for (int number = 1; number <= 11; ++number) {
    EXPECT_EQ(MessageText(1, number), german[number - 1]) << "message " << number;
    EXPECT_EQ(MessageText(2, number), english[number - 1]) << "message " << number;
  }
  // Casting to unsigned char makes the byte compare as 0xC4 whether plain char is signed or not.
  EXPECT_EQ(static_cast<unsigned char>(MessageText(1, 2)[0]), 0xC4);
}

TEST(MessageText, PastingPastTheEndOfTheListIsRefusedInBothLanguages) {
  // Message 12 has no placeholders and is compared unformatted.
  EXPECT_EQ(MessageText(1, 12),
            "Einf\xFCgen nicht m\xF6glich, da Programme \xFC"
            "ber das Listenende (Platz 1999) hinaus verschoben w\xFCrden! Bitte schaffen Sie "
            "zuerst am Listenende Platz.");
  EXPECT_EQ(MessageText(2, 12),
            "Paste not possible. Channels would be pushed past the end of the list (row 1999)! "
            "Please make room at the end of the list first.");
}

TEST(MessageText, HelpMessagesNameTheFileInTheirLanguage) {
  // The path is full of placeholder-like text, and the expected results keep it unchanged: a
  // filled-in value is never scanned again.
  const std::string path = "/opt/q/Quorvandel_deu.html %1 %s";  // no format in a path
  EXPECT_EQ(FormatMessage(MessageText(1, 30), {path}),
            "Die Hilfedatei /opt/q/Quorvandel_deu.html %1 %s wurde nicht gefunden.");
  EXPECT_EQ(FormatMessage(MessageText(2, 30), {path}),
            "The help file /opt/q/Quorvandel_deu.html %1 %s was not found.");
  EXPECT_EQ(FormatMessage(MessageText(1, 31), {"h.html"}),
            "F\xFCr die Hilfedatei h.html ist kein Programm zum Anzeigen eingerichtet. Bitte "
            "\xF6"
            "ffnen Sie sie mit einem Webbrowser.");
  EXPECT_EQ(
      FormatMessage(MessageText(2, 31), {"h.html"}),
      "No program is set up to show the help file h.html. Please open it with a web browser.");
  // Language 3 is unknown, so even a valid number gives an empty text.
  EXPECT_EQ(MessageText(3, 30), "");
}

TEST(MessageText, WhatAnUploadLeftBehindAnEmptyDownloadAndTheHomePageSayInBothLanguages) {
  // Arguments go in as given in both languages. In message 38 the German reason shows up in the
  // English text too, so a caller must pass a reason already in the user's language.
  const FormattedMessage cases[] = {
      {42,
       {"3", "10"},
       "Der Receiver hat 3 von 10 Programmen nicht \xFC"
       "bernommen! Die Zahlen stehen im Fenster von CHANLOAD.",
       "The receiver did not take 3 of 10 channels! The totals are shown in CHANLOAD's window."},
      {43,
       {},
       "Der Receiver hat eine leere Liste gesendet. Die Liste im Fenster ist jetzt leer.",
       "The receiver sent an empty list. The list in the window is now empty."},
      {44,
       {"https://h.example/"},
       "F\xFCr die Homepage https://h.example/ ist kein Programm zum Anzeigen eingerichtet. "
       "Bitte \xF6"
       "ffnen Sie sie mit einem Webbrowser.",
       "No program is set up to show the home page https://h.example/. Please open it with a web "
       "browser."},
      // Both languages say the file was not read.
      {38,
       {"/h/Quorvandel.ini", "Zugriff verweigert."},
       "Die Einstellungsdatei \"/h/Quorvandel.ini\" wurde nicht gelesen: Zugriff verweigert. Das "
       "Programm startet mit den Standardeinstellungen.",
       "The settings file \"/h/Quorvandel.ini\" was not read: Zugriff verweigert. The program "
       "starts with the default settings."},
      {67,
       {},
       "Die Datei w\xE4re gr\xF6\xDF"
       "er als 1 MB.",
       "The file would be larger than 1 MB."},
  };
  ExpectBothLanguages(cases);
}

// A file that cannot be read or saved: the message names it, and its reason
// (messages 24 to 28 and 35, or the system's own text) is the user's language
// too.
TEST(MessageText, AFileThatCannotBeReadOrSavedSaysWhyInBothLanguages) {
  // Messages 20 and 23 take a path and a system error text, and 24 to 28 and 35 are reasons with
  // no placeholders. Messages 22 and 36 take only a path.
  const FormattedMessage cases[] = {
      {20,
       {"/l/liste.txt", "Input/output error"},
       "Die Datei \"/l/liste.txt\" kann nicht gelesen werden: Input/output error",
       "The file \"/l/liste.txt\" cannot be read: Input/output error"},
      {21,
       {"/l/brief.txt"},
       "Die Datei \"/l/brief.txt\" enth\xE4lt kein Programm, das gelesen werden kann.",
       "The file \"/l/brief.txt\" contains no channel that can be read."},
      {22,
       {"/c/Quorvandel.ini"},
       "Die Einstellungen konnten nicht in \"/c/Quorvandel.ini\" gespeichert werden.",
       "The settings could not be saved to \"/c/Quorvandel.ini\"."},
      {23,
       {"/l/liste.txt", "Input/output error"},
       "Die Datei \"/l/liste.txt\" kann nicht gespeichert werden: Input/output error",
       "The file \"/l/liste.txt\" cannot be saved: Input/output error"},
      {24,
       {},
       "Die Datei oder der Ordner ist nicht vorhanden.",
       "The file or folder does not exist."},
      {25, {}, "Zugriff verweigert.", "Access denied."},
      {26, {}, "Das ist ein Ordner.", "It is a folder."},
      {27,
       {},
       "Das ist keine gew\xF6hnliche Datei, sondern ein Ger\xE4t, eine FIFO oder ein Socket.",
       "It is not a regular file but a device, a FIFO or a socket."},
      {28, {}, "Der Datentr\xE4ger ist voll.", "The disk is full."},
      {35, {}, "Nicht gen\xFCgend Arbeitsspeicher.", "Not enough memory."},
      {36,
       {"/l/fest"},
       "Der Ordner \"/l/fest\" ist nicht beschreibbar. Beim Speichern wird die Datei in einem "
       "Schritt ersetzt, dazu muss der Ordner beschreibbar sein.",
       "The folder \"/l/fest\" is not writable. A save replaces the file in one step, so the "
       "folder must be writable."},
      {39,
       {},
       "Die Datei ist gr\xF6\xDF"
       "er als 1 MB.",
       "The file is larger than 1 MB."},
  };
  ExpectBothLanguages(cases);
}

// What a long read shows while it runs, and what a read or a download left
// out of the list.
TEST(MessageText, AReadsProgressAndWhatItLeftOutSayInBothLanguages) {
  // 34 takes a path, and 63 is a plain label. 18 and 19 take the list's name and a count, and 32
  // takes only a count. The name "TV" or "Radio" goes in as given.
  const FormattedMessage cases[] = {
      {34,
       {"/l/liste.txt"},
       "Die Datei \"/l/liste.txt\" wird gelesen ...",
       "Reading the file \"/l/liste.txt\" ..."},
      {63, {}, "Abbrechen", "Cancel"},
      {17,
       {},
       "Nicht alle Programme der Datei konnten geladen werden. Wenn Sie die Liste unter "
       "demselben Namen speichern, fehlen sie danach in der Datei:",
       "Not all channels of the file could be loaded. If you save the list under the same "
       "name, they will be missing from the file:"},
      {29,
       {},
       "Nicht alle empfangenen Programme konnten geladen werden:",
       "Not all received channels could be loaded:"},
      {18,
       {"TV", "2"},
       "TV: 2 Programme passten nicht mehr in die Liste (h\xF6"
       "chstens 1999) und wurden nicht geladen.",
       "TV: 2 channels did not fit into the list (at most 1999) and were not loaded."},
      {19,
       {"Radio", "5"},
       "Radio: 5 Programme haben ihre FAV-Markierung verloren (h\xF6"
       "chstens 999 je Liste).",
       "Radio: 5 channels lost their FAV mark (at most 999 per list)."},
      {32,
       {"3"},
       "Zeilen der Datei, die nicht als Programm gelesen werden konnten: 3",
       "Lines of the file that could not be read as channels: 3"},
      {33,
       {},
       "Die Datei wurde nur bis zu einem NUL-Byte gelesen; was danach folgt, wurde nicht "
       "geladen.",
       "The file was read only up to a NUL byte; whatever follows it was not loaded."},
  };
  ExpectBothLanguages(cases);
}

TEST(MessageText, ATransferThatFailedOrWasRefusedSaysSoInBothLanguages) {
  // Message 53 takes the list's name, a row and a column name, in that order.
  const FormattedMessage cases[] = {
      {13,
       {},
       "Die Liste konnte nicht aus dem Receiver ausgelesen werden! Die Liste im Fenster bleibt "
       "unver\xE4ndert. Die Meldung von CHANDUMP steht in dessen Fenster.",
       "The list could not be read from the receiver! The list in the window is unchanged. "
       "CHANDUMP's message is shown in its window."},
      {14,
       {},
       "Die Liste konnte nicht in den Receiver eingespielt werden! Die Meldung von CHANLOAD "
       "steht in dessen Fenster.",
       "The list could not be loaded into the receiver! CHANLOAD's message is shown in its "
       "window."},
      {53,
       {"Radio", "7", "Programmname"},
       "Die Radio-Liste kann nicht in den Receiver eingespielt werden: Zeile 7, Spalte "
       "\"Programmname\" ergibt eine Zeile von mehr als 2047 Zeichen, die der Receiver nicht "
       "annimmt. Es wurde nichts gesendet!",
       "The Radio list cannot be loaded into the receiver: row 7, column \"Programmname\" makes "
       "a line longer than 2047 characters, which the receiver does not take. Nothing was "
       "sent!"},
  };
  ExpectBothLanguages(cases);
}

// A refused save says what in the value cannot be written (message 16 with
// one of messages 54 to 62 as its %4).
TEST(MessageText, ARefusedSaveSaysWhatInTheValueCannotBeWritten) {
  // Message 16 takes four values. Its %4 is inserted unchanged, so the English case ends up
  // holding the German text of message 54. The caller picks the reason from 54 to 62 in the user's
  // language.
  const FormattedMessage cases[] = {
      {16,
       {"TV", "3", "Programmname", "Der Wert enth\xE4lt zwei Leerzeichen hintereinander."},
       "Die TV-Liste kann nicht gespeichert werden: Zeile 3, Spalte \"Programmname\" enth\xE4lt "
       "einen Wert, der beim \xD6"
       "ffnen nicht wieder gelesen w\xFCrde. Der Wert enth\xE4lt zwei Leerzeichen "
       "hintereinander. Es wurde nichts gespeichert!",
       "The TV list cannot be saved: row 3, column \"Programmname\" holds a value that would not "
       "be read back when the file is opened. Der Wert enth\xE4lt zwei Leerzeichen "
       "hintereinander. Nothing was saved!"},
      {54,
       {},
       "Der Wert enth\xE4lt zwei Leerzeichen hintereinander.",
       "The value holds two blanks in a row."},
      {55,
       {},
       "Der Wert enth\xE4lt das Zeichen \x86 oder \x87 (Byte 0x86 oder 0x87), das beim \xD6"
       "ffnen zu { oder } wird.",
       "The value holds the character \x86 or \x87 (byte 0x86 or 0x87), which becomes { or } when "
       "the file is opened."},
      {56,
       {},
       "Der Wert enth\xE4lt ein Anf\xFChrungszeichen (\").",
       "The value holds a double quote (\")."},
      {57,
       {},
       "Der Wert enth\xE4lt einen Zeilenumbruch oder ein NUL-Byte.",
       "The value holds a line break or a NUL byte."},
      {58,
       {"50"},
       "Der Wert ist l\xE4nger als 50 Zeichen.",
       "The value is longer than 50 characters."},
      {59, {}, "Es ist kein Satellit aus der Liste gew\xE4hlt.", "No satellite of the list is chosen."},
      {60,
       {"1000", "40000"},
       "Der Wert ist keine ganze Zahl von 1000 bis 40000.",
       "The value is not a whole number from 1000 to 40000."},
      {61,
       {"10000", "14000"},
       "Der Wert ist keine f\xFCnfstellige Zahl von 10000 bis 14000.",
       "The value is not a five-digit number from 10000 to 14000."},
      {62,
       {"ja, nein"},
       "Erlaubt sind nur: ja, nein.",
       "Only these are allowed: ja, nein."},
  };
  ExpectBothLanguages(cases);
}

TEST(MessageText, UnknownLanguageOrNumberGivesEmptyText) {
  // The cases cover number 0, numbers past the end, a negative number, and languages 0, 3 and -1.
  const std::pair<int, int> cases[] = {{1, 0}, {1, 999}, {2, -1},  {3, 1},
                                       {0, 1}, {-1, 5},  {2, 1000}};
  for (const auto& [language, number] : cases) {
    EXPECT_EQ(MessageText(language, number), "") << language << "/" << number;
  }
}

TEST(MessageText, LaterMessagesExistInBothLanguagesWithTheSamePlaceholders) {
  // Callers fill in the same values whatever the language.
  auto placeholders = [](const std::string& text) {
    std::string found;
    // Each '%' is kept together with the character after it, in order. For example, "row %2,
    // column %3" gives "%2%3". Two languages that use the same placeholders in a different order
    // therefore fail.
    for (size_t at = text.find('%'); at != std::string::npos; at = text.find('%', at + 1))
      found += text.substr(at, 2);
    return found;
  };
  // Messages 38, 39, 53 and 67, plus the ranges 16–29, 54–62 and 68–77, must exist in both
  // languages.
  std::vector<int> numbers = {38, 39, 53, 67};
  for (int number = 16; number <= 29; ++number) numbers.push_back(number);
  for (int number = 54; number <= 62; ++number) numbers.push_back(number);
  for (int number = 68; number <= 77; ++number) numbers.push_back(number);
  for (int number : numbers) {
    const std::string german = MessageText(1, number);
    const std::string english = MessageText(2, number);
    EXPECT_FALSE(german.empty()) << number;
    EXPECT_FALSE(english.empty()) << number;
    EXPECT_EQ(placeholders(german), placeholders(english)) << number;
  }
}

TEST(FormatMessage, FillsNumberedPlaceholdersOnce) {
  // Placeholders are filled by number, not by argument position. A %n with no argument stays as it
  // is, and a lone % or %s is left alone.
  const struct {
    std::string text;
    std::vector<std::string> args;
    std::string result;
  } cases[] = {
      {"%1 list, row %2", {"TV", "12"}, "TV list, row 12"},
      {"%2 before %1", {"a", "b"}, "b before a"},
      {"file %1", {"%2 100%"}, "file %2 100%"},  // a value is never filled in again
      {"%3 missing", {"a"}, "%3 missing"},
      {"50% %", {}, "50% %"},
      {"%s stays", {"x"}, "%s stays"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatMessage(c.text, c.args), c.result) << c.text;
}

// There are only two kinds of caption per language. Any other language or kind gives an empty
// caption.
TEST(MessageCaption, BothKindsInBothLanguagesAndNothingElse) {
  EXPECT_EQ(MessageCaption(1, 1), "Hinweis");
  EXPECT_EQ(MessageCaption(1, 2), "Speichern");
  EXPECT_EQ(MessageCaption(2, 1), "Info");
  EXPECT_EQ(MessageCaption(2, 2), "Save");
  const std::pair<int, int> others[] = {{2, 3}, {1, 0}, {3, 1}, {0, 2}};
  for (const auto& [language, kind] : others) {
    EXPECT_EQ(MessageCaption(language, kind), "") << language << "/" << kind;
  }
}

}  // namespace
}  // namespace programlist
