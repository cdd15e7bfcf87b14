#include "app/features/labs/volcano/model/volcano_stage_geo.h"

#include <QColor>
#include <gtest/gtest.h>

using namespace zirvel::labs::volcano;

// On every stage the cone's left foot and the cylinder's foot stay inside the card (8 px left,
// 10 px right), the design stands on the floor and fits above it, and a roomy stage centres it.
TEST(VolcanoStageGeo, TheDrawingFitsAndCentres)
{
    const struct {
        QSizeF size;
        bool centred;
    } cases[] = {{{1000, 300}, true}, {{459, 344}, false}, {{330, 230}, true}, {{300, 400}, false}, {{700, 400}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "×" << c.size.height());
        const VolcanoStageGeo g(c.size);
        EXPECT_NEAR(g.toStage({240, 272}).y(), g.floorTop + 2, 1e-9);
        EXPECT_GE(g.toStage({96, 0}).x(), 8 - 1e-9);
        EXPECT_LE(g.toStage({446, 0}).x(), c.size.width() - 10 + 1e-9);
        EXPECT_GE(g.toStage({0, 0}).y(), 8 - 1e-9);
        EXPECT_EQ(std::abs(g.cx - c.size.width() / 2) < 1e-9, c.centred) << g.cx;
        EXPECT_DOUBLE_EQ(g.cylinderLeft(), g.cx + 150 * g.u);
        EXPECT_DOUBLE_EQ(g.at().y(), g.base - 272 * g.u);
    }
    EXPECT_DOUBLE_EQ(VolcanoStageGeo({50, 40}).u, 0.4);
}

TEST(VolcanoStageGeo, EachDyeFoamsPaler)
{
    const struct {
        VolcanoDye dye;
        quint32 colour;
    } dyes[] = {{VolcanoDye::red, 0xFFE8384F},
                {VolcanoDye::orange, 0xFFF28C28},
                {VolcanoDye::green, 0xFF3BB273},
                {VolcanoDye::blue, 0xFF3D84C6}};
    for (const auto& d : dyes) {
        EXPECT_EQ(volcanoDyeColor(d.dye), d.colour);
        const QColor dye = QColor::fromRgba(d.colour);
        const QColor foam = QColor::fromRgba(volcanoFoamColor(d.dye));
        for (auto [a, b] : {std::pair{dye.red(), foam.red()}, std::pair{dye.green(), foam.green()},
                            std::pair{dye.blue(), foam.blue()}})
            EXPECT_NEAR(b, a + (255 - a) * 0.22, 0.5);
    }
    EXPECT_EQ(volcanoFoamColor(VolcanoDye::red), 0xFFED6476u);
}
