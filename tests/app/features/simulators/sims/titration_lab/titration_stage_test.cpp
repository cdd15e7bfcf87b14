#include "app/features/simulators/sims/common/model/lab_dropper_burette.h"
#include "app/features/simulators/sims/titration_lab/model/titration_stage_layout.h"
#include "app/features/simulators/sims/titration_lab/view/titration_stage_painter.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "support/test_env.h"
#include "tl_test_subs.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <map>

using namespace zirvel;
using namespace zirvel::tl;
using zirvel::tl::test::sub;

namespace {

QImage render(TitrationLabState& lab, QSize size = {600, 400})
{
    static std::map<QRgb, FlamePaints> cache;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    TitrationStagePainter(titrationStageFrame(lab, 0.3), [](const QColor& c) -> const FlamePaints& {
        auto it = cache.find(c.rgba());
        if (it == cache.end())
            it = cache.emplace(c.rgba(), buildFlamePaints(c)).first;
        return it->second;
    }).paint(p, QSizeF(image.size()));
    return image;
}

int pixelsLike(const QImage& image, QColor colour, int tolerance = 12)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) <= tolerance
                 && std::abs(c.green() - colour.green()) <= tolerance
                 && std::abs(c.blue() - colour.blue()) <= tolerance;
        }
    return n;
}

}  // namespace

TEST(TitrationStage, LayoutOfAStage600By400)
{
    const QSizeF size(600, 400);
    const TlBurette b = titrationBuretteLayout(size);
    EXPECT_DOUBLE_EQ(b.height, 360);
    EXPECT_EQ(b.base, QPointF(300, 168));
    EXPECT_NEAR(labBuretteTapCenter(b.base, b.height).y(), 120, 1e-9);
    EXPECT_EQ(titrationBeakerRect(size), QRectF(QPointF(156, 200), QPointF(444, 390)));
    const QRectF hit = titrationTapHitRect(size);
    EXPECT_TRUE(hit.contains(QRectF(272, 65, 56, 110)));
    EXPECT_TRUE(hit.contains(labBuretteTapBounds(b.base, b.height)));
    EXPECT_FALSE(hit.contains(QPointF(300, 300)));
}

TEST(TitrationStage, EmptyBeakerPutsTheSurfaceOnTheFloor)
{
    const TlStageGeometry dry = titrationStageGeometry({600, 400}, 0);
    EXPECT_FALSE(dry.wet());
    EXPECT_EQ(dry.surfaceY, dry.floorY);
    EXPECT_EQ(dry.liquid.height(), 0);
    const TlStageGeometry half = titrationStageGeometry({600, 400}, 175);
    EXPECT_LT(half.surfaceY, half.floorY);
    EXPECT_GT(half.effects.top(), half.liquid.top());
    EXPECT_EQ(half.effects.bottom(), half.floorY);
}

TEST(TitrationStage, UndissolvedMetalShowsOneToFourLumps)
{
    struct Case {
        double mol;
        int lumps;
    };
    for (const Case c : {Case{0.01, 1}, Case{0.04, 2}, Case{0.2, 4}, Case{3, 4}})
        EXPECT_EQ(titrationLumpCount(c.mol), c.lumps) << c.mol;

    const TlStageGeometry wet = titrationStageGeometry({600, 400}, 200);
    const auto lumps = titrationLumps(wet, {{sub("Li"), 0.05}, {sub("Cu"), 0.2}});
    ASSERT_EQ(lumps.size(), 6u);
    EXPECT_TRUE(lumps[0].floats);
    EXPECT_EQ(lumps[0].at.y(), wet.floatY);
    EXPECT_FALSE(lumps[2].floats);
    EXPECT_EQ(lumps[2].at.y(), wet.restY);
    for (const TlLump& l : lumps) {
        EXPECT_GE(l.at.x(), wet.beaker.left() + 0.16 * wet.beaker.width() - 1e-9);
        EXPECT_LE(l.at.x(), wet.beaker.left() + 0.84 * wet.beaker.width() + 1e-9);
    }
    // Without liquid nothing floats.
    const auto dry = titrationLumps(titrationStageGeometry({600, 400}, 0), {{sub("Li"), 0.05}});
    EXPECT_FALSE(dry[0].floats);
}

TEST(TitrationStage, SplashDropletsByVigor)
{
    EXPECT_TRUE(titrationSplash(2, 0.3, 40).empty());
    EXPECT_EQ(titrationSplash(3, 0.3, 40).size(), 5u);
    const auto three = titrationSplash(3, 0.3, 40);
    const auto four = titrationSplash(4, 0.3, 40);
    ASSERT_EQ(four.size(), 9u);
    for (std::size_t i = 0; i < three.size(); ++i)
        EXPECT_NEAR(four[i].offset.y(), 1.3 * three[i].offset.y(), 1e-9) << i;
}

TEST(TitrationStage, ASinkingPieceDriftsOnlyBelowTheSurface)
{
    const QSizeF size(600, 400);
    const TlStageGeometry g = titrationStageGeometry(size, 100);
    const TlBurette b = titrationBuretteLayout(size);
    TlFalling zinc{sub("Zn"), true, 1, 2, 0.25, 0};
    TlFalling drop{sub("HCl"), false, 1, 2, 0, 0};
    for (double v : {0.0, 0.3, 0.6, 1.0, 1.4}) {
        zinc.progress = drop.progress = v;
        const TlAirItem z = titrationAirItem(g, b, size.width(), zinc);
        if (z.at.y() <= g.surfaceY)
            EXPECT_DOUBLE_EQ(z.at.x(), 302) << v;
        const TlAirItem d = titrationAirItem(g, b, size.width(), drop);
        EXPECT_DOUBLE_EQ(d.at.x(), 302) << v;
    }
    zinc.progress = 1;
    drop.progress = 1;
    EXPECT_NEAR(titrationAirItem(g, b, size.width(), zinc).at.y(), g.restY, 1e-9);
    EXPECT_NEAR(titrationAirItem(g, b, size.width(), zinc).at.x(), 302 + 0.25 * g.beaker.width(), 1e-9);
    EXPECT_NEAR(titrationAirItem(g, b, size.width(), drop).at.y(), g.surfaceY, 1e-9);
}

TEST(TitrationStage, ScaleMarksAndNumerals)
{
    const TlStageGeometry big = titrationStageGeometry({600, 400}, 120);
    const TlMarks marks = titrationMarks(big, 600);
    ASSERT_EQ(marks.marks.size(), 6u);
    EXPECT_TRUE(marks.numerals);
    EXPECT_TRUE(marks.marks[0].belowSurface);   // 50 mL under 120 mL of liquid
    EXPECT_FALSE(marks.marks[2].belowSurface);  // 250 mL above it
    EXPECT_LT(marks.marks[0].x0, marks.marks[3].x0);  // the odd hundreds reach further left
    EXPECT_TRUE(titrationMarks(titrationStageGeometry({60, 60}, 120), 60).marks.empty());
}

TEST(TitrationStage, PaintsEveryKindOfFrame)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    const QImage empty = render(lab);
    lab.load(sub("Na"));
    const QImage loaded = render(lab);
    EXPECT_NE(empty, loaded);  // the column of pieces in the burette

    lab.pourMl(sub("H2O"), 150);
    lab.setTap(TitrationLabState::stream);
    for (int i = 0; i < 40; ++i)
        lab.advance(0.05);
    ASSERT_FALSE(lab.pieces.empty());
    ASSERT_FALSE(lab.falling.empty());
    render(lab);
    lab.load(sub("CuSO4"));
    lab.advance(0.05);
    render(lab);
    for (int i = 0; i < 30; ++i)
        lab.stepTemperature(1);
    render(lab, {200, 120});
    render(lab, {1, 1});
}

TEST(TitrationStage, TheLiquidFadesInInItsOwnColour)
{
    test_support::TestEnv env;
    TitrationLabState lab;
    const QColor blue = QColor::fromRgba(0xFFBFE3F5);
    const int before = pixelsLike(render(lab), blue, 6);
    lab.pourMl(sub("H2O"), 200);
    render(lab);
    for (int i = 0; i < 10; ++i)
        lab.advance(0.1);
    EXPECT_GT(pixelsLike(render(lab), blue, 30), before + 5000);
}
