#pragma once
// The page of one learning activity, "/activity/:activityId", and of one activity part of a
// teacher exam, "/exam/:examId/item/:itemId/activity/:activityId". It builds the game the
// content names, and owns what finishing means: the star, streak, badges and stickers recorded
// on the server (or queued for a guest), the guest's invitation to register and closing the
// page; in an exam, sending the part's score instead.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/activities/activity_completion.h"
#include "app/features/activities/content/content_dispatch.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QDateTime>
#include <QPointer>
#include <memory>
#include <optional>

namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state
namespace platform::router {
class Router;
}
namespace platform::ui {
class KeyFocusArea;
}

namespace zirvel {

class ActivityDoneSticker;

class ActivityDetailScreen : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    ActivityDetailScreen(platform::state::ProviderContainer& container,
                         platform::router::Router* router, QString activityId,
                         std::optional<QString> examId = {}, std::optional<QString> itemId = {},
                         QGraphicsItem* parent = nullptr);
    ~ActivityDetailScreen() override;

    bool inExam() const { return m_examId.has_value() && m_itemId.has_value(); }
    bool completing() const { return m_completing; }
    bool touched() const { return m_touched; }
    // The learner has pressed or typed something in the game since it opened.
    bool played() const { return m_played; }
    // The game or placeholder on screen now, if any.
    ActivityGame* game() const { return m_game; }

    // The done callback the content gets: it still records the finish when the page is gone.
    std::function<void()> doneCallback();
    // Closes the page: pops it, or goes home when nothing is below. Only while it is on top.
    void close();
    bool onTop() const;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& consumer);
    void showState(QGraphicsWidget* view);
    void showGame(const QString& key, const std::function<ActivityGame*()>& make);
    ActivityGameInputs gameInputs();
    QGraphicsWidget* makeBackButton();
    void onDone(const Activity& activity, bool alreadyDone);
    QCoro::Task<void> markDone(Activity activity);
    QCoro::Task<void> submitExam(int correct, int total);
    bool examViewOnly() const;
    void setCompleting(bool completing);
    // Escape and the page's ←: straight back with nothing placed; with answers on the board,
    // after asking. True when the leaving is taken care of (asked or being asked).
    bool backRequested();
    QCoro::Task<void> confirmLeaving();

    platform::state::ProviderContainer* m_container;
    platform::router::Router* m_router;
    QString m_activityId;
    std::optional<QString> m_examId;
    std::optional<QString> m_itemId;

    bool m_completing = false;
    bool m_submitted = false;
    QDateTime m_startedAt;
    // When the game said answering was over: the quiz clock stands still from then on.
    std::shared_ptr<std::optional<QDateTime>> m_clockStopped =
        std::make_shared<std::optional<QDateTime>>();
    bool m_touched = false;
    bool m_skipNextTouch = false;
    bool m_played = false;
    bool m_asking = false;
    std::optional<Activity> m_activity;
    bool m_alreadyDone = false;
    // The finish a game's success pause put on the disk at its press.
    FinishAhead m_finishAhead;

    QGraphicsWidget* m_backdrop;
    QGraphicsWidget* m_area;  // the exam scope, or the slot itself
    class ActivitySlot* m_slot;
    // Holds the keyboard focus over the content and sees every press in it.
    platform::ui::KeyFocusArea* m_keys = nullptr;
    QGraphicsWidget* m_badge = nullptr;
    QString m_badgeKind;
    QGraphicsWidget* m_clock = nullptr;  // a quiz's time left, when it has a duration
    QString m_gameKey;
    ActivityGame* m_game = nullptr;
    QPointer<QGraphicsWidget> m_backButton;  // the last ← handed to a game
    std::unique_ptr<platform::state::Consumer> m_consumer;
    platform::ui::AliveToken m_alive;
};

// The stand-in body of an activity without content: its type's badge, title, description (or
// a hint) and a way back; it records nothing. Inside an exam it shows DONE instead, which
// reports 0 of 1, except for an `onol` activity, whose finish counts as 1 of 1. Given `onRetry`,
// it stands for content that could not be read: it says so in place of the description and
// offers to load it again.
class ActivityPlaceholder : public ActivityGame {
    Q_OBJECT
public:
    ActivityPlaceholder(const Activity& activity, ActivityGameInputs inputs,
                        QGraphicsWidget* backButton, std::function<void()> onRetry = {},
                        QGraphicsItem* parent = nullptr);
    bool holdsAnswers() const override { return false; }

protected:
    void inputsChanged() override;
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    ActivityType m_type;
    QGraphicsWidget* m_scroll;
    QGraphicsWidget* m_back;
    UnplayableAction* m_action;
};

QGraphicsWidget* makeActivityDetailScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router* router,
                                          const QString& activityId,
                                          const std::optional<QString>& examId = {},
                                          const std::optional<QString>& itemId = {});

}  // namespace zirvel
