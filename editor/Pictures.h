// Pictures: every picture the editor shows, drawn by our own code.
//
// Nothing is loaded from files: each picture is painted with QPainter at the
// size its place asks for, so the program folder needs no image files.
// Tool-button pictures are 16 x 16 for the 25 x 25 speed buttons, the flags
// 21 x 14, the window icon 32 x 32; background and logo take the size of the
// place they fill.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// Edge length of a tool-button picture.
constexpr int kToolPictureSize = 16;
// Size of a flag picture on a 25-pixel button.
constexpr QSize kFlagPictureSize{21, 14};

// A pale sky with clouds, the earth's rim, an orbit and a satellite, filling
// size (start screen 293 x 270, about box 234 x 167); light enough for black
// text on it.
QPixmap BackgroundPicture(QSize size);

// The logo: a dish aimed at a satellite beside the program's name, in a strip
// of size (start screen 37 pixels high, about box 25); transparent around it.
QPixmap LogoPicture(QSize size);

QPixmap GermanFlagPicture();
QPixmap BritishFlagPicture();

// The picture of the list window's tool button named buttonName ("SpeedBtOpen",
// "SpeedBtSave", "SpeedBtPrint", "SpeedBtCopy", "SpeedBtPaste", "SpeedBtCut",
// "SpeedBtDelete", "SpeedBtNSuche", "SpeedBtFSuche", "SpeedBtSTB",
// "SpBtStatistik", and the flags "SpeedBtDeu" and "SpeedBtEng"); a null
// pixmap for a button that shows a caption instead ("SpeedBtTV", "SpeedBtR")
// or an unknown name.
QPixmap ToolButtonPicture(const QString& buttonName);

// The paste button's picture while it is disabled: the paste picture in grey.
QPixmap DisabledPastePicture();

// The icon of the paste button: normal and disabled picture in one icon.
QIcon PasteButtonIcon();

// The window icon, 32 x 32 (with smaller sizes for title bars).
QIcon WindowIconPicture();
