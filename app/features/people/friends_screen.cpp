#include "app/features/people/friends_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/state/social/friends_controller.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/container.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/overlay_host.h"

namespace zirvel {

using namespace platform::ui;

namespace {
constexpr quint32 kOnline = 0xFF1A936F;
constexpr quint32 kGrey = 0xFF7A6B63;
constexpr quint32 kRed = 0xFFD94B3D;
constexpr quint32 kGreen = 0xFF1A936F;

QGraphicsWidget* label(const QString& source)
{
    return kitText(source, AppText::body(11, {.color = kGrey, .weight = 900}));
}

// Coroutines of their own so that their arguments live in their frames, not in a lambda that
// goes away.
QCoro::Task<void> addTask(PeoplePorts ports, AliveToken::Guard alive, AddByCodeState* state,
                          QString ownCode, std::function<void()> done)
{
    co_await addFriendByCode(ports, alive, state, ownCode);
    if (alive)
        done();
}

QCoro::Task<void> sheetTask(QPointer<OverlayHost> host, QGraphicsWidget* content,
                            SheetOptions options)
{
    if (host)
        co_await host->showSheet(content, options);
}

QGraphicsWidget* card(QGraphicsWidget* child)
{
    return new PaperCard(new Padding(QMarginsF(14, 10, 14, 10), child));
}
}  // namespace

QGraphicsWidget* makeFriendRequestsContent(const FriendsSnapshot& snapshot,
                                           std::function<void(QString, bool)> answer)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(10);
    column->add(kitText(QString::fromUtf8("Найзын хүсэлтүүд"), AppText::display(20, {.weight = 900})));
    if (snapshot.pendingIncoming.empty() && snapshot.pendingOutgoing.empty()) {
        auto* empty = kitText(QString::fromUtf8("Одоогоор хүсэлт алга 🕊️"),
                              AppText::body(14, {.color = kGrey}), 2);
        empty->setObjectName(QStringLiteral("requests-empty"));
        column->add(new Align(Qt::AlignHCenter, empty));
        return new Padding(QMarginsF(24, 8, 24, 24), column);
    }
    if (!snapshot.pendingIncoming.empty()) {
        column->add(label(QString::fromUtf8("ИРСЭН")));
        for (const FriendRequest& request : snapshot.pendingIncoming) {
            auto* row = new Row;
            row->setCrossAlign(CrossAlign::Center);
            row->setSpacing(10);
            row->addFlex(verbatimText(request.displayName(), AppText::body(15, {.weight = 800}), 1));
            auto* accept = makeStickerIconButton(
                QString::fromUtf8("✓"), [answer, id = request.requestId] { answer(id, true); },
                kGreen, AppColors::white, 40);
            accept->setObjectName(QStringLiteral("request-accept-") + request.requestId);
            row->add(accept);
            auto* decline = makeStickerIconButton(
                QString::fromUtf8("✕"), [answer, id = request.requestId] { answer(id, false); },
                AppColors::white, kRed, 40);
            decline->setObjectName(QStringLiteral("request-decline-") + request.requestId);
            row->add(decline);
            column->add(row);
        }
    }
    if (!snapshot.pendingOutgoing.empty()) {
        column->add(new SizedBox(QSizeF(0, 8)));
        column->add(label(QString::fromUtf8("ИЛГЭЭСЭН")));
        for (const FriendRequest& request : snapshot.pendingOutgoing) {
            auto* names = new Column;
            names->add(verbatimText(request.displayName(), AppText::body(15, {.weight = 800}), 1));
            names->add(kitText(QString::fromUtf8("Хүлээгдэж буй…"),
                               AppText::body(12, {.color = kGrey})));
            auto* c = card(names);
            c->setObjectName(QStringLiteral("request-out-") + request.requestId);
            column->add(c);
        }
    }
    auto* scroll = new ScrollView;
    scroll->setContent(column);
    return new Padding(QMarginsF(24, 8, 24, 24), scroll);
}

FriendsScreen::FriendsScreen(platform::state::ProviderContainer& container,
                             platform::router::Router* router, QGraphicsItem* parent)
    : AccountPaperPage(0xFF3D84C6, 0xFFE95A8F, parent)
    , m_container(container)
    , m_router(router)
{
    setObjectName(QStringLiteral("friends"));
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(14);
    m_header = column->add(new Row);
    m_header->setCrossAlign(CrossAlign::Center);
    m_header->setSpacing(12);

    auto* body = new Row;
    body->setCrossAlign(CrossAlign::Start);
    body->setSpacing(20);
    auto* leftColumn = new Column;
    leftColumn->setCrossAlign(CrossAlign::Stretch);
    leftColumn->setSpacing(10);
    m_left = new Column;
    m_left->setCrossAlign(CrossAlign::Stretch);
    m_left->setSpacing(8);
    leftColumn->add(card(m_left));

    m_input = new LineInput(QStringLiteral("friends-code-input"));
    m_input->setPlaceholder(zirvel::tr(QString::fromUtf8("Найзын код…")));
    connect(m_input, &LineInput::submitted, this, [this] { addByCode(); });
    m_addButton = new StickerButton(
        kitText(QString::fromUtf8("НАЙЗ НЭМЭХ"),
                AppText::body(14, {.color = AppColors::white, .weight = 900})),
        [this] { addByCode(); });
    m_addButton->setObjectName(QStringLiteral("friends-add"));
    m_addButton->setBackground(AppColors::orange);
    m_addButton->setForeground(AppColors::white);
    auto* blocked = new StickerButton(
        kitText(QString::fromUtf8("Блоклосон хэрэглэгчид"), AppText::body(13, {.color = kGrey})),
        [this] { go(QStringLiteral("/blocked")); });
    blocked->setObjectName(QStringLiteral("friends-blocked"));
    blocked->setBackground(AppColors::white);
    leftColumn->add(blocked);
    auto* leftScroll = new ScrollView;
    leftScroll->setContent(leftColumn);
    body->addFlex(leftScroll, 9);

    m_list = new Column;
    m_list->setCrossAlign(CrossAlign::Stretch);
    m_list->setSpacing(12);
    auto* scroll = new ScrollView;
    scroll->setContent(m_list);
    body->addFlex(scroll, 11);
    column->addFlex(body);

    setContent(new BoundedPanel(1060, new Padding(QMarginsF(24, 14, 24, 14), column)));

    m_consumer = std::make_unique<platform::state::Consumer>(
        m_container, [this](platform::state::Consumer& c) { rebuild(c); });
    m_consumer->rebuild();
}

FriendsScreen::~FriendsScreen() = default;

void FriendsScreen::go(const QString& location)
{
    if (m_router)
        (void)m_router->push(location);
}

void FriendsScreen::showBusy()
{
    m_input->setEnabled(!m_add.busy);
    m_addButton->setEnabled(!m_add.busy);
}

void FriendsScreen::addByCode()
{
    m_add.text = m_input->text();
    PeoplePorts ports = peoplePorts(this, m_container, PeopleSnackOrder::Queue);
    const bool wasBusy = m_add.busy;
    QPointer<FriendsScreen> self(this);
    std::function<void()> done = [self] {
        if (!self)
            return;
        if (self->m_add.text.isEmpty())
            self->m_input->clear();
        self->showBusy();
    };
    platform::ui::launch([ports, alive = m_alive.guard(), state = &m_add, code = m_ownCode, done] {
        return addTask(ports, alive, state, code, done);
    });
    if (!wasBusy)
        showBusy();
}

void FriendsScreen::openRequests()
{
    OverlayHost* host = OverlayHost::of(this);
    const auto friends = m_container.read(friendsControllerProvider);
    const FriendsSnapshot* snapshot = friends.valueOrNull();
    if (!host || !snapshot)
        return;
    PeoplePorts ports = peoplePorts(this, m_container, PeopleSnackOrder::Queue);
    auto answer = [ports, alive = m_alive.guard(), busy = &m_rowBusy](QString id, bool accept) {
        platform::ui::launch([=] { return answerRequest(ports, alive, busy, id, accept); });
    };
    SheetOptions options;
    options.background = AppColors::color(AppColors::cream);
    options.maxHeightFraction = 1.0;
    options.opener = this;
    platform::ui::launch([host = QPointer<OverlayHost>(host), content =
                              makeFriendRequestsContent(*snapshot, answer),
                          options] { return sheetTask(host, content, options); });
}

void FriendsScreen::rebuild(platform::state::Consumer& consumer)
{
    const auto friends = consumer.watch(friendsControllerProvider);
    const FriendsSnapshot* snapshot = friends.valueOrNull();

    m_header->clear();
    auto* back = m_header->add(makeStickerIconButton(QString::fromUtf8("←"), [router = m_router] {
        leavePage(router, QStringLiteral("/"));
    }));
    back->setObjectName(QStringLiteral("friends-back"));
    m_header->addFlex(kitText(QString::fromUtf8("Найзууд"), AppText::display(26, {.weight = 900}), 1));
    auto* trophy = m_header->add(makeStickerIconButton(
        QString::fromUtf8("🏆"), [this] { go(QStringLiteral("/leaderboard")); }, 0xFFFFC845));
    trophy->setObjectName(QStringLiteral("friends-leaderboard"));
    const int waiting = snapshot ? requestsBadgeCount(*snapshot) : 0;
    auto* requests = m_header->add(makeStickerIconButton(
        waiting > 0 ? QString::number(waiting) : QString::fromUtf8("👤"), [this] { openRequests(); },
        waiting > 0 ? AppColors::orange : AppColors::white,
        waiting > 0 ? AppColors::white : AppColors::ink));
    requests->setObjectName(QStringLiteral("friends-requests"));
    requests->setEnabled(snapshot != nullptr);

    // The field and the button are kept across rebuilds so the typed text stays.
    if (m_input->parentItem()) {
        m_left->remove(m_input);
        m_left->remove(m_addButton);
    }
    m_left->clear();
    m_list->clear();
    if (!snapshot) {
        m_list->add(new Align(Qt::AlignHCenter, new Spinner(AppColors::color(AppColors::orange), 28)));
        return;
    }
    m_ownCode = snapshot->friendCode;
    m_left->add(label(QString::fromUtf8("МИНИЙ КОД")));
    auto* code = verbatimText(shownFriendCode(snapshot->friendCode),
                              AppText::display(28, {.color = 0xFFE2502A, .weight = 900}), 1);
    code->setObjectName(QStringLiteral("friends-own-code"));
    m_left->add(code);
    m_left->add(m_input);
    m_left->add(m_addButton);
    showBusy();

    if (snapshot->friends.empty()) {
        auto* empty = kitText(QString::fromUtf8("Найз алга байна."),
                              AppText::display(18, {.weight = 900}));
        empty->setObjectName(QStringLiteral("friends-empty"));
        m_list->add(new Align(Qt::AlignHCenter, empty));
        return;
    }
    for (const FriendListRow& entry : friendListRows(*snapshot, false)) {
        const Friend& f = snapshot->friends[size_t(entry.friendIndex)];
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(12);
        row->add(new UserAvatar(f.avatarUrl, f.name, 46));
        auto* names = new Column;
        names->add(verbatimText(f.displayName(), AppText::body(15, {.weight = 800}), 1));
        names->add(kitText(f.statusLabel(),
                           AppText::body(12, {.color = f.online ? kOnline : kGrey, .weight = 700})));
        row->addFlex(names);
        auto* chat = row->add(makeStickerIconButton(
            QString::fromUtf8("💬"), [this, id = f.id] { go(QStringLiteral("/chat/") + id); },
            0xFF3D84C6, AppColors::white, 40));
        chat->setObjectName(QStringLiteral("friend-chat-") + f.id);
        auto* c = new PaperCard(new Padding(QMarginsF(14, 10, 14, 10), row),
                                [this, id = f.id] { go(QStringLiteral("/user/") + id); });
        c->setObjectName(QStringLiteral("friend-row-") + f.id);
        m_list->add(c);
    }
}

QGraphicsWidget* makeFriendsScreen(platform::state::ProviderContainer& container,
                                   platform::router::Router* router)
{
    return new FriendsScreen(container, router);
}

}  // namespace zirvel
