#pragma once
// The Coulomb screen: two charges on a ruler, dragged along it and set with two sliders, with
// the force between them read out in newtons and shown by two arrows.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/coulomb/model/coulomb.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <array>

namespace platform::ui {
class Slider;
}

namespace zirvel {
class FitText;
}

namespace zirvel::coul {

class CoulombPainter final : public platform::ui::Painter {
public:
    CoulombPainter(double q1, double q2, double x1, double x2) : m_q1(q1), m_q2(q2), m_x1(x1), m_x2(x2) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    double m_q1, m_q2, m_x1, m_x2;
};

class CoulombSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit CoulombSimulator(Simulator record, QGraphicsItem* parent = nullptr);

    const CoulombState& state() const { return m_state; }
    void reset();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void repaint();
    QGraphicsWidget* chargeSlider(int which);

    Simulator m_record;
    CoulombState m_state;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::PainterView* m_scene = nullptr;
    QGraphicsWidget* m_controls = nullptr;
    std::array<platform::ui::Slider*, 2> m_sliders{};
    std::array<FitText*, 2> m_values{};
};

QGraphicsWidget* coulombPreview();

}  // namespace zirvel::coul
