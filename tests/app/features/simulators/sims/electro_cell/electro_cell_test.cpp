#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/electro_cell/model/electro_cell_model.h"
#include "app/features/simulators/sims/electro_cell/view/electro_cell_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ec;
namespace ui = platform::ui;

namespace {

bool near(QPointF a, QPointF b, double eps = 1e-9)
{
    return std::abs(a.x() - b.x()) < eps && std::abs(a.y() - b.y()) < eps;
}

TEST(EcAlong, WalksThePolylineByLength)
{
    const std::vector<QPointF> ell{{0, 0}, {0, 10}, {30, 10}};  // 10 down, then 30 across
    struct Case {
        double f;
        QPointF at;
    } cases[] = {{0, {0, 0}},      {0.125, {0, 5}},  {0.25, {0, 10}},  {0.5, {10, 10}},
                 {1, {30, 10}},    {1.5, {30, 10}},  {-0.5, {0, 0}}};
    for (const Case& c : cases) EXPECT_TRUE(near(ecAlong(ell, c.f), c.at)) << c.f;

    // A repeated point is a segment of no length, stepped over.
    EXPECT_TRUE(near(ecAlong({{0, 0}, {0, 0}, {8, 0}}, 0.5), {4, 0}));
    // No length at all: the first point; no points: the origin.
    EXPECT_TRUE(near(ecAlong({{3, 4}, {3, 4}}, 0.7), {3, 4}));
    EXPECT_TRUE(near(ecAlong({{3, 4}}, 0.7), {3, 4}));
    EXPECT_TRUE(near(ecAlong({}, 0.7), {0, 0}));
}

TEST(EcLayout, TheWireRunsFromTheZincRodThroughTheBulbToTheCopperRod)
{
    const EcLayout l = ecLayout({340, 200});
    ASSERT_EQ(l.wire.size(), 6u);
    EXPECT_TRUE(near(l.wire.front(), {l.zincRod.center().x(), l.zincRod.top()}));
    EXPECT_TRUE(near(l.wire.back(), {l.copperRod.center().x(), l.copperRod.top()}));
    EXPECT_LT(l.zincRod.center().x(), l.copperRod.center().x());
    EXPECT_DOUBLE_EQ(l.wireY, 0.3 * 200 - 26);
    EXPECT_TRUE(near(l.bulb, {170, l.wireY}));
    EXPECT_DOUBLE_EQ(l.zincRod.width(), 18);
    EXPECT_DOUBLE_EQ(l.zincRod.bottom(), 0.92 * 200 - 10);

    EXPECT_TRUE(near(ecAlong(l.wire, 0), l.wire.front()));
    // Just before the end: a hair above the copper rod's top, on its line.
    const QPointF last = ecAlong(l.wire, 0.999);
    EXPECT_NEAR(last.x(), l.copperRod.center().x(), 1e-9);
    EXPECT_LT(last.y(), l.copperRod.top());
    EXPECT_GT(last.y(), l.copperRod.top() - 1);
}

TEST(EcElectrons, SixEvenlySpacedDotsMoveFromZincTowardCopper)
{
    struct Case {
        int i;
        double t;
        double f;
    } cases[] = {{0, 0, 0}, {1, 0, 1.0 / 6}, {5, 0, 5.0 / 6}, {0, 0.25, 0.25}, {5, 0.25, 5.0 / 6 + 0.25 - 1},
                 {3, 1, 0.5}, {2, 0.999, std::fmod(2.0 / 6 + 0.999, 1.0)}};
    for (const Case& c : cases) EXPECT_NEAR(ecElectronFraction(c.i, c.t), c.f, 1e-12) << c.i << " " << c.t;

    // Along the wire the dots keep their order and advance toward the copper rod as t grows.
    const EcLayout l = ecLayout({340, 200});
    const auto before = ecElectrons(l, 0.1);
    const auto after = ecElectrons(l, 0.12);
    const double zinc = l.zincRod.center().x();
    EXPECT_TRUE(near(ecElectrons(l, 0)[0], l.wire.front()));
    // The first dot rises up the zinc rod's wire, then runs right toward the copper side.
    EXPECT_LT(after[0].y(), before[0].y());
    EXPECT_NEAR(before[0].x(), zinc, 1e-9);
    EXPECT_GT(ecElectrons(l, 0.4)[0].x(), zinc);
}

// What the cell paints, read off the recording device.
struct Painted {
    int electrons = 0;
    int rays = 0;
    std::optional<QColor> bulb;
    QStringList texts;
    int lastElectron = -1;  // record indices
    int firstLabel = -1;
};

Painted paintCell(double t, bool closed, QSizeF size = {340, 200})
{
    ui::RecordingDevice device(size.toSize());
    {
        QPainter painter(&device);
        EcCellPainter(t, closed).paint(painter, size);
    }
    Painted p;
    for (int i = 0; i < int(device.records().size()); ++i) {
        const ui::PaintRecord& r = device.records()[size_t(i)];
        if (r.kind == ui::PaintRecord::Kind::Ellipse && std::abs(r.rect.width() - 8) < 1e-6
            && r.brush.color() == QColor::fromRgba(0xFFFFD43B)) {
            ++p.electrons;
            p.lastElectron = i;
        }
        if (r.kind == ui::PaintRecord::Kind::Text && p.firstLabel < 0) p.firstLabel = i;
        if (r.kind == ui::PaintRecord::Kind::Ellipse && std::abs(r.rect.width() - 30) < 1e-6)
            p.bulb = r.brush.color();
        if (r.kind == ui::PaintRecord::Kind::Line && r.pen.color() == QColor::fromRgba(0xFFFFD43B)) ++p.rays;
        if (r.kind == ui::PaintRecord::Kind::Text) p.texts << r.text;
    }
    return p;
}

TEST(EcCellPainter, AClosedCircuitLightsTheBulbAndRunsElectronsAnOpenOneGreysIt)
{
    const Painted closed = paintCell(0.3, true);
    EXPECT_EQ(closed.electrons, 6);
    EXPECT_EQ(closed.rays, 8);
    EXPECT_EQ(closed.bulb, QColor::fromRgba(0xFFFFE066));
    EXPECT_TRUE(closed.texts.contains(QStringLiteral("Zn −")) && closed.texts.contains(QStringLiteral("Cu +")));
    // An electron reaching a rod passes under its pole's tag, never over the label.
    EXPECT_LT(closed.lastElectron, closed.firstLabel);

    const Painted open = paintCell(0.3, false);
    EXPECT_EQ(open.electrons, 0);
    EXPECT_EQ(open.rays, 0);
    EXPECT_EQ(open.bulb, QColor::fromRgba(0xFFE9ECEF));

    ui::RecordingDevice device(QSize(10, 10));
    {
        QPainter painter(&device);
        EcCellPainter(0.3, true).paint(painter, {0, 0});
    }
    EXPECT_TRUE(device.records().empty());
}

TEST(ElectroCellScreen, OpeningStopsTheElectronsWhereTheyAreAndClosingGoesOnFromThere)
{
    SimScreenOf<ElectroCellSimulator> host;
    host.open({1280, 720});
    ElectroCellSimulator& cell = *host.screen;
    EXPECT_TRUE(cell.closed());
    EXPECT_EQ(host.textOf("ec-circuit"), tr(QStringLiteral("💡 Хэлхээ залгаастай — дарж таслах")));
    host.run(500);
    const double stood = cell.electrons().value();
    EXPECT_NEAR(stood, 0.25, 0.01);

    host.tap("ec-circuit");
    EXPECT_FALSE(cell.closed());
    EXPECT_FALSE(cell.electrons().isAnimating());
    EXPECT_EQ(host.textOf("ec-circuit"), tr(QStringLiteral("🔌 Хэлхээ таслав — дарж залгах")));
    const double opened = cell.electrons().value();
    host.run(700);
    EXPECT_EQ(cell.electrons().value(), opened);

    host.tap("ec-circuit");
    EXPECT_TRUE(cell.closed());
    EXPECT_EQ(cell.electrons().value(), opened);
    host.run(250);
    EXPECT_NEAR(cell.electrons().value(), std::fmod(opened + 0.125, 1.0), 0.01);
    // A whole trip later the dots stand where they were.
    const double now = cell.electrons().value();
    host.run(2000);
    EXPECT_NEAR(cell.electrons().value(), now, 0.01);
}

TEST(ElectroCellScreen, FitsTheSmallestWindowWithTheButtonUnderThePicture)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480), QSizeF(592, 360)}) {
        SimScreenOf<ElectroCellSimulator> host;
        host.open(size);
        const QRectF picture = host.screen->picture()->mapRectToScene(host.screen->picture()->rect());
        auto* button = host.find("ec-circuit");
        ASSERT_TRUE(button);
        const QRectF b = button->mapRectToScene(button->rect());
        EXPECT_NEAR(picture.width() / picture.height(), 1.7, 0.01) << size.width();
        EXPECT_GE(b.top(), picture.bottom()) << size.width();
        EXPECT_TRUE(QRectF(QPointF(0, 0), size).contains(b)) << size.width();
    }
}

}  // namespace
