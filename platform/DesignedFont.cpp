#include "platform/DesignedFont.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

QFont DesignedFont(const QString& faceName, int height) {
  const QString name = faceName.toLower();
  const bool windowsSans = name == "ms sans serif" || name == "arial";
  QFont font;
  font.setFamilies(windowsSans ? QStringList{"Liberation Sans", "Arimo", "Arial", "sans-serif"}
                               : QStringList{faceName, "sans-serif"});
  font.setStyleHint(QFont::SansSerif);
  // The designed height is negative, so abs turns -11 into 11 pixels; max raises a zero height to
  // 1, since a pixel size must be positive.
  font.setPixelSize(std::max(1, std::abs(height)));
  return font;
}
