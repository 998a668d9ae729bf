// The guard of the running program's message loop. Its tests run inside the
// program's own application object (main() below instead of the shared test
// main), whose notify() delivers every event of these tests.
#include "platform/GuardedApplication.h"

#include "platform/Application.h"
#include "programlist/Errors.h"
#include "tests/support/QtTestMain.h"
#include "tests/support/TestApplication.h"
#include "tests/support/WindowInput.h"

#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

TEST(GuardedApplication, AnExceptionLeavingAHandlerIsShownAndTheLoopGoesOn) {
  TestApplication app;

  EXPECT_TRUE(DeliverGuarded([] { return true; }));
  EXPECT_TRUE(app.Shown().empty());

  EXPECT_FALSE(DeliverGuarded(
      []() -> bool { throw std::runtime_error("Unable to write to /x/Quorvandel.ini"); }));
  ASSERT_EQ(app.Shown().size(), 1u);
  EXPECT_EQ(app.Shown()[0].Kind, TShownKind::Exception);
  EXPECT_EQ(app.Shown()[0].Text, "Unable to write to /x/Quorvandel.ini");
  EXPECT_EQ(app.Shown()[0].Caption, "Quorvandel");
  EXPECT_EQ(app.Shown()[0].Flags, MB_OK | MB_ICONSTOP);

  EXPECT_TRUE(DeliverGuarded([] { return true; }));  // the next event is delivered as usual
}

// A field whose key handler fails on the letter x, as a conversion of the
// core does on a text that is no number.
class FailingField : public QLineEdit {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->text() == "x") throw programlist::EConvertError("'x' is not a valid integer value");
    QLineEdit::keyPressEvent(event);
  }
};

// A window whose handlers are plain Qt ones, outside the forms' own
// exception display: only the application's notify() stands between their
// exceptions and the message loop.
class GuardDuringEvents : public testing::Test {
 protected:
  void SetUp() override {
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(failing_);
    layout->addWidget(next_);
    layout->addWidget(field_);
    QObject::connect(failing_, &QPushButton::clicked,
                     [] { throw std::runtime_error("Unable to write to /x/Quorvandel.ini"); });
    QObject::connect(next_, &QPushButton::clicked, [this] { ++nextClicks_; });
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }

  TestApplication app_;
  QWidget window_;
  QPushButton* failing_ = new QPushButton("Speichern", &window_);
  QPushButton* next_ = new QPushButton("Weiter", &window_);
  FailingField* field_ = new FailingField;
  int nextClicks_ = 0;
};

TEST_F(GuardDuringEvents, AnExceptionOutOfAHandlerIsShownWithTheStopIconAndTheProgramGoesOn) {
  const struct {
    const char* what;
    std::function<void()> input;
    std::string message;
  } cases[] = {
      {"a click", [this] { ClickOn(failing_); }, "Unable to write to /x/Quorvandel.ini"},
      {"a key",
       [this] {
         field_->setFocus();
         TypeKeys(field_, "x");
       },
       "'x' is not a valid integer value"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app_.ClearRecords();
    try {
      c.input();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the exception left the message loop: " << e.what();
    }
    ASSERT_EQ(app_.Shown().size(), 1u);
    EXPECT_EQ(app_.Shown()[0].Kind, TShownKind::Exception);
    EXPECT_EQ(app_.Shown()[0].Text, c.message);
    EXPECT_EQ(app_.Shown()[0].Caption, "Quorvandel");  // the application title
    EXPECT_EQ(app_.Shown()[0].Flags, MB_OK | MB_ICONSTOP);
    // The next event is handled as usual.
    const int clicks = nextClicks_;
    ClickOn(next_);
    EXPECT_EQ(nextClicks_, clicks + 1);
  }
  // The field still takes what its handler lets through.
  field_->setFocus();
  TypeKeys(field_, "12");
  EXPECT_EQ(field_->text(), "12");
}

}  // namespace

// These tests throw through Qt's event delivery on purpose, and Qt's own
// frames there are built without clean-ups for an exception passing through:
// what they held (an event's copy of its points, a guarded pointer's count,
// a string) is lost. That is Qt's to hold, not the guard's; the leak check
// of the sanitizer build still sees every other leak of this program.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:QMutableEventPoint::detach\n"
         "leak:QtSharedPointer::ExternalRefCountData::getAndRef\n"
         "leak:QArrayData::allocate\n";
}

int main(int argc, char** argv) {
  return RunQtTests<TGuardedApplication>(argc, argv);
}
