#pragma once
// The electron configuration screen: a picker steps through hydrogen … calcium; the orbital
// energy diagram fills by Aufbau and Hund beside a card with both notations and the shells.
#include "app/data/catalogue/catalogue_records.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

namespace platform::ui {
class Slot;
}

namespace zirvel::ec {

// The orbital rows of one element with the energy axis at their left.
class EcDiagramPainter final : public platform::ui::Painter {
public:
    explicit EcDiagramPainter(int z) : m_z(z) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;
    // The room the energy axis takes at the left.
    static constexpr double kAxisWidth = 24;

private:
    int m_z;
};

class ElectronConfigSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit ElectronConfigSimulator(Simulator record, QGraphicsItem* parent = nullptr);

    int z() const { return m_z; }
    void step(int delta);
    // Starts again from hydrogen.
    void reset();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    QGraphicsWidget* infoCard();
    QGraphicsWidget* picker();

    Simulator m_record;
    int m_z;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::Slot* m_body = nullptr;
};

QGraphicsWidget* electronConfigPreview();

}  // namespace zirvel::ec
