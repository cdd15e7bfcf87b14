#pragma once
// Taps that open a small or cut text in the reading card without taking taps from the controls:
// a scope over a whole simulator area, and a pass-through tap over one text drawn on a stage.
// Both only watch presses; the items below get them as usual.
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/press_listener.h"

#include <optional>
#include <vector>

namespace platform::ui {
class Paragraph;
}

namespace zirvel {

// Tap limits: travel in design units of the watching item, and time.
inline constexpr double kSimTapSlop = 18;
inline constexpr platform::time::Micros kSimTapMaxUs = 700'000;

struct SimParagraphInfo {
    QGraphicsItem* item = nullptr;
    const platform::ui::Paragraph* paragraph = nullptr;
    QString text;  // the whole text when a marker gives it, else the shown text
    bool cut = false;
    bool interactive = false;
};

// Every text item under `root`, depth first in child order; `root` itself does not count as
// interactive.
std::vector<SimParagraphInfo> simParagraphsUnder(QGraphicsItem* root);
// The on-screen size of the text as `ancestor` sees it: its font size times the horizontal
// scale of its transform to the ancestor.
double simEffectiveFontPx(const QGraphicsItem* item, const QGraphicsItem* ancestor);
bool simParagraphCut(const platform::ui::Paragraph* paragraph, bool cut);
// What a tap at `scenePos` over the scope opens, or none: a sentence that is cut or under 12 px,
// or other text of at least 6 characters under 8 px, outside every control.
std::optional<QString> simReadableTextAt(QGraphicsItem* scope, QPointF scenePos);

class SimReadableScope : public platform::ui::PressListener {
    Q_OBJECT
public:
    explicit SimReadableScope(QGraphicsWidget* child = nullptr, SimReadableStyle style = {},
                              QGraphicsItem* parent = nullptr);
    const SimReadableStyle& style() const { return m_style; }

protected:
    void pressed(QPointF scenePos) override;
    void released(QPointF scenePos) override;
    void cancelled() override;

private:
    SimReadableStyle m_style;
    QPointF m_down;
    platform::time::Micros m_downAt = 0;
    bool m_tracking = false;
};

// Over a text that ignores pointers: a tap near the text opens `text`, unless a control lies
// under the same point. The tap reaches the stage below either way.
class SimReadablePassTap : public QGraphicsWidget {
    Q_OBJECT
public:
    SimReadablePassTap(const QString& text, QGraphicsWidget* child,
                       QGraphicsItem* parent = nullptr);
    // Handles a tap seen at a scene point; true when it opened the card.
    bool tapAt(QPointF scenePos);

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_text;
    QGraphicsWidget* m_child;
    QPointer<QGraphicsScene> m_scene;
    QPointF m_down;
    platform::time::Micros m_downAt = 0;
    bool m_tracking = false;
};

}  // namespace zirvel
