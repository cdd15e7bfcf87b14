#pragma once
#include "platform/ui/layout/layout_box.h"

#include <functional>

namespace zirvel {

class FitText;

// A flat text button: the label, padded, and a tap action (no click sound, no surface).
class TextButtonBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    TextButtonBox(const QString& key, QGraphicsWidget* label, std::function<void()> onPressed,
                  QGraphicsItem* parent = nullptr);
    void setMinHeight(double height);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsWidget* m_label;
    std::function<void()> m_action;
    double m_minHeight = 0;
    bool m_pressed = false;
};

// A text with a line under it in `colour`, as a link reads: the label of a text button that
// reads as a link (a solution to open, a registration to cancel, someone to report).
class UnderlinedText : public platform::ui::LayoutBox {
public:
    UnderlinedText(FitText* text, quint32 colour, QGraphicsItem* parent = nullptr);
    FitText* text() const { return m_text; }
    quint32 lineColour() const { return m_colour; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    FitText* m_text;
    quint32 m_colour;
};

}  // namespace zirvel
