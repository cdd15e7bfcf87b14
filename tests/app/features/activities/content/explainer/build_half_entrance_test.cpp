// The smaller concept builds played untouched on fake time and stopped half way into each step's
// entrance, with the picture read from a recording device: what changes in a step stands between
// the level of the step below and its own, and the picture shows that in-between state.
#include "app/features/activities/content/explainer/crystal_build.h"
#include "app/features/activities/content/explainer/diffuse_build.h"
#include "app/features/activities/content/explainer/discovery_build.h"
#include "app/features/activities/content/explainer/electrolysis_build.h"
#include "app/features/activities/content/explainer/energy_build.h"
#include "app/features/activities/content/explainer/ion_build.h"
#include "app/features/activities/content/explainer/isotope_build.h"
#include "app/features/activities/content/explainer/mass_build.h"
#include "app/features/activities/content/explainer/neutralize_build.h"
#include "app/features/activities/content/explainer/reaction_build.h"
#include "app/features/activities/content/explainer/valence_build.h"

#include "build_stage.h"

#include <functional>

namespace zirvel::explainer {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;
using testing::BuildStage;
using testing::centreOf;
using testing::discsOf;
using testing::radiusOf;
using testing::starsIn;

// What the check is given: the picture as recorded, its box, and the entrance value the frame had.
struct Half {
    const RecordingDevice& shot;
    QSizeF box;
    double e;
    double t;
};
using Check = std::function<void(const Half&)>;

struct KindHalves {
    const char* kind;
    std::vector<std::pair<int, Check>> steps;  // in increasing step order
};

// Strictly between two levels, in either direction.
void expectBetween(double v, double a, double b, const char* what)
{
    EXPECT_GT(v, std::min(a, b) + 1e-6) << what;
    EXPECT_LT(v, std::max(a, b) - 1e-6) << what;
}

double minOf(QSizeF s)
{
    return std::min(s.width(), s.height());
}

double from(QPointF p, QPointF o)
{
    return std::hypot(p.x() - o.x(), p.y() - o.y());
}

QPointF middle(QSizeF s)
{
    return {s.width() / 2, s.height() / 2};
}

// Lines of the ink colour (bonds, lattice lines), with their opacities.
std::vector<double> inkLines(const RecordingDevice& shot)
{
    std::vector<double> out;
    for (const auto* l : shot.ofKind(PaintRecord::Kind::Line))
        if ((l->strokeColor().rgb() & 0xFFFFFF) == 0x2A1F1D && l->strokeColor().alphaF() > 0.001)
            out.push_back(l->strokeColor().alphaF());
    return out;
}

const KindHalves kKinds[] = {
    {"reaction_build",
     {{2,
       [](const Half& h) {
           // The molecules collide: the old bonds weaken towards a tenth, no new ones yet.
           const double mix = reactionMix(2, h.e);
           expectBetween(reactionOldStrength(mix), 0.1, 1, "old bonds");
           EXPECT_EQ(reactionNewStrength(mix), 0);
           const auto lines = inkLines(h.shot);
           ASSERT_EQ(lines.size(), 3u);
           for (double a : lines)
               expectBetween(a, 0.45 * 0.1, 0.45, "old bond ink");
       }},
      {3,
       [](const Half& h) {
           // Rearranging: the old bonds gone, the four O–H bonds coming in.
           const double mix = reactionMix(3, h.e);
           EXPECT_EQ(reactionOldStrength(mix), 0);
           expectBetween(reactionNewStrength(mix), 0, 1, "new bonds");
           EXPECT_EQ(inkLines(h.shot).size(), 4u);
       }},
      {4, [](const Half& h) { EXPECT_EQ(starsIn(h.shot), 7); }}}},
    {"ion_build",
     {{2,
       [](const Half& h) {
           // The third electron is on its way out, half faded, between the orbit and 2.6 orbits.
           const double m = minOf(h.box);
           const auto electrons = discsOf(h.shot, 0x5B8DEF);
           int leaving = 0;
           for (const auto* r : electrons)
               if (std::abs(radiusOf(r) - 0.072 * m) < 0.5
                   && from(centreOf(r), middle(h.box)) > 0.34 * m + 1) {
                   ++leaving;
                   expectBetween(from(centreOf(r), middle(h.box)), 0.34 * m, 2.6 * 0.34 * m,
                                 "leaving electron");
                   expectBetween(r->fillColor().alphaF(), 0, 1, "leaving electron opacity");
               }
           EXPECT_EQ(leaving, 1);
       }},
      {3,
       [](const Half& h) {
           // Two electrons fly in from outside towards the orbit.
           const double m = minOf(h.box);
           int arriving = 0;
           for (const auto* r : discsOf(h.shot, 0x5B8DEF))
               if (std::abs(radiusOf(r) - 0.072 * m) < 0.5
                   && from(centreOf(r), middle(h.box)) > 0.34 * m + 1) {
                   ++arriving;
                   expectBetween(from(centreOf(r), middle(h.box)), 0.34 * m, 2.5 * 0.34 * m,
                                 "arriving electron");
               }
           EXPECT_EQ(arriving, 2);
       }},
      {4,
       [](const Half& h) {
           const double m = minOf(h.box);
           bool badge = false;
           for (const auto* r : discsOf(h.shot, 0x5B8DEF))
               if (std::abs(radiusOf(r) - 0.1 * m) < 0.5) {
                   badge = true;
                   expectBetween(r->fillColor().alphaF(), 0, 1, "badge fading in");
               }
           EXPECT_TRUE(badge);
           EXPECT_GT(starsIn(h.shot), 0);
       }}}},
    {"crystal_build",
     {{2,
       [](const Half& h) {
           const double q = crystalOrder(2, h.e);
           expectBetween(q, 0, 0.55, "order");
           for (double a : inkLines(h.shot))
               expectBetween(a, 0, crystalLineOpacity(0.55), "line ink");
       }},
      {3,
       [](const Half& h) {
           expectBetween(crystalOrder(3, h.e), 0.55, 1, "order");
           const auto lines = inkLines(h.shot);
           ASSERT_EQ(lines.size(), 12u);
           for (double a : lines)
               expectBetween(a, crystalLineOpacity(0.55), crystalLineOpacity(1), "line ink");
       }},
      {4, [](const Half& h) { EXPECT_EQ(starsIn(h.shot), 7); }}}},
    {"valence_build",
     {{1,
       [](const Half& h) {
           const ValenceLevels lv = valenceLevels(1, h.e);
           EXPECT_GT(lv.inner, 0);
           EXPECT_EQ(lv.outer, 0);
           EXPECT_EQ(discsOf(h.shot, 0x5B8DEF).size(), 2u);
       }},
      {2,
       [](const Half& h) {
           const ValenceLevels lv = valenceLevels(2, h.e);
           EXPECT_EQ(lv.inner, 1);
           EXPECT_GT(lv.outer, 0);
           EXPECT_EQ(discsOf(h.shot, 0x5B8DEF).size(), 6u);
       }},
      {3,
       [](const Half& h) {
           const ValenceLevels lv = valenceLevels(3, h.e);
           EXPECT_GT(lv.valence, 0);
           // The outer four turn orange.
           EXPECT_EQ(discsOf(h.shot, 0xFF7A45).size(), 4u);
       }},
      {4, [](const Half& h) { EXPECT_EQ(starsIn(h.shot), 7); }}}},
    {"neutralize_build",
     {{1,
       [](const Half& h) {
           EXPECT_GT(neutralizeLevels(1, h.e).acid, 0);
           EXPECT_EQ(discsOf(h.shot, 0xD94B3D).size(), 4u);
           EXPECT_TRUE(discsOf(h.shot, 0x5B8DEF).empty());
       }},
      {2,
       [](const Half& h) {
           EXPECT_GT(neutralizeLevels(2, h.e).base, 0);
           EXPECT_EQ(discsOf(h.shot, 0x5B8DEF).size(), 4u);
       }},
      {3,
       [](const Half& h) {
           // Between home and the meeting point; no water before the last 38 % of the merge.
           const NeutralizeLevels lv = neutralizeLevels(3, h.e);
           expectBetween(lv.merge, 0, 1, "merge");
           const auto acid = discsOf(h.shot, 0xD94B3D);
           ASSERT_EQ(acid.size(), 4u);
           const QPointF home = neutralizeAcidHome(h.box, 0);
           const QPointF meet = neutralizeMeeting(h.box, 0);
           EXPECT_GT(from(centreOf(acid[0]), home), 1);
           EXPECT_LT(from(centreOf(acid[0]), meet), from(home, meet));
           EXPECT_EQ(discsOf(h.shot, 0x17B6A6).size(), lv.water > 0.01 ? 4u : 0u);
       }},
      {4,
       [](const Half& h) {
           EXPECT_EQ(discsOf(h.shot, 0x17B6A6).size(), 4u);
           EXPECT_TRUE(discsOf(h.shot, 0xD94B3D).empty());
           EXPECT_EQ(starsIn(h.shot), 7);
       }}}},
    {"diffuse_build",
     {{2, [](const Half& h) { expectBetween(diffuseSpread(2, h.e), 0, 0.5, "spread"); }},
      {3, [](const Half& h) { expectBetween(diffuseSpread(3, h.e), 0.5, 1, "spread"); }},
      {4, [](const Half& h) { EXPECT_EQ(starsIn(h.shot), 7); }}}},
    {"isotope_build",
     {{2,
       [](const Half& h) {
           expectBetween(isotopeNeutronProgress(0, 2, h.e), 0, 1, "first neutron");
           EXPECT_TRUE(h.shot.texts().contains(QStringLiteral("2")));
           const auto n = discsOf(h.shot, 0x8C8A99);
           ASSERT_EQ(n.size(), 1u);
           EXPECT_FALSE(n[0]->clipped);
       }},
      {3,
       [](const Half& h) {
           EXPECT_EQ(isotopeNeutronProgress(0, 3, h.e), 1);
           expectBetween(isotopeNeutronProgress(1, 3, h.e), 0, 1, "second neutron");
           EXPECT_TRUE(h.shot.texts().contains(QStringLiteral("3")));
           EXPECT_EQ(discsOf(h.shot, 0x8C8A99).size(), 2u);
       }},
      {4, [](const Half& h) { EXPECT_EQ(starsIn(h.shot), 7); }}}},
    {"electrolysis_build",
     {{2,
       [](const Half& h) {
           expectBetween(electrolysisMigration(2, h.e), 0, 0.5, "migration");
           EXPECT_EQ(discsOf(h.shot, 0xFFD166).size(), 6u);
       }},
      {3, [](const Half& h) { expectBetween(electrolysisMigration(3, h.e), 0.5, 1, "migration"); }},
      {4, [](const Half& h) { EXPECT_EQ(starsIn(h.shot), 6); }}}},
    {"mass_build",
     {{2,
       [](const Half& h) {
           // Breaking: the old bonds fade, the reading stays.
           const double r = massReaction(2, h.e);
           expectBetween(r, 0, 0.5, "reaction");
           expectBetween(massOldBond(r), 0, 1, "old bonds");
           EXPECT_TRUE(h.shot.texts().contains(QStringLiteral("36 г")));
       }},
      {3,
       [](const Half& h) {
           const double r = massReaction(3, h.e);
           expectBetween(r, 0.5, 1, "reaction");
           expectBetween(massNewBond(r), 0, 1, "new bonds");
           EXPECT_TRUE(h.shot.texts().contains(QStringLiteral("36 г")));
       }},
      {4, [](const Half& h) { EXPECT_EQ(starsIn(h.shot), 7); }}}},
    {"energy_build",
     {{1,
       [](const Half& h) {
           const EnergyLevels lv = energyLevels(1, h.e);
           expectBetween(energyHotThermometer(lv.hot), 0.28, 0.9, "hot thermometer");
           EXPECT_EQ(lv.cold, 0);
       }},
      {2,
       [](const Half& h) {
           const EnergyLevels lv = energyLevels(2, h.e);
           EXPECT_EQ(lv.hot, 1);
           expectBetween(energyColdThermometer(lv.cold), 0.15, 0.55, "cold thermometer");
       }},
      {4, [](const Half& h) { EXPECT_EQ(starsIn(h.shot), 6); }}}},
    {"discovery_build",
     {{0,
       [](const Half& h) {
           // The colonies come up in turn.
           const auto colonies = discsOf(h.shot, 0xC9873E);
           EXPECT_GT(int(colonies.size()), 0);
           EXPECT_LE(int(colonies.size()), kDiscoveryColonies);
       }},
      {1, [](const Half& h) { expectBetween(discoveryLevels(1, h.e).mould, 0, 0.62, "mould"); }},
      {2,
       [](const Half& h) {
           const DiscoveryLevels lv = discoveryLevels(2, h.e);
           expectBetween(lv.halo, 0, 1, "halo");
           expectBetween(lv.year, 0, 1, "year tag");
       }},
      {3, [](const Half& h) { expectBetween(discoveryLevels(3, h.e).wave, 0, 1, "rings"); }},
      {4,
       [](const Half& h) {
           const DiscoveryLevels lv = discoveryLevels(4, h.e);
           expectBetween(lv.pill, 0, 1, "capsule");
           const DiscoveryDish dish = discoveryDish(h.box, lv.pill);
           expectBetween(dish.radius, 0.68 * 0.36 * minOf(h.box), 0.36 * minOf(h.box),
                         "dish shrinking");
       }},
      {5,
       [](const Half& h) {
           const DiscoveryLevels lv = discoveryLevels(5, h.e);
           expectBetween(lv.pill, 0.85, 1, "capsule");
           expectBetween(lv.lens, 0, 1, "lens");
           EXPECT_EQ(starsIn(h.shot), 7);
       }}}},
};

TEST(BuildHalfEntrance, HalfWayIntoEachStepTheStageStandsBetweenItsTwoLevels)
{
    for (const KindHalves& kind : kKinds) {
        SCOPED_TRACE(kind.kind);
        BuildStage stage(kind.kind);
        ASSERT_NE(stage.frame(), nullptr);
        const auto& setup = stage.frame()->setup();
        for (const auto& [step, check] : kind.steps) {
            SCOPED_TRACE(step);
            stage.advanceTo(setup.autoDuration.count() * step + setup.stepDuration.count() / 2);
            ASSERT_EQ(stage.frame()->step(), step);
            // Each wait starts on a pulse and a run counts from its first pulse: step k's
            // entrance runs up to k + 2 frames behind.
            const double e = stage.frame()->entrance().value();
            EXPECT_NEAR(e, 0.5, (step + 2) * 17.0 / double(setup.stepDuration.count()));
            const auto shot = stage.record();
            check({*shot, stage.box(), e, stage.frame()->motion().value()});
        }
    }
}

}  // namespace
}  // namespace zirvel::explainer
