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
    {15,
     {"Es ist kein Drucker eingerichtet. Soll die Liste stattdessen als PDF-Datei gespeichert "
      "werden?",
      "No printer is installed. Save the list as a PDF file instead?"}},
    {50,
     {"Die Datei ist kein gespeicherter Bericht oder ist besch\xE4" "digt!",
      "The file is not a saved report or is damaged!"}},
    {51, {"Die Datei konnte nicht geschrieben werden!", "The file could not be written!"}},
    {52,
     {"Der Drucker hat den Druckauftrag nicht angenommen!",
      "The printer did not accept the print job!"}},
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

std::string MessageCaption(int language, int kind) {
  constexpr int kKinds = static_cast<int>(std::size(kCaptions));
  if (!KnownLanguage(language) || kind < 1 || kind > kKinds) return {};
  return kCaptions[kind - 1][static_cast<size_t>(language - 1)];
}

}  // namespace programlist
