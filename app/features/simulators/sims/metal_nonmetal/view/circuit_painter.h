#pragma once
// The circuit stage: two wires from the bulb to the sample box, the bulb (yellow with a glow and
// eight rays when lit, light grey when not) with its filament, and the sample box. The material's
// picture sits in the box as a view of its own (CircuitStage), so it shows the app's emoji
// pictures.
#include "app/features/simulators/sims/metal_nonmetal/model/materials.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::mnm {

class CircuitPainter final : public platform::ui::Painter {
public:
    CircuitPainter(QString emoji, bool lit)
        : m_emoji(std::move(emoji))
        , m_lit(lit)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    // Only a change of material look draws the stage again.
    bool shouldRepaint(const platform::ui::Painter& previous) const override;

private:
    QString m_emoji;
    bool m_lit;
};

// The painted stage with the material's picture over its sample box, 0.55 of the box's height.
class CircuitStage final : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit CircuitStage(QGraphicsItem* parent = nullptr);
    void show(const Material& material);
    platform::ui::PainterView* view() const { return m_view; }
    QGraphicsWidget* picture() const { return m_picture; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    platform::ui::PainterView* m_view = nullptr;
    QGraphicsWidget* m_picture = nullptr;
    QString m_emoji;
};

}  // namespace zirvel::mnm
