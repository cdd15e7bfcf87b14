#pragma once
// The ion lab's quiz state: one drawn quiz of ten, the current item, the score, the pick for
// the current item and the mistakes in the order made. It lives beside the lab's state, so
// leaving the quiz touches nothing of the lab.
#include "app/features/simulators/sims/ion_test/model/ion_quiz.h"

#include <utility>

namespace zirvel::ion {

// How a choice token shows: a step's picture, second line and label, or an ion's symbol over its
// name (an unknown ion has an empty name).
struct QView {
    std::optional<QString> icon;
    QString sub;
    QString main;
};
QView qView(const QString& token);

struct QMistake {
    QItem item;
    QString picked;
};

class IonQuizRound {
public:
    // `random` draws every quiz; it must outlive the round.
    explicit IonQuizRound(platform::app::RandomSource& random)
        : m_random(random)
    {
    }

    // A new draw with the counters at zero.
    void start();
    // The pick for the current item; false (and nothing changes) once one is picked or the quiz
    // is over.
    bool answer(const QString& token);
    // To the next item, or to the finish after the last; false before an answer.
    bool next();
    void exit() { m_on = false; }

    bool on() const { return m_on; }
    bool done() const { return m_done; }
    const std::vector<QItem>& items() const { return m_items; }
    int index() const { return m_index; }
    int score() const { return m_score; }
    const std::optional<QString>& picked() const { return m_picked; }
    bool answered() const { return m_picked.has_value(); }
    bool answeredRight() const;
    bool onLast() const { return m_index >= int(m_items.size()) - 1; }
    const QItem& current() const { return m_items[size_t(m_index)]; }
    const std::vector<QMistake>& mistakes() const { return m_mistakes; }

    // The line under the choices (translated) and whether it tells a right answer.
    QString feedback() const;
    // The score pill's text (translated).
    QString scoreText() const;

private:
    platform::app::RandomSource& m_random;
    bool m_on = false;
    std::vector<QItem> m_items;
    int m_index = 0;
    int m_score = 0;
    std::optional<QString> m_picked;
    bool m_done = false;
    std::vector<QMistake> m_mistakes;
};

}  // namespace zirvel::ion
