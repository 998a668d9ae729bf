// Temporary stand-in until the program list core lands.
#pragma once
#include <string>
namespace programlist {
inline std::string MessageText(int language, int number) {
  static const char* const de[] = {"Datei ist nicht vorhanden!", "\xC4nderungen im %s speichern?"};
  static const char* const en[] = {"File does not exist!", "Changes in %s store? save?"};
  if (number == 9) return language == 1 ? "Die Liste enth\xE4lt keine Daten,der Vorgang wird abgebrochen!"
                                        : language == 2 ? "The list contains no data. Task cancelled!" : "";
  if (number == 11) return language == 1 ? "Es sind mehr als 999 Programme f\xFCr die Benutzerliste selektiert. Bitte w\xE4hlen Sie weniger aus!"
                                         : language == 2 ? "More than 999 programs selected. Select fewer, please!" : "";
  if (number < 1 || number > 2) return "";
  return language == 1 ? de[number - 1] : language == 2 ? en[number - 1] : "";
}
inline std::string MessageCaption(int language, int kind) {
  if (kind < 1 || kind > 2) return "";
  if (language == 1) return kind == 1 ? "Hinweis" : "Speichern";
  if (language == 2) return kind == 1 ? "Info" : "Save";
  return "";
}
}
