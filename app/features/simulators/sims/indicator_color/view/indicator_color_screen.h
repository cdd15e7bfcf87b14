#pragma once
// The bare indicator colour test: a solution (acid, neutral, base) and an indicator (litmus,
// universal, phenolphthalein) colour a vessel, and a caption states the indicator's rule.
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/animated_value.h"

#include <QColor>
#include <chrono>

namespace platform::ui {
class Slot;
}

namespace zirvel {
class FitText;
}

namespace zirvel::ic {

// The vessel's colour for an indicator (0 litmus, 1 universal, 2 phenolphthalein) in a medium
// (0 acid, 1 neutral, 2 base).
QColor indicatorColour(int indicator, int medium);
// 130 wide up to 170 high, widening with the height to 234 × 340 at most.
QSizeF vesselSize(double availableHeight);

// The vessel: it takes the size and colour it is given over 350 ms.
class IndicatorVessel : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit IndicatorVessel(QColor colour, QGraphicsItem* parent = nullptr);
    void setColour(const QColor& colour);
    // How long a change of colour or size takes (350 ms unless set).
    void setDuration(std::chrono::milliseconds duration);
    QColor colour() const { return m_colour.value(); }
    QSizeF vessel() const { return m_size.value(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    platform::ui::AnimatedValue<QColor> m_colour;
    platform::ui::AnimatedValue<QSizeF> m_size;
    bool m_sized = false;
};

class IndicatorColorSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit IndicatorColorSimulator(QGraphicsItem* parent = nullptr);
    ~IndicatorColorSimulator() override;

    int medium() const { return m_medium; }
    int indicator() const { return m_indicator; }
    void setMedium(int medium);
    void setIndicator(int indicator);
    QString heading() const;
    QString caption() const;
    const IndicatorVessel* vessel() const { return m_vessel; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();

    int m_medium = 0;
    int m_indicator = 0;
    QGraphicsWidget* m_body = nullptr;
    QGraphicsWidget* m_back = nullptr;
    FitText* m_heading = nullptr;
    FitText* m_caption = nullptr;
    IndicatorVessel* m_vessel = nullptr;
    platform::ui::Slot* m_rows = nullptr;
};

}  // namespace zirvel::ic
