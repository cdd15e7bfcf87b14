#pragma once
// What the group lab's metal scenes show at a moment of a run, worked out without painting: for
// a metal dropped into water, where the piece is, how big it still is, what colour the water and
// the indicator cloud take and which effects are on; for a metal held in the flame, how far it
// has burnt. The stage painter draws these values; the numbers are in its 300 × 190 units.
#include "app/features/simulators/sims/group_lab/model/group_lab_model.h"

#include <optional>

namespace zirvel::gl {

// The run's progress as the scenes read it: the view's while it runs, else 0.
double glSceneProgress(const GlView& view);

// Where the swimming piece is along the surface at u (0…1 of its swim): a sodium or potassium
// piece darts in a sine of amplitude 80 (1.1 periods), another floating piece drifts 30 to the
// right, a sinking one stays at 150.
double glSwimX(bool darts, bool floats, double u);

struct GlWaterScene {
    std::optional<rl::RlOutcome> outcome;  // while running only
    bool reacts = false;
    int vigor = 0;
    bool floats = false;
    bool darts = false;  // Na and K shoot about on the surface
    bool faint = false;  // Mg: the indicator colours the water only faintly
    double swim = 0;
    double pieceX = 150;
    double pieceY = 40;
    double size = 24;
    std::optional<quint32> medium;  // the indicator's colour for the reaction's medium
    quint32 water = 0xFFE4F2FB;
    bool tongs = true;          // the piece is held above the water before a start
    bool pieceShown = true;     // a dissolved piece is no longer drawn
    bool molten = false;        // a darting piece melts into a ball
    bool bubbles = false;       // hydrogen rising
    bool hydrogenLabel = false; // "H₂"
    bool burst = false;         // the most vigorous metals burst
    std::optional<quint32> flame;
};
GlWaterScene glWaterScene(const GlView& view);

struct GlBurnScene {
    rl::RlOutcome outcome;
    QString product;               // the formula of the first product
    std::optional<quint32> flame;  // the metal's flame-test colour (none for Be and Fr)
    bool burning = false;          // from 12 % of a run
    double e = 0;                  // how far the flame has grown (12 % to 32 %)
    double size = 30;              // shrinks by a quarter from 30 % of the run
    quint32 piece = 0;             // the metal's colour turning into its oxide's
    bool glare = false;            // burning magnesium's white glare and white flame
    bool sparks = false;
    bool label = false;            // the product named from 80 % of the run
};
GlBurnScene glBurnScene(const GlView& view);

}  // namespace zirvel::gl
