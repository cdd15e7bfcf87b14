#pragma once
// The frame views of the play screen, built anew from the duel state on each change: waiting,
// countdown, the head-up strip, the multiple-choice area and the result. They call nothing but
// the actions they are given.
#include "app/state/duel/duel_state.h"
#include "platform/ui/layout/layout_box.h"

#include <QGraphicsWidget>

class QPainter;
#include <functional>
#include <optional>

namespace zirvel {

// The signed-in player as the frame shows him.
struct DuelMe {
    QString name;
    std::optional<QString> avatarUrl;
};

struct DuelWaitingActions {
    std::function<void()> onCancel;
    std::function<void()> onPlayBot;
    std::function<void()> onWaitMore;
};
QGraphicsWidget* makeDuelWaitingView(const DuelState& state, const DuelMe& me,
                                     std::chrono::milliseconds elapsed,
                                     const DuelWaitingActions& actions);

// A view that stays while the duel runs and takes each new state in place: it changes only the
// items whose content changed, so the 5 Hz clock makes no new items.
class DuelLiveView : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    using LayoutBox::LayoutBox;
    virtual void setState(const DuelState& state) = 0;

protected:
    // The one child it shows; replaced as a whole when its shape changes.
    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child = nullptr;
};

// Kept while counting down; a new state moves the number on.
DuelLiveView* makeDuelCountdownView(const DuelState& state, const DuelMe& me,
                                    std::optional<int> myWins, qint64 nowLocal);

DuelLiveView* makeDuelHud(const DuelState& state, std::function<void()> onExit);

// The question duels' area: the current question and its options; a tap answers through
// `onAnswer` with the option's position.
QGraphicsWidget* makeDuelMcqBody(const DuelState& state, std::function<void(int)> onAnswer);
// The same area kept across states: it builds its items again only when the question, the lock
// or the previous answer changed.
DuelLiveView* makeDuelMcqView(const DuelState& state, std::function<void(int)> onAnswer);

// One answer option: a letter disc in the option's colour and the text; a locked tile is faded
// and takes no taps.
QGraphicsWidget* makeDuelOptionTile(const QString& text, const QString& letter, quint32 color,
                                    bool locked, std::function<void()> onTap);

struct DuelResultActions {
    std::function<void()> onExit;
    std::function<void()> onOther;
    std::function<void()> onRematch;
    std::function<void()> onTournament;
    std::function<void()> onTournamentReplay;
    // A duel started from an activity: back to the activity's page, or the same duel again.
    std::function<void()> onBackToActivity;
    std::function<void()> onReplayActivity;
};
// `intro` is the intro's value (0..1; 1 shows the final state): the title, the counts, my hop
// and the XP chip as they look then. The buttons take taps at every value.
QGraphicsWidget* makeDuelResultView(const DuelState& state, const DuelMe& me,
                                    const DuelResultActions& actions, double intro = 1);

// The placeholder avatar of a side still unknown: a cream disc ringed by 18 dashes of 9° every
// 20°, clockwise from the right, and a grey "?", in a size × size square.
void paintDuelPlaceholder(QPainter& painter, double size);

// "Хугацаа дууслаа" over a cream veil, as it looks at t (0..1 over 1300 ms).
QGraphicsWidget* makeDuelTimeUpStamp(double t, bool reduceMotion);

}  // namespace zirvel
