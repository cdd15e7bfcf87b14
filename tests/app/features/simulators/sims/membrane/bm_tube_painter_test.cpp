#include "app/features/simulators/sims/membrane/model/bm_geometry.h"
#include "app/features/simulators/sims/membrane/view/bm_tube_painter.h"
#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <cmath>
#include <memory>
#include <set>

namespace zirvel::membrane {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::unique_ptr<RecordingDevice> draw(const platform::ui::Painter& painter, QSizeF size)
{
    auto device = std::make_unique<RecordingDevice>(size.toSize() + QSize(2, 2));
    QPainter p(device.get());
    painter.paint(p, size);
    p.end();
    return device;
}

// The (width, height) factors of what is drawn stretched unevenly: only the potato is.
std::set<std::pair<double, double>> stretches(const RecordingDevice& d, double scale)
{
    std::set<std::pair<double, double>> out;
    for (const PaintRecord& r : d.records()) {
        const double a = r.transform.m11() / scale;
        const double b = r.transform.m22() / scale;
        if (std::abs(a - b) > 1e-9)
            out.insert({std::round(a * 1e6) / 1e6, std::round(b * 1e6) / 1e6});
    }
    return out;
}

TEST(BmTubePainter, PotatoShowsTheChangeSoFar)
{
    const QSizeF cell(60, 200);
    const double s = bmTubeScale(cell);
    const struct {
        std::optional<double> change;
        double progress;
        std::set<std::pair<double, double>> factors;
    } cases[] = {
        {std::nullopt, 1, {}},            // not weighed yet: the solution only
        {-20, 0, {{1, 0.92}}},            // starting size
        {-20, 1, {{0.88, 0.644}}},
        {20, 1, {{1.12, 1.196}}},
        {20, 0.5, {{1.06, 1.058}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change.value_or(-999) * 10 + c.progress);
        EXPECT_EQ(stretches(*draw(BmTubePainter(0.3, c.change, c.progress), cell), s), c.factors);
    }
    EXPECT_TRUE(draw(BmTubePainter(0.3, 5, 1), QSizeF(60, 3))->records().empty());
}

TEST(BmTubePainter, RepaintsOnlyWhenItsInputsChange)
{
    const BmTubePainter a(0.2, 5.0, 0.5);
    EXPECT_FALSE(BmTubePainter(0.2, 5.0, 0.5).shouldRepaint(a));
    EXPECT_TRUE(BmTubePainter(0.3, 5.0, 0.5).shouldRepaint(a));
    EXPECT_TRUE(BmTubePainter(0.2, std::nullopt, 0.5).shouldRepaint(a));
    EXPECT_TRUE(BmTubePainter(0.2, 5.0, 0.6).shouldRepaint(a));
}

// The back pass replays the kept bench and draws the rack's base under the row; the front pass
// draws only the top bar. Both at the tubes' own scale, so they shrink together.
TEST(BmTubeStagePainter, PassesShareTheTubesScale)
{
    for (const QSizeF size : {QSizeF(640, 240), QSizeF(420, 150)}) {
        SCOPED_TRACE(size.width());
        const double label = 40;
        const double row = size.height() - 30;
        const double s = bmTubeScale(QSizeF((size.width() - label) / 7, row));
        const auto back = draw(BmTubeStagePainter(7, label, row, false), size);
        const auto front = draw(BmTubeStagePainter(7, label, row, true), size);
        ASSERT_FALSE(back->ofKind(PaintRecord::Kind::PictureBegin).empty());
        EXPECT_EQ(back->ofKind(PaintRecord::Kind::PictureBegin).front()->text, bmTubeStageKey(size, label, row));
        EXPECT_TRUE(front->ofKind(PaintRecord::Kind::PictureBegin).empty());
        const PaintRecord& bar = front->records().front();
        EXPECT_NEAR(bar.transform.m11(), s, 1e-9);
        const double e = bmRackHalfSpan(7, label, size.width(), s);
        EXPECT_NEAR(bar.deviceBounds().width(), (2 * e + 4) * s, 1e-6);
        EXPECT_NEAR(bar.deviceBounds().center().x(), label + (size.width() - label) / 2, 1e-6);
    }
    EXPECT_TRUE(draw(BmTubeStagePainter(0, 40, 200, false), QSizeF(600, 240))->records().empty());
}

}  // namespace
}  // namespace zirvel::membrane
