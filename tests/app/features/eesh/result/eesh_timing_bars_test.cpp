#include "app/data/models/eesh_attempt.h"
#include "app/features/eesh/result/eesh_timing_bars.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

std::shared_ptr<const EeshTiming> timingOf(std::initializer_list<int> seconds)
{
    EeshAttempt a;
    int n = 0;
    for (int s : seconds) {
        EeshTask t;
        t.id = t.no = QString::number(++n);
        t.points = 1;
        a.tasks.push_back(t);
        EeshTaskResult r;
        r.answered = true;
        r.correct = n % 2 == 1;  // odd tasks right, even ones wrong
        a.results[t.id] = r;
        a.timeSpent[t.id] = s;
    }
    return std::make_shared<const EeshTiming>(EeshTiming::of(a));
}

struct Drawn {
    std::vector<PaintRecord> bars;  // filled paths, in drawing order
    std::vector<PaintRecord> dashes;
    QStringList texts;
};

Drawn draw(const std::shared_ptr<const EeshTiming>& timing, size_t selected, QSizeF size)
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        EeshTimingBarsPainter(timing, selected).paint(p, size);
    }
    Drawn d;
    for (const PaintRecord& r : device.records()) {
        if (r.kind != PaintRecord::Kind::Path)
            continue;
        if (r.filled())
            d.bars.push_back(r);
        else if (r.strokeColor() == QColor::fromRgba(0xFF7A6B63))
            d.dashes.push_back(r);
    }
    d.texts = device.texts();
    return d;
}

}  // namespace

TEST(EeshTimingBarsTest, BarsStandOnTheBaseScaledToTheChartTop)
{
    const QSizeF size(400, 202);
    const Drawn d = draw(timingOf({40, 120, 120, 0}), 1, size);
    ASSERT_EQ(d.bars.size(), 4u);
    // top = 129.6, so 120 s fills 200 × 120 / 129.6 px; a 0 s bar keeps 3 px.
    const double expected[] = {200 * 40 / 129.6, 200 * 120 / 129.6, 200 * 120 / 129.6, 3};
    for (size_t i = 0; i < 4; ++i) {
        const QRectF b = d.bars[i].bounds();
        EXPECT_NEAR(b.height(), expected[i], 1.0) << d.bars[i].describe().toStdString();
        EXPECT_NEAR(b.bottom(), 200, 1.0) << i;
        EXPECT_EQ(d.bars[i].fillColor(), QColor::fromRgba(i % 2 == 0 ? 0xFF1A936F : 0xFFD94B3D)) << i;
        EXPECT_DOUBLE_EQ(d.bars[i].pen.widthF(), i == 1 ? 3.0 : 1.2) << i;
    }
    // Four bars and three 4 px gaps share the width.
    EXPECT_NEAR(d.bars[1].bounds().left() - d.bars[0].bounds().right(), 4, 1.0);
    EXPECT_NEAR(d.bars[3].bounds().right(), 400, 1.0);

    ASSERT_EQ(d.dashes.size(), 1u);
    // 70 s average: (202 − 2) × 70 / 129.6 above the bottom.
    const QRectF line = d.dashes[0].bounds();
    EXPECT_NEAR(line.center().y(), 202 - 200 * 70 / 129.6, 1.5);
    EXPECT_NEAR(line.left(), 0, 1.5);
    EXPECT_NEAR(line.right(), 400, 1.5);
    EXPECT_TRUE(d.texts.contains(QString::fromUtf8("дундаж 1.2 мин"))) << d.texts.join("|").toStdString();
}

TEST(EeshTimingBarsTest, DashesAreFivePixelsEveryNineAndTheLastIsCut)
{
    // 22 px: dashes at 0–5, 9–14, 18–22 (cut).
    const Drawn d = draw(timingOf({10}), 0, QSizeF(22, 100));
    ASSERT_EQ(d.dashes.size(), 1u);
    const QPainterPath& path = d.dashes[0].path;
    std::vector<double> starts, ends;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        (e.isMoveTo() ? starts : ends).push_back(e.x);
    }
    EXPECT_EQ(starts, (std::vector<double>{0, 9, 18}));
    EXPECT_EQ(ends, (std::vector<double>{5, 14, 22}));
}

TEST(EeshTimingBarsTest, EveryPointOfTheChartSelectsABar)
{
    struct Row {
        double x;
        size_t count;
        double width;
        size_t bar;
    };
    // 4 bars over 400 px: slots 97 wide, 4 px gaps.
    const Row rows[] = {{0, 4, 400, 0}, {96, 4, 400, 0}, {99, 4, 400, 0}, {101.5, 4, 400, 1},
                        {399, 4, 400, 3}, {-5, 4, 400, 0}, {900, 4, 400, 3}, {10, 1, 50, 0}};
    for (const Row& r : rows)
        EXPECT_EQ(eesh_timing::slotAt(r.x, r.count, r.width), std::optional<size_t>(r.bar)) << r.x;
    EXPECT_FALSE(eesh_timing::slotAt(10, 0, 400));
    const QRectF slot = eesh_timing::slotRect(1, 4, QSizeF(400, 100));
    EXPECT_DOUBLE_EQ(slot.left(), 101);
    EXPECT_DOUBLE_EQ(slot.width(), 97);
    // 31 bars sit 2 px apart.
    EXPECT_DOUBLE_EQ(eesh_timing::slotRect(1, 31, QSizeF(400, 100)).left() -
                         eesh_timing::slotRect(0, 31, QSizeF(400, 100)).right(), 2);
}
