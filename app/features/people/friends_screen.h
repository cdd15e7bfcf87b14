#pragma once
// The friends hub: the own code, adding a friend by code, the friend list with presence, and the
// requests sheet.
#include "app/features/first_run/account_screen.h"
#include "app/features/people/people_flows.h"

#include <QPointer>
#include <memory>

namespace platform::router {
class Router;
}
namespace platform::state {
class Consumer;
class ProviderContainer;
}  // namespace platform::state
namespace platform::ui {
class Column;
class LineInput;
class PullToRefresh;
class Row;
}  // namespace platform::ui

namespace zirvel {

class StickerButton;

class FriendsScreen : public AccountPaperPage {
    Q_OBJECT
public:
    FriendsScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                  QGraphicsItem* parent = nullptr);
    ~FriendsScreen() override;

    void addByCode();
    void openRequests();
    // Puts the own code on the clipboard and says so; an empty code is not copied.
    void copyCode();
    void openModeration(const QString& name, const QString& id);
    void invite();
    bool busy() const { return m_add.busy; }

private:
    void rebuild(platform::state::Consumer& consumer);
    void showBusy();
    void go(const QString& location);
    QGraphicsWidget* assistantRow(int unread);

    platform::state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    platform::ui::Row* m_header = nullptr;
    platform::ui::Column* m_left = nullptr;
    platform::ui::Column* m_head = nullptr;
    Collapsible* m_form = nullptr;
    platform::ui::Column* m_list = nullptr;
    platform::ui::Row* m_body = nullptr;
    platform::ui::Column* m_status = nullptr;
    QGraphicsWidget* m_statusBox = nullptr;
    platform::ui::PullToRefresh* m_pull = nullptr;
    platform::ui::LineInput* m_input = nullptr;
    StickerButton* m_addButton = nullptr;
    AddByCodeState m_add;
    QString m_ownCode;
    RowBusySet m_rowBusy;
    platform::ui::AliveToken m_alive;
    std::unique_ptr<platform::state::Consumer> m_consumer;
};

// The requests sheet's content: the incoming and outgoing requests, or the empty text.
// `cancel`, when given, puts a cancel cross on each outgoing request.
QGraphicsWidget* makeFriendRequestsContent(const FriendsSnapshot& snapshot,
                                           std::function<void(QString, bool)> answer,
                                           std::function<void(QString)> cancel = {});

QGraphicsWidget* makeFriendsScreen(platform::state::ProviderContainer& container,
                                   platform::router::Router* router);

}  // namespace zirvel
