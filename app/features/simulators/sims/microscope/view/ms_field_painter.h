#pragma once
// What the learner sees through the eyepiece: the round bright field with the sample turned by
// 180° and magnified, blurred and faded by defocus, washed out by too much light and darkened by
// too little, the live pond organisms, the ruler, and the eyepiece's black ring.
#include "app/features/simulators/sims/microscope/model/ms_sample.h"

#include <QPainter>
#include <QSizeF>
#include <optional>

namespace zirvel::microscope {

struct MsFieldScene {
    const MsScope* scope = nullptr;
    const MsPond* pond = nullptr;
    std::optional<QPointF> rulerA, rulerB;
    bool measuredCell = false;
    // How many bands of the slide's kept tiles one paint may draw (negative: all it needs).
    int newBands = -1;
    // With a time in ms, more bands after those while the paint has spent less than it.
    double bandMs = 0;
    // How far the slide was pushed since the last frame: bands left over make the tiles the
    // field is heading for.
    QPointF pushed = {};
};

// Under a living pond the field is blurred anew each frame; other slides keep their blurred
// field, once it is whole. Returns how many tiles in view are still to be made: while any are,
// the field shows those it has and wants another frame.
int msPaintField(QPainter& p, QSizeF size, const MsFieldScene& scene);

// How strongly the white veil of too much light lies over the field (a stain resists it).
double msVeil(const MsScope& scope);
QRgb msFieldBackground(MsSlide slide);

}  // namespace zirvel::microscope
