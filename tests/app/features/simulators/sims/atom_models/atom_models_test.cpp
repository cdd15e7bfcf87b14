#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/atom_models/model/atom_models.h"
#include "app/features/simulators/sims/atom_models/view/atom_models_screen.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::am;

TEST(AtomModels, ThePhaseGrowsBySixtyStepsASecondAtAnyFrameRate)
{
    for (const int hz : {30, 60, 144}) {
        AtomModelsState s;
        for (int k = 0; k <= hz; ++k)
            s.tick(platform::time::Micros(k * 1'000'000LL / hz));
        EXPECT_NEAR(s.phase, 2.4, 1e-9) << hz;
    }
}

TEST(AtomModels, OnlyThePlanetaryModelsTurn)
{
    const QSizeF box(400, 300);
    const struct {
        int model;
        size_t electrons;
        bool nucleus, turns;
    } rows[] = {
        {0, 0, false, false},
        {1, 7, false, false},
        {2, 3, true, true},
        {3, 7, true, true},
    };
    for (const auto& row : rows) {
        const ModelPicture still = modelPicture(row.model, 0, box);
        const ModelPicture later = modelPicture(row.model, 1.0, box);
        EXPECT_EQ(still.electrons.size(), row.electrons) << row.model;
        EXPECT_EQ(still.nucleus, row.nucleus) << row.model;
        EXPECT_EQ(still.electrons != later.electrons, row.turns) << row.model;
        // At phase 0 the first electron of a planetary model is straight right of the centre.
        if (row.turns) {
            EXPECT_NEAR(still.electrons[0].y(), 150, 1e-9);
            EXPECT_GT(still.electrons[0].x(), 200);
        }
    }
    // Bohr's inner shell turns 1.4 times as fast as the outer.
    const ModelPicture bohr = modelPicture(3, 0.5, box);
    const QPointF inner = bohr.electrons[0] - bohr.centre, outer = bohr.electrons[2] - bohr.centre;
    EXPECT_NEAR(std::atan2(inner.y(), inner.x()), 0.7, 1e-9);
    EXPECT_NEAR(std::atan2(outer.y(), outer.x()), 0.5, 1e-9);
    EXPECT_NEAR(bohr.radius, 0.42 * 300, 1e-9);
}

class AtomModelsScreen : public test_support::ui::PointerSceneTest {
protected:
    test_support::TestEnv env;
};

TEST_F(AtomModelsScreen, StartsOnDaltonAndSwitchingKeepsThePhaseRunning)
{
    auto* screen = new AtomModelsSimulator;
    scene.addItem(screen);
    screen->resize(400, 300);
    QCoreApplication::processEvents();
    auto* title = dynamic_cast<FitText*>(platform::ui::findByKey(screen, "am-title"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->shownText(), QStringLiteral("Далтон (1803)"));
    for (int k = 0; k <= 30; ++k)
        screen->tick(platform::time::Micros(k * 1'000'000LL / 60));
    const double phase = screen->state().phase;
    EXPECT_NEAR(phase, 1.2, 1e-9);
    QGraphicsItem* bohr = platform::ui::findByKey(screen, "am-model-3");
    ASSERT_TRUE(bohr);
    click(bohr->mapToScene(bohr->boundingRect().center()));
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->state().selected, 3);
    EXPECT_DOUBLE_EQ(screen->state().phase, phase);
    title = dynamic_cast<FitText*>(platform::ui::findByKey(screen, "am-title"));
    EXPECT_EQ(title->shownText(), QStringLiteral("Нильс Бор (1913)"));
}
