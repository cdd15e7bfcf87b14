#include "app/features/simulators/sims/photosynthesis/view/ps_stage_painters.h"

#include "platform/ui/paint/recording_device.h"
#include "../sim_screen_host.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel::photosynthesis {
namespace {

using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

const QSize kStage(520, 340);

std::vector<PaintRecord> record(const platform::ui::Painter& painter)
{
    RecordingDevice device(kStage);
    {
        QPainter p(&device);
        painter.paint(p, QSizeF(kStage));
    }
    return device.records();
}

int filledIn(const std::vector<PaintRecord>& records, QRgb colour)
{
    int n = 0;
    for (const PaintRecord& r : records)
        n += r.filled() && r.fillColor().rgba() == colour;
    return n;
}

PsConditions at(PsChange change)
{
    return PsConditions{}.copyWith(change);
}

// Writes the stages where a developer can look at them (ZIRVEL_PS_SHOTS=folder).
void maybeSave(const platform::ui::Painter& painter, const char* name)
{
    const QByteArray dir = qgetenv("ZIRVEL_PS_SHOTS");
    if (dir.isEmpty())
        return;
    QImage image(kStage, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.paint(p, QSizeF(kStage));
    p.end();
    image.save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

TEST(PsStagePainters, TheBeamAndFilterFollowTheLamp)
{
    const PsBubbleStagePainter lit(at({.light = PsLight::red}), {{0.2, 0, 2}, {0.6, 1, 2.2}});
    const PsBubbleStagePainter dark(at({.lampOn = false, .light = PsLight::red}), {});
    maybeSave(lit, "bubbles-red");
    maybeSave(PsBubbleStagePainter(at({.distance = 30, .shield = false}), {{0.3, 0, 2}, {0.95, 0, 2}}), "bubbles-30cm");
    maybeSave(PsIndicatorStagePainter(at({.distance = 20}), -0.8), "indicator-20cm");
    // The red filter glass over the lit head; none on the dark one.
    const QRgb filterGlass = 0x8CE0453A;  // 55 % of the filter's red
    EXPECT_GT(filledIn(record(lit), filterGlass), 0);
    EXPECT_EQ(filledIn(record(dark), filterGlass), 0);
}

TEST(PsStagePainters, TheThermometerShowsTheWaterTheLampWarms)
{
    // The highest red fill: the column above the thermometer's bulb.
    const auto columnTop = [](const PsConditions& c) {
        double top = 1e9;
        for (const PaintRecord& r : record(PsBubbleStagePainter(c, {}))) {
            if (r.filled() && r.fillColor().rgba() == 0xFFD94B3D)
                top = std::min(top, r.deviceBounds().top());
        }
        return top;
    };
    const double cold = columnTop(at({.temp = 5}));
    const double warm = columnTop(at({.temp = 25}));
    const double heated = columnTop(at({.distance = 2, .shield = false, .temp = 25}));
    EXPECT_LT(warm, cold);    // the column stands higher on the screen
    EXPECT_LT(heated, warm);  // 40 °C under the unshielded lamp at 2 cm
}

TEST(PsStagePainters, TheIndicatorStageRedrawsOnlyForANewShiftOrSetUp)
{
    const PsIndicatorStagePainter a(PsConditions{}, 0.3);
    EXPECT_FALSE(a.shouldRepaint(PsIndicatorStagePainter(PsConditions{}, 0.3)));
    EXPECT_TRUE(a.shouldRepaint(PsIndicatorStagePainter(PsConditions{}, 0.31)));
    EXPECT_TRUE(a.shouldRepaint(PsIndicatorStagePainter(at({.distance = 11}), 0.3)));
    // The plant's tube takes the indicator's colour of the shift; the control stays orange-red.
    EXPECT_GT(filledIn(record(PsIndicatorStagePainter(PsConditions{}, 0)), 0xFFE4573D), 1);
}

}  // namespace
// The kept lamp side looks as the one drawn in full, on whole pixels and off them, at both stages
// and two sizes; the bubbles are drawn over it, and a new set-up keeps a picture of its own.
TEST(PsStagePainters, TheKeptLampSideMatchesTheDrawnOne)
{
    const std::vector<PsBubble> bubbles{{.rise = 0.3}, {.rise = 0.6}, {.rise = 0.97}};
    struct Case {
        PsConditions conditions;
        bool indicator;
        QSizeF size;
        QPointF offset;
    } cases[] = {{at({.distance = 6}), false, QSizeF(kStage), {0, 0}},
                 {at({.distance = 20, .light = PsLight::red, .shield = true}), false, QSizeF(kStage), {0.4, 0.7}},
                 {at({.distance = 12, .lampOn = false}), false, {300, 420}, {0.5, 0.25}},
                 {at({.distance = 15}), true, QSizeF(kStage), {0.3, 0.6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conditions.key().toStdString());
        const auto check = [&](const platform::ui::Painter& painter) {
            // Within 4 levels: the see-through beam and glow blend into the kept picture's
            // pixels rather than into the bench's.
            EXPECT_LE(keptPartsDifference(painter, c.size, c.offset, psKeepLampSide, 2), 4);
        };
        if (c.indicator)
            check(PsIndicatorStagePainter(c.conditions, 0.4));
        else
            check(PsBubbleStagePainter(c.conditions, bubbles));
    }
    // The bubbles move over the kept picture.
    const QImage some = paintedWithKeeping(PsBubbleStagePainter(at({.distance = 6}), bubbles), QSizeF(kStage), {},
                                           psKeepLampSide, true);
    const QImage none = paintedWithKeeping(PsBubbleStagePainter(at({.distance = 6}), {}), QSizeF(kStage), {},
                                           psKeepLampSide, true);
    EXPECT_GT(test_support::largestDifference(some, none), 60);
    // The lamp moved: its picture is not the nearer lamp's.
    const QImage far = paintedWithKeeping(PsBubbleStagePainter(at({.distance = 30}), {}), QSizeF(kStage), {},
                                          psKeepLampSide, true);
    EXPECT_GT(test_support::largestDifference(far, none), 60);
}

}  // namespace zirvel::photosynthesis
