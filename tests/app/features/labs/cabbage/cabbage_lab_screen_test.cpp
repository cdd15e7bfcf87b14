#include "../lab_kit_fixture.h"

#include "app/features/labs/cabbage/view/cabbage_lab_screen.h"

using namespace zirvel;
using namespace zirvel::labs::cabbage;
using lab_kit_test::LabPageTest;
using lab_kit_test::textIn;
using platform::media::Haptic;

namespace {

class CabbageScreenTest : public LabPageTest {
protected:
    CabbageScreenTest()
    {
        labPages.push_back({QStringLiteral("/labs/cabbage"),
                            [](SimShell shell) { return makeCabbageLabScreen(shell); }});
    }
    void openCabbage(QSize size = {1280, 720})
    {
        open("/labs/cabbage", size);
        clearLogs();
    }
    CabbageLabScreen* cabbage() const { return dynamic_cast<CabbageLabScreen*>(top()); }
    void clearLogs()
    {
        platform::media::haptics::clearLog();
        platform::media::SoundPlayer::instance().clearLog();
    }
    QStringList labSounds() const
    {
        QStringList out;
        for (const QString& s : sounds())
            if (s.startsWith("lab_"))
                out << s.mid(4);
        return out;
    }
    QString text(const char* key) const { return textIn(find(QString::fromLatin1(key))); }
    void stir(int times)
    {
        for (int i = 0; i < times; ++i)
            tap("cabbage-stir", 20);
    }
    // To the step given with the juice stirred ready.
    void toStep(CabbageStep step)
    {
        stir(5);
        tap("cabbage-next");
        if (step == CabbageStep::mix)
            tap("cabbage-next");
        ASSERT_EQ(cabbage()->step(), step);
        clearLogs();
    }
};

}  // namespace

TEST_F(CabbageScreenTest, StirringDeepensTheJuiceUntilItIsReady)
{
    openCabbage();
    ASSERT_TRUE(cabbage());
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Хутгаж эхэл!"));
    EXPECT_EQ(text("cabbage-soak-chip-title"), QString::fromUtf8("0 / 10 мин"));
    EXPECT_FALSE(find("cabbage-next")->data(0).toBool());
    stir(1);
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Өнгө нь гүнзгийрч байна…"));
    stir(4);
    EXPECT_EQ(text("cabbage-soak-chip-title"), QString::fromUtf8("10 / 10 мин"));
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Шүүс бэлэн! Шүүгээд аягануудад хуваа"));
    EXPECT_TRUE(find("cabbage-next")->data(0).toBool());
    EXPECT_EQ(labSounds(), (QStringList{"bubble", "bubble", "bubble", "bubble", "ding"}));
    EXPECT_EQ(haptics(), std::vector<Haptic>(5, Haptic::LightImpact));
    clearLogs();
    stir(1);
    EXPECT_EQ(cabbage()->lab().stirMinutes, 10);
    EXPECT_TRUE(labSounds().isEmpty());
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
}

TEST_F(CabbageScreenTest, AnUnreadyJuiceWarnsUntilItsTimeEndsOrAStir)
{
    openCabbage();
    stir(4);
    clearLogs();
    tap("cabbage-next", 10);
    EXPECT_EQ(cabbage()->step(), CabbageStep::juice);
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Эхлээд 10 минут хутга!"));
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
    settle(2100);
    EXPECT_TRUE(cabbage()->warning());
    settle(200);
    EXPECT_FALSE(cabbage()->warning());
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Өнгө нь гүнзгийрч байна…"));
    // A stir takes a shown warning away at once.
    tap("cabbage-next", 10);
    ASSERT_TRUE(cabbage()->warning());
    tap("cabbage-stir", 10);
    EXPECT_FALSE(cabbage()->warning());
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Шүүс бэлэн! Шүүгээд аягануудад хуваа"));
}

TEST_F(CabbageScreenTest, TestedCupsMarkTheirPhOnTheStripAndEmptyAgain)
{
    openCabbage();
    toStep(CabbageStep::test);
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Аягыг дарж юм нэмээрэй"));
    tap("cabbage-cup-water");
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Ус саармаг — одоо хүчил, суурь хай"));
    EXPECT_EQ(lab_kit_test::keysWithPrefix(top(), "cabbage-ph-").filter("-true"),
              QStringList{"cabbage-ph-7-true"});
    EXPECT_EQ(text("cabbage-cup-water"), QString::fromUtf8("Ус"));
    for (const char* key : {"cabbage-cup-lemon", "cabbage-cup-vinegar", "cabbage-cup-soda",
                            "cabbage-cup-soap", "cabbage-cup-powder"})
        tap(key);
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("6 өнгө! Хүчил ч, суурь ч оллоо"));
    EXPECT_EQ(lab_kit_test::keysWithPrefix(top(), "cabbage-ph-").filter("-true"),
              (QStringList{"cabbage-ph-2-true", "cabbage-ph-3-true", "cabbage-ph-7-true",
                           "cabbage-ph-8-true", "cabbage-ph-10-true", "cabbage-ph-12-true"}));
    EXPECT_EQ(labSounds(), QStringList(6, "ding"));
    clearLogs();
    tap("cabbage-cup-lemon");
    EXPECT_TRUE(labSounds().isEmpty());
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::SelectionClick});
    tap("cabbage-reset");
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    EXPECT_TRUE(cabbage()->lab().tested.empty());
    EXPECT_TRUE(lab_kit_test::keysWithPrefix(top(), "cabbage-ph-").filter("-true").isEmpty());
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Аягыг дарж юм нэмээрэй"));
}

TEST_F(CabbageScreenTest, DripsTurnTheBlueMixPinkWithTheirSounds)
{
    openCabbage();
    toStep(CabbageStep::mix);
    struct Row {
        int ml;
        const char* chip;  // the mix chip's title after the drip (empty: not checked)
    };
    const Row rows[] = {{5, ""},
                        {10, "Нил"},
                        {15, "Нил ягаан — хүчил"},
                        {20, ""},
                        {25, ""},
                        {30, ""},
                        {35, "Ягаан — хүчил"},
                        {40, "Ягаан — хүчил"}};
    EXPECT_EQ(text("cabbage-mix-chip-title"), QString::fromUtf8("Цэнхэр — суурь"));
    for (const Row& row : rows) {
        tap("cabbage-drip", 20);
        EXPECT_EQ(cabbage()->lab().lemonMl, row.ml);
        if (*row.chip)
            EXPECT_EQ(text("cabbage-mix-chip-title"), QString::fromUtf8(row.chip)) << row.ml << " ml";
    }
    EXPECT_DOUBLE_EQ(cabbage()->lab().sodaLeft(), 0);
    EXPECT_EQ(labSounds(), (QStringList{"hiss", "bubble", "bubble", "drip", "drip", "drip", "ding", "drip"}));
    EXPECT_EQ(text("cabbage-status"), QString::fromUtf8("Сода дууслаа! Хүчил илүүдлээ"));
    clearLogs();
    tap("cabbage-drip");
    EXPECT_TRUE(labSounds().isEmpty());
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    // Starting the mix over keeps the pink star.
    tap("cabbage-again");
    EXPECT_EQ(text("cabbage-mix-chip-title"), QString::fromUtf8("Цэнхэр — суурь"));
    EXPECT_TRUE(cabbage()->lab().madePink);
}

TEST_F(CabbageScreenTest, BackGoesOneStepOnTheWorkingStepsAndLeavesFromTheEnds)
{
    openCabbage();
    toStep(CabbageStep::mix);
    EXPECT_TRUE(back());
    EXPECT_EQ(cabbage()->step(), CabbageStep::test);
    tap("cabbage-back");
    EXPECT_EQ(cabbage()->step(), CabbageStep::juice);
    EXPECT_EQ(cabbage()->lab().stirMinutes, 10) << "the juice stays ready";
    EXPECT_TRUE(back());
    EXPECT_EQ(path(), "/");
}

TEST_F(CabbageScreenTest, TheResultCountsStarsAndColoursAndStartsOver)
{
    openCabbage();
    toStep(CabbageStep::test);
    tap("cabbage-next");
    tap("cabbage-next");
    ASSERT_EQ(cabbage()->step(), CabbageStep::result);
    EXPECT_EQ(labSounds(), QStringList{"ding"});
    EXPECT_EQ(text("cabbage-stars-title"), QString::fromUtf8("0 од авлаа!"));
    EXPECT_EQ(text("cabbage-colors"), QString::fromUtf8("Нэг шүүс — 0 өөр өнгө"));
    EXPECT_TRUE(shown("cabbage-goal-0-false"));
    tap("cabbage-restart");
    EXPECT_EQ(cabbage()->step(), CabbageStep::juice);
    EXPECT_EQ(cabbage()->lab().stirMinutes, 0);

    toStep(CabbageStep::test);
    for (const char* key : {"cabbage-cup-lemon", "cabbage-cup-soda"})
        tap(key);
    tap("cabbage-next");
    for (int i = 0; i < 7; ++i)
        tap("cabbage-drip", 20);
    tap("cabbage-next");
    EXPECT_EQ(text("cabbage-stars-title"), QString::fromUtf8("Гурван од!"));
    EXPECT_EQ(text("cabbage-colors"), QString::fromUtf8("Нэг шүүс — 2 өөр өнгө"));
    for (const char* key : {"cabbage-star-0-true", "cabbage-star-1-true", "cabbage-star-2-true",
                            "cabbage-goal-2-true"})
        EXPECT_TRUE(shown(key)) << key;
    tap("cabbage-other-labs");
    EXPECT_EQ(path(), "/labs");
}
