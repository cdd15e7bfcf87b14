#pragma once
// The pH beaker: twelve everyday liquids, water from a tap, a drain, drops of the chosen liquid
// from a dropper, and a probe read on a 0–14 scale. Each liquid counts as a strong acid or base
// of its own pH, so mixing adds up hydrogen and hydroxide ions portion by portion. Volumes in L,
// stage positions in logical pixels with y down.
#include "platform/time/frame_step.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <array>
#include <vector>

namespace zirvel::ph {

struct Liquid {
    QString name;  // a Mongolian source text, translated when shown
    quint32 color; // the undiluted liquid, its swatch, the dropper and the drops
    double ph;
};

const std::array<Liquid, 12>& phLiquids();
inline constexpr int kWaterIndex = 7;
inline constexpr quint32 kPaleWater = 0xFFEAF4F7;

// The pH of volA of a liquid at phA mixed with volB at phB (any one unit; the sum must be
// positive), from the hydrogen minus hydroxide ions of both portions and the water equilibrium;
// clamped to 0 … 14.
double mixPH(double phA, double volA, double phB, double volB);

// Height of a pH on a vertical 0 (bottom) … 14 (top) scale.
inline double phScaleY(const QRectF& bar, double ph)
{
    return bar.bottom() - ph / 14 * bar.height();
}

struct Drop {
    double y = 0;   // stage position
    double vy = 0;  // px/s, downwards
};

class PhBeakerState {
public:
    static constexpr double kMinVolume = 0.05;
    static constexpr double kMaxVolume = 1.0;
    static constexpr double kDropperVolume = 0.05;
    static constexpr double kWaterRate = 0.3;   // L/s
    static constexpr double kDrainRate = 0.35;  // L/s

    // Geometry for this stage; the probe goes home at the first layout with room only.
    void layout(QSizeF stage);
    // One frame of the ticker: the step since the last one, none for the first two, at most
    // 0.05 s.
    void onTick(platform::time::Micros elapsed);
    // Water, then drain, then the falling drops.
    void step(double dt);
    // A dropper squeeze: 0.05 L of the chosen liquid, all of it mixed even when the beaker then
    // overflows at 1 L; nothing once full.
    void addLiquid();
    void selectLiquid(int index);
    void reset();
    // Moves the probe by a drag step, kept on the stage.
    void moveProbe(QPointF delta);

    const Liquid& liquid() const;
    double fillTop() const { return beaker.bottom() - volume * beaker.height(); }
    // The probe reads while its centre is in the liquid (left and top edges inside, right and
    // bottom outside).
    bool probeIn() const;
    // The chosen liquid faded toward pale water as dilution brings its pH toward 7; water (and
    // any liquid of pH exactly 7) keeps its own colour.
    QColor fillColor() const;
    double probeRadius() const { return 0.075 * beaker.height(); }
    QPointF probeHome() const;
    // A tap here squeezes the dropper.
    QRectF dropperZone() const;
    // A press here picks the probe up.
    QRectF probeZone() const;

    int sel = kWaterIndex;
    double volume = 0.5;
    double ph = 7.0;
    QPointF probe{120, 300};
    bool probePlaced = false;
    bool waterOn = false;
    bool drainOn = false;
    QSizeF stage;
    QRectF scaleRect;
    QRectF beaker;
    QRectF dropper;
    QPointF waterTap;
    QPointF drainTap;
    std::vector<Drop> drops;
    quint64 frame = 0;

private:
    platform::time::FrameDelta m_delta = platform::time::FrameDelta::cappedAfterStart(0.05);
};

}  // namespace zirvel::ph
