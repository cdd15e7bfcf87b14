#pragma once
// What the gas properties and gas laws screens share: the pressure gauge, the stage (the box
// with its overlays), the pump pill, the remove button and the heat slider row.
#include "app/features/simulators/sims/gas_properties/model/gas_box.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <functional>

namespace zirvel {
class FitText;
}

namespace zirvel::gp {

// The 0–25 dial: grey arc, a value arc from green to red, the needle and its hub.
class GaugePainter final : public platform::ui::Painter {
public:
    explicit GaugePainter(double atm) : m_atm(atm) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override
    {
        return static_cast<const GaugePainter&>(old).m_atm != m_atm;
    }
    // The value arc's colour at this pressure.
    static QColor valueColour(double atm);

private:
    double m_atm;
};

// The box over the whole stage, with the readout chips top left and, when given, a panel top
// right.
class GasStage : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    GasStage(QGraphicsWidget* readouts, QGraphicsWidget* rightPanel = nullptr,
             QGraphicsItem* parent = nullptr);
    void show(const GasSim& sim);
    platform::ui::PainterView* boxView() const { return m_box; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    platform::ui::PainterView* m_box;
    QGraphicsWidget* m_readouts;
    QGraphicsWidget* m_right;
};

// The gauge card: the dial, the reading on its scale and the caption.
class GasGaugePanel : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit GasGaugePanel(QGraphicsItem* parent = nullptr);
    // The dial at the box's own reading, the value in kPa.
    void show(double atm, double kPa);
    QString valueText() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_card;
    platform::ui::PainterView* m_dial;
    FitText* m_value;
};

// "124 кПа" in the current language: the box's pressure in kPa (GasSim::pressureKPa).
QString gasPressureText(double kPa);
// "🌡 305 K", translated
QString gasKelvinText(double kelvin);

QGraphicsWidget* gasPumpPill(const QString& key, const QString& label, const QColor& colour,
                             std::function<void()> onTap);
QGraphicsWidget* gasRemoveButton(const QString& key, std::function<void()> onTap);
// The heat row: "Дулаан" with the heat word; inert without a handler.
QGraphicsWidget* gasHeatRow(const QString& key, double heat, std::function<void(double)> onChanged,
                            bool fitValue);

}  // namespace zirvel::gp
