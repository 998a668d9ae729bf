// QtTexts: the language of Qt's own texts, the standard buttons of message
// boxes ("Ja", "Nein", "Abbrechen") and the file dialogs ("Suchen in:",
// "Dateiname:"), so they speak the program's language.
//
// German comes from Qt's translation catalogue of the system (Debian's
// qt6-translations-l10n, in Qt's translations folder); English is Qt's own.
// Switching at run time re-texts every standard box and dialog shown from
// then on.
#pragma once

enum class TQtTextsLanguage { German, English };

// Makes Qt speak language from now on (needs the QApplication). Without the
// German catalogue Qt stays English.
void UseQtTexts(TQtTextsLanguage language);
