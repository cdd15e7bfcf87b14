#include "app/features/labs/cabbage/view/cabbage_painters.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <QtMath>
#include <gtest/gtest.h>

using namespace zirvel::labs::cabbage;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

std::unique_ptr<RecordingDevice> record(const platform::ui::Painter& painter, QSizeF size)
{
    auto device = std::make_unique<RecordingDevice>(size.toSize());
    QPainter p(device.get());
    painter.paint(p, size);
    p.end();
    return device;
}

// Records filled with exactly this colour.
int filledWith(const RecordingDevice& d, const QColor& c)
{
    int n = 0;
    for (const PaintRecord& r : d.records())
        n += r.filled() && r.fillColor() == c ? 1 : 0;
    return n;
}

const QColor kPurple = QColor::fromRgba(0xFF9C36B5);

}  // namespace

TEST(CabbagePainters, JuiceFillsThePotAndTheRodSwingsWithAStir)
{
    const CabbageStageGeo geo = CabbageStageGeo::juice({459, 344});
    EXPECT_EQ(cabbageJuiceColor(0), QColor::fromRgba(0xFFEFE7F7));
    EXPECT_EQ(cabbageJuiceColor(1.4), kPurple);
    const QColor half = cabbageJuiceColor(0.5);
    // The rod's turn from the record of its ink line (9 design units wide).
    const auto rodTurn = [&](double stir) {
        const auto d = record(CabbageJuicePainter(geo, half, 0.2, stir), geo.size);
        EXPECT_GE(filledWith(*d, half), 1) << stir;
        for (const PaintRecord* r : d->ofKind(PaintRecord::Kind::Line))
            if (r->pen.widthF() == 9)
                return qRadiansToDegrees(std::atan2(r->transform.m12(), r->transform.m11()));
        ADD_FAILURE() << "no rod at stir " << stir;
        return 0.0;
    };
    EXPECT_NEAR(rodTurn(0), -6, 1e-6);
    EXPECT_NEAR(rodTurn(0.5), 10, 1e-6);
    EXPECT_NEAR(rodTurn(1), -6, 1e-6);
    // The same values paint the same records.
    EXPECT_EQ(record(CabbageJuicePainter(geo, half, 0.3, 0.4), geo.size)->dump(),
              record(CabbageJuicePainter(geo, half, 0.3, 0.4), geo.size)->dump());
}

TEST(CabbagePainters, MixShowsItsColourSurfaceFizzAndTheDropsBloom)
{
    const CabbageStageGeo geo = CabbageStageGeo::mix({459, 344});
    const QColor blue = QColor::fromRgba(zirvel::redCabbageColor(8.3));
    const QColor pink = QColor::fromRgba(zirvel::redCabbageColor(4.4));
    const auto liquidTop = [](const RecordingDevice& d, const QColor& c) {
        for (const PaintRecord* r : d.ofKind(PaintRecord::Kind::Rect))
            if (r->filled() && r->fillColor() == c)
                return r->rect.top();
        return -1.0;
    };
    // At rest: the mix colour from its surface down, no bloom, no fizz.
    CabbageMixLook rest{.mix = pink, .from = blue, .lemonMl = 35};
    auto d = record(CabbageMixPainter(geo, rest), geo.size);
    EXPECT_DOUBLE_EQ(liquidTop(*d, pink), cabbageSurface(35));
    EXPECT_EQ(liquidTop(*d, blue), -1);

    // Squeezing: the old colour fills the glass and the new one spreads from the landing point.
    CabbageMixLook squeezing = rest;
    squeezing.squeeze = 0.5;  // 0.7 s after the drip
    squeezing.squeezing = true;
    d = record(CabbageMixPainter(geo, squeezing), geo.size);
    EXPECT_DOUBLE_EQ(liquidTop(*d, blue), cabbageSurface(35));
    int bloom = 0;
    for (const PaintRecord* r : d->ofKind(PaintRecord::Kind::Ellipse))
        if (r->filled() && r->fillColor() == pink) {
            ++bloom;
            EXPECT_NEAR(r->rect.center().x(), 240, 1e-9);
            EXPECT_NEAR(r->rect.center().y(), cabbageSurface(35) + 2, 1e-9);
        }
    EXPECT_EQ(bloom, 1);
    // At the squeeze's end the glass shows the new colour alone.
    squeezing.squeeze = 1;
    d = record(CabbageMixPainter(geo, squeezing), geo.size);
    EXPECT_DOUBLE_EQ(liquidTop(*d, pink), cabbageSurface(35));

    // Fizzing: the fourteen bubbles in white rings; a foam head only above 0.01.
    const auto whiteRings = [](const RecordingDevice& dev) {
        int n = 0;
        for (const PaintRecord* r : dev.ofKind(PaintRecord::Kind::Ellipse))
            n += !r->filled() && r->stroked() && r->strokeColor().rgb() == QColor(Qt::white).rgb() ? 1 : 0;
        return n;
    };
    const auto whiteFilled = [](const RecordingDevice& dev) {
        int n = 0;
        for (const PaintRecord* r : dev.ofKind(PaintRecord::Kind::Ellipse))
            n += r->filled() && r->fillColor() == QColor(Qt::white) ? 1 : 0;
        return n;
    };
    CabbageMixLook fizzing{.mix = blue, .from = blue, .lemonMl = 10, .fizzing = true, .fizz = 0.01, .clock = 3.3};
    d = record(CabbageMixPainter(geo, fizzing), geo.size);
    EXPECT_EQ(whiteRings(*d), 14);
    EXPECT_EQ(whiteFilled(*d), 0);
    fizzing.fizz = 0.8;
    d = record(CabbageMixPainter(geo, fizzing), geo.size);
    EXPECT_EQ(whiteFilled(*d), 7);
}

TEST(CabbagePainters, ACupTurnsToItsColourThroughItsDrop)
{
    const QColor lemon = QColor::fromRgba(zirvel::redCabbageColor(2));
    const QColor juiceOfLemon = QColor::fromRgba(0xFFF7E58A);
    const QSizeF box(58, 96);
    // Untested: purple, with no drop.
    auto d = record(CabbageCupPainter(std::nullopt, juiceOfLemon, 0.1), box);
    EXPECT_EQ(filledWith(*d, kPurple), 1);
    EXPECT_EQ(filledWith(*d, juiceOfLemon), 0);
    // Its drop falling (0.145 s in): still purple, the drop in the liquid's own colour.
    d = record(CabbageCupPainter(lemon, juiceOfLemon, 0.1), box);
    EXPECT_EQ(filledWith(*d, kPurple), 1);
    EXPECT_EQ(filledWith(*d, lemon), 0);
    EXPECT_GE(d->ofKind(PaintRecord::Kind::Path).size(), 3u);
    // Without a running drop, or at its end: the colour at once.
    for (std::optional<double> drop : {std::optional<double>(), std::optional<double>(1.0)}) {
        d = record(CabbageCupPainter(lemon, juiceOfLemon, drop), box);
        EXPECT_EQ(filledWith(*d, lemon), 1);
        EXPECT_EQ(filledWith(*d, kPurple), 0);
    }
    EXPECT_TRUE(record(CabbageCupPainter(lemon, juiceOfLemon, 0.5), {0, 0})->records().empty());
    EXPECT_FALSE(CabbageCupPainter(lemon, juiceOfLemon, {}).shouldRepaint(
        CabbageCupPainter(QColor(lemon.rgba()), juiceOfLemon, {})));
    EXPECT_TRUE(CabbageCupPainter(lemon, juiceOfLemon, 0.3).shouldRepaint(
        CabbageCupPainter(lemon, juiceOfLemon, 0.2)));
}

TEST(CabbagePainters, TheRainbowShowsSixCupsInTheirColours)
{
    std::vector<QColor> colours;
    for (double ph : {2, 3, 7, 8, 10, 12})
        colours.push_back(QColor::fromRgba(zirvel::redCabbageColor(ph)));
    const auto d = record(CabbageRainbowPainter(colours), {880, 300});
    std::vector<QColor> cups;
    std::vector<double> lefts;
    for (const PaintRecord* r : d->ofKind(PaintRecord::Kind::Path))
        if (r->filled() && r->fillColor().alpha() == 255) {  // not the shines
            cups.push_back(r->fillColor());
            lefts.push_back(r->deviceBounds().left());
        }
    EXPECT_EQ(cups, colours);
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
    EXPECT_TRUE(record(CabbageRainbowPainter(colours), {0, 110})->records().empty());
    auto fewer = colours;
    fewer.pop_back();
    EXPECT_TRUE(CabbageRainbowPainter(colours).shouldRepaint(CabbageRainbowPainter(fewer)));
    EXPECT_FALSE(CabbageRainbowPainter(colours).shouldRepaint(CabbageRainbowPainter(colours)));
}
