#pragma once
// The energy-forms stage: a bench, two blocks with a rising red tint and up to twelve bobbing
// energy chunks, a thermometer beside each, the burner with flames or a cold plume, and the heat
// arrow between touching blocks of different temperatures.
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QRectF>
#include <QString>

namespace zirvel::ef {

class EnergyFormsPainter final : public platform::ui::Painter {
public:
    struct Values {
        double tempA = 20;
        double tempB = 80;
        QColor colorA;
        QColor colorB;
        QString nameA;  // source texts
        QString nameB;
        bool inContact = false;
        int burnerUnder = 0;
        double burnerLevel = 0;
        double phase = 0;
    };
    explicit EnergyFormsPainter(Values values) : m_v(std::move(values)) {}

    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

    // Where the scene is drawn: in a tall area a band 0.3875 × the width high, centred.
    static QRectF sceneRect(QSizeF size);
    // The side of a block in a scene of this size.
    static double blockSide(QSizeF scene);
    // Whether the arrow shows, and whether it points right (from A to B).
    static bool showsArrow(bool inContact, double tempA, double tempB);
    // Whether the burner draws flames or a plume at this level.
    static bool showsFlame(double level) { return std::abs(level) >= 0.02; }

private:
    void paintScene(QPainter& painter, QSizeF size) const;
    Values m_v;
};

}  // namespace zirvel::ef
