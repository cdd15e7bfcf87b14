#pragma once
// The digestion screen's pictures: the inside of the tract at one stop with its molecules
// fading from how they arrived to how they leave, and the oesophagus as seven rings with the
// bolus. The geometry the taps need is pure and lives here too.
#include "app/features/simulators/sims/digestion/model/dg_glyphs.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <QRectF>

#include <optional>

namespace zirvel {

// Paints one molecule centred at `at`, scale k, opacity alpha (clamped; nothing at 0.01 or
// below).
void dgPaintGlyph(QPainter& p, const DgGlyph& glyph, QPointF at, double k, double alpha = 1);

// The same molecule from a picture kept per kind, size and device scale, drawn with the opacity:
// the stage paints some hundred glyphs a frame. Its place is rounded to a whole device pixel.
void dgPaintGlyphKept(QPainter& p, const DgGlyph& glyph, QPointF at, double k, double alpha = 1);

// The passage the molecules travel in, inside a stage of that size.
QRectF dgLumen(QSizeF size);
// How far the molecules have turned from arrival into what leaves: 0 up to 35 % of the stop,
// 1 from 75 %, smooth between.
double dgCrossFade(double progress);
// The enzyme at work: in from 15 to 35 % of the stop, out from 70 to 90 %.
double dgEnzymeAlpha(double progress);

// The still part of a stop: the passage's walls and, at the villi, the villi. Kept as an image
// by the stage's view; only the stomach's kneading walls move with the phase.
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
inline constexpr double kDgPancreasDuctX = 0.56;
QRgb dgDuctColour(DgOff duct, std::optional<DgOff> off);

// What moves over the walls: the molecules and the enzyme. It repaints only the passage.
class DgStagePainter : public platform::ui::Painter {
public:
    struct Inputs {
        DgStop stop;
        std::optional<DgOff> off;
        double progress = 0;
        double phase = 0;
        bool showWater = true;
    };
    explicit DgStagePainter(Inputs in)
        : m_in(std::move(in))
    {
    }
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    std::optional<std::vector<QRectF>> changedAreas(const platform::ui::Painter& old,
                                                    QSizeF size) const override;
    // The stage drawn whole, walls included (the preview, and tests that compare it with the
    // kept walls under the moving part).
    void paintWhole(QPainter& p, QSizeF size) const;

private:
    Inputs m_in;
};

// Where the moving part of a stop may draw: the passage with room for a glyph over its edges.
QRectF dgStageMovingArea(QSizeF size);

// The tube: seven rings from the mouth end (left) to the stomach (right).
QRectF dgTube(QSizeF size);
// The ring under a point, or none outside the tube widened by a tenth of the height.
std::optional<int> dgSegmentAt(QPointF at, QSizeF size);
double dgSegmentX(double bolusAt, QSizeF size);

class DgPeriPainter : public platform::ui::Painter {
public:
    struct Inputs {
        double bolusAt = 1;
        std::optional<int> lastSqueeze;
        double squeezeGlow = 0;
        double pushGlow = 0;
        int pose = 0;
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

}  // namespace zirvel
