#pragma once
// The assistant chat: one running conversation with the AI helper or the app's staff, the newest
// item at the bottom, a composer that gives way to the daily-limit box, and the mode button.
#include "app/features/first_run/account_screen.h"
#include "app/features/people/assistant_rules.h"

#include "platform/time/animation_controller.h"
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state
namespace platform::ui {
class Column;
class LazyList;
class Padding;
class Row;
class Slot;
class TextArea;
}  // namespace platform::ui

namespace zirvel {

class StickerButton;

// Three grey dots that pulse one after the other on a 1200 ms loop while an answer is written.
class TypingDots : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit TypingDots(QGraphicsItem* parent = nullptr);
    ~TypingDots() override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;
    double phase() const { return m_loop.value(); }

private:
    platform::time::AnimationController m_loop;
};

class AssistantScreen : public AccountPaperPage {
    Q_OBJECT
public:
    AssistantScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                    QGraphicsItem* parent = nullptr);
    ~AssistantScreen() override;

    // Sends `text` when given (a suggestion, the input left as it is), else the input's text.
    void send(std::optional<QString> text = std::nullopt);
    void toggleMode();

private:
    void rebuild(platform::state::Consumer& consumer);
    void rebuildHeader();
    void rebuildBody();
    void rebuildComposer();
    QGraphicsWidget* buildItem(int index);
    QGraphicsWidget* message(const AssistantMessage& m);
    static QCoro::Task<void> sendTask(QPointer<AssistantScreen> self, QString text, bool fromInput);
    static QCoro::Task<void> modeTask(QPointer<AssistantScreen> self, QString mode);

    platform::state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    AssistantChatState m_state;
    std::vector<AssistantItem> m_items;
    platform::ui::Row* m_header = nullptr;
    platform::ui::Slot* m_body = nullptr;
    QPointer<platform::ui::LazyList> m_list;
    Collapsible* m_composer = nullptr;
    platform::ui::Slot* m_note = nullptr;
    Collapsible* m_inputRow = nullptr;
    platform::ui::TextArea* m_input = nullptr;
    StickerButton* m_sendButton = nullptr;
    bool m_modeBusy = false;
    std::unique_ptr<platform::state::Consumer> m_consumer;
    platform::ui::AliveToken m_alive;
};

QGraphicsWidget* makeAssistantScreen(platform::state::ProviderContainer& container,
                                     platform::router::Router* router);

}  // namespace zirvel
