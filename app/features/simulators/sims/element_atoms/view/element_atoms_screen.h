#pragma once
// The element atoms screen: one kind of atom fills a box, the six buttons choose which.
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/element_atoms/model/element_box.h"
#include "platform/ui/paint/painter_view.h"

#include <memory>

namespace zirvel::ea {

class ElementBoxPainter final : public platform::ui::Painter {
public:
    ElementBoxPainter(const ElementBox& box, Arrangement arrangement, QString symbol, QColor colour)
        : m_box(box)
        , m_arrangement(arrangement)
        , m_symbol(std::move(symbol))
        , m_colour(colour)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    ElementBox m_box;
    Arrangement m_arrangement;
    QString m_symbol;
    QColor m_colour;
};

class ElementAtomsSimulator : public SimBareScreen {
    Q_OBJECT
public:
    explicit ElementAtomsSimulator(QGraphicsItem* parent = nullptr);
    ~ElementAtomsSimulator() override;

    int selected() const { return m_selected; }
    void select(int index);
    const ElementBox& box() const { return m_box; }
    void tick(platform::time::Micros elapsed);

private:
    void rebuild();
    void repaintBox();

    ElementBox m_box;
    int m_selected = 0;
    platform::ui::Slot* m_title = nullptr;
    platform::ui::Slot* m_buttons = nullptr;
    platform::ui::PainterView* m_view = nullptr;
};

}  // namespace zirvel::ea
