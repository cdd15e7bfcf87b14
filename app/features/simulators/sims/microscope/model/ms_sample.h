#pragma once
// The five slides as geometry in sample micrometres (origin at the slide's centre, y down),
// generated once from fixed seeds so every run shows the same slides, and the live pond
// organisms that swim over the pond slide. The painters draw these records at any
// magnification; the task checks and hints test points against them.
#include "app/features/simulators/sims/microscope/model/ms_scope.h"

#include "platform/app/random.h"

#include <QPointF>
#include <vector>

namespace zirvel::microscope {

using MsPolygon = std::vector<QPointF>;

struct MsCell {
    QPointF center;
    double length = 0; // long axis
    double width = 0;  // short axis
    double tilt = 0;   // angle of the long axis, radians
    QPointF nucleus;
    double nucleusR = 0;
    MsPolygon outline; // only cheek cells have one

    bool contains(QPointF p) const;
};

// A cell wall between two neighbouring leaf cells; `bulge` (+1 or −1) says to which side it bows.
struct MsEdge {
    QPointF a, b;
    int bulge = 1;
};

struct MsStoma {
    QPointF center;
    double angle = 0;
    double size = 0;
};

struct MsBubble {
    QPointF center;
    double radius = 0;
};

struct MsFibre {
    QPointF a, b;
    double width = 0;
};

struct MsSample {
    MsPolygon outline;
    std::vector<MsCell> cells;
    std::vector<MsBubble> bubbles;
    std::vector<MsStoma> stomata;
    std::vector<MsEdge> edges;
    std::vector<MsFibre> fibres;
    std::vector<MsBubble> specks;

    bool inTissue(QPointF p) const;
    // The first cell near enough to `p` that contains it.
    const MsCell* cellAt(QPointF p) const;
    // Infinity without cells.
    double nearestNucleus(QPointF p) const;
};

// The slide's sample, made on the first request and kept for the run.
const MsSample& msSample(MsSlide slide);
// The generators themselves, for tests that need a fresh copy.
MsSample msMakeSample(MsSlide slide);

// Even-odd rule.
bool msPointInPolygon(QPointF p, const MsPolygon& polygon);

enum class MsOrgKind { paramecium, amoeba, euglena };

// The swimmers (paramecium, euglena) move this many times slower than in life, so a learner can
// follow one across the field: a paramecium's 1 mm/s would cross the ×400 field in half a second.
// The field says so beside its size. The amoeba creeps at its own pace.
inline constexpr int kMsSwimSlowdown = 10;

struct MsOrganism {
    MsOrgKind kind = MsOrgKind::paramecium;
    QPointF pos;
    double heading = 0; // radians
    double speed = 0;   // µm per second on screen (swimmers: their own speed / kMsSwimSlowdown)
    double size = 0;    // body length, µm
    double phase = 0;   // seconds of the painter's animation clock
};

class MsPond {
public:
    MsPond();

    // Moves every organism by dt seconds: a random wander, a turn back towards the drop's middle
    // for one that strayed beyond 2300 µm, then a swim along its heading.
    void step(double dt);
    // Infinity without paramecia.
    double nearestParamecium(QPointF p) const;

    std::vector<MsOrganism> organisms;

private:
    platform::app::SeededRandom m_rng{5};
};

// a − b wrapped into −π … π.
double msAngleDiff(double a, double b);

}  // namespace zirvel::microscope
