#include "../sim_screen_host.h"
#include "app/features/simulators/sims/exercise/view/ex_track_painter.h"
#include "app/features/simulators/sims/exercise/view/ex_wrist_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "platform/ui/paint/recording_device.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::exercise {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> record(const platform::ui::Painter& painter, QSize size)
{
    RecordingDevice device(size);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(size));
    }
    return device.records();
}

// The throb arcs: red round-capped strokes 2 units wide.
int throbArcs(const std::vector<PaintRecord>& records)
{
    int n = 0;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Path && r.stroked() && r.pen.widthF() == 2
            && r.pen.capStyle() == Qt::RoundCap && r.strokeColor().rgb() == QColor(0xD94B3D).rgb())
            ++n;
    }
    return n;
}

TEST(ExPaintersTest, TheWristThrobsOnlyJustAfterABeat)
{
    EXPECT_EQ(throbArcs(record(ExWristPainter(3.5, {1.0, 2.0}), {480, 320})), 0);
    EXPECT_EQ(throbArcs(record(ExWristPainter(10.06, {10.0}), {480, 320})), 4);
    EXPECT_TRUE(record(ExWristPainter(10.06, {10.0}), {0, 0}).empty()) << "no area, nothing";
    const ExWristPainter a(1, {0.5});
    EXPECT_FALSE(a.shouldRepaint(ExWristPainter(1, {0.5})));
    EXPECT_TRUE(a.shouldRepaint(ExWristPainter(1.01, {0.5})));
    EXPECT_TRUE(a.shouldRepaint(ExWristPainter(1, {0.5, 0.9})));
    // Drawn for real, small and large.
    for (const QSize size : {QSize(120, 80), QSize(720, 480)}) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        a.paint(p, QSizeF(size));
    }
}

// The lane dashes: white round-capped lines, left ends in drawing order.
std::vector<double> dashStarts(const std::vector<PaintRecord>& records)
{
    std::vector<double> out;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Line && r.pen.capStyle() == Qt::RoundCap
            && r.strokeColor() == QColor(Qt::white))
            out.push_back(r.line.x1());
    }
    return out;
}

// A standing runner's body and the ground under it are kept images: while sweat dries and the
// breath puffs change during a recovery, a frame draws those over the images instead of the
// whole figure and the gradients again (each such frame cost as much as three ordinary ones).
TEST(ExPaintersTest, AStandingRunnerDrawsOnlyItsSweatAndBreathAnew)
{
    // A size no other test paints at: the images are made for it on the first frame.
    QImage image(613, 297, QImage::Format_ARGB32_Premultiplied);
    const auto paint = [&image](const ExTrackPainter& t) {
        image.fill(Qt::white);
        QPainter p(&image);
        t.paint(p, QSizeF(image.size()));
        return image.copy();
    };
    ExTrackPainter standing;
    standing.sweat = 0.76;
    standing.br = 28;
    standing.breath = 0.25;
    const int before = bio::bkPictureImageRenders();
    const QImage first = paint(standing);
    const int renders = bio::bkPictureImageRenders();
    EXPECT_GE(renders - before, 2) << "the ground and the body are kept images";
    ExTrackPainter drier = standing;
    drier.sweat = 0.09;
    drier.breath = 0.3;
    const QImage later = paint(drier);
    EXPECT_EQ(bio::bkPictureImageRenders(), renders) << "the body or the ground was drawn again";
    EXPECT_NE(later, first) << "the drops and puffs changed";
    EXPECT_EQ(paint(standing), first) << "drawn over the kept images, the first frame comes back alike";
}

// A moving runner is blitted from one image per pose (32 a stride): each frame of a stride looks
// as the runner drawn in full in the pose shown (within 2 levels), and a second stride draws no
// image.
TEST(ExPaintersTest, AKeptRunnerLooksLikeTheRunnerDrawnInFull)
{
    const QSize size(640, 300);
    const auto painted = [size](const ExTrackPainter& t) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        t.paint(p, QSizeF(size));
        return image;
    };
    for (const ExActivity activity : {ExActivity::jog, ExActivity::sprint}) {
        SCOPED_TRACE(int(activity));
        ExTrackPainter t;
        t.activity = activity;
        t.sweat = 0.3;
        // 45 frames of a stride, on and between the shown poses.
        for (int i = 0; i < 45; ++i) {
            t.stride = i / 45.0;
            painted(t);
        }
        const int drawn = exRunnerImagesDrawn();
        for (int i = 0; i < 45; ++i) {
            SCOPED_TRACE(i);
            t.stride = i / 45.0;
            const QImage kept = painted(t);
            exSetKeepRunnerImages(false);
            const QImage full = painted(t);
            exSetKeepRunnerImages(true);
            // Edges blended into the image first and onto the scene after differ by rounding.
            ASSERT_LE(SimScreenHost::largestDifference(kept, full), 2);
        }
        EXPECT_EQ(exRunnerImagesDrawn(), drawn) << "a second stride drew its poses again";
    }
}

TEST(ExPaintersTest, TheLaneDashesScrollWithTheDistanceRunOnly)
{
    ExTrackPainter still;
    const auto atRest = dashStarts(record(still, {600, 300}));
    // Two rows of dashes every 60 px from the left edge on a 300 px high scene.
    ASSERT_EQ(atRest.size(), 20u);
    EXPECT_EQ(atRest[0], 0);
    EXPECT_EQ(atRest[1], 60);
    ExTrackPainter moved = still;
    moved.stride = 0.4;
    moved.breath = 0.3;
    EXPECT_EQ(dashStarts(record(moved, {600, 300})), atRest) << "the stride alone moves no dash";
    moved.distance = 0.25;
    const auto scrolled = dashStarts(record(moved, {600, 300}));
    EXPECT_EQ(scrolled[0], -15) << "60 px to the left per stride";
    EXPECT_EQ(ExTrackPainter::dashStart(1.0, 300), 0) << "a whole period later they line up";
    EXPECT_TRUE(still.shouldRepaint(moved));
    EXPECT_FALSE(moved.shouldRepaint(moved));
    EXPECT_TRUE(record(still, {0, 300}).empty());
}

}  // namespace
}  // namespace zirvel::exercise

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/exercise/model/ex_chart_geometry.h"
#include "app/features/simulators/sims/exercise/view/ex_chart_painters.h"

namespace zirvel::exercise {
namespace {

platform::ui::TextStyle chartStyle()
{
    platform::ui::TextStyle s;
    s.size = 11;
    return s;
}

int countRects(const std::vector<PaintRecord>& records, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : records)
        n += r.kind == PaintRecord::Kind::Rect && r.filled()
             && r.fillColor().rgb() == QColor(colour).rgb();
    return n;
}

int countPolylines(const std::vector<PaintRecord>& records, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : records)
        n += (r.kind == PaintRecord::Kind::Polygon || r.kind == PaintRecord::Kind::Path)
             && r.stroked() && r.pen.widthF() == 2.3
             && r.strokeColor().rgb() == QColor(colour).rgb();
    return n;
}

TEST(ExPaintersTest, TheRunChartDrawsLinesAreaAndColumnsOnlyFromSamples)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    ExChartPainter empty;
    empty.style = chartStyle();
    const auto bare = record(empty, {320, 220});
    EXPECT_EQ(countPolylines(bare, 0xD62828), 0);
    EXPECT_EQ(countRects(bare, 0x3D84C6), 0);
    QStringList texts;
    {
        RecordingDevice device({320, 220});
        QPainter p(&device);
        empty.paint(p, QSizeF(320, 220));
        p.end();
        // As a reader sees them: a unit's slash is held by a word joiner.
        for (QString t : device.texts())
            texts << t.remove(QChar(0x2060));
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("удаа/мин")));
    EXPECT_TRUE(texts.contains(QStringLiteral("мин")));
    EXPECT_TRUE(texts.contains(QStringLiteral("5"))) << "minutes 0..5 on a 360 s span";
    EXPECT_FALSE(texts.contains(QStringLiteral("6"))) << "the last minute gives way to the unit";

    ExRun run(ExActivity::sprint, 30, ExPerson::untrained);
    run.start();
    for (int i = 0; i < 40; ++i)
        run.step();
    ExChartPainter chart = empty;
    chart.samples = run.samples;
    chart.exStart = 0;
    chart.exEnd = run.stopAt;
    const auto drawn = record(chart, {320, 220});
    EXPECT_EQ(countPolylines(drawn, 0xD62828), 1);
    EXPECT_EQ(countPolylines(drawn, 0x3D84C6), 1);
    // Every column but the first has its aerobic part; the sprint's first seconds show the
    // creatine phosphate.
    EXPECT_EQ(countRects(drawn, 0x3D84C6), int(run.samples.size()) - 1);
    EXPECT_GT(countRects(drawn, 0xEAB308), 0);

    ExChartPainter one = empty;
    one.samples = {run.samples.front()};
    EXPECT_EQ(countRects(record(one, {320, 220}), 0x3D84C6), 0) << "one sample, no column";
}

TEST(ExPaintersTest, TheRecoveryChartJoinsTheMinutesInOrder)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    ExRecoveryPainter chart;
    chart.style = chartStyle();
    ExRecoverySeries a;
    a.restBpm = 52;
    a.minutes = {{2, 76}, {0, 156}, {1, 108}};
    a.colour = 0xFF3D84C6;
    ExRecoverySeries nothing;
    nothing.colour = 0xFFE9A23B;
    chart.series = {a, nothing};
    const auto records = record(chart, {300, 200});
    const ExRecoveryFrame f = chart.frame({300, 200});
    const PaintRecord* line = nullptr;
    int lines = 0;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::Polygon && r.stroked() && r.pen.widthF() == 2.3) {
            line = &r;
            ++lines;
        }
    }
    ASSERT_EQ(lines, 1) << "a series with nothing counted draws nothing";
    ASSERT_EQ(line->points.size(), 4);
    EXPECT_EQ(line->points[0], QPointF(f.columnX(0), f.level(52)));
    EXPECT_EQ(line->points[1], QPointF(f.columnX(1), f.level(156)));
    EXPECT_EQ(line->points[3], QPointF(f.columnX(3), f.level(76)));
}

}  // namespace
}  // namespace zirvel::exercise

#include "app/features/simulators/sims/exercise/view/ex_cell_painter.h"

namespace zirvel::exercise {
namespace {

QStringList cellTexts(const ExCell& cell, std::optional<double> minLabel, QSize size)
{
    RecordingDevice device(size);
    QPainter p(&device);
    ExCellPainter(cell, chartStyle(), minLabel).paint(p, QSizeF(size));
    p.end();
    return device.texts();
}

TEST(ExPaintersTest, TheCellShowsEachAtpLabelWhileItFades)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    ExCell cell;
    cell.events = {{0, ExFate::aerobic}, {1.0, ExFate::anaerobic}};
    cell.time = 1.75;  // ages 1.75 and 0.75: both labels showing
    EXPECT_EQ(cellTexts(cell, std::nullopt, {400, 200}),
              (QStringList{QStringLiteral("+32 ГФА"), QStringLiteral("+2 ГФА")}));
    cell.time = 2.19;  // the aerobic label has all but faded
    EXPECT_EQ(cellTexts(cell, std::nullopt, {400, 200}), QStringList{QStringLiteral("+2 ГФА")});
    EXPECT_TRUE(cellTexts(cell, std::nullopt, {0, 0}).isEmpty());

    // On a small board in the compact layout the labels stay 12.1 px on the screen.
    const ExCellPainter compact(cell, chartStyle(), 12.1);
    EXPECT_DOUBLE_EQ(compact.labelSize(0.5), 24.2);
    EXPECT_DOUBLE_EQ(compact.labelSize(2), 11);
    EXPECT_DOUBLE_EQ(ExCellPainter(cell, chartStyle()).labelSize(0.5), 11);
}

// A label grown to its least screen size on a very small board, or on a board much wider than
// it is high, is moved inside the picture instead of being drawn past its edge.
TEST(ExPaintersTest, AGrownAtpLabelStaysInsideThePicture)
{
    L10n::current().setTable(QStringLiteral("mn"), {});
    ExCell cell;
    cell.events = {{0, ExFate::aerobic}, {0.2, ExFate::anaerobic}};
    cell.time = 0.9;
    for (const QSize size : {QSize(80, 40), QSize(60, 60), QSize(400, 40)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        RecordingDevice device(size);
        {
            QPainter p(&device);
            ExCellPainter(cell, chartStyle(), 12.1).paint(p, QSizeF(size));
        }
        int labels = 0;
        for (const PaintRecord& r : device.records()) {
            const bool pill = r.kind == PaintRecord::Kind::Path && r.filled()
                              && r.fillColor().rgb() == QColor(0xEAB308).rgb();
            if (pill || r.kind == PaintRecord::Kind::Text) {
                labels += r.kind == PaintRecord::Kind::Text;
                EXPECT_TRUE(QRectF(-0.5, -0.5, size.width() + 1, size.height() + 1).contains(r.deviceBounds()))
                    << r.describe().toStdString();
            }
        }
        EXPECT_EQ(labels, 2);
    }
}

}  // namespace
}  // namespace zirvel::exercise

namespace zirvel::exercise {
namespace {

TEST(ExPaintersTest, ThePreviewChartIsWorkedOutOnceAndShowsTheSprintInTheFirstEighth)
{
    const ExChartPainter& chart = ExPreviewPainter::chart();
    EXPECT_EQ(&chart, &ExPreviewPainter::chart());
    ASSERT_FALSE(chart.samples.empty());
    EXPECT_EQ(chart.samples.back().time, 240);
    RecordingDevice device({400, 150});
    {
        QPainter p(&device);
        chart.paint(p, QSizeF(400, 150));
    }
    EXPECT_TRUE(device.texts().isEmpty()) << "no label shows";
    const PaintRecord* band = nullptr;
    for (const PaintRecord& r : device.records()) {
        if (r.kind == PaintRecord::Kind::Rect && r.filled()
            && r.fillColor().rgb() == QColor(0xF0662B).rgb())
            band = &r;
    }
    ASSERT_TRUE(band);
    EXPECT_NEAR(band->rect.left(), 0.288, 1e-9);
    EXPECT_NEAR(band->rect.width(), (396 - 0.288) / 8, 1e-9);
    EXPECT_TRUE(record(ExPreviewPainter(), {0, 0}).empty());
}

}  // namespace
}  // namespace zirvel::exercise
