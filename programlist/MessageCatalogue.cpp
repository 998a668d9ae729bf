#include "programlist/MessageCatalogue.h"

#include <array>

namespace programlist {
namespace {

constexpr int kMessageCount = 11;
constexpr int kCaptionKindCount = 2;

using Texts = std::array<const char*, 2>;  // German, English

const std::array<Texts, kMessageCount> kMessages = {{
    {"Datei ist nicht vorhanden!", "File does not exist!"},
    {"\xC4nderungen im %s speichern?", "Changes in %s store? save?"},
    {"Die Varnholtz CHANDUMP.EXE ist nicht vorhanden!",
     "The Varnholtz CHANDUMP.EXE does not exist!"},
    {"Die Varnholtz CHANLOAD.EXE ist nicht vorhanden!",
     "The Varnholtz CHANLOAD.EXE does not exist!"},
    {"Bitte Suchbegriff eingeben!", "Please enter search term!"},
    {"Die Liste wurde abgesucht. Der Suchbegriff wurde nicht gefunden! F\xFCr eine neue Suche "
     "dr\xFC"
     "cken Sie bitte OK.",
     "Searched completed. Search term was not found! For a new search please click on the OK button."},
    {"ist ung\xFCltig!", "is invalid!"},
    {"Sie k\xF6nnen maximal 32 Zeichen eingeben!", "You can enter a maximum of 32 letters!"},
    {"Die Liste enth\xE4lt keine Daten,der Vorgang wird abgebrochen!",
     "The list contains no data. Task cancelled!"},
    {"Kopieren nicht m\xF6glich, da Ziel- und Quellbereich unterschiedliche(s) "
     "Datensatzformat(e)(TV,Radio) haben!",
     "Copy(Task) not possible.Target and source have different data format(s)(TV,radio)!!"},
    {"Es sind mehr als 999 Programme f\xFCr die Benutzerliste selektiert. Bitte w\xE4hlen Sie "
     "weniger aus!",
     "More than 999 programs selected. Select fewer, please!"},
}};

const std::array<Texts, kCaptionKindCount> kCaptions = {{
    {"Hinweis", "Info"},
    {"Speichern", "Save"},
}};

// Entry `number` (counted from 1) of `table` in `language`, or "" when
// either lies outside the table.
template <size_t N>
std::string Lookup(const std::array<Texts, N>& table, int language, int number) {
  if (language < 1 || language > 2 || number < 1 || number > static_cast<int>(N)) return {};
  return table[static_cast<size_t>(number - 1)][static_cast<size_t>(language - 1)];
}

}  // namespace

std::string MessageText(int language, int number) {
  return Lookup(kMessages, language, number);
}

std::string MessageCaption(int language, int kind) {
  return Lookup(kCaptions, language, kind);
}

}  // namespace programlist
