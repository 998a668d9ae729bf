// MessageCatalogue: the text and caption of every message box of the program,
// in German (language 1) and English (language 2).
//
// Texts are Windows-1252 bytes, spelled exactly as the users have always seen
// them. Message 2 holds one "%s" for the list window's caption; message 7 is
// shown after the label of the field that failed and a blank. The later
// messages take their values as "%1", "%2", ... (FormatMessage). Caption kind 2
// ("Speichern"/"Save") goes with message 2 only, kind 1 with all others.
#pragma once

#include <string>
#include <vector>

namespace programlist {

// Message `number` (1 to 11 and the later ones) in `language` (1 German, 2 English); the empty
// text for any other language or number.
std::string MessageText(int language, int number);

// The text with "%1" to "%9" replaced by args[0] to args[8], in one pass: what
// an argument brings in (a file name with a "%2" in it) is never replaced in
// turn. A placeholder without its argument stays as it is.
std::string FormatMessage(const std::string& text, const std::vector<std::string>& args);

// Caption kind 1 ("Hinweis"/"Info") or 2 ("Speichern"/"Save") in `language`;
// the empty text for any other pair.
std::string MessageCaption(int language, int kind);

}  // namespace programlist
