/*
 * Runs ReadRecordText over in-memory file contents and compares the record texts it yields with
 * tables of expected results. The first table covers how a file is cut into records: CR bytes are
 * dropped, empty lines are kept, a last line without a line end still counts, and a line longer
 * than 2047 bytes is split. The second table checks that with the toggle on, only the polarisation
 * field has its h or v swapped, in lower case.
 */
#include "RecordReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Empty content is handed to the reader as an empty temporary file in place of the memory stream.
std::vector<std::string> Records(const std::string& content, bool toggle) {
  std::FILE* file = fmemopen(const_cast<char*>(content.data()), content.size(), "rb");
  if (content.empty()) file = std::tmpfile();
  std::vector<std::string> records;
  std::string text;
  while (ReadRecordText(file, toggle, text)) records.push_back(text);
  std::fclose(file);
  return records;
}

using Texts = std::vector<std::string>;

TEST(RecordReader, CutsTheFileIntoRecordTexts) {
  struct Case {
    std::string content;
    Texts records;
  };
  // Rows with lines of exactly 2047 bytes test the buffer edge. A line end right after a full
  // piece closes that record instead of adding an empty one, so 2047 r plus "\r\n\nx\n" gives the
  // piece, one empty record and "x". 3000 bytes give 2047 + 953.
  const Case cases[] = {
      {"", {}},
      {"a b\r\nc\td\r\n", {"a b", "c\td"}},
      {"one\n\ntwo\n", {"one", "", "two"}},
      {"x\ry\n", {"xy"}},
      // A last line without a line end is still sent.
      {"first\nlast", {"first", "last"}},
      {std::string(3000, 'q') + "\n", {std::string(2047, 'q'), std::string(953, 'q')}},
      {std::string(2047, 'r') + "\n", {std::string(2047, 'r')}},
      {std::string(2047, 'r') + "\r\n\nx\n", {std::string(2047, 'r'), "", "x"}},
      {std::string(2047, 'r') + "\r\rx\n", {std::string(2047, 'r'), "x"}},
      {std::string(2047, 'r'), {std::string(2047, 'r')}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.content.substr(0, 40));
    EXPECT_EQ(Records(test.content, false), test.records);
  }
}

TEST(RecordReader, TogglesOnlyThePolarisationField) {
  struct Case {
    std::string line;
    std::string sent;
  };
  // The doubled spaces, leading spaces, tab and three-field rows show which field counts. Other h
  // and v letters, like the ones inside the quoted names, stay as they are.
  const Case cases[] = {
      {"ASTRA 8192 11836000 h 27500   2 28106   101   102   101 1 0 \"Testkanal h\" 7 \"Paket h\"\r\n",
       "ASTRA 8192 11836000 v 27500   2 28106   101   102   101 1 0 \"Testkanal h\" 7 \"Paket h\""},
      {"1 n s V r\n", "1 n s h r"},
      {"1 n s H r\n", "1 n s v r"},
      {"a b c hvVH d\n", "a b c vhhv d"},
      {"1  n   s v h\n", "1  n   s h h"},
      {"  1 n s h\n", "  1 n s v"},
      {"1\t n s f h\n", "1\t n s f v"},
      {"h h h\n", "h h h"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.line);
    EXPECT_EQ(Records(test.line, true), Texts{test.sent});
  }
}

}  // namespace
