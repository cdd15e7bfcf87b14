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

// The stage every vessel drawing stands on: the bench, then the painter moved and scaled to the
// centred 100 × 100 square. False, drawing nothing, for a size without area.
bool fmVesselStage(QPainter& p, QSizeF size);

}  // namespace zirvel::fm
