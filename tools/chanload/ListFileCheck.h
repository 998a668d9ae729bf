// Checks an input file before anything of it goes to the receiver: chanload
// run by hand with the wrong file (a binary, a text, a damaged list) must not
// fill the receiver with records it cannot use.
//
// Every line must be empty or a channel line the program list reader
// accepts. Lines are cut as the upload cuts them: LF ends a line and CR bytes
// are dropped wherever they stand, so the check sees what would be sent. A
// line holding a NUL byte is never a channel line. The file is taken piece
// by piece as it is read, so that a wrong file, however large, is refused at
// its first bad line without being read any further.
#pragma once

#include <cstddef>
#include <string>

class ListFileCheck {
 public:
  // Takes the next bytes of the file. False once a bad line was met.
  bool Take(const char* bytes, std::size_t size);
  // The file has ended: checks a last line without a line end. False when a
  // bad line was met.
  bool Finish();
  // The number (from 1) of the first bad line; 0 while there is none.
  std::size_t BadLine() const { return badLine_; }

 private:
  void CheckLine();

  std::string line_;
  std::size_t number_ = 1;
  std::size_t badLine_ = 0;
};
