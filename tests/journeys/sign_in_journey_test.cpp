#include "journeys/journey_app.h"

#include "platform/ui/layout/text_input.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

QString fieldText(const JourneyApp& app, const QString& key)
{
    auto* field = qobject_cast<platform::ui::LineInput*>(app.find(key));
    return field ? field->text() : QString();
}

// From the header's sign-in button: the way back is there at once; after an error every key
// typed arrives, Enter included.
TEST(JourneySignIn, AfterAnErrorAWholeWordAndEnterArrive)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.click("home-login");
    ASSERT_TRUE(app.waitFor("auth-field-email"));
    EXPECT_TRUE(app.shown("auth-back"));
    app.click("auth-field-email");
    app.typeText("hello");
    app.pressKey(Qt::Key_Return);
    ASSERT_TRUE(app.waitFor("auth-step-error"));
    app.typeText("@b.mn");
    EXPECT_EQ(fieldText(app, "auth-field-email"), "hello@b.mn");
    EXPECT_FALSE(app.shown("auth-step-error"));
    // Offline, the address check fails and says so: Enter reached the form.
    app.pressKey(Qt::Key_Return);
    EXPECT_TRUE(app.waitFor("auth-step-error"));
    EXPECT_EQ(fieldText(app, "auth-field-email"), "hello@b.mn");
}

// Opened by a go from the first run, the sign-in page still leads home.
TEST(JourneySignIn, FromTheIntroductionThereIsAWayHome)
{
    JourneyApp app;
    ASSERT_TRUE(app.waitFor("pick-lang-mn"));
    app.click("pick-lang-mn");
    ASSERT_TRUE(app.waitFor("onboarding-login"));
    app.click("onboarding-login");
    ASSERT_TRUE(app.waitFor("auth-back"));
    app.click("auth-back");
    EXPECT_TRUE(app.waitFor("home"));
}

}  // namespace
}  // namespace zirvel::journey

namespace zirvel::journey {
namespace {

// Back from another page by Escape, the sign-in field still takes what is typed.
TEST(JourneySignIn, TypingAfterComingBackByEscape)
{
    JourneyApp app;
    ASSERT_TRUE(app.firstRunToHome());
    app.click("home-tile/periodic");
    ASSERT_TRUE(app.waitFor("periodic-back"));
    app.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(app.waitFor("home"));
    app.click("home-login");
    ASSERT_TRUE(app.waitFor("auth-field-email"));
    app.click("auth-field-email");
    app.typeText("hello");
    EXPECT_EQ(fieldText(app, "auth-field-email"), "hello");
}

}  // namespace
}  // namespace zirvel::journey
