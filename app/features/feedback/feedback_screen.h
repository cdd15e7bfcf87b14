#pragma once
// Free-text feedback to the staff and the user's earlier threads with the staff's replies.
#include "app/data/models/feedback.h"
#include "app/features/first_run/account_screen.h"

#include <memory>

namespace platform::state {
class Consumer;
}
namespace platform::ui {
class Column;
class TextArea;
}  // namespace platform::ui

namespace zirvel {

class StickerButton;
class FitText;

inline constexpr int kFeedbackTextLimit = 4000;

// The local date as 2026.03.07; empty without a time.
QString feedbackDate(const std::optional<QDateTime>& time);

// One thread: status chip and date, the user's text, the staff reply.
QGraphicsWidget* makeFeedbackCard(const FeedbackThread& thread);

class FeedbackScreen : public AccountPaperPage {
    Q_OBJECT
public:
    explicit FeedbackScreen(AccountScreenContext context, QGraphicsItem* parent = nullptr);
    ~FeedbackScreen() override;

    platform::ui::TextArea* input() const { return m_input; }
    bool sending() const { return m_sending; }
    // Sends the typed text (trimmed); nothing for an empty text or while a send runs.
    void send();

private:
    static QCoro::Task<void> sendTask(QPointer<FeedbackScreen> self, QString text);
    static QCoro::Task<void> reload(QPointer<FeedbackScreen> self);
    void showThreads(platform::state::Consumer& consumer);
    void refreshForm();

    AccountScreenContext m_context;
    QPointer<platform::router::Router> m_router;
    platform::ui::TextArea* m_input = nullptr;
    FitText* m_counter = nullptr;
    StickerButton* m_sendButton = nullptr;
    platform::ui::Column* m_list = nullptr;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    bool m_sending = false;
};

QGraphicsWidget* makeFeedbackScreen(const AccountScreenContext& context);

}  // namespace zirvel
