#pragma once
// A fully rounded choice chip in a row's colour: filled with it and lettered white when chosen,
// a pale wash of it with ink letters otherwise.
#include "platform/ui/input/gesture_area.h"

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

// Lays chips out left to right from `origin`, wrapping within `width`, 6 apart; returns the
// height used.
double wrapChips(const QList<ColourChip*>& chips, QPointF origin, double width, double spacing = 6);

}  // namespace zirvel
