#pragma once
// The topic page's card for the topic's first and final tests: which of its states applies and
// what it says, worked out apart from the drawing so tests can read it.
#include "app/data/models/user_progress.h"

#include <QGraphicsWidget>
#include <QString>
#include <functional>
#include <optional>

namespace zirvel {

struct TopicTestCardLook {
    enum class State { hidden, finalDue, finishFirst, firstDue, done };
    State state = State::hidden;
    QString title;
    QString line;
    // "pre" or "post" when a tap opens a test, empty otherwise.
    QString phase;
    // A call to action: green for the final test, the accent for the first.
    bool callToAction = false;
    QString hint;
    std::optional<int> delta;
};

TopicTestCardLook topicTestCardLook(int questionCount, const std::optional<TopicTestResult>& result,
                                    int doneCount, bool allDone);

// The card itself (key "topic-test-card"); `open` gets the phase to open.
QGraphicsWidget* makeTopicTestCard(const TopicTestCardLook& look, quint32 accent,
                                   std::function<void(const QString& phase)> open);

}  // namespace zirvel
