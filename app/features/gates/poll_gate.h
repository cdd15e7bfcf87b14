#pragma once
// The poll: while a poll is pending and no exam prompt is, the home route is covered by a card
// with the question, its options, Later and Send; an accepted answer turns it into a thank-you
// card that closes itself after 3 s.
#include "app/core/gates/gate_sources.h"
#include "app/core/gates/overlay_gate.h"
#include "platform/time/clock.h"
#include "platform/ui/motion/tween.h"

#include <QPointer>
#include <functional>

namespace zirvel {

class FitText;

// One option row: a radio circle and the text on a bordered box, lifted while selected.
class PollOptionRow : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    PollOptionRow(const QString& text, bool compact, std::function<void()> onTap,
                  QGraphicsItem* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setTapEnabled(bool enabled);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    QRectF boundingRect() const override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    QGraphicsWidget* m_row;
    std::function<void()> m_onTap;
    bool m_selected = false;
    bool m_enabled = true;
    bool m_pressed = false;
    double m_minHeight;
    platform::ui::Tween<double> m_lift;  // 0 resting, 1 selected
};

class PollView : public GateCover {
    Q_OBJECT
public:
    PollView(const PendingPoll& poll, std::function<void()> onLater,
             std::function<QCoro::Task<bool>(int)> onAnswer, std::function<void()> onDone,
             QGraphicsItem* parent = nullptr);

    const PendingPoll& poll() const { return m_poll; }
    std::optional<int> selected() const { return m_selected; }
    bool isSending() const { return m_sending; }
    bool isThanked() const { return m_thanked; }
    bool hasFailed() const { return m_failed; }

    static double cardWidthFor(QSizeF window, bool thanks);
    static double leftColumnFor(double cardWidth);

    void select(int index);
    void submit();
    void done();
    // Escape: «Later» on the question, closing on the thank-you card; nothing while sending.
    void dismiss() override;

protected:
    QRectF cardRect(QSizeF window) const override;
    void arrange(const QRectF& content) override;

private:
    static QCoro::Task<void> send(QPointer<PollView> view,
                                  std::function<QCoro::Task<bool>(int)> onAnswer, int index);
    void build();
    void buildFooter();
    void answered(bool accepted);

    PendingPoll m_poll;
    std::function<void()> m_onLater;
    std::function<QCoro::Task<bool>(int)> m_onAnswer;
    std::function<void()> m_onDone;
    std::optional<int> m_selected;
    bool m_sending = false;
    bool m_thanked = false;
    bool m_failed = false;
    bool m_compact = false;
    bool m_built = false;
    double m_leftWidth = 0;
    platform::time::Timer m_closeTimer;
    Slot* m_slot;
    Slot* m_footer = nullptr;
    std::vector<QPointer<PollOptionRow>> m_rows;
};

class PollGate : public OverlayGate {
    Q_OBJECT
public:
    // Shows the poll only on the home route and only while no exam prompt is pending.
    PollGate(QGraphicsWidget* child, platform::state::Notifier<QString>& location,
             PollSource& polls, ExamPromptSource& prompts, QGraphicsItem* parent = nullptr);
    PollView* view() const;

private:
    void update();

    platform::state::Notifier<QString>& m_location;
    PollSource& m_polls;
    ExamPromptSource& m_prompts;
    platform::state::Subscription m_pollWatch, m_promptWatch, m_locationWatch;
};

}  // namespace zirvel
