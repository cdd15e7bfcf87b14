#pragma once
// The gas collection screen: seven gas chips, the apparatus filling with the chosen gas over
// 2.6 s, and the method with the reason it suits the gas.
#include "app/features/simulators/sims/gas_collect/model/gas_collect.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

namespace platform::ui {
class Slot;
}

namespace zirvel::gc {

class ApparatusPainter final : public platform::ui::Painter {
public:
    ApparatusPainter(GasMethod method, double progress, QColor gasColour)
        : m_method(method), m_progress(progress), m_gasColour(gasColour)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    GasMethod m_method;
    double m_progress;
    QColor m_gasColour;
};

class GasCollectSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit GasCollectSimulator(QGraphicsItem* parent = nullptr);
    ~GasCollectSimulator() override;

    int selected() const { return m_selected; }
    // Chooses a gas and restarts the fill, even for the gas already chosen.
    void pick(int index);
    const platform::time::AnimationController& fill() const { return m_fill; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void showApparatus();

    int m_selected = 0;
    platform::time::AnimationController m_fill{std::chrono::milliseconds(kFillMs)};
    QGraphicsWidget* m_body = nullptr;
    platform::ui::Slot* m_chips = nullptr;
    platform::ui::Slot* m_info = nullptr;
    platform::ui::PainterView* m_apparatus = nullptr;
};

}  // namespace zirvel::gc
