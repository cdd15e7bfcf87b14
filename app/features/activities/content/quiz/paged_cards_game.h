#pragma once
// What the lesson and the flashcard games share: a pager of cards with the dot row under it,
// the title, the feedback banner and the DONE control. DONE finishes once every card has been
// reached; pressed earlier it shows a hint and moves one card on. Inside a teacher exam it moves
// on without feedback and reports the cards reached from the last one.
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/content_dispatch.h"
#include "platform/time/clock.h"

namespace platform::ui {
class Pager;
}

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class PageDotsBar;

class PagedCardsGame : public ActivityGame {
    Q_OBJECT
public:
    static constexpr int kHintMs = 1600;
    static constexpr int kSuccessMs = 3000;
    bool holdsAnswers() const override { return false; }

    // Where the parts of the stage go. `reserved` is taken from the height before the tall test.
    struct Stage {
        double reserved;
        double tallAbove;
        double titleTop;
        double pagerLeft;
        double pagerRight;
        double pagerTop;
        double pagerBottom;
        double dotsBottom;
        int turnMs;
    };

    ~PagedCardsGame() override;

    int current() const { return m_current; }
    int highestSeen() const { return m_highest; }
    int count() const { return m_count; }
    FeedbackState feedback() const;
    bool tall() const { return m_tall; }
    void goTo(int index);
    void pressDone();
    platform::ui::Pager* pager() const { return m_pager; }
    ActivityFeedbackBanner* banner() const { return m_banner; }

protected:
    // `key` prefixes the control keys: "<key>-done", "<key>-title", "<key>-nav", ...
    PagedCardsGame(const QString& key, const QString& title, const QString& successLabel,
                   const QString& hint, int count, Stage stage, ActivityGameInputs inputs,
                   QGraphicsWidget* backButton);

    // The page of card i, made at the first layout; `tall()` is already known then.
    virtual QGraphicsWidget* makePage(int index) = 0;
    // The pages made earlier should follow the new `tall()`.
    virtual void tallChanged() {}
    virtual quint32 cardColor(int index) const = 0;
    // Below the title, if any.
    void setSubtitle(QGraphicsWidget* subtitle);

    void inputsChanged() override;
    void arrange(const QRectF& content) override;

private:
    void pageChanged(int index);
    void setFeedback(FeedbackState state);

    int m_count;
    Stage m_stage;
    int m_current = 0;
    int m_highest = 0;
    bool m_tall = false;
    bool m_pagesBuilt = false;
    platform::time::Timer m_timer;
    bool m_successPending = false;
    platform::ui::Pager* m_pager;
    PageDotsBar* m_dots;
    ActivityFeedbackBanner* m_banner;
    ActivityDoneSticker* m_done;
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_back;
};

}  // namespace zirvel
