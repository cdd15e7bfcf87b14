#include "app/features/simulators/sims/lungs/view/ln_spiro_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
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

}  // namespace
}  // namespace zirvel::lungs
