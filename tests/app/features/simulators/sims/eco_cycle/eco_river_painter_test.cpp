#include "app/features/simulators/sims/eco_cycle/view/eco_river_painter.h"
#include "../eco_common/eco_recording.h"

#include <gtest/gtest.h>

using namespace zirvel::eco;
using eco_test::draw;
using Kind = eco_test::PaintRecord::Kind;

namespace {

constexpr QSizeF kSize{800, 450};

EcoRiverInputs polluted()
{
    return {};  // health 0, every damage 1, no celebration
}

EcoRiverInputs clean()
{
    EcoRiverInputs in;
    in.health = 1;
    in.sewage = in.dump = in.fertilizer = in.litter = 0;
    return in;
}

eco_test::Picture paint(const EcoRiverInputs& in, QSizeF size = kSize)
{
    return draw(EcoRiverPainter(in, std::make_shared<EcoRiverGeom>()), size);
}

}  // namespace

TEST(EcoRiverPainter, EachPolluterFadesOutWithItsDamage)
{
    // What each polluter draws, by its own colour: the pipe body, the dump's oval, the litter's
    // first piece, the field's stain.
    struct Polluter {
        const char* name;
        double EcoRiverInputs::*damage;
        Kind kind;
        quint32 colour;
    };
    const Polluter polluters[] = {
        {"sewage", &EcoRiverInputs::sewage, Kind::Rect, 0x6B5140},
        {"dump", &EcoRiverInputs::dump, Kind::Ellipse, 0x55432E},
        {"litter", &EcoRiverInputs::litter, Kind::Rect, 0x9FB6C4},
        {"fertilizer", &EcoRiverInputs::fertilizer, Kind::Ellipse, 0x9CBF52},
    };
    for (const Polluter& pol : polluters) {
        SCOPED_TRACE(pol.name);
        EcoRiverInputs in = clean();
        in.*pol.damage = 0.004;
        EXPECT_EQ(paint(in).count(pol.kind, pol.colour), 0u);
        in.*pol.damage = 0.006;
        const auto faintPicture = paint(in);
        const auto faint = faintPicture.of(pol.kind, pol.colour);
        ASSERT_FALSE(faint.empty());
        EXPECT_LT(faint.front()->fillColor().alphaF(), 0.01);
        in.*pol.damage = 1;
        const auto fullPicture = paint(in);
        const auto full = fullPicture.of(pol.kind, pol.colour);
        ASSERT_FALSE(full.empty());
        EXPECT_GT(full.front()->fillColor().alphaF(), 0.19);
    }
}

TEST(EcoRiverPainter, SnowRaysAndBirdsComeWithHealth)
{
    struct Case {
        double health;
        bool snow, rays, birds;
    };
    const Case cases[] = {
        {0.35, false, false, false}, {0.36, true, false, false}, {0.45, true, false, false},
        {0.46, true, true, false},   {0.68, true, true, false},  {0.69, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.health);
        EcoRiverInputs in = polluted();
        in.health = c.health;
        const auto pic = paint(in);
        EXPECT_EQ(pic.count(Kind::Polygon, 0xFFFFFF) == 2, c.snow);
        EXPECT_EQ(pic.count(Kind::Line, 0xFFD166, true), c.rays ? 8u : 0u);
        EXPECT_EQ(pic.count(Kind::Line, 0x4F3E38, true), c.birds ? 6u : 0u);
    }
}

TEST(EcoRiverPainter, PollutedAndCleanEnds)
{
    const auto dirty = paint(polluted());
    // The veil over everything, the sky at its polluted top colour, no flowers.
    const auto veil = dirty.of(Kind::Rect, 0x8B7355);
    ASSERT_EQ(veil.size(), 1u);
    EXPECT_NEAR(veil.front()->fillColor().alphaF(), 0.16, 0.01);
    EXPECT_EQ(dirty.count(Kind::Ellipse, 0xB8860B), 0u);
    EXPECT_EQ(dirty.records().front().gradientStops().front().second.rgb() & 0xFFFFFF, 0x9A8C74u);

    const auto fine = paint(clean());
    EXPECT_EQ(fine.count(Kind::Rect, 0x8B7355), 0u);
    EXPECT_EQ(fine.records().front().gradientStops().front().second.rgb() & 0xFFFFFF, 0x64B5E6u);
    // All seven flowers; the last (threshold 0.92) at two thirds of its opacity.
    const auto centres = fine.of(Kind::Ellipse, 0xB8860B);
    ASSERT_EQ(centres.size(), 7u);
    EXPECT_NEAR(centres.back()->opacity, 0.08 / 0.12, 1e-6);
    EXPECT_NEAR(centres.front()->opacity, 1, 1e-6);
    // No rainbow before the celebration; five arcs during it.
    EXPECT_EQ(fine.count(Kind::Path, 0xE85C4A, true), 0u);
    EcoRiverInputs party = clean();
    party.celebrate = 0.5;
    EXPECT_GE(paint(party).count(Kind::Path, 0xE85C4A, true), 1u);
}

TEST(EcoRiverPainter, OutlinesAreBuiltOncePerSize)
{
    auto geom = std::make_shared<EcoRiverGeom>();
    const auto frame = [&](QSizeF size, double phase) {
        EcoRiverInputs in = polluted();
        in.phase = phase;
        draw(EcoRiverPainter(in, geom), size);
    };
    frame(kSize, 0);
    frame(kSize, 0.3);
    EXPECT_EQ(geom->builds(), 1);
    frame({640, 360}, 0.3);
    EXPECT_EQ(geom->builds(), 2);
    frame({640, 360}, 0.6);
    EXPECT_EQ(geom->builds(), 2);
    // The upper bank starts half the river's width above its centre line at the left edge.
    EXPECT_NEAR(geom->upperBank.elementAt(0).y, (0.52 - 0.055) * 360, 1e-9);

    // Nothing on an empty canvas, and the geometry is left alone.
    for (QSizeF empty : {QSizeF(0, 300), QSizeF(300, 0), QSizeF(-5, 10)}) {
        EXPECT_TRUE(draw(EcoRiverPainter(polluted(), geom), empty).records().empty());
        EXPECT_EQ(geom->builds(), 2);
    }
}

TEST(EcoRiverPainter, TheRiversMaskIsMadeAgainForANewSizeOrScaleOnly)
{
    EcoRiverGeom geom;
    geom.ensure({640, 360});
    QRect at;
    const auto alphaAt = [&](const QImage& mask, QPoint p) {
        return at.contains(p) ? qAlpha(mask.pixel(p - at.topLeft())) : 0;
    };
    const QPoint centre(320, int(ecoRiverCenter(0.5) * 360));
    const QImage& mask = geom.mask(QTransform(), &at);
    EXPECT_EQ(geom.maskBuilds(), 1);
    EXPECT_EQ(alphaAt(mask, centre), 255);
    EXPECT_EQ(alphaAt(mask, {320, 20}), 0);  // the sky
    EXPECT_EQ(alphaAt(mask, {320, int((ecoRiverCenter(0.5) + 2 * ecoRiverHalf(0.5)) * 360)}), 0);

    // A stage moved by whole pixels keeps the mask, moved along.
    const QRect still = at;
    geom.mask(QTransform::fromTranslate(7, -3), &at);
    EXPECT_EQ(geom.maskBuilds(), 1);
    EXPECT_EQ(at, still.translated(7, -3));

    // A half-pixel move, a zoom and a new size each make it again.
    geom.mask(QTransform::fromTranslate(0.5, 0), &at);
    EXPECT_EQ(geom.maskBuilds(), 2);
    const QImage& zoomed = geom.mask(QTransform::fromScale(2, 2), &at);
    EXPECT_EQ(geom.maskBuilds(), 3);
    EXPECT_EQ(alphaAt(zoomed, centre * 2), 255);
    geom.ensure({800, 450});
    const QImage& larger = geom.mask(QTransform(), &at);
    EXPECT_EQ(geom.maskBuilds(), 4);
    EXPECT_EQ(alphaAt(larger, QPoint(400, int(ecoRiverCenter(0.5) * 450))), 255);
    EXPECT_GE(at.width(), 800);
    geom.mask(QTransform(), &at);
    EXPECT_EQ(geom.maskBuilds(), 4);
}

TEST(EcoRiverPainter, WhatMovesIsDrawnOverTheKeptLandscape)
{
    // With the clock moving, the still valley (the town, the river and its banks, the heap, the
    // litter and the flowers) is kept as one image, and the frame drawn from it is the frame
    // drawn in full: nothing that moves goes under what was kept.
    struct Case {
        double health, damage, celebrate;
    };
    for (const Case c : {Case{0.5, 0.5, 0}, Case{0.9, 1, 0}, Case{1, 0, 1}}) {
        SCOPED_TRACE(c.health);
        const auto geom = std::make_shared<EcoRiverGeom>();
        const auto kept = eco_test::keptAgainstFull([&](int i) {
            EcoRiverInputs in;
            in.health = c.health;
            in.phase = i / 13.0;
            in.sewage = in.dump = in.fertilizer = in.litter = c.damage;
            in.celebrate = c.celebrate;
            return std::make_shared<EcoRiverPainter>(in, geom);
        }, {640, 360});
        EXPECT_TRUE(kept.fromFace);
        EXPECT_GT(kept.faceSteps, 40);
        EXPECT_LE(kept.worst, 1);
    }
}

TEST(EcoRiverPainter, RepaintsWhenAnInputChanges)
{
    auto geom = std::make_shared<EcoRiverGeom>();
    const EcoRiverPainter base(polluted(), geom);
    EXPECT_FALSE(EcoRiverPainter(polluted(), geom).shouldRepaint(base));
    for (double EcoRiverInputs::*field :
         {&EcoRiverInputs::health, &EcoRiverInputs::phase, &EcoRiverInputs::sewage,
          &EcoRiverInputs::dump, &EcoRiverInputs::fertilizer, &EcoRiverInputs::litter,
          &EcoRiverInputs::celebrate}) {
        EcoRiverInputs in = polluted();
        in.*field += 0.25;
        EXPECT_TRUE(EcoRiverPainter(in, geom).shouldRepaint(base));
    }
}
