#pragma once
// The assistant chat's rules apart from its view: the items of its list from the bottom up, the
// composer's notes, the refusal texts, the system lines and the typing dots.
#include "app/state/chat/assistant_controller.h"

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace zirvel {

// The list's items, from the bottom (newest) up.
struct AssistantItem {
    enum Kind { Typing, WaitingNote, Message, LoadOlder, Chips, Intro, Disclaimer } kind;
    int messageIndex = -1;  // into the state's messages (oldest first) for Message
};
std::vector<AssistantItem> assistantItems(const AssistantChatState& state);

// The grey line over the input: "{0} questions left today" while 3 or fewer are left in mode
// "ai"; none otherwise.
std::optional<QString> questionsLeftText(const AssistantStatus& status);
QString dailyLimitBoxText(const AssistantStatus& status);

QString assistantErrorText(const QString& code);

struct AssistantSystemLine {
    QString text;
    QColor colour;
};
// None for a kind the screen does not know: such a line is not drawn.
std::optional<AssistantSystemLine> assistantSystemLine(const std::optional<QString>& kind);

// The suggestion chips' texts, translated, in order.
QStringList assistantSuggestions();

// The opacity of typing dot i (0…2) at t in [0, 1) of its 1200 ms loop.
double typingDotOpacity(double t, int i);
inline constexpr int kTypingLoopMs = 1200;

}  // namespace zirvel
