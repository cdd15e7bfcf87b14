#pragma once
// The balance game: an equation whose coefficients the learner raises and lowers with arrows;
// DONE compares every chosen coefficient with the one the content gives.
#include "app/features/activities/content/chem_build/balance_equation.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"

namespace platform::ui {
class ScaledHost;
class ScrollView;
class SizedBox;
}  // namespace platform::ui

namespace zirvel {

class ActivityDoneSticker;
class FitText;

class BalanceGame : public ActivityGame {
    Q_OBJECT
public:
    // Below this height the row keeps its size and scrolls sideways.
    static constexpr double kScaledFrom = 400;
    static constexpr double kBandHeight = 140;

    BalanceGame(const QString& title, const QString& successLabel, BalanceEquation equation,
                ActivityGameInputs inputs, QGraphicsWidget* backButton,
                QGraphicsItem* parent = nullptr);

    void bump(int term, int delta);
    void pressDone();

    const BalanceEquation& equation() const { return m_equation; }
    // A coefficient moved from its start is lost by leaving.
    bool holdsAnswers() const override
    {
        for (int i = 0; i < m_equation.termCount(); ++i)
            if (m_equation.chosen(i) != BalanceEquation::kLowest)
                return !answeringEnded();
        return false;
    }
    FeedbackState feedback() const { return m_cycle.feedback(); }
    // The equation row in its own (unscaled) units, and its scale on screen.
    QGraphicsWidget* row() const { return m_row; }
    double rowScale() const;
    // The atom tally under the equation: one text per element, "H 4 = 4" or "O 2 ≠ 1".
    QGraphicsWidget* tally() const { return m_tallyRow; }

protected:
    void arrange(const QRectF& content) override;

private:
    void refresh();

    BalanceEquation m_equation;
    FitText* m_title;
    FitText* m_instruction;
    QGraphicsWidget* m_row;
    std::vector<class BalanceCoefficient*> m_boxes;
    platform::ui::ScaledHost* m_scaled;
    platform::ui::SizedBox* m_rowBox;
    platform::ui::ScrollView* m_scroll;
    QGraphicsWidget* m_tallyRow;
    std::vector<FitText*> m_tally;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
    // After a refused check the uneven elements' tallies are red until a coefficient changes.
    bool m_unevenMarked = false;
};

void registerBalanceKind();

}  // namespace zirvel
