// DesignedFont: the font a form's design names, a Windows face name and a
// height as the forms give it, turned into a Qt font from the fonts a Debian
// desktop has.
//
// The designed height is negative: the height of the characters in pixels
// (-11 is an 11-pixel face, about 8 pt on a 96 dpi screen). The Windows
// sans-serif faces are replaced by the free face with the same widths,
// Liberation Sans (Debian's fonts-liberation2), so the designed column widths
// hold the texts they were made for; without it any sans-serif face serves.
#pragma once

#include <QFont>
#include <QString>

// The Qt font for faceName with characters -height pixels high.
QFont DesignedFont(const QString& faceName, int height);
