#pragma once
// The controls the two molecule shape screens share. The count stepper: the marker dot in the
// colour the diagram draws that domain in, "<label>: <count>" and the round minus and plus buttons,
// keyed
// "<key>-count", "<key>-minus" and "<key>-plus".
#include <QColor>
#include <QString>
#include <functional>

class QGraphicsWidget;

namespace platform::ui {
class Column;
class PainterView;
class Slot;
class Stack;
}

namespace zirvel::ms {

struct VseprStepperDef {
    QString key;
    QString label;  // a source text
    QColor dot;
    int value = 0;
    int min = 0;
    int max = 0;
    std::function<void(int delta)> onStep;
};

QGraphicsWidget* vseprStepper(const VseprStepperDef& def);

// The shape card's column: the "molecule shape" caption and the shape's name (a source text,
// keyed `key`, on up to `nameLines` lines); the screen adds its own lines under them.
platform::ui::Column* vseprShapeCardColumn(const QString& name, const QString& key, int nameLines);
// The white card with an ink rim around the column, `width` wide.
QGraphicsWidget* vseprShapeCard(platform::ui::Column* column, double width);

// The body both shape screens lay out: the diagram's stage (keyed `stageKey`) with the shape card
// in its top left corner, and the controls under it centred, at most 980 wide.
struct VseprBody {
    platform::ui::Stack* stageArea;
    platform::ui::PainterView* stage;
    platform::ui::Slot* card;
    QGraphicsWidget* controlsArea;
    platform::ui::Slot* controls;
};
VseprBody vseprBody(const QString& stageKey);

}  // namespace zirvel::ms
