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

std::unique_ptr<RecordingDevice> draw(BmGraphPainter::Params params)
{
    auto device = std::make_unique<RecordingDevice>(kSize.toSize() + QSize(2, 2));
    QPainter p(device.get());
    BmGraphPainter(std::move(params)).paint(p, kSize);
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
        {"de", {"0.0", "0.2", "0.4", "0.6"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ShippedLanguage language(c.code);
        const QStringList texts = draw({})->texts();
        EXPECT_EQ(texts.mid(0, 5), QStringList({"\u221220", "\u221210", "0", "+10", "+20"}));
        EXPECT_EQ(texts.mid(5), c.xLabels);
    }
}

// Before the weighing only the frame is drawn; afterwards the line runs through the seven tubes,
// with changes beyond ±20 % held on the plot's edge.
TEST(BmGraphPainter, DataLineAppearsOnceWeighedAndStaysOnThePlot)
{
    const BmGraphGeom g = BmGraphGeom::of(kSize);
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
    const BmGraphGeom g = BmGraphGeom::of(kSize);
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
