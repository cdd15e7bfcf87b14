#pragma once
// What the topic test pages decide without drawing: the phase, the skip key, the wrong answers,
// the result card's figures, message and buttons, and where the review opens and moves.
#include "app/data/models/user_progress.h"
#include "app/data/quiz/quiz_question.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel {

// "post" only for exactly "post"; every other value, and none, is the first test.
QString topicTestPhaseOf(const std::optional<QString>& raw);
// The key a declined test leaves in the skip set: the slug, or "post:" + slug.
QString topicTestSkipKey(const QString& slug, const QString& phase);

// Ascending indexes of the questions answered wrong or not at all.
std::vector<int> topicTestWrongIndexes(const std::vector<QuizQuestion>& questions,
                                       const QList<int>& answers);

// A text to translate with its arguments in order.
struct TopicTestText {
    QString source;
    QStringList args;
    bool operator==(const TopicTestText&) const = default;
};

// The intro card's explanation for the phase and the stored results.
TopicTestText topicTestIntroText(const QString& phase, const TopicTestResult* stored,
                                 int questionCount);

// The figures of a scored test, compared with the first test's stored attempt on a final test.
struct TopicTestOutcome {
    int score = 0;
    int total = 0;
    int percent = 0;
    std::optional<TopicTestAttempt> pre;  // only when compared
    int delta = 0;
    TopicTestText message;
    // The review button first and filled, labelled for the wrong answers; else done first.
    bool reviewFirst = false;
    QString reviewLabel;
};
TopicTestOutcome topicTestOutcome(const QString& phase, int score, int total,
                                  const std::optional<TopicTestResult>& before, int wrongCount);

// Where the review opens from the result card: the given question, else the first wrong one,
// else the first; filtered to wrong answers when that question is one of them.
struct TopicReviewStart {
    int index = 0;
    bool onlyWrong = false;
    bool operator==(const TopicReviewStart&) const = default;
};
TopicReviewStart topicReviewStart(std::optional<int> question, const std::vector<int>& wrong);

// The review's lists and position. The filter starts on wrong answers only when asked and
// there are any; the position is that of the first question in the shown list, else 0.
class TopicReviewNav {
public:
    TopicReviewNav(int questionCount, std::vector<int> wrong, int initialIndex, bool onlyWrong);

    const std::vector<int>& list() const { return m_onlyWrong ? m_wrong : m_all; }
    const std::vector<int>& wrong() const { return m_wrong; }
    bool onlyWrong() const { return m_onlyWrong; }
    // The clamped position in the shown list, and the question there (-1 for an empty list).
    int position() const;
    int question() const;
    bool canGoBack() const { return position() > 0; }
    bool canGoOn() const { return position() < int(list().size()) - 1; }
    bool isWrong(int question) const;

    void goTo(int position);
    // Keeps the shown question when the new list holds it, else goes to its first entry.
    // Switching to wrong answers when there are none changes nothing.
    void setOnlyWrong(bool on);
    // "{title} · алдаа {pos}/{wrong}" or "{title} · асуулт {q}/{n}".
    TopicTestText header(const QString& title) const;

private:
    std::vector<int> m_all;
    std::vector<int> m_wrong;
    bool m_onlyWrong = false;
    int m_page = 0;
};

// The review lays out tall from this height on, compact below it (and when unbounded).
bool topicReviewTall(double height);

}  // namespace zirvel
