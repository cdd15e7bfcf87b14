// The particle field: reproducible scenes, inhibition and denaturation shares, bindings owed,
// docking and release, products, and the same scene at every frame rate.
#include "app/features/simulators/sims/enzyme_lab/model/el_field.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

double dist(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

ElField fieldWith(int enzymes, int substrates, std::uint64_t seed = 7)
{
    ElField f(seed);
    f.setEnzymeCount(enzymes);
    f.setSubstrateCount(substrates);
    return f;
}

// Substrate `sub` sits `gap` below enzyme `enz`'s site with the enzyme as its target.
void placeNear(ElField& f, int enz, int sub, double gap)
{
    ElEnzP& e = f.enzymesForTest()[size_t(enz)];
    ElSubP& s = f.substratesForTest()[size_t(sub)];
    s.pos = e.site() + QPointF(0, gap);
    s.target = enz;
    e.incoming = s.id;
}

TEST(ElFieldModel, SameSeedSameScene)
{
    ElField a = fieldWith(6, 20), b = fieldWith(6, 20);
    a.pendingBinds = b.pendingBinds = 4;
    for (int i = 0; i < 300; ++i) {
        a.step(1.0 / 60, 0.5, 1);
        b.step(1.0 / 60, 0.5, 1);
    }
    ASSERT_EQ(a.substrates().size(), b.substrates().size());
    ASSERT_EQ(a.products().size(), b.products().size());
    for (size_t i = 0; i < a.enzymes().size(); ++i)
        EXPECT_EQ(a.enzymes()[i].pos, b.enzymes()[i].pos);
    for (size_t i = 0; i < a.substrates().size(); ++i)
        EXPECT_EQ(a.substrates()[i].pos, b.substrates()[i].pos);
    EXPECT_LT(a.substrates().size(), 20u);  // some were turned into products
    EXPECT_NE(fieldWith(6, 20, 8).enzymes()[0].pos, a.enzymes()[0].pos);
}

TEST(ElFieldModel, InhibitionTakesTheLowestKeysAndWaitsForABusyEnzyme)
{
    ElField f = fieldWith(6, 6);
    std::vector<int> order{0, 1, 2, 3, 4, 5};
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return f.enzymes()[size_t(a)].inhibitKey < f.enzymes()[size_t(b)].inhibitKey;
    });
    f.setInhibited(ElInhibitor::competitive, 0.5);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(f.enzymes()[size_t(order[size_t(i)])].inhibitor,
                  i < 3 ? ElInhibitor::competitive : ElInhibitor::none);

    f.setInhibited(ElInhibitor::none, 1);
    placeNear(f, order[0], 0, 0.3);  // busy: a substrate is on its way
    f.setInhibited(ElInhibitor::competitive, 0.5);
    EXPECT_EQ(f.enzymes()[size_t(order[0])].inhibitor, ElInhibitor::none);
    EXPECT_EQ(f.enzymes()[size_t(order[1])].inhibitor, ElInhibitor::competitive);
    f.setInhibited(ElInhibitor::none, 0.5);
    for (const ElEnzP& e : f.enzymes())
        EXPECT_EQ(e.inhibitor, ElInhibitor::none);
}

TEST(ElFieldModel, LettingGoOfSubstrates)
{
    // Denaturing frees held and incoming substrates 0.04 above the site; the share can fall back.
    ElField f = fieldWith(3, 3);
    placeNear(f, 0, 0, 0.005);
    placeNear(f, 1, 1, 0.3);
    f.step(1.0 / 60, 100, 1);
    ASSERT_TRUE(f.substrates()[0].docked);
    const QPointF site0 = f.enzymes()[0].site(), site1 = f.enzymes()[1].site();
    f.setDenatured(1);
    for (int i : {0, 1}) {
        const ElSubP& s = f.substrates()[size_t(i)];
        EXPECT_FALSE(s.docked);
        EXPECT_EQ(s.target, -1);
        EXPECT_NEAR(dist(s.pos, (i == 0 ? site0 : site1) - QPointF(0, 0.04)), 0, 1e-12) << i;
        EXPECT_FALSE(f.enzymes()[size_t(i)].busy());
    }
    f.setDenatured(0);
    for (const ElEnzP& e : f.enzymes())
        EXPECT_FALSE(e.denatured);

    // An enzyme removed with a substrate docked in it sets it free the same way; one heading
    // for a removed enzyme drifts freely from where it is.
    ElField g = fieldWith(3, 3);
    placeNear(g, 2, 0, 0.005);
    g.step(1.0 / 60, 100, 1);
    ASSERT_TRUE(g.substrates()[0].docked);
    const QPointF site = g.enzymes()[2].site();
    placeNear(g, 1, 1, 0.3);
    const QPointF heading = g.substrates()[1].pos;
    g.setEnzymeCount(1);
    EXPECT_FALSE(g.substrates()[0].docked);
    EXPECT_EQ(g.substrates()[0].target, -1);
    EXPECT_NEAR(dist(g.substrates()[0].pos, site - QPointF(0, 0.04)), 0, 1e-12);
    EXPECT_EQ(g.substrates()[1].target, -1);
    EXPECT_EQ(g.substrates()[1].pos, heading);
    g.pendingBinds = 3;
    for (int i = 0; i < 600; ++i)
        g.step(1.0 / 60, 0.2, 1);  // nothing dangles: the freed ones bind again
    EXPECT_LT(g.substrates().size(), 3u);
}

TEST(ElFieldModel, OwedBindingsWaitForFreeEnzymes)
{
    ElField f = fieldWith(2, 9);
    f.pendingBinds = 5;
    f.step(1.0 / 60, 1, 1);
    EXPECT_EQ(f.pendingBinds, 3);
    int heading = 0;
    for (const ElSubP& s : f.substrates())
        heading += s.target >= 0 ? 1 : 0;
    EXPECT_EQ(heading, 2);
}

TEST(ElFieldModel, DockReleaseAndProducts)
{
    for (bool bubbles : {false, true}) {
        ElField f = fieldWith(1, 1);
        placeNear(f, 0, 0, 0.01);
        f.step(1.0 / 60, 0.5, 1, 0, bubbles);
        ASSERT_TRUE(f.substrates()[0].docked) << bubbles;
        double t = 1.0 / 60;
        while (!f.substrates().empty() && t < 1) {
            f.step(1.0 / 60, 0.5, 1, 0, bubbles);
            t += 1.0 / 60;
        }
        EXPECT_NEAR(t, 0.5 + 1.5 / 60, 0.51 / 60) << bubbles;  // the dwell counted in whole steps
        ASSERT_EQ(f.products().size(), 2u) << bubbles;
        for (const ElProdP& p : f.products()) {
            EXPECT_EQ(p.kind == 2, bubbles);
            EXPECT_LT(dist(p.pos, f.enzymes()[0].site()), 0.03);
        }
        if (bubbles) {
            // Bubbles rise and are gone on reaching the top or at 2.6 s.
            for (int i = 0; i < 200 && !f.products().empty(); ++i) {
                f.step(1.0 / 60, 0.5, 1, 0, true);
                for (const ElProdP& p : f.products())
                    EXPECT_GE(p.pos.y(), 0.02);
            }
            EXPECT_TRUE(f.products().empty());
        } else {
            // Pieces slow to, but never below, 0.05 units a second and vanish after 9 s.
            for (int i = 0; i < 530; ++i)
                f.step(1.0 / 60, 0.5, 1);
            ASSERT_EQ(f.products().size(), 2u);
            for (const ElProdP& p : f.products())
                EXPECT_NEAR(std::hypot(p.vel.x(), p.vel.y()), 0.05, 1e-9);
            for (int i = 0; i < 20; ++i)
                f.step(1.0 / 60, 0.5, 1);
            EXPECT_TRUE(f.products().empty());
        }
    }
}

TEST(ElFieldModel, AtMostFortyProductsAndLongStepsCapped)
{
    ElField f = fieldWith(9, 30);
    f.pendingBinds = 30;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 240; ++i)
            f.step(1.0 / 60, 0.05, 3);
        EXPECT_LE(f.products().size(), 40u);
        f.setSubstrateCount(30);
        f.pendingBinds = 30;
    }
    EXPECT_EQ(f.products().size(), 40u);

    ElField a = fieldWith(4, 4), b = fieldWith(4, 4);
    a.step(1.0, 1, 1);
    b.step(0.05, 1, 1);
    for (size_t i = 0; i < a.enzymes().size(); ++i)
        EXPECT_EQ(a.enzymes()[i].pos, b.enzymes()[i].pos);
}

TEST(ElFieldModel, MorphFollowsItsTarget)
{
    ElField f = fieldWith(3, 0);
    f.setDenatured(1.0 / 3);
    f.setInhibited(ElInhibitor::noncompetitive, 1);
    for (int i = 0; i < 600; ++i)
        f.step(1.0 / 60, 1, 1, 0.2);
    for (const ElEnzP& e : f.enzymes())
        EXPECT_NEAR(e.morph, e.denatured ? 1.0 : 0.55, 1e-6);
}

}  // namespace
