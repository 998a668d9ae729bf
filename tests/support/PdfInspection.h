// PdfInspection: what a reader of a PDF file sees, through the poppler tools
// (pdftotext, pdfinfo, pdftoppm), for the tests of printed reports.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

// The text of every page, laid out as on the page (pdftotext -layout); one
// entry per page.
QStringList PdfPageTexts(const QString& pdf);

// Number of pages and the size of the first page in points (pdfinfo).
int PdfPageCount(const QString& pdf);
QSizeF PdfPageSize(const QString& pdf);

// Page page (1-based) rendered at dpi as a grey-scale image (pdftoppm); a
// null image when the tool failed.
QImage PdfPageImage(const QString& pdf, int page, int dpi);

// The longest run of dark pixels along any row (Qt::Horizontal) or column
// (Qt::Vertical) of image: a drawn line shows as a long run, text only as
// short ones.
int LongestDarkRun(const QImage& image, Qt::Orientation along);
