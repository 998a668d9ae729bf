// MarkFolderNotice: what a start says when it cannot mark itself as the
// running instance because the program's folder for the mark cannot be used:
// a second start would then open a second editor, and the two could
// overwrite each other's lists and settings, so the user is told which
// folder is at fault and why.
#pragma once

#include "platform/PrivateFolder.h"

#include <string>

// The notice for folder (message 68 with the reason) in language (1 German,
// 2 English); the empty text for a folder that can be used.
std::string MarkFolderNoticeText(int language, const TPrivateFolder& folder);

// Shows the notice in the main window's language with the information icon;
// nothing for a folder that can be used. Needs FrameForm.
void TellMarkFolderUnusable(const TPrivateFolder& folder);
