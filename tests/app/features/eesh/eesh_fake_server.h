#pragma once
// An exam-practice server for the attempt controller whose replies a test completes by hand.
#include "app/features/eesh/attempt/eesh_exam_controller.h"
#include "platform/state/shared_future.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace zirvel::test {

using platform::state::SharedFuture;

// The server's replies stay pending until a test completes them.
class FakeServer final : public EeshAttemptServer {
public:
    struct Save {
        std::map<QString, EeshAnswer> answers;
        QStringList flagged;
        std::map<QString, int> timeSpent;
        SharedFuture<void> reply;
    };

    QCoro::Task<EeshAttempt> attempt(QString) override
    {
        SharedFuture<EeshAttempt> reply;
        fetches.push_back(reply);
        co_return co_await reply.wait();
    }
    QCoro::Task<void> saveAnswers(QString, std::map<QString, EeshAnswer> answers,
                                  QStringList flagged, std::map<QString, int> timeSpent) override
    {
        auto save = std::make_shared<Save>(Save{std::move(answers), std::move(flagged),
                                                std::move(timeSpent), {}});
        saves.push_back(save);
        co_await save->reply.wait();
    }
    QCoro::Task<EeshAttempt> finish(QString) override
    {
        SharedFuture<EeshAttempt> reply;
        finishes.push_back(reply);
        co_return co_await reply.wait();
    }

    // Fails every reply still pending, so no waiting coroutine outlives the test.
    void release()
    {
        const auto gone = std::make_exception_ptr(std::runtime_error("released"));
        for (auto& f : fetches)
            f.fail(gone);
        for (auto& s : saves)
            s->reply.fail(gone);
        for (auto& f : finishes)
            f.fail(gone);
    }

    std::vector<SharedFuture<EeshAttempt>> fetches;
    std::vector<std::shared_ptr<Save>> saves;
    std::vector<SharedFuture<EeshAttempt>> finishes;
};

}  // namespace zirvel::test
