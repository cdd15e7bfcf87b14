#pragma once
// The chest seen from the front as the breathing model: the torso, the spine, two lungs that
// swell a little as they fill, the bronchi and the trachea with its air column, six pairs of ribs
// with their cartilages, the clavicles and the sternum, the domed diaphragm, the rib-muscle
// fibres while they work, arrows for the movements, and the sliding air arrow at the top.
#include "app/features/simulators/sims/lungs/model/ln_breath.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::lungs {

class LnChestPainter : public platform::ui::Painter {
public:
    LnChestPainter(double diaphragm, bool diaphragmActive, double ribLift, LnRibs ribs, double lungFill, LnFlow flow,
                   double phase);
    // What the model mode shows of a chest at the screen's clock.
    static LnChestPainter of(const LnChest& chest, double time);

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;

    double diaphragm;
    bool diaphragmActive;
    double ribLift;
    LnRibs ribs;
    double lungFill;
    LnFlow flow;
    double phase;
};

inline constexpr QRgb kLnDiaphragmActive = 0xFFD94B3D;
inline constexpr QRgb kLnDiaphragmRest = 0xFFB0868A;
inline constexpr QRgb kLnMuscle = 0xFFD94B3D;
inline constexpr QRgb kLnMoveArrow = 0xFF7A6B63;

}  // namespace zirvel::lungs
