#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/model/shell_model.h"
#include "app/features/simulators/sims/electron_config/model/electron_config.h"
#include "app/features/simulators/sims/electron_config/view/electron_config_screen.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ec;

namespace {

std::vector<std::pair<bool, bool>> boxes(int z, size_t sublevel)
{
    std::vector<std::pair<bool, bool>> out;
    const Sublevel& s = kSublevels[sublevel];
    for (int k = 0; k < s.orbitals; ++k) {
        const OrbitalBox b = orbitalBox(s, fills(z)[sublevel], k);
        out.emplace_back(b.up, b.down);
    }
    return out;
}

class ElectronConfigScreen : public test_support::ui::PointerSceneTest {
protected:
    void open()
    {
        scene.setSceneRect(0, 0, 1000, 600);
        view.resize(1000, 600);
        screen = new ElectronConfigSimulator(Simulator::fromJson(
            {{"_id", "sim-electron-config"}, {"title", "Электрон бүтэц"}, {"subject", ""}},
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

    test_support::TestEnv env;
    ElectronConfigSimulator* screen = nullptr;
};

}  // namespace

TEST(ElectronConfig, NotationsOfTheTable)
{
    const struct {
        int z;
        const char* full;
        const char* brief;
    } rows[] = {
        {1, "1s¹", "1s¹"},
        {2, "1s²", "1s²"},
        {3, "1s² 2s¹", "[He]2s¹"},
        {10, "1s² 2s² 2p⁶", "[He]2s²2p⁶"},
        {11, "1s² 2s² 2p⁶ 3s¹", "[Ne]3s¹"},
        {17, "1s² 2s² 2p⁶ 3s² 3p⁵", "[Ne]3s²3p⁵"},
        {18, "1s² 2s² 2p⁶ 3s² 3p⁶", "[Ne]3s²3p⁶"},
        {19, "1s² 2s² 2p⁶ 3s² 3p⁶ 4s¹", "[Ar]4s¹"},
        {20, "1s² 2s² 2p⁶ 3s² 3p⁶ 4s²", "[Ar]4s²"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(longConfig(row.z), QString::fromUtf8(row.full)) << row.z;
        EXPECT_EQ(shortConfig(row.z), QString::fromUtf8(row.brief)) << row.z;
    }
}

TEST(ElectronConfig, EverySublevelTotalMatchesTheShells)
{
    // The six sublevels' fills add up per shell to what the shell rule gives, for every element.
    for (int z = 1; z <= 20; ++z) {
        const auto f = fills(z);
        std::vector<int> perShell(4, 0);
        for (size_t i = 0; i < kSublevels.size(); ++i)
            perShell[size_t(kSublevels[i].shell - 1)] += f[i];
        while (perShell.size() > 1 && perShell.back() == 0)
            perShell.pop_back();
        EXPECT_EQ(perShell, shellCounts(z)) << z;
    }
}

TEST(ElectronConfig, HundFillsEveryBoxBeforePairing)
{
    using B = std::vector<std::pair<bool, bool>>;
    EXPECT_EQ(boxes(7, 2), (B{{true, false}, {true, false}, {true, false}}));
    EXPECT_EQ(boxes(8, 2), (B{{true, true}, {true, false}, {true, false}}));
    EXPECT_EQ(boxes(10, 2), (B{{true, true}, {true, true}, {true, true}}));
    EXPECT_EQ(boxes(11, 3), (B{{true, false}}));
    EXPECT_EQ(boxes(19, 5), (B{{true, false}}));
    EXPECT_EQ(boxes(5, 4), (B{{false, false}, {false, false}, {false, false}}));
}

TEST(ElectronConfig, TheDiagramGrowsFrom330To528AndOnlyShrinksToFit)
{
    EXPECT_DOUBLE_EQ(diagramScale(200), 1);
    EXPECT_DOUBLE_EQ(diagramScale(330), 1);
    EXPECT_DOUBLE_EQ(diagramScale(429), 1.3);
    EXPECT_DOUBLE_EQ(diagramScale(528), 1.6);
    EXPECT_DOUBLE_EQ(diagramScale(900), 1.6);

    const DiagramLayout roomy = diagramLayout({600, 528});
    EXPECT_DOUBLE_EQ(roomy.shrink, 1);
    EXPECT_DOUBLE_EQ(roomy.rows[0].height(), 34 * 1.6);
    // Rows climb to the right and upwards.
    for (size_t i = 1; i < 6; ++i) {
        EXPECT_GT(roomy.rows[i].left(), roomy.rows[i - 1].left());
        EXPECT_LT(roomy.rows[i].top(), roomy.rows[i - 1].top());
    }
    const DiagramLayout low = diagramLayout({600, 150});
    EXPECT_DOUBLE_EQ(low.block.height(), 6 * 34);
    EXPECT_DOUBLE_EQ(low.shrink, 150.0 / (6 * 34));
}

TEST_F(ElectronConfigScreen, StartsOnSodiumStepsWithinRangeAndRefreshGoesToHydrogen)
{
    open();
    EXPECT_EQ(text("ec-element"), QStringLiteral("11 · Na Натри"));
    EXPECT_EQ(text("ec-long"), QStringLiteral("1s² 2s² 2p⁶ 3s¹"));
    EXPECT_EQ(text("ec-short"), QStringLiteral("[Ne]3s¹"));
    EXPECT_EQ(text("sim-header-subject"), QStringLiteral("ХИМИ"));
    tap("ec-z-plus");
    EXPECT_EQ(screen->z(), 12);
    tap("sim-reset");
    EXPECT_EQ(screen->z(), 1);
    EXPECT_FALSE(item("ec-z-minus")->isEnabled());
    tap("ec-z-minus");
    EXPECT_EQ(screen->z(), 1);
    screen->step(30);
    settle();
    EXPECT_EQ(screen->z(), 20);
    EXPECT_FALSE(item("ec-z-plus")->isEnabled());
    EXPECT_EQ(text("ec-short"), QStringLiteral("[Ar]4s²"));
}
