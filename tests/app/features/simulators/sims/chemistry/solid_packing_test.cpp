// Every particle screen's solid, opened from its catalogue entry as a learner opens it and left
// to settle: its balls a diameter apart and inside the walls, in the languages where the dome of
// overlapping neon was seen, at the small window and the large one.
#include "../entry_rules.h"
#include "../solid_packing.h"

#include "app/features/simulators/sims/matter_states/view/matter_screens.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

struct SolidCase {
    const char* slug;
    const char* box;                 // the particle box's key
    std::vector<const char*> taps;   // what makes the box show its solid
};

}  // namespace

TEST(SolidPacking, EverySolidIsPackedADiameterApartInsideItsWalls)
{
    const SolidCase cases[] = {
        {"states-of-matter", "som-box", {"som-preset-solid"}},
        {"states-of-matter", "som-box", {"som-sub-1", "som-preset-solid"}},
        {"states-of-matter-phase-diagram", "somf-box", {}},
        {"states-of-matter-phase-diagram", "somf-box", {"som-sub-1"}},
        {"matter-states", "ms-stage", {"ms-solid"}},
        {"phase-change", "phase-stage", {}},
    };
    const QSize windows[] = {QSize(854, 480), QSize(1280, 720)};
    for (const char* language : {"en", "es", "ru"}) {
        ShippedLanguage shown(language);
        for (const QSize window : windows) {
            for (const SolidCase& c : cases) {
                SCOPED_TRACE(std::string(c.slug) + " " + language + " " + std::to_string(window.width())
                             + (c.taps.empty() ? "" : std::string(" after ") + c.taps.back()));
                EntryScreen x;
                ASSERT_TRUE(registerSimulatorKits().isEmpty());
                x.openRecord(shippedChemistrySimulator(c.slug), QSizeF(window));
                x.frames(100);
                for (const char* key : c.taps) {
                    x.tap(QString::fromLatin1(key));
                    x.frames(100);
                }
                if (auto* ice = dynamic_cast<ms::PhaseChangeSimulator*>(x.screen))
                    ice->setCelsius(-15);
                // Long enough for a solid to settle from its start or from a melt.
                x.frames(6000);
                auto* box = qobject_cast<platform::ui::PainterView*>(x.find(QString::fromLatin1(c.box)));
                ASSERT_TRUE(box);
                const std::vector<DrawnBall> balls = drawnBalls(box);
                EXPECT_GE(balls.size(), 30u);
                const QStringList faults = solidPackingFaults(balls);
                EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults, the first:\n"
                                              << faults.mid(0, 6).join(QLatin1Char('\n')).toStdString();
            }
        }
    }
}
