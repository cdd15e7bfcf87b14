#pragma once
// The calculation game: numerical problems on cards in a pager, answered with an on-screen
// keypad. An answer turns green as soon as it is right (outside an exam); DONE walks to a problem
// still open and finishes when all are right.
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/kit/answer_walk.h"
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/lab/calc_answers.h"
#include <algorithm>

#include <map>
#include <set>

namespace platform::ui {
class Overlay;
class Pager;
}  // namespace platform::ui

namespace zirvel {

class ActivityDoneSticker;
class ArrangeBox;
class CalcAnswerBox;
class CalcFitDown;
class FitText;
class PageDotsBar;

class CalcGame : public ActivityGame {
    Q_OBJECT
public:
    static constexpr int kTurnMs = 260;

    CalcGame(const QString& title, const QString& successLabel,
             std::vector<content::CalcProblem> problems, bool decimalComma, bool fitProblemText,
             ActivityGameInputs inputs, QGraphicsWidget* backButton,
             QGraphicsItem* parent = nullptr);

    void tapKey(const QString& key);
    // The keypad from the keyboard: digits, the decimal sign, Backspace; Enter presses DONE.
    bool keyPressed(const platform::ui::KeyPress& press) override;
    void goTo(int index);
    void pressDone();
    void showHint(int problem);

    int current() const { return m_current; }
    // A digit typed is lost by leaving; a press that types nothing is not.
    bool holdsAnswers() const override
    {
        return !answeringEnded()
               && std::any_of(m_answers.begin(), m_answers.end(),
                              [](const auto& a) { return !a.second.isEmpty(); });
    }
    QString answer(int problem) const;
    // The answer as its card shows it.
    QString shownAnswer(int problem) const;
    bool solvedShown(int problem) const;
    // The box is red: the last check found this answer wrong and it has not changed since.
    bool wrongShown(int problem) const;
    FeedbackState feedback() const { return m_cycle.feedback(); }
    platform::ui::Pager* pager() const { return m_pager; }
    QGraphicsWidget* stage() const;
    platform::ui::Overlay* hintDialog() const;
    // The scale the long-text block of a card was fitted to.
    double bodyScale(int problem) const;
    AnswerWalk walk() const;

protected:
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* makeCard(int index);
    QGraphicsWidget* makeKeypad();
    void refresh();

    std::vector<content::CalcProblem> m_problems;
    bool m_decimalComma;
    bool m_fitText;
    std::map<int, QString> m_answers;
    std::set<int> m_checkedWrong;
    int m_current = 0;
    bool m_placed = false;
    FitText* m_title;
    ArrangeBox* m_stage;
    platform::ui::Pager* m_pager;
    PageDotsBar* m_dots = nullptr;
    QGraphicsWidget* m_keypad;
    std::vector<CalcAnswerBox*> m_answerBoxes;
    std::vector<CalcFitDown*> m_bodies;
    std::vector<QGraphicsWidget*> m_hintPills;
    QPointer<QObject> m_hint;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
};

void registerCalcKind();

}  // namespace zirvel
