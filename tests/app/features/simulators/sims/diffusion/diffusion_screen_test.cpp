#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/diffusion/view/diffusion_screen.h"
#include "platform/ui/motion/find_item.h"
#include "support/test_env.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;
namespace ui = platform::ui;

namespace {

Simulator record()
{
    return Simulator::fromJson(
        boost::json::object{{"_id", "sim-diffusion"}, {"title", "Диффуз"}, {"accent", "#3FBF6A"}},
        QStringLiteral("chem"));
}

QString text(QGraphicsItem* root, const char* key)
{
    auto* t = ui::findByKey<FitText>(root, QString::fromUtf8(key));
    return t ? t->text() : QStringLiteral("<none>");
}

int total(const df::DiffusionSim& sim, bool blue)
{
    return sim.count(blue, true) + sim.count(blue, false);
}

}  // namespace

TEST(DiffusionScreen, SlidersWallAndResetDriveTheBox)
{
    test_support::TestEnv env;
    QGraphicsScene scene;
    auto* screen = new df::DiffusionSimulator(record());
    scene.addItem(screen);
    screen->resize(1280, 720);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->sim().count(true, true), 15);
    EXPECT_EQ(screen->sim().count(false, false), 15);
    EXPECT_EQ(text(screen, "df-temp-value"), QStringLiteral("300 K"));
    EXPECT_EQ(text(screen, "df-wall-text"), QStringLiteral("🚪  Хана авах"));

    struct Heat {
        double kelvin, speed;
    } heats[] = {{100, 0.185}, {300, 0.32}, {600, 0.453}, {900, 0.453}};
    for (const Heat& h : heats) {
        screen->setTemperature(h.kelvin);
        EXPECT_NEAR(screen->speed(), h.speed, 5e-4) << h.kelvin;
    }
    EXPECT_EQ(text(screen, "df-temp-value"), QStringLiteral("600 K"));

    screen->setBlue(7.6);
    screen->setRed(3.2);
    EXPECT_EQ(total(screen->sim(), true), 8);
    EXPECT_EQ(total(screen->sim(), false), 3);
    EXPECT_EQ(text(screen, "df-blue-value"), QStringLiteral("8"));

    screen->toggleWall();
    EXPECT_FALSE(screen->sim().divided);
    EXPECT_EQ(text(screen, "df-wall-text"), QStringLiteral("↺  Дахин хуваах"));
    for (int i = 0; i < 600; ++i)
        screen->tick(i * 16'667);
    screen->toggleWall();
    EXPECT_TRUE(screen->sim().divided);
    EXPECT_EQ(screen->sim().count(true, true), 8) << "divided again with the slider counts";
    EXPECT_EQ(screen->sim().count(false, false), 3);
    EXPECT_EQ(text(screen, "df-wall-text"), QStringLiteral("🚪  Хана авах"));

    screen->toggleWall();
    screen->reset();
    EXPECT_TRUE(screen->sim().divided);
    EXPECT_EQ(screen->sim().count(true, true), 15);
    EXPECT_EQ(screen->sim().count(false, false), 15);
    EXPECT_EQ(screen->temperature(), 300);
    EXPECT_EQ(text(screen, "df-left-blue"), QStringLiteral("15"));
}
