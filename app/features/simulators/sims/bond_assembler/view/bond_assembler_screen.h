#pragma once
// The bond assembler screen: section and preset chips, the canvas where atoms are dragged onto
// the anchor (or copper atoms tapped), and a caption that says what to do and what formed.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/bond_assembler/model/bond_assembler.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/tween.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <memory>

namespace platform::time {
class Ticker;
}

namespace platform::ui {
class Slot;
}

namespace zirvel {
class DecoratedBox;
}

namespace zirvel::ba {

// Draws a snapshot of the scene; built anew on every frame.
class BondPainter final : public platform::ui::Painter {
public:
    explicit BondPainter(BondScene scene) : m_scene(std::move(scene)) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    void paintMolecular(QPainter& painter, QSizeF size) const;
    void paintMetallic(QPainter& painter, QSizeF size) const;

    BondScene m_scene;
};

class BondAssemblerSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit BondAssemblerSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~BondAssemblerSimulator() override;

    const BondScene& state() const { return m_scene; }
    void selectSection(BaSection section);
    void selectPreset(int index);
    void resetScene();
    // Moves the scene's clock; the ticker calls it with the time since it started.
    void tick(double seconds);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void repaintCanvas();
    QSizeF canvasSize() const;

    Simulator m_record;
    BondScene m_scene;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::Slot* m_chips = nullptr;
    platform::ui::Slot* m_caption = nullptr;
    platform::ui::PainterView* m_canvas = nullptr;
    std::unique_ptr<platform::time::Ticker> m_ticker;
    // The caption pill's fill: 0 white, 1 green once the scene is done.
    platform::ui::Tween<double> m_pillFill;
    QPointer<DecoratedBox> m_pill;
};

}  // namespace zirvel::ba
