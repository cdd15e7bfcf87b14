#include "../lab_kit_fixture.h"
#include "support/ui/item_identity.h"

#include "app/features/labs/bio_leaf_colors/view/bio_leaf_colors_lab_screen.h"
#include "support/ui/image_difference.h"

#include <QMouseEvent>

using namespace zirvel;
using namespace zirvel::labs::leaf;
using lab_kit_test::textIn;
using platform::media::Haptic;

namespace {

class LeafScreenTest : public lab_kit_test::LabScreenTest<BioLeafColorsLabScreen> {
protected:
    LeafScreenTest()
        : LabScreenTest("/labs/bio-leaf-colors", makeBioLeafColorsLabScreen)
    {
    }
    BioLeafColorsLabScreen* leaf() const { return page(); }
    const LeafGeo& geo() const { return *leaf()->geo(); }

    // Mouse input on the stage, at stage points.
    void mouse(QEvent::Type type, QPointF stagePoint, Qt::MouseButtons held)
    {
        auto* stage = find(QStringLiteral("bio-leaf-colors-stage"));
        ASSERT_TRUE(stage);
        const QPoint at = engine->view()->mapFromScene(stage->mapToScene(stagePoint));
        auto* viewport = engine->view()->viewport();
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &e);
        QCoreApplication::processEvents();
    }
    void press(QPointF p) { mouse(QEvent::MouseButtonPress, p, Qt::LeftButton); }
    void moveTo(QPointF p) { mouse(QEvent::MouseMove, p, Qt::LeftButton); }
    void release(QPointF p)
    {
        mouse(QEvent::MouseButtonRelease, p, Qt::NoButton);
        settle(50);
    }
    void rubPresses(int n)
    {
        for (int i = 0; i < n; ++i)
            tap("bio-leaf-colors-rub", 20);
    }
    // Rubs `n` times and dips the strip by its button.
    void dipAfter(int rubs)
    {
        rubPresses(rubs);
        tap("bio-leaf-colors-next");
        ASSERT_EQ(leaf()->step(), LeafStep::dip);
        tap("bio-leaf-colors-dip", 20);
        ASSERT_TRUE(leaf()->lab().strip.startAt);
    }
    // Runs the page clock on until `pred` holds (at most `maxMs`).
    template <class Pred>
    bool runUntil(Pred pred, qint64 maxMs = 12000)
    {
        for (qint64 t = 0; t < maxMs; t += 50) {
            if (pred())
                return true;
            settle(50);
        }
        return pred();
    }
};

}  // namespace

TEST_F(LeafScreenTest, TenRubPressesFillTheSpotWithAPopOnTheSixthAndTenth)
{
    openLab();
    ASSERT_TRUE(leaf());
    EXPECT_EQ(text("bio-leaf-colors-meter"), QString::fromUtf8("Толбо"));
    std::vector<Haptic> expected;
    QStringList pops;
    for (int i = 1; i <= 10; ++i) {
        clearLogs();
        tap("bio-leaf-colors-rub", 20);
        const bool pop = i == 6 || i == 10;
        EXPECT_EQ(labSounds(), pop ? QStringList{"pop"} : QStringList{}) << i;
        EXPECT_EQ(haptics(), std::vector<Haptic>{pop ? Haptic::MediumImpact : Haptic::SelectionClick}) << i;
        EXPECT_EQ(shown(QStringLiteral("bio-leaf-colors-status")), i >= 6) << i;
        EXPECT_EQ(shown(QStringLiteral("bio-leaf-colors-hint")), i < 6) << i;
    }
    EXPECT_DOUBLE_EQ(leaf()->lab().spot(), 1);
    EXPECT_EQ(textIn(find(QStringLiteral("bio-leaf-colors-status"))), QString::fromUtf8("Толбо маш тод боллоо!"));
    clearLogs();
    tap("bio-leaf-colors-rub", 20);
    EXPECT_TRUE(labSounds().isEmpty());
    EXPECT_TRUE(haptics().empty());
}

TEST_F(LeafScreenTest, FingerTravelCountsOnlyWhileBothEndsOfAMoveLieInTheMoveZone)
{
    openLab();
    const LeafGeo g = geo();
    const QRectF zone = g.rubMoveZone();
    const double oneRub = LeafColorsLab::kRubLength * g.rubLeafLength();
    EXPECT_NEAR(oneRub, 148.5 * g.scale, 1e-9);
    const QPointF c = g.rubLeafCenter();
    const double step = 0.25 * oneRub;
    // Mouse positions land on whole window pixels.
    const double px = 0.02;

    // A press outside the rub zone starts nothing.
    press(QPointF(c.x(), g.rubZone().top() - 5));
    moveTo(QPointF(c.x() + step, g.rubZone().top() - 5));
    release(QPointF(c.x() + step, g.rubZone().top() - 5));
    EXPECT_EQ(leaf()->lab().rubbed, 0);

    // Back and forth inside: every move counts, whatever its direction.
    press(c);
    moveTo(c + QPointF(step, 0));
    moveTo(c);
    moveTo(c + QPointF(step, 0));
    EXPECT_NEAR(leaf()->lab().rubs(), 0.75, px);
    // Out of the zone and back: neither crossing move counts, the next one does.
    moveTo(QPointF(zone.right() + 10, c.y()));
    moveTo(QPointF(zone.right() + 40, c.y()));
    moveTo(c + QPointF(step, 0));
    EXPECT_NEAR(leaf()->lab().rubs(), 0.75, px);
    moveTo(c + QPointF(2.2 * step, 0));
    EXPECT_NEAR(leaf()->lab().rubs(), 1.05, px);
    release(c + QPointF(2.2 * step, 0));
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::SelectionClick});
    EXPECT_EQ(textIn(find(QStringLiteral("bio-leaf-colors-meter"))), QString::fromUtf8("Толбо"));
    EXPECT_TRUE(shown(QStringLiteral("bio-leaf-colors-next")));
}

TEST_F(LeafScreenTest, ADragDownFromTheStripDipsItButASidewaysOneDoesNot)
{
    openLab();
    rubPresses(6);
    tap("bio-leaf-colors-next");
    ASSERT_EQ(leaf()->step(), LeafStep::dip);
    clearLogs();
    const LeafGeo g = geo();
    const QPointF start = g.strip(0, 0).center();
    const double drag = g.dipDrag();
    press(start);
    moveTo(start + QPointF(3 * drag, 0));
    moveTo(start + QPointF(0, drag - 1));
    release(start + QPointF(0, drag - 1));
    EXPECT_FALSE(leaf()->lab().strip.startAt);
    press(start);
    moveTo(start + QPointF(0, drag));
    release(start + QPointF(0, drag));
    ASSERT_TRUE(leaf()->lab().strip.startAt);
    EXPECT_NEAR(leaf()->lab().strip.strength, 0.6, 1e-9);
    EXPECT_EQ(labSounds(), QStringList{"drip"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
    EXPECT_TRUE(shown(QStringLiteral("bio-leaf-colors-running")));
    EXPECT_FALSE(shown(QStringLiteral("bio-leaf-colors-hint")));
}

TEST_F(LeafScreenTest, AFullRunBubblesAndShowsItsLabelsWhileAPaleRunOffersARetry)
{
    struct Case {
        int rubs;
        bool pale;
    };
    for (const Case c : {Case{10, false}, Case{1, true}}) {
        openLab();
        dipAfter(c.rubs);
        tap("bio-leaf-colors-next", 20);
        EXPECT_EQ(leaf()->warning(), QString::fromUtf8("Уусгагч өгсөж дуустал хүлээ!")) << c.rubs;
        clearLogs();
        ASSERT_TRUE(runUntil([&] { return leaf()->lab().runDone(leaf()->now()); })) << c.rubs;
        settle(50);
        EXPECT_EQ(labSounds(), c.pale ? QStringList{} : QStringList{"bubble"}) << c.rubs;
        EXPECT_EQ(haptics(), c.pale ? std::vector<Haptic>{} : std::vector<Haptic>{Haptic::HeavyImpact}) << c.rubs;
        EXPECT_EQ(shown(QStringLiteral("bio-leaf-colors-pale")), c.pale) << c.rubs;
        EXPECT_EQ(shown(QStringLiteral("bio-leaf-colors-retry")), c.pale) << c.rubs;
        EXPECT_EQ(lab_kit_test::keysWithPrefix(top(), QStringLiteral("bio-leaf-colors-label-")).size(),
                  c.pale ? 0 : 4)
            << c.rubs;
        if (c.pale) {
            tap("bio-leaf-colors-next");
            EXPECT_EQ(leaf()->warning(), QString::fromUtf8("Толбо цайвар — дахин үр!"));
            EXPECT_EQ(leaf()->step(), LeafStep::dip);
            tap("bio-leaf-colors-retry");
            EXPECT_EQ(leaf()->step(), LeafStep::rub);
            EXPECT_EQ(leaf()->lab().rubbed, 0);
        } else {
            EXPECT_EQ(textIn(find(QStringLiteral("bio-leaf-colors-status"))),
                      QString::fromUtf8("Ногоон толбо 4 өнгө болж ялгарлаа!"));
        }
    }
}

TEST_F(LeafScreenTest, TheLabelsMoveInPlaceWithTheBands)
{
    openLab();
    dipAfter(10);
    ASSERT_TRUE(runUntil([&] { return leaf()->labels().size() == 4; }));
    auto* pill = find(QStringLiteral("bio-leaf-colors-label-carotene"));
    ASSERT_TRUE(pill);
    const auto pillMark = test_support::markItem(pill);
    const double before = pill->geometry().top();
    settle(500);
    ASSERT_TRUE(test_support::isMarked(find(QStringLiteral("bio-leaf-colors-label-carotene")), pillMark));
    EXPECT_LT(pill->geometry().top(), before);  // the carotene band climbs with the front
    EXPECT_DOUBLE_EQ(pill->geometry().top(), leaf()->labels().front().top);
    const auto labels = leaf()->labels();
    for (size_t k = 1; k < labels.size(); ++k)
        EXPECT_GE(labels[k].top - labels[k - 1].top, kLeafLabelGap - 1e-9);
}

// A frame of a run repaints only what the clock moved (the lowering jar, the climbing front and
// its bands, the fading leaf, the links, the leaders and labels); at every moment of both runs
// the window shows what a repaint of all of it shows.
TEST_F(LeafScreenTest, FramesOfBothRunsLeaveTheWindowAsAWholeRepaint)
{
    openLab();
    const auto sameAsWhole = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage frames = windowPixels();
        ASSERT_FALSE(frames.isNull());
        const auto d = test_support::imageDifference(frames, repaintedWindowPixels(), 1);
        EXPECT_LE(d.worst, 1);
        EXPECT_EQ(d.over, 0);
    };
    dipAfter(10);
    const double dipped = *leaf()->lab().strip.startAt;
    const auto runTo = [&](double t0, double seconds) {
        ASSERT_TRUE(runUntil([&] { return leaf()->now() >= t0 + seconds; }));
    };
    runTo(dipped, 0.3);
    sameAsWhole("the strip is lowered");
    runTo(dipped, 3);
    sameAsWhole("the front climbs");
    runTo(dipped, 7.6);
    sameAsWhole("the first run has finished, with its labels");
    tap("bio-leaf-colors-next");
    ASSERT_EQ(leaf()->step(), LeafStep::compare);
    tap("bio-leaf-colors-season", 0);
    ASSERT_TRUE(leaf()->lab().other.startAt);
    const double started = *leaf()->lab().other.startAt;
    runTo(started, 0.2);
    sameAsWhole("the leaf turns and fades while the second jar comes");
    runTo(started, 2);
    sameAsWhole("the second front climbs");
    runTo(started, 4);
    sameAsWhole("the links and the second strip's labels");
}

TEST_F(LeafScreenTest, TheThirdStarNeedsTheSecondRunFinishedWhenTheResultOpens)
{
    for (bool wait : {false, true}) {
        openLab();
        dipAfter(10);
        ASSERT_TRUE(runUntil([&] { return leaf()->lab().runDone(leaf()->now()); }));
        settle(50);
        tap("bio-leaf-colors-next");
        ASSERT_EQ(leaf()->step(), LeafStep::compare);
        tap("bio-leaf-colors-next", 20);
        EXPECT_EQ(leaf()->warning(), QString::fromUtf8("Эхлээд НАМАР товчийг дар!"));
        clearLogs();
        tap("bio-leaf-colors-season", 20);
        EXPECT_EQ(labSounds(), QStringList{"whoosh"});
        EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
        EXPECT_TRUE(shown(QStringLiteral("bio-leaf-colors-tag-1")));
        if (wait) {
            clearLogs();
            ASSERT_TRUE(runUntil([&] { return leaf()->lab().compared; }));
            // The summer leaf first turns for 1.6 s, then the autumn strip runs 5.5 s.
            EXPECT_NEAR(leaf()->now() - *leaf()->lab().compareAt, 7.1, 0.06);
            EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
            settle(50);
            EXPECT_EQ(textIn(find(QStringLiteral("bio-leaf-colors-status"))),
                      QString::fromUtf8("Хлорофилл задарч алга болов. Шар, улбар шар өнгө зун ч байсан!"));
        }
        clearLogs();
        tap("bio-leaf-colors-next");
        ASSERT_EQ(leaf()->step(), LeafStep::result);
        EXPECT_EQ(labSounds(), QStringList{"ding"});
        EXPECT_TRUE(shown(QStringLiteral("bio-leaf-colors-star-2-") + (wait ? "true" : "false")));
        EXPECT_EQ(text("bio-leaf-colors-stars-title"),
                  QString::fromUtf8(wait ? "3 од авлаа!" : "2 од авлаа!"));
        EXPECT_EQ(text("bio-leaf-colors-try"), QString::fromUtf8("Намрын навчаар туршаад үз"));
    }
}

TEST_F(LeafScreenTest, TheTryButtonStartsAgainWithTheOtherSeasonsLeaf)
{
    openLab();
    dipAfter(6);
    ASSERT_TRUE(runUntil([&] { return leaf()->lab().runDone(leaf()->now()); }));
    settle(50);
    tap("bio-leaf-colors-next");
    tap("bio-leaf-colors-season");
    tap("bio-leaf-colors-next");
    ASSERT_EQ(leaf()->step(), LeafStep::result);
    EXPECT_TRUE(shown(QStringLiteral("bio-leaf-colors-star-0-false")));
    EXPECT_TRUE(shown(QStringLiteral("bio-leaf-colors-star-1-true")));
    tap("bio-leaf-colors-try");
    EXPECT_EQ(leaf()->step(), LeafStep::rub);
    EXPECT_EQ(leaf()->lab().first, LeafSeason::autumn);
    dipAfter(10);
    ASSERT_TRUE(runUntil([&] { return leaf()->lab().runDone(leaf()->now()); }));
    settle(50);
    EXPECT_EQ(lab_kit_test::keysWithPrefix(top(), QStringLiteral("bio-leaf-colors-label-")),
              (QStringList{"bio-leaf-colors-label-carotene", "bio-leaf-colors-label-xanthophyll"}));
    tap("bio-leaf-colors-next");
    EXPECT_EQ(textIn(find(QStringLiteral("bio-leaf-colors-scroll"))),
              QString::fromUtf8("Ногоон навчинд юу байдаг вэ? ЗУН товчийг дараарай."));
    tap("bio-leaf-colors-season");
    tap("bio-leaf-colors-next");
    EXPECT_EQ(text("bio-leaf-colors-try"), QString::fromUtf8("Зуны навчаар туршаад үз"));
}

TEST_F(LeafScreenTest, WarningsLastTheirTimeAndBackStepsKeepWhatTheySay)
{
    openLab();
    tap("bio-leaf-colors-next", 20);
    EXPECT_EQ(leaf()->warning(), QString::fromUtf8("Эхлээд навчаа үр!"));
    EXPECT_TRUE(shown(QStringLiteral("bio-leaf-colors-warn")));
    settle(2100);
    EXPECT_TRUE(shown(QStringLiteral("bio-leaf-colors-warn")));
    settle(200);
    EXPECT_FALSE(shown(QStringLiteral("bio-leaf-colors-warn")));

    rubPresses(3);
    tap("bio-leaf-colors-next");
    tap("bio-leaf-colors-next", 20);
    EXPECT_EQ(leaf()->warning(), QString::fromUtf8("Эхлээд туузаа дүр!"));
    tap("bio-leaf-colors-dip");
    // A system back in the dip step goes back to rubbing: the strip is cleared, the rubbing kept.
    EXPECT_TRUE(back());
    EXPECT_EQ(leaf()->step(), LeafStep::rub);
    EXPECT_FALSE(leaf()->lab().strip.startAt);
    EXPECT_NEAR(leaf()->lab().rubs(), 3, 1e-9);
    EXPECT_TRUE(leaf()->warning().isEmpty());
    // On the first step it closes the page.
    back();
    EXPECT_EQ(path(), QStringLiteral("/"));
}
