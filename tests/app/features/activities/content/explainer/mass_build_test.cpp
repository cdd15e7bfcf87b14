#include "app/features/activities/content/explainer/mass_build.h"

#include "build_stage.h"

#include <set>

namespace zirvel::explainer {
namespace {

using platform::ui::PaintRecord;
using testing::BuildStage;
using testing::centreOf;
using testing::discsOf;
using testing::starsIn;

constexpr quint32 kBlue = 0x5B8DEF, kRed = 0xD94B3D, kGreen = 0x4F9E53;

// The bonds drawn, each as the pair of atom indices it joins (atoms in drawing order).
std::set<std::pair<int, int>> bondsIn(const platform::ui::RecordingDevice& shot,
                                      std::vector<quint32>* colours = nullptr)
{
    std::vector<const PaintRecord*> atoms;
    for (const auto* r : shot.ofKind(PaintRecord::Kind::Ellipse))
        if (r->filled()
            && ((r->fillColor().rgb() & 0xFFFFFF) == kBlue
                || (r->fillColor().rgb() & 0xFFFFFF) == kRed))
            atoms.push_back(r);
    const auto nearest = [&](QPointF p) {
        int best = -1;
        double d = 1e9;
        for (size_t i = 0; i < atoms.size(); ++i) {
            const QPointF c = centreOf(atoms[i]);
            const double di = std::hypot(c.x() - p.x(), c.y() - p.y());
            if (di < d)
                d = di, best = int(i);
        }
        return d < 1 ? best : -1;
    };
    std::set<std::pair<int, int>> bonds;
    for (const auto* l : shot.ofKind(PaintRecord::Kind::Line)) {
        const int a = nearest(l->line.p1()), b = nearest(l->line.p2());
        bonds.insert({std::min(a, b), std::max(a, b)});
        if (colours && a >= 0 && b >= 0)
            colours->push_back((atoms[size_t(a)]->fillColor().rgb() ^ atoms[size_t(b)]->fillColor().rgb()) & 0xFFFFFF);
    }
    return bonds;
}

bool glowing(const platform::ui::RecordingDevice& shot)
{
    for (const auto& r : shot.records())
        if (r.stroked() && (r.strokeColor().rgb() & 0xFFFFFF) == kGreen)
            return true;
    return false;
}

TEST(MassBuild, EachSettledStepShowsItsBondsAndTheSameReading)
{
    using Bonds = std::set<std::pair<int, int>>;
    struct Row {
        Bonds bonds;
        int stars;
    };
    const Row rows[] = {{{{0, 1}, {2, 3}}, 0},
                        {{{0, 1}, {2, 3}}, 0},
                        {{}, 0},
                        {{{0, 3}, {1, 2}}, 0},
                        {{{0, 3}, {1, 2}}, 7}};
    BuildStage stage("mass_build");
    ASSERT_NE(stage.frame(), nullptr);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        // The glow pulses; a frame in its bright half shows it.
        stage.settleOn(k);
        ASSERT_EQ(stage.frame()->step(), k);
        const auto shot = stage.record();
        EXPECT_EQ(discsOf(*shot, kBlue).size() + discsOf(*shot, kRed).size(), 4u);
        EXPECT_EQ(bondsIn(*shot), rows[k].bonds);
        EXPECT_TRUE(shot->texts().contains(QStringLiteral("36 г")));
        EXPECT_EQ(starsIn(*shot), rows[k].stars);
        EXPECT_FALSE(k < 3 && glowing(*shot));
    }
    // From the end of the reaction on the display glows in the bright part of each pulse.
    const auto lit = BuildStage::recordAt(stage.box(), massPainter, 1.0 / 12, 1, 3);
    EXPECT_TRUE(glowing(*lit));
}

TEST(MassBuild, TheReadingNeverChangesAndEveryBondJoinsBlueToRed)
{
    const QSizeF box(519, 568);
    for (int step = 0; step < 5; ++step)
        for (double e : {0.0, 0.25, 0.5, 0.75, 1.0})
            for (double t : {0.0, 0.3, 0.7}) {
                const auto shot = BuildStage::recordAt(box, massPainter, t, e, step);
                ASSERT_TRUE(shot->texts().contains(QStringLiteral("36 г"))) << step << ' ' << e;
                std::vector<quint32> pairs;
                bondsIn(*shot, &pairs);
                for (quint32 p : pairs)
                    EXPECT_EQ(p, (kBlue ^ kRed)) << step << ' ' << e;
            }
    // Half way through the reaction no bond is drawn at all.
    EXPECT_EQ(massReaction(2, 1), 0.5);
    EXPECT_EQ(massOldBond(0.5), 0);
    EXPECT_EQ(massNewBond(0.5), 0);
}

TEST(MassBuild, GoingBackRestartsTheReactionWithTheOldBonds)
{
    BuildStage stage("mass_build");
    stage.settleOn(3);
    stage.frame()->flow().previous();
    stage.advanceTo(5200 * 3 + 2600 + 20);
    ASSERT_EQ(stage.frame()->step(), 2);
    const auto shot = stage.record();
    EXPECT_EQ(bondsIn(*shot), (std::set<std::pair<int, int>>{{0, 1}, {2, 3}}));
}

TEST(MassBuild, PlacesFollowTheWidthAndSizesTheShorterSide)
{
    const QPointF narrow = massReactant({400, 600}, 2);
    const QPointF wide = massReactant({800, 600}, 2);
    EXPECT_NEAR(wide.x() / 800, narrow.x() / 400, 1e-9);
    // Within a molecule the partner stands 2.05 atom radii away, the radius following min(w, h)
    // where the pan leaves room for it.
    EXPECT_NEAR(massReactant({800, 600}, 3).x() - wide.x(), 2.05 * massAtomRadius({800, 600}), 1e-9);
    EXPECT_NEAR(massAtomRadius({1600, 600}), 0.06 * 600, 1e-9);
}

// The two molecules stand apart on the pan before and after the reaction on every canvas the
// explainer gets, from the narrow window's to the wide one's: they never read as one chain.
TEST(MassBuild, TheTwoMoleculesNeverTouchOnThePan)
{
    using Place = QPointF (*)(QSizeF, int);
    struct Stage {
        Place place;
        std::set<std::pair<int, int>> bonds;
    };
    const Stage stages[] = {{&massReactant, {{0, 1}, {2, 3}}}, {&massProduct, {{0, 3}, {1, 2}}}};
    for (const QSizeF size : {QSizeF(300, 420), QSizeF(400, 400), QSizeF(560, 450), QSizeF(800, 600),
                              QSizeF(1200, 500)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        const double r = massAtomRadius(size);
        for (const Stage& stage : stages)
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 4; ++j) {
                    if (stage.bonds.count({i, j}))
                        continue;
                    const double gap =
                        std::abs(stage.place(size, i).x() - stage.place(size, j).x()) - 2 * r;
                    EXPECT_GE(gap, 0.45 * r) << i << "–" << j;
                }
    }
}

}  // namespace
}  // namespace zirvel::explainer
