#include "app/features/labs/bio_blind_spot/view/bio_blind_spot_painters.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace zirvel::labs::bio_blind_spot;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

std::unique_ptr<RecordingDevice> record(const platform::ui::Painter& painter, QSizeF size)
{
    auto device = std::make_unique<RecordingDevice>(QSize(400, 300));
    QPainter p(device.get());
    painter.paint(p, size);
    p.end();
    return device;
}

std::vector<double> penWidths(const RecordingDevice& d)
{
    std::vector<double> out;
    for (const PaintRecord& r : d.records())
        if (r.stroked())
            out.push_back(r.pen.widthF());
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

// The cross's round caps stay inside its box, and a tiny mark keeps strokes of at least 3.
TEST(BlindSpotPainters, TheCrossStaysInItsBoxAtAnySize)
{
    for (double side : {23.6, 10.0, 60.0}) {
        SCOPED_TRACE(side);
        const auto d = record(BsCrossPainter(), QSizeF(side, side));
        const auto lines = d->ofKind(PaintRecord::Kind::Line);
        ASSERT_EQ(lines.size(), 2u);
        const double w = std::max(0.17 * side, 3.0);
        for (const PaintRecord* r : lines) {
            EXPECT_DOUBLE_EQ(r->pen.widthF(), w);
            EXPECT_EQ(r->pen.capStyle(), Qt::RoundCap);
            const QRectF reach = QRectF(r->line.p1(), r->line.p2()).normalized().adjusted(-w / 2, -w / 2, w / 2, w / 2);
            EXPECT_TRUE(QRectF(0, 0, side, side).adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(reach));
        }
    }
    const auto dot = record(BsDotPainter(), QSizeF(30, 20));
    const auto discs = dot->ofKind(PaintRecord::Kind::Ellipse);
    ASSERT_EQ(discs.size(), 1u);
    EXPECT_EQ(discs[0]->rect, QRectF(5, 0, 20, 20));
}

// Whichever way the line runs, it is one rounded bar between its two ends.
TEST(BlindSpotPainters, TheLineRunsBetweenItsEndsEitherWay)
{
    for (const auto& [a, b] : {std::pair{60.0, 500.0}, std::pair{500.0, 60.0}}) {
        const BsLinePainter line(a, b, 120, 9.8);
        EXPECT_EQ(line.bar(), QRectF(60, 115.1, 440, 9.8));
    }
    EXPECT_FALSE(BsLinePainter(1, 2, 3, 4).shouldRepaint(BsLinePainter(1, 2, 3, 4)));
    EXPECT_TRUE(BsLinePainter(1, 2, 3, 4).shouldRepaint(BsLinePainter(1, 2, 3.5, 4)));
}

// A tiny glyph keeps readable strokes: the outline 2, the iris 1.5 and the lashes 1.6 at least;
// at its panel size (30 × 21) the widths follow the height.
TEST(BlindSpotPainters, EyeGlyphStrokesKeepTheirMinimum)
{
    struct Case {
        QSizeF size;
        bool open;
        std::vector<double> widths;  // sorted
    };
    const Case cases[] = {
        {{6, 4}, true, {1.5, 2}},
        {{6, 4}, false, {1.6, 1.6, 1.6, 2}},
        {{30, 21}, true, {1.68, 2.52}},
        {{30, 21}, false, {2.1, 2.1, 2.1, 2.52}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open ? "open" : "closed");
        SCOPED_TRACE(c.size.height());
        const auto widths = penWidths(*record(BsEyeGlyphPainter(c.open), c.size));
        ASSERT_EQ(widths.size(), c.widths.size());
        for (size_t i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths[i], c.widths[i], 1e-9);
    }
}

// The section's labels are drawn translated-as-given, the nerve's on two lines, at a size between
// 11 and 15 whatever the card's size.
TEST(BlindSpotPainters, SectionLabelsKeepTheirSizeBetweenElevenAndFifteen)
{
    const BsEyeLabels labels{.blindSpot = QStringLiteral("сохор толбо"),
                             .opticNerve = QStringLiteral("харааны мэдрэл"),
                             .retina = QStringLiteral("торлог")};
    for (const QSizeF size : {QSizeF(120, 80), QSizeF(260, 150), QSizeF(400, 300)}) {
        SCOPED_TRACE(size.width());
        const auto d = record(BsEyeSectionPainter(labels), size);
        EXPECT_EQ(d->texts(), (QStringList{"торлог", "сохор толбо", "харааны", "мэдрэл"}));
        for (const PaintRecord* t : d->ofKind(PaintRecord::Kind::Text)) {
            EXPECT_GE(t->font.pixelSize(), 11);
            EXPECT_LE(t->font.pixelSize(), 15);
        }
    }
    EXPECT_FALSE(BsEyeSectionPainter(labels).shouldRepaint(BsEyeSectionPainter(labels)));
}
