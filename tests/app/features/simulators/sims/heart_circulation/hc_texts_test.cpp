#include "app/features/simulators/sims/heart_circulation/model/hc_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

using namespace zirvel;
using namespace zirvel::heartcirc;

class HcTextsTest : public ::testing::Test {
protected:
    HcTextsTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(HcTextsTest, EveryHintReadsDifferentlyAndTheFollowHintCountsSegments)
{
    QSet<QString> seen;
    for (int h = 0; h <= int(HcHint::runThenCount); ++h) {
        const QString text = hcCheckHint({false, HcHint(h), 4});
        EXPECT_FALSE(text.isEmpty()) << h;
        EXPECT_FALSE(seen.contains(text)) << h;
        seen.insert(text);
    }
    EXPECT_TRUE(hcCheckHint({false, HcHint::followDrop, 4}).endsWith(QStringLiteral("(4/10).")));
    EXPECT_TRUE(hcCheckHint({true, std::nullopt, 0}).isEmpty());
    EXPECT_TRUE(hcCheckHint({}).isEmpty()) << "the pulse task's silent case";
}

}  // namespace
