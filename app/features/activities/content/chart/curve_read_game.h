#pragma once
// The curve reading game: six built-in questions about the solubility chart, one after another.
// A right answer locks the options for the green pause and then moves on; inside an exam DONE
// records the choice and moves on at once.
#include "app/features/activities/content/chart/chart_game_frame.h"
#include "app/features/activities/content/chart/solubility_table.h"

#include <array>

namespace platform::ui {
class PainterView;
class ScaledHost;
}  // namespace platform::ui

namespace zirvel {

class ActivityDoneSticker;
class ArrangeBox;
class ChoicePill;
class DotRow;
class FitText;

class CurveReadGame : public ChartGame {
    Q_OBJECT
public:
    CurveReadGame(const QString& title, const QString& successLabel, ActivityGameInputs inputs,
                  QGraphicsWidget* backButton, QGraphicsItem* parent = nullptr);

    void pick(int option);
    void pressDone() override;

    const solubility::CurveReading& reading() const { return m_reading; }
    // An option chosen (or a question passed) is lost by leaving.
    bool holdsAnswers() const override
    {
        return !answeringEnded() && (m_reading.problem() > 0 || m_reading.selected().has_value());
    }
    bool locked() const { return m_cycle.feedback() == FeedbackState::correct; }
    // The option the last check found wrong, marked red until another is picked.
    std::optional<int> markedWrong() const { return m_markedWrong; }
    platform::ui::PainterView* chart() const { return m_frame.chart; }
    const DotRow* dots() const { return m_dots; }
    const ActivityFeedbackBanner* banner() const { return m_banner; }

private:
    void refresh();

    solubility::CurveReading m_reading;
    QString m_successLabel;
    FitText* m_header;
    DotRow* m_dots;
    FitText* m_substance;
    QGraphicsWidget* m_substancePill;
    FitText* m_temperature;
    FitText* m_question;
    std::array<ChoicePill*, 4> m_options{};
    std::optional<int> m_markedWrong;
};

void registerCurveReadKind();

}  // namespace zirvel
