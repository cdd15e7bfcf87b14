#include "app/features/activities/content/chem_build/bonds_painter.h"
#include "app/features/activities/content/chem_build/molecule_layout.h"
#include "app/features/activities/content/chem_build/molecule_view.h"

#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

MoleculeAtom kind(const char* symbol, int count, QColor color = Qt::red)
{
    return {QString::fromLatin1(symbol), count, color};
}

// The balls as the molecule view draws them: ellipses with a gradient brush.
std::vector<QRectF> drawnBalls(const QString& style, const std::vector<MoleculeAtom>& atoms,
                               QSizeF size)
{
    RecordingDevice device(size.toSize());
    {
        QPainter painter(&device);
        MoleculePainter(style, atoms).paint(painter, size);
    }
    std::vector<QRectF> out;
    for (const PaintRecord* r : device.ofKind(PaintRecord::Kind::Ellipse))
        if (!r->gradientStops().isEmpty())
            out.push_back(r->deviceBounds());
    return out;
}

TEST(MoleculeLayout, LinearAndBentPlaceTheCentreKindApart)
{
    const double w = 280, h = 180, m = 180;
    auto co2 = drawnBalls("linear", {kind("C", 1), kind("O", 2, Qt::blue)}, {w, h});
    ASSERT_EQ(co2.size(), 3u);
    EXPECT_NEAR(co2[0].center().x(), 0.18 * w, 1e-6);
    EXPECT_NEAR(co2[0].width() / 2, 0.18 * m, 1e-6);
    EXPECT_NEAR(co2[1].center().x(), w / 2, 1e-6);
    EXPECT_NEAR(co2[1].width() / 2, 0.2 * m, 1e-6);
    EXPECT_NEAR(co2[2].center().x(), 0.82 * w, 1e-6);
    EXPECT_EQ(moleculeBonds("linear", 3).size(), 2u);

    auto n2 = moleculeLayout("linear", {kind("N", 2)}, w, h);
    ASSERT_EQ(n2.size(), 2u);
    EXPECT_NEAR(n2[0].position.x(), 0.325 * w, 1e-9);
    EXPECT_NEAR(n2[1].position.x(), 0.675 * w, 1e-9);

    auto water = moleculeLayout("bent", {kind("H", 2), kind("O", 1)}, w, h);
    ASSERT_EQ(water.size(), 3u);
    EXPECT_EQ(water[0].symbol, "O");
    for (int side : {1, 2}) {
        const QPointF d = water[side].position - water[0].position;
        EXPECT_NEAR(std::abs(std::atan2(d.x(), d.y())) * 180 / M_PI, 52.25, 1e-9);
        EXPECT_NEAR(std::hypot(d.x(), d.y()), 0.36 * m, 1e-9);
    }
    EXPECT_EQ(moleculeBonds("bent", 3).size(), 2u);
}

TEST(MoleculeLayout, ClusterNetworkAndUnknownStyles)
{
    auto cluster = moleculeLayout("cluster", {kind("Fe", 20)}, 280, 180);
    ASSERT_EQ(cluster.size(), 12u);
    EXPECT_EQ(cluster[0].position, QPointF(140, 90));

    auto network = moleculeLayout("network", {kind("C", 9)}, 280, 180);
    ASSERT_EQ(network.size(), 4u);
    const double l = 0.14 * 180;
    EXPECT_DOUBLE_EQ(network[0].radius, l);
    EXPECT_DOUBLE_EQ(network[1].radius, l + 6);
    EXPECT_DOUBLE_EQ(network[2].radius, l);
    EXPECT_DOUBLE_EQ(network[3].radius, l + 6);
    EXPECT_EQ(moleculeBonds("network", 4).size(), 3u);

    auto other = moleculeLayout("crystal", {kind("Na", 3)}, 280, 180);
    ASSERT_EQ(other.size(), 1u);
    EXPECT_DOUBLE_EQ(other[0].radius, 0.25 * 180);
    EXPECT_TRUE(moleculeBonds("crystal", 1).empty());
    // No atoms at all draws nothing rather than reading past the list.
    EXPECT_TRUE(moleculeLayout("single", {}, 280, 180).empty());
    EXPECT_TRUE(moleculeLayout("pair", {kind("H", 0)}, 280, 180).empty());
}

TEST(MoleculeLayout, PolymerSequenceAndGhostDots)
{
    EXPECT_EQ(polymerSequence({kind("C", 2), kind("H", 4)}).join(' '), "C H C H C H H H");
    std::vector<MoleculeAtom> nine;
    for (const char* s : {"C", "H", "O", "N", "S", "P", "Cl", "K", "Na"})
        nine.push_back(kind(s, 1));
    EXPECT_EQ(polymerSequence(nine).join(' '), "C H O N S P Cl K");
    EXPECT_TRUE(polymerSequence({kind("C", 0)}).isEmpty());

    auto chain = moleculeLayout("polymer_chain", {kind("C", 2), kind("H", 4)}, 280, 180);
    auto dots = moleculeGhostDots("polymer_chain", chain);
    ASSERT_EQ(dots.size(), 6u);
    const double a = 1.4 * chain[0].radius;
    EXPECT_NEAR(
        std::hypot(dots[2].x() - chain[0].position.x(), dots[2].y() - chain[0].position.y()),
        2.2 * a, 1e-9);
    EXPECT_TRUE(moleculeGhostDots("linear", chain).empty());
}

TEST(MoleculeLayout, AirPieLabelsFromFivePercentUp)
{
    auto pie = airPieLayout(
        {kind("N", 78, QColor(0x4D, 0xAE, 0xE5)), kind("O", 21, Qt::white), kind("Ar", 1)}, 280,
        180);
    ASSERT_EQ(pie.slices.size(), 3u);
    ASSERT_EQ(pie.labels.size(), 2u);
    EXPECT_EQ(pie.labels[0].text, "78%");
    EXPECT_EQ(pie.labels[0].fontSize, 28);
    EXPECT_EQ(pie.labels[1].text, "21%");
    EXPECT_EQ(pie.labels[1].fontSize, 18);
    EXPECT_EQ(pie.labels[1].color, QColor::fromRgba(0xFF2A1F1D));
    EXPECT_TRUE(airPieLayout({kind("N", 0)}, 280, 180).slices.empty());
}

// The symbol takes whichever of ink and white stands out more: the pale O, Cl and C balls get
// ink letters (white on them was near 2.3 : 1), with at least the 4.5 : 1 of body text.
TEST(MoleculeLayout, SymbolColourIsTheOneWithMoreContrast)
{
    const QColor ink = QColor::fromRgba(0xFF2A1F1D);
    struct Row {
        const char* name;
        quint32 ball;
        bool inkLetters;
    };
    for (const Row& row : {Row{"H", 0xFFF4F7FB, true}, Row{"O", 0xFFFF8A80, true},
                           Row{"Cl", 0xFFCE93D8, true}, Row{"C", 0xFF90A4AE, true},
                           Row{"navy", 0xFF1A237E, false}, Row{"red", 0xFFC62828, false}}) {
        const QColor ball = QColor::fromRgba(row.ball);
        const QColor text = atomTextOn(ball);
        EXPECT_EQ(text, row.inkLetters ? ink : QColor(Qt::white)) << row.name;
        EXPECT_GE(contrastRatio(relativeLuminance(ball), relativeLuminance(text)), 4.5)
            << row.name;
    }
    EXPECT_EQ(atomTextOn(Qt::white), ink);
    EXPECT_NEAR(relativeLuminance(QColor(0x80, 0x80, 0x80)), 0.2158605, 1e-6);
}

std::vector<const PaintRecord*> lines(const RecordingDevice& device)
{
    return device.ofKind(PaintRecord::Kind::Line);
}

TEST(BondsPainter, TubesStartInsideTheBallsAndSkipBadBonds)
{
    using P = std::vector<AtomPlacement>;
    auto placements = std::make_shared<const P>(P{
        {{0, 0}, "C", Qt::black, 24}, {{100, 0}, "O", Qt::red, 26}, {{100, 0}, "O", Qt::red, 26}});
    auto bonds = std::make_shared<const std::vector<Bond>>(
        std::vector<Bond>{{0, 1}, {0, 7}, {1, 2}, {0, 1, true}});
    RecordingDevice device;
    {
        QPainter painter(&device);
        BondsPainter(placements, bonds).paint(painter, {200, 200});
    }
    const auto drawn = lines(device);
    // One single tube (two strokes) and two double strokes; the bad and coincident bonds none.
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_NEAR(drawn[0]->line.p1().x(), 14.4, 1e-9);
    EXPECT_NEAR(drawn[0]->line.p2().x(), 100 - 15.6, 1e-9);
    EXPECT_EQ(drawn[0]->pen.widthF(), 12);
    EXPECT_EQ(drawn[1]->pen.widthF(), 7);
    EXPECT_NEAR(drawn[2]->line.p1().y() - drawn[4]->line.p1().y(), 10, 1e-9);
    EXPECT_EQ(drawn[2]->pen.widthF(), 7);
    EXPECT_EQ(drawn[3]->pen.widthF(), 3.5);
}

TEST(BondsPainter, GhostDotsShrinkAndFadeAndListIdentityDecidesRepaints)
{
    auto placements = std::make_shared<const std::vector<AtomPlacement>>();
    auto bonds = std::make_shared<const std::vector<Bond>>();
    auto dots = std::make_shared<const std::vector<QPointF>>(
        std::vector<QPointF>{{10, 10}, {20, 10}, {30, 10}, {40, 10}});
    RecordingDevice device;
    {
        QPainter painter(&device);
        BondsPainter(placements, bonds, dots).paint(painter, {100, 100});
    }
    const auto drawn = device.ofKind(PaintRecord::Kind::Ellipse);
    ASSERT_EQ(drawn.size(), 4u);
    const double radii[] = {4, 3.2, 2.4, 4};
    const double alphas[] = {0.7, 0.52, 0.34, 0.7};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(drawn[i]->rect.width() / 2, radii[i], 1e-9) << i;
        EXPECT_NEAR(drawn[i]->fillColor().alphaF(), alphas[i], 0.005) << i;
    }
    const BondsPainter a(placements, bonds, dots);
    EXPECT_FALSE(BondsPainter(placements, bonds, dots).shouldRepaint(a));
    auto sameContent = std::make_shared<const std::vector<Bond>>();
    EXPECT_TRUE(BondsPainter(placements, sameContent, dots).shouldRepaint(a));
}

TEST(AtomLegend, NamesBySymbol)
{
    EXPECT_EQ(kAtomLegend.size(), 21);
    EXPECT_EQ(kAtomLegend.value("Hg").name, QStringLiteral("Мөнгөн ус"));
    EXPECT_FALSE(kAtomLegend.contains("Xe"));
}

}  // namespace
}  // namespace zirvel
