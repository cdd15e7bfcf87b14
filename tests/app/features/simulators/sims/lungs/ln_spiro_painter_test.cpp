#include "../sim_screen_host.h"
#include "app/features/simulators/sims/lungs/view/ln_spiro_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace zirvel::lungs {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSize kCanvas(442, 340);  // a plot of 400 × 300

struct Drawn {
    std::vector<PaintRecord> records;
    QStringList texts;
};

Drawn draw(const LnSpiroPainter& painter)
{
    RecordingDevice device(kCanvas);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(kCanvas));
    }
    return {device.records(), device.texts()};
}

LnRing<LnSample> ring(std::initializer_list<LnSample> samples)
{
    LnRing<LnSample> r(64);
    for (const LnSample& s : samples)
        r.push_back(s);
    return r;
}

std::vector<const PaintRecord*> stroked(const Drawn& d, QRgb colour)
{
    std::vector<const PaintRecord*> out;
    for (const PaintRecord& r : d.records) {
        if (r.stroked() && r.strokeColor().rgba() == colour)
            out.push_back(&r);
    }
    return out;
}

struct LnSpiroPainterTest : ::testing::Test {
    void SetUp() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(LnSpiroPainterTest, GridLabelsFollowTheAxisTop)
{
    const LnRing<LnSample> none(4);
    const Drawn woman = draw(LnSpiroPainter(none, 0, 40, 4.5, 1.1, {}, {}, 0, 9.5));
    EXPECT_EQ(woman.texts, (QStringList{"0 л", "1 л", "2 л", "3 л", "4 л"}));
    EXPECT_TRUE(stroked(woman, kLnTrace).empty()) << "no trace and no dot without samples";
    const Drawn man = draw(LnSpiroPainter(none, 0, 40, 6.5, 1.2, {}, {}, 0, 9.5));
    EXPECT_EQ(man.texts.size(), 7);
}

TEST_F(LnSpiroPainterTest, WindowStartsAtZeroThenScrollsWithALeadIn)
{
    const LnRing<LnSample> early = ring({{0, 1.8}, {10, 2.3}});
    const Drawn d = draw(LnSpiroPainter(early, 10, 40, 4.5, 1.1, {}, {}, 1, 9.5));
    const auto trace = stroked(d, kLnTrace);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_DOUBLE_EQ(trace[0]->path.elementAt(1).x, 34 + 0.25 * 400) << "10 s of a 40 s window";
    EXPECT_TRUE(trace[0]->clipped);

    // At 100 s the window starts at 60: a sample 0.05 s before is drawn, one 0.2 s before is not.
    const LnRing<LnSample> late = ring({{59.8, 1.8}, {59.95, 1.9}, {80, 2.0}, {100, 2.3}});
    const Drawn lateDrawn = draw(LnSpiroPainter(late, 100, 40, 4.5, 1.1, {}, {}, 1, 9.5));
    const auto lateTrace = stroked(lateDrawn, kLnTrace);
    ASSERT_EQ(lateTrace.size(), 1u);
    const QPainterPath& path = lateTrace[0]->path;
    ASSERT_EQ(path.elementCount(), 3);
    EXPECT_LT(path.elementAt(0).x, 34) << "enters from left of the plot";
    EXPECT_DOUBLE_EQ(path.elementAt(2).x, 434) << "the newest sample at the right edge";
}

TEST_F(LnSpiroPainterTest, MarksAndTheMeasureArrow)
{
    const LnRing<LnSample> samples = ring({{0, 1.8}, {1, 2.0}});
    const Drawn oneDrawn = draw(LnSpiroPainter(samples, 1, 40, 4.5, 1.1, 4.2, {}, 1, 9.5));
    EXPECT_EQ(stroked(oneDrawn, kLnMark).size(), 1u) << "one line, no arrow";
    const Drawn bothDrawn = draw(LnSpiroPainter(samples, 1, 40, 4.5, 1.1, 4.2, 1.1, 1, 9.5));
    const auto both = stroked(bothDrawn, kLnMark);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_DOUBLE_EQ(both[0]->line.y1(), 30 + (1 - 4.2 / 4.5) * 300);
    EXPECT_DOUBLE_EQ(both[2]->path.elementAt(0).x, 442 - 22);
}

TEST_F(LnSpiroPainterTest, RepaintsOnNewSamplesTimeMarksOrAxis)
{
    const LnRing<LnSample> samples = ring({{0, 1.8}});
    const LnSpiroPainter base(samples, 5, 40, 4.5, 1.1, 3.0, {}, 7, 9.5);
    EXPECT_FALSE(base.shouldRepaint(LnSpiroPainter(samples, 5, 40, 4.5, 1.1, 3.0, {}, 7, 9.5)));
    EXPECT_FALSE(base.shouldRepaint(LnSpiroPainter(samples, 5, 26, 4.5, 1.2, 3.0, {}, 7, 9.5)))
        << "window and residual are not compared";
    EXPECT_TRUE(base.shouldRepaint(LnSpiroPainter(samples, 5, 40, 4.5, 1.1, 3.0, {}, 8, 9.5)));
    EXPECT_TRUE(base.shouldRepaint(LnSpiroPainter(samples, 5.1, 40, 4.5, 1.1, 3.0, {}, 7, 9.5)));
    EXPECT_TRUE(base.shouldRepaint(LnSpiroPainter(samples, 5, 40, 4.5, 1.1, {}, {}, 7, 9.5)));
    EXPECT_TRUE(base.shouldRepaint(LnSpiroPainter(samples, 5, 40, 4.5, 1.1, 3.0, 1.0, 7, 9.5)));
    EXPECT_TRUE(base.shouldRepaint(LnSpiroPainter(samples, 5, 40, 6.5, 1.1, 3.0, {}, 7, 9.5)));
    EXPECT_TRUE(base.shouldRepaint(LnSpiroPainter(samples, 5, 40, 4.5, 1.1, 3.0, {}, 7, 12.5)));
}

// Quiet breaths sampled every 0.05 s up to `until`, with one deep breath at 20 s.
LnRing<LnSample> breathing(double until)
{
    LnRing<LnSample> r(LnSpiro::kSampleRoom);
    for (int i = 0; i * 0.05 <= until + 1e-9; ++i) {
        const double t = i * 0.05;
        const double deep = std::abs(t - 21) < 1 ? 1.8 * std::sin((t - 20) * M_PI / 2) : 0;
        r.push_back({t, 2.6 + 0.4 * std::sin(t * 2 * M_PI / 4.5) + deep});
    }
    return r;
}

// The grid kept as one image and the trace's finished stretches kept while it scrolls look like
// the chart drawn in full: images made a breath earlier are shown again half a second later, the
// chart placed off whole pixels, at a second size and before the window starts to scroll.
TEST_F(LnSpiroPainterTest, TheKeptStretchesLookLikeTheTraceDrawnInFull)
{
    struct Case {
        double now;
        QSizeF size;
        QPointF offset;
    } cases[] = {{50, {1000, 420}, {0, 0}},
                 {50, {1000, 420}, {0.4, 0.7}},
                 {63.3, {560, 300}, {0.5, 0.25}},
                 {30, {1000, 420}, {0.25, 0}}};
    for (const Case& c : cases) {
        const LnRing<LnSample> earlier = breathing(c.now - 0.5);
        const LnRing<LnSample> samples = breathing(c.now);
        // The images are made on the earlier frame and blitted on the later one.
        paintedWithKeeping(LnSpiroPainter(earlier, c.now - 0.5, 40, 6.5, 1.2, 4.0, 2.2, 1, 9.5), c.size, c.offset,
                           lnKeepSpiroParts, true);
        const LnSpiroPainter painter(samples, c.now, 40, 6.5, 1.2, 4.0, 2.2, 1, 9.5);
        const int worst = keptPartsDifference(painter, c.size, c.offset, lnKeepSpiroParts, 2);
        EXPECT_LE(worst, 2) << c.now << " s at " << c.size.width() << " moved " << c.offset.x() << "," << c.offset.y();
        // The kept picture has the trace in it (a blank chart would pass a lax comparison).
        const QImage kept = paintedWithKeeping(painter, c.size, c.offset, lnKeepSpiroParts, true);
        int traced = 0;
        for (int x = 40; x < kept.width() - 10; x += 7)
            for (int y = 0; y < kept.height(); ++y)
                traced += kept.pixel(x, y) == QColor::fromRgba(kLnTrace).rgb();
        EXPECT_GT(traced, (kept.width() - 50) / 7 / 2) << c.now;
    }
}

}  // namespace
}  // namespace zirvel::lungs
