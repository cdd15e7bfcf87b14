#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/functional_group/model/functional_group.h"
#include "app/features/simulators/sims/functional_group/view/functional_group_screen.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QFontMetricsF>
#include <cmath>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::fg;

namespace {

// Carbons in a formula such as "CH₃COOH", with subscript counts; Cl is chlorine.
int carbonsIn(const QString& formula)
{
    int total = 0;
    for (qsizetype i = 0; i < formula.size(); ++i) {
        if (formula[i] != QLatin1Char('C') || (i + 1 < formula.size() && formula[i + 1].isLower()))
            continue;
        int count = 0;
        while (i + 1 < formula.size() && formula[i + 1] >= QChar(0x2080)
               && formula[i + 1] <= QChar(0x2089))
            count = count * 10 + (formula[++i].unicode() - 0x2080);
        total += count ? count : 1;
    }
    return total;
}

}  // namespace

TEST(FunctionalGroup, PictureGrowsOnlyAboveItsBaseHeight)
{
    const struct {
        double height, scale;
    } rows[] = {{100, 1}, {190, 1}, {380, 2}};
    for (const auto& row : rows) {
        for (int carbons : {1, 2}) {
            const GroupPicture p = groupPicture(QSizeF(2.1 * row.height, row.height), carbons);
            EXPECT_DOUBLE_EQ(p.scale, row.scale) << row.height;
            EXPECT_DOUBLE_EQ(p.groupRadius, 30 * row.scale) << row.height;
            ASSERT_EQ(int(p.carbons.size()), carbons);
            EXPECT_DOUBLE_EQ(p.carbons.front().y(), row.height / 2);
            // The discs never overlap along the chain, and the picture stays inside its box.
            for (size_t i = 0; i + 1 < p.carbons.size(); ++i)
                EXPECT_GT(p.carbons[i + 1].x() - p.carbons[i].x(), 2 * p.carbonRadius);
            EXPECT_GT(p.group.x() - p.carbons.back().x(), p.carbonRadius + p.groupRadius);
            EXPECT_GT(p.carbons.front().x() - p.carbonRadius, 0);
            EXPECT_LT(p.group.x() + p.groupRadius, 2.1 * row.height);
        }
    }
}

// The picture draws the molecule its caption names: as many chain carbons as the example's
// formula holds outside the group (ethanol two, acetic acid, methylamine and chloromethane one).
TEST(FunctionalGroup, TheChainIsTheExamplesChain)
{
    for (const FgGroupDef& g : kGroups) {
        const QString example = QString::fromUtf8(g.example);
        const QString formula = example.section(QLatin1Char(' '), -1);
        const int outside = carbonsIn(formula) - carbonsIn(QString::fromUtf8(g.formula));
        EXPECT_EQ(g.chainCarbons, outside) << example.toStdString();
        EXPECT_EQ(int(groupPicture(QSizeF(420, 200), g.chainCarbons).carbons.size()), outside)
            << example.toStdString();
    }
}

// Every group's formula is lettered inside its disc's ring, at the picture's base size and grown:
// «−COOH» at the chain's 17 px ran past the disc on both sides.
TEST(FunctionalGroup, EveryGroupsFormulaFitsInsideItsDisc)
{
    test_support::TestEnv env;
    for (const double height : {190.0, 380.0}) {
        const GroupPicture p = groupPicture(QSizeF(2.1 * height, height), 1);
        const double ring = 2.5 * p.scale;
        for (const FgGroupDef& g : kGroups) {
            const QString label = QString::fromUtf8(g.formula);
            const QFont font = discLabelFont(label, p.groupRadius, ring, 17 * p.scale);
            EXPECT_LE(QFontMetricsF(font).horizontalAdvance(label), 2 * (p.groupRadius - ring))
                << g.formula << " at " << height;
            // A short formula keeps the size the chain's letters have.
            if (label.size() <= 3)
                EXPECT_EQ(font.pixelSize(), std::lround(17 * p.scale)) << g.formula;
        }
    }
}

class FunctionalGroupScreen : public test_support::ui::PointerSceneTest {
protected:
    QString text(const char* key) const
    {
        auto* t = dynamic_cast<FitText*>(platform::ui::findByKey(screen, key));
        return t ? t->shownText() : QString();
    }
    void tap(const char* key)
    {
        QGraphicsItem* chip = platform::ui::findByKey(screen, key);
        ASSERT_TRUE(chip) << key;
        click(chip->mapToScene(chip->boundingRect().center()));
        QCoreApplication::processEvents();
    }

    test_support::TestEnv env;
    FunctionalGroupSimulator* screen = nullptr;
};

TEST_F(FunctionalGroupScreen, OpensOnAlcoholAndTheChipsChooseTheGroup)
{
    screen = new FunctionalGroupSimulator;
    scene.addItem(screen);
    screen->resize(800, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(text("fg-heading"), QStringLiteral("Спирт   ( −OH )"));
    EXPECT_EQ(text("fg-example"), QStringLiteral("🧪 Жишээ: Этанол C₂H₅OH"));
    tap("fg-group-0");
    EXPECT_EQ(screen->selected(), 0);
    tap("fg-group-3");
    EXPECT_EQ(screen->selected(), 3);
    EXPECT_EQ(text("fg-heading"), QStringLiteral("Галоген нэгдэл   ( −Cl )"));
    EXPECT_EQ(text("fg-example"), QStringLiteral("🧪 Жишээ: Хлорметан CH₃Cl"));
}

TEST_F(FunctionalGroupScreen, ChipsWrapInANarrowWindow)
{
    screen = new FunctionalGroupSimulator;
    scene.addItem(screen);
    screen->resize(260, 500);
    QCoreApplication::processEvents();
    const QRectF first = platform::ui::findByKey(screen, "fg-group-0")->sceneBoundingRect();
    const QRectF last = platform::ui::findByKey(screen, "fg-group-3")->sceneBoundingRect();
    EXPECT_GT(last.center().y(), first.center().y() + 20);
    EXPECT_LE(last.right(), 260);
}
