#include "app/features/people/friends_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/locations/id_locations.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/core/services/invite_links.h"
#include "app/data/repositories/friends_repository.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/decorations/atom_buddy.h"
#include "app/features/people/assistant_avatar.h"
#include "app/features/profile/avatar_button.h"
#include "app/features/social/moderation.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/social/assistant_summary_controller.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/social_repo_providers.h"
#include "platform/app/system.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/state/container.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/lists/pull_to_refresh.h"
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

// A round badge of a count in white on red, or nothing for none.
QGraphicsWidget* countBadge(int count, const QString& key)
{
    if (count <= 0)
        return nullptr;
    auto* box = new DecoratedBox(verbatimText(count > 99 ? QStringLiteral("99+") : QString::number(count),
                                              AppText::body(10, {.color = AppColors::white,
                                                                 .weight = 900}),
                                              1));
    BoxStyle style;
    style.fill = AppColors::color(kRed);
    style.borderColor = QColor(Qt::white);
    style.borderWidth = 1.5;
    style.radius = 999;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(5, 1, 5, 1));
    box->setObjectName(key);
    return box;
}

// A button with a badge at its upper right corner.
QGraphicsWidget* withBadge(QGraphicsWidget* button, QGraphicsWidget* badge)
{
    if (!badge)
        return button;
    auto* stack = new Stack;
    stack->add(button);
    stack->add(new Align(Qt::AlignTop | Qt::AlignRight, badge));
    return stack;
}

// The avatar with its 14 px presence dot at the lower right.
QGraphicsWidget* avatarWithPresence(const Friend& f)
{
    auto* dot = new DecoratedBox(new SizedBox(QSizeF(10, 10)));
    BoxStyle style;
    style.fill = AppColors::color(f.online ? kOnline : kGrey);
    style.borderColor = QColor(Qt::white);
    style.borderWidth = 2;
    style.radius = 7;
    dot->setBoxStyle(style);
    dot->setObjectName(QStringLiteral("friend-presence-") + f.id
                       + (f.online ? QStringLiteral("-online") : QStringLiteral("-offline")));
    auto* stack = new Stack;
    stack->add(new UserAvatar(f.avatarUrl, f.name, 46));
    stack->add(new Align(Qt::AlignBottom | Qt::AlignRight, dot));
    return new SizedBox(QSizeF(46, 46), stack);
}

// The requests sheet follows every reload of the friend list while it is open; while the list
// has no data it keeps the snapshot it last showed.
class RequestsSheet : public Slot {
public:
    RequestsSheet(platform::state::ProviderContainer& container, FriendsSnapshot shown,
                  std::function<void(QString, bool)> answer, std::function<void(QString)> cancel)
        : m_shown(std::move(shown))
        , m_answer(std::move(answer))
        , m_cancel(std::move(cancel))
    {
        setObjectName(QStringLiteral("friends-requests-sheet"));
        m_consumer = std::make_unique<platform::state::Consumer>(
            container, [this](platform::state::Consumer& c) {
                const auto friends = c.watch(friendsControllerProvider);
                if (const FriendsSnapshot* snapshot = friends.valueOrNull())
                    m_shown = *snapshot;
                setChild(makeFriendRequestsContent(m_shown, m_answer, m_cancel));
            });
        m_consumer->rebuild();
    }

private:
    FriendsSnapshot m_shown;
    std::function<void(QString, bool)> m_answer;
    std::function<void(QString)> m_cancel;
    std::unique_ptr<platform::state::Consumer> m_consumer;
};
}  // namespace

QGraphicsWidget* makeFriendRequestsContent(const FriendsSnapshot& snapshot,
                                           std::function<void(QString, bool)> answer,
                                           std::function<void(QString)> cancel)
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
            auto* row = new Row;
            row->setCrossAlign(CrossAlign::Center);
            row->setSpacing(10);
            row->addFlex(names);
            if (cancel) {
                auto* cross = makeStickerIconButton(
                    QString::fromUtf8("✕"), [cancel, id = request.requestId] { cancel(id); },
                    AppColors::white, kGrey, 30);
                cross->setObjectName(QStringLiteral("request-cancel-") + request.requestId);
                row->add(cross);
            }
            auto* c = card(row);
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
    // The field and its button live for the page's life (the typed text stays); rebuilds fill
    // the part above them and open or close them.
    m_head = m_left->add(new Column);
    m_head->setCrossAlign(CrossAlign::Stretch);
    m_head->setSpacing(8);
    auto* form = new Column;
    form->setCrossAlign(CrossAlign::Stretch);
    form->setSpacing(8);
    form->add(m_input);
    form->add(m_addButton);
    m_form = m_left->add(new Collapsible(form, false));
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
    // Pulling the list down loads the friends and the assistant's row again; the ring waits for
    // the friends.
    m_pull = new PullToRefresh(scroll);
    m_pull->setObjectName(QStringLiteral("friends-refresh"));
    m_pull->setColor(AppColors::color(AppColors::orange));
    m_pull->setOnRefresh([c = &m_container]() -> QCoro::Task<> {
        std::shared_ptr<AssistantSummaryController> assistant = c->notifier(assistantSummaryProvider);
        platform::ui::launch([assistant] { return assistant->load(); });
        std::shared_ptr<FriendsController> friends = c->notifier(friendsControllerProvider);
        co_await friends->load();
    });
    body->addFlex(m_pull, 11);
    // While the list loads or after it failed, the ring or the failure stands alone in the body;
    // the left card and the list come with the first list.
    m_body = body;
    m_status = new Column;
    m_status->setCrossAlign(CrossAlign::Center);
    auto* bodyStack = new Stack;
    bodyStack->setObjectName(QStringLiteral("friends-body"));
    bodyStack->add(body);
    m_statusBox = bodyStack->add(new Align(Qt::AlignCenter, m_status));
    column->addFlex(bodyStack);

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
    auto cancel = [ports, alive = m_alive.guard(), busy = &m_rowBusy](QString id) {
        platform::ui::launch([=] { return cancelOutgoing(ports, alive, busy, id); });
    };
    SheetOptions options;
    options.background = AppColors::color(AppColors::cream);
    options.maxHeightFraction = 1.0;
    options.opener = this;
    platform::ui::launch([host = QPointer<OverlayHost>(host),
                          content = new RequestsSheet(m_container, *snapshot, answer, cancel),
                          options] { return sheetTask(host, content, options); });
}

void FriendsScreen::rebuild(platform::state::Consumer& consumer)
{
    const auto friends = consumer.watch(friendsControllerProvider);
    const FriendsSnapshot* snapshot = friends.valueOrNull();
    const bool restricted = consumer.watch(isAgeRestrictedProvider);
    const AssistantSummary assistant = consumer.watch(assistantSummaryProvider);
    const std::optional<AppUser> user = consumer.watch(authControllerProvider).user;

    m_header->clear();
    auto* back = m_header->add(makeStickerIconButton(QString::fromUtf8("←"), [router = m_router] {
        leavePage(router, QStringLiteral("/"));
    }));
    back->setObjectName(QStringLiteral("friends-back"));
    auto* titles = new Column;
    titles->add(eyebrowText(QStringLiteral("ХАМТДАА СУРЦГААЯ")));
    titles->add(kitText(QString::fromUtf8("Найзууд"), AppText::display(26, {.weight = 900}), 1));
    m_header->addFlex(titles);
    if (!restricted) {
        auto* inviteButton = m_header->add(new StickerButton(
            kitText(QStringLiteral("НАЙЗАА УРИХ"),
                    AppText::body(13, {.color = AppColors::white, .weight = 900})),
            [this] { invite(); }));
        inviteButton->setObjectName(QStringLiteral("friends-invite"));
        inviteButton->setBackground(0xFF3D84C6);
        inviteButton->setForeground(AppColors::white);
    }
    auto* trophy = m_header->add(makeStickerIconButton(
        QString::fromUtf8("🏆"), [this] { go(QStringLiteral("/leaderboard")); }, 0xFFFFC845));
    trophy->setObjectName(QStringLiteral("friends-leaderboard"));
    const int waiting = snapshot ? requestsBadgeCount(*snapshot) : 0;
    auto* requests = makeStickerIconButton(
        QString::fromUtf8("👤"), [this] { openRequests(); },
        waiting > 0 ? AppColors::orange : AppColors::white,
        waiting > 0 ? AppColors::white : AppColors::ink);
    requests->setObjectName(QStringLiteral("friends-requests"));
    requests->setEnabled(snapshot != nullptr);
    m_header->add(withBadge(requests, countBadge(waiting, QStringLiteral("friends-requests-count"))));

    m_head->clear();
    m_list->clear();
    m_status->clear();
    m_form->setOpen(snapshot && !restricted);
    m_body->setVisible(snapshot != nullptr);
    m_statusBox->setVisible(snapshot == nullptr);
    if (!snapshot) {
        if (friends.hasError() && !friends.isLoading()) {
            auto* failed = kitText(QStringLiteral("Ачаалж чадсангүй. Дахин оролдоно уу."),
                                   AppText::body(14, {.color = kGrey, .weight = 700}), 3);
            failed->setTextAlign(Qt::AlignCenter);
            failed->setObjectName(QStringLiteral("friends-failed"));
            m_status->add(failed);
        } else {
            auto* ring = new Spinner(AppColors::color(AppColors::orange), 28);
            ring->setObjectName(QStringLiteral("friends-loading"));
            m_status->add(ring);
        }
        return;
    }
    m_ownCode = snapshot->friendCode;
    // The own avatar: a tap on it changes the profile picture.
    auto* me = new Row;
    me->setCrossAlign(CrossAlign::Center);
    me->setSpacing(12);
    me->add(makeAvatarButton(this, m_container, user, QStringLiteral("friends-avatar"),
                             {.size = 52, .border = 2.5, .badge = 20, .badgeFill = AppColors::orange}));
    auto* change = me->addFlex(kitText(QString::fromUtf8("Профайл зургаа\nтовшиж солино"),
                                       AppText::body(12, {.color = kGrey, .weight = 700}), 2));
    change->setObjectName(QStringLiteral("friends-avatar-hint"));
    m_head->add(me);
    if (restricted) {
        // The server refuses adding by code for them; only the note stands in its place.
        auto* note = new DecoratedBox(kitText(
            QStringLiteral("Найз нэмэх 13-аас дээш насныханд нээлттэй. Ангийнхаа чатаар холбогдоорой."),
            AppText::body(13, {.weight = 700}), 4));
        BoxStyle style;
        style.fill = AppColors::color(0xFFFFF1DD);
        style.radius = 14;
        note->setBoxStyle(style);
        note->setPadding(QMarginsF(12, 10, 12, 10));
        note->setObjectName(QStringLiteral("friends-age-note"));
        m_head->add(note);
    } else {
        m_head->add(label(QString::fromUtf8("МИНИЙ КОД")));
        auto* codeRow = new Row;
        codeRow->setCrossAlign(CrossAlign::Center);
        codeRow->setSpacing(8);
        auto* code = verbatimText(shownFriendCode(snapshot->friendCode),
                                  AppText::display(28, {.color = 0xFFE2502A, .weight = 900}), 1);
        code->setObjectName(QStringLiteral("friends-own-code"));
        codeRow->addFlex(code);
        auto* copy = codeRow->add(makeStickerIconButton(QString::fromUtf8("📋"),
                                                        [this] { copyCode(); }, AppColors::white,
                                                        AppColors::ink, 38));
        copy->setObjectName(QStringLiteral("friends-copy"));
        // An empty code is never copied: there is nothing to hand on.
        copy->setEnabled(friendCodeCopyable(snapshot->friendCode));
        m_head->add(codeRow);
        m_head->add(kitText(QStringLiteral("Найздаа кодоо хэлээрэй — тэр таныг нэмнэ."),
                            AppText::body(12, {.color = kGrey}), 2));
        showBusy();
    }

    // The empty list's mascot and words take no pull.
    m_pull->setPullEnabled(!snapshot->friends.empty());
    const std::vector<FriendListRow> rows = friendListRows(*snapshot, assistant.enabled);
    for (const FriendListRow& entry : rows) {
        if (entry.assistant) {
            m_list->add(assistantRow(assistant.unread));
            continue;
        }
        const Friend& f = snapshot->friends[size_t(entry.friendIndex)];
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(12);
        row->add(avatarWithPresence(f));
        auto* names = new Column;
        names->add(verbatimText(f.displayName(), AppText::body(15, {.weight = 800}), 1));
        // The presence may take a second line: a long lesson title reads whole rather than cut.
        auto* presence = names->add(verbatimText(
            f.statusLabel(), AppText::body(12, {.color = f.online ? kOnline : kGrey, .weight = 700}),
            2));
        presence->setObjectName(QStringLiteral("friend-status-") + f.id);
        row->addFlex(names);
        auto* chat = makeStickerIconButton(
            QString::fromUtf8("💬"), [this, id = f.id] { go(chatLocation(id)); },
            0xFF3D84C6, AppColors::white, 40);
        chat->setObjectName(QStringLiteral("friend-chat-") + f.id);
        row->add(withBadge(chat, countBadge(f.unread, QStringLiteral("friend-unread-") + f.id)));
        auto* duel = row->add(makeStickerIconButton(
            QString::fromUtf8("⚔️"),
            [this, id = f.id] { go(duelFriendLocation(id)); },
            AppColors::orange, AppColors::white, 40));
        duel->setObjectName(QStringLiteral("friend-duel-") + f.id);
        // A tap opens the friend's profile; a long press (or a right click) offers to report,
        // block or unfriend them. The buttons inside keep their own taps.
        auto* c = new PaperCard(new Padding(QMarginsF(14, 10, 14, 10), row));
        auto* area = new GestureArea;
        area->setLongPressOnRightClick(true);
        area->setOnTap([this, id = f.id] { go(userLocation(id)); });
        area->setOnLongPress([this, name = f.name, id = f.id](QPointF) { openModeration(name, id); });
        area->setContent(c);
        area->setObjectName(QStringLiteral("friend-row-") + f.id);
        m_list->add(area);
    }
    if (snapshot->friends.empty()) {
        auto* mascot = new AtomBuddy(AtomBuddySize::md);
        mascot->setObjectName(QStringLiteral("friends-empty-mascot"));
        m_list->add(new Align(Qt::AlignHCenter, mascot));
        auto* empty = kitText(QString::fromUtf8("Найз алга байна."),
                              AppText::display(18, {.weight = 900}));
        empty->setObjectName(QStringLiteral("friends-empty"));
        m_list->add(new Align(Qt::AlignHCenter, empty));
        m_list->add(new Align(Qt::AlignHCenter,
                              kitText(QStringLiteral("Кодоо хуваалцаад хамтдаа сурцгаая! 🤝"),
                                      AppText::body(13, {.color = kGrey}), 2)));
    }
}

QGraphicsWidget* FriendsScreen::assistantRow(int unread)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(12);
    row->add(new AssistantAvatar(46));
    auto* names = new Column;
    auto* title = new Row;
    title->setCrossAlign(CrossAlign::Center);
    title->setSpacing(6);
    title->addFlex(kitText(QStringLiteral("Zirvel туслах"), AppText::body(15, {.weight = 800}), 1));
    auto* tag = new DecoratedBox(verbatimText(QStringLiteral("AI"),
                                              AppText::body(9, {.color = AppColors::white,
                                                                .weight = 900}),
                                              1));
    BoxStyle tagStyle;
    tagStyle.fill = AppColors::color(0xFF3D84C6);
    tagStyle.radius = 6;
    tag->setBoxStyle(tagStyle);
    tag->setPadding(QMarginsF(5, 1, 5, 1));
    title->add(tag);
    names->add(title);
    names->add(kitText(QStringLiteral("Хими, аппын талаар асуугаарай"),
                       AppText::body(12, {.color = kGrey, .weight = 700}), 1));
    row->addFlex(names);
    auto* chat = makeStickerIconButton(QString::fromUtf8("💬"),
                                       [this] { go(QStringLiteral("/assistant")); }, 0xFF3D84C6,
                                       AppColors::white, 40);
    row->add(withBadge(chat, countBadge(unread, QStringLiteral("friends-assistant-unread"))));
    auto* c = new PaperCard(new Padding(QMarginsF(14, 10, 14, 10), row),
                            [this] { go(QStringLiteral("/assistant")); });
    c->setColor(0xFFE6F0FA);
    c->setObjectName(QStringLiteral("friends-assistant"));
    return c;
}

void FriendsScreen::openModeration(const QString& name, const QString& id)
{
    platform::ui::launch([this, name, id, guard = m_alive.guard()] {
        return showModerationSheet(this, guard, m_container, name, id, ModerationSheetOptions{.isFriend = true});
    });
}

void FriendsScreen::copyCode()
{
    if (!friendCodeCopyable(m_ownCode))
        return;
    platform::app::setClipboardText(m_ownCode);
    showPeopleSnack(this, zirvel::tr(QStringLiteral("Код хуулагдлаа 📋")), false,
                    PeopleSnackOrder::Queue);
}

void FriendsScreen::invite()
{
    platform::state::ProviderContainer* c = &m_container;
    FriendInviteSources sources;
    sources.currentCode = m_ownCode;
    sources.multiSubject = c->read(multiSubjectProvider);
    sources.fetchFriendCode = [c]() -> QCoro::Task<QString> {
        auto repo = c->read(friendsRepoProvider);
        const FriendsSnapshot snapshot = co_await repo->list();
        co_return snapshot.friendCode;
    };
    QGraphicsObject* ctx = this;
    platform::ui::launch(
        [ctx, sources]() { return shareFriendInvite(ctx, sources, QStringLiteral("friends")); });
}

QGraphicsWidget* makeFriendsScreen(platform::state::ProviderContainer& container,
                                   platform::router::Router* router)
{
    return new FriendsScreen(container, router);
}

}  // namespace zirvel
