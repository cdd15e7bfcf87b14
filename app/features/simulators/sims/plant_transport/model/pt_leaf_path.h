#pragma once
// The leaf and path labs: vaseline-coated leaves weighed every hour, cobalt chloride paper on
// both leaf surfaces, a stoma that opens and closes, a cut shoot standing in red dye and a
// branch whose bark is ringed. Time is simulated: minutes for the paper, hours for the weighing
// and the dye, weeks for the ring.
#include <array>
#include <optional>
#include <vector>

namespace platform::app {
class RandomSource;
}

namespace zirvel::plant {

enum class PtLeafLab { cobalt, vaseline, stoma };
enum class PtPathLab { dye, ring };
// Which surfaces carry vaseline: both, the lower only, the upper only, neither.
enum class PtCoat { both, lower, upper, none };
enum class PtPaper { upper, lower, control };
enum class PtStomaState { open, closedDark, closedDry, closedBoth };

// The stoma lab's two switches.
PtStomaState ptStomaState(bool light, bool watered);

// Water lost per hour through the bare surfaces: most stomata sit on the lower one.
double ptCoatRate(PtCoat coat);
// The share of its mass a leaf has lost after `hours`; it approaches 60 % and never passes it.
double ptLossFraction(PtCoat coat, double hours, double factor);

struct PtLeaf {
    PtCoat coat = PtCoat::both;
    double mass = 0;    // g at hour 0, two decimals
    double factor = 1;  // the leaf's own loss factor

    double massAt(double hours) const;
    // What the balance shows after whole hours: hundredths of a gram.
    double weighed(int hours) const;
    // From the balance readings, whole per cent.
    int lossPercent(int hours) const;
};

// The panel's own four leaves: both, lower, upper, none.
std::array<PtLeaf, 4> ptDefaultLeaves();
// Four leaves in coat order, each from two draws (mass, then factor).
std::array<PtLeaf, 4> ptRandomLeaves(platform::app::RandomSource& rng);
// The coat of the leaf that lost most; ties go to the earlier leaf. `leaves` is not empty.
PtCoat ptMostLoss(const std::vector<PtLeaf>& leaves, int hours);

struct PtCobaltTrial {
    double factor = 1;

    static PtCobaltTrial random(platform::app::RandomSource& rng);
    // Minutes until the paper is fully pink; none for the control, which never is.
    std::optional<double> pinkAt(PtPaper paper) const;
    // 0 (blue) to 1 (pink).
    double pinkness(PtPaper paper, double minutes) const;
    // The whole minutes the record shows, or none ("—") when the paper did not turn within 40.
    std::optional<int> recordMinutes(PtPaper paper) const;
};

// Potassium ions drawn in a guard cell: 2 closed, 10 fully open.
int ptStomaIons(double openness);

enum class PtStomaStep {
    lightSensed,
    potassiumIn,
    waterIn,
    turgid,
    poreOpens,
    pumpStops,
    abscisicAcid,
    potassiumOut,
    waterOut,
    flaccid,
    poreCloses,
};
// The five steps from the trigger to the pore, in the order they happen.
std::array<PtStomaStep, 5> ptStomaChain(PtStomaState state);

// Height of the dye front, cm; 20 cm is the top of the stalk.
double ptDyeHeight(bool fan, bool leafy, double hours);
inline constexpr double kPtStalkCm = 20;
inline constexpr int kPtStalkHours = 4;

struct PtStalk {
    bool leafy = true;
    bool fan = false;
    std::vector<double> heights;  // the dye front after each waited hour

    double height() const { return heights.empty() ? 0 : heights.back(); }
    // One more hour, up to four.
    void wait();
};

struct PtCut {
    bool leafy = false;
    bool dyed = false;
};

bool ptCutDyed(const PtStalk& stalk, int cm);

enum class PtRingNote {
    sugarFlows,      // unringed: sugar flows from the leaves to fruit and roots
    phloemRemoved,   // the bark took the phloem; the wood (xylem) stays
    leavesStayGreen,
    topSwells,
    belowStopped,
    fruitGrows,
    rootsStarve,
};

inline constexpr int kPtRingWeeks = 6;

struct PtRing {
    bool ringed = false;
    int weeks = 0;

    double swelling() const;
    double belowGrowth() const;
    double fruit() const;
    double rootStore() const;
    std::vector<PtRingNote> observations() const;
};

}  // namespace zirvel::plant
