#include "app/features/people/blocked_users_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/data/repositories/friends_repository.h"
#include "app/features/people/blocked_rules.h"
#include "app/features/people/people_flows.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/router/router.h"
#include "platform/state/container.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

using namespace platform::ui;

namespace {
constexpr quint32 kGrey = 0xFF7A6B63;
}

BlockedUsersScreen::BlockedUsersScreen(platform::state::ProviderContainer& container,
                                       platform::router::Router* router, QGraphicsItem* parent)
    : AccountPaperPage(0xFF3D84C6, 0xFFE95A8F, parent)
    , m_container(container)
    , m_router(router)
{
    setObjectName(QStringLiteral("blocked-users"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(14);
    auto* header = column->add(new Row);
    header->setCrossAlign(CrossAlign::Center);
    header->setSpacing(12);
    auto* back = header->add(makeStickerIconButton(QString::fromUtf8("←"), [router = m_router] {
        leavePage(router, QStringLiteral("/friends"));
    }));
    back->setObjectName(QStringLiteral("blocked-back"));
    header->addFlex(kitText(QString::fromUtf8("Блоклосон хэрэглэгчид"),
                            AppText::display(24, {.weight = 900}), 1));

    m_body = new Column;
    m_body->setCrossAlign(CrossAlign::Stretch);
    m_body->setSpacing(12);
    auto* scroll = new ScrollView;
    scroll->setContent(m_body);
    column->addFlex(scroll);
    setContent(new BoundedPanel(720, new Padding(QMarginsF(24, 14, 24, 14), column)));
    reload();
}

BlockedUsersScreen::~BlockedUsersScreen() = default;

void BlockedUsersScreen::reload()
{
    m_phase = Phase::Waiting;
    rebuildBody();
    const int generation = ++m_generation;
    platform::ui::launch([self = QPointer<BlockedUsersScreen>(this), generation] {
        return loadTask(self, generation);
    });
}

QCoro::Task<void> BlockedUsersScreen::loadTask(QPointer<BlockedUsersScreen> self, int generation)
{
    std::shared_ptr<FriendsRepository> repo = self->m_container.read(friendsRepoProvider);
    std::optional<std::vector<BlockedUser>> users;
    try {
        users = co_await repo->blocks();
    } catch (...) {
    }
    // Only the newest request decides what the list shows.
    if (!self || generation != self->m_generation)
        co_return;
    self->m_phase = users ? Phase::Ready : Phase::Failed;
    self->m_users = users ? std::move(*users) : std::vector<BlockedUser>{};
    self->rebuildBody();
}

void BlockedUsersScreen::unblock(const BlockedUser& user)
{
    PeoplePorts ports = peoplePorts(this, m_container, PeopleSnackOrder::Queue);
    platform::ui::launch([ports, alive = m_alive.guard(), busy = &m_busy, user,
                          self = QPointer<BlockedUsersScreen>(this)] {
        return unblockListed(ports, alive, busy, user, [self] {
            if (self)
                self->reload();
        });
    });
}

void BlockedUsersScreen::rebuildBody()
{
    m_body->clear();
    switch (m_phase) {
    case Phase::Waiting:
        m_body->add(new Align(Qt::AlignHCenter,
                              new Spinner(AppColors::color(AppColors::orange), 28)));
        return;
    case Phase::Failed: {
        auto* failed = kitText(QString::fromUtf8("Ачаалж чадсангүй. Дахин оролдоно уу."),
                               AppText::body(14, {.color = kGrey}), 2);
        failed->setObjectName(QStringLiteral("blocked-error"));
        m_body->add(new Align(Qt::AlignHCenter, failed));
        return;
    }
    case Phase::Ready: break;
    }
    if (m_users.empty()) {
        auto* empty = new Column;
        empty->setObjectName(QStringLiteral("blocked-empty"));
        empty->setCrossAlign(CrossAlign::Center);
        empty->setSpacing(8);
        empty->add(kitText(QString::fromUtf8("⛔"), AppText::body(56, {.color = kGrey})));
        empty->add(kitText(QString::fromUtf8("Блоклосон хэрэглэгч алга"),
                           AppText::display(18, {.weight = 900}), 2));
        empty->add(kitText(
            QString::fromUtf8("Найз эсвэл чатаас хэн нэгнийг блоклосон бол энд харагдана."),
            AppText::body(13, {.color = kGrey}), 3));
        m_body->add(new Padding(QMarginsF(0, 40, 0, 0), empty));
        return;
    }
    for (const BlockedUser& user : m_users) {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(12);
        row->add(new UserAvatar(user.avatarUrl, user.name, 44));
        row->addFlex(verbatimText(user.name, AppText::body(15, {.weight = 800}), 1));
        auto* button = new StickerButton(
            kitText(QString::fromUtf8("Блокоос гаргах"),
                    AppText::body(13, {.color = AppColors::white, .weight = 800})),
            [this, user] { unblock(user); });
        button->setObjectName(QStringLiteral("blocked-unblock-") + user.id);
        button->setBackground(AppColors::orange);
        button->setForeground(AppColors::white);
        row->add(button);
        auto* card = new PaperCard(new Padding(QMarginsF(14, 10, 14, 10), row));
        card->setObjectName(QStringLiteral("blocked-row-") + user.id);
        m_body->add(card);
    }
}

QGraphicsWidget* makeBlockedUsersScreen(platform::state::ProviderContainer& container,
                                        platform::router::Router* router)
{
    return new BlockedUsersScreen(container, router);
}

}  // namespace zirvel
