#include "app/features/simulators/sims/membrane/model/bm_colours.h"
#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/view/bm_graph_painter.h"
#include "platform/ui/paint/recording_device.h"
#include "../shipped_language.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <memory>

namespace zirvel::membrane {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSizeF kSize(360, 220);

std::unique_ptr<RecordingDevice> draw(BmGraphPainter::Params params, QSizeF size = kSize)
{
    auto device = std::make_unique<RecordingDevice>(size.toSize() + QSize(2, 2));
    QPainter p(device.get());
    BmGraphPainter(std::move(params)).paint(p, size);
    p.end();
    return device;
}

std::vector<const PaintRecord*> pathsIn(const RecordingDevice& d, QRgb colour, bool filled)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Path))
        if (filled ? (r->filled() && r->fillColor().rgba() == colour)
                   : (r->stroked() && r->strokeColor().rgba() == colour))
            out.push_back(r);
    return out;
}

TEST(BmGraphPainter, LabelsReadInTheInterfaceLanguage)
{
    const struct {
        const char* code;
        QStringList xLabels;
    } cases[] = {
        {"mn", {"0,0", "0,2", "0,4", "0,6"}},
        {"en", {"0.0", "0.2", "0.4", "0.6"}},
        {"de", {"0,0", "0,2", "0,4", "0,6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ShippedLanguage language(c.code);
        const QStringList texts = draw({})->texts();
        EXPECT_EQ(texts.mid(0, 5), QStringList({"\u221220", "\u221210", "0", "+10", "+20"}));
        EXPECT_EQ(texts.mid(5), c.xLabels);
    }
}

// Every axis label stays whole inside the graph's box, from the narrow compact card to a wide one
// and at the larger label size of the compact layout: the widest y label ("+20", "−20") and the
// last concentration ("0,6") used to run past the box's edges.
TEST(BmGraphPainter, AxisLabelsStayWithinTheBox)
{
    const QSizeF sizes[] = {{150, 140}, {200, 180}, {275, 390}, {360, 220}, {560, 300}};
    const double labelSizes[] = {9.5, 12.5, 16};
    for (const char* code : {"mn", "en"}) {
        ShippedLanguage language(code);
        for (const QSizeF size : sizes)
            for (const double labelSize : labelSizes) {
                SCOPED_TRACE(QStringLiteral("%1 %2x%3 at %4").arg(code).arg(size.width()).arg(size.height()).arg(labelSize).toStdString());
                const auto device = draw({.pcts = std::vector<double>{12, 8, 3, -1, -6, -11, -16},
                                          .marker = 0.3,
                                          .showMarker = true,
                                          .labelSize = labelSize},
                                         size);
                const QRectF box(QPointF(0, 0), size);
                const auto texts = device->ofKind(PaintRecord::Kind::Text);
                ASSERT_EQ(texts.size(), 9u);
                for (const PaintRecord* t : texts) {
                    SCOPED_TRACE(t->text.toStdString());
                    const QRectF b = t->bounds();
                    EXPECT_GE(b.left(), box.left());
                    EXPECT_GE(b.top(), box.top());
                    EXPECT_LE(b.right(), box.right());
                    EXPECT_LE(b.bottom(), box.bottom());
                }
                // The y labels sit left of the axis and the x labels under the plot, not on it.
                const QRectF plot = BmGraphPainter::geomOf(size, labelSize).plot;
                for (std::size_t i = 0; i < 5; ++i)
                    EXPECT_LE(texts[i]->bounds().right(), plot.left());
                for (std::size_t i = 5; i < texts.size(); ++i)
                    EXPECT_GE(texts[i]->bounds().top(), plot.bottom());
            }
    }
}

// Before the weighing only the frame is drawn; afterwards the line runs through the seven tubes,
// with changes beyond ±20 % held on the plot's edge.
TEST(BmGraphPainter, DataLineAppearsOnceWeighedAndStaysOnThePlot)
{
    const BmGraphGeom g = BmGraphPainter::geomOf(kSize, BmGraphPainter::Params{}.labelSize);
    EXPECT_TRUE(pathsIn(*draw({}), kBmWaterBlue, false).empty());
    const auto device = draw({.pcts = std::vector<double>{31, 12, 4, -2, -9, -15, -26}});
    const auto line = pathsIn(*device, kBmWaterBlue, false);
    ASSERT_EQ(line.size(), 1u);
    const QPainterPath& path = line[0]->path;
    ASSERT_EQ(path.elementCount(), 7);
    EXPECT_DOUBLE_EQ(path.elementAt(0).y, g.plot.top());
    EXPECT_DOUBLE_EQ(path.elementAt(6).y, g.plot.bottom());
    EXPECT_DOUBLE_EQ(path.elementAt(3).x, g.xOf(0.3));
    EXPECT_DOUBLE_EQ(path.elementAt(3).y, g.yOf(-2));
}

// The green dot only for a crossing given; the orange marker only when asked, its dashes ending
// at the plot's bottom, where its handle sits.
TEST(BmGraphPainter, CrossingAndMarkerFollowTheirInputs)
{
    const BmGraphGeom g = BmGraphPainter::geomOf(kSize, BmGraphPainter::Params{}.labelSize);
    EXPECT_TRUE(pathsIn(*draw({.marker = 0.3}), kBmMarkerOrange, true).empty());
    EXPECT_TRUE(pathsIn(*draw({}), kBmCrossingGreen, true).empty());
    const auto device = draw({.marker = 0.25, .crossing = 0.27, .showMarker = true});
    const auto green = pathsIn(*device, kBmCrossingGreen, true);
    ASSERT_EQ(green.size(), 1u);
    EXPECT_NEAR(green[0]->path.boundingRect().center().x(), g.xOf(0.27), 1e-9);
    EXPECT_NEAR(green[0]->path.boundingRect().center().y(), g.yOf(0), 1e-9);
    const auto dashes = pathsIn(*device, kBmMarkerOrange, false);
    ASSERT_EQ(dashes.size(), 1u);
    const QRectF b = dashes[0]->path.boundingRect();
    EXPECT_DOUBLE_EQ(b.left(), g.xOf(0.25));
    EXPECT_DOUBLE_EQ(b.top(), g.plot.top());
    EXPECT_LE(b.bottom(), g.plot.bottom());
    EXPECT_GT(b.bottom() + 9, g.plot.bottom());
    const auto handle = pathsIn(*device, kBmMarkerOrange, true);
    ASSERT_EQ(handle.size(), 1u);
    EXPECT_NEAR(handle[0]->path.boundingRect().width(), 15, 1e-9);
}

}  // namespace
}  // namespace zirvel::membrane
