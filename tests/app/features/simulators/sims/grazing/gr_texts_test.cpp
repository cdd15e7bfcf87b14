#include "app/features/simulators/sims/grazing/model/gr_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/grazing/model/gr_controller.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zirvel::grazing {
namespace {

using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class GrTextsTest : public ::testing::Test {
protected:
    GrTextsTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
    ~GrTextsTest() override { L10n::current().setTable(QStringLiteral("mn"), {}); }

    void finishYear()
    {
        gr.setPrediction(GrPrediction::thin);
        gr.runOneYear();
        time->advance(std::chrono::seconds(4));
        ASSERT_TRUE(gr.oneDone());
    }

    FakeTime time;
    GrController gr{QString(), [](LabSound) {}};
};

TEST_F(GrTextsTest, FinishedYearInMongolian)
{
    finishYear();
    EXPECT_EQ(grInfoText(gr),
              s("120\u00a0мал зуны өвсний 50%-ийг идэв — талаас их. Үндэс суларч, ирэх хавар "
                "нөмрөг сийрэгжлээ (70% → 69%). Өвөлд 2\u00a0мал хорогдож, хавар төл +18."));
}

TEST_F(GrTextsTest, JoinedPartsAreTranslatedEachOnTheirOwn)
{
    L10n::current().setTable(
        QStringLiteral("en"),
        {{s("{0}\u00a0мал зуны өвсний {1}-ийг идэв — {2}."), s("{0} ate {1} — {2}.")},
         {s("талаас их"), s("more than half")},
         {s("Үндэс суларч, ирэх хавар нөмрөг сийрэгжлээ ({0})."), s("Thinned ({0}).")},
         {s("Зудад {0}\u00a0мал хорогдож, хавар төл +{1}."), s("In the zud {0} lost, +{1}.")},
         {s("Өвөлд {0}\u00a0мал хорогдож, хавар төл +{1}."), s("In winter {0} lost, +{1}.")},
         {s("{0}-р жил: {1} зун{2}, мал зуны өвсний {3}-ийг идэв."), s("Year {0}: {1}{2}, {3}.")},
         {s(", отор хийсэн"), s(", on otor")},
         {s("Гантай"), s("Dry")}});
    finishYear();
    EXPECT_EQ(grInfoText(gr), s("120 ate 50% — more than half. Thinned (70% → 69%). In winter 2 "
                                "lost, +18."));
    gr.againOne();
    gr.setWinter(GrWinter::zud);
    finishYear();
    EXPECT_TRUE(grInfoText(gr).contains(s("In the zud"))) << grInfoText(gr).toStdString();

    gr.pickMode(GrMode::years);
    gr.toggleOtor();
    for (int i = 0; i < 9; ++i)
        gr.nextYear();
    const QString text = grInfoText(gr);
    EXPECT_TRUE(text.startsWith(s("Year 9: dry, on otor, "))) << text.toStdString();
    EXPECT_FALSE(text.contains(s("отор"))) << text.toStdString();
}

// The herd and the animals lost are two counts in one summary: each noun takes the form of its
// own number (120 → «голов», 2 → «головы»).
TEST_F(GrTextsTest, FinishedYearGivesEachCountItsOwnForm)
{
    L10n::current().setTable(
        QStringLiteral("ru"),
        {{s("{0}\u00a0мал зуны өвсний {1}-ийг идэв — {2}."),
          s("{0} голова съела {1}.|{0} головы съели {1}.|{0} голов съели {1}.")},
         {s("Өвөлд {0}\u00a0мал хорогдож, хавар төл +{1}."),
          s("Зимой пала {0} голова, +{1}.|Зимой пало {0} головы, +{1}.|Зимой пало {0} голов, +{1}.")},
         {s("Үндэс суларч, ирэх хавар нөмрөг сийрэгжлээ ({0})."), s("Редеет ({0}).")}});
    finishYear();
    EXPECT_EQ(grInfoText(gr), s("120 голов съели 50%. Редеет (70% → 69%). Зимой пало 2 головы, +18."));
}

TEST_F(GrTextsTest, SeasonTextsAsTheYearPlays)
{
    gr.setOneHerd(50);
    gr.setPrediction(GrPrediction::recover);
    gr.runOneYear();
    EXPECT_EQ(grInfoText(gr), s("Зун: 50\u00a0мал ургасан өвсний 21%-ийг идэж байна — талаас бага."));
    time->advance(std::chrono::milliseconds(1000));
    EXPECT_EQ(grInfoText(gr), s("Намар: нэг малд ногдох өвс 238%, тарга сайн."));
    time->advance(std::chrono::milliseconds(900));
    EXPECT_EQ(grInfoText(gr), s("Өвөл: 1\u00a0мал хорогдлоо."));
    time->advance(std::chrono::milliseconds(900));
    EXPECT_EQ(grInfoText(gr), s("Ирэх хавар: нөмрөг 70% → 74%."));
}

TEST_F(GrTextsTest, HalfWordOnlyAboveOneHalf)
{
    // 110 animals eat 0.462 of 238 rations: the roots weaken (safe share 0.46) yet it is less
    // than half, as worded.
    gr.setOneHerd(110);
    finishYear();
    ASSERT_NEAR(gr.oneResult()->eatenShare, 0.462, 1e-3);
    ASSERT_LT(gr.oneResult()->after->halfA.roots, 0.7);
    EXPECT_TRUE(grInfoText(gr).contains(s("талаас бага")));
}

TEST_F(GrTextsTest, TwentyYearsAndRotationTexts)
{
    gr.pickMode(GrMode::years);
    gr.toggleOtor();
    for (int i = 0; i < 9; ++i)
        gr.nextYear();
    const QString year9 = grInfoText(gr);
    EXPECT_TRUE(year9.startsWith(s("9-р жил: гантай зун, отор хийсэн, "))) << year9.toStdString();
    EXPECT_TRUE(year9.contains(s("Зуд: "))) << year9.toStdString();

    gr.pickMode(GrMode::rotation);
    gr.setRotHerd(100);
    gr.runRotation();
    time->advance(std::chrono::seconds(3));
    EXPECT_TRUE(grInfoText(gr).startsWith(s("«Сэлгэх», 100\u00a0мал, 4\u00a0жил: А хагасын нөмрөг")))
        << grInfoText(gr).toStdString();
    gr.setRotHerd(110);
    EXPECT_TRUE(grInfoText(gr).startsWith(s("Загвар: сэлгэвэл")));
}

TEST_F(GrTextsTest, HintsFillTheirNumbers)
{
    EXPECT_EQ(grHintText(GrTaskCheck{false, GrHint::carryProgress, 3, 0}),
              s("3/10\u00a0жил — үргэлжлүүл."));
    EXPECT_EQ(grHintText(GrTaskCheck{false, GrHint::carryCoverFell, 0, 0.559}),
              s("Нөмрөг 56% хүртэл унав — сүргээ цөөл."));
    EXPECT_EQ(grHintText(GrTaskCheck{false, GrHint::zudLost, 0, 68.0 / 180}),
              s("Зудад 38% хорогдов. «Өөр он жилүүд» эсвэл дахин эхлүүлж оролд."));
    EXPECT_TRUE(grHintText(GrTaskCheck{true, GrHint::none, 0, 0}).isEmpty());
    EXPECT_EQ(grTitleFor(811), s("Бэлчээрийн\nдаац ба зуд"));
    EXPECT_EQ(grTitleFor(812), s("Бэлчээрийн даац ба зуд"));
}

}  // namespace
}  // namespace zirvel::grazing
