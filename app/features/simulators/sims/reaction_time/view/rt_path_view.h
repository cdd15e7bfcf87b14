#pragma once
// The signal-path view of the reaction-time lab: it takes the place of the lab's body while the
// controller's path is open. On the left the drawing plays the reaction or the reflex route ten
// times slowed down, with its numbered labels, the route pills and the close button over it; on
// the right a panel gives the colours' legend, the explanation, the typical times beside the
// learner's own mean and the replay button.
//
// The controller holds every value. The drawing takes a new painter on every frame of the
// controller and repaints only while the impulse moves; the view lays itself out again only when
// what it shows changes in kind (the route, the ear or eye start, the times line, the done badge).
// The screen opens it with RtController::openPath() and shows it while pathOpen() holds; its
// close button calls closePath().
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/reaction_time/model/rt_path.h"
#include "app/features/simulators/sims/reaction_time/view/rt_path_painter.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>

namespace platform::ui {
class PainterView;
class Slot;
}

namespace zirvel::reaction_time {

class RtController;

class RtPathView : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // `compact`: the screen's compact layout, whose texts follow `sizes`.
    RtPathView(RtController& controller, BioLabScreen::TextSizes sizes, bool compact,
               QGraphicsItem* parent = nullptr);
    ~RtPathView() override;

    // The drawing of the route ("rt-path").
    platform::ui::PainterView* drawing() const { return m_drawing; }
    // How many times the view was laid out from scratch, for tests.
    int buildCount() const { return m_builds; }
    // What the drawing shows now, from the controller.
    RtPathInput input() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QString key() const;
    void rebuild();
    void renew();
    QGraphicsWidget* drawingCard();
    QGraphicsWidget* sidePanel();
    // A text's size: its own, or in the compact layout the larger of the screen's and `compactSize`.
    double size(double regular, double compactSize) const;
    // The least size a text shrinks to.
    double least() const;

    QPointer<RtController> m_controller;
    BioLabScreen::TextSizes m_sizes;
    bool m_compact;
    platform::ui::Slot* m_slot = nullptr;
    QPointer<platform::ui::PainterView> m_drawing;
    QString m_key;
    bool m_reflex = false;
    int m_builds = 0;
    BioKeptScroll m_scroll;
};

}  // namespace zirvel::reaction_time
