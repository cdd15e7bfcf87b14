#pragma once
// The soap lab's drawings: the stage of the three working steps (the scale with the oil beaker,
// the lye beaker with its pellets and steam, the pot with the batter and the whisk) in the lab's
// 480 × 272 design space, the goggles icon of the gear toggle and the result's three soap bars.
#include "app/features/labs/soap/model/soap_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QString>

namespace zirvel::labs::soap {

// The colours the lab reads from the substance tables, looked up once.
struct SoapColours {
    QColor pellets, solution, batter, water;
    QColor oil(SoapOil oil) const;
    QColor olive, coconut, sunflower;
};
const SoapColours& soapColours();
QColor soapScentColour(SoapScent scent);

// What the stage shows on one frame. The stroke motions are their controllers' values, each
// negative while the controller does not run forward.
struct SoapStageLook {
    SoapStep step = SoapStep::oil;
    QColor oil;
    double shownGrams = 200;
    QString gramsLabel;  // translated
    double ratio = 0.8;
    QColor batter;
    int stirs = 0;
    bool traced = false;
    double loop = 0;    // 0 … 1 every 2.4 s
    double whisk = -1;  // 0 … 1 over the 720 ms of a stroke
    double swirl = -1;  // 0 … 1 over the swirl's time
    double lift = 0;    // 0 … 1 over the 1750 ms after the whisk comes to rest at trace
};

class SoapStagePainter : public platform::ui::Painter {
public:
    SoapStagePainter(SoapStageGeo geo, SoapStageLook look) : m_geo(geo), m_look(std::move(look)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }
    const SoapStageLook& look() const { return m_look; }

private:
    SoapStageGeo m_geo;
    SoapStageLook m_look;
};

class SoapGogglesPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

class SoapBarsPainter : public platform::ui::Painter {
public:
    explicit SoapBarsPainter(QColor colour) : m_colour(colour) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

private:
    QColor m_colour;
};

}  // namespace zirvel::labs::soap
