// The concept animations played untouched on fake time, stopped half way into a step's entrance:
// what moves in that step stands between where it came from and where it goes.
#include "app/features/activities/content/explainer/atom_build.h"
#include "app/features/activities/content/explainer/bond_build.h"
#include "app/features/activities/content/explainer/covalent_build.h"
#include "app/features/activities/content/explainer/metallic_build.h"
#include "app/features/activities/content/explainer/phase_build.h"

#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsWidget>
#include <boost/json/parse.hpp>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace zirvel::explainer {
namespace {

struct HalfEntrance {
    const char* name;
    const char* kind;
    int step;
    // Asked with the picture box and the frame's loop phase and entrance value.
    std::function<void(QSizeF box, double t, double e)> check;
};

double apart(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

const HalfEntrance kRows[] = {
    // The reveal is cut at 1 past the curve's overshoot, so half way the nucleons have landed.
    {"atom: the protons are on their slots at full size", "atom_build", 2,
     [](QSizeF box, double t, double e) {
         const AtomScene s = atomScene(box, t, e, 2);
         ASSERT_EQ(s.protons.size(), 3u);
         for (size_t i = 0; i < 3; ++i)
             EXPECT_NEAR(apart(s.protons[i].centre, s.centre + atomSlotOffset(kAtomProtonSlots[i], s.unit)),
                         0, 1e-6);
     }},
    {"atom: the four neutrons landed under the protons", "atom_build", 3,
     [](QSizeF box, double t, double e) {
         const AtomScene s = atomScene(box, t, e, 3);
         ASSERT_EQ(s.neutrons.size(), 4u);
         EXPECT_EQ(s.protons.size(), 3u);
         for (size_t i = 0; i < 4; ++i)
             EXPECT_NEAR(apart(s.neutrons[i].centre, s.centre + atomSlotOffset(kAtomNeutronSlots[i], s.unit)),
                         0, 1e-6);
     }},
    {"atom: three electrons on the orbits", "atom_build", 4,
     [](QSizeF box, double t, double e) {
         const AtomScene s = atomScene(box, t, e, 4);
         EXPECT_EQ(s.electrons.size(), 3u);
         EXPECT_EQ(s.orbits, 3);
     }},
    {"atom: the eight stars come out round the finished atom", "atom_build", 5,
     [](QSizeF box, double t, double e) { EXPECT_EQ(atomScene(box, t, e, 5).stars, 8); }},
    {"phase: melting, the thermometer between solid and liquid", "phase_build", 2,
     [](QSizeF box, double t, double e) {
         const PhaseScene s = phaseScene(box, t, e, 2);
         EXPECT_GT(s.state, 0.2);
         EXPECT_LT(s.state, 0.8);
         EXPECT_GT(s.thermometerFill, 0.16);
         EXPECT_LT(s.thermometerFill, 0.48);
     }},
    {"phase: boiling, the thermometer between liquid and gas", "phase_build", 3,
     [](QSizeF box, double t, double e) {
         const PhaseScene s = phaseScene(box, t, e, 3);
         EXPECT_GT(s.state, 1.2);
         EXPECT_LT(s.state, 1.8);
         EXPECT_GT(s.thermometerFill, 0.48);
         EXPECT_LT(s.thermometerFill, 0.80);
     }},
    {"phase: the stars come out over the gas", "phase_build", 4,
     [](QSizeF box, double t, double e) {
         const PhaseScene s = phaseScene(box, t, e, 4);
         EXPECT_EQ(s.stars, 7);
         EXPECT_EQ(s.state, 2);
     }},
    {"bond: the ring on sodium, nothing moving yet", "bond_build", 1,
     [](QSizeF box, double t, double e) {
         const BondScene s = bondScene(box, t, e, 1);
         EXPECT_EQ(s.ringOn, 0);
         EXPECT_EQ(s.transfer, 0);
     }},
    {"bond: the ring moves on to chlorine", "bond_build", 2,
     [](QSizeF box, double t, double e) {
         const BondScene s = bondScene(box, t, e, 2);
         EXPECT_EQ(s.ringOn, 1);
         EXPECT_NEAR(s.chlorine.x() - s.sodium.x(), 0.54 * box.width(), 1e-9);
     }},
    {"bond: the electron in mid hop, the badges still hidden", "bond_build", 3,
     [](QSizeF box, double t, double e) {
         const BondScene s = bondScene(box, t, e, 3);
         EXPECT_GT(s.transfer, 0.2);
         EXPECT_LT(s.transfer, 0.8);
         EXPECT_NEAR(s.badges, std::clamp((s.transfer - 0.55) / 0.45, 0.0, 1.0), 1e-9);
         EXPECT_LT(s.electron.y(), std::min(s.sodium.y(), s.chlorine.y()) - 0.3 * s.unit);
     }},
    {"bond: the ions closing in", "bond_build", 4,
     [](QSizeF box, double t, double e) {
         const BondScene s = bondScene(box, t, e, 4);
         const double d = s.chlorine.x() - s.sodium.x();
         EXPECT_GT(d, 2.32 * s.unit + 1);
         EXPECT_LT(d, 0.54 * box.width() - 1);
     }},
    {"covalent: approaching, not yet at 0.6", "covalent_build", 2,
     [](QSizeF box, double t, double e) {
         const CovalentScene s = covalentScene(box, t, e, 2);
         EXPECT_GT(s.closeness, 0.1);
         EXPECT_LT(s.closeness, 0.5);
     }},
    {"covalent: overlapping, between 0.6 and joined", "covalent_build", 3,
     [](QSizeF box, double t, double e) {
         const CovalentScene s = covalentScene(box, t, e, 3);
         EXPECT_GT(s.closeness, 0.65);
         EXPECT_LT(s.closeness, 0.95);
     }},
    {"covalent: the molecule glows with its stars", "covalent_build", 4,
     [](QSizeF box, double t, double e) {
         const CovalentScene s = covalentScene(box, t, e, 4);
         EXPECT_NEAR(s.closeness, 1, 1e-9);
         EXPECT_EQ(s.stars, 7);
     }},
    {"metallic: the heap settling into the lattice", "metallic_build", 1,
     [](QSizeF box, double t, double e) {
         const MetallicScene s = metallicScene(box, t, e, 1);
         EXPECT_GT(s.lattice, 0.2);
         EXPECT_LT(s.lattice, 0.8);
         EXPECT_EQ(s.ionised, 0);
     }},
    {"metallic: the charges fading in", "metallic_build", 2,
     [](QSizeF box, double t, double e) {
         const MetallicScene s = metallicScene(box, t, e, 2);
         EXPECT_EQ(s.lattice, 1);
         EXPECT_GT(s.ionised, 0.2);
         EXPECT_LT(s.ionised, 0.8);
     }},
    {"metallic: the electrons leaving for the sea", "metallic_build", 3,
     [](QSizeF box, double t, double e) {
         const MetallicScene s = metallicScene(box, t, e, 3);
         EXPECT_EQ(s.ionised, 1);
         EXPECT_GT(s.sea, 0.2);
         EXPECT_LT(s.sea, 0.8);
     }},
};

// Plays `row.kind` untouched to `at` ms and hands the picture box and the frame's values over.
void playTo(const HalfEntrance& row, bool settled)
{
    SCOPED_TRACE(row.name);
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    registerActivityKits();
    const ActivityContent content{QString::fromLatin1(row.kind),
                                  boost::json::parse("{}").as_object()};
    auto* frame = qobject_cast<ExplainerFrame*>(buildActivityContent(
        {QStringLiteral("act-half"), {false, false, {}}, content, {}}));
    ASSERT_NE(frame, nullptr);
    frame->resize(1280, 720);
    const qint64 at = frame->setup().autoDuration.count() * row.step
                      + (settled ? frame->setup().autoDuration.count() / 2
                                 : frame->setup().stepDuration.count() / 2);
    for (qint64 now = 0; now < at; now += 20) {
        time.advanceMs(std::min<qint64>(20, at - now));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(frame->step(), row.step);
    // Each wait starts on a pulse and a run counts from its first pulse: step k's entrance
    // runs up to k + 2 frames behind.
    if (settled)
        EXPECT_EQ(frame->entrance().value(), 1);
    else
        EXPECT_NEAR(frame->entrance().value(), 0.5,
                    (row.step + 2) * 17.0 / double(frame->setup().stepDuration.count()));
    row.check(frame->pictureView()->size(), frame->motion().value(), frame->entrance().value());
    delete frame;
}

TEST(ExplainerHalfEntrance, WhatMovesInAStepStandsBetweenItsTwoPlaces)
{
    for (const HalfEntrance& row : kRows)
        playTo(row, false);
}

// The same builds at 5200·k + 2600 ms, every step settled, with the values the frame has then.
const HalfEntrance kSettled[] = {
    {"phase: the swirl, the thermometer at 0.12", "phase_build", 0,
     [](QSizeF box, double t, double e) {
         const PhaseScene s = phaseScene(box, t, e, 0);
         EXPECT_TRUE(s.ring);
         EXPECT_NEAR(s.thermometerFill, 0.12, 1e-9);
     }},
    {"phase: a block on the floor, 0.16", "phase_build", 1,
     [](QSizeF box, double t, double e) {
         const PhaseScene s = phaseScene(box, t, e, 1);
         EXPECT_FALSE(s.ring);
         EXPECT_EQ(s.state, 0);
         EXPECT_NEAR(s.thermometerFill, 0.16, 1e-9);
         // The bottom row stands on the floor.
         EXPECT_NEAR(s.homes[12].y(), s.container.bottom() - 2.4 * s.particleRadius, 1e-9);
     }},
    {"phase: a heap in the lower half, 0.48", "phase_build", 2,
     [](QSizeF box, double t, double e) {
         const PhaseScene s = phaseScene(box, t, e, 2);
         EXPECT_EQ(s.state, 1);
         EXPECT_NEAR(s.thermometerFill, 0.48, 1e-9);
         for (const QPointF& h : s.homes)
             EXPECT_GE(h.y(), s.container.top() + 0.48 * s.container.height() - 1e-9);
     }},
    {"phase: gas everywhere, 0.80", "phase_build", 3,
     [](QSizeF box, double t, double e) {
         const PhaseScene s = phaseScene(box, t, e, 3);
         EXPECT_EQ(s.state, 2);
         EXPECT_NEAR(s.thermometerFill, 0.80, 1e-9);
         const QRectF inner = s.container.adjusted(s.particleRadius, s.particleRadius,
                                                   -s.particleRadius, -s.particleRadius);
         for (const QPointF& p : s.particles)
             EXPECT_TRUE(inner.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(p));
     }},
    {"bond: 0.54 W apart, no ring", "bond_build", 0,
     [](QSizeF box, double t, double e) {
         const BondScene s = bondScene(box, t, e, 0);
         EXPECT_NEAR(s.chlorine.x() - s.sodium.x(), 0.54 * box.width(), 1e-9);
         EXPECT_EQ(s.ringOn, -1);
     }},
    {"bond: the ring on sodium", "bond_build", 1,
     [](QSizeF box, double t, double e) { EXPECT_EQ(bondScene(box, t, e, 1).ringOn, 0); }},
    {"bond: the ring on chlorine", "bond_build", 2,
     [](QSizeF box, double t, double e) { EXPECT_EQ(bondScene(box, t, e, 2).ringOn, 1); }},
    {"bond: the electron moved, badges whole", "bond_build", 3,
     [](QSizeF box, double t, double e) {
         const BondScene s = bondScene(box, t, e, 3);
         EXPECT_NEAR(s.transfer, 1, 1e-9);
         EXPECT_NEAR(s.badges, 1, 1e-9);
     }},
    {"bond: the ions 2.32 R apart", "bond_build", 4,
     [](QSizeF box, double t, double e) {
         const BondScene s = bondScene(box, t, e, 4);
         EXPECT_NEAR(s.chlorine.x() - s.sodium.x(), 2.32 * s.unit, 1e-9);
         EXPECT_EQ(s.stars, 7);
     }},
    {"covalent: 0.52 W apart", "covalent_build", 1,
     [](QSizeF box, double t, double e) {
         const CovalentScene s = covalentScene(box, t, e, 1);
         EXPECT_NEAR(s.atoms[1].x() - s.atoms[0].x(), 0.52 * box.width(), 1e-9);
     }},
    {"covalent: g = 0.6", "covalent_build", 2,
     [](QSizeF box, double t, double e) {
         EXPECT_NEAR(covalentScene(box, t, e, 2).closeness, 0.6, 1e-9);
     }},
    {"covalent: 1.44 R apart", "covalent_build", 3,
     [](QSizeF box, double t, double e) {
         const CovalentScene s = covalentScene(box, t, e, 3);
         EXPECT_NEAR(s.atoms[1].x() - s.atoms[0].x(), 1.44 * s.unit, 1e-9);
     }},
    {"metallic: a heap", "metallic_build", 0,
     [](QSizeF box, double t, double e) {
         const MetallicScene s = metallicScene(box, t, e, 0);
         EXPECT_EQ(s.lattice, 0);
         EXPECT_EQ(s.ionised, 0);
     }},
    {"metallic: the 3 × 3 lattice", "metallic_build", 1,
     [](QSizeF box, double t, double e) {
         const MetallicScene s = metallicScene(box, t, e, 1);
         EXPECT_EQ(s.lattice, 1);
         EXPECT_EQ(s.ionised, 0);
     }},
    {"metallic: the + ions", "metallic_build", 2,
     [](QSizeF box, double t, double e) {
         const MetallicScene s = metallicScene(box, t, e, 2);
         EXPECT_EQ(s.ionised, 1);
         EXPECT_EQ(s.sea, 0);
     }},
    {"metallic: the electron sea", "metallic_build", 3,
     [](QSizeF box, double t, double e) {
         const MetallicScene s = metallicScene(box, t, e, 3);
         EXPECT_EQ(s.sea, 1);
     }},
};

TEST(ExplainerHalfEntrance, SettledEachStepShowsWhatItTeaches)
{
    for (const HalfEntrance& row : kSettled)
        playTo(row, true);
}

}  // namespace
}  // namespace zirvel::explainer
