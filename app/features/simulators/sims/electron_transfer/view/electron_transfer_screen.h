#pragma once
// The electron transfer screen: a list of twenty ionic compounds, the stage where the metal's
// electrons fly to the non-metal over 1.8 s, and the oxidation states that fade in at the end.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/common/view/sim_picker.h"
#include "platform/time/animation_controller.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/tween.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>
#include <vector>

namespace platform::ui {
class Slot;
}

namespace zirvel::et {

class EtPainter final : public platform::ui::Painter {
public:
    EtPainter(int pair, double t) : m_pair(pair), m_t(t) {}
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    int m_pair;
    double m_t;
};

class ElectronTransferSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit ElectronTransferSimulator(Simulator record, QGraphicsItem* parent = nullptr);
    ~ElectronTransferSimulator() override;

    int selected() const { return m_selected; }
    bool started() const { return m_started; }
    bool done() const { return m_done; }
    double value() const { return m_ctrl.value(); }

    // Shows the pair idle, stopping a run.
    void select(int index);
    // Runs the transfer from the start, also during a run.
    void play();
    void reset() { select(0); }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    void restyleTiles();
    QGraphicsWidget* picker();
    QGraphicsWidget* panelBody();

    Simulator m_record;
    int m_selected = 0;
    bool m_started = false;
    bool m_done = false;
    platform::time::AnimationController m_ctrl;
    platform::ui::Tween<double> m_fade;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::PainterView* m_view = nullptr;
    platform::ui::Slot* m_caption = nullptr;
    platform::ui::Slot* m_button = nullptr;
    platform::ui::Slot* m_panel = nullptr;
    QPointer<QGraphicsWidget> m_body;
    SimPicker m_picker;
};

}  // namespace zirvel::et
