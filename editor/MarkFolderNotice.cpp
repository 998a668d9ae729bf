/*
 * Builds the notice shown when the folder for the running-instance mark cannot be used, and shows
 * it in a message box. ReasonOf turns the folder's Problem into one catalogue sentence;
 * MarkFolderNoticeText puts that sentence with the folder's path into message 68;
 * TellMarkFolderUnusable shows the result in the main window's language. A folder whose Problem is
 * None gives an empty text and no box.
 */
#include "editor/MarkFolderNotice.h"

#include "editor/MDIFrame.h"
#include "editor/ProgramListIO.h"
#include "platform/Application.h"
#include "platform/Win1252.h"
#include "programlist/MessageCatalogue.h"

#include <cstdio>

namespace {

using programlist::FormatMessage;
using programlist::MessageText;

// Why the folder cannot be used, as a sentence of message 68.
std::string ReasonOf(int language, const TPrivateFolder& folder) {
  switch (folder.Problem) {
    case TPrivateFolderProblem::None:
      break;
    case TPrivateFolderProblem::CannotMake:
      return FormatMessage(MessageText(language, 76), {ReasonText(language, folder.Error)});
    case TPrivateFolderProblem::CannotOpen:
      return FormatMessage(MessageText(language, 77), {ReasonText(language, folder.Error)});
    case TPrivateFolderProblem::NotAFolder:
      return MessageText(language, 69);
    case TPrivateFolderProblem::OthersFolder:
      return MessageText(language, 70);
    case TPrivateFolderProblem::OthersLink:
      return MessageText(language, 71);
    case TPrivateFolderProblem::LinkInSharedFolder:
      return MessageText(language, 72);
    case TPrivateFolderProblem::LinkToNoFolder:
      return MessageText(language, 73);
    case TPrivateFolderProblem::LinkToOthersFolder:
      return MessageText(language, 74);
    case TPrivateFolderProblem::LinkToOpenFolder: {
      char mode[8];
      // %04o pads to at least four octal digits, so a mode of 0755 becomes "0755" and 0644 becomes
      // "0644".
      std::snprintf(mode, sizeof mode, "%04o", folder.Mode);
      return FormatMessage(MessageText(language, 75), {mode});
    }
  }
  // Reached for None and for any value the switch does not list.
  return std::string();
}

}  // namespace

std::string MarkFolderNoticeText(int language, const TPrivateFolder& folder) {
  // The empty text is the signal TellMarkFolderUnusable checks before showing a box.
  if (folder.Problem == TPrivateFolderProblem::None) return std::string();
  return FormatMessage(MessageText(language, 68),
                       {QStringToAnsi(folder.Path), ReasonOf(language, folder)});
}

void TellMarkFolderUnusable(const TPrivateFolder& folder) {
  const std::string text = MarkFolderNoticeText(FrameForm->Language, folder);
  if (text.empty()) return;
  Application->MessageBox(text, programlist::MessageCaption(FrameForm->Language, 1),
                          MB_OK | MB_ICONINFORMATION);
}
