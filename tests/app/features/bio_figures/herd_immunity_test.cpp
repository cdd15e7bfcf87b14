#include "app/features/bio_figures/bio_fig_herd_immunity.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace zirvel;

std::vector<HerdLink> links(std::initializer_list<std::array<int, 4>> rows)
{
    std::vector<HerdLink> out;
    for (const auto& r : rows)
        out.push_back({{r[0], r[1]}, {r[2], r[3]}});
    return out;
}

void expectNear(QPointF a, QPointF b, double tolerance = 0.01)
{
    EXPECT_NEAR(a.x(), b.x(), tolerance);
    EXPECT_NEAR(a.y(), b.y(), tolerance);
}

TEST(HerdImmunityFigure, InfectionsSpreadBreadthFirstFromTheFirstPatient)
{
    // Every town is built here, so a town without its first patient cannot reach a paint.
    const auto& towns = herdTowns();
    ASSERT_EQ(towns.size(), 3u);
    EXPECT_EQ(towns[0].index(), (HerdCell{2, 2}));
    EXPECT_EQ(towns[0].infections(), links({{2, 2, 2, 3},
                                            {2, 2, 3, 2},
                                            {2, 2, 2, 1},
                                            {2, 2, 1, 2},
                                            {2, 2, 3, 3},
                                            {2, 2, 3, 1},
                                            {2, 2, 1, 3},
                                            {2, 2, 1, 1},
                                            {3, 2, 4, 2},
                                            {3, 2, 4, 1},
                                            {2, 1, 2, 0},
                                            {2, 1, 1, 0},
                                            {1, 2, 0, 2},
                                            {1, 2, 0, 1},
                                            {3, 1, 4, 0},
                                            {4, 2, 5, 1}}));
    EXPECT_EQ(towns[1].index(), (HerdCell{2, 1}));
    EXPECT_EQ(towns[1].infections(), links({{2, 1, 2, 2},
                                            {2, 1, 3, 1},
                                            {2, 1, 2, 0},
                                            {2, 1, 1, 1},
                                            {2, 1, 3, 0},
                                            {2, 1, 1, 2},
                                            {3, 1, 4, 1},
                                            {3, 1, 4, 2},
                                            {1, 1, 0, 2},
                                            {4, 1, 5, 2}}));
    EXPECT_EQ(towns[2].index(), (HerdCell{3, 2}));
    EXPECT_TRUE(towns[2].infections().empty());
    EXPECT_EQ(towns[2].blocked.size(), 8u);
    for (const HerdLink& b : towns[2].blocked)
        EXPECT_EQ(towns[2].kind(b.to.row, b.to.col), HerdPerson::vaccinated);

    // Exactly the persons marked sick are reached.
    for (const HerdTown& town : towns) {
        int sick = 0;
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 4; ++col)
                sick += town.kind(row, col) == HerdPerson::sick;
        EXPECT_EQ(int(town.infections().size()), sick - 1) << town.id;
    }
}

TEST(HerdImmunityFigure, ATownWithoutAFirstPatientIsAProgrammingError)
{
    const HerdTown healthy{"town-x", {"WWWW", "WWWW", "WRWW", "WWWW", "WWWW", "WWWW"}, {}};
    try {
        healthy.index();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("town-x: эхний өвчтөнгүй"));
    }
    EXPECT_EQ(healthy.kind(0, 0), HerdPerson::unvaccinated);
    EXPECT_EQ(herdTowns()[2].kind(0, 3), HerdPerson::baby);
}

TEST(HerdImmunityFigure, LayoutAndRegionsAtTheDiagramSize)
{
    const QSizeF size(1000 * 28.0 / 15.0, 1000);
    const HerdImmunityLayout l(size);
    EXPECT_NEAR(l.margin(), 22.4, 1e-9);
    EXPECT_NEAR(l.gap(), 28, 1e-9);
    EXPECT_NEAR(l.panelW(), 588.62, 0.005);
    EXPECT_DOUBLE_EQ(l.personHalfH(), 47.5);
    const double lefts[] = {22.4, 639.02, 1255.64};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(l.panel(i).left(), lefts[i], 0.005);
        EXPECT_DOUBLE_EQ(l.panel(i).top(), 20);
        EXPECT_DOUBLE_EQ(l.panel(i).bottom(), 970);
    }
    expectNear(l.person(0, {0, 0}), {95.98, 102.33});

    const auto regions = HerdImmunityFigure().regions(size, {});
    QStringList keys;
    for (const auto& r : regions)
        keys << r.key;
    EXPECT_EQ(keys, QStringList({"town-none", "town-few", "town-most", "baby", "patient"}));
    EXPECT_NEAR(regions[0].pin.y() * 1000, 941.5, 1e-9);
    EXPECT_EQ(regions[1].color, QStringLiteral("#F2D9A0"));
    const auto& baby = dynamic_cast<const CircleShape&>(*regions[3].shape);
    const auto& patient = dynamic_cast<const CircleShape&>(*regions[4].shape);
    EXPECT_NEAR(baby.radius() * size.width(), 49.875, 1e-9);
    expectNear(QPointF(baby.center().x() * size.width(), baby.center().y() * 1000),
               {1770.69, 102.33});
    expectNear(QPointF(patient.center().x() * size.width(), patient.center().y() * 1000),
               {1623.53, 577.33});

    // A link starts and ends just outside the two persons.
    const QLineF link = l.link(0, {2, 2}, {2, 3});
    EXPECT_NEAR(link.p1().x() - l.person(0, {2, 2}).x(), 47.5 * 0.62 * 1.05, 1e-9);
    EXPECT_NEAR(l.person(0, {2, 3}).x() - link.p2().x(), 47.5 * 0.62 * 1.05, 1e-9);
}

}  // namespace
