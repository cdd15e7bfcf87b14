// The tool and instrument figures against their layer tables (generated from the figure text),
// the properties every figure keeps, and what their users rely on: the light cone's colour and
// stretch, the two lamp heads' common housing, the quadrat's closed frame.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"
#include "bio_kit_tools_expected.h"
#include "bk_figure_check.h"

#include <QImage>

using namespace zirvel::bio;
using namespace zirvel::bio::figure_check;

namespace {

const std::map<std::string, Paint>& paints()
{
    static const std::map<std::string, Paint> table = {
        {"paintBtLightCone", [](QPainter& p, const BioKitLook& l) { paintBtLightCone(p, l); }},
        {"paintBtLampHeadOff", paintBtLampHeadOff},
        {"paintBtLampHeadOn", paintBtLampHeadOn},
        {"paintBtFieldBrush", paintBtFieldBrush},
        {"paintBtPhmeter", paintBtPhmeter},
        {"paintBtPhProbe", paintBtPhProbe},
        {"paintBtQuadratPerspBack", paintBtQuadratPerspBack},
        {"paintBtQuadratPerspFront", paintBtQuadratPerspFront},
        {"paintBtPeg", paintBtPeg},
    };
    return table;
}

class ToolFigure : public testing::TestWithParam<figure_table::Figure> {
protected:
    const Paint& paint() const { return paints().at(GetParam().name); }
};

TEST_P(ToolFigure, PaintsItsLayerTable)
{
    expectShapeList(GetParam(), figure_table::toolsShapes());
    expectLayerTable(GetParam(), paint(), figure_table::toolsGradients());
}

TEST_P(ToolFigure, ALookReachesOnlyItsOwnLayers)
{
    expectLookReachesOnlyItsLayers(GetParam(), paint());
}

TEST_P(ToolFigure, StaysInsideItsExtentAndLeavesThePainterAsFound)
{
    expectInsideExtent(GetParam(), paint());
    expectPainterLeftAsFoundAndParsedOnce(paint());
}

INSTANTIATE_TEST_SUITE_P(Every, ToolFigure, testing::ValuesIn(figure_table::toolsFigures()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BioKitTools, EveryFigureHasItsTableAndEveryTableItsFigure)
{
    EXPECT_EQ(paints().size(), figure_table::toolsFigures().size());
    for (const figure_table::Figure& f : figure_table::toolsFigures())
        EXPECT_EQ(paints().count(f.name), 1u) << f.name;
}

TEST(BioKitTools, LightConeScalesTheLightsAlpha)
{
    struct Row {
        QRgb light;
        std::array<int, 3> alphas;  // of the outline layer of each cone, before softening
    };
    // Full light: 0.2, 0.26 and 0.32 of it; a half-transparent light halves each.
    for (const Row& row : {Row{0xFFFFE9A6, {51, 66, 82}}, Row{0x80FFD166, {26, 33, 41}}}) {
        SCOPED_TRACE(row.light);
        figure_table::Figure figure = figure_table::toolsFigures().front();
        ASSERT_STREQ(figure.name, "paintBtLightCone");
        for (std::size_t i = 0; i < 3; ++i)
            figure.steps[i].colour = (row.light & 0xFFFFFF) | QRgb(row.alphas[i]) << 24;
        expectLayerTable(
            figure, [&](QPainter& p, const BioKitLook& l) { paintBtLightCone(p, l, row.light); },
            figure_table::toolsGradients());
    }
}

TEST(BioKitTools, StretchedConeSpansTheLightPath)
{
    struct Row {
        double length, halfWidth;
    };
    for (const Row row : {Row{300, 132}, Row{120, 30}, Row{520, 80}}) {
        const auto records = recordFigure(
            [&](QPainter& p, const BioKitLook& l) {
                p.scale(row.length / 300, row.halfWidth / 132);
                paintBtLightCone(p, l);
            },
            BioKitLook());
        const QRectF outer = records.front().transform.map(records.front().path).boundingRect();
        EXPECT_NEAR(outer.left(), 0, 1e-9);
        EXPECT_NEAR(outer.right(), row.length, 1e-9);
        EXPECT_NEAR(outer.height(), 2 * row.halfWidth, 1e-9);
        EXPECT_NEAR(outer.center().y(), 0, 1e-9);
    }
}

TEST(BioKitTools, LampHeadsShareTheirHousing)
{
    const auto off = recordFigure(paintBtLampHeadOff, BioKitLook());
    const auto on = recordFigure(paintBtLampHeadOn, BioKitLook());
    // On: the glow first and the hot spot last; between them the same steps on the same shapes.
    ASSERT_EQ(on.size(), off.size() + 2);
    for (std::size_t i = 0; i < off.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(on[i + 1].path, off[i].path);
        EXPECT_EQ(on[i + 1].pen, off[i].pen);
        const bool lens = i == 4 || i == 6;
        if (!lens) {
            EXPECT_EQ(on[i + 1].brush, off[i].brush);
        }
    }
}

TEST(BioKitTools, QuadratPartsCloseTheFrame)
{
    auto rendered = [](void (*part)(QPainter&, const BioKitLook&)) {
        // The bars alone, in one colour, at 4 pixels per unit.
        QImage image(4 * 360, 4 * 110, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const auto records = recordFigure(part, BioKitLook());
        QPainter p(&image);
        p.translate(4 * 180, 4 * 52);
        p.scale(4, 4);
        for (const PaintRecord& r : records) {
            if (r.filled() && r.fillColor().rgba() == 0xFFC9A46A)
                p.fillPath(r.transform.map(r.path), Qt::black);
        }
        return image;
    };
    const QImage back = rendered(paintBtQuadratPerspBack);
    const QImage front = rendered(paintBtQuadratPerspFront);
    auto at = [](const QImage& img, double x, double y) {
        return qAlpha(img.pixel(int(4 * (x + 180)), int(4 * (y + 52))));
    };
    // The front bar's top face meets each side bar between y 36.6 and 42.
    for (double x : {-168.0, 168.0}) {
        EXPECT_GT(at(back, x, 40), 0) << x;
        EXPECT_GT(at(front, x, 40), 0) << x;
    }
    // Walking round the frame's border just inside, every point is on a bar of one part or
    // the other: the frame is closed.
    const QPointF corners[] = {{-121, -41}, {121, -41}, {170, 41}, {-170, 41}, {-121, -41}};
    for (int c = 0; c < 4; ++c) {
        for (int k = 0; k <= 40; ++k) {
            const QPointF q = corners[c] + (corners[c + 1] - corners[c]) * (k / 40.0);
            EXPECT_TRUE(at(back, q.x(), q.y()) > 0 || at(front, q.x(), q.y()) > 0)
                << q.x() << "," << q.y();
        }
    }
    // The framed area between them stays open.
    EXPECT_EQ(at(back, 0, 0), 0);
    EXPECT_EQ(at(front, 0, 0), 0);
}

}  // namespace
