// The one caption helper: a table of component names and texts written into
// a form in the language asked for, each kind of component where it shows
// its text.
#include "platform/LanguageTexts.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace {

// Sets the object name the caption table matches on, and returns the component so each member is
// built in one expression.
template <typename T>
T* Named(T* component, const char* name) {
  component->setObjectName(QLatin1String(name));
  return component;
}

// A form holding one component of every kind the helper writes.
struct Form {
  QDialog window;
  QGroupBox* box = Named(new QGroupBox("box", &window), "Box");
  // The button sits inside the group box, so the expected texts show that nested components are
  // found too.
  QPushButton* button = Named(new QPushButton("button", box), "Button");
  QToolButton* tool = Named(new QToolButton(&window), "Tool");
  QLabel* label = Named(new QLabel("label", &window), "Label");
  QMenu* menu = Named(new QMenu("menu", &window), "Menu");
  QAction* action = Named(new QAction("action", &window), "Action");
  Form() { window.setObjectName("Form"); }
};

// Missing names no component of Form, yet language 1 still writes every other text and returns
// true.
const TCaption kTexts[] = {
    {"Form", {"Titel", "Title"}},         {"Box", {"Gruppe", "Group"}},
    {"Button", {"L\xF6schen", "Delete"}}, {"Label", "Beschriftung", "Caption"},
    {"Menu", {"Men\xFC", "Menu"}},        {"Action", {"Aktion", "Action"}},
    {"Missing", {"fehlt", "missing"}},
};

TEST(LanguageTexts, WritesTheTextsOfLanguageOneOrTwoAndNothingElse) {
  struct Case {
    int language;
    bool written;
    QStringList texts;  // title, group, button, label, menu, action
  };
  // For languages 0 and 3 nothing is written: the window title keeps its empty start, and the
  // others keep the texts they were built with.
  const Case cases[] = {
      {1, true, {"Titel", "Gruppe", "L\u00F6schen", "Beschriftung", "Men\u00FC", "Aktion"}},
      {2, true, {"Title", "Group", "Delete", "Caption", "Menu", "Action"}},
      {0, false, {"", "box", "button", "label", "menu", "action"}},
      {3, false, {"", "box", "button", "label", "menu", "action"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    Form form;
    EXPECT_EQ(SetCaptions(form.window, kTexts, c.language), c.written);
    EXPECT_EQ((QStringList{form.window.windowTitle(), form.box->title(), form.button->text(),
                           form.label->text(), form.menu->title(), form.action->text()}),
              c.texts);
  }
}

TEST(LanguageTexts, HintsGoToTheToolTipsAndLeaveTheCaptions) {
  Form form;
  const TCaption hints[] = {{"Tool", {"Drucken", "Printing"}}, {"Action", {"Aktion", "Act"}}};
  // With TCaptionProperty::Hint the chosen texts go to tool tips, and the action keeps its text
  // "action".
  EXPECT_TRUE(SetCaptions(form.window, hints, 2, TCaptionProperty::Hint));
  EXPECT_EQ(form.tool->toolTip(), "Printing");
  EXPECT_EQ(form.action->toolTip(), "Act");
  EXPECT_EQ(form.action->text(), "action");
}

TEST(LanguageTexts, ApplyTextsOfRunsTheRoutineOfTheLanguage) {
  // ran is static so the lambdas can stay captureless, which lets them convert to plain function
  // pointers.
  static int ran;
  void (*german)() = [] { ran = 1; };
  void (*english)() = [] { ran = 2; };
  for (int language : {0, 1, 2, 3}) {
    ran = 0;
    // Only languages 1 and 2 run a routine, german for 1 and english for 2, so ran then equals the
    // language.
    EXPECT_EQ(ApplyTextsOf(language, german, english), language == 1 || language == 2);
    EXPECT_EQ(ran, language == 1 || language == 2 ? language : 0);
  }
}

}  // namespace
