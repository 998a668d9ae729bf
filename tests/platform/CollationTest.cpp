/*
 * Checks that CollationOrder returns a permutation of indexes that puts texts in the order a user
 * expects, under German, English and C default locales. Letter case does not decide the order.
 * Equal keys fall back to what follows the TAB, and then to input order. Malformed bytes must
 * still yield each index once.
 */
#include "platform/Collation.h"

#include <gtest/gtest.h>
#include <QLocale>

#include <string>
#include <vector>

namespace {

// The texts in the order CollationOrder gives them.
std::vector<std::string> Sorted(const std::vector<std::string>& texts) {
  // Maps each index of the permutation back to its text.
  std::vector<std::string> sorted;
  for (size_t index : CollationOrder(texts)) sorted.push_back(texts[index]);
  return sorted;
}

using Texts = std::vector<std::string>;

// Sort records as the sort builds them: key, TAB, row tag.
struct CollationCase {
  const char* why;
  Texts texts;
  Texts expected;
};

// In "equal texts keep their order", "b" at index 0 precedes "B" at index 2 because case is
// ignored and ties keep input order. In the digits case, "100" precedes "20", which precedes "3",
// because keys compare character by character, not by value.
const CollationCase kCases[] = {
    {"umlauts stand with their base letter",
     {"Zdf\t1001", "\xC4rger\t1002", "Bild\t1003"},
     {"\xC4rger\t1002", "Bild\t1003", "Zdf\t1001"}},
    {"case does not decide, the row tag does",
     {"arte\t1005", "ARTE\t1003", "Arte\t1007"},
     {"ARTE\t1003", "arte\t1005", "Arte\t1007"}},
    {"digits are text", {"20\t1001", "100\t1002", "3\t1003"}, {"100\t1002", "20\t1001", "3\t1003"}},
    {"a shorter key before a longer one",
     {"ARD 2\t1001", "ARD\t1002"},
     {"ARD\t1002", "ARD 2\t1001"}},
    {"ja before nein", {"nein\t1001", "ja\t1002"}, {"ja\t1002", "nein\t1001"}},
    {"equal texts keep their order", {"b", "a", "B", "a"}, {"a", "a", "b", "B"}},
    {"nothing", {}, {}},
};

class Collation : public testing::TestWithParam<QLocale> {
 protected:
  // The locale under test becomes Qt's default. TearDown restores the system locale so that later
  // tests are unaffected.
  void SetUp() override { QLocale::setDefault(GetParam()); }
  void TearDown() override { QLocale::setDefault(QLocale::system()); }
};

TEST_P(Collation, OrdersAsTheUserExpects) {
  for (const CollationCase& c : kCases) EXPECT_EQ(Sorted(c.texts), c.expected) << c.why;
}

TEST_P(Collation, GivesEveryIndexOnce) {
  // Bytes that may not be valid text, an empty string and an embedded TAB must still give indexes
  // 0 to 5 exactly once. Sorting the result makes that check independent of the order.
  const Texts texts = {"c", "\x80", "", "\xFF", "b\ta", "\x81\x8D"};
  std::vector<size_t> order = CollationOrder(texts);
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
}

// German and English users, and a session in the C locale, which has no
// collation of its own.
INSTANTIATE_TEST_SUITE_P(Locales, Collation,
                         testing::Values(QLocale(QLocale::German, QLocale::Germany),
                                         QLocale(QLocale::English, QLocale::UnitedKingdom),
                                         QLocale::c()),
                         [](const testing::TestParamInfo<QLocale>& info) {
                           // Each instantiation is named after its locale's name.
                           return info.param.name().toStdString();
                         });

}  // namespace
