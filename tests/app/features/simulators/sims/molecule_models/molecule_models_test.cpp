#include "app/features/simulators/sims/molecule_models/model/molecule_models.h"
#include "app/features/simulators/sims/molecule_models/view/molecule_models_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::mm;

namespace {

struct ModelsHost : SimScreenOf<MoleculeModelsSimulator> {
    ModelsHost()
    {
        const Simulator record =
            simTestRecord(QStringLiteral("sim-molecule-models"), QStringLiteral("molecule_models"),
                          QStringLiteral("#F0662B"));
        open({1280, 720}, [record] { return new MoleculeModelsSimulator(record); });
    }
    QString text(const char* key) const { return firstTextIn(find(QString::fromUtf8(key))); }
    void show(int index)
    {
        screen->select(index);
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST(MoleculeModels, EveryFormulaIsItsOwnCatalogueEntry)
{
    const auto models = moleculeModels();
    ASSERT_EQ(models.size(), 20u);
    for (size_t i = 0; i < models.size(); ++i) {
        EXPECT_EQ(models[i]->formula, moleculeModelFormulas()[i]);
        // None stands in for another: H₂ appears once, at the top.
        EXPECT_EQ(models[i]->formula == QStringLiteral("H₂"), i == 0) << i;
    }
}

TEST(MoleculeModels, TheAngleChipOnlyForMoleculesWithAnAngleOnTheStickModel)
{
    const QStringList withAngle = {"H₂O", "H₂S", "CO₂", "SO₂", "SO₃", "NH₃", "CH₄", "CH₂O"};
    ModelsHost host;
    EXPECT_EQ(host.text("mm-picker-title"), QStringLiteral("НЭГДЛҮҮД  (20)"));
    for (int i = 0; i < 20; ++i) {
        host.show(i);
        const bool angled = withAngle.contains(host.screen->current().formula);
        EXPECT_EQ(host.shown(QStringLiteral("mm-angle")), angled) << i;
        EXPECT_EQ(host.shown(QStringLiteral("mm-angle-row")), angled) << i;
    }
    host.show(5);  // water
    EXPECT_EQ(host.text("mm-angle"), QStringLiteral("Өнцөг ✓"));
    host.tap(QStringLiteral("mm-angle"));
    EXPECT_FALSE(host.screen->showAngle());
    EXPECT_EQ(host.text("mm-angle"), QStringLiteral("Өнцөг "));
    // The space-filling model hides the chip but keeps the setting, across molecules too.
    host.tap(QStringLiteral("mm-space"));
    EXPECT_TRUE(host.screen->spaceFilling());
    EXPECT_FALSE(host.shown(QStringLiteral("mm-angle")));
    host.show(0);
    host.show(12);  // methane
    EXPECT_TRUE(host.screen->spaceFilling());
    EXPECT_FALSE(host.screen->showAngle());
    host.tap(QStringLiteral("mm-stick"));
    EXPECT_TRUE(host.shown(QStringLiteral("mm-angle")));
    EXPECT_FALSE(host.screen->showAngle());

    host.tap(QStringLiteral("sim-reset"));
    EXPECT_EQ(host.screen->selected(), 0);
    EXPECT_FALSE(host.screen->spaceFilling());
    EXPECT_TRUE(host.screen->showAngle());
}

TEST(MoleculeModels, IonicCompoundsReadAsIonicBondsWithoutAShape)
{
    const struct {
        int index;
        const char* bond;
        bool shape;
    } cases[] = {
        {0, "дан ковалент", true},  {1, "давхар ковалент", true}, {2, "гурвалсан ковалент", true},
        {17, "ионы холбоо", false}, {18, "ионы холбоо", false},   {19, "ионы холбоо", false},
    };
    ModelsHost host;
    for (const auto& c : cases) {
        host.show(c.index);
        EXPECT_EQ(host.text("mm-bond"), QString::fromUtf8(c.bond)) << c.index;
        EXPECT_EQ(host.shown(QStringLiteral("mm-shape")), c.shape) << c.index;
        EXPECT_TRUE(host.shown(QStringLiteral("mm-phase")));
    }
}
