#include "app/features/simulators/sims/exercise/model/ex_screen_texts.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/exercise/model/ex_texts.h"

#include <gtest/gtest.h>

namespace zirvel::exercise {
namespace {

class ExScreenTextsTest : public ::testing::Test {
protected:
    ExScreenTextsTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }

    static ExController make(const char* slug = "bio-dasgal")
    {
        return ExController(
            QString::fromLatin1(slug), [](LabSound) {}, false);
    }
    // Whole frames of 1/60 s by hand.
    static void frames(ExController& c, int n)
    {
        for (int i = 0; i < n; ++i)
            c.frame(1.0 / 60);
    }
    static void untilPhase(ExController& c, ExPhase phase)
    {
        for (int i = 0; i < 60 * 600 && c.run().phase != phase; ++i)
            c.frame(1.0 / 60);
        ASSERT_EQ(c.run().phase, phase);
    }
    static QString nb(const char* text)
    {
        return QString::fromUtf8(text).replace(u'_', QChar(0x00A0));
    }
};

TEST_F(ExScreenTextsTest, TheTitleBreaksBelowEightHundredAndTwelve)
{
    EXPECT_EQ(exTitleFor(812), QStringLiteral("Дасгалын үеийн бие"));
    EXPECT_EQ(exTitleFor(811.5), QStringLiteral("Дасгалын\nүеийн бие"));
}

TEST_F(ExScreenTextsTest, TheExerciseButtonAndStepFollowTheRun)
{
    ExController c = make("bio-energi");
    EXPECT_EQ(exActionLabel(c), QStringLiteral("Эхлүүлэх"));
    EXPECT_EQ(exStepLabel(c), QStringLiteral("Тайван"));
    c.action();
    frames(c, 60);
    EXPECT_EQ(exActionLabel(c), QStringLiteral("Түр зогсоох"));
    EXPECT_EQ(exStepLabel(c), QStringLiteral("Спринт 0:06"));
    c.action();
    EXPECT_EQ(exActionLabel(c), QStringLiteral("Үргэлжлүүлэх"));
    c.action();
    untilPhase(c, ExPhase::recovery);
    frames(c, 120);
    EXPECT_EQ(exStepLabel(c), QStringLiteral("Сэргэлт 1:00"));
    untilPhase(c, ExPhase::done);
    EXPECT_EQ(exActionLabel(c), QStringLiteral("Дахин"));
}

TEST_F(ExScreenTextsTest, TheExerciseProgressLineTellsTheStoryOfTheRun)
{
    // An untrained 360 s fast run tires out at 347 s; the guesses were right.
    ExController c = make();
    c.setActivity(ExActivity::fast);
    c.setDurIndex(2);
    c.setGuessWhich(ExGuessWhich::breathing);
    c.setGuessWhy(ExGuessWhy::repay);
    EXPECT_TRUE(exInfoText(c).startsWith(QStringLiteral("Ажиллаж буй булчинд")));
    c.action();
    frames(c, 1);
    EXPECT_TRUE(exInfoText(c).startsWith(QStringLiteral("Эхний секундэд")))
        << exInfoText(c).toStdString();
    frames(c, 240);
    EXPECT_TRUE(exInfoText(c).startsWith(QStringLiteral("Хүчилтөрөгч хүрэлцэхгүй: булчин")))
        << exInfoText(c).toStdString();
    untilPhase(c, ExPhase::recovery);
    ASSERT_TRUE(c.run().exhausted);
    const QString prefix = QStringLiteral("Сүүний хүчил хуримтлагдаж булчин ядарч зогслоо. ");
    EXPECT_TRUE(exInfoText(c).startsWith(prefix + QStringLiteral("Зогссон:")));
    while (!c.run().brAfter2)
        c.frame(1.0 / 60);
    const QString after2 = exInfoText(c);
    EXPECT_TRUE(after2.startsWith(prefix + nb("Зогссоноос 2_минутын дараа амьсгал ")
                                  + QString::number(exRound(*c.run().brAfter2))));
    EXPECT_TRUE(after2.endsWith(QStringLiteral(" Чиний таамаг зөв!")));
    untilPhase(c, ExPhase::done);
    ASSERT_TRUE(c.run().recoveredAt);
    EXPECT_EQ(exInfoText(c),
              exClock(*c.run().recoveredAt - *c.run().stopAt)
                  + nb("_минутын дараа цохилт (70), амьсгал (15) тайван үеийнхээ хэмжээнд "
                       "буцлаа — өр төлөгдөв. Чиний таамаг зөв!"));
}

TEST_F(ExScreenTextsTest, ThePulseLinesFollowTheCountAndTheRun)
{
    ExController c = make("bio-tsohilt");
    EXPECT_EQ(exActionLabel(c), QStringLiteral("Тоолж эхлэх"));
    EXPECT_TRUE(exInfoText(c).startsWith(QStringLiteral("Бугуйн дотор талд")));
    c.action();
    frames(c, 60);
    EXPECT_EQ(exActionLabel(c), QStringLiteral("Тоолж байна"));
    EXPECT_EQ(exInfoText(c), nb("Бугуйн лугшилт бүрт «+1» дар. 14_секунд үлдлээ."));
    frames(c, 14 * 60 + 40);
    EXPECT_TRUE(exInfoText(c).startsWith(QStringLiteral("Чи 0 тоолсон")))
        << exInfoText(c).toStdString();
    c.autoCount();
    const int counted = c.lab().lastCount->counted;
    EXPECT_EQ(exInfoText(c),
              nb("Тайван: 15_с-д ") + QString::number(counted) + QStringLiteral(" × 4 = ")
                  + QString::number(counted * 4)
                  + nb("_удаа/мин. Дахин тоолж дундажлах эсвэл «4_минут гүйх» дар."));
    c.startRun();
    EXPECT_EQ(exActionLabel(c), QStringLiteral("Гүйж байна"));
    EXPECT_EQ(exStepLabel(c), QStringLiteral("Гүйж байна"));
    EXPECT_EQ(exInfoText(c), nb("4_минут гүйж байна…"));
    frames(c, 91);
    ASSERT_TRUE(c.lab().ran);
    EXPECT_EQ(exStepLabel(c), QStringLiteral("0-р минут"));
    EXPECT_TRUE(exInfoText(c).endsWith(QStringLiteral(
        "Дараагийнх: гүйлтийн дараах 0-р минут. «Тоолж эхлэх» эсвэл «Найз тоолно» дар.")));
    while (c.canAutoCount() && !c.lab().recoveredMinute())
        c.autoCount();
    EXPECT_EQ(exInfoText(c),
              QStringLiteral("8-р минутад судасны цохилт тайван үеийн хэмжээндээ буцлаа."));
}

TEST_F(ExScreenTextsTest, TheMuscleLinesFollowTheCell)
{
    ExController c = make("bio-bulchin");
    EXPECT_EQ(exActionLabel(c), QStringLiteral("Агшаах"));
    EXPECT_TRUE(exInfoText(c).startsWith(QStringLiteral("Булчин агшихад")));
    c.setOxygen(0);
    c.action();
    EXPECT_EQ(exStepLabel(c), QStringLiteral("Агшиж байна"));
    frames(c, 30);
    EXPECT_TRUE(exInfoText(c).startsWith(QStringLiteral("Хүчилтөрөгч хүрэлцэхгүй: глюкоз")));
    c.action();
    EXPECT_EQ(exActionLabel(c), QStringLiteral("Агшаах"));
    EXPECT_EQ(exStepLabel(c), QStringLiteral("Амарч байна"));
    EXPECT_TRUE(exInfoText(c).startsWith(QStringLiteral("Амарч байна, гэвч")));
    c.setOxygen(1);
    EXPECT_TRUE(exInfoText(c).startsWith(QStringLiteral("Амарч байна: ")));
    for (int i = 0; i < 60 * 60 && c.cell().lactic > 0; ++i)
        c.frame(1.0 / 60);
    EXPECT_EQ(exInfoText(c), QStringLiteral("Сүүний хүчил бүгд зайлуулагдлаа — өр төлөгдөв."));
    EXPECT_TRUE(c.goalReached());
}

}  // namespace
}  // namespace zirvel::exercise

namespace zirvel::exercise {
namespace {

TEST_F(ExScreenTextsTest, TheStageTitleAndTheWindowChipFollowTheModeAndTheCount)
{
    ExController c = make("bio-tsohilt");
    EXPECT_EQ(exStageTitle(c), QStringLiteral("Б: ДАСГАЛГҮЙ"));
    EXPECT_EQ(exWindowChip(c), nb("15_с × 4"));
    c.action();
    frames(c, 7 * 60 + 30);
    EXPECT_EQ(exWindowChip(c), nb("7 / 15_с"));
    frames(c, 8 * 60 + 10);
    EXPECT_EQ(exWindowChip(c), nb("15_с × 4")) << "the count closed";
    c.setWho(ExPerson::trained);
    EXPECT_EQ(exStageTitle(c), QStringLiteral("А: ДАСГАЛТАЙ"));
    c.setMode(ExMode::muscle);
    EXPECT_EQ(exStageTitle(c), QStringLiteral("БУЛЧИНГИЙН ЭС"));
    c.setMode(ExMode::exercise);
    EXPECT_EQ(exStageTitle(c), QStringLiteral("ДАСГАЛГҮЙ"));
}

TEST_F(ExScreenTextsTest, OnlyTheMeasuredLabHighlightsItsNextMinute)
{
    ExController c = make("bio-tsohilt");
    EXPECT_FALSE(c.nextMinuteOf(ExPerson::untrained)) << "before the run";
    c.autoCount();
    c.startRun();
    frames(c, 91);
    EXPECT_EQ(c.nextMinuteOf(ExPerson::untrained), 0);
    EXPECT_FALSE(c.nextMinuteOf(ExPerson::trained));
    c.autoCount();
    EXPECT_EQ(c.nextMinuteOf(ExPerson::untrained), 1);
    while (c.canAutoCount())
        c.autoCount();
    EXPECT_FALSE(c.nextMinuteOf(ExPerson::untrained)) << "the table is full";
}

}  // namespace
}  // namespace zirvel::exercise
