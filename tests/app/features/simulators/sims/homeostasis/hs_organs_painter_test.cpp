#include "app/features/simulators/sims/homeostasis/view/hs_organs_painter.h"

#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/image_difference.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::homeostasis {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

std::vector<PaintRecord> record(const HsOrgansInputs& in, QSizeF size = {170, 250})
{
    RecordingDevice device(size.toSize());
    {
        QPainter p(&device);
        HsOrgansPainter(in).paint(p, size);
    }
    return device.records();
}

bool sameRgb(const QColor& c, QRgb rgb)
{
    return (c.rgb() & 0xFFFFFF) == (rgb & 0xFFFFFF);
}

// Discs in one filled path of the colour.
int discsFilled(const std::vector<PaintRecord>& records, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Path && r.filled() && !r.stroked()
            && sameRgb(r.fillColor(), colour))
            for (int i = 0; i < r.path.elementCount(); ++i)
                n += r.path.elementAt(i).isMoveTo();
    return n;
}

TEST(HsOrgansPainterTest, EveryBoardShapeParsesInsideItsExtent)
{
    const bio::BkShapes& s = hsOrganShapes();
    ASSERT_EQ(s.length(), 22);
    for (int i = 0; i < s.length(); ++i)
        EXPECT_FALSE(s[i].isEmpty()) << i;
    EXPECT_EQ(s[0].boundingRect(), QRectF(QPointF(-90, 237.8), QPointF(440, 303.4)));
    EXPECT_EQ(s[4].boundingRect(), QRectF(QPointF(258, 56), QPointF(326, 124)));
    const QRectF belly = s[10].boundingRect();
    EXPECT_NEAR(belly.top(), 334, 0.01);
    EXPECT_NEAR(belly.bottom(), 442, 0.01);
    EXPECT_EQ(s[15].boundingRect(), QRectF(QPointF(113, 164), QPointF(131, 182)));
}

TEST(HsOrgansPainterTest, GranulesAndHormoneDotsShowTheModelsLevels)
{
    const struct {
        double fill;
        int liver;
    } liver[] = {{0.75, 11}, {0.03, 0}, {1, 14}, {1.5, 14}};
    for (const auto& c : liver)
        EXPECT_EQ(HsOrgansPainter::liverGranules(c.fill), c.liver) << c.fill;
    EXPECT_EQ(HsOrgansPainter::muscleGranules(0.7), 8);
    EXPECT_EQ(HsOrgansPainter::hormoneDots(0), 0);
    EXPECT_EQ(HsOrgansPainter::hormoneDots(0.15), 1);
    EXPECT_EQ(HsOrgansPainter::betaColour(0), 0xFFB9CBE3u);
    EXPECT_EQ(HsOrgansPainter::betaColour(1), kHsInsulinBlue);

    // No insulin: pale β cells and no insulin dots; glucagon still falls.
    HsGlucose sick;
    sick.setBody(HsBody::noInsulin);
    const HsOrgansInputs in = HsOrgansInputs::of(sick, 0.5);
    EXPECT_EQ(in.insulin, 0);
    const auto records = record(in);
    EXPECT_EQ(discsFilled(records, 0xFFB9CBE3), 6);
    EXPECT_EQ(discsFilled(records, kHsInsulinBlue), 0);
    EXPECT_GE(discsFilled(records, kHsGlucagonOrange), 1);
}

TEST(HsOrgansPainterTest, OnlyTheArrowsOfWhatHappensAreDrawn)
{
    struct Case {
        const char* name;
        bool storing, releasing, uptake;
    };
    const Case cases[] = {{"none", false, false, false},
                          {"storing, uptake", true, false, true},
                          {"releasing", false, true, false}};
    HsOrgansInputs base;
    base.insulin = 0;
    base.glucagon = 0;
    const int baseBlue = discsFilled(record(base), kHsInsulinBlue);
    for (const Case& c : cases) {
        HsOrgansInputs in = base;
        in.storing = c.storing;
        in.releasing = c.releasing;
        in.uptake = c.uptake;
        const auto records = record(in);
        // Each arrow's head is a filled triangle in its colour.
        EXPECT_EQ(discsFilled(records, kHsInsulinBlue) - baseBlue, int(c.storing) + int(c.uptake))
            << c.name;
        EXPECT_EQ(discsFilled(records, kHsGlucagonOrange), int(c.releasing)) << c.name;
    }
}

TEST(HsOrgansPainterTest, TheBoardIsCentredOnWideStages)
{
    // The cream fill covers the canvas; the board's drawing stays inside x 85..255.
    const auto records = record(HsOrgansInputs{}, QSizeF(340, 250));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().rect, QRectF(0, 0, 340, 250));
    for (const PaintRecord& r : records)
        if (r.kind == PaintRecord::Kind::Path && sameRgb(r.fillColor(), 0xFFF3EBD3)) {
            const QRectF at = r.transform.mapRect(r.path.boundingRect());
            EXPECT_GE(at.left(), 85);
            EXPECT_LE(at.right(), 255);
        }
}

QImage drawBoard(const HsOrgansInputs& in, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    HsOrgansPainter(in).paint(p, QSizeF(size));
    return image;
}

// The islet (between changes of its colours) and the glucose tokens come from kept images; the
// board must look as the board drawn in full, at a whole and at a fractional scale, and a new
// level must show at once (the image follows its key, not the first frame).
TEST(HsOrgansPainterTest, TheKeptBoardLooksAsTheBoardDrawnInFull)
{
    HsOrgansInputs fed;
    fed.glucose = 8.2;
    fed.insulin = 0.7;
    fed.glucagon = 0.05;
    fed.liverGlycogen = 0.4;
    fed.muscleGlycogen = 0.9;
    fed.storing = fed.uptake = true;
    fed.clock = 1.3;
    HsOrgansInputs fasting;
    fasting.glucose = 3.6;
    fasting.insulin = 0;
    fasting.glucagon = 0.8;
    fasting.liverGlycogen = 0.1;
    fasting.muscleGlycogen = 0.5;
    fasting.releasing = true;
    fasting.clock = 2.9;
    for (const QSize size : {QSize(340, 500), QSize(227, 333)})
        for (const HsOrgansInputs& in : {fed, fasting}) {
            SCOPED_TRACE(std::to_string(size.width()) + (in.storing ? " fed" : " fasting"));
            HsOrgansPainter::keepStillParts(false);
            const QImage full = drawBoard(in, size);
            HsOrgansPainter::keepStillParts(true);
            drawBoard(in, size);  // keeps the images
            // At a scale that is not whole (a small window) the token's image, drawn once at a
            // whole-pixel place, rounds up to 3 levels apart from the token drawn there directly.
            EXPECT_LE(test_support::largestDifference(full, drawBoard(in, size)),
                      size.width() == 340 ? 1 : 3);
        }
    // After the fasting board, the fed board's islet comes back as it was.
    HsOrgansPainter::keepStillParts(false);
    const QImage full = drawBoard(fed, {340, 500});
    HsOrgansPainter::keepStillParts(true);
    EXPECT_LE(test_support::largestDifference(full, drawBoard(fed, {340, 500})), 1);
}

}  // namespace
}  // namespace zirvel::homeostasis
