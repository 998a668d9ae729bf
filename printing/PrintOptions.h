// PrintOptions: what a list report asks of the print options while it runs.
//
// The report reads them row by row, not once at its start, so that it takes
// the options as they are when each band is printed; the print options
// dialog implements this interface, and a report needs nothing else of the
// dialog.
#pragma once

class TPrintOptions {
 public:
  virtual ~TPrintOptions() = default;

  // Only the rows from FirstRow to LastRow are printed.
  virtual bool RowRange() const = 0;
  // The range's rows, read from their texts (0 without leading digits).
  virtual int FirstRow() const = 0;
  virtual int LastRow() const = 0;
  // Grid lines in the report.
  virtual bool GridLines() const = 0;
  // Column headings at the top of every page; otherwise once, at the start.
  virtual bool HeadingsOnEveryPage() const = 0;
  // The page footer with the time and the page number.
  virtual bool PageFooter() const = 0;
  // The page header with the list window's caption.
  virtual bool PageHeader() const = 0;
  // A run to the printer has ended, cancelled or not.
  virtual void PrintRunEnded() = 0;
};
