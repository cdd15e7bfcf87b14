#pragma once
// The digestion screen's pictures: the inside of the tract at one stop with its molecules
// fading from how they arrived to how they leave, the body map, the pose figure and the
// oesophagus with the bolus. The geometry the taps and tests need is pure and lives here too.
#include "app/features/simulators/sims/digestion/model/dg_glyphs.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <QRectF>

#include <QLineF>
#include <QPolygonF>

#include <array>
#include <optional>

namespace zirvel {

// Paints one molecule centred at `at`, scale k, opacity alpha (clamped; nothing at 0.01 or
// below).
void dgPaintGlyph(QPainter& p, const DgGlyph& glyph, QPointF at, double k, double alpha = 1);

// The same molecule from a picture kept per kind, size and device scale, drawn with the opacity:
// the stage paints some hundred glyphs a frame. Its place is rounded to a whole device pixel.
void dgPaintGlyphKept(QPainter& p, const DgGlyph& glyph, QPointF at, double k, double alpha = 1);

// The smooth step from 0 at e0 to 1 at e1: every timing of a stop fades this way.
double dgSmooth(double e0, double e1, double x);
// How far the molecules have turned from arrival into what leaves: 0 up to 35 % of the stop,
// 1 from 75 %, smooth between.
double dgCrossFade(double progress);
// The enzyme at work: in from 15 to 35 % of the stop, out from 70 to 90 %.
double dgEnzymeAlpha(double progress);
// The stomach wall's kneading: 0.4 to 1 of its amplitude, one churn a phase cycle.
double dgStomachPulse(double phase);

// The passage the molecules travel in; lower when more than two chips lie over the stage.
QRectF dgLumen(QSizeF size, DgStation station, bool crowded = false);
// The villus close-up: the main villus stands in this box on the lining at 0.86 of the height.
QRectF dgVillusRect(QSizeF size);
double dgVillusScale(QSizeF size);
// Where the absorbed molecules go: the two sides of the capillary loop and the lacteal.
struct DgVillusTargets {
    QPointF capillaryA, capillaryB, lacteal;
};
DgVillusTargets dgVillusTargets(QSizeF size);
// The ground of the stage panel at a station.
QRgb dgStageGround(DgStation station);

// The wavy edge of the upper wall, left to right (the lower wall is its mirror image).
inline constexpr int kDgWallEdgePoints = 97;
std::array<QPointF, kDgWallEdgePoints> dgWallEdge(QSizeF size, DgStation station, double phase,
                                                 double pulse);

// The still part of a stop: the station's ground and tissue (walls, ducts, the villus scene or
// the rectum). Kept as an image by the stage's view; only the stomach's kneading walls move with
// the phase.
class DgStageBackground : public platform::ui::Painter {
public:
    DgStageBackground(DgStation station, double phase, std::optional<DgOff> off = std::nullopt)
        : m_station(station)
        , m_phase(station == DgStation::stomach ? phase : 0)
        , m_off(station == DgStation::small ? off : std::nullopt)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    DgStation m_station;
    double m_phase;
    std::optional<DgOff> m_off;  // greys its duct in the small intestine
};

// The two ducts that open into the small intestine, bile's and the pancreas's, as x shares of
// the stage's width, and their colours: grey when that factor is switched off.
inline constexpr double kDgBileDuctX = 0.3;
inline constexpr double kDgPancreasDuctX = 0.7;
inline constexpr QRgb kDgDuctOff = 0xFFBDBDBD;
QRgb dgDuctColour(DgOff duct, std::optional<DgOff> off);

// What moves over the tissue: the molecules, the drips and the enzyme; at the villi the
// molecules going into the vessels, in the large intestine and rectum the water taken out and
// what is left. It repaints only where they move.
class DgStagePainter : public platform::ui::Painter {
public:
    struct Inputs {
        DgStop stop;
        std::optional<DgOff> off;
        double progress = 0;
        double phase = 0;
        bool showWater = true;
        bool crowded = false;
    };
    explicit DgStagePainter(Inputs in)
        : m_in(std::move(in))
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    std::optional<std::vector<QRectF>> changedAreas(const platform::ui::Painter& old,
                                                    QSizeF size) const override;
    // The stage drawn whole, tissue included (the preview, and tests that compare it with the
    // kept tissue under the moving part).
    void paintWhole(QPainter& p, QSizeF size) const;

private:
    Inputs m_in;
};

// The molecules a stage shows at a progress, where and how opaque: the cross-fade in the
// passage, the molecules going into the villus, what is left in the large intestine and rectum
// with the water drops taken out.
struct DgShownGlyph {
    DgGlyph g;
    QPointF at;
    double k = 1;
    double alpha = 1;
};
QList<DgShownGlyph> dgStageGlyphs(const DgStop& stop, QSizeF size, double progress, bool showWater,
                                  bool crowded = false);
// Whether the undigested rest shows as a lump: nothing but water is left.
bool dgStageShowsResidue(const DgStop& stop);

// Where the moving part of a stop may draw.
QRectF dgStageMovingArea(QSizeF size, DgStation station, bool crowded = false);

// The body map: torso, head and the digestive organs in a design box 134 × 285, the shown
// station glowing (villi show as the small intestine), switched-off factors grey, and the
// pulsing bolus where the meal is. The still part is a kept picture per station, factor and
// scale; each frame repaints only the bolus.
class DgBodyPainter : public platform::ui::Painter {
public:
    DgBodyPainter(DgStation station, std::optional<DgOff> off, double phase)
        : m_station(station)
        , m_off(off)
        , m_phase(phase)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    std::optional<std::vector<QRectF>> changedAreas(const platform::ui::Painter& old,
                                                    QSizeF size) const override;

private:
    DgStation m_station;
    std::optional<DgOff> m_off;
    double m_phase;
};
double dgBodyScale(QSizeF size);
// The body map's kept picture.
QString dgBodyKey(DgStation station, std::optional<DgOff> off, QSizeF size);
// The bolus in design units of the body map, and the halo's size factor at a phase.
QPointF dgBolusPoint(DgStation station);
double dgBolusHalo(double phase);
QRectF dgBolusArea(DgStation station, QSizeF size);

// The whole figure standing, lying or upside down, with a gravity arrow that always points down.
class DgPosePainter : public platform::ui::Painter {
public:
    explicit DgPosePainter(DgPose pose)
        : m_pose(pose)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    DgPose m_pose;
};
double dgPoseTurn(DgPose pose);
struct DgGravityArrow {
    QLineF shaft;
    QPolygonF head;
};
DgGravityArrow dgGravityArrow(QSizeF size);

// The oesophagus from the mouth end (left) to the stomach (right), in seven rings.
QRectF dgTube(QSizeF size);
// The ring under a point, or none outside the tube widened by a tenth of the height.
std::optional<int> dgSegmentAt(QPointF at, QSizeF size);
// The centre of ring `segment` (or of a bolus at that position).
double dgSegmentX(double segment, QSizeF size);

class DgPeriPainter : public platform::ui::Painter {
public:
    struct Inputs {
        double bolusAt = 1;
        std::optional<int> squeezed;  // the ring of the last squeeze while it glows
        double squeezeGlow = 0;
        double pushGlow = 0;
    };
    explicit DgPeriPainter(Inputs in)
        : m_in(in)
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    Inputs m_in;
};

// The tube's wall sampled across its length: it yields to the bolus, pinches where a ring
// squeezes and widens in front of the bolus after a push.
inline constexpr int kDgTubeSamples = 111;
struct DgTubeWall {
    struct Sample {
        double x = 0, innerTop = 0, innerBottom = 0, outerTop = 0, outerBottom = 0;
    };
    std::array<Sample, kDgTubeSamples> samples{};
    double bolusX = 0, halfLength = 0, halfHeight = 0, bolusBase = 0;
};
DgTubeWall dgTubeWall(const DgPeriPainter::Inputs& in, QSizeF size);

}  // namespace zirvel
