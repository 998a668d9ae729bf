// LanguageTexts: the one way a form's caption routine is chosen by language,
// and the one way a caption routine writes its texts.
//
// Every form has one caption routine per language; the language number picks
// it: 1 the German routine, 2 the English one, and any other number (only a
// hand-edited settings file brings one) neither, so the form keeps the texts
// it has. A routine mostly writes a table of component names with their
// German and English texts; SetCaptions does that for every form alike.
#pragma once

#include <cstddef>

class QWidget;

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

// One text of a form: the component's name and its text in each language
// (Windows-1252 bytes). Written {"Name", {"German", "English"}} or
// {"Name", "German", "English"}.
struct TCaption {
  struct TTexts {
    const char* German;
    const char* English;
  };
  constexpr TCaption(const char* name, TTexts texts)
      : Name(name), German(texts.German), English(texts.English) {}
  constexpr TCaption(const char* name, const char* german, const char* english)
      : Name(name), German(german), English(english) {}

  const char* Name;
  const char* German;
  const char* English;
};

// What a table writes: the components' captions, or their hints (tool tips).
enum class TCaptionProperty { Caption, Hint };

// Writes the texts of language (1 German, 2 English) into the components of
// form named in the table; any other language writes nothing. A name is
// looked up as the form's own (its title), then as a menu, an action, a
// group box, a button and a label, in that order, among all of form's
// descendants; a name not found is passed over. Returns whether the
// language was one of the two.
bool SetCaptions(QWidget& form, const TCaption* table, std::size_t count, int language,
                 TCaptionProperty property = TCaptionProperty::Caption);

template <std::size_t N>
bool SetCaptions(QWidget& form, const TCaption (&table)[N], int language,
                 TCaptionProperty property = TCaptionProperty::Caption) {
  return SetCaptions(form, table, N, language, property);
}
