#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/displacement_lab/view/displacement_lab_screen.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::disp;

namespace {

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

struct Lab : SimScreenHost {
    DisplacementLabSimulator* screen = nullptr;

    explicit Lab(QSizeF size = {1280, 720})
    {
        screen = new DisplacementLabSimulator;
        show(screen, size);
    }
    QString textOf(const char* key) const { return firstTextIn(find(u(key))); }
    quint32 liquid() const { return screen->liquid().rgba(); }
};

TEST(DisplacementScreen, OpensOnZincInCopperSulfateReactingWithTheLiquidFinished)
{
    Lab lab;
    EXPECT_EQ(lab.textOf("dl-status"), u("✓ Урвал явагдана"));
    EXPECT_TRUE(lab.shown("dl-word"));
    EXPECT_FALSE(lab.textOf("dl-equation").isEmpty());
    EXPECT_EQ(lab.screen->tint().value(), 1);
    EXPECT_EQ(lab.liquid(), lab.screen->lab().tintTo());
    EXPECT_TRUE(lab.shown("dl-el-Zn") && lab.shown("dl-tg-CuSO4") && lab.shown("dl-hydrogen"));
    EXPECT_FALSE(lab.shown("dl-el-Cl2"));
}

TEST(DisplacementScreen, CopperInZincSulfateDoesNotReactAndKeepsOneColour)
{
    Lab lab;
    lab.tap("dl-el-Cu");
    lab.tap("dl-tg-ZnSO4");
    EXPECT_EQ(lab.screen->lab().element(), "Cu");
    EXPECT_EQ(lab.textOf("dl-status"), u("✕ Урвал явагдахгүй"));
    EXPECT_FALSE(lab.shown("dl-word"));
    EXPECT_FALSE(lab.shown("dl-equation"));
    const quint32 start = lab.liquid();
    lab.time.advanceMs(450);
    EXPECT_EQ(lab.liquid(), start);
    lab.time.advanceMs(500);
    EXPECT_EQ(lab.liquid(), start);
    // The hydrogen divider is a label, not a choice.
    lab.tap("dl-hydrogen");
    EXPECT_EQ(lab.screen->lab().element(), "Cu");
}

TEST(DisplacementScreen, HalogenModeTintsFromChlorineWaterToBromineIn900Ms)
{
    Lab lab;
    lab.tap("dl-mode-halogen");
    EXPECT_EQ(lab.screen->lab().element(), "Cl2");
    EXPECT_EQ(lab.screen->lab().target(), "KBr");
    EXPECT_TRUE(lab.shown("dl-el-F2") && lab.shown("dl-tg-NaF"));
    EXPECT_FALSE(lab.shown("dl-hydrogen"));
    const quint32 chlorineWater =
        platform::ui::lerpColor(QColor::fromRgba(kClearLiquid), QColor::fromRgba(0xFFE8F0A8), 0.55).rgba();
    EXPECT_EQ(lab.liquid(), chlorineWater);
    lab.time.advanceMs(450);
    EXPECT_NE(lab.liquid(), chlorineWater);
    EXPECT_NE(lab.liquid(), 0xFFF2B33Du);
    lab.time.advanceMs(550);
    EXPECT_EQ(lab.liquid(), 0xFFF2B33Du);
    EXPECT_EQ(lab.screen->tint().value(), 1);

    // What is already chosen starts nothing again: the tint would go back to its start.
    for (const char* key : {"dl-mode-halogen", "dl-el-Cl2", "dl-tg-KBr"}) {
        lab.tap(key);
        EXPECT_EQ(lab.screen->tint().value(), 1) << key;
        EXPECT_EQ(lab.liquid(), 0xFFF2B33Du) << key;
    }

    lab.tap("dl-el-F2");
    lab.tap("dl-tg-NaCl");
    EXPECT_EQ(lab.textOf("dl-status"), u("✕ Урвал явагдахгүй"));
    EXPECT_TRUE(firstTextIn(lab.find("dl-note")).startsWith(u("Фтор уусмалын устай эхлээд")))
        << firstTextIn(lab.find("dl-note")).toStdString();

    // Back in metal mode the lab starts over on zinc and copper sulfate.
    lab.tap("dl-mode-metal");
    EXPECT_EQ(lab.screen->lab().element(), "Zn");
    EXPECT_EQ(lab.screen->lab().target(), "CuSO4");
}

TEST(DisplacementScreen, SodiumInCopperSulfateShowsTheReactionWithWaterFirst)
{
    Lab lab;
    lab.tap("dl-el-Na");
    EXPECT_EQ(lab.textOf("dl-status"), u("✓ Урвал явагдана"));
    EXPECT_TRUE(lab.textOf("dl-equation").contains(u("H₂O"))) << lab.textOf("dl-equation").toStdString();
}

// A tall window: the four halogen rows stop at 80 high, the twelve metal rows share the height.
TEST(DisplacementScreen, LadderRowsShareTheHeightUpTo80EachOnATallLadder)
{
    Lab lab(QSizeF(1400, 1000));
    const double metalRow = lab.find("dl-el-K")->size().height();
    lab.tap("dl-mode-halogen");
    QCoreApplication::processEvents();
    const double top = lab.find("dl-el-F2")->mapToScene(QPointF()).y();
    const double next = lab.find("dl-el-Cl2")->mapToScene(QPointF()).y();
    EXPECT_NEAR(next - top, 80, 0.5);
    EXPECT_LT(metalRow, 80);
}

// The note comes from the engine in the language it was asked in: an open lab asks again.
TEST(DisplacementScreen, ALanguageChosenWhileOpenIsSpokenAtOnce)
{
    Lab lab;
    lab.tap("dl-el-Cu");
    lab.tap("dl-tg-HCl");
    const QString mn = firstTextIn(lab.find("dl-note"));
    ASSERT_TRUE(mn.contains(u("устөрөгчийн ХОЙНО"))) << mn.toStdString();
    L10n::current().setTable(QStringLiteral("en"), {{u("{0} идэвхийн эгнээнд устөрөгчийн ХОЙНО байдаг тул хүчлээс "
                                                       "устөрөгчийг түрж чадахгүй."),
                                                     u("{0} stands AFTER hydrogen.")}});
    lab.time.advanceMs(100);  // the next frames of the stage's loop
    const QString en = firstTextIn(lab.find("dl-note"));
    L10n::current().setTable(QStringLiteral("mn"), {});
    EXPECT_TRUE(en.endsWith(u("stands AFTER hydrogen."))) << en.toStdString();
}

}  // namespace
