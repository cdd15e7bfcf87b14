#pragma once
// The bare acid-base quick test: seven everyday substances, each named with its class and pH, and
// a pointer on a coloured 0..14 scale.
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

namespace platform::ui {
class Slot;
}

namespace zirvel {
class FitText;
}

namespace zirvel::abt {

struct TestSubstance;
// "🍋 Нимбэг — Хүчил (pH 2)", translated.
QString testHeading(const TestSubstance& substance);

class PhScalePainter final : public platform::ui::Painter {
public:
    explicit PhScalePainter(int ph) : m_ph(ph) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    int ph() const { return m_ph; }
    static double pointerX(int ph, double width) { return ph / 14.0 * width; }
    // The left edge of a label `textWidth` wide for `value`, kept inside 0..width.
    static double labelLeft(int value, double textWidth, double width);

private:
    int m_ph;
};

class AcidBaseTestSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit AcidBaseTestSimulator(QGraphicsItem* parent = nullptr);
    ~AcidBaseTestSimulator() override;

    int selected() const { return m_selected; }
    void select(int index);
    QString heading() const;
    const PhScalePainter* scale() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();

    int m_selected = 0;
    QGraphicsWidget* m_body = nullptr;
    QGraphicsWidget* m_back = nullptr;
    FitText* m_heading = nullptr;
    platform::ui::PainterView* m_scale = nullptr;
    platform::ui::Slot* m_buttons = nullptr;
};

}  // namespace zirvel::abt
