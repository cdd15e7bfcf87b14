// The graph painter on a software image: what it leaves out, where lines fall, the dash rhythm
// and the present-time line.
#include "app/features/simulators/sims/fermentation/view/fm_graph_paint.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using namespace zirvel::fm;

constexpr QRgb kLine = 0xFFD94B3D;

FmGraphAxes axes(double now = 0)
{
    FmGraphAxes a;
    a.xMax = 20;
    a.xStep = 5;
    a.yMin = 0;
    a.yMax = 50;
    a.yStep = 10;
    a.unit = QString::fromUtf8("мин");
    a.now = now;
    return a;
}

QImage paint(const std::vector<FmSeries>& series, const FmGraphAxes& a, QSize size = {400, 240},
             QColor ground = Qt::transparent)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(ground);
    QPainter p(&image);
    FmGraphPainter(series, a).paint(p, QSizeF(size));
    p.end();
    return image;
}

bool near(QRgb pixel, QRgb colour, int tolerance = 40)
{
    return qAlpha(pixel) > 200 && std::abs(qRed(pixel) - qRed(colour)) < tolerance
           && std::abs(qGreen(pixel) - qGreen(colour)) < tolerance
           && std::abs(qBlue(pixel) - qBlue(colour)) < tolerance;
}

FmSeries line(std::vector<QPointF> points, bool dashed = false)
{
    return FmSeries{std::move(points), kLine, dashed};
}

TEST(FmGraphPaint, SmallAreasAndSinglePointsDrawNothing)
{
    for (QSize size : {QSize(48, 200), QSize(300, 36)}) {
        const QImage image = paint({line({{0, 0}, {20, 50}})}, axes(), size);
        bool any = false;
        for (int yy = 0; yy < image.height(); ++yy)
            for (int xx = 0; xx < image.width(); ++xx)
                any = any || qAlpha(image.pixel(xx, yy)) != 0;
        EXPECT_FALSE(any) << size.width() << "×" << size.height();
    }
    const QRectF plot = fmPlotArea(QSizeF(400, 240), 9);
    const QImage image = paint({line({{10, 25}})}, axes());
    EXPECT_FALSE(near(image.pixel(int(plot.center().x()), int(plot.center().y())), kLine));
}

TEST(FmGraphPaint, LinesMapIntoThePlotAndClampToItsEdges)
{
    const QRectF plot = fmPlotArea(QSizeF(400, 240), 9);
    EXPECT_EQ(plot, QRectF(30, 8, 362, 214));
    // A level at 25 ml runs through the middle; one at 80 ml lies on the top edge.
    const QImage image = paint({line({{0, 25}, {20, 25}}), line({{0, 80}, {20, 80}})}, axes());
    const int mid = int(std::lround(plot.center().y()));
    EXPECT_TRUE(near(image.pixel(200, mid), kLine));
    EXPECT_TRUE(near(image.pixel(200, int(plot.top())), kLine));
    EXPECT_EQ(qAlpha(image.pixel(200, 2)), 0);
}

TEST(FmGraphPaint, DashesKeepTheirRhythmAcrossCorners)
{
    const QRectF plot = fmPlotArea(QSizeF(400, 240), 9);
    const int row = int(std::lround(plot.center().y()));
    const auto runs = [&](const QImage& image) {
        int on = 0;
        int dashes = 0;
        bool was = false;
        for (int xx = int(plot.left()) + 4; xx < int(plot.right()) - 4; ++xx) {
            const bool is = near(image.pixel(xx, row), kLine);
            on += is;
            dashes += is && !was;
            was = is;
        }
        return std::pair{on, dashes};
    };
    const auto [solidOn, solidRuns] = runs(paint({line({{0, 25}, {20, 25}})}, axes()));
    EXPECT_EQ(solidRuns, 1);
    // A path with a corner just before the row starts: 6 on, 3 off from the path's start.
    const auto [dashOn, dashRuns] =
        runs(paint({line({{0, 30}, {0.2, 25}, {20, 25}}, true)}, axes()));
    EXPECT_GT(dashRuns, 30);
    EXPECT_NEAR(double(dashOn) / solidOn, 6.0 / 9.0 + 2.4 / 9, 0.12);
}

TEST(FmGraphPaint, PresentTimeLineOnlyInsideTheRun)
{
    const QRectF plot = fmPlotArea(QSizeF(400, 240), 9);
    const double t = 7.3;
    const int column = int(std::lround(plot.left() + t / 20 * plot.width()));
    const int row = int(plot.top() + 20);
    // Orange at half strength over white.
    const auto orange = [&](double now, int at) {
        const QRgb pixel = paint({}, axes(now), {400, 240}, Qt::white).pixel(at, row);
        return qRed(pixel) > 230 && qGreen(pixel) < 215 && qBlue(pixel) < 190;
    };
    EXPECT_TRUE(orange(t, column));
    // At the start and at the end the picture is the one without any present time.
    const auto picture = [](double now) { return paint({}, axes(now), {400, 240}, Qt::white); };
    EXPECT_EQ(picture(0), picture(-5));
    EXPECT_EQ(picture(20), picture(-5));
}

TEST(FmGraphPaint, TimeLabelsEndWithTheUnitAndLargeOnesMakeRoomForIt)
{
    const std::vector<FmTimeLabel> small = fmTimeLabels(axes(), QSizeF(400, 240));
    ASSERT_EQ(small.size(), 5u);
    EXPECT_EQ(small.back().text, QString::fromUtf8("20 мин"));
    EXPECT_TRUE(small.back().last);
    EXPECT_EQ(small[1].text, QStringLiteral("5"));

    FmGraphAxes big = axes();
    big.fontSize = 12.1;
    const std::vector<FmTimeLabel> narrow = fmTimeLabels(big, QSizeF(150, 200));
    ASSERT_FALSE(narrow.empty());
    EXPECT_TRUE(narrow.back().last);
    EXPECT_LT(narrow.size(), 5u);
    const std::vector<FmTimeLabel> wide = fmTimeLabels(big, QSizeF(600, 200));
    EXPECT_EQ(wide.size(), 5u);
}

}  // namespace
