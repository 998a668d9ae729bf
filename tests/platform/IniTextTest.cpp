/*
 * Tests the text-level INI helpers. FindValue looks up a key in a section and gives nullopt when
 * there is none. SetValue returns new text with one key set and every line written as CR LF.
 * ParseInteger turns decimal or 0x-hex text into an int, or nullopt. The cases pin the read rules,
 * so text written by SetValue always reads back through FindValue as expected.
 */
#include "platform/IniText.h"

#include <gtest/gtest.h>

namespace {

// The text mixes CR LF and LF lines. It holds a comment, a blank-padded key, a quoted value, an
// empty value, a doubled key, a line without '=' and a repeated section, so one text covers every
// lookup rule below.
const char kSample[] =
    "; written by hand\r\n"
    "[Dateiname]\r\n"
    "D1=/home/a/astra.txt\r\n"
    "  d2 =  spaced value  \r\n"
    "D3=\"quoted\"\r\n"
    "D4=\r\n"
    "\r\n"
    "[sprache]\n"  // LF alone is read too
    "Sprache=2\n"
    "Sprache=3\n"
    "junk line without equals\n"
    "[Dateiname]\r\n"
    "D1=second section is ignored\r\n";

TEST(IniText, FindsValuesLikeTheProfileFunctions) {
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
  } cases[] = {
      {"Dateiname", "D1", "/home/a/astra.txt"},
      {"DATEINAME", "d1", "/home/a/astra.txt"},  // names ignore case
      {"Dateiname", "D2", "spaced value"},       // blanks around name and value go
      {"Dateiname", "D3", "quoted"},             // one pair of quotes goes
      {"Dateiname", "D4", ""},                   // empty value is no missing key
      {"Sprache", "Sprache", "2"},               // first of two keys wins
      {"Sprache", "junk line without equals", std::nullopt},
      {"Receiver", "Typ", std::nullopt},
      {"Dateiname", "D5", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini::FindValue(kSample, c.section, c.key), c.expected) << c.section << "/" << c.key;
  }
  // Empty text finds nothing rather than failing.
  EXPECT_EQ(ini::FindValue("", "a", "b"), std::nullopt);
}

TEST(IniText, WritesNewFileSectionByKeyInCrLfLines) {
  std::string text;
  text = ini::SetValue(text, "Dateiname", "D1", "/x/a.txt");
  text = ini::SetValue(text, "Dateiname", "D2", "");
  text = ini::SetValue(text, "Receiver", "Typ", "3");
  // Setting D1 again overwrites its line instead of adding a second D1, while the new Receiver
  // section went to the end.
  text = ini::SetValue(text, "Dateiname", "D1", "/y/b.txt");  // replaced in place
  EXPECT_EQ(text,
            "[Dateiname]\r\nD1=/y/b.txt\r\nD2=\r\n"
            "[Receiver]\r\nTyp=3\r\n");
}

TEST(IniText, NewKeyFollowsTheLastKeyOfItsSectionAndKeepsOtherLines) {
  const std::string text = "; c\r\n[A]\r\nx=1\r\n\r\n[B]\nk=v\n";
  // y lands after x=1, before the blank line that ends section A, and B's LF lines come back as CR
  // LF.
  EXPECT_EQ(ini::SetValue(text, "a", "y", "2"), "; c\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nk=v\r\n");
  // An existing key keeps its own spelling of the section, the line takes the writer's key.
  EXPECT_EQ(ini::SetValue(text, "b", "K", "w"), "; c\r\n[A]\r\nx=1\r\n\r\n[B]\r\nK=w\r\n");
}

TEST(IniText, WrittenValuesReadBackAsWindowsReadsThem) {
  const struct {
    std::string written;
    std::string read;
  } cases[] = {
      {"/home/a/x=y;z [1].txt", "/home/a/x=y;z [1].txt"},  // '=', ';' and brackets are plain text
      {"", ""},
      {"Astra 19,2\xB0 O", "Astra 19,2\xB0 O"},
      {"  padded  ", "padded"},  // the blanks around a value never come back
      {"\"quoted\"", "quoted"},
  };
  for (const auto& c : cases) {
    // The seed section Other also holds D1, so the second check proves only the Dateiname copy was
    // written.
    const std::string text = ini::SetValue("[Other]\r\nD1=x\r\n", "Dateiname", "D1", c.written);
    EXPECT_EQ(ini::FindValue(text, "Dateiname", "D1"), c.read) << c.written;
    EXPECT_EQ(ini::FindValue(text, "Other", "D1"), "x") << c.written;
  }
}

TEST(IniText, LineBreaksInAValueCannotForgeEntries) {
  // Each CR or LF in the value is stored as '?', so "\n" gives one '?' and "\r\n" two, and the
  // value stays on one line with no [Sprache] header of its own.
  const std::string text = ini::SetValue("", "Dateiname", "D1", "/tmp/a\n[Sprache]\r\nSprache=3");
  EXPECT_EQ(ini::FindValue(text, "Sprache", "Sprache"), std::nullopt);
  EXPECT_EQ(ini::FindValue(text, "Dateiname", "D1"), "/tmp/a?[Sprache]??Sprache=3");
}

TEST(IniText, ParsesDecimalAndHexIntegers) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  } cases[] = {
      {"0", 0},
      {"2", 2},
      {"-1", -1},
      {"+7", 7},
      {"0x2", 2},
      {"0X1f", 31},
      {"0xFFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"0x100000000", std::nullopt},
      {"0x", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"12a", std::nullopt},
      {"0xG", std::nullopt},
      {"1 2", std::nullopt},
      {"$10", std::nullopt},
  };
  // Hex takes the 32-bit pattern, so 0xFFFFFFFF gives -1, but 0x100000000 needs 33 bits and
  // decimal 2147483648 is past INT32_MAX, so both give nullopt.
  for (const Case& c : cases) EXPECT_EQ(ini::ParseInteger(c.text), c.expected) << c.text;
}

}  // namespace
