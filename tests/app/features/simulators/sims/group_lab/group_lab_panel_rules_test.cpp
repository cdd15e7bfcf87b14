#include "app/features/simulators/sims/group_lab/model/group_lab_panel_rules.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::gl;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

GlView running(GlGroup g, GlExp e, const char* sym, double progress)
{
    GlView v;
    v.group = g;
    v.exp = e;
    v.sym = u(sym);
    v.running = true;
    v.progress = progress;
    v.indicator = *vlIndicator("fenol");
    return v;
}

// Potassium in water along the run: what shows at each moment.
TEST(GlReveal, LinesHintAndEquationsWaitForTheirMoment)
{
    struct Case {
        double progress;
        int lines;
        bool equation, hint;
    } cases[] = {{0.0, 0, false, false}, {0.12, 1, false, false}, {0.2, 1, false, false},
                 {0.25, 1, true, false}, {0.3, 2, true, false},   {0.5, 3, true, false},
                 {0.6, 3, true, true},   {0.72, 4, true, true},   {0.85, 5, true, true}};
    for (const Case& c : cases) {
        const GlView v = running(GlGroup::g1a, GlExp::water, "K", c.progress);
        const GlPanel p = glPanel(v);
        EXPECT_EQ(glVisibleLines(p, v).size(), size_t(c.lines)) << c.progress;
        EXPECT_EQ(glEquationShown(p, v), c.equation) << c.progress;
        EXPECT_EQ(glHintShown(p, v), c.hint) << c.progress;
    }
    // Not running: everything at once (for water that is the hint alone).
    GlView idle = running(GlGroup::g1a, GlExp::water, "K", 0);
    idle.running = false;
    const GlPanel p = glPanel(idle);
    EXPECT_TRUE(glVisibleLines(p, idle).empty());
    EXPECT_TRUE(glHintShown(p, idle));
    EXPECT_FALSE(glEquationShown(p, idle));
    // A line at 0 shows at once even while running; the no-reaction box waits like equations.
    const GlView be = running(GlGroup::g2a, GlExp::water, "Be", 0.26);
    EXPECT_TRUE(glEquationShown(glPanel(be), be));
    const GlView look = running(GlGroup::g7a, GlExp::look, "I", 0);
    EXPECT_EQ(glVisibleLines(glPanel(look), look).size(), 2u);
}

TEST(GlReveal, SaltCellsOpenOneByOneInTheRunningRow)
{
    GlView v = running(GlGroup::g7a, GlExp::salts, "Cl", 0.6);
    v.halogenWater = "Cl2";
    v.addedWaters = {"I2", "Cl2"};
    struct Case {
        const char* water;
        int j;
        bool revealed, current;
        const char* freed;
    } cases[] = {{"Cl2", 0, true, true, ""},   {"Cl2", 1, true, true, "Br2"}, {"Cl2", 2, false, false, ""},
                 {"I2", 0, true, false, ""},   {"I2", 2, true, false, ""},    {"Br2", 1, false, false, ""}};
    for (const Case& c : cases) {
        const GlSaltCell cell = glSaltCell(v, u(c.water), c.j);
        EXPECT_EQ(cell.revealed, c.revealed) << c.water << c.j;
        EXPECT_EQ(cell.current, c.current) << c.water << c.j;
        EXPECT_EQ(cell.freed.value_or(QString()), u(c.freed)) << c.water << c.j;
    }
    EXPECT_EQ(glSaltCell(v, "Cl2", 1).key, "gl-grid-Cl2-KBr");
    v.progress = 0.78;
    EXPECT_EQ(glSaltCell(v, "Cl2", 2).freed, "I2");
    v.running = false;  // once the run is stopped the row keeps its cells, in ink borders
    EXPECT_FALSE(glSaltCell(v, "Cl2", 2).current);
    EXPECT_TRUE(glSaltCell(v, "Cl2", 2).revealed);
}

TEST(GlChart, BarsLabelsAndScale)
{
    L10n::current().setTable(QStringLiteral("en"), {});
    const auto d1 = glBars(GlGroup::g1a, GlMetric::density, "Na");
    EXPECT_EQ(d1[5].label, u("≈2.9"));
    EXPECT_TRUE(d1[5].approx && d1[5].radioactive);
    EXPECT_TRUE(d1[1].selected);
    EXPECT_EQ(d1[0].label, u("0.53"));
    const auto d8 = glBars(GlGroup::g8a, GlMetric::density, "He");
    EXPECT_EQ(d8[1].label, u("0.90"));
    const auto mp7 = glBars(GlGroup::g7a, GlMetric::mp, "F");
    EXPECT_EQ(mp7[0].label, u("−220°"));
    EXPECT_FALSE(mp7[4].value);
    EXPECT_FALSE(mp7[4].label);
    const auto c7 = glBars(GlGroup::g7a, GlMetric::color, "Br");
    EXPECT_FALSE(c7[0].label);
    EXPECT_EQ(c7[2].color, glHalogenLook("Br")->argb);
    EXPECT_FALSE(c7[4].value);
    EXPECT_TRUE(c7[4].radioactive);
    const auto a1 = glBars(GlGroup::g1a, GlMetric::activity, "K");
    EXPECT_FALSE(a1[2].label);
    L10n::current().setTable(QStringLiteral("mn"), {});

    EXPECT_DOUBLE_EQ(glChartTop({}, std::nullopt, 0), 1.08);
    EXPECT_DOUBLE_EQ(glChartTop({GlBar{"X", std::nullopt}}, std::nullopt, 0), 1.08);
    EXPECT_DOUBLE_EQ(glChartTop({GlBar{"A", 2.0}, GlBar{"B", 5.0}}, std::nullopt, 0), 5 * 1.08);
    EXPECT_DOUBLE_EQ(glChartTop({GlBar{"A", 0.5}}, 1.29, 0), 1.29 * 1.08);
    EXPECT_DOUBLE_EQ(glChartTop({GlBar{"A", -220.0}, GlBar{"B", 114.0}}, std::nullopt, 273), 387 * 1.08);
    const double top = 100;
    EXPECT_DOUBLE_EQ(glBarHeight(-220, 273, top, top), 53);
    EXPECT_DOUBLE_EQ(glBarHeight(-273, 273, top, 40), 3);
    EXPECT_DOUBLE_EQ(glBarHeight(-300, 273, top, 40), 3);
    EXPECT_DOUBLE_EQ(glBarHeight(500, 0, top, 40), 40);
    // A reference above every bar sits at 1 / 1.08 of the area.
    EXPECT_NEAR(glBarHeight(1.29, 0, glChartTop({GlBar{"A", 0.18}}, 1.29, 0), 108), 100, 1e-9);

    const auto dashes = glDashes(30);
    ASSERT_EQ(dashes.size(), 5u);
    EXPECT_EQ(dashes[0], std::make_pair(0.0, 4.0));
    EXPECT_EQ(dashes[1], std::make_pair(7.0, 11.0));
    EXPECT_EQ(dashes[4], std::make_pair(28.0, 30.0));
    EXPECT_TRUE(glDashes(0).empty());
}

}  // namespace
