#include "platform/QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The German catalogue while Qt speaks German; owned by the application object.
QPointer<QTranslator> german;

}  // namespace

void UseQtTexts(TQtTextsLanguage language) {
  if (language == TQtTextsLanguage::English) {
    if (german) {
      QCoreApplication::removeTranslator(german);
      delete german;
    }
    return;
  }
  if (german) return;  // already German: no needless re-texting of every widget
  auto* catalogue = new QTranslator(QCoreApplication::instance());
  if (!catalogue->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete catalogue;
    return;
  }
  QCoreApplication::installTranslator(catalogue);
  german = catalogue;
}
