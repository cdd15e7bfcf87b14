#include "app/features/simulators/sims/microbe_culture/model/mc_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <set>

namespace zirvel::microbe {
namespace {

TEST(McTexts, EveryHintHasItsOwnWordsAndTheZoneCountIsFilledIn)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    std::set<QString> seen;
    for (int h = 0; h <= int(McHint::measureZones); ++h) {
        const QString text = mcHintText({false, McHint(h), 3});
        EXPECT_FALSE(text.isEmpty()) << h;
        EXPECT_FALSE(text.contains(QLatin1Char('{'))) << h;
        seen.insert(text);
    }
    EXPECT_EQ(int(seen.size()), int(McHint::measureZones) + 1);
    EXPECT_TRUE(mcHintText({false, McHint::measureZones, 3})
                    .startsWith(QString::fromUtf8("Хэмжсэн бүс: 3/5")));
    EXPECT_TRUE(mcHintText({true, std::nullopt, 0}).isEmpty());
    EXPECT_TRUE(mcHintText({false, std::nullopt, 0}).isEmpty());
    // Water is the control disc and says so as the control dish does.
    EXPECT_EQ(mcVerdictName(McVerdict::control), mcSampleName(McSample::control));
}

}  // namespace
}  // namespace zirvel::microbe
