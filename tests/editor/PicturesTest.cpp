/*
 * Checks the pictures drawn for tool buttons, flags, backgrounds, logos and the window icon.
 * PaintedPixels counts pixels with any alpha and serves each test as the check that a picture is
 * not blank. The tests compare sizes, colours and exact pixel data, so a change in drawing code
 * shows up here.
 */
#include "editor/Pictures.h"

#include <gtest/gtest.h>
#include <QImage>

namespace {

// Number of pixels that are not fully transparent.
int PaintedPixels(const QPixmap& pixmap) {
  // A pixmap's pixels cannot be read directly, so it is converted to an image first.
  const QImage image = pixmap.toImage();
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  return painted;
}

TEST(Pictures, EveryToolButtonWithoutCaptionHasItsOwnPicture) {
  const char* const buttons[] = {"SpeedBtOpen",   "SpeedBtSave", "SpeedBtPrint",  "SpeedBtCopy",
                                 "SpeedBtPaste",  "SpeedBtCut",  "SpeedBtDelete", "SpeedBtNSuche",
                                 "SpeedBtFSuche", "SpeedBtSTB",  "SpBtStatistik"};
  std::vector<QImage> seen;
  for (const char* name : buttons) {
    const QPixmap picture = ToolButtonPicture(name);
    EXPECT_EQ(picture.size(), QSize(kToolPictureSize, kToolPictureSize)) << name;
    EXPECT_GT(PaintedPixels(picture), 20) << name;
    // Each picture is compared with every earlier one, so the eleven buttons make 55 comparisons
    // and any two identical pictures fail.
    for (const QImage& other : seen) EXPECT_NE(picture.toImage(), other) << name;
    seen.push_back(picture.toImage());
  }
  EXPECT_TRUE(ToolButtonPicture("SpeedBtTV").isNull());  // these show "TV" and "R"
  EXPECT_TRUE(ToolButtonPicture("SpeedBtR").isNull());
  EXPECT_EQ(ToolButtonPicture("SpeedBtDeu").toImage(), GermanFlagPicture().toImage());
  EXPECT_EQ(ToolButtonPicture("SpeedBtEng").toImage(), BritishFlagPicture().toImage());
}

TEST(Pictures, DisabledPasteIsTheClipboardInGrey) {
  const QImage disabled = DisabledPastePicture().toImage();
  EXPECT_NE(disabled, ToolButtonPicture("SpeedBtPaste").toImage());
  EXPECT_GT(PaintedPixels(DisabledPastePicture()), 20);
  for (int y = 0; y < disabled.height(); ++y) {
    for (int x = 0; x < disabled.width(); ++x) {
      const QColor c = disabled.pixelColor(x, y);
      // Only fully opaque pixels must be grey; partly transparent edge pixels are not checked.
      if (c.alpha() == 255) {
        EXPECT_LE(c.hsvSaturation(), 10) << x << "," << y;
      }
    }
  }
  const QIcon icon = PasteButtonIcon();
  // The icon's disabled mode must give exactly the grey picture, converted to its format before
  // comparing.
  EXPECT_EQ(
      icon.pixmap(kToolPictureSize, QIcon::Disabled).toImage().convertToFormat(disabled.format()),
      disabled);
}

TEST(Pictures, FlagsBackgroundsLogosAndIconHaveTheirSizes) {
  const QImage german = GermanFlagPicture().toImage();
  EXPECT_EQ(german.size(), kFlagPictureSize);
  // One pixel per band at column 10, from the top band down.
  EXPECT_EQ(german.pixelColor(10, 1), QColor(Qt::black));
  EXPECT_EQ(german.pixelColor(10, 6), QColor(221, 0, 0));
  EXPECT_EQ(german.pixelColor(10, 12), QColor(255, 206, 0));
  EXPECT_EQ(BritishFlagPicture().size(), kFlagPictureSize);

  for (QSize size : {QSize(293, 270), QSize(232, 165)}) {
    const QPixmap background = BackgroundPicture(size);
    EXPECT_EQ(background.size(), size);
    // Every pixel is painted, e.g. 293 × 270 = 79110.
    EXPECT_EQ(PaintedPixels(background), size.width() * size.height());  // fills its place
  }
  for (QSize size : {QSize(293, 37), QSize(232, 25)}) {
    const QPixmap logo = LogoPicture(size);
    EXPECT_EQ(logo.size(), size);
    EXPECT_GT(PaintedPixels(logo), 50);
  }
  EXPECT_FALSE(WindowIconPicture().pixmap(32).isNull());
  EXPECT_TRUE(WindowIconPicture().availableSizes().contains(QSize(32, 32)));
}

}  // namespace
