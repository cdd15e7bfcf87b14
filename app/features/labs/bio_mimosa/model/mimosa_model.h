#pragma once
// The sensitive plant: four leaves, each of four pinnae with ten pairs of leaflets. A touch folds
// the leaflets pair by pair in a wave from the touched pair; a long press folds the whole leaf and
// lets its stalk droop; a shake does both to every leaf; a fast-forwarded clock lets the plant
// open again over 8 s on the page (minutes in reality). Every fold value is computed from the
// stored start times at the clock value `now` (seconds on the page clock); nothing is stored per
// frame. A plain object owned by the lab page.
#include <array>
#include <optional>

namespace zirvel::labs::bio_mimosa {

enum class MimosaStep { touch, hold, shake, wait, result };
// Where the learner is asked to touch a leaf in the first step.
enum class MimosaStart { tip, base };

struct MimosaLeafState {
    std::optional<double> foldStart;    // when the current fold began; none: never folded
    int startPinna = -1;                // where it began, 0 … 3, or −1 at the leaf's base
    int startPair = 0;                  // 0 … 9
    std::optional<double> holdStart;    // when the stalk began to droop
    std::optional<double> reopenStart;  // when the leaf began to open again
};

class MimosaLab {
public:
    static constexpr int kLeaves = 4;
    static constexpr int kPinnae = 4;
    static constexpr int kPairs = 10;
    // Seconds of the page's time-lapse in which the plant opens again.
    static constexpr double kReopenS = 8;

    static double ease(double t);
    static double foldDelay(int startPinna, int startPair, int pinna, int pair);

    double foldOf(int leaf, int pinna, int pair, double now) const;
    double pinnaFoldOf(int leaf, int pinna, double now) const;
    double droopOf(int leaf, double now) const;
    // Whether the leaf is open: never folded, or fully reopened.
    bool isOpen(int leaf, double now) const;

    bool touch(int leaf, int pinna, int pair, double now);
    bool hold(int leaf, double now);
    void shake(double now);
    bool fastForward(double now);
    std::optional<double> fastForwardProgress(double now) const;
    bool checkReopened(double now);

    std::array<bool, 3> stars() const { return {touched, held, reopened}; }
    int starCount() const;
    void reset(std::optional<MimosaStart> newStart = std::nullopt);

    const MimosaLeafState& leaf(int i) const { return m_leaves[i]; }

    MimosaStart start = MimosaStart::tip;
    MimosaStep step = MimosaStep::touch;
    bool touched = false;
    bool held = false;
    bool shaken = false;
    std::optional<double> fastForwardAt;
    bool reopened = false;

private:
    static double openOf(const MimosaLeafState& s, int pair, double now);
    static double riseOf(const MimosaLeafState& s, double now);
    static bool openAt(const MimosaLeafState& s, double now);
    static void foldFromBase(MimosaLeafState& s, double at);

    std::array<MimosaLeafState, kLeaves> m_leaves{};
};

// The warnings of the page.
inline constexpr const char* kMimosaHoldLonger = "Удаан дарж барь!";

}  // namespace zirvel::labs::bio_mimosa
