#pragma once
// In-memory sources for the overlay gates, as the application state will provide them.
#include "app/core/gates/gate_sources.h"
#include "platform/time/async.h"

#include <QCoroTask>

namespace kit_test {

class FakeExamPrompts : public zirvel::ExamPromptSource {
public:
    platform::state::Notifier<std::optional<zirvel::PendingExamPrompt>>& pending() override
    {
        return prompt;
    }
    QCoro::Task<int> skip() override
    {
        prompt.setValue(std::nullopt);
        co_await platform::time::sleepFor(std::chrono::milliseconds(50));  // storing the count
        const int count = ++skips;
        co_return count;
    }
    void started() override
    {
        ++starts;
        prompt.setValue(std::nullopt);
    }
    QString eeshSubjectId() const override { return subject; }

    platform::state::Notifier<std::optional<zirvel::PendingExamPrompt>> prompt;
    QString subject = QStringLiteral("chem");
    int skips = 0;
    int starts = 0;
};

class FakePolls : public zirvel::PollSource {
public:
    // Out of line (see there).
    FakePolls();

    platform::state::Notifier<std::optional<zirvel::PendingPoll>>& pending() override
    {
        return poll;
    }
    void later() override
    {
        ++laters;
        poll.setValue(std::nullopt);
    }
    QCoro::Task<bool> answer(int index) override
    {
        answers.push_back(index);
        co_await platform::time::sleepFor(std::chrono::milliseconds(100));
        const bool ok = accept;
        co_return ok;
    }
    void dismiss() override
    {
        ++dismissals;
        poll.setValue(std::nullopt);
    }

    platform::state::Notifier<std::optional<zirvel::PendingPoll>> poll;
    std::vector<int> answers;
    bool accept = true;
    int laters = 0;
    int dismissals = 0;
};

class FakeNotices : public zirvel::ModNoticeSource {
public:
    platform::state::Notifier<std::vector<zirvel::PendingModNotice>>& notices() override
    {
        return list;
    }
    void acknowledge(const QString& id) override
    {
        acknowledged.push_back(id);
        auto next = list.value();
        std::erase_if(next, [&](const auto& n) { return n.id == id; });
        list.setValue(next);
    }

    platform::state::Notifier<std::vector<zirvel::PendingModNotice>> list;
    QStringList acknowledged;
};

inline zirvel::PendingExamPrompt examPrompt(zirvel::ExamPromptKind kind, QString id,
                                            QString subject = {})
{
    zirvel::PendingExamPrompt p;
    p.kind = kind;
    p.examId = std::move(id);
    p.assignmentSubjectId = std::move(subject);
    p.texts.kicker = QString::fromUtf8("БАГШИЙН ШАЛГАЛТ");
    p.texts.title = QString::fromUtf8("Химийн урвал");
    p.texts.subtitle = QString::fromUtf8("8А анги · Болд багш");
    p.texts.details = {QString::fromUtf8("12 асуулт"), QString::fromUtf8("20 минут")};
    p.texts.deadline = QString::fromUtf8("12-р сарын 20 хүртэл");
    p.texts.note = QString::fromUtf8("Шалгалтаа одоо эхлүүлэх үү? Дараа нь ч эхлүүлж болно.");
    p.texts.startLabel = QString::fromUtf8("ЭХЛЭХ");
    p.texts.bigNumber = zirvel::ExamPromptBigNumber{12, QString::fromUtf8("АСУУЛТ")};
    return p;
}

}  // namespace kit_test
