#include "app/features/activities/content/explainer/ion_build.h"

#include "build_stage.h"
#include "support/outside_peer.h"

namespace zirvel::explainer {
namespace {

using platform::ui::PaintRecord;
using testing::BuildStage;
using testing::centreOf;
using testing::discsOf;
using testing::radiusOf;
using testing::starsIn;

constexpr quint32 kRed = 0xD94B3D, kBlue = 0x5B8DEF;

struct IonShot {
    int protons = 0;
    std::vector<const PaintRecord*> electrons;
    int badge = 0;  // +1 red, −1 blue, 0 none
    double badgeOpacity = 0;
};

IonShot read(const platform::ui::RecordingDevice& shot, double m)
{
    IonShot s;
    for (const auto* r : discsOf(shot, kRed)) {
        if (std::abs(radiusOf(r) - 0.05 * m) < 0.5)
            ++s.protons;
        if (std::abs(radiusOf(r) - 0.1 * m) < 0.5)
            s.badge = 1, s.badgeOpacity = r->fillColor().alphaF();
    }
    for (const auto* r : discsOf(shot, kBlue)) {
        if (std::abs(radiusOf(r) - 0.072 * m) < 0.5)
            s.electrons.push_back(r);
        if (std::abs(radiusOf(r) - 0.1 * m) < 0.5)
            s.badge = -1, s.badgeOpacity = r->fillColor().alphaF();
    }
    return s;
}

double angleAt(QPointF p, QPointF o)
{
    return std::atan2(p.y() - o.y(), p.x() - o.x());
}

double gap(double a, double b)
{
    const double d = std::fmod(std::abs(a - b), 2 * M_PI);
    return std::min(d, 2 * M_PI - d);
}

TEST(IonBuild, EachSettledStepShowsItsElectronsAndBadge)
{
    struct Row {
        int electrons, badge;
        double spacing;  // between the first two electrons
        int stars;
    };
    const Row rows[] = {{3, 0, 2 * M_PI / 3, 0}, {3, 0, 2 * M_PI / 3, 0}, {2, 1, M_PI, 0},
                        {4, -1, M_PI / 2, 0},     {4, -1, M_PI / 2, 7}};
    BuildStage stage("ion_build");
    ASSERT_NE(stage.frame(), nullptr);
    const double m = std::min(stage.box().width(), stage.box().height());
    const QPointF o(stage.box().width() / 2, stage.box().height() / 2);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        const auto shot = stage.record();
        const IonShot s = read(*shot, m);
        EXPECT_EQ(s.protons, kIonProtons);
        ASSERT_EQ(int(s.electrons.size()), rows[k].electrons);
        EXPECT_EQ(s.badge, rows[k].badge);
        EXPECT_NEAR(gap(angleAt(centreOf(s.electrons[0]), o), angleAt(centreOf(s.electrons[1]), o)),
                    rows[k].spacing, 1e-6);
        for (const auto* e : s.electrons)
            EXPECT_NEAR(std::hypot(centreOf(e).x() - o.x(), centreOf(e).y() - o.y()), 0.34 * m,
                        1e-6);
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
    }
}

TEST(IonBuild, HalfWayTheElectronLeavesOrArrivesAndTheBadgeFadesIn)
{
    const QSizeF box(519, 568);
    const double m = 519;
    // Step 2 half way: two on the orbit, the third on its way out past the box, fading.
    const auto out = BuildStage::recordAt(box, ionPainter, 0.25, 0.5, 2);
    const IonShot a = read(*out, m);
    ASSERT_EQ(a.electrons.size(), 3u);
    EXPECT_NEAR(a.electrons[2]->fillColor().alphaF(), 0.5, 0.01);
    const QPointF leaving = ionLeavingAt(box, ionChange(2, 0.5), 0.25);
    EXPECT_NEAR(std::hypot(leaving.x() - box.width() / 2, leaving.y() - box.height() / 2),
                1.8 * 0.34 * m, 1e-6);
    EXPECT_EQ(a.badge, 1);
    EXPECT_NEAR(a.badgeOpacity, 0.5, 0.01);
    const QPointF gone = ionLeavingAt(box, ionChange(2, 1), 0.25);
    EXPECT_NEAR(std::hypot(gone.x() - box.width() / 2, gone.y() - box.height() / 2),
                2.6 * 0.34 * m, 1e-6);
    // On the last step the badge fades in again although it was blue already.
    const IonShot last = read(*BuildStage::recordAt(box, ionPainter, 0, 0.5, 4), m);
    EXPECT_EQ(last.badge, -1);
    EXPECT_NEAR(last.badgeOpacity, 0.5, 0.01);
}

TEST(IonBuild, GoingBackFromTheEndBringsTwoElectronsInAgain)
{
    BuildStage stage("ion_build");
    stage.settleOn(4);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 4 + 2600 + 200);
    ASSERT_EQ(stage.frame()->step(), 3);
    const double m = std::min(stage.box().width(), stage.box().height());
    const QPointF o(stage.box().width() / 2, stage.box().height() / 2);
    const auto shot = stage.record();
    const IonShot s = read(*shot, m);
    ASSERT_EQ(s.electrons.size(), 4u);
    for (size_t k = 2; k < 4; ++k) {
        const QPointF c = centreOf(s.electrons[k]);
        EXPECT_GT(std::hypot(c.x() - o.x(), c.y() - o.y()), 1.5 * 0.34 * m) << k;
        EXPECT_LT(s.electrons[k]->fillColor().alphaF(), 0.5);
    }
}

TEST(IonBuild, TheBadgeIsTheSignOfProtonsLessElectrons)
{
    const int expected[] = {0, 0, 1, -1, -1};
    for (int k = 0; k < 5; ++k) {
        const int charge = kIonProtons - ionChange(k, 1).now;
        EXPECT_EQ((charge > 0) - (charge < 0), expected[k]) << k;
        EXPECT_EQ(read(*BuildStage::recordAt({519, 568}, ionPainter, 0, 1, k), 519).badge,
                  expected[k])
            << k;
    }
    // Three protons: lithium, whose common ion is Li⁺.
    const auto says = testing::pythonSays(
        "import periodictable as p\nprint(p.elements[3].symbol, 1 in p.elements[3].ions)");
    ZIRVEL_REQUIRE_PEER(says.has_value(), "python3-periodictable");
    EXPECT_EQ(*says, QStringLiteral("Li True"));
}

}  // namespace
}  // namespace zirvel::explainer
