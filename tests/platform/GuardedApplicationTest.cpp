#include "platform/GuardedApplication.h"

#include "platform/Application.h"
#include "tests/support/TestApplication.h"

#include <gtest/gtest.h>

#include <stdexcept>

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

}  // namespace
