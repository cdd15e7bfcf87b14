#pragma once
// The dry-ice lab's stage: the insulated box with the reaching hand and the thermometer, the tub
// of water whose pieces bubble and make fog that spills over the rim, and the bottle with the
// balloon on its neck; and the gear icons of the safety toggles.
#include "app/features/labs/dry_ice/model/dry_ice_stage.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>

class QPainter;

namespace zirvel::labs::dry_ice {

// The tub's water: the everyday water colour mixed toward white, paler the hotter it is.
QColor dryIceWaterColour(DryIceWater water);

// What the stage shows at one moment: the model's state and the page's animations.
struct DryIceStageLook {
    DryIceStep step = DryIceStep::safety;
    bool gloves = false;
    DryIceGrab grab = DryIceGrab::idle;
    DryIceWater water = DryIceWater::hot;
    int pieces = 0;
    int grams = 10;
    bool inflated = false;
    double liters = 0;     // of the last inflation
    double time = 0;       // s, the page clock
    double reach = 0;      // 0 … 1 over the hand's 650 ms reach
    double drop = 1;       // 0 … 1 over the last piece's 520 ms fall
    double splash = 1;     // 0 … 1 over its 1030 ms splash
    double fog = 0;        // the fog's animated opacity, 0 … 1
    double balloon = 0;    // the balloon's progress, 0 … 1
    double balloonSize = 0;  // its eased size, may overshoot
};

// Draws a cloud's puffs as one layer at `alpha`, so overlapping puffs never darken one another:
// every outline first, then every fill over them, leaving one contour around the whole cloud.
// `s` is the drawing's scale (for the outline's width), `bounds` the layer's extent. The ovals
// are written into the layer's pixels (`pixels`) or drawn as Qt's shapes, which tests compare.
void paintDryIceCloud(QPainter& p, const std::vector<DryIcePuffShape>& puffs, const QRectF& bounds,
                      double s, double alpha, bool pixels = true);

class DryIceStagePainter : public platform::ui::Painter {
public:
    DryIceStagePainter(DryIceGeo geo, DryIceStageLook look) : m_geo(geo), m_look(look) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // On the fog step, while no piece falls or splashes, only the tub and the cloud move.
    // Where this value draws differently from `old`: none, anywhere.
    std::optional<QRectF> changedArea(const Painter& old, QSizeF size) const;
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override
    {
        return platform::ui::changedAreasOf(changedArea(old, size));
    }
    const DryIceStageLook& look() const { return m_look; }

private:
    void paintSafety(QPainter& p, double s) const;
    void paintFog(QPainter& p, double s) const;
    void paintBalloon(QPainter& p, double s) const;

    DryIceGeo m_geo;
    DryIceStageLook m_look;
};

enum class DryIceGearIcon { glove, goggles };

class DryIceGearIconPainter : public platform::ui::Painter {
public:
    explicit DryIceGearIconPainter(DryIceGearIcon icon) : m_icon(icon) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    DryIceGearIcon m_icon;
};

}  // namespace zirvel::labs::dry_ice
