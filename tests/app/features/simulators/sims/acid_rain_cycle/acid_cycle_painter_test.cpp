#include "app/features/simulators/sims/acid_rain_cycle/view/acid_cycle_painter.h"
#include "platform/ui/paint/colour.h"
#include "../eco_common/eco_recording.h"

#include <gtest/gtest.h>

using namespace zirvel::eco;
using eco_test::draw;
using Kind = eco_test::PaintRecord::Kind;

namespace {

constexpr QSizeF kSize{600, 420};

quint32 lerpRgb(quint32 a, quint32 b, double t)
{
    return platform::ui::lerpColor(QColor::fromRgba(a), QColor::fromRgba(b), t).rgb() & 0xFFFFFF;
}

eco_test::Picture paint(double clock, double t, QSizeF size = kSize)
{
    return draw(AcidCyclePainter(clock, t, std::make_shared<AcidLoopCache>()), size);
}

size_t dropsOf(const eco_test::Picture& pic, double t)
{
    size_t n = 0;
    for (const auto* r : pic.of(Kind::Line, lerpRgb(0xFFD9A02E, 0xFF3D84C6, t), true))
        n += std::abs(r->pen.widthF() - 2.6) < 1e-9;
    return n;
}

}  // namespace

TEST(AcidCyclePainter, PuffsAndDropsThinOutAsTheRainClears)
{
    struct Case {
        double t;
        size_t puffs, drops;
    };
    const Case cases[] = {{0, 8, 22}, {0.5, 6, 14}, {1, 3, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        const auto pic = paint(0.37, c.t);
        EXPECT_EQ(pic.count(Kind::Ellipse, lerpRgb(0xFF6B5B50, 0xFFD9E6EC, c.t)), c.puffs);
        EXPECT_EQ(dropsOf(pic, c.t), c.drops);
    }
}

TEST(AcidCyclePainter, DropsStopAtTheGroundLine)
{
    const double yBot = 0.84 * kSize.height() - 30;
    for (double clock : {0.0, 0.2, 0.55, 0.9}) {
        const auto pic = paint(clock, 0);
        for (const auto* r : pic.of(Kind::Line, 0xD9A02E, true))
            if (std::abs(r->pen.widthF() - 2.6) < 1e-9) {
                EXPECT_LE(r->line.p1().y(), yBot + 1e-9);
                EXPECT_LE(r->line.p2().y(), yBot + 1e-9);
            }
    }
}

TEST(AcidCyclePainter, SmallCanvasesSkipWhatHasNoRoom)
{
    // Height 120: T 19.2, B 100.8; smoke needs B − 40 > T + 40 (60.8 > 59.2: drawn), rain
    // B − 30 > T + 34 (drawn), evaporation B − 42 > T + 52 (58.8 > 71.2: skipped).
    struct Case {
        QSizeF size;
        bool anything, smoke, wind, rain, vapour;
    };
    const Case cases[] = {
        {{59, 400}, false, false, false, false, false},
        {{400, 59}, false, false, false, false, false},
        {{400, 120}, true, true, true, true, false},
        {{400, 105}, true, false, true, true, false},
        {{400, 80}, true, false, true, false, false},
        {{120, 400}, true, true, false, true, true},  // R − 46 = 57.2 ≤ L + 42 = 58.8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "×" << c.size.height());
        const auto pic = paint(0.3, 0, c.size);
        EXPECT_EQ(!pic.records().empty(), c.anything);
        EXPECT_EQ(pic.count(Kind::Ellipse, 0x6B5B50) > 0, c.smoke);
        EXPECT_EQ(pic.count(Kind::Line, 0x6E7480, true) > 0, c.wind);
        EXPECT_EQ(dropsOf(pic, 0) > 0, c.rain);
        EXPECT_EQ(pic.count(Kind::Path, 0x5FB7C4, true) > 0, c.vapour);
    }
}

TEST(AcidCyclePainter, TheLoopIsKeptPerSizeWithABoundedCorner)
{
    EXPECT_DOUBLE_EQ(AcidLoopCache::cornerRadius({600, 420}), 26);
    EXPECT_DOUBLE_EQ(AcidLoopCache::cornerRadius({60, 420}), 0.72 * 60 / 2);
    EXPECT_DOUBLE_EQ(AcidLoopCache::cornerRadius({600, 60}), 0.68 * 60 / 2);
    auto cache = std::make_shared<AcidLoopCache>();
    for (double clock : {0.0, 0.5})
        draw(AcidCyclePainter(clock, 0, cache), kSize);
    EXPECT_EQ(cache->builds(), 1);
    draw(AcidCyclePainter(0.5, 0, cache), {500, 400});
    EXPECT_EQ(cache->builds(), 2);
    // The drop and puff tables are made once, in the stated ranges.
    EXPECT_EQ(&acidDrops(), &acidDrops());
    ASSERT_EQ(acidDrops().size(), 22u);
    ASSERT_EQ(acidPuffs().size(), 8u);
    for (const AcidDrop& d : acidDrops()) {
        EXPECT_GE(d.offset, -1);
        EXPECT_LT(d.offset, 1);
        EXPECT_GE(d.speed, 0.85);
        EXPECT_LT(d.speed, 1.55);
        EXPECT_GE(d.length, 6);
        EXPECT_LT(d.length, 11);
    }
    for (const AcidPuff& q : acidPuffs()) {
        EXPECT_GE(q.speed, 0.55);
        EXPECT_LT(q.speed, 1.05);
    }
}
