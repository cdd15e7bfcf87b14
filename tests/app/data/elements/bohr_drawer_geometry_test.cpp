// The Bohr atom's geometry, the drawer's fallbacks and the table's fitting rules.
#include "app/data/elements/bohr_atom.h"
#include "app/data/elements/element_drawer_facts.h"
#include "app/data/elements/periodic_table_geometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace zirvel;

TEST(BohrGeometry, ShellsAndDiscsScaleWithTheSquare)
{
    const BohrGeometry g = bohrGeometry(220, 4, 30);
    EXPECT_NEAR(g.coreRadius, 24.2, 1e-9);
    EXPECT_NEAR(g.shellStep, 17.95, 1e-9);
    const double radii[] = {42.15, 60.1, 78.05, 96};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(g.shellRadius(i + 1), radii[i], 1e-9);
    EXPECT_NEAR(g.electronRadius, 4.84, 1e-9);
    EXPECT_NEAR(bohrGeometry(220, 5, 30).electronRadius, 3.2267, 1e-3);
    EXPECT_NEAR(bohrGeometry(220, 1, 1).nucleonRadius, 9.9, 1e-9);
    EXPECT_NEAR(g.nucleonRadius, 0.025 * 220 / 1.5, 1e-9);
    EXPECT_EQ(bohrGeometry(220, 0, 0).shellStep, 0);
}

TEST(BohrNucleus, ShowsAtMostThirtyKeepingTheProtonShareAndIsTheSameEachTime)
{
    const BohrNucleus iron = layoutBohrNucleus(26, 30);
    ASSERT_EQ(iron.offsets.size(), 30u);
    EXPECT_EQ(std::count(iron.isProton.begin(), iron.isProton.end(), true), 14);
    const BohrNucleus again = layoutBohrNucleus(26, 30);
    EXPECT_EQ(again.offsets, iron.offsets);
    EXPECT_EQ(again.isProton, iron.isProton);
    EXPECT_NE(layoutBohrNucleus(26, 29).offsets, iron.offsets);
    for (const QPointF& p : iron.offsets)
        EXPECT_LE(std::hypot(p.x(), p.y()), 22 + 0.55 * std::sqrt(2.0));

    const BohrNucleus hydrogen = layoutBohrNucleus(1, 0);
    ASSERT_EQ(hydrogen.offsets.size(), 1u);
    EXPECT_TRUE(hydrogen.isProton[0]);
    EXPECT_LE(std::abs(hydrogen.offsets[0].x()), 0.55);
    EXPECT_LE(std::abs(hydrogen.offsets[0].y()), 0.55);

    EXPECT_TRUE(layoutBohrNucleus(0, 0).offsets.empty());
    const BohrNucleus helium = layoutBohrNucleus(2, 2);
    EXPECT_EQ(std::count(helium.isProton.begin(), helium.isProton.end(), true), 2);
}

TEST(BohrElectrons, StartStraightAboveAndTurnClockwiseOncePerTenSeconds)
{
    const BohrGeometry g = bohrGeometry(220, 4, 30);
    const QPointF top = bohrElectronOffset(g, 0, 0, 2, 0);
    EXPECT_NEAR(top.x(), 0, 1e-9);
    EXPECT_NEAR(top.y(), -42.15, 1e-9);
    // A little later it has moved right (clockwise on a screen whose y grows downwards).
    EXPECT_GT(bohrElectronOffset(g, 0, 0, 2, bohrPhase(100)).x(), 0);
    EXPECT_NEAR(bohrElectronOffset(g, 0, 1, 2, 0).y(), 42.15, 1e-9);
    EXPECT_NEAR(bohrPhase(2500), std::numbers::pi / 2, 1e-9);
    EXPECT_NEAR(bohrPhase(12500), bohrPhase(2500), 1e-9);
}

TEST(ElementDrawerFacts, FallsBackStepByStep)
{
    const TableElement iron{26, "Fe", QString::fromUtf8("Төмөр"), 4, 8, "transition_metal"};
    const TableElement odd{26, "Fe", "x", 4, 8, "plasma"};
    const TableElement none{26, "Fe", "x", 4, 8, "unknown"};

    // No detail: the table's symbol and name, the built-in mass, the category by id, a note.
    const ElementDrawerFacts bare = elementDrawerFacts(nullptr, nullptr, &iron);
    EXPECT_EQ(bare.symbol, "Fe");
    EXPECT_EQ(bare.mass, 55.845);
    EXPECT_FALSE(bare.withDetails);
    ASSERT_EQ(bare.properties.size(), 2u);
    EXPECT_EQ(bare.properties[0].second, "55.845");
    EXPECT_EQ(bare.properties[1].second, QString::fromUtf8("Шилжилтийн металл"));
    EXPECT_EQ(elementDrawerFacts(nullptr, nullptr, &none).categoryText,
              QString::fromUtf8("Тодорхойгүй"));
    EXPECT_EQ(elementDrawerFacts(nullptr, nullptr, &odd).properties.size(), 1u);

    // Nothing at all: number 0, "Тодорхойгүй", no mass.
    const ElementDrawerFacts nothing = elementDrawerFacts(nullptr, nullptr, nullptr);
    EXPECT_EQ(nothing.number, 0);
    EXPECT_FALSE(nothing.mass);
    ASSERT_EQ(nothing.properties.size(), 1u);
    EXPECT_EQ(nothing.properties[0].second, QString::fromUtf8("Тодорхойгүй"));

    // A detail record wins, even with empty texts; no mass reads 0, an empty category hides.
    ElementDetail detail;
    detail.number = 26;
    detail.discoveredBy = "A";
    const ElementDrawerFacts d = elementDrawerFacts(&detail, nullptr, &iron);
    EXPECT_TRUE(d.symbol.isEmpty());
    ASSERT_EQ(d.properties.size(), 1u);
    EXPECT_EQ(d.properties[0], (std::pair<QString, QString>{QString::fromUtf8("Атомын масс"), "0"}));
    EXPECT_EQ(d.discovered, "A");
    detail.year = 1735;
    EXPECT_EQ(elementDrawerFacts(&detail, nullptr, &iron).discovered, QString::fromUtf8("A · 1735"));
    detail.discoveredBy.clear();
    EXPECT_EQ(elementDrawerFacts(&detail, nullptr, &iron).discovered, "1735");

    ElementBohr bohr{26, 26, 30, {}};
    EXPECT_FALSE(elementDrawerFacts(&detail, &bohr, &iron).withShells);
    bohr.shellCounts = {2, 8, 14, 2};
    EXPECT_TRUE(elementDrawerFacts(&detail, &bohr, &iron).withShells);
}

TEST(PeriodicTableGeometry, FitsTheGridAndPicksCompactAndRailLayouts)
{
    const QSizeF grid = periodicGridSize(18, 9);
    EXPECT_EQ(grid, QSizeF(1256, 698));
    EXPECT_EQ(periodicCellRect(7, 18), QRectF(1190, 456, 66, 72));
    const double fit = periodicFitScale(QSizeF(1280, 720), grid);
    EXPECT_NEAR(fit, 696.0 / 698, 1e-9);
    EXPECT_NEAR(periodicTargetScale(fit, true), 1.8 * fit, 1e-12);
    EXPECT_FALSE(periodicCompact(fit, false));
    EXPECT_TRUE(periodicCompact(0.69, false));
    EXPECT_FALSE(periodicCompact(0.69, true));
    EXPECT_FALSE(periodicCompact(0.7, false));
    EXPECT_EQ(periodicRailWidth(499), 76);
    EXPECT_EQ(periodicRailWidth(500), 0);
    const QTransform t = periodicCentred(QSizeF(1280, 720), grid, fit);
    const QRectF mapped = t.mapRect(QRectF(QPointF(0, 0), grid));
    EXPECT_NEAR(mapped.center().x(), 640, 1e-9);
    EXPECT_NEAR(mapped.center().y(), 360, 1e-9);
    EXPECT_EQ(periodicInitialElement(26), 26);
    EXPECT_FALSE(periodicInitialElement(0));
    EXPECT_FALSE(periodicInitialElement(119));
    EXPECT_FALSE(periodicInitialElement(std::nullopt));
}
