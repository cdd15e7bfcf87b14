#pragma once
// The lake clean-up game: twelve bits of trash in a polluted lake, each dragged onto the one of
// four bins it belongs in. Every right drop clears the water a little; below half the pollution
// fish come back, below a fifth algae and a bird. Splashes age on a clock the screen passes in.
#include "app/features/simulators/sims/eco_common/model/eco_item.h"

#include <QPointF>
#include <QString>
#include <map>
#include <vector>

namespace zirvel::wc {

enum class WcDepth { surface = 0, mid = 1, bottom = 2 };

struct WcSpot {
    double x = 0;  // share of the lake's width
    double y = 0;  // share of the lake's height
    WcDepth depth = WcDepth::surface;
};

struct WcBin {
    QString id;
    QString icon;
    QString label;  // source text
    quint32 color = 0;
};

// The twelve items in lake order (the item's target is its bin's id) and their places.
const std::vector<eco::EcoItem>& wcItems();
const std::vector<WcSpot>& wcSpots();
const std::vector<WcBin>& wcBins();
// How many items belong in the bin.
int wcCapacity(const QString& binId);
// The item's index in the lake list; -1 for an id that is not there.
int wcIndexOf(const QString& itemId);

inline constexpr int kWcSplashMs = 800;
// At most this many splashes live at once; the oldest goes first.
inline constexpr int kWcMaxSplashes = 21;

struct WcSplash {
    double x = 0;
    double y = 0;
    qint64 bornMs = 0;
    bool ripple = false;  // a touch, not a sorted item
};

// What the lake painter draws per live splash.
struct WcSplashLook {
    double x = 0;
    double y = 0;
    double t = 0;  // age as a share of the splash's life
    bool ripple = false;
    friend bool operator==(const WcSplashLook&, const WcSplashLook&) = default;
};

class WaterCleanup {
public:
    WaterCleanup();

    const std::vector<eco::EcoItem>& remaining() const { return m_remaining; }
    bool isRemaining(const QString& itemId) const;
    int binCount(const QString& binId) const;
    int cleaned() const { return int(wcItems().size() - m_remaining.size()); }
    // 1 with all twelve in the lake, 0 when clean.
    double pollution() const { return double(m_remaining.size()) / double(wcItems().size()); }
    bool done() const { return m_remaining.empty(); }
    bool fishVisible() const { return pollution() < 0.5; }
    bool plantsVisible() const { return pollution() < 0.2; }

    // Whether the bin takes the item: only its own bin does.
    static bool accepts(const eco::EcoItem& item, const QString& binId);
    // A bin's will-accept check for a dragged item: a wrong bin refuses it. The refusal waits
    // for the drag: dropped there (refuseDrop), the hint says the item does not go there until
    // the next item sorted; carried on past the bin (passedBy), it is forgotten.
    bool willAccept(const eco::EcoItem& item, const QString& binId);
    // True when the bin had refused the item now dropped on it; the hint then names it.
    bool refuseDrop(const QString& binId);
    void passedBy(const QString& binId);
    // A drop on a bin. A wrong bin changes nothing and returns false.
    bool accept(const eco::EcoItem& item, const QString& binId, qint64 nowMs);
    // A touch on a chip, also when its drag then fails.
    void touchRipple(int index, qint64 nowMs);
    // Drops the splashes older than their life and gives the live ones.
    std::vector<WcSplashLook> liveSplashes(qint64 nowMs);
    const std::vector<WcSplash>& splashes() const { return m_splashes; }
    void reset();

    // The hint under the lake, translated.
    QString hintText() const;
    // "Цэвэрлэсэн {0}/{1}", translated.
    QString counterText() const;

private:
    void addSplash(int index, bool ripple, qint64 nowMs);

    std::vector<eco::EcoItem> m_remaining;
    std::map<QString, int> m_binCounts;
    std::vector<WcSplash> m_splashes;
    QString m_refused;  // the label (source text) of the item last dropped on a wrong bin
    QString m_pendingLabel, m_pendingBin;  // a refusal while the drag is still over the bin
};

// The trash chip's icon size for a lake this high: 40, growing with the lake to at most 60.
double wcChipSize(double lakeHeight);
// The chip's top-left corner in a lake of this size, kept inside it.
QPointF wcChipPlace(int index, double lakeWidth, double lakeHeight);

// How a chip bobs on the wave: a shift and a turn in radians, by its depth.
struct WcBob {
    QPointF shift;
    double turn = 0;
};
WcBob wcBob(int index, double wave);

// A fish's swim: a shift and the horizontal mirror factor (its magnitude at least 0.16).
struct WcSwim {
    QPointF shift;
    double mirror = 1;
};
WcSwim wcFishSwim(int index, double wave, double lakeWidth);
// An alga's sway about its bottom centre, in radians; the bird's bob in pixels.
double wcAlgaSway(int index, double wave);
double wcBirdBob(double wave);

// The bin card's bar: count over capacity, never below 0.04 so an empty bin still shows a sliver.
double wcBarFill(int count, int capacity);

// How long the screen's small motions run.
inline constexpr int kWcPopMs = 420;     // a bin card's pop on a new count
inline constexpr int kWcBarMs = 450;     // a bin's bar gliding to its new fill
inline constexpr int kWcHintMs = 350;    // a new hint text taking the old one's place
inline constexpr int kWcAppearMs = 650;  // a figure growing in or shrinking away
inline constexpr int kWcFadeMs = 500;    // the figure's fade, within its growth

// The bin card's scale at share t of its pop: 1 at both ends, 1.05 at the top (eased out, so
// the top comes early).
double wcPopScale(double t);
// The bar's fill at share t of its glide from one fill to another.
double wcBarGlide(double from, double to, double t);

// A hint change at share t: the new text fades in while it slides up from below by a share of
// its height, the old one fades out where it is.
struct WcHintStep {
    double inOpacity = 1;
    double inLift = 0;  // share of the new pill's height it still sits below its place
    double outOpacity = 0;
};
WcHintStep wcHintStep(double t);

// A figure of the wildlife at value v of its run (0 gone, 1 there): growing in with a little
// overshoot while it is `showing`, shrinking away otherwise. The fade takes the first 500 ms of
// the 650 ms run in both directions.
struct WcAppear {
    double opacity = 0;
    double scale = 0;
};
WcAppear wcAppear(double v, bool showing);

}  // namespace zirvel::wc
