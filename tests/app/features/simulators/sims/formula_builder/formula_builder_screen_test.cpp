#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/formula_builder/view/formula_builder_screen.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/recording_device.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

const FbIon& ion(QStringView symbol, int charge)
{
    for (const FbIon& i : kFbCations)
        if (i.symbol == symbol && i.charge == charge)
            return i;
    for (const FbIon& i : kFbAnions)
        if (i.symbol == symbol && i.charge == charge)
            return i;
    throw std::runtime_error("no such ion");
}

class FormulaBuilderScreen : public test_support::ui::PointerSceneTest {
protected:
    void SetUp() override
    {
        scene.setSceneRect(0, 0, 1000, 600);
        view.resize(1000, 600);
        screen = new FormulaBuilderSimulator(Simulator::fromJson(
            {{"_id", "sim-fb"}, {"title", "Томьёо"}, {"subject", ""}, {"accent", "#8E44AD"}},
            QStringLiteral("chem")));
        scene.addItem(screen);
        screen->resize(1000, 600);
        settle();
    }
    void settle()
    {
        QCoreApplication::processEvents();
        screen->resize(screen->size());
        QCoreApplication::processEvents();
    }
    QGraphicsItem* item(const QString& key) { return platform::ui::findByKey(screen, key); }
    QString text(const QString& key)
    {
        auto* t = dynamic_cast<FitText*>(item(key));
        return t ? t->shownText() : QStringLiteral("<none>");
    }
    void tap(const QString& key)
    {
        QGraphicsItem* i = item(key);
        ASSERT_TRUE(i) << key.toStdString();
        click(i->mapToScene(i->boundingRect().center()));
        settle();
    }
    QColor pillBorder()
    {
        auto* pill = dynamic_cast<DecoratedBox*>(item("fb-kind"));
        return pill ? pill->boxStyle().borderColor : QColor();
    }

    test_support::TestEnv env;
    FormulaBuilderSimulator* screen = nullptr;
};

}  // namespace

TEST_F(FormulaBuilderScreen, OpensOnLithiumFluoride)
{
    EXPECT_EQ(text("fb-box-cation"), "Li");
    EXPECT_EQ(text("fb-box-cation-charge"), "1+");
    EXPECT_EQ(text("fb-box-anion"), "F");
    EXPECT_EQ(text("fb-box-anion-charge"), QStringLiteral("1−"));
    EXPECT_EQ(text("fb-formula"), "LiF");
    EXPECT_EQ(text("fb-name"), QStringLiteral("литийн фторид"));
    EXPECT_EQ(text("fb-plus"), QStringLiteral("1 × 1+ = 1+"));
    EXPECT_EQ(text("fb-minus"), QStringLiteral("1 × 1− = 1−"));
    EXPECT_EQ(text("fb-balanced"), QStringLiteral("✓ тэнцэв"));
    EXPECT_EQ(pillBorder(), QColor(0x0D, 0x9D, 0x88));
}

TEST_F(FormulaBuilderScreen, PairsShowTheirFormulaKindAndBalance)
{
    const struct {
        const char16_t* cation;
        int plus;
        const char16_t* anion;
        int minus;
        const char16_t* formula;
        const char16_t* positive;
        const char16_t* negative;
        QColor pill;  // invalid: no pill
    } rows[] = {
        {u"Al", 3, u"O", -2, u"Al₂O₃", u"2 × 3+ = 6+", u"3 × 2− = 6−", QColor(0xE9, 0x7A, 0x2B)},
        {u"Ca", 2, u"PO₄", -3, u"Ca₃(PO₄)₂", u"3 × 2+ = 6+", u"2 × 3− = 6−", QColor(0x0D, 0x9D, 0x88)},
        {u"Mg", 2, u"SO₄", -2, u"MgSO₄", u"1 × 2+ = 2+", u"1 × 2− = 2−", QColor(0x0D, 0x9D, 0x88)},
        {u"H", 1, u"OH", -1, u"H₂O", u"1 × 1+ = 1+", u"1 × 1− = 1−", QColor(0x4D, 0xAE, 0xE5)},
        {u"H", 1, u"N", -3, u"NH₃", u"3 × 1+ = 3+", u"1 × 3− = 3−", QColor()},
        {u"H", 1, u"HCO₃", -1, u"H₂CO₃", u"1 × 1+ = 1+", u"1 × 1− = 1−", QColor(0xD9, 0x4B, 0x3D)},
    };
    for (const auto& row : rows) {
        screen->pickCation(ion(QStringView(row.cation), row.plus));
        screen->pickAnion(ion(QStringView(row.anion), row.minus));
        settle();
        const std::string where = QString::fromUtf16(row.formula).toStdString();
        EXPECT_EQ(text("fb-formula"), QString::fromUtf16(row.formula)) << where;
        EXPECT_EQ(text("fb-plus"), QString::fromUtf16(row.positive)) << where;
        EXPECT_EQ(text("fb-minus"), QString::fromUtf16(row.negative)) << where;
        EXPECT_EQ(pillBorder(), row.pill) << where;
    }
}

TEST_F(FormulaBuilderScreen, TilesPickTheirOwnIon)
{
    tap("fb-cation-2");
    tap("fb-anion-1");
    EXPECT_EQ(text("fb-formula"), QStringLiteral("NaCl"));
    // Fe²⁺ and Fe³⁺ are separate tiles; only the chosen one is highlighted.
    screen->pickCation(kFbCations[12]);
    settle();
    EXPECT_EQ(text("fb-box-cation-charge"), "2+");
    EXPECT_EQ(text("fb-formula"), QStringLiteral("FeCl₂"));
    const auto highlighted = [&](const char* key) {
        for (QGraphicsItem* child : item(key)->childItems())
            if (auto* tile = dynamic_cast<DecoratedBox*>(child))
                return tile->boxStyle().borderWidth > 2;
        return false;
    };
    EXPECT_TRUE(highlighted("fb-cation-12"));
    EXPECT_FALSE(highlighted("fb-cation-14"));
    screen->pickCation(kFbCations[14]);
    settle();
    EXPECT_EQ(text("fb-formula"), QStringLiteral("FeCl₃"));
    EXPECT_FALSE(highlighted("fb-cation-12"));
    EXPECT_TRUE(highlighted("fb-cation-14"));
}

// A pick far down a list leaves the list where it was, so the next tile is where the learner saw it.
TEST_F(FormulaBuilderScreen, ListsKeepTheirPlaceAfterAPick)
{
    auto* cations = dynamic_cast<platform::ui::ScrollView*>(item("fb-cations"));
    ASSERT_TRUE(cations);
    cations->setOffset(cations->maxOffset());
    settle();
    const double offset = cations->offset();
    ASSERT_GT(offset, 0);
    tap("fb-cation-13");
    EXPECT_EQ(&screen->cation(), &kFbCations[13]);
    auto* rebuilt = dynamic_cast<platform::ui::ScrollView*>(item("fb-cations"));
    ASSERT_TRUE(rebuilt);
    EXPECT_NE(rebuilt, cations);
    EXPECT_NEAR(rebuilt->offset(), offset, 0.5);
}

TEST(FormulaBuilder, ChargeTextsAndBalanceOverEveryPair)
{
    EXPECT_EQ(fbChargeText(1), "+");
    EXPECT_EQ(fbChargeText(2), "2+");
    EXPECT_EQ(fbChargeText(-1), QStringLiteral("\u2212"));
    EXPECT_EQ(fbChargeText(-3), QStringLiteral("3\u2212"));
    // Ions read as written in a book, the charge raised.
    for (const auto& [ion, label] : {std::pair{fbIonByKey(u"Mg:2"), "Mg²⁺"}, {fbIonByKey(u"NO3:-1"), "NO₃⁻"},
                                     {fbIonByKey(u"Na:1"), "Na⁺"}, {fbIonByKey(u"PO4:-3"), "PO₄³⁻"}}) {
        ASSERT_TRUE(ion) << label;
        EXPECT_EQ(fbIonLabel(*ion), QString::fromUtf8(label));
    }
    EXPECT_EQ(fbChargeSuperscript(-2), QString::fromUtf8("²⁻"));
    EXPECT_EQ(fbBoxChargeText(1), "1+");
    EXPECT_EQ(fbBoxChargeText(-1), QStringLiteral("1\u2212"));
    for (const FbIon& c : kFbCations)
        for (const FbIon& a : kFbAnions) {
            const FbBalanceTexts t = fbBalanceTexts(FbCompound(c, a));
            const QString plus = t.positive.section(QStringLiteral(" = "), 1).chopped(1);
            const QString minus = t.negative.section(QStringLiteral(" = "), 1).chopped(1);
            EXPECT_EQ(plus, minus) << t.positive.toStdString() << " / " << t.negative.toStdString();
        }
}

TEST(FormulaBuilder, CrossingArrowsNeverRepaint)
{
    const FbCrossArrowsPainter a, b;
    EXPECT_FALSE(a.shouldRepaint(b));
    platform::ui::RecordingDevice device(QSize(64, 44));
    QPainter painter(&device);
    a.paint(painter, QSizeF(64, 44));
    painter.end();
    EXPECT_EQ(device.ofKind(platform::ui::PaintRecord::Kind::Line).size(), 2u);
    EXPECT_EQ(device.ofKind(platform::ui::PaintRecord::Kind::Polygon).size(), 2u);
}
