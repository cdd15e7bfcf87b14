#pragma once
// A fully rounded choice chip in a row's colour: filled with it and lettered white when chosen,
// a pale wash of it with ink letters otherwise.
#include "platform/ui/input/gesture_area.h"

#include <QGraphicsWidget>
#include <QMarginsF>
#include <QRgb>

namespace zirvel {

class FitText;

class ColourChip : public platform::ui::GestureArea {
    Q_OBJECT
public:
    ColourChip(const QString& key, const QString& label, QRgb colour, std::function<void()> onTap,
               QGraphicsItem* parent = nullptr);
    QSizeF natural() const;
    void setChosen(bool chosen);
    bool chosen() const { return m_chosen; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QRgb m_colour;
    bool m_chosen = false;
    FitText* m_text;
};

// A fully rounded pill of translucent white with an ink outline, holding one centred text (a
// caption or a counter over a lab's picture).
class ColourLabPill : public QGraphicsWidget {
public:
    ColourLabPill(int weight, double whiteness, QMarginsF textInset = {});
    FitText* label() const { return m_text; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    FitText* m_text;
    double m_whiteness;
    QMarginsF m_inset;
};

// Lays chips out left to right from `origin`, wrapping within `width`, 6 apart; returns the
// height used.
double wrapChips(const QList<ColourChip*>& chips, QPointF origin, double width, double spacing = 6);

}  // namespace zirvel
