#pragma once
// The electron sea: the box card tinted electron blue, the free electrons (radius 0.02 of the
// shorter side, blue at 85 %) and over them the fixed ions (0.06, orange, ink rim 2.5, a "+").
#include "platform/ui/paint/painter_view.h"

#include <QPointF>
#include <utility>
#include <vector>

namespace zirvel::sea {

inline constexpr quint32 kSeaElectronBlue = 0xFF4DABF7;
inline constexpr quint32 kSeaIonOrange = 0xFFFF922B;

class SeaPainter final : public platform::ui::Painter {
public:
    SeaPainter(std::vector<QPointF> ions, std::vector<QPointF> electrons)
        : m_ions(std::move(ions))
        , m_electrons(std::move(electrons))
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<QPointF> m_ions;
    std::vector<QPointF> m_electrons;
};

}  // namespace zirvel::sea
