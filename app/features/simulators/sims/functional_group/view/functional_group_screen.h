#pragma once
// The functional group screen: four chips choose the group attached to a two-carbon chain; the
// heading names the class of compound and an example.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "platform/ui/paint/painter_view.h"

#include <QColor>
#include <QFont>

namespace zirvel::fg {

// The font of a disc's label: `largest` pixels, or smaller so that the label fits inside the
// ring of a disc of `radius`.
QFont discLabelFont(const QString& label, double radius, double ring, double largest);

class GroupPainter final : public platform::ui::Painter {
public:
    GroupPainter(QString group, QColor color, int carbons)
        : m_group(std::move(group)), m_color(color), m_carbons(carbons)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter& old) const override;

private:
    QString m_group;
    QColor m_color;
    int m_carbons = 2;
};

class FunctionalGroupSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit FunctionalGroupSimulator(QGraphicsItem* parent = nullptr);

    int selected() const { return m_selected; }
    void select(int index);

private:
    void rebuild();

    int m_selected = 0;
    platform::ui::Slot* m_body = nullptr;
};

}  // namespace zirvel::fg
