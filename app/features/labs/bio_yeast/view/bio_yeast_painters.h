#pragma once
// The yeast lab's drawings: the stage (floor, thermometer, the bottle with its water, sugar,
// yeast, foam, bubbles and steam, the balloon on its mouth, and the magnifier with budding yeast
// cells) and the icons of the sugar and yeast tiles; the clock chip's face is the kit's.
#include "app/features/labs/bio_yeast/model/bio_yeast_model.h"
#include "platform/ui/paint/painter_view.h"

class QPainter;
class QPainterPath;

namespace zirvel::labs::bio_yeast {

// What moves on the stage besides the scene: the 2.6 s loop and the 420 ms wobble of a shake.
struct BioYeastMotion {
    double loop = 0;    // 0 … 1, repeating
    double wiggle = 0;  // 0 … 1 after a shake; 0 at rest
};

// The bottle's outline in its own units (foot at the origin, neck top at y = −170), built once.
const QPainterPath& bioYeastBottlePath();
// The thermometer's level for the water (0.15 before one is chosen).
double bioYeastThermoLevel(std::optional<BioYeastTemp> temp);

class BioYeastStagePainter : public platform::ui::Painter {
public:
    BioYeastStagePainter(BioYeastGeo geo, BioYeastScene scene, BioYeastMotion motion, bool showFloor = true,
                         bool showZoom = true)
        : m_geo(geo)
        , m_scene(scene)
        , m_motion(motion)
        , m_showFloor(showFloor)
        , m_showZoom(showZoom)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // From one frame of a still bottle to the next (the wait), only the bottle with its balloon
    // and the magnifier change.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;
    const BioYeastScene& scene() const { return m_scene; }
    const BioYeastGeo& geo() const { return m_geo; }

private:
    double sw(double x) const;
    void paintThermometer(QPainter& p) const;
    void paintBottle(QPainter& p) const;
    void paintLiquid(QPainter& p) const;
    void paintMarks(QPainter& p) const;
    bool foamShown() const;
    void paintFoam(QPainter& p) const;
    void paintSteam(QPainter& p) const;
    void paintBalloon(QPainter& p) const;
    void paintZoom(QPainter& p) const;

    BioYeastGeo m_geo;
    BioYeastScene m_scene;
    BioYeastMotion m_motion;
    bool m_showFloor;
    bool m_showZoom;
};

class BioYeastTileIconPainter : public platform::ui::Painter {
public:
    explicit BioYeastTileIconPainter(bool yeast) : m_yeast(yeast) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    bool m_yeast;
};

}  // namespace zirvel::labs::bio_yeast
