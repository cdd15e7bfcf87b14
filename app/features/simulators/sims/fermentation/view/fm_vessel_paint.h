#pragma once
// The vessel drawings of the fermentation lab. Each draws in a centred 100 × 100 square standing
// on a bench whose top lies at y 88. The yeast flask is a whole rig: the flask of broth in its
// water bath, the delivery tube over to a gas syringe on a retort stand, and the lime-water tube
// once the flask has been tested.
#include "app/features/simulators/sims/fermentation/model/fm_labs.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>
#include <optional>

namespace zirvel::bio {
class BioKitLook;
}

namespace zirvel::fm {

// ---- Geometry of the flask drawing, in kit units ----
// Inner half-width of the conical flask at height y: 18 at the neck's foot, 51 at the base.
double fmFlaskHalfWidth(double y);
// How far the syringe's plunger is pushed out for the gas: 10 ml per long mark, up to 50 ml.
double fmPlungerShift(double gas);
// The water colour of a bath at this temperature; ice cubes float from 4 °C down.
QRgb fmBathColour(int temp);
inline bool fmBathIced(int temp)
{
    return temp <= 4;
}
// Gas bubbles rising in the broth at this rate (none up to 0.02 ml/min).
int fmBubbleCount(double rate);
// The phase (0 … 1, from the flask's base to below the surface) of bubble k of n.
double fmBubblePhase(int k, int n, double rate, double clock);
// White specks in cloudy lime water: 6 to 12.
int fmSpeckCount(double gas);

class FmFlaskPainter final : public platform::ui::Painter {
public:
    FmFlaskPainter(FmFlask flask, double gas, double rate, int bathTemp,
                   std::optional<FmLimeTest> limeTest, bool killed, double clock);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    // While a flask runs only its broth and the syringe's plunger move.
    std::optional<std::vector<QRectF>> changedAreas(const platform::ui::Painter& old,
                                                    QSizeF size) const override;

private:
    void paintRig(QPainter& p, const bio::BioKitLook& look) const;
    void paintBroth(QPainter& p, const bio::BioKitLook& look) const;
    void paintBath(QPainter& p, const bio::BioKitLook& look) const;
    void paintLime(QPainter& p, const bio::BioKitLook& look) const;

    FmFlask m_flask;
    double m_gas;
    double m_rate;
    int m_bathTemp;
    std::optional<FmLimeTest> m_lime;
    bool m_killed;
    double m_clock;
};

// Length of the thermometer's red column at this temperature: 60 at 20 °C, 8.2 a degree, 6 … 116.
double fmThermoColumn(double temp);
// Bubbles in the dough at this volume: none below 82 ml, 5 at 100 ml, 16 from 142 ml.
int fmDoughBubbleCount(double volume);
// Where the dough's level stands, in cylinder units (one per ml, 0 ml at −16, capped at 200 ml).
double fmDoughTop(double volume);

// A vessel of peas, mouth down in a cotton plug, with a thermometer among the seeds.
class FmThermosPainter final : public platform::ui::Painter {
public:
    FmThermosPainter(FmJar jar, double temp);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    FmJar m_jar;
    double m_temp;
};

// A jar of milk with a pH probe and its meter; curds once it thickens, a lid beside it and steam
// when hot, frost and a snowflake when cold.
class FmMilkPainter final : public platform::ui::Painter {
public:
    FmMilkPainter(FmMilk milk, double ph);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    FmMilk m_milk;
    double m_ph;
};

// A measuring cylinder of dough in a water bath, with its scale.
class FmDoughPainter final : public platform::ui::Painter {
public:
    FmDoughPainter(FmDough dough, double volume);
    void paint(QPainter& p, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    FmDough m_dough;
    double m_volume;
};

// The stage every vessel drawing stands on: the bench, then the painter moved and scaled to the
// centred 100 × 100 square. False, drawing nothing, for a size without area.
bool fmVesselStage(QPainter& p, QSizeF size);

}  // namespace zirvel::fm
