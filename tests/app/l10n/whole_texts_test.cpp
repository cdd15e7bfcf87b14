#include "app/core/l10n/l10n_string.h"
#include "app/core/services/invite_links.h"
#include "app/data/models/tournament.h"
#include "app/shell/splash_screen.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

class WholeTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto u = [](const char* s) { return QString::fromUtf8(s); };
        L10n::current().setTable(
            QStringLiteral("en"),
            {{u("Тоглонгоо хими, биологи сурцгаая"), u("Learn chemistry and biology by playing")},
             {u("Zirvel chem аппаар хамтдаа хими, биологи сурцгаая! 🧪\nНадтай найз болох "
                "холбоос: {1}\nМиний найзын код: {0}"),
              u("Let's learn chemistry and biology together! 🧪\nLink: {1}\nCode: {0}")},
             {u("{0} — ялагч"), u("{0} — winner")},
             {u("Шөвгийн {0}"), u("Top {0}")}});
    }
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

}  // namespace

// Texts once assembled from Mongolian pieces reach other languages as whole translations.
TEST_F(WholeTexts, AreTranslatedAsWholeSentences)
{
    EXPECT_EQ(SplashScreen::taglineFor(true), "Learn chemistry and biology by playing");
    const QString invite = friendInviteText(QStringLiteral("C7"), true);
    EXPECT_TRUE(invite.startsWith(QStringLiteral("Let's learn chemistry and biology together!")))
        << invite.toStdString();
    EXPECT_TRUE(invite.endsWith(QStringLiteral("Code: C7"))) << invite.toStdString();
    // Mongolian case endings never reach another language.
    EXPECT_EQ(tourWinnerOf(QStringLiteral("Top 8")), "Top 8 — winner");
    EXPECT_EQ(tourWinnerOf(QStringLiteral("Match 12")), "Match 12 — winner");
}
