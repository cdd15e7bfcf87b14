#include "app/features/simulators/sims/concentration/view/concentration_screen.h"
#include "app/features/simulators/sims/ph_scale/view/ph_scale_screen.h"
#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/states_of_matter/view/states_of_matter_screen.h"
#include "app/features/simulators/sims/states_of_matter_full/view/states_of_matter_full_screen.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

struct HeaderScreen {
    const char* name;
    std::function<SimBareScreen*()> make;
};

const HeaderScreen kHeaderScreens[] = {
    {"states of matter", [] { return new som::StatesOfMatterSimulator(Simulator{}); }},
    {"phase diagram", [] { return new somf::StatesOfMatterFullSimulator(Simulator{}); }},
    {"pH scale", [] { return new ph::PhScaleSimulator(Simulator{}); }},
    {"concentration", [] { return new conc::ConcentrationSimulator(Simulator{}); }},
};

std::vector<QGraphicsItem*> shownBackButtons(const QGraphicsScene& scene)
{
    std::vector<QGraphicsItem*> found;
    for (QGraphicsItem* item : scene.items())
        if (auto* w = dynamic_cast<QGraphicsWidget*>(item);
            w && w->isVisible() && w->objectName() == QStringLiteral("sim-back"))
            found.push_back(w);
    return found;
}

}  // namespace

// A screen opened with its record stands on the bare frame with its header as the body's top:
// the header's back button is the only one (no lone one over the title), and the column fills
// the screen 16 px in and 12 down instead of the bare body's 20 px sides and 74 px top.
TEST(SimHeaderScreens, TheHeaderTopsTheWholeScreenAndItsBackButtonIsTheOnlyOne)
{
    for (const HeaderScreen& row : kHeaderScreens) {
        for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
            SCOPED_TRACE(std::string(row.name) + " at " + std::to_string(int(size.width())));
            SimScreenHost host;
            SimBareScreen* screen = host.show(row.make(), size);

            const auto backs = shownBackButtons(host.scene);
            ASSERT_EQ(backs.size(), 1u);
            EXPECT_EQ(screen->backButton(), backs.front());
            EXPECT_EQ(screen->body()->geometry(), QRectF(QPointF(), size));

            auto* header = host.find(QStringLiteral("sim-header"));
            ASSERT_TRUE(header);
            const QRectF headerRect = header->mapRectToScene(header->rect());
            EXPECT_DOUBLE_EQ(headerRect.left(), 16);
            EXPECT_DOUBLE_EQ(headerRect.top(), 12);
            EXPECT_DOUBLE_EQ(headerRect.width(), size.width() - 32);
            EXPECT_TRUE(headerRect.contains(backs.front()->mapRectToScene(backs.front()->boundingRect()).center()));
        }
    }
}
