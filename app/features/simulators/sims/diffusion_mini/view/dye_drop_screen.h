#pragma once
// The dye-drop screen: a title, a caption, the water box with its violet dots, and buttons to add
// a drop or clear the box. It has no catalogue record, so its texts are its own.
#include "app/features/simulators/sims/common/view/sim_model_screen.h"
#include "app/features/simulators/sims/diffusion_mini/model/dye_walk.h"
#include "platform/ui/paint/painter_view.h"

#include <functional>
#include <memory>

namespace zirvel {
enum class KitIcon;
}

namespace zirvel::dm {

inline constexpr quint32 kDyeViolet = 0xFF8E5CD4;

// Draws dots as discs of one colour from a sprite made once per paint: hundreds of
// antialiased ellipses a frame cost far more.
void paintDyeDots(QPainter& painter, const std::vector<QPointF>& dots, const QRectF& box,
                  double radius);

// A sticker button with an icon and a label (a source text).
QGraphicsWidget* dyeButton(const QString& key, KitIcon icon, const QString& label,
                           quint32 background, std::function<void()> onTap);

class DyeDropPainter final : public platform::ui::Painter {
public:
    explicit DyeDropPainter(std::vector<QPointF> dots) : m_dots(std::move(dots)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    std::vector<QPointF> m_dots;
};

class DiffusionMiniSimulator : public SimModelScreen<DyeDrop> {
    Q_OBJECT
public:
    explicit DiffusionMiniSimulator(QGraphicsItem* parent = nullptr);

    void addDrop();
    void clear();

private:
    void showFrame() override;
};

}  // namespace zirvel::dm
