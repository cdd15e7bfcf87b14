#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/matter_states/view/matter_screens.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::ms;

namespace {

QString caption(const SimBareScreen* screen)
{
    // The title is the body's first text and the caption its second.
    std::vector<QString> texts;
    std::function<void(const QGraphicsItem*)> walk = [&](const QGraphicsItem* item) {
        if (auto* t = dynamic_cast<const FitText*>(item))
            texts.push_back(t->text());
        for (const QGraphicsItem* child : item->childItems())
            walk(child);
    };
    walk(screen->body());
    return texts.size() > 1 ? texts[1] : QString();
}

}  // namespace

TEST(MatterStatesScreen, EachButtonNamesItsStateAndDrawsNewVelocities)
{
    SimScreenHost host;
    auto* screen = new MatterStatesSimulator;
    host.show(screen, QSizeF(1280, 720));
    EXPECT_EQ(firstTextIn(screen->body()), QStringLiteral("Бодисын төлөв — Хатуу"));
    EXPECT_EQ(caption(screen), QStringLiteral("Бөөмс эмх цэгцтэй, зөвхөн чичирнэ."));

    const struct {
        const char* key;
        MatterState state;
        const char* title;
    } rows[] = {
        {"ms-gas", MatterState::gas, "Бодисын төлөв — Хий"},
        {"ms-liquid", MatterState::liquid, "Бодисын төлөв — Шингэн"},
        {"ms-liquid", MatterState::liquid, "Бодисын төлөв — Шингэн"},
        {"ms-solid", MatterState::solid, "Бодисын төлөв — Хатуу"},
    };
    for (const auto& row : rows) {
        const auto before = screen->box().particles();
        host.tap(QString::fromUtf8(row.key));
        EXPECT_EQ(screen->state(), row.state);
        EXPECT_EQ(firstTextIn(screen->body()), QString::fromUtf8(row.title));
        int changed = 0;
        for (size_t i = 0; i < before.size(); ++i)
            changed += screen->box().particles()[i].vx != before[i].vx;
        EXPECT_GT(changed, 30) << row.key << ": also for the state already chosen";
    }
}

TEST(PhaseChangeScreen, TheSliderSetsThePhaseNameColourAndWholeDegrees)
{
    SimScreenHost host;
    auto* screen = new PhaseChangeSimulator;
    host.show(screen, QSizeF(854, 480));
    const struct {
        double celsius;
        const char* title;
        const char* degrees;
    } rows[] = {
        {-20, "Төлвийн шилжилт — Мөс (хатуу)", "-20"},
        {-0.4, "Төлвийн шилжилт — Мөс (хатуу)", "0"},
        {0, "Төлвийн шилжилт — Ус (шингэн)", "0"},
        {99.6, "Төлвийн шилжилт — Ус (шингэн)", "100"},
        {100, "Төлвийн шилжилт — Уур (хий)", "100"},
        {500, "Төлвийн шилжилт — Уур (хий)", "120"},
    };
    for (const auto& row : rows) {
        screen->setCelsius(row.celsius);
        EXPECT_EQ(firstTextIn(screen->body()), QString::fromUtf8(row.title));
        EXPECT_EQ(caption(screen), QStringLiteral("%1°C   ·   0°C-т хайлж, 100°C-т буцлана")
                                       .arg(QString::fromUtf8(row.degrees)));
    }
    // The ice lattice is at rest at the start apart from its tremble.
    PhaseChangeSimulator fresh;
    for (const MatterParticle& p : fresh.box().particles())
        EXPECT_EQ(p.vx, 0);
}
