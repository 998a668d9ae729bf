/*
 * Writes a caption table into a form: SetCaptions refuses any language but 1 and 2, then converts
 * each entry's text for that language with AnsiToQString and passes it with the entry's name to
 * SetCaption, which writes it into the first component found for that name, as title, text or tool
 * tip.
 */
#include "platform/LanguageTexts.h"

#include "platform/Win1252.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace {

template <typename T>
void SetCaptionOrHint(T* component, const QString& text, TCaptionProperty property) {
  if (property == TCaptionProperty::Hint) {
    component->setToolTip(text);
  } else {
    component->setText(text);
  }
}

void SetCaption(QWidget& form, const QString& name, const QString& text,
                TCaptionProperty property) {
  // The form's own name is tried first, so a descendant with the same name is never written.
  if (name == form.objectName()) {
    form.setWindowTitle(text);
  } else if (auto* menu = form.findChild<QMenu*>(name)) {
    SetCaptionOrHint(menu->menuAction(), text, property);
  } else if (auto* action = form.findChild<QAction*>(name)) {
    SetCaptionOrHint(action, text, property);
  } else if (auto* box = form.findChild<QGroupBox*>(name)) {
    // A group box takes its caption as a title, not as text.
    if (property == TCaptionProperty::Hint) {
      box->setToolTip(text);
    } else {
      box->setTitle(text);
    }
  } else if (auto* button = form.findChild<QAbstractButton*>(name)) {
    SetCaptionOrHint(button, text, property);
  } else if (auto* label = form.findChild<QLabel*>(name)) {
    SetCaptionOrHint(label, text, property);
  }
}

}  // namespace

bool SetCaptions(QWidget& form, const TCaption* table, std::size_t count, int language,
                 TCaptionProperty property) {
  if (language != 1 && language != 2) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const TCaption& caption = table[i];
    SetCaption(form, QLatin1String(caption.Name),
               AnsiToQString(language == 1 ? caption.German : caption.English), property);
  }
  return true;
}
