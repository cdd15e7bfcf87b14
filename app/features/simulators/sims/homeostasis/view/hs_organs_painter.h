#pragma once
// The organ board of the glucose mode: a blood vessel in which red cells and glucose tokens flow
// (more tokens, more glucose), the liver with its glycogen granules, the pancreas with one islet
// magnified (β cells coloured by insulin, α cells by glucagon), insulin and glucagon dots falling
// into the blood, and a muscle with its granules; arrows show the liver storing or releasing
// glucose and the muscle taking it up.
#include "app/features/simulators/sims/homeostasis/model/hs_model.h"
#include "platform/ui/paint/painter_view.h"

#include <QRgb>

namespace zirvel::bio {
class BkShapes;
}

namespace zirvel::homeostasis {

struct HsOrgansInputs {
    double glucose = 4.8;
    double insulin = 0;
    double glucagon = 0;
    double liverGlycogen = 0.75;
    double muscleGlycogen = 0.7;
    bool storing = false;
    bool releasing = false;
    bool uptake = false;
    double clock = 0;

    static HsOrgansInputs of(const HsGlucose& glucose, double clock);
};

class HsOrgansPainter : public platform::ui::Painter {
public:
    explicit HsOrgansPainter(HsOrgansInputs inputs)
        : m_in(inputs)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

    // The islet (while its colours stay) and the glucose token are kept as images; off, every
    // part is drawn in full (to compare the two).
    static void keepStillParts(bool keep);

    static int liverGranules(double fill);   // up to 14
    static int muscleGranules(double fill);  // up to 12
    static int hormoneDots(double level);    // up to 5
    static QRgb betaColour(double insulin);
    static QRgb alphaColour(double glucagon);

private:
    HsOrgansInputs m_in;
};

// The board's shapes in organ units (2.05 to a design unit).
const bio::BkShapes& hsOrganShapes();

inline constexpr QRgb kHsInsulinBlue = 0xFF2F6FB8;
inline constexpr QRgb kHsGlucagonOrange = 0xFFE8893A;
inline constexpr QRgb kHsOrganCream = 0xFFFFFDF8;

}  // namespace zirvel::homeostasis
