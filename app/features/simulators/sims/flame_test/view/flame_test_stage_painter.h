#pragma once
// Paints the flame test bench from its inputs, the flame's current (gliding) colour and the two
// animation values: backdrop specks, the dish on its blurred shadow, the ethanol pool and salt
// specks, the glowing flame of four blurred tongues, the iron sparks, the burette and the drop.
#include "app/features/simulators/sims/flame_test/model/flame_test_lab.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>

namespace zirvel::ft {

class FtStagePainter final : public platform::ui::Painter {
public:
    FtStagePainter(const FtStageInputs& in, QColor color, double flick, double drop)
        : m_in(in), m_color(color), m_flick(flick), m_drop(drop)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    FtStageInputs m_in;
    QColor m_color;
    double m_flick;
    double m_drop;
};

}  // namespace zirvel::ft
