#pragma once
// The bell-jar model of breathing: a glass bell jar on two wooden posts on the bench, a cork
// with a Y tube carrying two balloons inside, the rubber sheet closing the jar's open bottom with
// a pull knob, an optional hole in the wall, and sliding arrows where air moves. Also the drawing
// steps the chest picture shares: the look for the canvas's scale and the two kinds of arrow.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/lungs/model/ln_breath.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointF>

namespace zirvel::lungs {

// Whether the jar's still parts (bench, posts, jar, tube, cork) are blitted from kept images (the
// default) or drawn each time (tests compare the two).
void lnKeepJarParts(bool keep);

class LnJarPainter : public platform::ui::Painter {
public:
    LnJarPainter(double sheet, double balloonVolume, bool hole, LnFlow flow, LnFlow holeFlow, double phase,
                 double benchBleed);
    // What the model mode shows of a jar at the screen's clock.
    static LnJarPainter of(const LnJar& jar, double time);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    double sheet, balloonVolume;
    bool hole;
    LnFlow flow, holeFlow;
    double phase, benchBleed;

private:
    // The jar on a smoothing painter.
    void paintJar(QPainter& p, QSizeF size) const;
    void paintSheet(QPainter& p, const bio::BioKitLook& look) const;
    void paintBalloons(QPainter& p, const bio::BioKitLook& look) const;
    void paintHole(QPainter& p, const bio::BioKitLook& look) const;
};

// The kit's default look with outlines kept legible at the canvas's present scale.
bio::BioKitLook lnLookFor(const QPainter& p);
void lnPaintArrow(QPainter& p, const bio::BioKitLook& look, QPointF from, QPointF to, QRgb colour, bool halo = false,
                  double width = 3);
void lnPaintAirArrow(QPainter& p, const bio::BioKitLook& look, QPointF at, LnFlow flow, double phase);

inline constexpr QRgb kLnAirIn = 0xFF3D84C6;
inline constexpr QRgb kLnAirOut = 0xFF8A97A0;

}  // namespace zirvel::lungs
