#pragma once
// The catalogue card of the reaction lab: two small beakers of solution, a plus, an arrow and a
// beaker with the precipitate they give, 220 × 108, centred in its space.
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>

namespace zirvel::rl {

// One small beaker filled to 70 % of its height, with a sediment when one is given.
class RlBeakerPainter : public platform::ui::Painter {
public:
    RlBeakerPainter(quint32 liquid, std::optional<quint32> sediment)
        : m_liquid(liquid)
        , m_sediment(sediment)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    quint32 m_liquid;
    std::optional<quint32> m_sediment;
};

class ReactionLabPreview : public platform::ui::Align {
    Q_OBJECT
public:
    explicit ReactionLabPreview(QGraphicsItem* parent = nullptr);
};

}  // namespace zirvel::rl
