#include "app/features/simulators/sims/molecule_shapes/view/vsepr_diagram.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>

using namespace zirvel::ms;
namespace ui = platform::ui;
using Kind = ui::PaintRecord::Kind;

namespace {

std::vector<ui::PaintRecord> record(const ui::Painter& p, QSizeF size)
{
    ui::RecordingDevice device(size.toSize());
    QPainter painter(&device);
    p.paint(painter, size);
    painter.end();
    return device.records();
}

std::vector<const ui::PaintRecord*> lines(const std::vector<ui::PaintRecord>& records)
{
    std::vector<const ui::PaintRecord*> out;
    for (const auto& r : records) {
        if (r.kind == Kind::Line)
            out.push_back(&r);
    }
    return out;
}

int textsIn(const std::vector<ui::PaintRecord>& records)
{
    int n = 0;
    for (const auto& r : records)
        n += r.kind == Kind::Text;
    return n;
}

}  // namespace

TEST(MsPainter, EmptyListsDrawOnlyTheLetteredCentralAtom)
{
    const auto records = record(MsPainter({}, {}, 1, true, QStringLiteral("—")), QSizeF(600, 400));
    EXPECT_TRUE(lines(records).empty());
    ASSERT_EQ(textsIn(records), 1);
    for (const auto& r : records) {
        if (r.kind == Kind::Text)
            EXPECT_EQ(r.text, QStringLiteral("A"));
    }
}

TEST(MsPainter, BondOrdersDrawParallelLines)
{
    struct Case {
        int order;
        std::vector<double> offsets;
        double width;
    };
    const Case cases[] = {{1, {0}, 7}, {2, {-6.5, 6.5}, 4.5}, {3, {-10, 0, 10}, 3.8}};
    const QSizeF size(600, 400);
    const auto g = MsPainter::geometry(size);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        // One bond straight up: the lines are vertical, shifted along x.
        const auto records = record(MsPainter({-90}, {}, c.order, false, {}), size);
        const auto ls = lines(records);
        ASSERT_EQ(ls.size(), c.offsets.size());
        for (std::size_t i = 0; i < ls.size(); ++i) {
            EXPECT_NEAR(ls[i]->line.x1() - g.centre.x(), c.offsets[i], 1e-9);
            EXPECT_NEAR(ls[i]->line.y1(), g.centre.y() - 0.9 * g.centralRadius, 1e-9);
            EXPECT_NEAR(ls[i]->line.y2(), g.centre.y() - g.bondLength + 2, 1e-9);
            EXPECT_DOUBLE_EQ(ls[i]->pen.widthF(), c.width);
        }
    }
}

// A bond towards the viewer is a filled wedge, one behind a dashed line, one in the picture a
// plain line; the further a bond points out of the picture, the shorter it is drawn.
TEST(MsPainter, DepthDrawsWedgesDashesAndShorterBonds)
{
    const QSizeF size(600, 400);
    const auto g = MsPainter::geometry(size);
    // Three bonds to the right: in the picture, in front, behind.
    const auto records = record(MsPainter({0, 0, 0}, {}, 1, false, {}, {0, 0.6, -0.8}), size);
    const auto ls = lines(records);
    ASSERT_EQ(ls.size(), 2u);
    bool plain = false, dashed = false;
    for (const auto* l : ls) {
        const double length = l->line.x2() - g.centre.x();
        if (l->pen.style() == Qt::SolidLine) {
            plain = true;
            EXPECT_NEAR(length, g.bondLength - 2, 1e-9);
        } else {
            dashed = true;
            EXPECT_NEAR(length, g.bondLength * 0.6 - 2, 1e-9);
        }
    }
    EXPECT_TRUE(plain);
    EXPECT_TRUE(dashed);
    int wedges = 0;
    for (const auto& r : records) {
        if (r.kind == Kind::Path && r.filled() && !r.stroked()) {
            ++wedges;
            EXPECT_NEAR(r.path.boundingRect().right(), g.centre.x() + g.bondLength * 0.8, 1e-6);
        }
    }
    EXPECT_EQ(wedges, 1);
}

TEST(MsPainter, TheArcNeedsTwoBondsAndReadsTheGivenText)
{
    const QSizeF size(600, 400);
    EXPECT_EQ(textsIn(record(MsPainter({-90}, {}, 1, true, QStringLiteral("180°")), size)), 1);
    EXPECT_EQ(textsIn(record(
                  MsPainter({-225, -135, -45, 45}, {}, 1, false, QStringLiteral("109.5°")), size)),
              1);
    // Half a turn sweeps over the top, with its label straight above the centre.
    const auto g = MsPainter::geometry(size);
    const auto records = record(MsPainter({-180, 0}, {}, 1, true, QStringLiteral("180°")), size);
    const ui::PaintRecord* label = nullptr;
    for (const auto& r : records) {
        if (r.kind == Kind::Text && r.text == QStringLiteral("180°"))
            label = &r;
    }
    ASSERT_NE(label, nullptr);
    EXPECT_NEAR(label->bounds().center().x(), g.centre.x(), 1.5);
    EXPECT_LT(label->bounds().center().y(), g.centre.y() - 0.42 * g.bondLength);
    EXPECT_DOUBLE_EQ(vseprArcSweep(-180, 0), M_PI);
    EXPECT_DOUBLE_EQ(vseprArcSweep(0, -180), -M_PI);
    EXPECT_NEAR(vseprArcSweep(-225, -135), M_PI / 2, 1e-12);
    EXPECT_NEAR(vseprArcSweep(-360, 0), 0, 1e-12);
    // The arc's path runs over the top half only.
    for (const auto& r : records) {
        if (r.kind == Kind::Path && r.pen.color() == QColor::fromRgba(0xFFEA9A1E))
            EXPECT_LE(r.path.boundingRect().bottom(), g.centre.y() + 1e-6);
    }
}

TEST(MsPainter, AWideCanvasScalesByItsHeightAndCentresTheDiagram)
{
    const auto g = MsPainter::geometry(QSizeF(1600, 400));
    EXPECT_EQ(g.centre, QPointF(800, 192));
    EXPECT_DOUBLE_EQ(g.bondLength, 0.34 * 400);
    // The outer ball is drawn after its bond line and covers its end.
    const auto records = record(MsPainter({0}, {}, 1, false, {}), QSizeF(1600, 400));
    std::size_t lineAt = 0, ballAt = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].kind == Kind::Line)
            lineAt = i;
        if (records[i].kind == Kind::Ellipse
            && std::abs(records[i].rect.center().x() - (800 + g.bondLength)) < 1e-6)
            ballAt = i;
    }
    EXPECT_GT(ballAt, lineAt);
}
