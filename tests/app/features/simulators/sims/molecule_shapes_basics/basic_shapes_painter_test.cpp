#include "app/features/simulators/sims/molecule_shapes_basics/view/basic_shapes_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel::msb;
namespace ui = platform::ui;
using Kind = ui::PaintRecord::Kind;

namespace {

const QColor kPurple = QColor::fromRgba(0xFF8E5CD4);

std::vector<ui::PaintRecord> record(const MoleculeShapesBasicsPainter& p, QSizeF size)
{
    ui::RecordingDevice device(size.toSize());
    QPainter painter(&device);
    p.paint(painter, size);
    painter.end();
    return device.records();
}

}  // namespace

TEST(MoleculeShapesBasicsPainter, SmallCanvasesKeepTheirLineWidths)
{
    const auto records =
        record(MoleculeShapesBasicsPainter({-180, 0}, {-90}, kPurple, true), QSizeF(120, 90));
    int bonds = 0, outlines = 0, arcs = 0, texts = 0;
    for (const auto& r : records) {
        if (r.kind == Kind::Line) {
            ++bonds;
            EXPECT_DOUBLE_EQ(r.pen.widthF(), 4);
        }
        if (r.kind == Kind::Ellipse && r.stroked()
            && r.pen.color() == QColor::fromRgba(0xFF2A1F1D)) {
            ++outlines;
            EXPECT_DOUBLE_EQ(r.pen.widthF(), 2);
        }
        if (r.kind == Kind::Path && r.stroked())
            ++arcs;
        texts += r.kind == Kind::Text;
    }
    EXPECT_EQ(bonds, 2);
    EXPECT_EQ(outlines, 3);  // two outer atoms and the central one
    EXPECT_EQ(arcs, 1);
    EXPECT_EQ(texts, 0);  // no letters, no angle label
}

TEST(MoleculeShapesBasicsPainter, OneBondHasNoArc)
{
    int arcs = 0;
    for (const auto& r :
         record(MoleculeShapesBasicsPainter({-90}, {}, kPurple, true), QSizeF(400, 300)))
        arcs += r.kind == Kind::Path && r.stroked();
    EXPECT_EQ(arcs, 0);
}

TEST(MoleculeShapesBasicsPainter, RepaintsOnlyForAVisibleChange)
{
    const MoleculeShapesBasicsPainter base({-225, -135}, {-90}, kPurple, true);
    struct Case {
        MoleculeShapesBasicsPainter next;
        bool repaint;
    };
    const Case cases[] = {
        {{{-225.01, -135.005}, {-89.995}, kPurple, true}, false},
        {{{-225.02, -135}, {-90}, kPurple, true}, true},
        {{{-225, -135}, {}, kPurple, true}, true},
        {{{-225, -135}, {-90}, kPurple, false}, true},
        {{{-225, -135}, {-90}, QColor(Qt::red), true}, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].next.shouldRepaint(base), cases[i].repaint) << i;
}
