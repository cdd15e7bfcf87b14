#include "app/features/simulators/sims/kidney/view/kd_dialyser_painter.h"

#include "platform/ui/paint/recording_device.h"

#include <gtest/gtest.h>
#include <map>

namespace zirvel::kidney {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> paintStage(const KdDialysis& d, double phase, QSizeF size)
{
    RecordingDevice device(QSize(600, 400));
    {
        QPainter p(&device);
        KdDialyserPainter(d, phase).paint(p, size);
    }
    return device.records();
}

// Glyphs of each kind drawn after the kept picture, in the blood (inside the fibre) and outside.
std::map<std::pair<KdKind, bool>, int> glyphs(const std::vector<PaintRecord>& records, QSizeF size)
{
    const QRectF fibre = KdDialyserLayout::of(size).fibre;
    std::map<std::pair<KdKind, bool>, int> out;
    bool after = false;
    for (const PaintRecord& r : records) {
        if (r.kind == PaintRecord::Kind::PictureEnd)
            after = true;
        if (!after || r.kind != PaintRecord::Kind::Path || !r.filled())
            continue;
        for (KdKind kind : {KdKind::urea, KdKind::glucose, KdKind::protein, KdKind::cell}) {
            if ((r.fillColor().rgb() & 0xFFFFFF) == (kdKindColor(kind).rgb() & 0xFFFFFF))
                ++out[{kind, fibre.contains(r.deviceBounds().center())}];
        }
    }
    // A protein is three beads.
    for (bool blood : {true, false})
        out[{KdKind::protein, blood}] /= 3;
    return out;
}

TEST(KdDialyserPainter, ParticlesCrossAsTheModelSays)
{
    struct Row {
        bool matched;
        double hours;
        int ureaBlood, glucoseBlood, ureaSolution, glucoseSolution;
    };
    const Row rows[] = {{true, 0, 10, 6, 0, 6}, {false, 0, 10, 6, 0, 0}, {false, 4, 4, 3, 6, 3}, {true, 4, 4, 6, 6, 6}};
    for (QSizeF size : {QSizeF(560, 330), QSizeF(300, 110)}) {
        for (const Row& r : rows) {
            KdDialysis d(r.matched);
            d.setHours(r.hours);
            auto counts = glyphs(paintStage(d, 0.37, size), size);
            const auto g = [&](KdKind kind, bool blood) { return counts[{kind, blood}]; };
            SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " matched " << r.matched
                                            << " at " << r.hours << " h");
            EXPECT_EQ(g(KdKind::urea, true), r.ureaBlood);
            EXPECT_EQ(g(KdKind::glucose, true), r.glucoseBlood);
            EXPECT_EQ(g(KdKind::urea, false), r.ureaSolution);
            EXPECT_EQ(g(KdKind::glucose, false), r.glucoseSolution);
            EXPECT_EQ(g(KdKind::protein, true), 3);
            EXPECT_EQ(g(KdKind::cell, true), 3);
            EXPECT_EQ(g(KdKind::protein, false) + g(KdKind::cell, false), 0);
        }
    }
}

TEST(KdDialyserPainter, AStillPhaseGivesAStillPicture)
{
    KdDialysis d(false);
    d.setHours(2);
    const std::vector<PaintRecord> a = paintStage(d, 0.2, {560, 330});
    const std::vector<PaintRecord> b = paintStage(d, 0.2, {560, 330});
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(a[i].deviceBounds(), b[i].deviceBounds()) << i;
    const std::vector<PaintRecord> moved = paintStage(d, 0.3, {560, 330});
    EXPECT_NE(moved.back().deviceBounds(), a.back().deviceBounds());
    EXPECT_TRUE(paintStage(d, 0.2, {0, 330}).empty());
}

}  // namespace
}  // namespace zirvel::kidney
