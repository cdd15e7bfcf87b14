#include "app/features/simulators/sims/plant_transport/model/pt_texts.h"

#include "app/core/l10n/l10n_string.h"

#include "../shipped_language.h"

#include <gtest/gtest.h>

namespace zirvel::plant {
namespace {

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

PtTable tableOf(std::initializer_list<PtCond> conds)
{
    PtTable t;
    for (const PtCond& c : conds)
        t.add(c, 10);
    return t;
}

class PtTexts : public ::testing::Test {
protected:
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(PtTexts, RowLabelsNameWhatDiffersFromTheRoom)
{
    const std::pair<PtCond, const char*> cases[] = {
        {PtCond::room(), "Тасалгаа"},
        {{PtLight::bright, true, false, 20}, "Хурц · сэнстэй"},
        {{PtLight::dim, false, true, 20}, "Уутанд"},
        {{PtLight::dim, false, false, 30}, "30 °C"},
        {{PtLight::dark, false, false, 10}, "Харанхуй · 10 °C"},
        {{PtLight::bright, true, true, 20}, "3 нөхцөл өөр"},
        {{PtLight::bright, true, true, 25}, "4 нөхцөл өөр"},
    };
    for (const auto& [cond, label] : cases)
        EXPECT_EQ(ptRowLabel(cond), u(label)) << cond.key().toStdString();
}

TEST_F(PtTexts, TheVerdictNamesTheVariedVariables)
{
    const PtCond room = PtCond::room();
    const PtCond bright{PtLight::bright, false, false, 20};
    EXPECT_EQ(ptFairText(ptFair(PtTable{})), u("Нөхцлөө сонгоод 5 минут хэмж."));
    EXPECT_EQ(ptFairText(ptFair(tableOf({room}))), u("Нэг нөхцлийг л өөрчилж дахин хэмж."));
    EXPECT_EQ(ptFairText(ptFair(tableOf({room, room.withTemp(30)}))),
              u("Өөрчилсөн: температур — бусад нь тогтмол. Шударга."));
    EXPECT_EQ(ptFairText(ptFair(tableOf({room, bright.withFan(true)}))),
              u("Гэрэл ба салхи хамт өөрчлөгдсөн — харьцуулах боломжгүй."));
    EXPECT_EQ(ptFairText(ptFair(tableOf({room, room.withFan(true), bright}))),
              u("Гэрэл, салхи тус тусдаа өөрчлөгдсөн — шударга."));

    EXPECT_EQ(ptConstantsText(PtTable{}), std::nullopt);
    EXPECT_EQ(ptConstantsText(tableOf({room})), u("Тогтмол: бүдэг · сэнсгүй · хуурай · 20 °C"));
    EXPECT_EQ(ptConstantsText(tableOf({room, bright.withBag(true)})), u("Тогтмол: сэнсгүй · 20 °C"));
    EXPECT_EQ(ptConstantsText(tableOf({room, PtCond{PtLight::dark, true, true, 30}})), std::nullopt);
}

TEST_F(PtTexts, TheJoiningWordAndCapitalsFollowTheLanguage)
{
    const ShippedLanguage english("en");
    const PtCond room = PtCond::room();
    EXPECT_EQ(ptFairText(ptFair(tableOf({room, PtCond{PtLight::bright, true, false, 20}}))),
              QStringLiteral("Light and wind changed together — no fair comparison."));
    EXPECT_EQ(ptRowLabel({PtLight::bright, true, false, 20}), QStringLiteral("Bright · with fan"));
    EXPECT_EQ(ptNum(1, ptVolumeMm3(12)), QStringLiteral("9.4"));
    EXPECT_EQ(ptNum(1, -0.04), QStringLiteral("0.0"));
    EXPECT_EQ(ptNum(1, -2.25), u("−2.3"));
}

TEST_F(PtTexts, LeafWordsAndTheStomaChainReadInOrder)
{
    EXPECT_EQ(ptNum(1, ptVolumeMm3(12)), u("9,4"));
    EXPECT_EQ(ptCobaltRecord(PtCobaltTrial{}, PtPaper::lower), u("4 мин"));
    EXPECT_EQ(ptCobaltRecord(PtCobaltTrial{1.15}, PtPaper::upper), u("31 мин"));
    EXPECT_EQ(ptCobaltRecord(PtCobaltTrial{}, PtPaper::control), u("—"));
    EXPECT_EQ(ptCoatLetter(PtCoat::upper), u("В"));
    EXPECT_EQ(ptCoatName(PtCoat::none), u("вазелингүй"));
    EXPECT_EQ(ptStomaChainTexts(PtStomaState::open),
              (QStringList{u("Гэрлийг амсрын эс мэдэрнэ"), u("K⁺ ион эсэд орно"),
                           u("Ус осмосоор эсэд орно"), u("Эс тургоржиж нугаларна"), u("Сүв нээгдэнэ")}));
    EXPECT_EQ(ptStomaChainTexts(PtStomaState::closedDark).front(), u("Харанхуйд шахуурга зогсоно"));
    EXPECT_EQ(ptStomaChainTexts(PtStomaState::closedBoth).front(), u("Ус дутахад абсциз хүчил үүснэ"));
    EXPECT_EQ(ptStomaChainTexts(PtStomaState::closedDry).back(), u("Сүв хаагдана"));
    EXPECT_EQ(ptRingNoteText(PtRingNote::rootsStarve), u("Үндэс нөөцөө барж аажмаар өлсөнө."));
}

}  // namespace
}  // namespace zirvel::plant
