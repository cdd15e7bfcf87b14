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

TEST_F(HcTextsTest, BarHintsFollowTheHeartAndThePulse)
{
    const auto heartAt = [](double bpm, std::optional<HcValve> leak, std::optional<int> step) {
        HcHeart heart;
        heart.setBpm(bpm);
        heart.setFaulty(leak);
        heart.setStep(step);
        return hcHeartHint(heart);
    };
    const QString fast = heartAt(120, std::nullopt, std::nullopt);
    const QString usual = heartAt(60, std::nullopt, std::nullopt);
    const QString slow = heartAt(55, std::nullopt, std::nullopt);
    EXPECT_NE(fast, usual);
    EXPECT_NE(usual, slow);
    EXPECT_EQ(heartAt(115, std::nullopt, std::nullopt), usual);
    EXPECT_EQ(heartAt(75, HcValve::aortic, 3), hcStepText(3)) << "step view shows the step";
    const QString av = heartAt(75, HcValve::mitral, std::nullopt);
    const QString sl = heartAt(75, HcValve::aortic, std::nullopt);
    EXPECT_TRUE(av.startsWith(hcValveName(HcValve::mitral)));
    EXPECT_TRUE(sl.startsWith(hcValveName(HcValve::aortic)));
    EXPECT_NE(av.mid(hcValveName(HcValve::mitral).size()),
              sl.mid(hcValveName(HcValve::aortic).size()));
    EXPECT_TRUE(hcValveCaption(HcValve::tricuspid).startsWith(hcValveName(HcValve::tricuspid)));
    EXPECT_NE(hcValveCaption(std::nullopt), hcValveCaption(HcValve::pulmonary));

    HcPulse pulse(0);
    const QString before = hcPulseHint(pulse);
    EXPECT_EQ(hcPulseFormula(pulse), QString::fromUtf8("15 секундэд тоолсон × 4 = минутад"));
    pulse.startCount();
    EXPECT_NE(hcPulseHint(pulse), before);
    for (int i = 0; i < 15 * 60 + 3; ++i)
        pulse.advance(1.0 / 60);
    ASSERT_TRUE(pulse.last());
    // No taps against about 17 real beats: the result and the real count.
    const QString off = hcPulseHint(pulse);
    EXPECT_TRUE(off.startsWith(QString::fromUtf8("Тоолсон 0 × 4 = 0 удаа/мин.")));
    EXPECT_TRUE(off.contains(QString::number(pulse.last()->actual)));
    EXPECT_EQ(hcPulseFormula(pulse), QString::fromUtf8("0 × 4 = 0 удаа/мин"));
    pulse.run();
    EXPECT_EQ(hcPulseHint(pulse), QString::fromUtf8("Гүйж байна…"));
}

}  // namespace
