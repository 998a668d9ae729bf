#include "programlist/MessageCatalogue.h"

#include <array>

namespace programlist {
namespace {

using Texts = std::array<const char*, 2>;  // German, English

// Messages 1 to 11 are the program's first texts; later ones were added as
// the program learnt to say what went wrong, each under a number of its own
// that is never reused, so the numbers need not be contiguous.
struct Message {
  int number;
  Texts texts;
};

const Message kMessages[] = {
    {1, {"Datei ist nicht vorhanden!", "File does not exist!"}},
    {2, {"\xC4nderungen im %s speichern?", "Changes in %s store? save?"}},
    {3,
     {"Die Varnholtz CHANDUMP.EXE ist nicht vorhanden!",
      "The Varnholtz CHANDUMP.EXE does not exist!"}},
    {4,
     {"Die Varnholtz CHANLOAD.EXE ist nicht vorhanden!",
      "The Varnholtz CHANLOAD.EXE does not exist!"}},
    {5, {"Bitte Suchbegriff eingeben!", "Please enter search term!"}},
    {6,
     {"Die Liste wurde abgesucht. Der Suchbegriff wurde nicht gefunden! F\xFCr eine neue Suche "
      "dr\xFC"
      "cken Sie bitte OK.",
      "Searched completed. Search term was not found! For a new search please click on the OK "
      "button."}},
    {7, {"ist ung\xFCltig!", "is invalid!"}},
    {8, {"Sie k\xF6nnen maximal 32 Zeichen eingeben!", "You can enter a maximum of 32 letters!"}},
    {9,
     {"Die Liste enth\xE4lt keine Daten,der Vorgang wird abgebrochen!",
      "The list contains no data. Task cancelled!"}},
    {10,
     {"Kopieren nicht m\xF6glich, da Ziel- und Quellbereich unterschiedliche(s) "
      "Datensatzformat(e)(TV,Radio) haben!",
      "Copy(Task) not possible.Target and source have different data format(s)(TV,radio)!!"}},
    {11,
     {"Es sind mehr als 999 Programme f\xFCr die Benutzerliste selektiert. Bitte w\xE4hlen Sie "
      "weniger aus!",
      "More than 999 programs selected. Select fewer, please!"}},
    {12,
     {"Einf\xFCgen nicht m\xF6glich, da Programme \xFC"
      "ber das Listenende (Platz 1999) hinaus verschoben w\xFCrden! Bitte schaffen Sie zuerst am "
      "Listenende Platz.",
      "Paste not possible. Channels would be pushed past the end of the list (row 1999)! Please "
      "make room at the end of the list first."}},
    {13,
     {"Die Liste konnte nicht aus dem Receiver ausgelesen werden! Die Liste im Fenster bleibt "
      "unver\xE4ndert. Die Meldung von CHANDUMP steht in dessen Fenster.",
      "The list could not be read from the receiver! The list in the window is unchanged. "
      "CHANDUMP's message is shown in its window."}},
    {14,
     {"Die Liste konnte nicht in den Receiver eingespielt werden! Die Meldung von CHANLOAD steht "
      "in dessen Fenster.",
      "The list could not be loaded into the receiver! CHANLOAD's message is shown in its "
      "window."}},
    // A save refused for a row the reader would not give back: %1 the list
    // (TV or Radio), %2 the row, %3 the column's header, %4 what in the value
    // cannot be written (messages 54 to 62).
    {16,
     {"Die %1-Liste kann nicht gespeichert werden: Zeile %2, Spalte \"%3\" enth\xE4lt einen Wert, "
      "der beim \xD6"
      "ffnen nicht wieder gelesen w\xFCrde. %4 Es wurde nichts gespeichert!",
      "The %1 list cannot be saved: row %2, column \"%3\" holds a value that would not be read "
      "back when the file is opened. %4 Nothing was saved!"}},
    // What did not fit when a file was opened; lines 18 and 19 follow.
    {17,
     {"Nicht alle Programme der Datei konnten geladen werden. Wenn Sie die Liste unter demselben "
      "Namen speichern, fehlen sie danach in der Datei:",
      "Not all channels of the file could be loaded. If you save the list under the same name, "
      "they will be missing from the file:"}},
    // %1 the list (TV or Radio), %2 the number of channels.
    {18,
     {"%1: %2 Programme passten nicht mehr in die Liste (h\xF6"
      "chstens 1999) und wurden nicht "
      "geladen.",
      "%1: %2 channels did not fit into the list (at most 1999) and were not loaded."}},
    {19,
     {"%1: %2 Programme haben ihre FAV-Markierung verloren (h\xF6"
      "chstens 999 je Liste).",
      "%1: %2 channels lost their FAV mark (at most 999 per list)."}},
    // %1 the file, %2 the reason (messages 24 to 28, or the system's text).
    {20, {"Die Datei \"%1\" kann nicht gelesen werden: %2", "The file \"%1\" cannot be read: %2"}},
    {21,
     {"Die Datei \"%1\" enth\xE4lt kein Programm, das gelesen werden kann.",
      "The file \"%1\" contains no channel that can be read."}},
    // %1 the settings file; the reason follows where it is known (messages
    // 24 to 27, 39 or 67, or the system's text).
    {22,
     {"Die Einstellungen konnten nicht in \"%1\" gespeichert werden.",
      "The settings could not be saved to \"%1\"."}},
    // %1 the file, %2 the reason.
    {23,
     {"Die Datei \"%1\" kann nicht gespeichert werden: %2", "The file \"%1\" cannot be saved: %2"}},
    // Reasons a file could not be read or saved.
    {24, {"Die Datei oder der Ordner ist nicht vorhanden.", "The file or folder does not exist."}},
    {25, {"Zugriff verweigert.", "Access denied."}},
    {26, {"Das ist ein Ordner.", "It is a folder."}},
    {27,
     {"Das ist keine gew\xF6hnliche Datei, sondern ein Ger\xE4t, eine FIFO oder ein Socket.",
      "It is not a regular file but a device, a FIFO or a socket."}},
    {28, {"Der Datentr\xE4ger ist voll.", "The disk is full."}},
    // What did not fit after a download; lines 18 and 19 follow.
    {29,
     {"Nicht alle empfangenen Programme konnten geladen werden:",
      "Not all received channels could be loaded:"}},
    // %1 the help page of the language: missing beside the program, or
    // nothing on the desktop to show it with.
    {30, {"Die Hilfedatei %1 wurde nicht gefunden.", "The help file %1 was not found."}},
    {31,
     {"F\xFCr die Hilfedatei %1 ist kein Programm zum Anzeigen eingerichtet. Bitte \xF6"
      "ffnen Sie sie mit einem Webbrowser.",
      "No program is set up to show the help file %1. Please open it with a web browser."}},
    // Lines after 17 or 29: %1 the number of lines that hold something but
    // no channel the reader takes.
    {32,
     {"Zeilen der Datei, die nicht als Programm gelesen werden konnten: %1",
      "Lines of the file that could not be read as channels: %1"}},
    {33,
     {"Die Datei wurde nur bis zu einem NUL-Byte gelesen; was danach folgt, wurde nicht "
      "geladen.",
      "The file was read only up to a NUL byte; whatever follows it was not loaded."}},
    // While a large file is read: %1 the file.
    {34, {"Die Datei \"%1\" wird gelesen ...", "Reading the file \"%1\" ..."}},
    // A reason a file could not be read.
    {35, {"Nicht gen\xFCgend Arbeitsspeicher.", "Not enough memory."}},
    // A save refused because the folder takes no new file, shown as the
    // reason of message 23: %1 the folder.
    {36,
     {"Der Ordner \"%1\" ist nicht beschreibbar. Beim Speichern wird die Datei in einem Schritt "
      "ersetzt, dazu muss der Ordner beschreibbar sein.",
      "The folder \"%1\" is not writable. A save replaces the file in one step, so the folder "
      "must be writable."}},
    // A settings file that was not read at start: %1 the file, %2 the reason
    // (messages 24 to 27 and 39, or the system's text).
    {38,
     {"Die Einstellungsdatei \"%1\" wurde nicht gelesen: %2 Das Programm startet mit den "
      "Standardeinstellungen.",
      "The settings file \"%1\" was not read: %2 The program starts with the default settings."}},
    {39, {"Die Datei ist gr\xF6\xDF" "er als 1 MB.", "The file is larger than 1 MB."}},
    // An upload that ended but left channels behind: %1 the channels the
    // receiver refused or did not answer, %2 all channels sent.
    {42,
     {"Der Receiver hat %1 von %2 Programmen nicht \xFC"
      "bernommen! Die Zahlen stehen im Fenster von CHANLOAD.",
      "The receiver did not take %1 of %2 channels! The totals are shown in CHANLOAD's window."}},
    {43,
     {"Der Receiver hat eine leere Liste gesendet. Die Liste im Fenster ist jetzt leer.",
      "The receiver sent an empty list. The list in the window is now empty."}},
    // %1 the home page's address.
    {44,
     {"F\xFCr die Homepage %1 ist kein Programm zum Anzeigen eingerichtet. Bitte \xF6"
      "ffnen Sie sie mit einem Webbrowser.",
      "No program is set up to show the home page %1. Please open it with a web browser."}},
    // An upload refused for a row whose line is longer than the receiver
    // takes: %1 the list (TV or Radio), %2 the row, %3 the column's header.
    {53,
     {"Die %1-Liste kann nicht in den Receiver eingespielt werden: Zeile %2, Spalte \"%3\" "
      "ergibt eine Zeile von mehr als 2047 Zeichen, die der Receiver nicht annimmt. Es wurde "
      "nichts gesendet!",
      "The %1 list cannot be loaded into the receiver: row %2, column \"%3\" makes a line "
      "longer than 2047 characters, which the receiver does not take. Nothing was sent!"}},
    // What in a value keeps a list from being saved, the %4 of message 16.
    {54,
     {"Der Wert enth\xE4lt zwei Leerzeichen hintereinander.",
      "The value holds two blanks in a row."}},
    {55,
     {"Der Wert enth\xE4lt das Zeichen \x86 oder \x87 (Byte 0x86 oder 0x87), das beim \xD6"
      "ffnen zu { oder } wird.",
      "The value holds the character \x86 or \x87 (byte 0x86 or 0x87), which becomes { or } "
      "when the file is opened."}},
    {56,
     {"Der Wert enth\xE4lt ein Anf\xFChrungszeichen (\").",
      "The value holds a double quote (\")."}},
    {57,
     {"Der Wert enth\xE4lt einen Zeilenumbruch oder ein NUL-Byte.",
      "The value holds a line break or a NUL byte."}},
    // %1 the most characters the column takes.
    {58, {"Der Wert ist l\xE4nger als %1 Zeichen.", "The value is longer than %1 characters."}},
    {59,
     {"Es ist kein Satellit aus der Liste gew\xE4hlt.", "No satellite of the list is chosen."}},
    // %1 and %2 the bounds.
    {60,
     {"Der Wert ist keine ganze Zahl von %1 bis %2.",
      "The value is not a whole number from %1 to %2."}},
    {61,
     {"Der Wert ist keine f\xFCnfstellige Zahl von %1 bis %2.",
      "The value is not a five-digit number from %1 to %2."}},
    // %1 the texts the column takes.
    {62, {"Erlaubt sind nur: %1.", "Only these are allowed: %1."}},
    // The button that stops the reading of a list file.
    {63, {"Abbrechen", "Cancel"}},
    // Why a save of the settings was refused, after message 22: the file it
    // would write is one that the next start would not read.
    {67, {"Die Datei w\xE4re gr\xF6\xDF" "er als 1 MB.", "The file would be larger than 1 MB."}},
    // A start that cannot mark itself as the running instance: %1 the
    // folder for the mark, %2 why it cannot be used (messages 69 to 77).
    {68,
     {"\"%1\" kann nicht als Ordner des Programms benutzt werden: %2 Ein zweiter Start des "
      "Programms kann daher nicht erkannt werden.",
      "\"%1\" cannot be used as the program's folder: %2 A second start of the program "
      "therefore cannot be recognised."}},
    {69, {"Das ist kein Ordner.", "It is not a folder."}},
    {70, {"Der Ordner geh\xF6rt einem anderen Benutzer.", "The folder belongs to another user."}},
    {71,
     {"Das ist ein symbolischer Link, der einem anderen Benutzer geh\xF6rt.",
      "It is a symbolic link that belongs to another user."}},
    {72,
     {"Das ist ein symbolischer Link in einem Ordner, den auch andere Benutzer \xE4ndern "
      "k\xF6nnen.",
      "It is a symbolic link in a folder that other users can change too."}},
    {73,
     {"Das ist ein symbolischer Link, der zu keinem Ordner f\xFChrt.",
      "It is a symbolic link that does not lead to a folder."}},
    {74,
     {"Das ist ein symbolischer Link auf einen Ordner, der einem anderen Benutzer geh\xF6rt.",
      "It is a symbolic link to a folder that belongs to another user."}},
    // %1 the folder's mode, in octal.
    {75,
     {"Das ist ein symbolischer Link auf einen Ordner mit dem Modus %1 statt 0700.",
      "It is a symbolic link to a folder with mode %1 instead of 0700."}},
    // %1 the system's reason (messages 24 to 28, or the system's text).
    {76, {"Er kann nicht angelegt werden. %1", "It cannot be created. %1"}},
    {77,
     {"Er kann nicht ge\xF6"
      "ffnet werden. %1",
      "It cannot be opened. %1"}},
    // 15 and 50 to 52 are the report engine's own messages, kept with its
    // texts; their numbers stay taken.
};

const Texts kCaptions[] = {
    {"Hinweis", "Info"},
    {"Speichern", "Save"},
};

bool KnownLanguage(int language) {
  return language == 1 || language == 2;
}

}  // namespace

std::string MessageText(int language, int number) {
  if (!KnownLanguage(language)) return {};
  for (const Message& message : kMessages) {
    if (message.number == number) return message.texts[static_cast<size_t>(language - 1)];
  }
  return {};
}

std::string FormatMessage(const std::string& text, const std::vector<std::string>& args) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    const size_t index = static_cast<size_t>(next - '1');
    if (text[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
      result += args[index];
      ++i;
    } else {
      result += text[i];
    }
  }
  return result;
}

std::string MessageCaption(int language, int kind) {
  constexpr int kKinds = static_cast<int>(std::size(kCaptions));
  if (!KnownLanguage(language) || kind < 1 || kind > kKinds) return {};
  return kCaptions[kind - 1][static_cast<size_t>(language - 1)];
}

}  // namespace programlist
