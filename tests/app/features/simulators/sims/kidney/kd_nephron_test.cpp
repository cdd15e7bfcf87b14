#include "app/features/simulators/sims/kidney/model/kd_nephron.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace zirvel::kidney {
namespace {

using platform::app::ScriptedRandom;
using platform::app::SeededRandom;

std::vector<KdSeg> segsOf(const KdRoute& route)
{
    std::vector<KdSeg> out;
    for (const KdLeg& leg : route.legs)
        out.push_back(leg.seg);
    return out;
}

void expectPt(KdPt got, KdPt want, double tol = 1e-4)
{
    EXPECT_NEAR(got.x, want.x, tol) << got.text().toStdString();
    EXPECT_NEAR(got.y, want.y, tol) << got.text().toStdString();
}

TEST(KdNephron, SegmentLengthsFollowFromThePolylines)
{
    const std::pair<KdSeg, double> rows[] = {
        {KdSeg::afferent, 0.15},   {KdSeg::glomerulus, 0.3012}, {KdSeg::efferent, 0.512}, {KdSeg::capPct, 0.52},
        {KdSeg::capLoop, 1.4944},  {KdSeg::vein, 0.2542},       {KdSeg::filter, 0.09},    {KdSeg::bowman, 0.0922},
        {KdSeg::pct, 0.7089},      {KdSeg::loopDesc, 0.41},     {KdSeg::loopAsc, 0.6766}, {KdSeg::dct, 0.9609},
        {KdSeg::collecting, 0.67}, {KdSeg::urine, 0.03},
    };
    for (const auto& [seg, length] : rows)
        EXPECT_NEAR(kdSegLength(seg), length, 6e-5) << int(seg);
    EXPECT_EQ(kdSegLength(KdSeg::cross), 0);
}

TEST(KdNephron, PolylinePositionsAndStretchesStayOnTheLine)
{
    const KdPoly& knot = kdSegPoints(KdSeg::glomerulus);
    expectPt(kdPolyAt(knot, 0.09), {0.4899, 0.2249});
    expectPt(kdPolyAt(knot, -1), knot.front(), 0);
    expectPt(kdPolyAt(knot, 99), knot.back(), 0);

    const KdPoly part = kdSegPart(KdSeg::glomerulus, std::nullopt, 0.09);
    ASSERT_EQ(part.size(), 3u);
    expectPt(part[0], {0.52, 0.15}, 0);
    expectPt(part[1], {0.48, 0.21}, 0);
    expectPt(part[2], {0.4899, 0.2249});
    const KdPoly whole = kdSegPart(KdSeg::capPct, 0.0);
    ASSERT_EQ(whole.size(), 2u);
    expectPt(whole[1], {0.12, 0.62}, 0);
    // A vertex exactly at an end is not repeated.
    const double toCorner = kdSegPoints(KdSeg::glomerulus)[1].dist(knot[0]);
    EXPECT_EQ(kdSegPart(KdSeg::glomerulus, std::nullopt, toCorner).size(), 2u);

    const KdNearest near = kdNearestOn(kdSegPoints(KdSeg::loopDesc), {0.40, 0.6});
    EXPECT_NEAR(near.distance, 0.04, 1e-12);
    EXPECT_NEAR(near.along, 0.13, 1e-12);
    EXPECT_TRUE(std::isinf(kdNearestOn({{0.1, 0.1}}, {0, 0}).distance));
}

TEST(KdNephron, EachFateHasItsLegsAndEndsAtItsExit)
{
    using S = KdSeg;
    ScriptedRandom r({0.5});
    const KdRoute blood = kdBuildRoute(KdKind::cell, KdFate::notFiltered, std::nullopt, r);
    EXPECT_EQ(segsOf(blood), (std::vector<S>{S::afferent, S::glomerulus, S::efferent, S::capPct, S::capLoop, S::vein}));
    expectPt(blood.legs.back().points.back(), {0.0, 0.8}, 0);
    EXPECT_FALSE(blood.site);

    const KdRoute urine = kdBuildRoute(KdKind::urea, KdFate::urine, std::nullopt, r);
    EXPECT_EQ(segsOf(urine), (std::vector<S>{S::afferent, S::glomerulus, S::filter, S::bowman, S::pct, S::loopDesc,
                                             S::loopAsc, S::dct, S::collecting, S::urine}));
    EXPECT_NEAR(urine.legs[1].length, 0.09, 1e-12);
    expectPt(urine.legs.back().points.back(), {1.1, 1.0}, 0);
    EXPECT_EQ(r.draws(), 0);

    // The exit in the ascending limb at 15 % + 0.5 · 70 % of its length; the loop's capillary is nearer.
    const KdRoute back = kdBuildRoute(KdKind::salt, KdFate::reabsorbed, S::loopAsc, r);
    EXPECT_EQ(r.draws(), 1);
    EXPECT_EQ(back.site, S::loopAsc);
    const std::vector<S> head{S::afferent, S::glomerulus, S::filter, S::bowman, S::pct, S::loopDesc, S::loopAsc, S::cross};
    const std::vector<S> segs = segsOf(back);
    ASSERT_GT(segs.size(), 9u);
    EXPECT_EQ(std::vector<S>(segs.begin(), segs.begin() + 8), head);
    EXPECT_NEAR(back.legs[6].length, 0.5 * kdSegLength(S::loopAsc), 1e-12);
    const std::vector<S> tail(segs.begin() + 8, segs.end());
    EXPECT_TRUE(tail == (std::vector<S>{S::capLoop, S::vein}) || tail == (std::vector<S>{S::capPct, S::capLoop, S::vein}));
    expectPt(back.legs.back().points.back(), {0.0, 0.8}, 0);
}

TEST(KdNephron, EveryRouteOfAStreamIsOneUnbrokenLine)
{
    KdStream stream(7);
    stream.params = {14, true};
    for (int i = 0; i < 400; ++i) {
        const KdRoute route = stream.newRoute(kKdKinds[std::size_t(i % kKdKindCount)], i % 3 == 0);
        for (std::size_t l = 1; l < route.legs.size(); ++l)
            expectPt(route.legs[l].points.front(), route.legs[l - 1].points.back(), 1e-12);
        const KdPt end = route.legs.back().points.back();
        EXPECT_TRUE(end.dist({0.0, 0.8}) == 0 || end.dist({1.1, 1.0}) == 0) << end.text().toStdString();
        EXPECT_EQ(route.fate == KdFate::reabsorbed, route.site.has_value());
    }
}

TEST(KdNephron, FateDrawsAreConditionalInTubuleOrder)
{
    struct Case {
        KdKind kind;
        std::vector<double> draws;
        KdFate fate;
        std::optional<KdSeg> site;
        int used;
    };
    const Case cases[] = {
        {KdKind::water, {0.66}, KdFate::reabsorbed, KdSeg::pct, 1},
        // 0.67 misses the proximal 0.67; the descending limb then takes 0.15 of the 0.33 left.
        {KdKind::water, {0.67, 0.45}, KdFate::reabsorbed, KdSeg::loopDesc, 2},
        {KdKind::water, {0.67, 0.46, 0.9999}, KdFate::urine, std::nullopt, 3},
        {KdKind::salt, {0.7, 0.73}, KdFate::reabsorbed, KdSeg::loopAsc, 2},
        {KdKind::urea, {0.53}, KdFate::urine, std::nullopt, 1},
        {KdKind::amino, {0.999}, KdFate::reabsorbed, KdSeg::pct, 1},
        {KdKind::protein, {0.0}, KdFate::urine, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        ScriptedRandom r(c.draws);
        const KdFateDraw got = kdFilteredFate(c.kind, {}, r);
        EXPECT_EQ(got.fate, c.fate) << kdKindKey(c.kind);
        EXPECT_EQ(got.site, c.site) << kdKindKey(c.kind);
        EXPECT_EQ(r.draws(), c.used) << kdKindKey(c.kind);
    }
}

TEST(KdNephron, GlucoseAboveTheThresholdLosesTheExcessOnAverage)
{
    SeededRandom r(11);
    const auto lost = [&](double glucose) {
        int toUrine = 0;
        for (int i = 0; i < 20000; ++i)
            toUrine += kdFilteredFate(KdKind::glucose, {glucose, false}, r).fate == KdFate::urine;
        return toUrine / 20000.0;
    };
    EXPECT_EQ(lost(10), 0);
    EXPECT_NEAR(lost(20), 0.5, 0.015);
}

TEST(KdNephron, FollowedRoutesAreFilteredWheneverTheKindCanBe)
{
    KdStream stream(7);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(stream.newRoute(KdKind::cell, true).fate, KdFate::notFiltered);
        EXPECT_EQ(stream.newRoute(KdKind::protein, true).fate, KdFate::notFiltered);
        EXPECT_NE(stream.newRoute(KdKind::water, true).fate, KdFate::notFiltered);
    }
    stream.params.damaged = true;
    EXPECT_EQ(stream.newRoute(KdKind::cell, true).fate, KdFate::notFiltered);
    EXPECT_EQ(stream.newRoute(KdKind::protein, true).fate, KdFate::urine);
}

TEST(KdNephron, AParticleCrossesEveryLegOfALongStepInOneCall)
{
    ScriptedRandom r({0.5});
    KdParticle p(std::make_shared<const KdRoute>(kdBuildRoute(KdKind::water, KdFate::urine, std::nullopt, r)));
    EXPECT_FALSE(p.advance(0.1));
    EXPECT_NEAR(p.along(), 0.042, 1e-12);
    EXPECT_TRUE(p.advance(100));
    EXPECT_EQ(p.leg(), int(p.route().legs.size()) - 1);
    expectPt(p.pos(), {1.1, 1.0}, 1e-12);
    const double along = p.along();
    EXPECT_TRUE(p.advance(5));
    EXPECT_EQ(p.along(), along);
    // A urine route takes about 16.1 s, the blood path about 7.7 s.
    KdParticle timed(p.routePtr());
    EXPECT_FALSE(timed.advance(16.0));
    EXPECT_TRUE(timed.advance(0.2));
}

TEST(KdNephron, StreamsWarmUpInTenthsAndRepeatForASeed)
{
    KdStream a(7);
    EXPECT_EQ(a.warmUp(), 141);
    KdStream b(7);
    EXPECT_EQ(b.warmUp(16), 161);
    KdStream c(7);
    c.warmUp();
    ASSERT_EQ(a.particles().size(), c.particles().size());
    EXPECT_GT(a.particles().size(), 60u);
    for (std::size_t i = 0; i < a.particles().size(); ++i) {
        EXPECT_EQ(a.particles()[i].route().kind, c.particles()[i].route().kind);
        EXPECT_EQ(a.particles()[i].pos().text(), c.particles()[i].pos().text());
    }
}

TEST(KdNephron, ASpawnDrawsKindFiltrationFateAndExitInThatOrder)
{
    // Kind 0.6 → salt (past water 0.32, glucose 0.12 and amino 0.1); filtered at 0.1 < 0.2;
    // 0.7 misses the proximal 0.66; 0.73 < 0.25 / 0.34 takes it back in the ascending limb; 0.0
    // puts the exit at 15 % of that limb.
    ScriptedRandom r({0.6, 0.1, 0.7, 0.73, 0.0});
    KdStream stream(r);
    const KdParticle p = stream.spawn(stream.pickKind());
    EXPECT_EQ(r.draws(), 5);
    EXPECT_EQ(p.route().kind, KdKind::salt);
    EXPECT_EQ(p.route().site, KdSeg::loopAsc);
    EXPECT_NEAR(p.route().legs[6].length, 0.15 * kdSegLength(KdSeg::loopAsc), 1e-12);

    ScriptedRandom weights({0.0, 0.3199, 0.32001, 0.95, 0.99999});
    KdStream picks(weights);
    EXPECT_EQ(picks.pickKind(), KdKind::water);
    EXPECT_EQ(picks.pickKind(), KdKind::water);
    EXPECT_EQ(picks.pickKind(), KdKind::glucose);
    EXPECT_EQ(picks.pickKind(), KdKind::cell);
    EXPECT_EQ(picks.pickKind(), KdKind::cell);
}

}  // namespace
}  // namespace zirvel::kidney
