#pragma once
// The lungs lab's picture in the simulator list: the bell jar with its sheet pulled down and the
// balloons filled, beside a spirometer trace of quiet breathing with one deepest breath in and
// one strongest breath out. Still, without input; both model states are worked out once.
#include "app/features/simulators/sims/lungs/model/ln_breath.h"
#include "app/features/simulators/sims/lungs/model/ln_spiro.h"
#include "platform/ui/paint/painter_view.h"

class QGraphicsWidget;

namespace zirvel::lungs {

// A jar reset, its sheet set fully down and advanced 4 s.
const LnJar& lnPreviewJar();
// A new spirometer: 8 s, a deepest breath, 4 s, a strongest breath out, 14 s.
const LnSpiro& lnPreviewSpiro();

class LnPreviewPainter : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return false; }
};

QGraphicsWidget* bioLungsPreview();

}  // namespace zirvel::lungs
