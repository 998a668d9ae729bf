// Checks an input file before anything of it goes to the receiver, and keeps
// what it checked for the upload.
//
// The receiver answers every record itself, so values are its business: a
// channel the editor cannot read (a satellite it does not know, a name too
// long for it, a line of blanks) is sent like any other, and so is every
// line of a file that holds at least one channel line. What is refused is a
// file that cannot be a program list or that the upload could not send as
// it stands:
// - a NUL byte anywhere (no list file and no download holds one);
// - a line longer than 2047 characters (no receiver record is longer, and
//   the upload would send its tail as a record of its own);
// - more than 10,000 records (far more than a receiver holds);
// - non-blank lines of which not one is a channel line that the program list
//   reader accepts (a letter, a text, a wrong file).
// Lines are cut as the upload cuts them: LF ends a line and CR bytes are
// dropped wherever they stand. The file is taken piece by piece as it is
// read and refused at the first NUL byte, overlong line or record too many,
// so what is kept stays bounded however large the file is.
#pragma once

#include <cstddef>
#include <string>

class ListFileCheck {
 public:
  enum class Refusal { None, NulByte, LongLine, TooManyRecords, NoChannelLine };

  // Takes the next bytes of the file. False once the file was refused.
  bool Take(const char* bytes, std::size_t size);
  // The file has ended. False when it was refused.
  bool Finish();

  Refusal Refused() const { return refusal_; }
  // The number (from 1) of the line the file was refused in; 0 when it was
  // refused at its end (no channel line).
  std::size_t RefusedLine() const { return refusedLine_; }
  // The file as checked: its bytes without CR.
  std::string& Text() { return text_; }

 private:
  void Refuse(Refusal refusal) {
    refusal_ = refusal;
    refusedLine_ = lineNumber_;
  }
  bool StartRecord();
  void EndLine();

  std::string text_;
  std::string line_;  // the current line, while no channel line was met
  std::size_t lineLength_ = 0;
  std::size_t lineNumber_ = 1;
  std::size_t records_ = 0;
  bool inRecord_ = false;
  bool nonBlankLine_ = false;  // a line holding more than blanks was met
  bool channelLine_ = false;   // a channel line was met
  Refusal refusal_ = Refusal::None;
  std::size_t refusedLine_ = 0;
};
