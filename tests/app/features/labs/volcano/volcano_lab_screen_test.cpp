#include "../lab_kit_fixture.h"
#include "support/ui/item_identity.h"

#include "app/features/labs/volcano/view/volcano_lab_screen.h"
#include "support/ui/image_difference.h"

using namespace zirvel;
using namespace zirvel::labs::volcano;
using lab_kit_test::textIn;
using platform::media::Haptic;

namespace {

class VolcanoScreenTest : public lab_kit_test::LabScreenTest<VolcanoLabScreen> {
protected:
    VolcanoScreenTest()
        : LabScreenTest("/labs/volcano", makeVolcanoLabScreen)
    {
    }
    VolcanoLabScreen* volcano() const { return page(); }
    void toVinegar()
    {
        tap("volcano-next");
        tap("volcano-next");
        ASSERT_EQ(volcano()->step(), VolcanoStep::vinegar);
        clearLogs();
    }
    // Taps the pour button `n` times, letting each tap's stream end.
    void pourTaps(int n)
    {
        for (int i = 0; i < n; ++i)
            tap("volcano-pour", 600);
    }
};

}  // namespace

TEST_F(VolcanoScreenTest, SpoonsStayWithinOneToFourWithTheirSoundsAndChip)
{
    openLab();
    ASSERT_TRUE(volcano());
    EXPECT_EQ(text("volcano-soda-chip-title"), QString::fromUtf8("10 г сода"));
    EXPECT_EQ(textIn(find("volcano-soda-chip-caption")), QString::fromUtf8("0.12 моль NaHCO₃"));
    EXPECT_EQ(text("volcano-spoons"), QString::fromUtf8("2 халбага"));
    tap("volcano-spoon-plus");
    tap("volcano-spoon-plus");
    EXPECT_EQ(volcano()->lab().spoons, 4);
    EXPECT_EQ(labSounds(), (QStringList{"drip", "drip"}));
    clearLogs();
    tap("volcano-spoon-plus");
    EXPECT_EQ(volcano()->lab().spoons, 4);
    EXPECT_TRUE(labSounds().isEmpty());
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    for (int i = 0; i < 3; ++i)
        tap("volcano-spoon-minus");
    clearLogs();
    tap("volcano-spoon-minus");
    EXPECT_EQ(volcano()->lab().spoons, 1);
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
}

TEST_F(VolcanoScreenTest, ThePillFollowsTheVinegarAndTheColdBadgeTheEruption)
{
    openLab();
    toVinegar();
    EXPECT_EQ(text("volcano-status"), QString::fromUtf8("Цуугаа асгаад үз!"));
    EXPECT_FALSE(shown("volcano-cold"));
    struct Row {
        int taps;  // more 20 ml taps
        double ml;
        const char* pill;
    };
    const Row rows[] = {{1, 20, "Сода 7.5 г үлдсэн — цуу нэм!"},
                        {3, 80, "Яг таарлаа! Сода ч, цуу ч үлдсэнгүй"},
                        {1, 100, "Сода дууслаа! 21 мл цуу илүүдлээ"}};
    for (const Row& row : rows) {
        pourTaps(row.taps);
        EXPECT_DOUBLE_EQ(volcano()->lab().vinegarMl, row.ml);
        EXPECT_EQ(text("volcano-status"), QString::fromUtf8(row.pill)) << row.ml << " ml";
        EXPECT_TRUE(shown("volcano-cold"));
    }
    EXPECT_EQ(text("volcano-co2-title"), QString::fromUtf8("CO₂ 2.9 л"));
}

TEST_F(VolcanoScreenTest, SeeingTheResultBeforeAnyVinegarWarns)
{
    openLab();
    toVinegar();
    tap("volcano-next", 10);
    EXPECT_EQ(volcano()->step(), VolcanoStep::vinegar);
    EXPECT_EQ(text("volcano-status"), QString::fromUtf8("Эхлээд цуугаа асга!"));
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
    settle(2300);
    EXPECT_EQ(text("volcano-status"), QString::fromUtf8("Цуугаа асгаад үз!"));
}

// The warning's time running out during a held pour must not build the page again under the
// finger: the new button never sees the release and the pour runs on until the cylinder is empty.
TEST_F(VolcanoScreenTest, AWarningEndingDuringAHeldPourLeavesTheReleaseToTheButton)
{
    openLab();
    toVinegar();
    tap("volcano-next", 10);
    ASSERT_TRUE(volcano()->warning());
    auto* pour = find("volcano-pour");
    ASSERT_TRUE(pour);
    const auto pourMark = test_support::markItem(pour);
    const QPoint at = engine->view()->mapFromScene(pour->mapToScene(pour->rect().center()));
    QTest::mousePress(engine->view()->viewport(), Qt::LeftButton, {}, at);
    settle(2400);
    EXPECT_FALSE(volcano()->warning());
    EXPECT_TRUE(test_support::isMarked(find("volcano-pour"), pourMark));
    QTest::mouseRelease(engine->view()->viewport(), Qt::LeftButton, {}, at);
    settle(100);
    EXPECT_FALSE(volcano()->pour().holding());
    const double ml = volcano()->lab().vinegarMl;
    EXPECT_LT(ml, VolcanoLab::kCylinderMl);
    settle(600);
    EXPECT_DOUBLE_EQ(volcano()->lab().vinegarMl, ml);
    EXPECT_NE(text("volcano-status"), QString::fromUtf8("Эхлээд цуугаа асга!"))
        << "the pill follows once the hold ends";
}

TEST_F(VolcanoScreenTest, BackFromTheVinegarEmptiesItAndKeepsTheChoices)
{
    openLab();
    tap("volcano-spoon-plus");
    tap("volcano-next");
    tap("volcano-soap");
    tap("volcano-dye-blue");
    tap("volcano-next");
    pourTaps(2);
    ASSERT_DOUBLE_EQ(volcano()->lab().vinegarMl, 40);
    EXPECT_TRUE(back()) << "a system back steps back on the vinegar step";
    EXPECT_EQ(volcano()->step(), VolcanoStep::extras);
    tap("volcano-next");
    EXPECT_DOUBLE_EQ(volcano()->lab().vinegarMl, 0);
    EXPECT_EQ(volcano()->lab().spoons, 3);
    EXPECT_FALSE(volcano()->lab().soap);
    EXPECT_EQ(volcano()->lab().dye, VolcanoDye::blue);
    EXPECT_FALSE(shown("volcano-cold"));
}

TEST_F(VolcanoScreenTest, AHeldPourKeepsTheButtonAndShowsTheResult)
{
    openLab();
    toVinegar();
    auto* pour = find("volcano-pour");
    ASSERT_TRUE(pour);
    const auto pourMark = test_support::markItem(pour);
    const QPoint at = engine->view()->mapFromScene(pour->mapToScene(pour->rect().center()));
    QTest::mousePress(engine->view()->viewport(), Qt::LeftButton, {}, at);
    settle(1000);
    EXPECT_TRUE(volcano()->pour().holding());
    EXPECT_TRUE(test_support::isMarked(find("volcano-pour"), pourMark)) << "a continuous pour keeps the page's items";
    EXPECT_GT(volcano()->lab().vinegarMl, 20);
    // The meters follow the pour while it is held, as the CO₂ chip does: no stale amounts.
    const auto meterValue = [&](const char* key) {
        QString shown;
        std::function<void(QGraphicsItem*)> walk = [&](QGraphicsItem* item) {
            if (auto* t = dynamic_cast<FitText*>(item);
                t && t->objectName() == QLatin1String("lab-meter-trailing"))
                shown = t->text();
            for (QGraphicsItem* child : item->childItems())
                walk(child);
        };
        if (QGraphicsItem* meter = find(key))
            walk(meter);
        return shown;
    };
    EXPECT_EQ(meterValue("volcano-vinegar-meter"),
              QString::number(std::lround(volcano()->lab().vinegarMl)) + QString::fromUtf8(" мл"));
    EXPECT_EQ(meterValue("volcano-soda-meter"),
              QString::number(volcano()->lab().sodaLeftGrams(), 'f', 1) + QString::fromUtf8(" г"));
    QTest::mouseRelease(engine->view()->viewport(), Qt::LeftButton, {}, at);
    settle(100);
    EXPECT_FALSE(volcano()->pour().holding());
    const double ml = volcano()->lab().vinegarMl;
    EXPECT_EQ(text("volcano-vinegar-meter"), QString::fromUtf8("Цуу"));
    settle(600);
    EXPECT_DOUBLE_EQ(volcano()->lab().vinegarMl, ml) << "the release pours no extra tap";
    tap("volcano-next");
    ASSERT_EQ(volcano()->step(), VolcanoStep::result);
    EXPECT_TRUE(labSounds().contains("ding"));
}

// While a pour is held, and while the foam collapses after it without soap, a frame repaints
// only what moved on the stage (the foam, the flows, the stream, the cylinder's level) and the
// chip and meters over it: the window then shows what a repaint of all of it shows.
TEST_F(VolcanoScreenTest, FramesOfAPourLeaveTheWindowAsAWholeRepaint)
{
    for (bool soap : {true, false}) {
        SCOPED_TRACE(soap);
        openLab();
        tap("volcano-next");
        if (!soap)
            tap("volcano-soap");
        tap("volcano-next");
        ASSERT_EQ(volcano()->step(), VolcanoStep::vinegar);
        ASSERT_EQ(volcano()->lab().soap, soap);
        auto* pour = find("volcano-pour");
        ASSERT_TRUE(pour);
        const QPoint at = engine->view()->mapFromScene(pour->mapToScene(pour->rect().center()));
        QTest::mousePress(engine->view()->viewport(), Qt::LeftButton, {}, at);
        settle(900);
        ASSERT_TRUE(volcano()->pour().holding());
        ASSERT_GT(volcano()->pour().foam(), 0.1);
        const auto compare = [this] {
            const QImage frames = windowPixels();
            ASSERT_FALSE(frames.isNull());
            const auto d = test_support::imageDifference(frames, repaintedWindowPixels(), 1);
            EXPECT_LE(d.worst, 1);
            EXPECT_EQ(d.over, 0);
        };
        compare();
        QTest::mouseRelease(engine->view()->viewport(), Qt::LeftButton, {}, at);
        // Past the stream's end; without soap the foam has begun to fall and the flows to thin.
        settle(2200);
        EXPECT_EQ(volcano()->pour().thin() > 0, !soap);
        compare();
    }
}

TEST_F(VolcanoScreenTest, TheResultShowsItsTilesAndRestartsWithMoreOrLessSoda)
{
    openLab();
    toVinegar();
    pourTaps(4);
    tap("volcano-next");
    ASSERT_EQ(volcano()->step(), VolcanoStep::result);
    EXPECT_EQ(text("volcano-stars-title"), QString::fromUtf8("3 од авлаа!"));
    EXPECT_EQ(text("volcano-stat-gas"), QString::fromUtf8("2.9 л"));
    EXPECT_EQ(text("volcano-stat-soda"), QString::fromUtf8("10 г"));
    EXPECT_EQ(text("volcano-stat-vinegar"), QString::fromUtf8("80 мл"));
    EXPECT_EQ(text("volcano-stat-excess"), QString::fromUtf8("Байхгүй"));
    for (const char* key : {"volcano-crit-0", "volcano-crit-1", "volcano-crit-2"})
        EXPECT_TRUE(shown(key)) << key;
    EXPECT_EQ(text("volcano-more-soda"), QString::fromUtf8("Илүү сода хийгээд үз"));
    tap("volcano-more-soda");
    EXPECT_EQ(volcano()->step(), VolcanoStep::soda);
    EXPECT_EQ(volcano()->lab().spoons, 3);
    tap("volcano-spoon-plus");
    toVinegar();
    pourTaps(1);
    tap("volcano-next");
    EXPECT_EQ(text("volcano-more-soda"), QString::fromUtf8("Бага сода хийгээд үз"));
    tap("volcano-more-soda");
    EXPECT_EQ(volcano()->lab().spoons, 1);
    toVinegar();
    pourTaps(1);
    tap("volcano-next");
    tap("volcano-restart");
    EXPECT_EQ(volcano()->lab().spoons, 2);
    EXPECT_TRUE(volcano()->lab().soap);
    EXPECT_EQ(volcano()->lab().dye, VolcanoDye::red);
    toVinegar();
    pourTaps(1);
    tap("volcano-next");
    tap("volcano-other-labs");
    EXPECT_EQ(path(), "/");
}

// Each dye's swatch shows its colour over most of its button (an empty swatch once measured
// nothing and the picker showed blank space).
TEST_F(VolcanoScreenTest, EveryDyeSwatchShowsItsColour)
{
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        openLab(size);
        tap("volcano-next");
        const QImage shown = engine->view()->grab().toImage();
        for (const auto& [key, dye] :
             {std::pair{"red", VolcanoDye::red}, std::pair{"orange", VolcanoDye::orange},
              std::pair{"green", VolcanoDye::green}, std::pair{"blue", VolcanoDye::blue}}) {
            QGraphicsWidget* swatch =
                find(QStringLiteral("volcano-dye-") + QString::fromLatin1(key));
            ASSERT_TRUE(swatch) << key;
            const QRect r = engine->view()
                                ->mapFromScene(swatch->parentWidget()->sceneBoundingRect())
                                .boundingRect();
            const QColor want = QColor::fromRgba(volcanoDyeColor(dye));
            int match = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = shown.pixelColor(x, y);
                    match += std::abs(c.red() - want.red()) + std::abs(c.green() - want.green())
                                 + std::abs(c.blue() - want.blue())
                             < 12;
                }
            EXPECT_GT(match, r.width() * r.height() / 4) << key;
        }
    }
}

// The result reads whole in English at the usual and the small window: what was learned either
// fits or shows that it scrolls, every line of it reachable.
TEST_F(VolcanoScreenTest, TheResultReadsWholeInEnglish)
{
    useLanguage("en");
    for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        openLab(size);
        toVinegar();
        pourTaps(4);
        tap("volcano-next");
        ASSERT_EQ(volcano()->step(), VolcanoStep::result);
        const QStringList faults = layoutFaults();
        EXPECT_TRUE(faults.isEmpty()) << faults.join("\n").toStdString();
    }
}
