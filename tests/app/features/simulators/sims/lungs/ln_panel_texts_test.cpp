#include "app/features/simulators/sims/lungs/model/ln_panel_texts.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::lungs {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

struct LnPanelTexts : ::testing::Test {
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(LnPanelTexts, ChainStepsFollowTheSheetsDirection)
{
    const char* down[4] = {"Хальс (өрц) доошилно", "Лонхны эзлэхүүн ихэснэ", "Даралт гаднахаас бага", "Агаар бөмбөлөгт орно"};
    const char* up[4] = {"Хальс (өрц) дээшилнэ", "Лонхны эзлэхүүн багасна", "Даралт гаднахаас их", "Агаар гадагш гарна"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lnChainStep(i, true), u(down[i])) << i;
        EXPECT_EQ(lnChainStep(i, false), u(up[i])) << i;
    }
    EXPECT_EQ(lnChainTitle(true), u("ГИНЖ · АЛЬ НЬ ТҮРҮҮЛЭВ?"));
    EXPECT_EQ(lnChainTitle(false), u("ГИНЖ"));
    ASSERT_EQ(lnModelPairs().size(), 5u);
    EXPECT_EQ(lnModelPairs()[4].second, u("Гялтангийн хөндий"));
}

TEST_F(LnPanelTexts, RecordingClockAndMeasuredSpan)
{
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "0:00"}, Case{75.9, "1:15"}, Case{9.99, "0:09"}, Case{600, "10:00"}, Case{-1, "0:00"}})
        EXPECT_EQ(lnClock(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
    LnSpiro s;
    s.markTop = 4.19;
    EXPECT_FALSE(lnMeasured(s)) << "one mark shows no span";
    s.markBottom = 1.12;
    EXPECT_EQ(lnMeasured(s), u("4,2 − 1,1 = 3,1 л"));
    L10n::current().setTable(QStringLiteral("en"), {{u("{0} − {1} = {2} л"), u("{0} − {1} = {2} L")}});
    EXPECT_EQ(lnMeasured(s), u("4.2 − 1.1 = 3.1 L"));
}

TEST_F(LnPanelTexts, SmokingTitlesAndCaptionsBySide)
{
    EXPECT_EQ(lnSmokeTitle(LnSmokeView::airway, false), u("Эрүүл"));
    EXPECT_EQ(lnSmokeTitle(LnSmokeView::airway, true), u("Тамхи татдаг"));
    EXPECT_EQ(lnSmokeTitle(LnSmokeView::alveoli, false), u("Эрүүл цулцан"));
    EXPECT_EQ(lnSmokeTitle(LnSmokeView::alveoli, true), u("Эмфизем"));
    EXPECT_EQ(lnSmokeCaption(LnSmokeView::airway, true), (QStringList{u("Сормуус саажсан"), u("Салс, тоос үлдэнэ")}));
    EXPECT_EQ(lnSmokeCaption(LnSmokeView::alveoli, false), QStringList{u("Олон жижиг цулцан")});
}

}  // namespace
}  // namespace zirvel::lungs
