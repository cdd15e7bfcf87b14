#pragma once
// The card a scored topic test shows: the score and percentage, one right-or-wrong chip per
// question, the comparison with the first test on a final test, the message, the notes and the
// done and review buttons.
#include "app/features/topic_test/topic_test_rules.h"

#include <QGraphicsWidget>
#include <functional>

namespace zirvel {

struct TopicTestResultInputs {
    QString phase;
    quint32 accent = 0;
    TopicTestOutcome outcome;
    std::vector<int> wrong;
    int questionCount = 0;
    bool saveFailed = false;
    std::function<void()> onDone;
    // Without a question: the review button.
    std::function<void(std::optional<int> question)> onReview;
};

QGraphicsWidget* makeTopicTestResultCard(const TopicTestResultInputs& in);

}  // namespace zirvel
