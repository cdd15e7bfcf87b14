#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/data/catalogue/static_data.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/features/activities/content/chem_build/materials_scene.h"

#include "support/run_task.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel {
namespace {

// One material in the file's form, with the atoms given as JSON.
QString fileWith(const QString& items)
{
    return QStringLiteral(R"({"items":[%1]})").arg(items);
}

QString item(const char* name, const char* atoms, const char* extra = "")
{
    return QStringLiteral(R"({"name_mn":"%1",%3"molecule_view":{"style":"bent","atoms":[%2]}})")
        .arg(QString::fromUtf8(name), QString::fromUtf8(atoms), QString::fromUtf8(extra));
}

TEST(MaterialMoleculesTest, OneFaultEmptiesTheWholeFile)
{
    const char* good = R"({"symbol":"O","count":1,"color":"#FF8A80"})";
    struct Row {
        const char* name;
        QString text;
    };
    const Row rows[] = {
        {"colour not hexadecimal",
         fileWith(item("Мөс", good) + ","
                  + item("Алт", R"({"symbol":"Au","count":1,"color":"#GG0000"})"))},
        {"count as text", fileWith(item("Мөс", R"({"symbol":"O","count":"2","color":"FF0000"})"))},
        {"no symbol", fileWith(item("Мөс", R"({"count":2,"color":"FF0000"})"))},
        {"no molecule view", fileWith(R"({"name_mn":"Мөс"})")},
        {"note of the wrong type", fileWith(item("Мөс", good, R"("note_mn":5,)"))},
        {"nameless", fileWith(R"({"molecule_view":{"atoms":[]}})")},
        {"items missing", QStringLiteral(R"({"things":[]})")},
        {"not JSON", QStringLiteral("{")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QString fault;
        EXPECT_FALSE(readMaterialMolecules(row.text, &fault));
        EXPECT_FALSE(fault.isEmpty());
    }
}

TEST(MaterialMoleculesTest, FieldsAreReadAsTheFileMeansThem)
{
    const QString text = fileWith(
        item("Мөс", R"({"symbol":"H","count":2.9,"color":"AB112233"})",
             R"("real_example_mn":null,"formula":"H₂O",)")
        + "," + R"({"name":"Мөс","name_mn":null,"molecule_view":{"atoms":[)"
        + R"({"symbol":"O","count":1,"color":"##ff8a80"}]}})");
    const auto read = readMaterialMolecules(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1);
    // The later item of the same name wins, read through "name".
    const MaterialMoleculeItem& ice = read->value(QStringLiteral("Мөс"));
    EXPECT_EQ(ice.style, QStringLiteral("single"));
    ASSERT_EQ(ice.atoms.size(), 1u);
    EXPECT_EQ(ice.atoms[0].color, QColor::fromRgb(0xFF8A80));

    const auto first = readMaterialMolecules(
        fileWith(item("Мөс", R"({"symbol":"H","count":2.9,"color":"AB112233"})",
                      R"("real_example_mn":null,"formula":"H₂O",)")));
    ASSERT_TRUE(first);
    const MaterialMoleculeItem& h = first->first();
    EXPECT_EQ(h.atoms[0].count, 2);
    EXPECT_EQ(h.atoms[0].color, QColor::fromRgb(0x112233));
    EXPECT_EQ(h.atoms[0].color.alpha(), 255);
    EXPECT_EQ(h.realExample, QString());
    EXPECT_EQ(h.formula, QStringLiteral("H₂O"));
    EXPECT_EQ(h.style, QStringLiteral("bent"));
}

TEST(MaterialMoleculesTest, TheShippedFileHasEveryHotSpot)
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/materials_molecules.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString fault;
    const auto read = readMaterialMolecules(QString::fromUtf8(file.readAll()), &fault);
    ASSERT_TRUE(read) << fault.toStdString();
    for (const MaterialHotspot& spot : materialHotspots())
        EXPECT_TRUE(read->contains(spot.id)) << spot.id.toStdString();
    EXPECT_EQ(read->value(QStringLiteral("Агаар")).style, QStringLiteral("air_pie"));

    QImage picture(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/images/materials_inside.png"));
    EXPECT_EQ(picture.size(), QSize(1075, 716));
}

TEST(MaterialMoleculesTest, ABadFileIsReportedOnceAndGivesNoMaterials)
{
    test_support::TestEnv env;
    zirvel::test::runTask(service(analyticsProvider).init(QStringLiteral("1.0")), 5000);
    StaticData data({[](QString) -> QCoro::Task<QString> {
                         co_return fileWith(item("Алт", R"({"symbol":"Au","count":1,"color":"#GG0000"})"));
                     },
                     [] { return QStringLiteral("mn"); }});
    for (int i = 0; i < 2; ++i) {
        const auto map = zirvel::test::runTask(loadMaterialMolecules(&data), 5000);
        EXPECT_TRUE(map.isEmpty());
        data.invalidate();
    }
    int reports = 0;
    for (const auto& r : service(analyticsProvider).queuedRecords())
        reports += r.at("event").as_string() == "app_error";
    EXPECT_EQ(reports, 1);
}

TEST(MaterialMoleculesTest, LegendNamesAreTranslatedBeforeTheSymbolIsAdded)
{
    EXPECT_EQ(materialLegendText(QStringLiteral("O")), QStringLiteral("Хүчилтөрөгч (O)"));
    EXPECT_EQ(materialLegendText(QStringLiteral("H")), QStringLiteral("Устөрөгч (H)"));
    EXPECT_EQ(materialLegendText(QStringLiteral("Xx")), QStringLiteral("Xx"));
    // The name is a key of the tables; the joined text never is.
    L10n::current().setTable(QStringLiteral("en"), {{QStringLiteral("Хүчилтөрөгч"), QStringLiteral("Oxygen")}});
    EXPECT_EQ(materialLegendText(QStringLiteral("O")), QStringLiteral("Oxygen (O)"));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

class MaterialsSceneTest : public test_support::ui::PointerSceneTest {
protected:
    ~MaterialsSceneTest() override { delete m_root; }
    void open(QSizeF size = {1280, 720})
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        auto* button = new platform::ui::GestureArea;
        button->resize(54, 54);
        button->setOnTap([this] { ++backTaps; });
        back = button;
        game = new MaterialsScene({false, false, [this] { ++doneCalls; }}, back, materials);
        delete m_root;
        m_root = game;
        scene.addItem(game);
        game->setGeometry(QRectF(QPointF(), size));
        settle();
    }
    void settle(int ms = 400)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QPointF dotCentre(int i) const { return game->dot(i)->mapToScene(game->dot(i)->rect().center()); }
    static MaterialMolecules ice()
    {
        MaterialMoleculeItem m;
        m.name = QStringLiteral("Мөс");
        m.realExample = QStringLiteral("Аяган дахь мөс");
        m.formula = QStringLiteral("H₂O");
        m.formulaText = QStringLiteral("Хөлдсөн ус.");
        m.style = QStringLiteral("bent");
        m.atoms = {{QStringLiteral("O"), 1, QColor(0xFF8A80)}, {QStringLiteral("Xx"), 2, Qt::gray}};
        return {{m.name, m}};
    }

    test_support::TestEnv env;
    MaterialsScene::Materials materials;
    QPointer<QGraphicsWidget> m_root;
    MaterialsScene* game = nullptr;
    QGraphicsWidget* back = nullptr;
    int backTaps = 0;
    int doneCalls = 0;
};

TEST_F(MaterialsSceneTest, ThePictureIsLetterBoxedAndTheDotsFollowIt)
{
    const QRectF picture = materialsImageRect({1280, 720});
    EXPECT_NEAR(picture.left(), 99.5, 0.05);
    EXPECT_NEAR(picture.width(), 1081.0, 0.05);
    EXPECT_EQ(materialsImageRect({1075, 1000}), QRectF(0, (1000 - 716) / 2.0, 1075, 716));

    open();
    const QPointF wood = dotCentre(6);
    EXPECT_NEAR(wood.x(), 1094.0, 0.05);
    EXPECT_NEAR(wood.y(), 453.6, 0.05);
    EXPECT_EQ(game->dot(6)->size(), QSizeF(36, 36));

    // A window smaller than the picture itself still shows all of it.
    open({854, 480});
    EXPECT_EQ(game->picture()->geometry(), QRectF(0, 0, 854, 480));
}

TEST_F(MaterialsSceneTest, ADotTappedBeforeTheLoadShowsItsLabelThenTheMaterial)
{
    open();
    click(dotCentre(1));
    settle();
    EXPECT_EQ(game->openId(), QStringLiteral("Мөс"));
    EXPECT_EQ(game->drawer()->shownTexts(),
              (QStringList{"Мөстэй аяга", "Энэ хэсгийн бодит мэдээлэл бэлтгэгдэж байна."}));

    materials.complete(ice());
    settle();
    EXPECT_EQ(game->drawer()->shownTexts(),
              (QStringList{"Аяган дахь мөс", "Хөлдсөн ус.", "Хүчилтөрөгч (O)", "Xx",
                           "Нэг бөөгнөрөл  =  H₂O молекул"}));
}

TEST_F(MaterialsSceneTest, WithTheDrawerOpenATapOutsideOnlyClosesIt)
{
    materials.complete(MaterialMolecules{});
    open();
    const QPointF backCentre = back->mapToScene(back->rect().center());
    click(backCentre);
    EXPECT_EQ(backTaps, 1);
    EXPECT_EQ(game->dimmer()->opacity(), 0);
    click(dotCentre(0));
    settle();
    ASSERT_TRUE(game->openId());
    EXPECT_DOUBLE_EQ(game->dimmer()->opacity(), 0.4);
    // The back control's place: the shade takes the tap.
    click(backCentre);
    settle();
    EXPECT_FALSE(game->openId());
    EXPECT_EQ(game->shownId(), QStringLiteral("Агаар"));
    EXPECT_EQ(backTaps, 1);
    EXPECT_EQ(doneCalls, 0);
    // Closed, a dot takes taps again and the drawer is off screen.
    EXPECT_GE(game->drawer()->geometry().left(), 1280);
    click(dotCentre(6));
    settle();
    EXPECT_EQ(game->openId(), QStringLiteral("Мод"));
    EXPECT_EQ(game->drawer()->shownTexts().value(0), QStringLiteral("Модон банз"));
}

TEST_F(MaterialsSceneTest, DoneWithoutOpeningAnythingFinishes)
{
    open();
    click({20 + 27, 720 - 18 - 27});
    settle();
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(MaterialsSceneTest, DotsPulseEvery2400MsAndStandStillWhileHidden)
{
    open();
    const double before = game->dot(0)->phase();
    time.advanceMs(600);
    EXPECT_NEAR(game->dot(0)->phase() - before, 0.25, 0.02);
    game->hide();
    const double hidden = game->dot(0)->phase();
    time.advanceMs(1000);
    EXPECT_DOUBLE_EQ(game->dot(0)->phase(), hidden);

    EXPECT_DOUBLE_EQ(PulsingDot::breathScale(0.5), 1.08);
    EXPECT_DOUBLE_EQ(PulsingDot::breathScale(0), 1.0);
    EXPECT_DOUBLE_EQ(PulsingDot::ringDiameter(0), 22);
    EXPECT_DOUBLE_EQ(PulsingDot::ringDiameter(0.9), 36);  // never beyond the square
    EXPECT_DOUBLE_EQ(PulsingDot::ringOpacity(0), 0.5);
    EXPECT_DOUBLE_EQ(PulsingDot::ringOpacity(1), 0);
}

TEST(MaterialsBuiltInTest, TheSceneIdBuildsTheScene)
{
    test_support::TestEnv env;
    registerActivityKits();
    const QString id = QStringLiteral("9d31615e-075f-46d0-9608-fa1201733d33");
    EXPECT_FALSE(waitingBuiltInActivityIds().contains(id));
}

}  // namespace
}  // namespace zirvel
