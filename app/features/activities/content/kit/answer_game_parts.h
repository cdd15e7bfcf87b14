#pragma once
// The small pieces the answer-checking chemistry games draw with: a white card, a tappable
// pill of text, a row of progress dots and a box laid out by a function.
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/layout_box.h"

#include <QColor>
#include <functional>
#include <vector>

namespace zirvel {

class DecoratedBox;
class FitText;
struct TextStyle;

// A colour laid over white at an opacity, as one opaque colour.
QColor overWhite(quint32 argb, double alpha);

// The white card of the games: ink border, rounded corners and the sticker shadow.
DecoratedBox* whiteCard(QGraphicsWidget* child, double padding = 14, double radius = 20);

// A rounded pill with a translated text, and optionally a smaller second line under it (an ion
// over its element's name); with a tap action the whole pill takes taps, else it leaves them to
// what holds it.
class ChoicePill : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    struct Look {
        QColor fill = Qt::white;
        QColor border = QColor::fromRgba(0xFF2A1F1D);
        double borderWidth = 2;
        quint32 text = 0xFF2A1F1D;
        double opacity = 1;
    };
    ChoicePill(const QString& text, const TextStyle& style, int maxLines, double radius,
               QMarginsF padding);
    void setLook(const Look& look);
    const Look& look() const { return m_look; }
    FitText* label() const { return m_text; }
    // The second line, centred under the first in its own style; the look's text colour holds
    // for both lines.
    void setSubText(const QString& text, const TextStyle& style, int maxLines = 1);
    FitText* subLabel() const { return m_sub; }
    // A picture centred above the texts; picture, texts and gaps are centred as one block.
    void setPicture(QGraphicsWidget* picture, double gap = 4);
    QGraphicsWidget* picture() const { return m_picture; }
    void setOnTap(std::function<void()> onTap);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    FitText* m_text;
    FitText* m_sub = nullptr;
    double m_subGap = 2;
    QGraphicsWidget* m_picture = nullptr;
    double m_pictureGap = 4;
    platform::ui::GestureArea* m_tap = nullptr;
    Look m_look;
    double m_radius;
    QMarginsF m_padding;
};

// Rounded dots with an ink outline, left to right and vertically centred.
class DotRow : public QGraphicsWidget {
    Q_OBJECT
public:
    struct Dot {
        QSizeF size;
        QColor fill;
    };
    explicit DotRow(double gap = 6, double outline = 2);
    void setDots(std::vector<Dot> dots);
    const std::vector<Dot>& dots() const { return m_dots; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    std::vector<Dot> m_dots;
    double m_gap;
    double m_outline;
};

// A box that fills what it is given and places its children with a function.
class ArrangeBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit ArrangeBox(std::function<void(const QRectF&)> arrange,
                        QGraphicsItem* parent = nullptr);
    using LayoutBox::adopt;
    using LayoutBox::measure;
    using LayoutBox::place;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    std::function<void(const QRectF&)> m_arrange;
};

}  // namespace zirvel
