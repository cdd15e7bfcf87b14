#pragma once
// Where the gas test bench puts things and how each effect looks at a moment of its run, as
// functions of the canvas size, the run phase t (0..1 over 2.6 s) and the loop phase (0..1 over
// 2 s). The stage painter draws what these give; tests read them without painting.
#include "app/features/simulators/sims/gas_test/model/gt_model.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>


namespace zirvel::gt {

// 1 − (1 − x)³ on x clamped to 0..1.
double gtEaseOut(double x);

struct GtStageLayout {
    QSizeF size;
    double bench = 0;     // y of the bench line
    QRectF vessel;        // the jar (gas) or the tube (liquid)
    double liquidTop = 0; // the tube's liquid surface (liquids only)
    double sideX = 0;     // the side station: lime-water tube, watch glass, not-for-state sign
};
GtStageLayout gtStageLayout(QSizeF size, GtState state);

// How far the jar's cover has slid open (0 closed, 1 open).
double gtCoverOpen(const GtOutcome* outcome, double t);
// The spirit lamp's alpha (boiling only).
double gtLampAlpha(double t);
// The jar's gas alpha: chlorine shows its colour, every other gas a faint tint.
double gtGasAlpha(const GtSubstance& sample);

// The sparkle of a positive reagent or heating result: its phase x in 0..1 while it shows.
std::optional<double> gtSparklePhase(const GtOutcome& outcome, double t);

// Lime water's colour at t.
QColor gtLimeColor(const GtOutcome& outcome, double t);
// The red and the blue litmus strip at t.
QColor gtRedStripColor(const GtOutcome& outcome, double t);
QColor gtBlueStripColor(const GtOutcome& outcome, double t);
// The copper sulfate powder's blue disc radius as a share of the oval's width (0: none).
double gtCopperSpread(const GtOutcome& outcome, double t);

// The thermometer: the reading in °C, the column's share of its height (full is 120 °C), and
// whether the label has turned red (the reading has stopped).
struct GtThermometer {
    double celsius = 20;
    double fraction = 0;
    bool settled = false;
    QString label;  // "78°C"
};
GtThermometer gtThermometer(const GtOutcome& outcome, double t);

// The hydrogen pop burst: its phase a in (0, 1) while it shows, else none.
std::optional<double> gtPopPhase(double t);
// The burst's radius for a vessel of width w.
double gtPopRadius(double w, double a);
// Where the pop word's top left goes: it stays 6 inside the right edge and 34 below the top.
QPointF gtPopWordAt(QPointF centre, double radius, QSizeF text, double canvasWidth);

// The splint's tip on its way to `target`: it glides in from the upper right over 0..0.3.
QPointF gtApproach(QPointF target, QSizeF size, double t);
// The splint tip's target for a burning-splint effect.
QPointF gtBurningTarget(const GtStageLayout& layout, GtFx fx, GtState state);
QPointF gtInsideJar(const GtStageLayout& layout);

// The burning splint's flame for an effect at t: half-width, height (both scaled by the fade),
// and which paint set it burns with.
enum class GtFlamePaint { plain, bright, smoky, blue };
struct GtSplintFlame {
    double halfWidth = 7;
    double height = 28;
    GtFlamePaint paint = GtFlamePaint::plain;
    bool drawn = true;
};
GtSplintFlame gtBurningFlame(GtFx fx, double t);
// The glowing splint: the ember's strength and, when relit, the flame.
struct GtEmber {
    double strength = 1;
    std::optional<GtSplintFlame> flame;
    double smoke = 0;
};
GtEmber gtGlowingEmber(GtFx fx, double t);

// The not-for-state sign's alpha factor (0 hidden).
double gtNotForStateAlpha(double t);

// A label font size at which no single word of `label` is wider than `available`: starting from
// `size`, each word that overflows at the size reached so far shrinks it by the ratio; never below
// 6. `width` measures one word on one line at a size (with the screen's text scaling).
double gtWordSafeSize(const QString& label, double size, double available,
                      const std::function<double(const QString& word, double size)>& width);

}  // namespace zirvel::gt
