#include "app/features/chat/chats_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/locations/id_locations.h"
#include "app/core/services/analytics.h"
#include "app/core/services/socket_service.h"
#include "app/core/widgets/bounded_panel.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/live_column.h"
#include "app/core/widgets/pill_menu.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/chat/chat_cards.h"
#include "app/features/chat/direct_chat_rules.h"
#include "app/features/chat/reward_message.h"
#include "app/features/chat/room_chat_rules.h"
#include "app/features/eesh/eesh_assignment.h"
#include "app/features/social/moderation.h"
#include "app/features/social/reactions.h"
#include "app/features/social/reward_picker.h"
#include "app/features/social/teacher_badge.h"
#include "app/core/services/auth_session.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/chat/room_chat_controller.h"
#include "app/state/chat/room_members_controller.h"
#include "app/state/duel/duel_subjects.h"
#include "app/state/eesh_providers.h"
#include "app/state/repository_providers.h"
#include "app/state/social/rooms_controller.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/time/clock.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/grid.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kOnline = 0xFF1A936F;
constexpr quint32 kOffline = 0xFF7A6B63;

QGraphicsWidget* dot(bool online, double size = 8)
{
    auto* box = new DecoratedBox(new SizedBox(QSizeF(size, size)));
    BoxStyle style;
    style.fill = AppColors::color(online ? kOnline : kOffline);
    style.radius = size;
    box->setBoxStyle(style);
    return box;
}

QGraphicsWidget* roomIcon(const RoomInfo& room, double size, quint32 colour)
{
    QString glyph = QStringLiteral("🌐");
    if (room.isClass())
        glyph = QStringLiteral("🏫");
    else if (room.isTeachers())
        glyph = QStringLiteral("👥");
    (void)colour;
    return verbatimText(glyph, AppText::body(size, {}), 1);
}

QGraphicsWidget* banner(const QString& key, const QString& icon, const QString& shown,
                        quint32 border)
{
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(10);
    row->add(verbatimText(icon, AppText::body(18, {.color = border}), 1));
    row->addFlex(verbatimText(shown, AppText::body(13, {.color = AppColors::ink, .weight = 700})));
    auto* box = new DecoratedBox(row);
    BoxStyle style;
    style.fill = AppColors::color(AppColors::cream);
    style.borderColor = AppColors::color(border);
    style.borderWidth = 2;
    style.radius = 16;
    box->setBoxStyle(style);
    box->setPadding(QMarginsF(14, 10, 14, 10));
    box->setObjectName(key);
    return box;
}

quint32 nameColour(const RoomMessage& message, bool own)
{
    if (own)
        return 0xFFA8401A;
    return message.isTeacher() ? 0xFF6B3FB0 : 0xFF4F3E38;
}

}  // namespace

ChatsScreen::ChatsScreen(platform::state::ProviderContainer& container,
                         platform::router::Router* router, std::optional<QString> queryRoom,
                         QGraphicsItem* parent)
    : AccountPaperPage(0xFFE97A2B, 0xFF4DAEE5, parent)
    , m_container(container)
    , m_router(router)
    , m_query(std::move(queryRoom))
{
    setObjectName(QStringLiteral("chats"));
    m_column = new Column;
    m_column->setCrossAlign(CrossAlign::Stretch);
    m_column->setSpacing(6);
    m_controls = m_column->add(new Row);
    // The room menu opens over the list, so the controls stand above it.
    m_controls->setZValue(5);
    m_controls->setCrossAlign(CrossAlign::Center);
    m_controls->setSpacing(8);

    m_list = new Column;
    m_list->setCrossAlign(CrossAlign::Stretch);
    m_scroll = new ScrollView;
    m_scroll->setContent(m_list);
    m_column->addFlex(m_scroll);
    // New messages stay in view while the reader is at the newest one.
    connect(m_scroll, &ScrollView::offsetChanged, this, [this](qreal offset) {
        m_atBottom = offset >= m_scroll->maxOffset() - 8;
    });
    connect(m_scroll, &ScrollView::metricsChanged, this, [this](qreal, qreal) {
        if (m_atBottom)
            m_scroll->jumpTo(m_scroll->maxOffset());
    });
    m_composerArea = m_column->add(new Column);
    m_composerArea->setCrossAlign(CrossAlign::Stretch);
    m_composerArea->setSpacing(6);

    m_banners = m_composerArea->add(new Column);
    m_banners->setCrossAlign(CrossAlign::Stretch);
    m_banners->setSpacing(6);
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Center);
    row->setSpacing(8);
    m_rewardButton = row->add(makeRewardPickerButton([this] {
        platform::ui::launch([this, guard = m_alive.guard()]() -> QCoro::Task<void> {
            if (guard)
                co_await pickReward();
        });
    }));
    m_challengeButton = makeChallengeButton([this] {
        platform::ui::launch([this, guard = m_alive.guard()]() -> QCoro::Task<void> {
            if (guard)
                co_await challenge();
        });
    });
    m_challengeSlot = row->add(new Collapsible(m_challengeButton, true));
    m_input = new LineInput(QStringLiteral("room-composer"));
    m_input->setFilter(directComposerFilter());
    connect(m_input, &LineInput::submitted, this, [this] { send(); });
    row->addFlex(m_input);
    m_sendButton = new StickerButton(
        new SizedBox(QSizeF(40, 40), new Align(Qt::AlignCenter,
                                               kitText(QStringLiteral("➤"),
                                                       AppText::body(18, {.color = AppColors::white})))),
        [this] { send(); });
    m_sendButton->setPadding(0);
    m_sendButton->setObjectName(QStringLiteral("room-send"));
    m_sendButton->setBackground(AppColors::orange);
    m_sendButton->setForeground(AppColors::white);
    row->add(m_sendButton);
    m_composerRow = m_composerArea->add(new Collapsible(composerWithLimitNote(row, m_input), false));

    setContent(new BoundedPanel(1100, new Padding(QMarginsF(16, 12, 16, 8), m_column)));

    // The counts of the room list hold until the first refresh, 30 s after opening.
    m_online = platform::time::every(std::chrono::milliseconds(kRoomOnlineRefreshMs),
                                     [this] { refreshOnline(); });
    m_consumer = std::make_unique<platform::state::Consumer>(
        m_container, [this](platform::state::Consumer& c) { rebuild(c); });
    m_connection = platform::state::service(socketServiceProvider).connected.listen(
        [this](const bool&) { m_consumer->rebuild(); });
    // The reward pictures and the picker need the catalogues; they load from the start.
    m_catalogues.push_back(m_container.listen(badgeDefsProvider, [](const auto&) {}));
    m_catalogues.push_back(m_container.listen(stickerDefsProvider, [](const auto&) {}));
    m_catalogues.push_back(m_container.listen(userProgressProvider, [](const auto&) {}));
    // The list is fresh on every visit.
    auto rooms = m_container.notifier(roomsProvider);
    platform::ui::launch([rooms] { return rooms->load(); });
    m_consumer->rebuild();
}

ChatsScreen::~ChatsScreen() = default;

void ChatsScreen::chooseRoom(const QString& roomId)
{
    m_chosen = roomId;
    m_input->clear();
    m_consumer->rebuild();
}

void ChatsScreen::refreshOnline()
{
    const auto rooms = m_container.read(roomsProvider);
    const RoomsSnapshot* snapshot = rooms.valueOrNull();
    if (!snapshot)
        return;
    const std::optional<RoomInfo> room = pickRoom(snapshot->rooms, m_chosen, m_query);
    if (!room || room->isClass())
        return;
    auto controller = m_container.notifier(roomsProvider);
    platform::ui::launch([controller, id = room->room] { return controller->refreshOnline(id); });
}

void ChatsScreen::rebuild(platform::state::Consumer& consumer)
{
    const auto rooms = consumer.watch(roomsProvider);
    const RoomsSnapshot* snapshot = rooms.valueOrNull();
    m_controls->clear();
    auto* back = m_controls->add(makeStickerIconButton(
        QStringLiteral("←"), [router = m_router] { leavePage(router, QStringLiteral("/")); },
        AppColors::ink, AppColors::white, 44));
    back->setObjectName(QStringLiteral("chats-back"));
    m_controls->addFlex(new SizedBox(QSizeF(0, 0)));
    m_list->clear();
    m_banners->clear();
    m_composerRow->setOpen(false);
    m_shown.reset();
    if (!snapshot) {
        if (rooms.hasError())
            m_list->add(new Align(Qt::AlignCenter,
                                  kitText(QStringLiteral("Ачаалж чадсангүй. Дахин оролдоно уу."),
                                          AppText::body(14, {.color = kOffline}))));
        else
            m_list->add(new Align(Qt::AlignHCenter, new Spinner(AppColors::color(AppColors::orange), 28)));
        return;
    }
    m_shown = pickRoom(snapshot->rooms, m_chosen, m_query);
    if (!m_shown) {
        auto* none = kitText(QStringLiteral("Чат олдсонгүй."), AppText::body(14, {.color = kOffline}));
        none->setObjectName(QStringLiteral("chats-none"));
        m_list->add(new Align(Qt::AlignCenter, none));
        return;
    }
    const RoomInfo& room = *m_shown;
    if (m_logged != room.room) {
        m_logged = room.room;
        boost::json::object props;
        props["room_kind"] = room.kind.toStdString();
        platform::state::service(analyticsProvider).log(QStringLiteral("room_open"), props);
    }
    const bool ageRestricted = consumer.watch(isAgeRestrictedProvider);
    // The same signed-in id the room controllers mark own messages by.
    const QString me = AuthSession::userId().value_or(QString());
    const bool locked = roomLocked(room, ageRestricted);
    buildControls(*snapshot, room, consumer);
    buildList(room, consumer, locked, ageRestricted, me);
    const RoomChatState chat = consumer.watch(roomChatProvider(room.room));
    buildComposer(room, snapshot->mute, ageRestricted, chat.sending);
}

void ChatsScreen::buildControls(const RoomsSnapshot& rooms, const RoomInfo& room,
                                platform::state::Consumer& consumer)
{
    if (roomOnlineChipShown(room)) {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(6);
        row->add(dot(true));
        row->add(verbatimText(trArgs(QStringLiteral("{0} онлайн"), {QString::number(*room.online)}),
                              AppText::body(12, {.color = 0xFF0E5E47, .weight = 900}), 1));
        auto* chip = new DecoratedBox(row);
        BoxStyle style;
        style.fill = AppColors::color(0xFFE3F3EE);
        style.radius = 999;
        chip->setBoxStyle(style);
        chip->setPadding(QMarginsF(10, 6, 10, 6));
        chip->setObjectName(QStringLiteral("room-online"));
        m_controls->add(chip);
    }
    if (rooms.rooms.size() >= 2) {
        std::vector<PillMenuOption> options;
        for (const RoomInfo& r : rooms.rooms)
            options.push_back({r.room, r.label(),
                               [r](double size, quint32 colour) { return roomIcon(r, size, colour); },
                               r.unread});
        auto* menu = new PillMenu(std::move(options), room.room,
                                  [this](const QString& id) { chooseRoom(id); },
                                  QStringLiteral("room-menu"), QStringLiteral("room-item-"));
        m_controls->add(menu);
    } else {
        // A lone room has no menu to name it: its name stands where the menu would.
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(6);
        row->add(roomIcon(room, 18, AppColors::ink));
        auto* title = new FitText(room.label(), AppText::body(14, {.color = AppColors::ink, .weight = 900}));
        title->setMaxLines(1);
        row->add(title);
        row->setObjectName(QStringLiteral("room-title"));
        m_controls->add(row);
    }
    if (room.isClass()) {
        const auto members = consumer.watch(roomMembersProvider(room.room));
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->setSpacing(5);
        row->add(verbatimText(QStringLiteral("👥"), AppText::body(16, {}), 1));
        if (const RoomMembers* list = members.valueOrNull()) {
            row->add(verbatimText(QString::number(list->size()),
                                  AppText::body(13, {.color = AppColors::ink, .weight = 900}), 1));
            const auto online = std::count_if(list->begin(), list->end(),
                                              [](const RoomMember& m) { return m.online; });
            if (online > 0) {
                auto* on = new Row;
                on->setCrossAlign(CrossAlign::Center);
                on->setSpacing(3);
                on->add(dot(true));
                on->add(verbatimText(QString::number(online),
                                     AppText::body(13, {.color = kOnline, .weight = 900}), 1));
                on->setObjectName(QStringLiteral("members-online"));
                row->add(on);
            }
        }
        auto* toggle = new StickerButton(new Padding(QMarginsF(10, 4, 10, 4), row), [this] {
            platform::ui::launch([this, guard = m_alive.guard()]() -> QCoro::Task<void> {
                if (guard)
                    co_await openMembers();
            });
        });
        toggle->setBackground(AppColors::white);
        toggle->setPadding(QMarginsF(4, 6, 4, 6));
        toggle->setObjectName(QStringLiteral("members-toggle"));
        m_controls->add(toggle);
    }
}

void ChatsScreen::buildList(const RoomInfo& room, platform::state::Consumer& consumer, bool locked,
                            bool ageRestricted, const QString& me)
{
    const RoomChatState chat = consumer.watch(roomChatProvider(room.room));
    if (chat.loading) {
        m_list->add(new Align(Qt::AlignHCenter, new Spinner(AppColors::color(AppColors::orange), 28)));
        return;
    }
    if (chat.messages.empty() && chat.loadError) {
        // No history came (the server is out of reach): say so, rather than an empty room.
        auto* failed = verbatimText(*chat.loadError, AppText::body(14, {.color = kOffline}), 3);
        failed->setObjectName(QStringLiteral("room-load-error"));
        m_list->add(new Align(Qt::AlignCenter, failed));
        return;
    }
    if (chat.messages.empty()) {
        auto* empty = kitText(room.isClass()
                                  ? QStringLiteral("Ангийнхандаа анхны мессежээ бичээрэй! 💬")
                                  : QStringLiteral("Анхны мессежээ бичээрэй! 💬"),
                              AppText::body(14, {.color = kOffline}));
        empty->setObjectName(QStringLiteral("room-empty"));
        m_list->add(new Align(Qt::AlignCenter, empty));
        return;
    }
    if (chat.hasMore) {
        auto* more = new StickerButton(
            kitText(QStringLiteral("Өмнөхийг ачаалах"), AppText::body(12, {.color = kOffline})),
            [this, id = room.room] {
                auto controller = m_container.notifier(roomChatProvider(id));
                platform::ui::launch([controller] { return controller->loadMore(); });
            });
        more->setObjectName(QStringLiteral("room-load-more"));
        m_list->add(new Align(Qt::AlignHCenter, more));
    }
    for (auto it = chat.messages.rbegin(); it != chat.messages.rend(); ++it)
        m_list->add(bubble(*it, room, locked, ageRestricted, me, consumer));
}

QGraphicsWidget* ChatsScreen::bubble(const RoomMessage& message, const RoomInfo& room, bool locked,
                                     bool ageRestricted, const QString& me,
                                     platform::state::Consumer& consumer)
{
    const bool own = !me.isEmpty() && message.fromUserId == me;
    const bool reactionsAllowed = !locked;
    auto* row = new Row;
    row->setCrossAlign(CrossAlign::Start);
    row->setSpacing(10);
    auto openProfile = [this, own, id = message.fromUserId] {
        if (!own && m_router)
            (void)m_router->push(userLocation(id));
    };
    auto* avatar = new PaperCard(new UserAvatar(message.avatarUrl, message.name, 28), own ? std::function<void()>{} : openProfile);
    avatar->setBorderWidth(0);
    avatar->setShadowOffset({0, 0});
    avatar->setRadius(14);
    avatar->setPadding(QMarginsF());
    avatar->setColor(std::nullopt);
    row->add(avatar);

    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(2);
    auto* header = new Row;
    header->setCrossAlign(CrossAlign::Center);
    header->setSpacing(6);
    header->add(verbatimText(message.name, AppText::body(12.5, {.color = nameColour(message, own),
                                                               .weight = 900}), 1));
    if (message.isTeacher())
        header->add(teacherBadge());
    header->addFlex(new SizedBox(QSizeF(0, 0)));
    header->add(verbatimText(chatTimeText(message.at, platform::time::now()),
                             AppText::body(10.5, {.color = kOffline}), 1));
    column->add(header);

    RoomBodyContext context;
    context.classRoom = room.isClass();
    context.teacher = room.role == QLatin1String("teacher");
    context.eeshAvailable = [&consumer](const QString& subject) {
        return consumer.watch(eeshAvailableProvider(subject));
    };
    const bool asStudent = !context.teacher;
    auto textBody = [&message] {
        return verbatimText(message.text, AppText::body(14.5, {.color = AppColors::ink,
                                                               .height = 1.3, .weight = 600}));
    };
    switch (roomBodyKind(message, context)) {
    case RoomBodyKind::challenge: {
        const DuelMode mode = *DuelMode::fromWire(message.challenge->mode);
        auto controller = m_container.notifier(roomChatProvider(room.room));
        column->add(new ChallengeChatCard(
            message.id, *message.challenge, mode, own, !ageRestricted,
            [this, message, mode] { platform::ui::launch([=, this] { return accept(message, mode); }); },
            [controller] { platform::ui::launch([controller] { return controller->cancelChallenge(); }); }));
        break;
    }
    case RoomBodyKind::riddle:
        column->add(makeRiddleChatCard(message.id, *message.riddle));
        break;
    case RoomBodyKind::exam: {
        std::optional<TeacherExam> record;
        if (asStudent) {
            const auto exams = consumer.watch(myExamsProvider);
            if (const ExamsSnapshot* s = exams.valueOrNull())
                for (const TeacherExam& e : s->exams)
                    if (e.id == message.exam->id) {
                        record = e;
                        break;
                    }
        }
        column->add(makeExamChatCard(*message.exam, asStudent, record,
                                     [router = m_router, id = message.exam->id] {
                                         if (router)
                                             (void)router->push(examLocation(id));
                                     }));
        break;
    }
    case RoomBodyKind::eesh: {
        std::optional<EeshAssignment> record;
        if (asStudent) {
            const auto list = consumer.watch(classEeshAssignmentsProvider);
            if (const SubjectEeshAssignments* s = list.valueOrNull())
                for (const SubjectEeshAssignment& a : s->items)
                    if (a.assignment.id == message.eesh->id) {
                        record = a.assignment;
                        break;
                    }
        }
        const QString current = consumer.watch(eeshSubjectProvider).id;
        column->add(makeEeshChatCard(*message.eesh, asStudent, record,
                                     [router = m_router, current, ref = *message.eesh](
                                         std::optional<QString> attempt) {
                                         openEeshAssignment(router, current, ref.id, attempt,
                                                            eeshShareSubject(ref));
                                     }));
        break;
    }
    case RoomBodyKind::reward: {
        // The catalogue's picture; the message's text while the catalogue does not hold it.
        const auto badges = consumer.watch(badgeDefsProvider);
        const auto stickers = consumer.watch(stickerDefsProvider);
        auto* reward = new Column;
        reward->setCrossAlign(CrossAlign::Start);
        reward->add(makeRewardMessage(*message.reward, badges.valueOrNull(),
                                      stickers.valueOrNull(), {.size = 64}, textBody()));
        reward->setObjectName(QStringLiteral("reward-") + message.id);
        column->add(reward, CrossAlign::Start);
        break;
    }
    case RoomBodyKind::text: {
        column->add(textBody());
        if (message.riddle && message.riddle->isAnswer()) {
            auto* mark = new DecoratedBox(verbatimText(
                QStringLiteral("✓ ") + zirvel::tr(QStringLiteral("Зөв хариу")),
                AppText::body(11, {.color = 0xFF0E5E47, .weight = 900}), 1));
            BoxStyle style;
            style.fill = AppColors::color(0xFFE3F3EE);
            style.radius = 8;
            mark->setBoxStyle(style);
            mark->setPadding(QMarginsF(8, 2, 8, 2));
            mark->setObjectName(QStringLiteral("riddle-answer-") + message.id);
            column->add(mark, CrossAlign::Start);
        }
        break;
    }
    }
    std::function<void(QString)> toggle;
    if (reactionsAllowed)
        toggle = [this, id = message.id, mine = message.myReaction](const QString& kind) {
            std::optional<QString> next = mine == kind ? std::nullopt : std::optional<QString>(kind);
            platform::ui::launch([this, id, next, guard = m_alive.guard()]() -> QCoro::Task<void> {
                if (guard)
                    co_await setReaction(id, next);
            });
        };
    column->add(new ReactionChips(message.reactions, message.myReaction, toggle));
    row->addFlex(column);
    auto open = [this, message, own, reactionsAllowed] {
        platform::ui::launch([=, this, guard = m_alive.guard()]() -> QCoro::Task<void> {
            if (guard)
                co_await openReactions(message, own, reactionsAllowed);
        });
    };
    if (reactionsAllowed) {
        auto* add = new PaperCard(kitText(QStringLiteral("☺+"), AppText::body(12, {.color = kOffline,
                                                                                 .weight = 800})),
                                  open);
        add->setObjectName(QStringLiteral("react-add-") + message.id);
        add->setRadius(999);
        add->setPadding(QMarginsF(6, 2, 6, 2));
        add->setShadowOffset({0, 2});
        add->setBorderWidth(1.5);
        row->add(add);
    }
    auto* area = new GestureArea;
    area->setLongPressOnRightClick(true);
    area->setOnLongPress([open](QPointF) { open(); });
    if (message.riddle && message.riddle->kind == QLatin1String("question"))
        area->setOnTap([input = QPointer<LineInput>(m_input)] {
            if (input)
                input->setFocus();
        });
    auto* padded = new Padding(QMarginsF(0, 8, 0, 8), row);
    area->setContent(padded);
    auto* box = new DecoratedBox(area);
    BoxStyle line;
    line.borderColor = QColor::fromRgba(0x1F2A1F1D);
    box->setBoxStyle(line);
    box->setObjectName(QStringLiteral("bubble-") + message.id);
    auto* wrap = new Column;
    wrap->setCrossAlign(CrossAlign::Stretch);
    wrap->add(box);
    auto* rule = new DecoratedBox(new SizedBox(QSizeF(-1, 1)));
    BoxStyle ruleStyle;
    ruleStyle.fill = QColor::fromRgba(0x1F2A1F1D);
    rule->setBoxStyle(ruleStyle);
    wrap->add(rule);
    return wrap;
}

void ChatsScreen::buildComposer(const RoomInfo& room, const std::optional<ChatMute>& mute,
                                bool ageRestricted, bool sending)
{
    if (!platform::state::service(socketServiceProvider).connected.value())
        m_banners->add(banner(QStringLiteral("reconnect-strip"), QStringLiteral("⟳"),
                                   zirvel::tr(QStringLiteral("Холболт тасарлаа… дахин холбогдож байна")),
                                   AppColors::gold));
    m_muteTick = {};
    switch (roomComposerKind(room, mute, ageRestricted)) {
    case RoomComposerKind::muteBanner:
        m_banners->add(banner(QStringLiteral("mute-banner"), QStringLiteral("🔒"),
                                   mute->bannerText(), AppColors::red));
        // The banner counts down, and gives way to the composer when the mute ends.
        if (const std::optional<qint64> next = mute->msUntilBannerChanges())
            m_muteTick = platform::time::after(std::chrono::milliseconds(*next + 1), [this] {
                if (m_consumer)
                    m_consumer->rebuild();
            });
        return;
    case RoomComposerKind::ageNotice:
        m_banners->add(banner(
            QStringLiteral("age-banner"), QStringLiteral("🔒"),
            zirvel::tr(QStringLiteral("Энэ чат 13-аас дээш насныханд нээлттэй. Ангийнхаа чатыг ашиглаарай.")),
            kOffline));
        return;
    case RoomComposerKind::composer:
        break;
    }
    m_challengeSlot->setOpen(!ageRestricted);
    m_challengeButton->setEnabled(!sending);
    m_rewardButton->setEnabled(!sending);
    m_input->setPlaceholder(zirvel::tr(room.isClass() ? QStringLiteral("Ангийнхандаа бичих…")
                                                      : QString::fromUtf8("Бичих…")));
    m_input->setEnabled(!sending);
    m_sendButton->setEnabled(!sending);
    m_composerRow->setOpen(true);
}

void ChatsScreen::snack(const QString& text)
{
    auto* messenger = Messenger::of(this);
    if (!messenger)
        return;
    SnackBarOptions options;
    options.text = text;
    options.background = AppColors::color(AppColors::red);
    options.textPixelSize = 13;
    options.durationMs = 5000;
    options.policy = SnackPolicy::ClearAll;
    options.maxWidth = 560;
    messenger->showSnackBar(std::move(options));
}

void ChatsScreen::failed(const AckResult& result, const QString& otherText)
{
    const RoomFailure failure = roomSendFailure(result, otherText);
    snack(failure.text);
    if (failure.reloadRooms) {
        auto rooms = m_container.notifier(roomsProvider);
        platform::ui::launch([rooms] { return rooms->load(); });
    }
}

void ChatsScreen::send()
{
    const QString text = m_input->text();
    if (text.trimmed().isEmpty() || !m_shown)
        return;
    platform::ui::launch([self = QPointer<ChatsScreen>(this), text] { return sendTask(self, text); });
}

QCoro::Task<void> ChatsScreen::sendTask(QPointer<ChatsScreen> self, QString text)
{
    auto controller = self->m_container.notifier(roomChatProvider(self->m_shown->room));
    const AckResult result = co_await controller->send(text);
    if (!self)
        co_return;
    if (!roomSendKeepsText(result))
        self->m_input->clear();
    if (!result.ok)
        self->failed(result, sendRefusalText(result));
}

QCoro::Task<void> ChatsScreen::setReaction(QString messageId, std::optional<QString> kind)
{
    if (!m_shown)
        co_return;
    const auto guard = m_alive.guard();
    auto controller = m_container.notifier(roomChatProvider(m_shown->room));
    const AckResult result = co_await controller->react(messageId, kind);
    if (!guard || result.ok)
        co_return;
    snack(result.message && !result.message->trimmed().isEmpty() ? zirvel::tr(*result.message)
                                                                : sendFailedText());
}

QCoro::Task<void> ChatsScreen::openReactions(RoomMessage message, bool own, bool allowed)
{
    const auto guard = m_alive.guard();
    const auto choice = co_await showReactionSheet(this, !own, allowed, message.myReaction);
    if (!guard || !choice)
        co_return;
    if (choice->report) {
        co_await showReportDialog(this, guard, m_container, message.name, message.fromUserId,
                                  message.id);
        co_return;
    }
    co_await setReaction(message.id, choice->kind);
}

QCoro::Task<void> ChatsScreen::challenge()
{
    if (!m_shown)
        co_return;
    const auto guard = m_alive.guard();
    const QString room = m_shown->room;
    auto subject = std::make_shared<QString>(m_container.read(defaultDuelSubjectProvider).id);
    const std::optional<DuelMode> mode = co_await showDuelModePicker(
        this, subject, m_container.read(duelSubjectsProvider), m_container.read(eeshVisibleProvider));
    if (!mode || !guard)
        co_return;
    auto controller = m_container.notifier(roomChatProvider(room));
    const AckResult result = co_await controller->postChallenge(*mode, *subject);
    if (!guard || result.ok)
        co_return;
    const QString text = challengeFailureText(result, knownMute());
    failed({false, result.code, text}, text);
}

QCoro::Task<void> ChatsScreen::pickReward()
{
    if (!m_shown)
        co_return;
    const auto guard = m_alive.guard();
    const QString room = m_shown->room;
    // Built in a local: a temporary inside the awaited expression would be destroyed twice.
    const RewardSender send = [this, room](ChatReward reward, QString text) -> QCoro::Task<AckResult> {
        auto controller = m_container.notifier(roomChatProvider(room));
        co_return co_await controller->sendReward(std::move(reward), std::move(text));
    };
    const std::optional<AckResult> refused = co_await pickAndSendReward(this, m_container, guard, send);
    if (refused && guard)
        failed(*refused, rewardSendError(refused->code, refused->message));
}

QCoro::Task<void> ChatsScreen::accept(RoomMessage message, DuelMode mode)
{
    if (!m_shown)
        co_return;
    const auto guard = m_alive.guard();
    auto controller = m_container.notifier(roomChatProvider(m_shown->room));
    const AckResult result = co_await controller->acceptChallenge(message, mode);
    if (!guard)
        co_return;
    if (result.ok) {
        if (m_router)
            (void)m_router->push(QStringLiteral("/duel/play"));
        co_return;
    }
    const QString text = challengeFailureText(result, knownMute());
    failed({false, result.code, text}, text);
}

std::optional<ChatMute> ChatsScreen::knownMute() const
{
    const auto rooms = m_container.read(roomsProvider);
    const RoomsSnapshot* snapshot = rooms.valueOrNull();
    return snapshot ? snapshot->mute : std::nullopt;
}

QCoro::Task<void> ChatsScreen::openMembers()
{
    if (!m_shown || !m_shown->isClass())
        co_return;
    auto* host = OverlayHost::of(this);
    if (!host)
        co_return;
    const auto guard = m_alive.guard();
    const QString room = m_shown->room;
    const QString me = AuthSession::userId().value_or(QString());
    // The sheet follows the room's list while it is open: opened before the list has come, it
    // shows the spinner and then the members as they arrive, and a member who comes online or
    // leaves turns so on it. The list keeps its scroll position through such changes.
    auto* sheet = new Column;
    sheet->setObjectName(QStringLiteral("members-panel"));
    sheet->setCrossAlign(CrossAlign::Stretch);
    sheet->setPadding(QMarginsF(20, 0, 20, 16));
    sheet->setSpacing(12);
    QPointer<QGraphicsWidget> alive(sheet);
    auto close = [alive](QVariant value) {
        if (alive)
            if (auto* overlay = Overlay::of(alive))
                overlay->close(value);
    };
    auto* top = sheet->add(new Row);
    top->setCrossAlign(CrossAlign::Center);
    top->setSpacing(10);
    auto* title = top->addFlex(new LiveColumn(m_container, [room](LiveColumn& title, platform::state::Consumer& c) {
        const auto members = c.watch(roomMembersProvider(room));
        const RoomMembers* list = members.valueOrNull();
        auto* header = title.add(new Row);
        header->setCrossAlign(CrossAlign::Center);
        header->setSpacing(10);
        header->addFlex(verbatimText(
            trArgs(QStringLiteral("ГИШҮҮД{0}"),
                   {list ? QStringLiteral(" · ") + QString::number(list->size()) : QString()}),
            AppText::display(18, {.color = AppColors::ink, .letterSpacing = 1.5, .weight = 900}), 1));
        if (list) {
            const auto online = std::count_if(list->begin(), list->end(),
                                              [](const RoomMember& m) { return m.online; });
            if (online > 0) {
                auto* pill = new DecoratedBox(verbatimText(
                    trArgs(QStringLiteral("{0} онлайн"), {QString::number(online)}),
                    AppText::body(12, {.color = AppColors::white, .weight = 900}), 1));
                BoxStyle style;
                style.fill = AppColors::color(kOnline);
                style.radius = 999;
                pill->setBoxStyle(style);
                pill->setPadding(QMarginsF(10, 4, 10, 4));
                header->add(pill);
            }
        }
    }));
    title->setCrossAlign(CrossAlign::Stretch);
    top->add(makeStickerIconButton(QStringLiteral("✕"), [close] { close(QVariant()); },
                                   AppColors::white, AppColors::ink, 38));
    auto* memberList = new LiveColumn(m_container, [room, me, close, router = m_router](
                                                       LiveColumn& body, platform::state::Consumer& c) {
        const auto members = c.watch(roomMembersProvider(room));
        const RoomMembers* list = members.valueOrNull();
        if (!list) {
            auto* box = new SizedBox(QSizeF(-1, 120),
                                     new Align(Qt::AlignCenter,
                                               members.hasError()
                                                   ? static_cast<QGraphicsWidget*>(kitText(
                                                         QStringLiteral("Ачаалж чадсангүй"),
                                                         AppText::body(14, {.color = kOffline})))
                                                   : new Spinner(AppColors::color(AppColors::orange), 28)));
            body.add(box);
        } else {
            auto* grid = new Grid(3);
            grid->setSpacing(8);
            for (const RoomMember& m : *list) {
                const bool self = m.id == me;
                auto* tile = new Row;
                tile->setCrossAlign(CrossAlign::Center);
                tile->setSpacing(8);
                auto* face = new Stack;
                face->add(new UserAvatar(m.avatarUrl, m.name, 32));
                face->add(new Align(Qt::AlignBottom | Qt::AlignRight, dot(m.online, 9)));
                tile->add(face);
                auto* names = new Column;
                names->setCrossAlign(CrossAlign::Stretch);
                // The name and the status each have the tile's whole width to themselves, with the
                // teacher's badge on a line of its own between them: a short name never gives up its
                // end to the badge.
                names->add(verbatimText(self ? trArgs(QStringLiteral("{0} (би)"), {m.name}) : m.name,
                                        AppText::body(13, {.color = AppColors::ink, .weight = 800}), 1));
                if (m.isTeacher())
                    names->add(new Align(Qt::AlignLeft | Qt::AlignVCenter, teacherBadge(9)));
                names->add(verbatimText(m.statusLabel(),
                                        AppText::body(11, {.color = m.online ? kOnline : kOffline,
                                                           .weight = 700}),
                                        1));
                tile->addFlex(names);
                std::function<void()> tap;
                if (!self)
                    tap = [close, router, id = m.id] {
                        close(QVariant());
                        if (router)
                            (void)router->push(userLocation(id));
                    };
                auto* card = new PaperCard(new Padding(QMarginsF(4, 2, 4, 2), tile), tap);
                card->setRadius(14);
                card->setShadowOffset({0, 2});
                card->setColor(AppColors::white);
                card->setObjectName(QStringLiteral("member-") + m.id);
                auto* bounded = new SizedBox(QSizeF(-1, -1), card);
                bounded->setMaximumWidth(230);
                grid->add(bounded);
            }
            body.add(grid);
        }
    });
    memberList->setCrossAlign(CrossAlign::Stretch);
    auto* scroll = new ScrollView;
    scroll->setContent(memberList);
    sheet->addFlex(scroll);
    SheetOptions options;
    options.background = QColor::fromRgba(AppColors::paper);
    options.maxWidth = 860;
    options.maxHeightFraction = 0.88;
    options.opener = this;
    co_await host->showSheet(sheet, options);
    (void)guard;
}

QGraphicsWidget* makeChatsScreen(platform::state::ProviderContainer& container,
                                 platform::router::Router* router,
                                 const std::optional<QString>& queryRoom)
{
    return new ChatsScreen(container, router, queryRoom);
}

}  // namespace zirvel
