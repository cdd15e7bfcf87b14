#include "../lab_kit_fixture.h"

#include "app/features/labs/cabbage/view/cabbage_lab_screen.h"
#include "app/features/labs/cabbage/view/cabbage_painters.h"

using namespace zirvel;
using namespace zirvel::labs::cabbage;
using platform::media::Haptic;

namespace {

class CabbageScreenTest : public lab_kit_test::LabScreenTest<CabbageLabScreen> {
protected:
    CabbageScreenTest()
        : LabScreenTest("/labs/cabbage", makeCabbageLabScreen)
    {
    }
    CabbageLabScreen* cabbage() const { return page(); }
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
    openLab();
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
    openLab();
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
    openLab();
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
    openLab();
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
    openLab();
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
    openLab();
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

// Each cup's drawing grows with the room its control gets (in the design's units) and stays inside it, and its name is
// shown whole (the lemon juice's long first word once broke inside the word).
TEST_F(CabbageScreenTest, CupsFitTheirControlsAtEveryWindowSize)
{
    std::vector<double> widths;
    for (const QSize size : {QSize(854, 480), QSize(1280, 720), QSize(1000, 400)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        openLab(size);
        toStep(CabbageStep::test);
        double widest = 0;
        for (CabbageCup cup : kCabbageCups) {
            const QString key = QString::fromLatin1(cabbageCupInfo(cup).key);
            QGraphicsWidget* control = find(QStringLiteral("cabbage-cup-") + key);
            QGraphicsWidget* drawing = find(QStringLiteral("cabbage-cup-drawing-") + key);
            ASSERT_TRUE(control && drawing) << key.toStdString();
            const QRectF outer = control->sceneBoundingRect();
            const QRectF inner = drawing->sceneBoundingRect();
            EXPECT_TRUE(outer.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inner)) << key.toStdString();
            const double designW = inner.width() / drawing->sceneTransform().m11();
            EXPECT_GE(designW, 18 - 1e-6);
            EXPECT_LE(designW, 74 + 1e-6);
            widest = std::max(widest, designW);
            const QString name = QString::fromUtf8(cabbageCupInfo(cup).label);
            FitText* label = nullptr;
            std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
                if (auto* t = dynamic_cast<FitText*>(item); t && t->text() == name)
                    label = t;
                for (auto* child : item->childItems())
                    walk(child);
            };
            walk(control);
            ASSERT_TRUE(label) << key.toStdString();
            EXPECT_FALSE(label->paragraphExceeded()) << name.toStdString();
            for (const QString& word : name.split(QLatin1Char(' ')))
                EXPECT_TRUE(label->shownText().contains(word)) << label->shownText().toStdString();
        }
        widths.push_back(widest);
    }
    EXPECT_GT(widths[1], widths[0]) << "a wider stage draws wider cups, at the same design scale";
}

// Under the row of cups the "7" of the pH scale stands under the neutral cup (water), not in the
// gap between two cups, at the usual and the small window.
TEST_F(CabbageScreenTest, TheResultsSevenStandsUnderTheNeutralCup)
{
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        openLab(size);
        toStep(CabbageStep::test);
        tap("cabbage-next");
        tap("cabbage-next");
        ASSERT_EQ(cabbage()->step(), CabbageStep::result);
        auto* cups = find("cabbage-rainbow");
        auto* seven = find("cabbage-neutral");
        ASSERT_TRUE(cups && seven);
        EXPECT_EQ(lab_kit_test::textIn(seven), "7");
        const int water = int(std::find(kCabbageCups.begin(), kCabbageCups.end(), CabbageCup::water) - kCabbageCups.begin());
        const auto [left, right] = CabbageRainbowPainter::cupSpan(water, cups->size());
        const double from = cups->mapToScene(QPointF(left, 0)).x(), to = cups->mapToScene(QPointF(right, 0)).x();
        const double at = seven->mapToScene(seven->rect().center()).x();
        EXPECT_GT(at, from + 0.25 * (to - from));
        EXPECT_LT(at, to - 0.25 * (to - from));
    }
}
