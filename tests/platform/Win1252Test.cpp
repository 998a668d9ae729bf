/*
 * Checks AnsiToQString and QStringToAnsi, which convert between single-byte code-page strings and
 * QString in both directions. Every byte value must round-trip as one character, and a character
 * the code page lacks must become a single '?'.
 */
#include "platform/Win1252.h"

#include <gtest/gtest.h>

namespace {

struct Pair {
  std::string bytes;
  QString text;
};

TEST(Win1252, ConvertsTheProgramsOwnTextsBothWays) {
  // The cases include the empty string, which maps to a null QString and back.
  const Pair cases[] = {
      {"", QString()},
      {"Astra 19,2\xB0 O", QString::fromUtf8("Astra 19,2\u00B0 O")},
      {"\xC4nderungen im %s speichern?", QString::fromUtf8("\u00C4nderungen im %s speichern?")},
      {"Einf\xFCgen", QString::fromUtf8("Einf\u00FCgen")},
      {"\x80 \x86\x87 \x9F", QString::fromUtf8("\u20AC \u2020\u2021 \u0178")},
      {"Sch&lie\xDF"
       "en",
       QString::fromUtf8("Sch&lie\u00DFen")},
  };
  for (const Pair& c : cases) {
    EXPECT_EQ(AnsiToQString(c.bytes), c.text) << c.bytes;
    EXPECT_EQ(QStringToAnsi(c.text), c.bytes) << c.bytes;
  }
}

TEST(Win1252, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  // Bytes 1–255 followed by an embedded '\0'. The size check shows the zero byte is neither
  // dropped nor treated as the end of the string.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  all.push_back('\0');
  EXPECT_EQ(QStringToAnsi(AnsiToQString(all)), all);
  EXPECT_EQ(AnsiToQString(all).size(), static_cast<qsizetype>(all.size()));
}

TEST(Win1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
  EXPECT_EQ(QStringToAnsi(QString::fromUtf8("a\u0100b\u4E2Dc")), "a?b?c");
  // An emoji is one character made of two UTF-16 units: one '?'.
  EXPECT_EQ(QStringToAnsi(QString::fromUtf8("x\U0001F600y")), "x?y");
  // A lone surrogate half is no character of the code page either.
  EXPECT_EQ(QStringToAnsi(QString(QChar(0xD800))), "?");
}

}  // namespace
