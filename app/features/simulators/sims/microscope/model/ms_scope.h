#pragma once
// The light microscope as an instrument: which slide and stain lie on the stage, which objective
// is swung in, how high the stage stands, how far the diaphragm is open and where the slide has
// been pushed, and what follows from that for the learner's eye: field size, sharpness, blur,
// brightness, the gap between objective and slide and the warnings before the two touch.
// Lengths are micrometres in sample space; nothing here knows about time.
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <optional>

namespace zirvel::microscope {

// The orders below are the orders of the pickers and tables.
enum class MsSlide { onion, cheek, pond, leaf, letter };
enum class MsStain { none, iodine, methylene };
enum class MsObjective { x4, x10, x40 };
enum class MsWarning { none, coarseAtHigh, crash, turretBlocked };
// From best to worst.
enum class MsFocus { sharp, near, blurred, lost };
enum class MsLight { dark, ok, bright };

inline constexpr int kMsSlideCount = 5;
inline constexpr int kMsStainCount = 3;
inline constexpr double kMsStageMaxUm = 12000;
inline constexpr double kMsSlideRangeXUm = 6000;
inline constexpr double kMsSlideRangeYUm = 4000;
// The stage stops this far before the front lens would touch the cover slip, and an objective
// that would come closer than this is not swung in.
inline constexpr double kMsSafeGapUm = 40;

// What one objective does with the ×10 eyepiece.
struct MsOptics {
    int magnification;
    double fieldUm;           // field of view diameter
    double focusHeightUm;     // stage height of a sharp image
    double workingDistanceUm; // front lens to slide when sharp
    double depthOfFocusUm;
    double light;             // share of the lamp's light that reaches the eye
};

const MsOptics& msOptics(MsObjective objective);
double msFieldDiameterUm(MsObjective objective);
int msTotalMag(MsObjective objective);
// The slide the catalogue entry opens on.
MsSlide msSlideForSlug(const QString& slug);

struct MsScope {
    MsSlide slide = MsSlide::onion;
    MsStain stain = MsStain::none;
    MsObjective objective = MsObjective::x4;
    double stageUm = 2000;
    double diaphragm = 0.6;
    QPointF slideOffset;
    MsWarning warning = MsWarning::none;
    std::optional<MsObjective> blockedObjective;
    QPointF lastMove;

    double effectiveLight() const;
    MsLight light() const;
    // How strongly the field is darkened (0 … 0.88) and washed out (0 … 1).
    double darkness() const;
    double washout() const;
    // Positive when the stage stands too high.
    double defocusUm() const;
    double defocusRatio() const;
    MsFocus focus() const;
    double blurFraction() const;
    double defocusFade() const;
    double gapFor(MsObjective objective) const;
    double gapUm() const { return gapFor(objective); }
    int totalMag() const { return msTotalMag(objective); }
    // The sample point under the centre of the field.
    QPointF viewCenter() const { return -slideOffset; }

    // False when the objective would come too close to the slide (the turret stays).
    bool setObjective(MsObjective next);
    double setDiaphragm(double value);
    void moveStage(bool coarse, double deltaUm);
    void moveSlide(QPointF deltaUm);
    MsWarning clearWarning();
};

// Sample micrometres to the pixels of the round field in a box of `size`, for one scope
// state. The image is inverted in both axes, as in a real microscope.
struct MsView {
    MsView(QSizeF size, const MsScope& scope);

    QPointF center;
    double radius;
    double scale; // pixels per micrometre
    QPointF offset;

    QPointF toScreen(QPointF sample) const { return center - (sample + offset) * scale; }
    QPointF toSample(QPointF screen) const { return -(screen - center) / scale - offset; }
};

}  // namespace zirvel::microscope
