#pragma once
// Where everything on the chromatography stage lies, as pure functions of the stage size, the
// phase and the eased run progress, in logical pixels with y down.
#include "app/features/simulators/sims/chromatography/model/chroma_samples.h"

#include <QRectF>
#include <QSizeF>
#include <optional>

namespace zirvel::chroma {

struct ChromaGeometry {
    double p = 0;         // progress, 0 before the run
    QRectF jar;           // body, top at 0.17 H, bottom at 0.97 H
    double surface = 0;   // the solvent's surface
    double start = 0;     // the pencil start line
    double travel = 0;    // the front's full travel above the start line (at least 12)
    double t = 0;         // the travel so far
    double front = 0;     // the front's y
    QRectF paper;         // the strip, from above the pencil into the solvent
    double pencil = 0;    // the pencil's y
    double centreX = 0;   // the spots' vertical line
    double spotSize = 0;  // the size factor A: 4.2 on the start line, 6.8 at the end
    double fade = 0;      // a mixture's starting spot, 1 - t / 26 clamped

    // The centre of a spot of retention factor rf.
    double spotY(double rf) const { return start - rf * t; }
};

// Where the solvent's label stands: centred in the jar, in the solvent below the strip.
QPointF chromaSolventLabelCentre(const ChromaGeometry& g);

// None when the stage is narrower or lower than 80 px.
std::optional<ChromaGeometry> chromaGeometry(QSizeF stage, ChromaPhase phase, double progress);

// One distance arrow of the Rf measurement: drawn only when at least 4 px long.
struct ChromaArrow {
    double x = 0;
    double from = 0;  // the start line
    double to = 0;    // the spot's or the front's y
    bool drawn() const;
    // The label's disc: beside the arrow when it is shorter than 26.
    QPointF bubble() const;
};

struct ChromaMeasure {
    ChromaArrow a;  // start line to the selected spot
    ChromaArrow b;  // start line to the front
    double guideRight = 0;  // where the start and front guides end (b's x - 6)
    double spotGuideRight = 0;
};

// The measurement of spot `spotIndex`, shown only once the run is done and the index is valid.
std::optional<ChromaMeasure> chromaMeasure(const ChromaGeometry& g, QSizeF stage,
                                           ChromaPhase phase, const ChromaSample* sample,
                                           int spotIndex);

}  // namespace zirvel::chroma
