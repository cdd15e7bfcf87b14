#include "app/features/simulators/sims/photosynthesis/view/ps_graph_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::photosynthesis {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSize kCanvas(300, 160);

struct Drawn {
    std::vector<PaintRecord> records;
    QStringList texts;
    int strokedIn(QRgb colour, double width) const
    {
        int n = 0;
        for (const PaintRecord& r : records)
            n += r.stroked() && r.strokeColor().rgba() == colour && std::abs(r.pen.widthF() - width) < 1e-9;
        return n;
    }
};

Drawn draw(const platform::ui::Painter& painter)
{
    RecordingDevice device(kCanvas);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(kCanvas));
    }
    return {device.records(), device.texts()};
}

PsSeries series(std::initializer_list<PsPoint> points)
{
    return {QString(), std::vector<PsPoint>(points)};
}

struct PsGraphPainterTest : testing::Test {
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(PsGraphPainterTest, AxesLabelTheirHalfAndEnd)
{
    struct Case {
        std::vector<PsSeries> series;
        PsVar x;
        QStringList texts;  // y labels 0, half, end, then the x labels
    } cases[] = {
        {{}, PsVar::light, {"0", "20", "40", "0,02", "0,04"}},
        {{series({{0.01, 21, 20, 23}})}, PsVar::light, {"0", "20", "40", "0,005", "0,01"}},
        {{series({{0.25, 50, 48, 52}})}, PsVar::light, {"0", "30", "60", "0,125", "0,25"}},
        {{series({{0.2, 10, 9, 11}})}, PsVar::soda, {"0", "10", "20", "0,5", "1,0"}},
        // A hot unshielded bath and a dense count stay on the axes.
        {{series({{65.0, 60, 55, 66}})}, PsVar::temp, {"0", "40", "80", "35", "70"}},
        {{series({{1, 10, 10, 10}})}, PsVar::colour, {"0", "5", "10"}},
    };
    for (const Case& k : cases)
        EXPECT_EQ(draw(PsGraphPainter(k.series, k.x)).texts, k.texts) << int(k.x);
}

TEST_F(PsGraphPainterTest, LinesJoinTwoPointsOrMoreAndWhiskersShowASpread)
{
    const QRgb first = psSeriesColour(0);
    const Drawn single = draw(PsGraphPainter({series({{0.01, 20, 20, 20}})}, PsVar::light));
    EXPECT_EQ(single.strokedIn(first, 2.2), 0);
    EXPECT_EQ(single.strokedIn(first, 1.4), 0);
    const Drawn two = draw(PsGraphPainter(
        {series({{0.01, 20, 18, 23}, {0.04, 30, 30, 30}}), series({{0.01, 25, 25, 25}})}, PsVar::light));
    EXPECT_EQ(two.strokedIn(first, 2.2), 1);
    EXPECT_EQ(two.strokedIn(first, 1.4), 1);  // only the point whose counts differ
    EXPECT_EQ(two.strokedIn(psSeriesColour(1), 2.2), 0);
    EXPECT_EQ(psSeriesColour(4), first);
}

TEST(PsIndicatorScale, TheMarkerRunsFromYellowAtTheLeftToPurpleAtTheRight)
{
    EXPECT_DOUBLE_EQ(PsIndicatorScalePainter::markerX(0, 200), 100);
    EXPECT_DOUBLE_EQ(PsIndicatorScalePainter::markerX(1, 200), 0);
    EXPECT_DOUBLE_EQ(PsIndicatorScalePainter::markerX(2, 200), 0);
    EXPECT_DOUBLE_EQ(PsIndicatorScalePainter::markerX(-1, 200), 200);
    EXPECT_TRUE(PsIndicatorScalePainter(0.2).shouldRepaint(PsIndicatorScalePainter(0.1)));
    EXPECT_FALSE(PsIndicatorScalePainter(0.2).shouldRepaint(PsIndicatorScalePainter(0.2)));
    const Drawn d = draw(PsIndicatorScalePainter(0));
    ASSERT_FALSE(d.records.empty());
    EXPECT_EQ(d.records.front().gradientStops().size(), 3);
}

}  // namespace
}  // namespace zirvel::photosynthesis
