#include "app/features/chat/direct_chat_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/socket_service.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/chat/chat_cards.h"
#include "app/features/chat/direct_chat_rules.h"
#include "app/features/chat/reward_message.h"
#include "app/features/social/moderation.h"
#include "app/features/social/reactions.h"
#include "app/features/social/reward_picker.h"
#include "app/state/repository_providers.h"
#include "app/features/simulators/sim_shell.h"
#include "app/state/chat/chat_controller.h"
#include "app/state/social/friends_controller.h"
#include "platform/media/media_info.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/time/clock.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/guarded_task.h"

#include <QUrl>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kOnline = 0xFF1A936F;
constexpr quint32 kOffline = 0xFF7A6B63;

// Told while the socket is away; the page follows the connected flag live.
QGraphicsWidget* reconnectStrip()
{
    auto* text = kitText(QStringLiteral("Холболт тасарлаа… дахин холбогдож байна"),
                         AppText::body(12, {.color = 0xFF4F3E38, .weight = 700}), 2);
    auto* box = new DecoratedBox(new Align(Qt::AlignHCenter, text));
    BoxStyle style;
    style.fill = QColor::fromRgba(0xFFFFF1DD);
    style.borderColor = QColor::fromRgba(0xFFEAB308);
    style.borderWidth = 2;
    style.radius = 18;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(12, 6, 12, 6));
    box->setObjectName(QStringLiteral("chat-reconnect-strip"));
    return new Padding(QMarginsF(0, 8, 0, 0), box);
}

}  // namespace

QGraphicsWidget* DirectChatScreen::bubble(const ChatMessage& message, bool mine,
                                          const QString& peerName, const BadgeDefList* badges,
                                          const StickerDefList* stickers)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::End);
    column->setSpacing(2);
    const quint32 ink = mine ? AppColors::white : AppColors::ink;
    column->add(verbatimText(message.text, AppText::body(14.5, {.color = ink, .height = 1.35,
                                                                 .weight = 600})));
    QColor timeColour = mine ? QColor(255, 255, 255, 178) : AppColors::color(kOffline);
    const QString time = chatTimeText(message.at, platform::time::now());
    column->add(verbatimText(time, AppText::body(10, {.color = timeColour.rgba()})));
    auto* box = new DecoratedBox(column);
    BoxStyle style;
    style.fill = mine ? AppColors::color(AppColors::orange) : QColor(Qt::white);
    style.borderColor = AppColors::color(AppColors::ink);
    style.borderWidth = 2;
    style.radius = 18;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(16, 10, 16, 10));
    box->setObjectName(QStringLiteral("bubble-") + message.id);
    // A shared badge or sticker stands in place of the bubble, which stays its fallback.
    QGraphicsWidget* body = box;
    if (message.reward) {
        body = makeRewardMessage(*message.reward, badges, stickers,
                                 {.alignEnd = mine, .timeText = time,
                                  .size = 100, .showTime = true},
                                 box);
        if (body != box) {
            auto* keyed = new Column;
            keyed->setCrossAlign(mine ? CrossAlign::End : CrossAlign::Start);
            keyed->add(body);
            keyed->setObjectName(QStringLiteral("reward-") + message.id);
            body = keyed;
        }
    }

    // A long press (or a right click) opens the reactions, and the report for the peer's texts.
    auto open = [this, message, mine, peerName] {
        platform::ui::launch([=, this, guard = m_alive.guard()]() -> QCoro::Task<void> {
            if (guard)
                co_await openReactions(message, mine, peerName);
        });
    };
    auto* area = new GestureArea;
    area->setLongPressOnRightClick(true);
    area->setOnLongPress([open](QPointF) { open(); });
    area->setContent(body);

    auto* bubbleRow = new Row;
    bubbleRow->setCrossAlign(CrossAlign::Center);
    bubbleRow->setSpacing(6);
    auto* add = new PaperCard(kitText(QStringLiteral("☺+"), AppText::body(12, {.color = kOffline,
                                                                             .weight = 800})),
                              open);
    add->setObjectName(QStringLiteral("react-add-") + message.id);
    add->setRadius(999);
    add->setPadding(QMarginsF(6, 2, 6, 2));
    add->setShadowOffset({0, 2});
    add->setBorderWidth(1.5);
    if (mine) {
        bubbleRow->add(add);
        bubbleRow->add(area);
    } else {
        bubbleRow->add(area);
        bubbleRow->add(add);
    }

    auto* stack = new Column;
    stack->setCrossAlign(mine ? CrossAlign::End : CrossAlign::Start);
    stack->setSpacing(4);
    stack->add(bubbleRow);
    auto toggle = [this, id = message.id, current = message.myReaction](const QString& kind) {
        const std::optional<QString> next = reactionPicked(kind, current).kind;
        platform::ui::launch([this, id, next, guard = m_alive.guard()]() -> QCoro::Task<void> {
            if (guard)
                co_await setReaction(id, next);
        });
    };
    stack->add(new ReactionChips(message.reactions, message.myReaction, toggle));
    auto* bounded = new SizedBox(QSizeF(-1, -1), stack);
    bounded->setMaximumWidth(520);
    return bounded;
}

QCoro::Task<void> DirectChatScreen::setReaction(QString messageId, std::optional<QString> kind)
{
    const auto guard = m_alive.guard();
    auto controller = m_container.notifier(chatControllerProvider(m_friendId));
    const AckResult result = co_await controller->react(messageId, kind);
    if (!guard || result.ok)
        co_return;
    showAccountSnack(this, sendRefusalText(result), true);
}

QCoro::Task<void> DirectChatScreen::openReactions(ChatMessage message, bool mine, QString peerName)
{
    const auto guard = m_alive.guard();
    const auto choice = co_await showReactionSheet(this, !mine, true, message.myReaction);
    if (!guard || !choice)
        co_return;
    if (choice->report) {
        co_await showReportDialog(this, guard, m_container, peerName, message.fromUserId,
                                  message.id);
        co_return;
    }
    co_await setReaction(message.id, choice->kind);
}

DirectChatScreen::DirectChatScreen(platform::state::ProviderContainer& container,
                                   platform::router::Router* router, QString friendId,
                                   QGraphicsItem* parent)
    : AccountPaperPage(0xFF3D84C6, 0xFFE95A8F, parent)
    , m_container(container)
    , m_router(router)
    , m_friendId(std::move(friendId))
{
    setObjectName(QStringLiteral("direct-chat"));
    auto* column = new Column;
    m_column = column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(10);
    auto* top = column->add(new Column);
    top->setCrossAlign(CrossAlign::Stretch);
    m_header = top->add(new Row);
    m_header->setCrossAlign(CrossAlign::Center);
    m_header->setSpacing(10);
    m_strip = top->add(new Column);
    m_strip->setCrossAlign(CrossAlign::Stretch);

    m_list = new Column;
    m_list->setCrossAlign(CrossAlign::Stretch);
    m_list->setSpacing(8);
    auto* scroll = new ScrollView;
    scroll->setContent(m_list);
    column->addFlex(scroll);
    // The newest message stays in sight while the reader is at the bottom.
    connect(scroll, &ScrollView::offsetChanged, this, [this, scroll](qreal offset) {
        m_atBottom = offset >= scroll->maxOffset() - 8;
    });
    connect(scroll, &ScrollView::metricsChanged, this, [this, scroll](qreal, qreal) {
        if (m_atBottom)
            scroll->jumpTo(scroll->maxOffset());
    });

    auto* composer = new Row;
    composer->setCrossAlign(CrossAlign::Center);
    composer->setSpacing(10);
    m_rewardButton = composer->add(makeRewardPickerButton(
        [this] {
            platform::ui::launch([this, guard = m_alive.guard()]() -> QCoro::Task<void> {
                if (guard)
                    co_await pickReward();
            });
        },
        28));
    m_input = new LineInput(QStringLiteral("chat-input"));
    m_input->setPlaceholder(zirvel::tr(QString::fromUtf8("Бичих…")));
    m_input->setFilter(directComposerFilter());
    connect(m_input, &LineInput::submitted, this, [this] { send(); });
    composer->addFlex(m_input);
    m_sendButton = new StickerButton(
        kitText(QString::fromUtf8("➤"), AppText::body(18, {.color = AppColors::white})),
        [this] { send(); });
    m_sendButton->setObjectName(QStringLiteral("chat-send"));
    m_sendButton->setBackground(AppColors::orange);
    m_sendButton->setForeground(AppColors::white);
    composer->add(m_sendButton);
    column->add(composerWithLimitNote(composer, m_input));

    m_padding = new Padding(QMarginsF(24, 14, 24, 14), column);
    setContent(new BoundedPanel(860, m_padding));
    const platform::media::MediaInfo media = platform::media::mediaInfo();
    m_compact = directChatCompact(media.isKeyboardOpen(), media.isTabletSized());
    applySpacing();

    m_consumer = std::make_unique<platform::state::Consumer>(
        m_container, [this](platform::state::Consumer& c) { rebuild(c); });
    m_consumer->rebuild();
    m_connection = platform::state::service(socketServiceProvider).connected.listen(
        [this](const bool&) { m_consumer->rebuild(); });
    // Reward messages and the picker need the catalogues; they load from the start.
    m_catalogues.push_back(m_container.listen(badgeDefsProvider, [](const auto&) {}));
    m_catalogues.push_back(m_container.listen(stickerDefsProvider, [](const auto&) {}));
    m_catalogues.push_back(m_container.listen(userProgressProvider, [](const auto&) {}));
}

DirectChatScreen::~DirectChatScreen() = default;

void DirectChatScreen::setCompact(bool compact)
{
    if (compact == m_compact)
        return;
    m_compact = compact;
    applySpacing();
    m_consumer->rebuild();
}

void DirectChatScreen::applySpacing()
{
    m_padding->setPadding(m_compact ? QMarginsF(16, 4, 16, 4) : QMarginsF(24, 14, 24, 14));
    m_column->setSpacing(m_compact ? 4 : 10);
}

void DirectChatScreen::rebuild(platform::state::Consumer& consumer)
{
    const ChatState chat = consumer.watch(chatControllerProvider(m_friendId));
    const auto badges = consumer.watch(badgeDefsProvider);
    const auto stickers = consumer.watch(stickerDefsProvider);
    const auto friends = consumer.watch(friendsControllerProvider);
    const FriendsSnapshot* snapshot = friends.valueOrNull();
    const std::vector<Friend> listed = snapshot ? snapshot->friends : std::vector<Friend>{};
    const DirectPeer peer = directPeer(listed, m_friendId, m_knownPeer);
    if (directPeerListed(listed, m_friendId))
        m_knownPeer = peer;

    m_header->clear();
    auto* back = m_header->add(new StickerButton(
        kitText(QString::fromUtf8("←"), AppText::body(18, {.color = AppColors::ink})),
        [router = m_router] { leavePage(router, QStringLiteral("/friends")); }));
    back->setObjectName(QStringLiteral("chat-back"));
    back->setBackground(AppColors::white);
    if (!m_compact) {
        auto* avatar = m_header->add(new UserAvatar(peer.avatarUrl, peer.avatarName, 42));
        avatar->setObjectName(QStringLiteral("chat-avatar"));
        auto* dot = new DecoratedBox(new SizedBox(QSizeF(8, 8)));
        BoxStyle dotStyle;
        dotStyle.fill = AppColors::color(peer.online ? kOnline : kOffline);
        dotStyle.borderColor = QColor(Qt::white);
        dotStyle.borderWidth = 2;
        dotStyle.radius = 6;
        dot->setBoxStyle(dotStyle);
        dot->setObjectName(peer.online ? QStringLiteral("chat-presence-online")
                                       : QStringLiteral("chat-presence-offline"));
        m_header->add(dot);
    }
    auto* names = new Column;
    auto* name = names->add(
        verbatimText(peer.name, AppText::display(m_compact ? 17 : 20, {.weight = 900}), 1));
    name->setObjectName(QStringLiteral("chat-peer-name"));
    if (!m_compact) {
        auto* status = names->add(verbatimText(
            peer.statusLine,
            AppText::body(11, {.color = peer.online ? kOnline : kOffline, .weight = 700}), 1));
        status->setObjectName(QStringLiteral("chat-presence-line"));
    }
    m_header->addFlex(names);
    if (!m_compact) {
        auto* challenge = m_header->add(makeChallengeButton(
            [router = m_router, id = m_friendId] {
                if (router)
                    (void)router->push(QStringLiteral("/duel?friend=")
                                       + QString::fromLatin1(QUrl::toPercentEncoding(id)));
            },
            30));
        challenge->setObjectName(QStringLiteral("chat-challenge"));
        challenge->setBackground(AppColors::orange);
        auto* dots = new SizedBox(
            QSizeF(30, 30),
            new Align(Qt::AlignCenter,
                      verbatimText(QString::fromUtf8("⋮"),
                                   AppText::body(20, {.color = AppColors::ink, .weight = 900}), 1)));
        auto* menu = m_header->add(new StickerButton(new Padding(6, dots),
                                                     [this, name = peer.name] { openMenu(name); }));
        menu->setObjectName(QStringLiteral("chat-menu"));
        menu->setBackground(AppColors::white);
        menu->setRadius(24);
        menu->setPadding(0);
    }

    m_strip->clear();
    if (!m_compact && !platform::state::service(socketServiceProvider).connected.value())
        m_strip->add(reconnectStrip());

    m_list->clear();
    if (chat.loading) {
        m_list->add(new Align(Qt::AlignHCenter, new Spinner(AppColors::color(AppColors::orange), 28)));
    } else if (chat.messages.empty()) {
        auto* empty = kitText(QString::fromUtf8("Анхны мессежээ бичээрэй! 💬"),
                              AppText::body(14, {.color = kOffline}));
        empty->setObjectName(QStringLiteral("chat-empty"));
        m_list->add(new Align(Qt::AlignHCenter, empty));
    } else {
        if (chat.hasMore) {
            auto* more = new StickerButton(
                kitText(QString::fromUtf8("Өмнөхийг ачаалах"),
                        AppText::body(12, {.color = kOffline})),
                [this] {
                    auto controller = m_container.notifier(chatControllerProvider(m_friendId));
                    platform::ui::launch([controller] { return controller->loadMore(); });
                });
            more->setObjectName(QStringLiteral("chat-load-more"));
            m_list->add(new Align(Qt::AlignHCenter, more));
        }
        // A direct chat holds only the two sides: what the peer did not write is mine.
        for (auto it = chat.messages.rbegin(); it != chat.messages.rend(); ++it) {
            const bool mine = it->fromUserId != m_friendId;
            m_list->add(bubble(*it, mine, peer.name, badges.valueOrNull(), stickers.valueOrNull()), mine ? CrossAlign::End : CrossAlign::Start);
        }
    }
    m_input->setEnabled(!chat.sending);
    m_sendButton->setEnabled(!chat.sending);
    m_rewardButton->setEnabled(!chat.sending);
}

void DirectChatScreen::openMenu(const QString& peerName)
{
    // Blocking or unfriending ends this chat: the friends page takes over.
    auto toFriends = [router = m_router] {
        if (router)
            router->go(QStringLiteral("/friends"));
    };
    platform::ui::launch([this, peerName, toFriends, guard = m_alive.guard()] {
        return showModerationSheet(this, guard, m_container, peerName, m_friendId,
                                   ModerationSheetOptions{true, toFriends, toFriends});
    });
}

QCoro::Task<void> DirectChatScreen::pickReward()
{
    const auto guard = m_alive.guard();
    // Built in a local: a temporary inside the awaited expression would be destroyed twice.
    const RewardSender send = [this](ChatReward reward, QString text) -> QCoro::Task<AckResult> {
        auto controller = m_container.notifier(chatControllerProvider(m_friendId));
        co_return co_await controller->sendReward(std::move(reward), std::move(text));
    };
    const std::optional<AckResult> refused = co_await pickAndSendReward(this, m_container, guard, send);
    if (refused && guard)
        showAccountSnack(this, rewardSendError(refused->code, refused->message), true);
}

void DirectChatScreen::send()
{
    const QString text = m_input->text();
    if (text.trimmed().isEmpty())
        return;
    platform::ui::launch([self = QPointer<DirectChatScreen>(this), text] {
        return sendTask(self, text);
    });
}

QCoro::Task<void> DirectChatScreen::sendTask(QPointer<DirectChatScreen> self, QString text)
{
    auto controller = self->m_container.notifier(chatControllerProvider(self->m_friendId));
    const AckResult result = co_await controller->send(text);
    if (!self)
        co_return;
    if (result.ok) {
        self->m_input->clear();
        co_return;
    }
    // The text stays in the composer for another try.
    showAccountSnack(self.data(), sendRefusalText(result), true);
}

QGraphicsWidget* makeDirectChatScreen(platform::state::ProviderContainer& container,
                                      platform::router::Router* router,
                                      const std::optional<QString>& friendId)
{
    if (!friendId)
        return simNotFoundView([router = QPointer<platform::router::Router>(router)] {
            leavePage(router, QStringLiteral("/friends"));
        });
    return new DirectChatScreen(container, router, *friendId);
}

}  // namespace zirvel
