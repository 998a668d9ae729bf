// CaptionTables: the German and English texts of the main window, the list
// windows, their grid headers and the about box.
//
// Each form has one routine per language that writes fixed texts into the
// form's named components; the caller picks the routine by Language (1
// German, 2 English, anything else neither). The routines keep no state, so
// applying one twice gives the same result. Texts are Windows-1252 bytes and
// cross into the widgets through the codec. The dialogs' routines live with
// their dialogs.
#pragma once

// Runs the routine of the main window's Language: german for 1, english for
// 2, neither for any other value (the windows keep their texts). Returns
// whether one ran.
bool ApplyTexts(void (*german)(), void (*english)());

// The main window: title, version label, every menu item, and the ticks of
// the language items of both language menus (the start-screen flag buttons
// are left alone); Qt's own texts (standard buttons, file dialogs) take the
// same language.
void SetFrameTextsGerman();
void SetFrameTextsEnglish();

// The frame texts of the language, then the tool-button hints and the
// context-menu captions of every list window.
void SetEditorTextsGerman();
void SetEditorTextsEnglish();

// Every list window, both grids: row numbers 1 to 1999 in column 0, the
// header row in columns 1 to 14, the complete view's column widths. Each
// window becomes FrameForm->CurrentEditor in turn, the most recently
// activated one last.
void SetGridHeadersGerman();
void SetGridHeadersEnglish();

// The about box's version line and contact caption.
void SetInfoTextsGerman();
void SetInfoTextsEnglish();
