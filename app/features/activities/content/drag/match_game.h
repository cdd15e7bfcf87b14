#pragma once
// The matching game: two to five pairs in two columns, linked by a drawn line or by a tap on
// each side; DONE checks every link at once.
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/drag/match_board.h"
#include "platform/time/clock.h"

#include <optional>

namespace platform::ui {
class PainterView;
}

namespace zirvel {

class ActivityDoneSticker;
class FitText;
class MatchItemView;

class MatchElementsActivity : public ActivityGame {
    Q_OBJECT
public:
    static constexpr int kSuccessMs = ChemDoneCycle::kSuccessMs;
    static constexpr int kWrongMs = ChemDoneCycle::kWrongMs;

    MatchElementsActivity(QString title, QString successLabel, std::vector<MatchPair> pairs,
                          ActivityGameInputs inputs, QGraphicsWidget* backButton,
                          bool bioSubject = false, QGraphicsItem* parent = nullptr);
    // A success pause cut short hands its finish over rather than losing it.

    // What the learner does.
    void tapLeft(const QString& id);
    void tapRight(const QString& id);
    void pressDone();

    const MatchBoard& board() const { return m_board; }
    // A link drawn is lost by leaving; an element only selected is not.
    bool holdsAnswers() const override { return !answeringEnded() && !m_board.links().empty(); }
    const MatchGeometry& geometry() const { return m_geometry; }
    FeedbackState feedback() const { return m_cycle.feedback(); }
    std::optional<QString> selectedLeft() const { return m_selectedLeft; }
    std::optional<QString> selectedRight() const { return m_selectedRight; }
    std::optional<QString> hoverTarget() const { return m_hover; }
    ActivityFeedbackBanner* banner() const { return m_banner; }
    // The left item's pair is marked wrong by the last check (its line and both ends red).
    bool markedWrong(const QString& leftId) const;
    // The board item that holds the items, in whose coordinates the geometry is.
    QGraphicsWidget* boardItem() const { return m_boardItem; }

protected:
    void inputsChanged() override;
    void arrange(const QRectF& content) override;

private:
    friend class MatchItemView;
    void link(const QString& leftId, const QString& rightId);
    void panStart(bool left, const QString& id);
    void panUpdate(QPointF boardPoint);
    void panEnd(bool cancelled);
    void refresh();

    QString m_successLabel;
    MatchBoard m_board;
    MatchGeometry m_geometry;
    bool m_bioSubject;
    std::optional<QString> m_selectedLeft, m_selectedRight;
    std::optional<QString> m_dragLeft, m_dragRight;
    QPointF m_dragFrom, m_dragTo;
    std::optional<QString> m_hover;

    FitText* m_title;
    QGraphicsWidget* m_boardItem;
    platform::ui::PainterView* m_lines;
    std::vector<MatchItemView*> m_leftItems;
    std::vector<MatchItemView*> m_rightItems;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle{this};
};

// Registers the "match" kind with the dispatcher.
void registerMatchKind();

}  // namespace zirvel
