#include "app/features/simulators/sims/titration_lab/model/titration_stage_layout.h"
#include "app/features/simulators/sims/titration_lab/view/titration_lab_screen.h"
#include "app/features/simulators/sims/virtual_lab/model/vl_data.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"
#include "tl_test_subs.h"

#include <QGraphicsWidget>

using namespace zirvel;
using namespace zirvel::tl;
using zirvel::tl::test::sub;

namespace {

QStringList textsUnder(QGraphicsItem* root)
{
    QStringList out;
    if (auto* t = dynamic_cast<platform::ui::TextBlock*>(root); t && t->isVisible())
        out << t->text();
    for (QGraphicsItem* child : root->childItems())
        out << textsUnder(child);
    return out;
}

class TitrationScreen : public test_support::ui::PointerSceneTest {
protected:
    void open(QSizeF size)
    {
        scene.setSceneRect(QRectF(QPointF(), size));
        view.resize(size.toSize());
        screen = new TitrationLabSimulator;
        scene.addItem(screen);
        screen->resize(size);
        screen->refresh();
        QCoreApplication::processEvents();
    }
    QGraphicsItem* item(const QString& key) { return platform::ui::findByKey(screen, key); }
    QPointF centre(const QString& key)
    {
        QGraphicsItem* i = item(key);
        return i ? i->mapToScene(i->boundingRect().center()) : QPointF(-1, -1);
    }

    test_support::TestEnv env;
    TitrationLabSimulator* screen = nullptr;
};

}  // namespace

TEST_F(TitrationScreen, ASolidInTheBuretteIsCountedInPiecesAndGrams)
{
    open({1000, 620});
    EXPECT_TRUE(textsUnder(item("tl-valve-1")).contains(QString::fromUtf8("Дуслаар")));
    screen->lab().load(sub("CaCO3"));
    screen->refresh();
    EXPECT_TRUE(textsUnder(item("tl-valve-1")).contains(QString::fromUtf8("Ширхгээр")));
    const QStringList left = textsUnder(item("tl-left"));
    EXPECT_TRUE(left.contains(QString::fromUtf8("Нэг ширхэг")));
    EXPECT_TRUE(left.contains(QString::fromUtf8("1,0 г")));
    const QStringList chip = textsUnder(item("tl-burette"));
    ASSERT_FALSE(chip.isEmpty());
    EXPECT_TRUE(chip.last().endsWith(QString::fromUtf8(" — хатуу ширхэг"))) << chip.last().toStdString();
}

TEST_F(TitrationScreen, TheFooterNamesVolumeMediumAndIndicator)
{
    open({1000, 620});
    EXPECT_EQ(textsUnder(item("tl-footer")), QStringList{QString::fromUtf8("Эзлэхүүн: 0,0 мл")});
    screen->lab().pourMl(sub("HCl"), 12.5);
    screen->lab().pickIndicator(*vlIndicator("fenol"));
    screen->refresh();
    EXPECT_EQ(textsUnder(item("tl-footer")),
              QStringList{QString::fromUtf8(
                  "Эзлэхүүн: 12,5 мл · Орчин: хүчиллэг (pH < 7) · фенолфталейн")});
    EXPECT_TRUE(textsUnder(item(QString::fromUtf8("tl-group-Индикатор")))
                    .contains(QString::fromUtf8("Индикатор: фенолфталейн")));
    screen->lab().wash();
    screen->refresh();
    EXPECT_TRUE(textsUnder(item(QString::fromUtf8("tl-group-Индикатор")))
                    .contains(QString::fromUtf8("Индикатор")));
}

TEST_F(TitrationScreen, BottomBarTakesTwoRowsOfFourBelow700)
{
    struct Case {
        double width;
        bool twoRows;
    };
    for (const Case c : {Case{1000, false}, Case{690, true}}) {
        open({c.width, 480});
        const double water = centre(QString::fromUtf8("tl-group-Ус")).y();
        const double salt = centre(QString::fromUtf8("tl-group-Давс")).y();
        const double metal = centre(QString::fromUtf8("tl-group-Металл")).y();
        const double organic = centre(QString::fromUtf8("tl-group-Органик")).y();
        EXPECT_NEAR(water, salt, 0.5) << c.width;
        EXPECT_NEAR(metal, organic, 0.5) << c.width;
        EXPECT_EQ(metal > water + 5, c.twoRows) << c.width;
        delete screen;
    }
    screen = nullptr;
}

TEST_F(TitrationScreen, ABackdropTapOnlyClosesThePicker)
{
    open({1000, 620});
    click(centre(QString::fromUtf8("tl-group-Хүчил")));
    ASSERT_EQ(screen->lab().pickerGroup, QString::fromUtf8("Хүчил"));
    ASSERT_NE(item("tl-backdrop"), nullptr);
    // Where the metal chip lies under the open picker's backdrop.
    const QPointF under = centre(QString::fromUtf8("tl-group-Металл"));
    click(under);
    EXPECT_FALSE(screen->lab().pickerGroup);
    EXPECT_EQ(item("tl-backdrop"), nullptr);

    // A substance tile loads it and closes the picker.
    click(centre(QString::fromUtf8("tl-group-Хүчил")));
    click(centre("tl-sub-HCl"));
    EXPECT_FALSE(screen->lab().pickerGroup);
    ASSERT_TRUE(screen->lab().loaded);
    EXPECT_EQ(screen->lab().loaded->formula, QStringLiteral("HCl"));
}

TEST_F(TitrationScreen, TappingTheStageTapCyclesItsSettings)
{
    open({1000, 620});
    QGraphicsItem* stage = item("tl-stage");
    ASSERT_NE(stage, nullptr);
    const QSizeF size = stage->boundingRect().size();
    const QPointF tap = stage->mapToScene(titrationTapHitRect(size).center());
    const QPointF beaker = stage->mapToScene(titrationBeakerRect(size).center());
    std::vector<int> seen;
    for (int i = 0; i < 3; ++i) {
        click(tap);
        seen.push_back(screen->lab().tapMode);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
    click(beaker);
    EXPECT_EQ(screen->lab().tapMode, 0);
}

TEST_F(TitrationScreen, MetalsAreNumberedByTheirPlaceInTheWholeList)
{
    open({1000, 620});
    screen->lab().pickerGroup = QString::fromUtf8("Металл");
    screen->refresh();
    const std::vector<rl::RlSub> metals = titrationGroupSubs(QString::fromUtf8("Металл"));
    ASSERT_EQ(metals.size(), 19u);
    for (std::size_t i = 0; i < metals.size(); ++i) {
        const QStringList texts = textsUnder(item(QStringLiteral("tl-sub-") + metals[i].formula));
        ASSERT_FALSE(texts.isEmpty()) << metals[i].formula.toStdString();
        EXPECT_EQ(texts.first(), QString::number(i + 1)) << metals[i].formula.toStdString();
    }
}

// A panel narrower than 160 on a small window puts the two temperatures on one line under the
// tabs; a wide panel shows them as two lines beside the tabs.
TEST_F(TitrationScreen, TheTabBarFoldsTheTemperatureIntoOneLineWhenNarrow)
{
    const QString oneLine = QString::fromUtf8("298 K · 25 °C");
    open({1000, 620});
    EXPECT_FALSE(textsUnder(screen).contains(oneLine));
    EXPECT_TRUE(textsUnder(screen).contains(QStringLiteral("298 K")));
    delete screen;
    open({480, 400});
    EXPECT_TRUE(textsUnder(screen).contains(oneLine));
    EXPECT_FALSE(textsUnder(screen).contains(QStringLiteral("298 K")));
}

// The content table in the amounts a chemistry teacher works out: 25.0 mL of the bench's
// 1.00 mol/L hydrochloric acid hold 25.0 mmol; 100 mL of chlorine at the lab's 25 °C and
// 101.325 kPa hold pV/RT = 4.09 mmol and add no volume; a millilitre of bromine weighs its
// density.
TEST_F(TitrationScreen, TheContentTableShowsTrueAmountsOfASolutionAGasAndALiquid)
{
    open({1000, 620});
    screen->lab().pourMl(sub("HCl"), 25);
    screen->lab().pourMl(sub("Cl2"), 100);
    screen->lab().pourMl(sub("Br2"), 1);
    screen->refresh();
    struct Row {
        const char* formula;
        QString amount;
        QString dissolved;
    };
    for (const Row& r : {Row{"HCl", "25,0", QString::fromUtf8("бүрэн ууссан")},
                         Row{"Cl2", "4,09", QString::fromUtf8("хий")},
                         // 1 mL × 3.103 g/mL ÷ 159.81 g/mol
                         Row{"Br2", "19,4", QString()}}) {
        const QStringList texts = textsUnder(item(QStringLiteral("tl-content-") + r.formula));
        EXPECT_TRUE(texts.contains(r.amount))
            << r.formula << " " << texts.join(" | ").toStdString();
        EXPECT_TRUE(r.dissolved.isEmpty() || texts.contains(r.dissolved))
            << r.formula << " " << texts.join(" | ").toStdString();
    }
    EXPECT_TRUE(
        textsUnder(item("tl-footer")).join("").startsWith(QString::fromUtf8("Эзлэхүүн: 26,0 мл")))
        << textsUnder(item("tl-footer")).join("").toStdString();

    // The burette names what it holds: the solution's concentration, the gas's conditions.
    screen->lab().load(sub("NaOH"));
    screen->refresh();
    EXPECT_TRUE(
        textsUnder(item("tl-burette")).join(" ").contains(QString::fromUtf8("1,00 моль/л")));
    EXPECT_TRUE(textsUnder(item("tl-left")).contains(QString::fromUtf8("0,05 мл")));
    EXPECT_TRUE(textsUnder(item("tl-left")).contains(QString::fromUtf8("Бюреттээс гарсан")));
    screen->lab().load(sub("Cl2"));
    screen->refresh();
    EXPECT_TRUE(
        textsUnder(item("tl-burette")).join(" ").contains(QString::fromUtf8("25 °C ба 101.3 кПа")));
}
