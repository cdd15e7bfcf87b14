#pragma once
// The count stepper of the two molecule shape screens: the marker dot in the colour the diagram
// draws that domain in, "<label>: <count>" and the round minus and plus buttons, keyed
// "<key>-count", "<key>-minus" and "<key>-plus".
#include <QColor>
#include <QString>
#include <functional>

class QGraphicsWidget;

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

}  // namespace zirvel::ms
