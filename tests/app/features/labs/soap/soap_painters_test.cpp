#include "app/features/labs/soap/view/soap_painters.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QtMath>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace zirvel::labs::soap;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

std::unique_ptr<RecordingDevice> record(QSize size, const std::function<void(QPainter&)>& draw)
{
    auto device = std::make_unique<RecordingDevice>(size);
    QPainter p(device.get());
    draw(p);
    p.end();
    return device;
}

// The stage at its design size (u = 1 on a 480 × 320 card).
std::unique_ptr<RecordingDevice> stage(const SoapStageLook& look, QSize size = {480, 320})
{
    return record(size, [&](QPainter& p) {
        SoapStagePainter(SoapStageGeo(size.width(), size.height(), look.step), look).paint(p, QSizeF(size));
    });
}

SoapStageLook lookAt(SoapStep step)
{
    SoapStageLook look;
    look.step = step;
    look.oil = soapColours().olive;
    look.batter = soapColours().batter;
    look.gramsLabel = QStringLiteral("200 г");
    return look;
}

}  // namespace

TEST(SoapPainters, TheOilLevelFollowsTheShownGrams)
{
    for (const auto& [grams, level] : {std::pair{100.0, 199.333}, {200.0, 162.667}, {300.0, 126.0}}) {
        SoapStageLook look = lookAt(SoapStep::oil);
        look.shownGrams = grams;
        const auto device = stage(look);
        bool found = false;
        for (const PaintRecord& r : device->records())
            if (r.kind == PaintRecord::Kind::Rect && r.filled() && r.fillColor() == look.oil) {
                EXPECT_NEAR(r.rect.top(), level, 0.01) << grams << " g";
                found = true;
            }
        EXPECT_TRUE(found) << grams << " g";
    }
}

TEST(SoapPainters, MoreLyeLeavesMorePelletsOnTheBottomWithinTwoToSeven)
{
    const QColor pellets = soapColours().pellets;
    for (const auto& [ratio, n] : {std::pair{0.0, 2}, {22 / 27.0, 4}, {28 / 27.0, 6}, {3.0, 7}}) {
        SoapStageLook look = lookAt(SoapStep::lye);
        look.ratio = ratio;
        int bottom = 0;
        const auto device = stage(look);
        for (const PaintRecord& r : device->records())
            if (r.kind == PaintRecord::Kind::Ellipse && r.filled() && r.fillColor() == pellets
                && r.rect.center().y() >= 240)
                ++bottom;
        EXPECT_EQ(bottom, n) << ratio;
    }
}

TEST(SoapPainters, TheRestingWhiskLeansWithTheLastStrokeAndOutlinesKeepTheirLeastWidth)
{
    const auto handleAngle = [](const RecordingDevice& device) {
        for (const PaintRecord& r : device.records())
            if (r.kind == PaintRecord::Kind::Line && r.line.p1() == QPointF(0, 0) && r.line.p2() == QPointF(0, 70))
                return qRadiansToDegrees(std::atan2(r.transform.m12(), r.transform.m11()));
        ADD_FAILURE() << "no whisk handle";
        return 0.0;
    };
    for (const auto& [stirs, angle] : {std::pair{0, -7.0}, {1, 7.0}, {2, -7.0}, {3, 7.0}}) {
        SoapStageLook look = lookAt(SoapStep::stir);
        look.stirs = stirs;
        EXPECT_NEAR(handleAngle(*stage(look)), angle, 1e-6) << stirs << " strokes";
    }

    // On a tiny stage (u = 0.4) the pot's 3.5 outline is drawn 2.625 / 0.4 wide.
    SoapStageLook look = lookAt(SoapStep::stir);
    const auto tiny = stage(look, {160, 100});
    double widest = 0;
    for (const PaintRecord& r : tiny->records())
        if (r.stroked() && r.strokeColor() == QColor::fromRgba(0xFF2A1F1D))
            widest = std::max(widest, r.pen.widthF());
    EXPECT_DOUBLE_EQ(widest, 9);  // the handle, 9 at every scale
    bool potOutline = false;
    for (const PaintRecord& r : tiny->records())
        potOutline |= r.stroked() && std::abs(r.pen.widthF() - 2.625 / 0.4) < 1e-9;
    EXPECT_TRUE(potOutline);
}

TEST(SoapPainters, SoapBarsDrawNothingInAnEmptyBox)
{
    SoapBarsPainter bars(soapColours().batter);
    EXPECT_TRUE(record({10, 10}, [&](QPainter& p) { bars.paint(p, QSizeF(0, 100)); })->records().empty());
    EXPECT_TRUE(record({10, 10}, [&](QPainter& p) { bars.paint(p, QSizeF(300, 0)); })->records().empty());
    EXPECT_FALSE(record({400, 100}, [&](QPainter& p) { bars.paint(p, QSizeF(400, 100)); })->records().empty());
}
