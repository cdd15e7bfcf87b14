#pragma once
// Where everything on the precipitation lab's stage stands at one moment: the mixing scene (two
// flasks tipping into a beaker, the precipitate clouding and settling), the filtering scene (the
// suspension poured through a paper cone, the filtrate dripping into a second beaker) and the
// drying scene (the wet heap lightening in an evaporating dish while crystals grow). The view
// paints these numbers with the lab kit; tests read them without painting.
#include "app/features/simulators/sims/precip_lab/model/precip_lab.h"

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>
#include <memory>
#include <vector>

namespace zirvel::pl {

// What the stage is drawn from: the phase, the running step's progress, the free-running loop
// (one turn every kPlLoopMs) and the colours of the two bottles and of the precipitate.
struct PlStageInput {
    PlPhase phase = PlPhase::idle;
    double run = 0;
    double loop = 0;
    quint32 cation = kPlClearWater;
    quint32 anion = kPlClearWater;
    quint32 precipitate = kPlClearWater;
    bool hasPrecipitate = false;
    bool gas = false;
    // The liquid once the reaction is over and the precipitate has settled out (freed iodine
    // colours it); the filtrate is this colour too.
    quint32 solution = kPlClearWater;
    // What the dried product is, so the dish is not labelled a salt when it holds a hydroxide.
    PlKind kind = PlKind::salt;
    friend bool operator==(const PlStageInput&, const PlStageInput&) = default;
};

inline constexpr int kPlLoopMs = 1700;

enum class PlScene { mix, filter, dry };
PlScene plSceneOf(PlPhase phase);

// The step's progress while one runs, 1 in every resting phase.
double plStageT(const PlStageInput& in);
// How much larger than the base sizes the stage draws: H / 260, kept within 1 … 2.
double plStageK(double height);

// The two stable variations per item: the sine hash and the linear congruential value
// ((9301 i + k) mod 233280) / 233280.
double plHash(int n);
double plLcg(int i, int k);

// Turns `point` about `pivot` by `angle` radians (positive turns clockwise on screen).
QPointF plRotate(QPointF point, QPointF pivot, double angle);

struct PlMixGeometry {
    QRectF beaker;
    double pour = 0;    // how far the flasks have poured, 0..1
    double settle = 0;  // how far the precipitate has settled, 0..1
    QRectF leftFlask, rightFlask;
    double flaskFill = 0;
    double tilt = 0;  // the left flask turns clockwise by it, the right one back by it
    double beakerFill = 0;
    bool hasLiquid = false;
    quint32 liquid = kPlClearWater;
    double floorY = 0, surfaceY = 0;
    QRectF liquidArea;
    double sediment = 0;  // height of the layer on the floor
    double cloud = 0;     // strength of the precipitate cloud; 0 draws none
    double cloudSize = 0;
    double cloudY = 0;
    bool flakes = false;
    double flakeOpacity = 0;
    bool bubbles = false;
    double stream = 0;  // strength of the two pour streams; 0 draws none
    double streamWidth = 0;
    QPointF leftLip, rightLip, leftLanding, rightLanding;
    QPointF labelAt;
    QString label;  // source text; empty shows none
};
PlMixGeometry plMixGeometry(const PlStageInput& in, QSizeF size);

// The filter funnel: a glass cone with a narrow stem cut at a slant, holding a paper cone. Built
// for one set of inputs and never changed; the last one asked is kept and handed out again for
// the same numbers, so a stage repainting at one size builds it once.
class PlFunnelShape {
public:
    static std::shared_ptr<const PlFunnelShape> of(double x0, double rimY, double neckY,
                                                   double tipY, double rimWidth);
    double centerX = 0;
    double paperTop = 0;
    double paperTip = 0;
    double paperHalfWidth = 0;
    QRectF mouth;
    QPainterPath body, outline, backRim, frontRim, paper, paperEdge, fold, shine;
};
// How many funnels have been built since the program started.
int plFunnelBuilds();

// The precipitate left in the paper cone at share `r` of its final height, written into `out`
// (cleared first); false, with `out` empty, while it is lower than 0.6 px.
bool plResidue(const PlFunnelShape& funnel, double r, QPainterPath& out);

struct PlFilterGeometry {
    double b = 0;
    double residue = 0;
    double strokeScale = 1;
    std::shared_ptr<const PlFunnelShape> funnel;
    QRectF pourBeaker;
    QPointF pivot;  // the pouring beaker's top-right corner, which it turns about
    double pourFill = 0;
    double pourTilt = 0;
    quint32 suspension = kPlClearWater;
    double stream = 0;  // strength of the pour stream; 0 draws none
    double streamWidth = 0;
    QPointF streamTo;
    QRectF receiver;
    double filtrate = 0;  // fill fraction of the receiving beaker
    bool drops = false;
    double dropSize = 0;
    std::array<QPointF, 3> dropAt{};
    QPointF residueLabel, filtrateLabel;
};
PlFilterGeometry plFilterGeometry(const PlStageInput& in, QSizeF size);

struct PlCrystal {
    QPointF at;
    double size = 0;
    double angle = 0;
};

struct PlDryGeometry {
    double b = 0;
    QRectF dish;
    double heapWidth = 0;
    double heapHeight = 0;
    double heapScale = 1;  // vertical stretch of the kit's heap so it stands heapHeight tall
    QPointF heapBase;
    quint32 heap = 0;
    std::vector<PlCrystal> crystals;
    double steam = 0;  // strength; 0 draws none
    double steamHeight = 0;
    std::array<QPointF, 3> steamFrom{};
    QPointF labelAt;
    QString label;  // source text
};
PlDryGeometry plDryGeometry(const PlStageInput& in, QSizeF size);

}  // namespace zirvel::pl
