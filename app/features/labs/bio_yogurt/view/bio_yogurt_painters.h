#pragma once
// The yogurt lab's drawings: the stage (floor, thermometer, the glass jar with its milk, the
// starter's drop, steam, lid and blanket, the tilted jar's stream and puddle, and the magnifier in
// which bacteria multiply and milk proteins clump); the wait chip's clock face is the kit's.
#include "app/features/labs/bio_yogurt/model/bio_yogurt_model.h"
#include "platform/ui/paint/painter_view.h"

class QPainter;

namespace zirvel::labs::bio_yogurt {

// What the stage draws on one frame.
struct BioYogurtScene {
    BioYogurtStep step = BioYogurtStep::milk;
    std::optional<BioYogurtTemp> temp;
    bool starter = false;
    bool wrapped = false;
    double thickness = 0;
    double growth = 0;
    bool dead = false;
    bool set = false;
    double level = kBioYogurtStartLevel;
    double theta = 0, slosh = 0, pour = 0;
    bool lid = false;
    double drop = 1;

    // The working stage's scene; `tilt` is read in the tilt step only.
    static BioYogurtScene of(const BioYogurtLab& lab, BioYogurtStep step, const BioYogurtTilt& tilt, double drop);
    // The result card's picture.
    static BioYogurtScene result(const BioYogurtLab& lab);
};

double bioYogurtThermoLevel(std::optional<BioYogurtTemp> temp);

class BioYogurtStagePainter : public platform::ui::Painter {
public:
    BioYogurtStagePainter(BioYogurtGeo geo, BioYogurtScene scene, double loop, bool showFloor = true,
                          bool showZoom = true)
        : m_geo(geo)
        , m_scene(scene)
        , m_loop(loop)
        , m_showFloor(showFloor)
        , m_showZoom(showZoom)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    // While the jar tips and pours, only the jar, the stream and the puddle change.
    std::optional<std::vector<QRectF>> changedAreas(const Painter& old, QSizeF size) const override;
    const BioYogurtScene& scene() const { return m_scene; }

private:
    double sw(double x) const;
    void paintThermometer(QPainter& p) const;
    void paintJar(QPainter& p) const;
    void paintMilk(QPainter& p) const;
    void paintSteam(QPainter& p) const;
    void paintBlanket(QPainter& p) const;
    void paintPuddle(QPainter& p) const;
    void paintStream(QPainter& p) const;
    void paintZoom(QPainter& p) const;
    QRectF tiltReach() const;

    BioYogurtGeo m_geo;
    BioYogurtScene m_scene;
    double m_loop;
    bool m_showFloor;
    bool m_showZoom;
};

}  // namespace zirvel::labs::bio_yogurt
