#include "app/features/simulators/sims/homeostasis/view/hs_graph_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::homeostasis {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> record(const HsGraphPainter& painter, QSizeF size)
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        painter.paint(p, size);
    }
    return device.records();
}

bool sameRgb(const QColor& c, QRgb rgb)
{
    return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

// The curve of a series: the stroked path in its colour and width.
const PaintRecord* curve(const std::vector<PaintRecord>& records, QRgb colour, double width)
{
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && sameRgb(r.strokeColor(), colour)
            && r.pen.widthF() == width)
            return &r;
    return nullptr;
}

int dots(const std::vector<PaintRecord>& records, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Path && r.filled() && !r.stroked()
            && sameRgb(r.fillColor(), colour))
            ++n;
    return n;
}

QStringList texts(const std::vector<PaintRecord>& records)
{
    QStringList out;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Text)
            out << r.text;
    return out;
}

class HsGraphPainterTest : public ::testing::Test {
protected:
    HsGraphPainterTest() { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(HsGraphPainterTest, TheCurveGrowsFromTheLeftThenScrollsWithItsNewestPointAtTheRight)
{
    const QSizeF size(224, 113);  // plot x 24..222, y 2..100
    struct Case {
        double minutes;
        double right;
    };
    for (const Case& c : {Case{30, 123}, Case{90, 222}}) {
        HsThermo thermo({.envC = -20, .wind = HsWind::strong});
        thermo.advance(c.minutes);
        const auto records = record(HsGraphPainter(HsGraphPainter::temperature(thermo, 9)), size);
        const PaintRecord* line = curve(records, kHsCoreOrange, 2.6);
        ASSERT_NE(line, nullptr) << c.minutes;
        const QRectF drawn = line->path.boundingRect();
        EXPECT_NEAR(drawn.right(), c.right, 0.5) << c.minutes;
        if (c.minutes < 60)
            EXPECT_NEAR(drawn.left(), 24, 0.01);
        else
            EXPECT_LT(drawn.left(), 24);  // older samples lie left, cut by the clip
        EXPECT_TRUE(line->clipped);
        EXPECT_EQ(dots(records, kHsCoreOrange), 1);
    }
}

TEST_F(HsGraphPainterTest, ValuesOutsideTheRangeLieOnItsEdges)
{
    HsGraphInputs in = HsGraphPainter::temperature(HsThermo(), 9);
    in.series = {{std::make_shared<const std::vector<HsSample>>(
                      std::vector<HsSample>{{0, 30}, {30, 45}, {60, 37}}),
                  kHsCoreOrange, 2.6, false}};
    in.now = 60;
    const auto records = record(HsGraphPainter(in), QSizeF(224, 113));
    const QRectF drawn = curve(records, kHsCoreOrange, 2.6)->path.boundingRect();
    EXPECT_DOUBLE_EQ(drawn.top(), 2);
    EXPECT_DOUBLE_EQ(drawn.bottom(), 100);
}

TEST_F(HsGraphPainterTest, AxisTextsFollowTheRangeOfTheBody)
{
    HsGlucose healthy;
    auto labels = texts(record(HsGraphPainter(HsGraphPainter::glucose(healthy, nullptr, 9)),
                               QSizeF(300, 160)));
    EXPECT_EQ(labels, QStringList({"3", "4", "5", "6", "7", "8", "9", QString::fromUtf8("−4 цаг"),
                                   QString::fromUtf8("одоо")}));

    HsGlucose sick;
    sick.setBody(HsBody::noInsulin);
    HsGlucose reference;
    const auto records =
        record(HsGraphPainter(HsGraphPainter::glucose(sick, &reference, 12.5)), QSizeF(300, 160));
    labels = texts(records);
    EXPECT_EQ(labels.mid(0, 7), QStringList({"0", "4", "8", "12", "16", "20", "24"}));
    // The renal threshold line at 10, solid, and the dashed reference curve without an end dot.
    const PaintRecord* reference10 = curve(records, kHsRed, 1.8);
    ASSERT_NE(reference10, nullptr);
    EXPECT_EQ(reference10->path.boundingRect().height(), 0);
    EXPECT_EQ(dots(records, kHsBlue), 0);
    EXPECT_EQ(dots(records, kHsAmber), 1);
}

TEST_F(HsGraphPainterTest, OneSampleDrawsOnlyTheEndDotAndATinyCanvasNothing)
{
    HsThermo fresh;  // one sample at 0 min
    HsGraphInputs in = HsGraphPainter::temperature(fresh, 9);
    auto records = record(HsGraphPainter(in), QSizeF(224, 113));
    EXPECT_EQ(curve(records, kHsCoreOrange, 2.6), nullptr);
    EXPECT_EQ(dots(records, kHsCoreOrange), 1);
    in.series[0].dashed = true;
    records = record(HsGraphPainter(in), QSizeF(224, 113));
    EXPECT_EQ(dots(records, kHsCoreOrange), 0);

    EXPECT_TRUE(record(HsGraphPainter(in), QSizeF(30, 113)).empty());  // plot 4 wide
    EXPECT_FALSE(record(HsGraphPainter(in), QSizeF(31, 113)).empty());
}

TEST_F(HsGraphPainterTest, ThePreviewGraphHasNoTimeLabelsAndFillsItsWidth)
{
    HsThermo m({.envC = -20, .wind = HsWind::light, .clothes = HsClothes::winter});
    m.advance(40);
    const auto records =
        record(HsGraphPainter(HsGraphPainter::temperature(m, 9, true)), QSizeF(224, 113));
    EXPECT_EQ(texts(records), QStringList({"35", "36", "37", "38", "39"}));
    const QRectF drawn = curve(records, kHsCoreOrange, 2.6)->path.boundingRect();
    EXPECT_NEAR(drawn.left(), 24, 0.01);
    EXPECT_NEAR(drawn.right(), 222, 0.01);
}

}  // namespace
}  // namespace zirvel::homeostasis
