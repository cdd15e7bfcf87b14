#pragma once
// The body-temperature scene: a person in the chosen clothes standing in the chosen weather
// (snow below 0 °C, sun above 24 °C, wind streaks, movement lines), whose skin flushes or pales
// with the skin vessels, who sweats and shakes; and the skin inset, a section through the skin
// with one capillary loop that widens and narrows, erect or flat hair and sweat drops.
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>

namespace zirvel::bio {
class BkShapes;
}

namespace zirvel::homeostasis {

struct HsFigureInputs {
    double envC = 24;
    HsWind wind = HsWind::none;
    HsClothes clothes = HsClothes::light;
    HsActivity activity = HsActivity::rest;
    double vessel = 0;
    double sweat = 0;
    double shiver = 0;
    double clock = 0;  // seconds of screen time

    static HsFigureInputs of(const HsThermo& thermo, double clock);
    bool operator==(const HsFigureInputs&) const = default;
};

class HsFigurePainter : public platform::ui::Painter {
public:
    explicit HsFigurePainter(HsFigureInputs inputs)
        : m_in(inputs)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The scene's ground colour from cold blue through mild green to warm peach, for 0..1.
    static QRgb sceneColour(double x);
    // The figure's skin: flushed for widened vessels, pale blue for narrowed ones.
    static QRgb skinColour(double vessel);
    // For tests: the dressed figure drawn afresh on every paint instead of from its kept picture.
    static void keepDressedFigure(bool keep);

private:
    HsFigureInputs m_in;
};

struct HsSkinInputs {
    double vessel = 0;
    double sweat = 0;
    double constrict = 0;
    double clock = 0;

    static HsSkinInputs of(const HsThermo& thermo, double clock);
    bool operator==(const HsSkinInputs&) const = default;
};

class HsSkinPainter : public platform::ui::Painter {
public:
    explicit HsSkinPainter(HsSkinInputs inputs)
        : m_in(inputs)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    // The capillary's width in skin-block units: 3.4 narrowed, 6.2 neutral, 9 widened.
    static double capillaryWidth(double vessel);

private:
    HsSkinInputs m_in;
};

// The clothing shapes in the standing figure's units, and the capillary loop in the skin
// block's units.
const bio::BkShapes& hsWearShapes();
const bio::BkShapes& hsCapShapes();

inline constexpr QRgb kHsSweatInk = 0xFF8EC9E8;
inline constexpr QRgb kHsShiverOrange = 0xFFE9623B;
inline constexpr QRgb kHsWindBlue = 0xFF9DB7CF;
inline constexpr QRgb kHsSand = 0xFFE6D5A8;
inline constexpr QRgb kHsWinterTeal = 0xFF2E8C8A;

}  // namespace zirvel::homeostasis
