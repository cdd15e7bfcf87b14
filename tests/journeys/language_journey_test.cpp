#include "journeys/journey_app.h"

#include "app/core/l10n/app_locale.h"
#include "app/features/auth/account_sheets.h"

#include <gtest/gtest.h>

namespace zirvel::journey {
namespace {

// Texts with Cyrillic letters, leaving out what is never translated: the languages' own names.
QStringList untranslated(const JourneyApp& app)
{
    QStringList names;
    for (const QString& code : AppLocale::supportedCodes())
        names << languageNativeName(code);
    QStringList out;
    for (const QString& text : app.visibleTexts())
        if (hasCyrillic(text) && !names.contains(text))
            out << text;
    return out;
}

// English picked on the first run: every page of the first run after the pick, and home, speak
// English.
TEST(JourneyLanguage, EnglishFromTheFirstPickOn)
{
    JourneyApp app;
    ASSERT_TRUE(app.waitFor("pick-lang-en"));
    app.click("pick-lang-en");
    for (int i = 0; i < 12 && !app.shown("home"); ++i) {
        ASSERT_TRUE(app.runUntil([&] {
            return app.shown("onboarding-next") || app.shown("home") || app.shown("subject-pick");
        }));
        app.run(500);
        EXPECT_EQ(untranslated(app), QStringList());
        if (app.shown("subject-pick")) {
            app.click("subject-pick-chem");
            continue;
        }
        if (app.shown("onboarding-next"))
            app.click("onboarding-next");
    }
    ASSERT_TRUE(app.waitFor("home"));
    app.run(500);
    EXPECT_EQ(untranslated(app), QStringList());
}

}  // namespace
}  // namespace zirvel::journey
