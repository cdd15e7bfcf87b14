#include "app/features/simulators/sims/organic/view/org_paint.h"

#include "org_test_print.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel::org;
using Kind = OrgDrawOp::Kind;

namespace {

std::vector<OrgDrawOp> opsOf(const OrgDrawing& d, Kind kind)
{
    std::vector<OrgDrawOp> out;
    for (const OrgDrawOp& op : d.ops) {
        if (op.kind == kind)
            out.push_back(op);
    }
    return out;
}

QStringList texts(const OrgDrawing& d)
{
    QStringList out;
    for (const OrgDrawOp& op : opsOf(d, Kind::text))
        out << op.text;
    return out;
}

OrgDrawing draw(const char* smiles, OrgDrawMode mode, QRectF rect = {0, 0, 400, 300})
{
    OrgPaintOptions o;
    o.mode = mode;
    return orgDrawingOf(rect, orgParse(QString::fromUtf8(smiles)), o);
}

}  // namespace

TEST(OrgPaint, NothingForEmptyInput)
{
    EXPECT_TRUE(orgDrawingOf({0, 0, 100, 100}, OrgMol()).ops.empty());
    EXPECT_TRUE(orgDrawingOf({0, 0, 0, 100}, orgParse(QStringLiteral("CC"))).ops.empty());
    EXPECT_TRUE(orgDrawingOf({0, 0, 100, -1}, orgParse(QStringLiteral("CC"))).ops.empty());
}

TEST(OrgPaint, LabelsByStyle)
{
    EXPECT_EQ(texts(draw("C", OrgDrawMode::skeletal)), QStringList{QStringLiteral("CH₄")});
    EXPECT_EQ(texts(draw("CC", OrgDrawMode::skeletal)),
              (QStringList{QStringLiteral("CH₃"), QStringLiteral("CH₃")}));
    const OrgDrawing propane = draw("CCC", OrgDrawMode::skeletal, {0, 0, 150, 100});
    EXPECT_TRUE(texts(propane).isEmpty());
    EXPECT_EQ(opsOf(propane, Kind::line).size(), 2u);
    // Margin 0.7 decides the scale of propane: 150 / (1.732 + 1.4).
    EXPECT_NEAR(propane.unit, 150 / (std::sqrt(3.0) + 1.4), 1e-9);
    EXPECT_EQ(texts(draw("CO", OrgDrawMode::skeletal)),
              (QStringList{QStringLiteral("CH₃"), QStringLiteral("OH")}));
    const QStringList expanded = texts(draw("CO", OrgDrawMode::expanded));
    EXPECT_EQ(expanded.count(QStringLiteral("H")), 4);
    EXPECT_EQ(expanded.count(QStringLiteral("C")), 1);
    EXPECT_EQ(expanded.count(QStringLiteral("O")), 1);
}

TEST(OrgPaint, ScaleBoundsAndCondensedStretch)
{
    EXPECT_DOUBLE_EQ(draw("CC", OrgDrawMode::skeletal, {0, 0, 2000, 2000}).unit, 76);
    EXPECT_DOUBLE_EQ(draw("CCCCCCCCCC", OrgDrawMode::skeletal, {0, 0, 10, 10}).unit, 4);
    OrgPaintOptions o;
    o.maxUnit = 68;
    EXPECT_DOUBLE_EQ(orgDrawingOf({0, 0, 2000, 2000}, orgParse(QStringLiteral("CC")), o).unit, 68);
    // Condensed spreads atoms 1.9 times wider before scaling.
    const OrgMol mol = orgParse(QStringLiteral("CC"));
    auto labelDistance = [&](OrgDrawMode mode) {
        OrgPaintOptions fixed;
        fixed.mode = mode;
        fixed.maxUnit = fixed.minUnit = 20;
        const auto labels = opsOf(orgDrawingOf({0, 0, 900, 900}, mol, fixed), Kind::labelBox);
        const QPointF a = labels[0].a + QPointF(labels[0].box.width(), labels[0].box.height()) / 2;
        const QPointF b = labels[1].a + QPointF(labels[1].box.width(), labels[1].box.height()) / 2;
        return std::hypot(a.x() - b.x(), a.y() - b.y());
    };
    EXPECT_NEAR(labelDistance(OrgDrawMode::condensed), 38, 1e-9);
    EXPECT_NEAR(labelDistance(OrgDrawMode::skeletal), 20, 1e-9);
}

TEST(OrgPaint, AromaticCircleAndHighlights)
{
    const OrgDrawing benzene = draw("c1ccccc1", OrgDrawMode::skeletal);
    EXPECT_EQ(opsOf(benzene, Kind::line).size(), 6u);
    EXPECT_EQ(opsOf(benzene, Kind::ringCircle).size(), 1u);
    EXPECT_EQ(opsOf(draw("C1=CC=CC=C1", OrgDrawMode::skeletal), Kind::ringCircle).size(), 0u);
    EXPECT_EQ(opsOf(draw("c1ccc2ccccc2c1", OrgDrawMode::skeletal), Kind::ringCircle).size(), 2u);

    OrgPaintOptions o;
    o.highlightBreak = {0};
    o.highlightForm = {0, 1, 99};
    const OrgDrawing d = orgDrawingOf({0, 0, 400, 300}, orgParse(QStringLiteral("CC=CC")), o);
    const auto lines = opsOf(d, Kind::line);
    ASSERT_EQ(lines.size(), 5u);  // single (red, dashed) + cut mark + double (green) + single
    EXPECT_EQ(lines[0].color, QColor::fromRgba(0xFFD94B3D));
    EXPECT_TRUE(lines[0].dashed);
    EXPECT_DOUBLE_EQ(lines[0].width, 1.5 * d.lineWidth);
    EXPECT_EQ(lines[1].color, QColor::fromRgba(0xFFD94B3D));  // the cut mark
    EXPECT_EQ(lines[2].color, QColor::fromRgba(0xFF1A936F));
    EXPECT_FALSE(lines[2].dashed);
    EXPECT_EQ(lines[4].color, QColor::fromRgba(0xFF6B6259));
}

TEST(OrgPaint, BadgesAndArrows)
{
    const OrgMol nitro = orgParse(QStringLiteral("[O-][N+](=O)C"));
    OrgPaintOptions o;
    o.badges = {{1, QStringLiteral("δ+")}, {2, QString()}, {9, QStringLiteral("x")}};
    const QStringList shown = texts(orgDrawingOf({0, 0, 400, 300}, nitro, o));
    EXPECT_TRUE(shown.contains(QStringLiteral("⊖")));
    EXPECT_TRUE(shown.contains(QStringLiteral("δ+")));
    EXPECT_FALSE(shown.contains(QStringLiteral("⊕")));
    EXPECT_FALSE(shown.contains(QStringLiteral("x")));

    const OrgMol mol = orgParse(QStringLiteral("CCCC"));
    OrgPaintOptions arrows;
    arrows.arrows = {
        {0, 2, 1, 0.45, {}}, {0, 2, 42, 0.45, {}}, {1, 1, {}, 0.6, {}}, {0, 7, {}, 0.6, {}}};
    const OrgDrawing d = orgDrawingOf({0, 0, 400, 300}, mol, arrows);
    const auto curves = opsOf(d, Kind::arrowCurve);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(opsOf(d, Kind::arrowHead).size(), 2u);
    // The first starts from the middle of bond 0-1, the second (partner out of range) from atom 0.
    EXPECT_NE(curves[0].a, curves[1].a);
}

TEST(OrgPaint, HydrogenDirections)
{
    auto degrees = [](const char* smiles, int atom, int h) {
        std::vector<long> out;
        for (double r : orgHDirections(orgParse(QString::fromUtf8(smiles)), atom, h))
            out.push_back(std::lround(r * 180 / M_PI));
        return out;
    };
    EXPECT_EQ(degrees("C", 0, 4), (std::vector<long>{30, -60, 120, -150}));
    EXPECT_EQ(degrees("O", 0, 2), (std::vector<long>{-30, 90}));
}

// The expanded drawing's hydrogens stand apart: no two atom labels overlap, and the hydrogen of a
// ring atom points out of the ring, away from its centre, as a textbook draws benzene's.
TEST(OrgPaint, ExpandedHydrogensStandApartAndPointOutOfTheirRing)
{
    const char* molecules[] = {"CCC", "CCCC", "CC(C)C", "CC=C", "CCO", "CC(=O)C",
                               "c1ccccc1", "[cH]1ccccc1", "Cc1ccccc1", "C1CCCCC1", "C1CCC1", "OCC(O)CO"};
    for (const char* smiles : molecules) {
        SCOPED_TRACE(smiles);
        const OrgMol mol = orgParse(QString::fromUtf8(smiles));
        const OrgDrawing d = draw(smiles, OrgDrawMode::expanded, {0, 0, 480, 360});
        const auto boxes = opsOf(d, Kind::labelBox);
        ASSERT_FALSE(boxes.empty());
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const QRectF a(boxes[i].a, boxes[i].box), b(boxes[j].a, boxes[j].box);
                const QRectF both = a.intersected(b);
                EXPECT_FALSE(both.width() > 0.5 && both.height() > 0.5)
                    << "labels " << i << " and " << j << " overlap: " << both.width() << "×"
                    << both.height();
            }
        for (size_t r = 0; r < mol.rings.size(); ++r) {
            const QPointF centre = mol.ringCenter(int(r));
            for (int atom : mol.rings[r]) {
                const QPointF at(mol.atoms[size_t(atom)].x, mol.atoms[size_t(atom)].y);
                const double outward = std::atan2(at.y() - centre.y(), at.x() - centre.x());
                // The hydrogen drawn as an atom of its own ([cH]) or as a stub of the label.
                std::optional<double> h;
                for (int nb : mol.adjacency()[size_t(atom)])
                    if (mol.atoms[size_t(nb)].el == QLatin1String("H"))
                        h = std::atan2(mol.atoms[size_t(nb)].y - at.y(), mol.atoms[size_t(nb)].x - at.x());
                if (!h && mol.implicitH(atom) == 1)
                    h = orgHDirections(mol, atom, 1).front();
                if (!h)
                    continue;
                const double off = std::abs(std::remainder(*h - outward, 2 * M_PI)) * 180 / M_PI;
                EXPECT_LT(off, 10) << "atom " << atom;
            }
        }
    }
}

TEST(OrgPaint, PaintsPixelsInsideTheRectangleOnly)
{
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        paintOrgMol(p, {50, 50, 100, 100}, orgParse(QStringLiteral("Oc1ccccc1")));
    }
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                (x >= 50 && x < 150 && y >= 50 && y < 150 ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}
