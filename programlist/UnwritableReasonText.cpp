/*
 * Builds the sentence that tells the user why a cell cannot be written. MessageOf maps each reason
 * to its catalogue message, and UnwritableReasonText fills that message's placeholders from the
 * cell's bounds, or from the joined list of texts a table column allows.
 */
#include "programlist/UnwritableReasonText.h"

#include "programlist/MessageCatalogue.h"
#include "programlist/ValueTables.h"

namespace programlist {
namespace {

// The texts of a table, as the user sees them in the grid, in table order.
template <size_t N>
std::string TableTexts(const std::array<CodedValue, N>& table) {
  std::string texts;
  for (const CodedValue& entry : table) {
    // The separator goes only between entries, so PolarityTable gives "horizontal, vertikal" with
    // no leading comma.
    if (!texts.empty()) texts += ", ";
    texts += entry.cellText;
  }
  return texts;
}

// The texts allowed in a column that holds one of a table's texts.
std::string AllowedTexts(TChannelColumn column) {
  switch (column) {
    case colPolarity:
      return TableTexts(PolarityTable);
    case colFec:
      return TableTexts(FecTable);
    // Every other column is taken as a flag column and lists "ja, nein".
    default:
      return TableTexts(FlagTable);
  }
}

int MessageOf(UnwritableReason reason) {
  switch (reason) {
    case UnwritableReason::TwoBlanks:
      return 54;
    case UnwritableReason::BraceByte:
      return 55;
    case UnwritableReason::DoubleQuote:
      return 56;
    case UnwritableReason::LineBreakOrNul:
      return 57;
    case UnwritableReason::TooLong:
      return 58;
    case UnwritableReason::NoSatellite:
      return 59;
    case UnwritableReason::NotInRange:
      return 60;
    case UnwritableReason::NotFiveDigits:
      return 61;
    case UnwritableReason::NotInTable:
      return 62;
  }
  return 0;
}

}  // namespace

std::string UnwritableReasonText(int language, const UnwritableCell& where) {
  const std::string text = MessageText(language, MessageOf(where.reason));
  switch (where.reason) {
    case UnwritableReason::TooLong:
      // TooLong fills in only the upper bound; the two range reasons fill in low, then high.
      return FormatMessage(text, {std::to_string(where.high)});
    case UnwritableReason::NotInRange:
    case UnwritableReason::NotFiveDigits:
      return FormatMessage(text, {std::to_string(where.low), std::to_string(where.high)});
    case UnwritableReason::NotInTable:
      return FormatMessage(text, {AllowedTexts(where.column)});
    // The remaining reasons have no placeholders and come back as the catalogue gives them.
    default:
      return text;
  }
}

}  // namespace programlist
