#pragma once
// What the group lab's scenes show at a moment of a run, worked out without painting: for a metal
// dropped into water, where the piece is, how big it still is, what colour the water and the
// indicator cloud take and which effects are on; for a metal held in the flame, how far it has
// burnt; for the halogens, the heated iodine, the three salt tubes and a metal in a jar of the
// gas; for the noble gases, the discharge tube, the balloon and the jar nothing reacts in. The
// stage painter draws these values; the numbers are in its 300 × 190 units.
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

// --- Halogens ---
struct GlIodineScene {
    bool shown = false;     // only while a run heats it
    double vapour = 0;      // the violet haze's density
    double crystal = 8;     // the size scale of the iodine left at the bottom (down to 30 %)
    int formed = 0;         // crystals grown again under the cold dish, none before 60 %
    bool label = false;     // "нил ягаан уур" from 30 %
};
GlIodineScene glIodineScene(const GlView& view);

// The salts of the three tubes, left to right, and their centres.
inline constexpr double kGlTubeX[3] = {60, 150, 240};
struct GlSaltTube {
    QString salt;
    quint32 colour = 0xFFBFE3F5;  // the solution now
    std::optional<quint32> target;
    double mixing = 0;
    double dripping = 0;
    bool dropper = false;               // while its drops fall
    std::optional<quint32> dropColour;  // the added water's
    bool captioned = false;             // once its colour has changed
    std::optional<QString> freed;       // Cl2, Br2 or I2 set free; none: no reaction
};
// Tube i (0, 1, 2) of the salts scene: each takes its turn of the run, 0.02 + 0.24 i to
// 0.3 + 0.24 i, and changes colour over its last 0.18.
GlSaltTube glSaltTube(const GlView& view, int i);

struct GlMetalJarScene {
    QString halogen;  // the symbol + "2"
    quint32 gas = 0xFFBFE3F5;
    int level = 0;            // 3 strong, 2 medium, 1 weak, 0 none
    bool burning = false;
    bool gasShown = true;     // not for astatine
    double fade = 1;          // the halogen is used up to 40 %
    std::optional<QString> product;
    quint32 productColour = 0xFFF4F4F0;
    double smoke = 0;
    double spoonY = 30;       // lowered to 100 in the first 16 % of a run
    quint32 flame = 0xFFFF9E2C;
    double flare = 0;         // how bright the burning is now
    double flameHeight = 0;   // 50 strong, 26 medium, 0 (a glow only) weak
    bool productLabel = false;
};
GlMetalJarScene glMetalJarScene(const GlView& view);
// The vapour colour of a halogen in the metals jar.
quint32 glHalogenVapour(const QString& symbol);

// --- Noble gases ---
struct GlGlowScene {
    bool on = false;
    quint32 colour = 0xFFFFFFFF;
    enum class Caption { colour, radon, unlit } caption = Caption::unlit;
    std::optional<QString> colourName;  // Mongolian source text, while lit
};
GlGlowScene glGlowScene(const GlView& view);
// The light's flicker over the loop: 0.88 to 1, seven times a second.
double glGlowFlicker(double phase);

struct GlBalloonScene {
    bool rises = false;
    double y = 92;        // the balloon's centre
    bool arrow = false;   // with the density, from 50 % of a run
    QString density;      // "0.90" for neon
};
GlBalloonScene glBalloonScene(const GlView& view);

struct GlReactScene {
    std::optional<QString> reagent;  // the last tried
    double a = 1;                    // the run's progress, 1 for a stopped run's end state
    double waterDepth = 0;
    double chlorine = 0;
    bool bubbles = false;
    double splintTip = 30;
    double splintFlame = 0;  // drawn while above 1
    bool splintSmoke = false;
    bool noChange = false;   // "өөрчлөлт алга"
};
GlReactScene glReactScene(const GlView& view);

}  // namespace zirvel::gl
