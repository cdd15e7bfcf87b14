#pragma once
// Where the dropping lab's stage puts things: the burette, the beaker and the tap's touch area,
// the liquid and its effects, the metal pieces, the items in the air and the beaker's scale.
// The screen turns taps into tap settings with the same functions the painter draws with.
#include "app/features/simulators/sims/common/model/lab_glass.h"
#include "app/features/simulators/sims/titration_lab/model/titration_lab_state.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <memory>
#include <vector>

namespace zirvel::tl {

struct TlBurette {
    double height = 0;  // H: the whole burette, of which only the lower end shows
    QPointF base;       // the tip
};
TlBurette titrationBuretteLayout(QSizeF size);
QRectF titrationBeakerRect(QSizeF size);
QRectF titrationTapHitRect(QSizeF size);

struct TlStageGeometry {
    QRectF beaker;
    std::shared_ptr<const LabGlass> glass;
    double fill = 0;
    double floorY = 0;    // the inner bottom
    double surfaceY = 0;  // the floor when there is no liquid
    QRectF liquid;        // the interior's extent from the surface down
    QRectF effects;       // the same from just below the surface ellipse
    double pieceSize = 0;
    double restY = 0;   // where sinking pieces lie
    double floatY = 0;  // where floating pieces ride
    double markScale = 1;
    bool wet() const { return fill > 0; }
};
TlStageGeometry titrationStageGeometry(QSizeF size, double volumeMl);

// An undissolved metal's lump in the beaker.
struct TlLump {
    QPointF at;
    int seed = 0;
    bool floats = false;
};
// mol × 40 lumps, 1..4 of each metal.
int titrationLumpCount(double mol);
std::vector<TlLump> titrationLumps(const TlStageGeometry& g,
                                   const std::vector<std::pair<rl::RlSub, double>>& metals);

// Where a reacting piece is: skittering on the surface when it floats, else on the floor.
QPointF titrationPieceAt(const TlStageGeometry& g, const TlPiece& piece, double time);

struct TlSplashDrop {
    QPointF offset;
    double size = 0;
};
// Nothing below vigor 3; five droplets at 3, nine from 4, thrown higher from 4.
std::vector<TlSplashDrop> titrationSplash(int vigor, double phase, double size);

struct TlAirItem {
    QPointF at;
    double angle = 0;  // radians, for pieces
};
TlAirItem titrationAirItem(const TlStageGeometry& g, const TlBurette& burette, double width,
                           const TlFalling& item);

struct TlMark {
    double ml = 0;
    double y = 0;
    double x0 = 0, x1 = 0;
    bool belowSurface = false;
    QRectF numeral;  // empty without a numeral
};
struct TlMarks {
    std::vector<TlMark> marks;  // empty when the beaker is too small for marks
    bool numerals = false;
    double numeralSize = 0;
    double stroke = 0;
};
TlMarks titrationMarks(const TlStageGeometry& g, double width);

// What the stage painter is handed for one frame; the lists are copies, so the lab may move on
// while the frame is drawn.
struct TlStageFrame {
    double phase = 0;  // once a second
    double time = 0;   // lab time
    int tapMode = 0;
    std::optional<rl::RlSub> loaded;
    bool streaming = false;
    QColor liquidColor;
    double volumeMl = 0;
    std::optional<quint32> precipColor;
    std::vector<std::pair<rl::RlSub, double>> metals;  // undissolved, in order
    std::optional<QColor> gasColor;
    int vigor = 1;
    bool boiling = false;
    bool hot = false;
    std::vector<TlFalling> falling;
    double sinceDrop = 100;
    std::vector<TlPiece> pieces;
    std::vector<vl::LabColorBlob> blobs;
    std::optional<double> indicatorDrop;
    QColor indicatorDropColor;
};
// Moves the liquid's colour on to its present target (no delay) and reads the frame off the lab.
TlStageFrame titrationStageFrame(TitrationLabState& lab, double phase);

}  // namespace zirvel::tl
