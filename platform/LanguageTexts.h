// LanguageTexts: the one way a form's caption routine is chosen by language.
//
// Every form has one caption routine per language; the language number picks
// it: 1 the German routine, 2 the English one, and any other number (only a
// hand-edited settings file brings one) neither, so the form keeps the texts
// it has.
#pragma once

// Runs german for language 1, english for 2, neither for any other value.
// Returns whether one ran.
inline bool ApplyTextsOf(int language, void (*german)(), void (*english)()) {
  switch (language) {
    case 1:
      german();
      return true;
    case 2:
      english();
      return true;
    default:
      return false;
  }
}
