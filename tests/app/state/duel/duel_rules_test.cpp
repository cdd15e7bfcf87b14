#include "app/state/duel/duel_rules.h"

#include <QSet>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

TEST(DuelRules, BiologyHasItsOwnWordingForFiveModesOnly)
{
    const QSet<int> bioModes = {DuelMode::sort, DuelMode::memory, DuelMode::riddle,
                                DuelMode::compare, DuelMode::guessWho};
    for (DuelMode mode : DuelMode::all()) {
        SCOPED_TRACE(mode.wire().toStdString());
        EXPECT_FALSE(duelRuleFor(mode, QStringLiteral("chem")));
        EXPECT_EQ(duelRuleFor(mode, QStringLiteral("bio")).has_value(), bioModes.contains(mode));
        EXPECT_EQ(duelRuleText(mode, QStringLiteral("bio")),
                  duelRuleFor(mode, QStringLiteral("bio")).value_or(duelModeRule(mode)));
    }
    EXPECT_EQ(duelRuleText(DuelMode::sort, QStringLiteral("bio")),
              QStringLiteral("Зүйл бүрийг зөв сав руу хурдан шид."));
    EXPECT_EQ(duelRuleText(DuelMode::sort, QStringLiteral("chem")),
              QStringLiteral("Бодисыг зөв сав руу хурдан шид."));
}

TEST(DuelRules, EveryModeHasItsOwnGeneralRule)
{
    QSet<QString> rules;
    for (DuelMode mode : DuelMode::all()) {
        EXPECT_FALSE(duelModeRule(mode).isEmpty()) << mode.wire().toStdString();
        rules.insert(duelModeRule(mode));
    }
    EXPECT_EQ(rules.size(), DuelMode::count);
    EXPECT_EQ(duelModeRule(DuelMode::rps), QStringLiteral("Сонгодог тоглоом — 10 раунд."));
}

}  // namespace
}  // namespace zirvel
