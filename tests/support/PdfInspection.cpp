/*
 * Runs the poppler command-line tools as child processes and turns their standard output into what
 * the report tests compare: page texts split at form feeds, the page count and first-page size
 * read from pdfinfo's "Key: value" lines, and one page rendered to a temporary PNG. A tool that
 * fails, crashes or runs past the wait yields empty output, so callers see an empty list, zero, an
 * invalid size or a null image instead of an error.
 */
#include "tests/support/PdfInspection.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs a poppler tool and gives its standard output (empty on failure).
QByteArray Run(const QString& tool, const QStringList& arguments) {
  QProcess process;
  process.start(tool, arguments);
  // Waits up to 60 seconds; a timeout, an abnormal end and a non-zero exit code all give empty
  // output.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0)
    return {};
  return process.readAllStandardOutput();
}

QString Info(const QString& pdf, const QString& key) {
  const QString info = QString::fromUtf8(Run("pdfinfo", {pdf}));
  // With MultilineOption, ^ and $ match at each line of the output, so for the key Pages the line
  // "Pages:     3" gives "3".
  const QRegularExpression line("^" + key + ":\\s*(.*)$", QRegularExpression::MultilineOption);
  return line.match(info).captured(1).trimmed();
}

bool Dark(QRgb pixel) {
  return qGray(pixel) < 128;
}

}  // namespace

QStringList PdfPageTexts(const QString& pdf) {
  QStringList pages = QString::fromUtf8(Run("pdftotext", {"-layout", pdf, "-"})).split('\f');
  // pdftotext ends the last page with a form feed too.
  if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

int PdfPageCount(const QString& pdf) {
  return Info(pdf, "Pages").toInt();
}

QSizeF PdfPageSize(const QString& pdf) {
  // For pdfinfo's "612 x 792 pts (letter)" this gives a width of 612 and a height of 792 points.
  const QRegularExpression size("([0-9.]+) x ([0-9.]+) pts");
  const QRegularExpressionMatch match = size.match(Info(pdf, "Page size"));
  if (!match.hasMatch()) return {};
  return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QImage PdfPageImage(const QString& pdf, int page, int dpi) {
  // The folder and its PNG are removed when the function returns, after the image has been loaded;
  // -singlefile makes pdftoppm write prefix plus ".png" with no page number added.
  QTemporaryDir dir;
  const QString prefix = dir.filePath("page");
  Run("pdftoppm", {"-gray", "-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                   QString::number(page), "-singlefile", pdf, prefix});
  return QImage(prefix + ".png");
}

int LongestDarkRun(const QImage& image, Qt::Orientation along) {
  const bool rows = along == Qt::Horizontal;
  const int lines = rows ? image.height() : image.width();
  const int length = rows ? image.width() : image.height();
  int longest = 0;
  for (int line = 0; line < lines; ++line) {
    int run = 0;
    for (int i = 0; i < length; ++i) {
      // A light pixel resets the run, and each new row or column starts from zero, so runs never
      // join across lines; dark means a grey level below 128.
      run = Dark(rows ? image.pixel(i, line) : image.pixel(line, i)) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
  }
  return longest;
}
