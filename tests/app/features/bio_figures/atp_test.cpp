#include "app/features/bio_figures/bio_fig_atp.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::ui::RecordingDevice;

void expectNear(QPointF a, QPointF b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
}

QString dumpOf(const BioFigureBase& figure, QSizeF size, const std::optional<QString>& variant)
{
    RecordingDevice device(size.toSize());
    QPainter painter(&device);
    figure.paint(painter, size, variant);
    painter.end();
    return device.dump();
}

TEST(AtpFigure, MoleculeGeometry)
{
    const AtpMolecule m{QPointF(0, 0), 1, 3};
    // The two rings share the hexagon's right edge.
    expectNear(m.pentagon()[2], m.hexagon()[2], 1e-12);
    expectNear(m.pentagon()[3], m.hexagon()[1], 1e-12);
    const QRectF adenine = m.adenineRect();
    EXPECT_NEAR(adenine.left(), 0.1481, 1e-4);
    EXPECT_NEAR(adenine.right(), 0.8350, 1e-4);
    EXPECT_NEAR(adenine.top(), 0.19, 1e-12);
    EXPECT_NEAR(adenine.bottom(), 0.61, 1e-12);
    const QRectF bounds = m.bounds();
    EXPECT_NEAR(bounds.right(), 2.30, 1e-12);
    EXPECT_NEAR(bounds.bottom(), 0.8294, 1e-4);

    const AtpMolecule adp{QPointF(0, 0), 1, 2};
    EXPECT_EQ(adp.phosphateCenters().size(), 2u);
    ASSERT_EQ(adp.phosphateBonds().size(), 2u);
    expectNear(adp.phosphateBonds()[0].p1(), adp.ribose()[1]);
    EXPECT_NEAR(adp.bounds().right(), 1.815 + 0.12, 1e-12);
    EXPECT_EQ((AtpMolecule{QPointF(), 1, 7}).phosphateCenters().size(), 3u);
}

TEST(AtpFigure, RegionsAtTheDiagramSize)
{
    const AtpFigure figure(QStringLiteral("bio-atp"));
    const QSizeF size(1000 * 128.0 / 53.0, 1000);
    const auto regions = figure.regions(size, {});
    ASSERT_EQ(regions.size(), 6u);
    QStringList keys;
    for (const auto& r : regions)
        keys << r.key;
    EXPECT_EQ(keys, QStringList({"adenine", "ribose", "p1", "p2", "p3", "bond"}));
    const auto& p1 = dynamic_cast<const CircleShape&>(*regions[2].shape);
    expectNear(QPointF(p1.center().x() * size.width(), p1.center().y() * 1000), {1450, 490}, 1e-9);
    EXPECT_NEAR(p1.radius() * size.width(), 130, 1e-9);
    EXPECT_NEAR(p1.radius(), 0.0538, 1e-4);
    const auto& bond = dynamic_cast<const CircleShape&>(*regions[5].shape);
    EXPECT_NEAR(bond.center().x() * size.width(), 1997.5, 1e-9);
    EXPECT_EQ(regions[5].color, QStringLiteral("#F4C430"));
    // The third phosphate's pin sits to its right.
    EXPECT_NEAR((regions[4].pin.x() - regions[4].shape->bounds(size).center().x() / size.width())
                    * size.width(),
                60, 1e-9);
}

TEST(AtpFigure, TwoTokensOneDrawingAndVariantsIgnored)
{
    const AtpFigure atp(QStringLiteral("bio-atp"));
    const AtpFigure molecule(QStringLiteral("bio-atp-molecule"));
    EXPECT_EQ(molecule.id(), QStringLiteral("bio-atp-molecule"));
    const QSizeF size(483, 200);
    const QString drawn = dumpOf(atp, size, {});
    EXPECT_EQ(dumpOf(molecule, size, QStringLiteral("whatever")), drawn);
    const auto a = atp.toDiagram({}, {});
    const auto b = molecule.toDiagram({}, QStringLiteral("whatever"));
    ASSERT_EQ(a.regions.size(), b.regions.size());
    for (std::size_t i = 0; i < a.regions.size(); ++i) {
        EXPECT_EQ(a.regions[i].key, b.regions[i].key);
        EXPECT_EQ(a.regions[i].pin, b.regions[i].pin);
    }
    EXPECT_DOUBLE_EQ(a.aspect, 128.0 / 53.0);
}

TEST(AtpHydrolysisFigure, LayoutAtTheDiagramSize)
{
    const AtpHydrolysisLayout l(QSizeF(1000, 1000));
    expectNear(l.atp().origin, {77.358, 30}, 1e-3);
    expectNear(l.adp().origin, {27.358, 620}, 1e-3);
    expectNear(l.freePhosphate(), {846.36, 812.5}, 1e-2);
    const auto regions = AtpHydrolysisFigure().regions(QSizeF(1000, 1000), {});
    ASSERT_EQ(regions.size(), 4u);
    EXPECT_EQ(regions[3].key, QStringLiteral("phosphate"));
    EXPECT_NEAR(dynamic_cast<const CircleShape&>(*regions[3].shape).radius() * 1000, 48.3, 1e-9);
    // The ADP box stops at its second phosphate.
    const QRectF adp = regions[2].shape->bounds(QSizeF(1000, 1000));
    EXPECT_NEAR(adp.right(), l.adp().p(1.815 + 0.12, 0).x() + 10, 1e-9);
    // Kept as laid out: on a narrow size the molecules start left of the canvas.
    EXPECT_LT(AtpHydrolysisLayout(QSizeF(300, 1000)).x0(), 0);
}

TEST(AtpHydrolysisFigure, WaterDropIsRoundAtTheBottom)
{
    const AtpHydrolysisLayout l(QSizeF(1000, 1000));
    const QRectF drop = l.waterDrop().boundingRect();
    const QPointF c = l.waterCenter();
    const double r = l.waterR();
    EXPECT_NEAR(drop.bottom(), c.y() + r, 1e-6);
    EXPECT_NEAR(drop.top(), c.y() - 2.1 * r, 1e-6);
    EXPECT_NEAR(drop.left(), c.x() - r, 1e-6);
    EXPECT_TRUE(l.waterDrop().contains(c + QPointF(0, 0.9 * r)));
}

}  // namespace
