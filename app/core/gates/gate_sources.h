#pragma once
// What the overlay gates read and where their actions go. The application state implements
// these sources (pending exam prompt, poll and moderation notices); the gates only watch the
// notifiers and call back.
#include "platform/state/notifier.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zirvel {

enum class ExamPromptKind { exam, eesh };
// "exam" or "eesh": the prompt's kind in keys and analytics.
QString examPromptWire(ExamPromptKind kind);

// The number shown large in the card's picture, with its unit in upper case.
struct ExamPromptBigNumber {
    int number = 0;
    QString unit;
    bool operator==(const ExamPromptBigNumber&) const = default;
};

// The card's texts, already worded for the prompt.
struct ExamPromptTexts {
    QString kicker;
    QString title;
    QString subtitle;  // may be empty
    QStringList details;
    std::optional<QString> deadline;
    QString note;
    QString startLabel;
    std::optional<ExamPromptBigNumber> bigNumber;
    bool operator==(const ExamPromptTexts&) const = default;
};

// A pending prompt: a teacher exam (kind exam, its id) or an exam-practice assignment (kind
// eesh, the assignment's id and the subject it belongs to).
struct PendingExamPrompt {
    ExamPromptKind kind = ExamPromptKind::exam;
    QString examId;
    QString assignmentSubjectId;
    ExamPromptTexts texts;
    bool operator==(const PendingExamPrompt&) const = default;
};

class ExamPromptSource {
public:
    virtual ~ExamPromptSource() = default;
    // The pending prompt, or none.
    virtual platform::state::Notifier<std::optional<PendingExamPrompt>>& pending() = 0;
    // Hides the prompt at once, then completes with the stored skip count.
    virtual QCoro::Task<int> skip() = 0;
    // Hides the prompt.
    virtual void started() = 0;
    // The subject that exam practice currently uses.
    virtual QString eeshSubjectId() const = 0;
};

struct PendingPoll {
    QString id;
    QString question;
    QStringList options;
    bool operator==(const PendingPoll&) const = default;
};

class PollSource {
public:
    virtual ~PollSource() = default;
    virtual platform::state::Notifier<std::optional<PendingPoll>>& pending() = 0;
    // Hides the poll at once and tells the server.
    virtual void later() = 0;
    // Sends the chosen option's index; true when the answer counts as accepted.
    virtual QCoro::Task<bool> answer(int index) = 0;
    // Hides the poll for the rest of the run.
    virtual void dismiss() = 0;
};

struct PendingModNotice {
    QString id;
    bool ban = false;  // else a warning
    QString text;
    std::optional<int> days;  // bans only; 0 is permanent
    bool operator==(const PendingModNotice&) const = default;
};

class ModNoticeSource {
public:
    virtual ~ModNoticeSource() = default;
    // The notices not yet acknowledged, first shown first.
    virtual platform::state::Notifier<std::vector<PendingModNotice>>& notices() = 0;
    // Drops the notice from the list at once, then tells the server.
    virtual void acknowledge(const QString& id) = 0;
};

}  // namespace zirvel
