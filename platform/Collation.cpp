#include "platform/Collation.h"

#include "platform/Win1252.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

QCollator UserCollator() {
  QLocale locale;
  // Qt compares mere character codes in the C locale, which would put every
  // umlaut behind "z"; English uses the neutral order of all letters.
  if (locale.language() == QLocale::C) locale = QLocale(QLocale::English);
  QCollator collator(locale);
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  collator.setNumericMode(false);
  collator.setIgnorePunctuation(false);
  return collator;
}

}  // namespace

std::vector<size_t> CollationOrder(const std::vector<std::string>& texts) {
  const QCollator collator = UserCollator();
  std::vector<QString> converted;
  converted.reserve(texts.size());
  for (const std::string& text : texts) converted.push_back(AnsiToQString(text));
  std::vector<size_t> order(texts.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Compared pair by pair: long texts that differ early cost far less so
  // than with a sort key each, which covers every character.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return collator.compare(converted[a], converted[b]) < 0;
  });
  return order;
}
