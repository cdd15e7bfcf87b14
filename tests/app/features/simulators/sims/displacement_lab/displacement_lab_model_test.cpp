#include "app/features/simulators/sims/displacement_lab/model/displacement_lab_model.h"

#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"
#include "platform/ui/paint/colour.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::disp;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

TEST(DisplacementModel, OpensOnZincInCopperSulfateWithTheLiquidAlreadyFinished)
{
    DisplacementLab lab;
    EXPECT_TRUE(lab.metalMode());
    EXPECT_EQ(lab.element(), "Zn");
    EXPECT_EQ(lab.target(), "CuSO4");
    EXPECT_TRUE(lab.outcome().reacts);
    EXPECT_FALSE(lab.outcome().wordEquation().isEmpty());
    EXPECT_EQ(lab.tintFrom(), lab.tintTo());
    const auto [from, to] = displacementTint("Zn", "CuSO4", lab.outcome());
    EXPECT_EQ(lab.tintTo(), to);
    EXPECT_NE(from, to);  // the blue copper solution fades as zinc takes its place
}

// Every pair of both modes: whether it reacts and the note that says why, all from the engine.
TEST(DisplacementModel, PairsReactAsTheActivitySeriesSays)
{
    struct Case {
        const char* element;
        const char* target;
        bool reacts;
        const char* notePart;  // "" not checked
    } cases[] = {
        {"Cu", "ZnSO4", false, "түрж чадахгүй"},
        {"Zn", "ZnSO4", false, "Ижил металл — солих зүйлгүй."},
        {"Na", "CuSO4", true, "уусмалын устай эхлээд"},
        {"K", "AgNO3", true, "уусмалын устай эхлээд"},
        {"Mg", "H2O", true, "Магни хүйтэн устай маш удаан, харин ХАЛУУН устай сайн урвалд орно."},
        {"Fe", "CuSO4", true, ""},
        {"Pb", "HCl", true, ""},
        {"Pb", "H2SO4", true, ""},
        {"Cu", "HCl", false, "устөрөгчийн ХОЙНО"},
        {"Ag", "H2SO4", false, "устөрөгчийн ХОЙНО"},
        {"Au", "HCl", false, ""},
        {"Cl2", "KBr", true, ""},
        {"Cl2", "KI", true, ""},
        {"Br2", "KI", true, ""},
        {"I2", "KBr", false, ""},
        {"F2", "NaCl", false, "Фтор уусмалын устай эхлээд"},
        {"F2", "NaF", false, "Давсанд яг ижил галоген байна — солих зүйлгүй."},
        {"Cl2", "NaCl", false, "Давсанд яг ижил галоген байна — солих зүйлгүй."},
    };
    for (const Case& c : cases) {
        const rl::RlOutcome out = dlOutcome(u(c.element), u(c.target));
        EXPECT_EQ(out.reacts, c.reacts) << c.element << " + " << c.target;
        if (*c.notePart) EXPECT_TRUE(out.note.contains(u(c.notePart))) << c.element << " + " << c.target
                                                                      << ": " << out.note.toStdString();
    }
    for (const QString& t : dlTargets(true)) EXPECT_FALSE(dlOutcome("Au", t).reacts) << t.toStdString();
    // Sodium in copper sulfate: the equations are those of sodium with the solution's water.
    const rl::RlOutcome na = dlOutcome("Na", "CuSO4");
    EXPECT_TRUE(na.balancedEquation().contains("H₂O")) << na.balancedEquation().toStdString();
    // Magnesium in water is the hot-water reaction: the stage then draws the burner.
    EXPECT_TRUE(dlOutcome("Mg", "H2O").hotWater);
}

TEST(DisplacementModel, LaddersAndTargetsAreTheEnginesFormulas)
{
    EXPECT_EQ(dlLadder(true).size(), 12);
    EXPECT_EQ(dlLadder(true).indexOf(kHydrogenDivider), 8);
    for (bool metal : {true, false}) {
        for (const QString& f : dlLadder(metal) + dlTargets(metal)) {
            if (f == kHydrogenDivider) continue;
            EXPECT_TRUE(gl::glSubOf(f).has_value()) << f.toStdString();
        }
    }
    EXPECT_EQ(dlSub("F2"), gl::glFluorineSub());
}

TEST(DisplacementModel, TheLiquidTintOfEachKindOfPair)
{
    const QColor clear = QColor::fromRgba(kClearLiquid);
    const quint32 chlorineWater =
        platform::ui::lerpColor(clear, QColor::fromRgba(0xFFE8F0A8), 0.55).rgba();
    struct Case {
        const char* element;
        const char* target;
        quint32 from, to;  // 0: not checked
    } cases[] = {
        {"Cl2", "KBr", chlorineWater, 0xFFF2B33D},
        {"Cl2", "KI", chlorineWater, 0xFFB5652A},
        {"I2", "KBr", 0, 0},  // one colour
        {"F2", "NaCl", kClearLiquid, kClearLiquid},
        {"Cu", "ZnSO4", 0, 0},
        {"Cu", "HCl", kClearLiquid, kClearLiquid},
    };
    for (const Case& c : cases) {
        const auto [from, to] = displacementTint(u(c.element), u(c.target), dlOutcome(u(c.element), u(c.target)));
        if (c.from) EXPECT_EQ(from, c.from) << c.element << c.target;
        if (c.to) EXPECT_EQ(to, c.to) << c.element << c.target;
        if (!dlOutcome(u(c.element), u(c.target)).reacts) EXPECT_EQ(from, to) << c.element << c.target;
    }
}

TEST(DisplacementModel, ChoicesModesAndTheEasedTint)
{
    DisplacementLab lab;
    // Choosing what is already chosen starts nothing.
    EXPECT_FALSE(lab.select({QStringLiteral("Zn"), std::nullopt, std::nullopt}));
    EXPECT_FALSE(lab.select({std::nullopt, std::nullopt, QStringLiteral("CuSO4")}));
    EXPECT_FALSE(lab.setMode(true));

    EXPECT_TRUE(lab.select({QStringLiteral("Cu"), std::nullopt, std::nullopt}));
    EXPECT_EQ(lab.target(), "CuSO4");
    EXPECT_TRUE(lab.select({std::nullopt, std::nullopt, QStringLiteral("ZnSO4")}));
    EXPECT_FALSE(lab.outcome().reacts);

    EXPECT_TRUE(lab.setMode(false));
    EXPECT_EQ(lab.element(), "Cl2");
    EXPECT_EQ(lab.target(), "KBr");
    EXPECT_FALSE(lab.setMode(false));
    const quint32 start = lab.tintFrom();
    EXPECT_EQ(lab.tintAt(0), start);
    EXPECT_EQ(lab.tintAt(1), 0xFFF2B33Du);
    // Eased in and out: a quarter of the time covers less than a quarter of the way.
    const QColor q = QColor::fromRgba(lab.tintAt(0.25));
    const QColor a = QColor::fromRgba(start);
    const QColor b = QColor::fromRgba(0xFFF2B33D);
    EXPECT_LT(std::abs(q.blue() - a.blue()), std::abs(b.blue() - a.blue()) / 4);
    EXPECT_EQ(lab.tintAt(0.5), platform::ui::lerpColor(a, QColor::fromRgba(0xFFF2B33D), 0.5).rgba());

    // Back to metals: zinc and copper sulfate, not the pair chosen before.
    EXPECT_TRUE(lab.setMode(true));
    EXPECT_EQ(lab.element(), "Zn");
    EXPECT_EQ(lab.target(), "CuSO4");
}

}  // namespace
