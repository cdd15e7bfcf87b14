#include "app/features/duel/duel_friend_picker.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/user_avatar.h"
#include "app/features/duel/duel_mode_icon.h"
#include "app/features/duel/duel_picker_order.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/chat/room_members_controller.h"
#include "app/state/social/friends_controller.h"
#include "app/state/social/rooms_controller.h"
#include "platform/ui/input/progress.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <algorithm>

namespace zirvel {

using namespace platform::ui;
namespace state = platform::state;

namespace {

constexpr quint32 kBlue = 0xFF3D84C6;

class DuelFriendPicker : public LayoutBox {
public:
    DuelFriendPicker(state::ProviderContainer& container, DuelMode mode, DuelInviteAction invite,
                     std::function<void(bool)> close)
        : m_mode(mode)
        , m_invite(std::move(invite))
        , m_close(std::move(close))
    {
        setObjectName(QStringLiteral("duel-pick"));
        m_consumer = std::make_unique<state::Consumer>(
            container, [this](state::Consumer& c) { build(c); });
        m_consumer->rebuild();
    }
    ~DuelFriendPicker() override
    {
        *m_alive = false;
        m_consumer.reset();
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return m_card ? measure(m_card, constraint) : QSizeF();
    }
    void arrange(const QRectF& content) override
    {
        if (m_card)
            place(m_card, content);
    }

private:
    void build(state::Consumer& c)
    {
        // The people of the selected tab: the friends, or the members of a class room other
        // than the learner. A room that left the list shows the friends again.
        const auto friends = c.watch(friendsControllerProvider);
        const bool restricted = c.watch(isAgeRestrictedProvider);
        const std::optional<AppUser> user = c.watch(authControllerProvider).user;
        std::vector<RoomInfo> classRooms;
        if (!restricted) {
            const auto rooms = c.watch(roomsProvider);
            if (const RoomsSnapshot* snapshot = rooms.valueOrNull())
                for (const RoomInfo& r : snapshot->rooms)
                    if (r.isClass())
                        classRooms.push_back(r);
        }
        const auto selected = std::find_if(classRooms.begin(), classRooms.end(),
                                           [this](const RoomInfo& r) { return r.room == m_tab; });
        const bool onFriends = selected == classRooms.end();

        QList<DuelPickPerson> people;
        bool loading = false;
        int friendCount = 0;
        if (const auto* snapshot = friends.valueOrNull()) {
            friendCount = int(snapshot->friends.size());
            if (onFriends)
                for (const Friend& f : snapshot->friends)
                    people.append({f.id, f.name, f.avatarUrl, f.online, f.statusLabel()});
        }
        std::optional<int> shownInRoom;
        if (onFriends) {
            loading = !friends.hasValue() && friends.isLoading();
        } else {
            const auto members = c.watch(roomMembersProvider(selected->room));
            loading = members.isLoading();
            if (const RoomMembers* list = members.valueOrNull()) {
                for (const RoomMember& m : *list)
                    if (!user || m.id != user->id)
                        people.append({m.id, m.name, m.avatarUrl, m.online, m.statusLabel()});
                shownInRoom = int(people.size());
            }
        }
        duelSortByOnline(people);

        auto* column = new Column;
        column->setSpacing(10);
        column->setCrossAlign(CrossAlign::Stretch);
        auto* header = new Row;
        header->setSpacing(10);
        header->setCrossAlign(CrossAlign::Center);
        header->add(new DuelModeIcon(m_mode, 34));
        auto* titles = new Column;
        titles->add(kitText(QStringLiteral("Хэнийг урих вэ?"), AppText::display(19, {.weight = 900})));
        titles->add(kitText(zirvel::tr(m_mode.title()) + QStringLiteral(" · ") + m_mode.durationLabel(),
                            AppText::body(12.5, {.color = AppColors::muted, .weight = 700})));
        header->addFlex(titles);
        const std::function<void(bool)> close = m_close;
        auto* closeButton = makeStickerIconButton(QString::fromUtf8("✕"), [close] { close(false); },
                                                  AppColors::white, AppColors::ink, 34);
        closeButton->setObjectName(QStringLiteral("duel-pick-close"));
        header->add(closeButton);
        column->add(header);

        auto* tabs = new Row;
        tabs->setSpacing(8);
        tabs->setCrossAlign(CrossAlign::Center);
        tabs->add(tabChip(QStringLiteral("friends"), zirvel::tr(QStringLiteral("Найзууд")),
                          friendCount, onFriends));
        for (auto r = classRooms.begin(); r != classRooms.end(); ++r) {
            // The selected room counts the people it shows once they are known; the others
            // their members less the learner.
            const int count = r == selected && shownInRoom ? *shownInRoom
                                                           : std::max(0, r->memberCount - 1);
            tabs->add(tabChip(r->room, zirvel::trArgs(QStringLiteral("{0} анги"), {r->name}), count,
                              r == selected));
        }
        auto* tabScroll = new ScrollView(Qt::Horizontal);
        tabScroll->setContent(tabs);
        column->add(new SizedBox(QSizeF(-1, 38), tabScroll));

        if (m_pick.error) {
            auto* error = kitText(*m_pick.error, AppText::body(12.5, {.color = AppColors::red,
                                                                      .weight = 800}), 2);
            error->setObjectName(QStringLiteral("duel-pick-error"));
            column->add(error);
        }

        if (loading) {
            auto* spinner = new Spinner(QColor::fromRgba(AppColors::orange), 32);
            spinner->setObjectName(QStringLiteral("duel-pick-loading"));
            column->add(new SizedBox(QSizeF(-1, 64), spinner));
        } else if (people.isEmpty()) {
            auto* empty = kitText(onFriends ? QStringLiteral("Эхлээд найз нэмээрэй! 🤝")
                                            : QStringLiteral("Ангид өөр хүн алга байна"),
                                  AppText::body(14, {.color = AppColors::muted, .weight = 700}));
            empty->setObjectName(QStringLiteral("duel-pick-empty"));
            column->add(empty, CrossAlign::Center);
        } else {
            auto* rows = new Column;
            rows->setSpacing(8);
            rows->setCrossAlign(CrossAlign::Stretch);
            for (const DuelPickPerson& p : people)
                rows->add(row(p));
            auto* scroll = new ScrollView;
            scroll->setContent(rows);
            column->addFlex(new SizedBox(QSizeF(-1, std::min<double>(320, people.size() * 52.0)),
                                         scroll));
        }

        // The rebuild may come from a tap on the old card's own tab or invitation: it is retired,
        // not deleted.
        if (m_card)
            m_retired.retire(m_card);
        m_card = nullptr;
        auto* card = new DecoratedBox(column);
        card->setBoxStyle(sheetBoxStyle());
        card->setPadsBorder(true);
        card->setPadding(18);
        m_card = new SizedBox(QSizeF(-1, -1), card);
        static_cast<SizedBox*>(m_card)->setMaxSize(QSizeF(560, 520));
        adopt(m_card);
        updateGeometry();
        place(m_card, rect().marginsRemoved(padding()));
    }

    QGraphicsWidget* tabChip(const QString& id, const QString& label, int count, bool selected)
    {
        auto* text = kitText(zirvel::trArgs(QStringLiteral("{0} · {1}"),
                                            {label, QString::number(count)}),
                             AppText::body(14, {.color = AppColors::ink, .weight = 800}));
        auto* chip = new StickerButton(text, [this, id] {
            m_tab = id;
            m_pick.error.reset();
            m_consumer->rebuild();
        });
        chip->setBackground(selected ? AppColors::yellow : AppColors::white);
        chip->setForeground(AppColors::ink);
        chip->setBorderWidth(2);
        chip->setRadius(17);
        chip->setDepth(0);
        chip->setPadding(QMarginsF(14, 6, 14, 6));
        chip->setObjectName(QStringLiteral("duel-pick-tab-") + id);
        return new SizedBox(QSizeF(-1, 34), chip);
    }

    QGraphicsWidget* row(const DuelPickPerson& p)
    {
        auto* line = new Row;
        line->setSpacing(10);
        line->setCrossAlign(CrossAlign::Center);
        // The avatar with its presence dot at the lower right: green online, grey away.
        auto* avatar = new Stack;
        avatar->add(new UserAvatar(p.avatarUrl, p.name, 36, 2));
        auto* dot = new DecoratedBox(new SizedBox(QSizeF(8, 8)));
        BoxStyle dotStyle;
        dotStyle.fill = QColor::fromRgba(p.online ? AppColors::green : AppColors::muted);
        dotStyle.borderColor = Qt::white;
        dotStyle.borderWidth = 2;
        dotStyle.radius = 6;
        dot->setBoxStyle(dotStyle);
        dot->setPadsBorder(true);
        dot->setObjectName(QStringLiteral("duel-pick-dot-") + p.id);
        avatar->add(dot, Qt::AlignRight | Qt::AlignBottom);
        line->add(avatar);
        auto* names = new Column;
        names->add(kitText(p.name, AppText::body(14, {.color = AppColors::ink, .weight = 800})));
        names->add(kitText(p.status, AppText::body(12, {.color = AppColors::muted})));
        line->addFlex(names);
        const bool busy = m_pick.busy.contains(p.id);
        const bool sending = m_pick.sending == p.id;
        QGraphicsWidget* label = nullptr;
        if (sending) {
            label = new SizedBox(QSizeF(36, 20), new Spinner(Qt::white, 18));
        } else {
            label = kitText(busy ? QStringLiteral("Завгүй") : QStringLiteral("Урих"),
                            AppText::body(14, {.color = busy ? AppColors::muted : AppColors::white,
                                               .weight = 900}));
        }
        auto* button = new StickerButton(label, [this, p] { invite(p); });
        button->setBackground(busy ? 0xFFF1E6DA : kBlue);
        button->setPadding(QMarginsF(16, 7, 16, 7));
        button->setObjectName(QStringLiteral("duel-pick-invite-") + p.id);
        if (!m_pick.canInvite(p.id)) {
            button->setEnabled(false);
            button->setDepth(0);
        }
        line->add(button);
        line->setObjectName(QStringLiteral("duel-pick-row-") + p.id);
        return line;
    }

    void invite(const DuelPickPerson& p)
    {
        if (!m_pick.begin(p.id))
            return;
        m_consumer->rebuild();
        const std::weak_ptr<bool> alive = m_alive;
        DuelInviteAction action = m_invite;
        launch([this, alive, action, p]() -> QCoro::Task<void> {
            // Built outside the co_await: g++ 12 destroys temporaries there twice.
            auto sent = action(p.id, p.name);
            const std::optional<DuelRequestError> failure = co_await std::move(sent);
            // A picker closed meanwhile changes nothing.
            if (alive.expired())
                co_return;
            if (!failure) {
                m_close(true);
                co_return;
            }
            m_pick.finish(p.id, failure->code.value_or(QString()), failure->message);
            m_consumer->rebuild();
        });
    }

    DuelMode m_mode;
    DuelInviteAction m_invite;
    std::function<void(bool)> m_close;
    DuelPickState m_pick;
    QString m_tab = QStringLiteral("friends");
    QGraphicsWidget* m_card = nullptr;
    platform::ui::RetiredParts m_retired;
    std::unique_ptr<state::Consumer> m_consumer;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace

QGraphicsWidget* makeDuelFriendPicker(state::ProviderContainer& container, DuelMode mode,
                                      DuelInviteAction invite, std::function<void(bool)> close)
{
    auto* picker = new DuelFriendPicker(container, mode, std::move(invite), std::move(close));
    return new Align(Qt::AlignCenter, new Padding(QMarginsF(24, 12, 24, 12), picker));
}

}  // namespace zirvel
