#include "app/features/tournament/tour_chat_panel.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/first_run/account_screen.h"
#include "app/features/social/moderation.h"
#include "app/features/social/reactions.h"
#include "app/features/tournament/tour_actions.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tour_views.h"
#include "app/state/auth_controller.h"
#include "app/state/catalogue/subject_providers.h"
#include "app/state/chat/room_chat_controller.h"
#include "app/state/social/rooms_controller.h"
#include "platform/time/clock.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsScene>
#include <QGraphicsSceneResizeEvent>
#include <QPainter>
#include <QPointer>

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;
namespace state = platform::state;

namespace {

class TourChatPanel : public QGraphicsWidget {
public:
    TourChatPanel(state::ProviderContainer& container, platform::router::Router* router, QString id,
                  std::optional<QString> subtitle, std::function<void()> onClose)
        : m_container(container)
        , m_router(router)
        , m_room(QStringLiteral("tour:") + id)
        , m_subtitle(std::move(subtitle))
        , m_onClose(std::move(onClose))
    {
        setObjectName(QStringLiteral("tour-chat"));
        m_input = new LineInput(QStringLiteral("tour-chat-input"));
        m_input->setPlaceholder(zirvel::tr(QStringLiteral("Мессеж бичих…")));
        m_input->setMaxLength(500);
        QObject::connect(m_input, &LineInput::submitted, m_input, [this](const QString&) { send(); });
        m_consumer = std::make_unique<state::Consumer>(container, [this](state::Consumer& c) { build(c); });
        m_consumer->rebuild();
    }
    ~TourChatPanel() override
    {
        m_consumer.reset();
        if (m_input && !m_input->parentItem())
            delete m_input;
    }

    void setHeader(std::optional<QString> subtitle, std::function<void()> onClose)
    {
        const bool same = subtitle == m_subtitle && bool(onClose) == bool(m_onClose);
        m_subtitle = std::move(subtitle);
        m_onClose = std::move(onClose);
        if (!same && m_consumer)
            m_consumer->rebuild();
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_consumer && event->oldSize() != event->newSize())
            m_consumer->rebuild();
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->fillRect(rect(), Qt::white);
        p->fillRect(QRectF(0, 0, 2.5, rect().height()), QColor::fromRgba(ink));
    }

private:
    void send()
    {
        const QString text = m_input->text();
        if (text.trimmed().isEmpty())
            return;
        const std::weak_ptr<RoomChatController> room = m_container.notifier(roomChatProvider(m_room));
        const QPointer<LineInput> input = m_input;
        const QPointer<QGraphicsWidget> self = this;
        // A failure other than a refusal reaches the app's error reporter.
        launch([room, input, self, text]() -> QCoro::Task<void> {
            auto controller = room.lock();
            if (!controller || controller->state().sending)
                co_return;
            QCoro::Task<AckResult> sending = controller->send(text);
            controller.reset();
            const AckResult result = co_await std::move(sending);
            if (!self || !input)
                co_return;
            const bool clears = result.ok || result.code == QStringLiteral("PROFANITY") || result.code == QStringLiteral("MUTED");
            if (clears)
                input->setText(QString());
            if (!result.ok)
                tourSnack(self, result.message.value_or(zirvel::tr(QStringLiteral("Илгээж чадсангүй. Холболтоо шалгаарай."))), true);
        });
    }

    void openMessage(const RoomMessage& message)
    {
        launch([this, message, alive = m_alive.guard()]() -> QCoro::Task<void> {
            if (!alive)
                co_return;
            // Only the report row: reactions are not part of this chat.
            const auto choice = co_await showReactionSheet(this, true, false);
            if (!alive || !choice || !choice->report)
                co_return;
            co_await showReportDialog(this, alive, m_container, message.name, message.fromUserId, message.id);
        });
    }

    void build(state::Consumer& c)
    {
        const AuthState auth = c.watch(authControllerProvider);
        const std::optional<QString> me = auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
        // Taking the field out of the scene (and disabling it while a send is on its way) drops its
        // keyboard focus: the learner who typed in it keeps typing there once it is back.
        m_inputFocused = m_inputFocused || m_input->hasFocus();
        if (m_input->parentItem())
            m_input->setParentItem(nullptr);
        // Out of the scene until the composer shows it again.
        if (m_input->scene())
            m_input->scene()->removeItem(m_input);
        // The rebuild may come from a tap on the old page's own button (a send marks the room as
        // sending): it is retired, not deleted.
        if (m_page)
            m_retired.retire(m_page);
        m_list = nullptr;
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->setSpacing(8);
        auto* head = new Row;
        head->setSpacing(8);
        head->setCrossAlign(CrossAlign::Center);
        head->add(kitText(QStringLiteral("Чат"), AppText::display(15, {.weight = 900})));
        auto* sub = verbatimText(m_subtitle.value_or(QString()), AppText::body(11, {.color = muted, .weight = 700}), 1, Qt::AlignRight);
        head->addFlex(sub);
        if (m_onClose) {
            auto close = m_onClose;
            auto* b = makeStickerIconButton(QStringLiteral("✕"), [close] { close(); }, AppColors::white, ink, 30);
            b->setObjectName(QStringLiteral("tour-chat-close"));
            b->setToolTip(zirvel::tr(QStringLiteral("Хаах")));
            head->add(b);
        }
        column->add(head);
        if (!me) {
            // A guest opens no room.
            auto* guest = new Column;
            guest->setCrossAlign(CrossAlign::Center);
            guest->setSpacing(12);
            auto* ask = kitText(QStringLiteral("Чатыг унших, бичихийн тулд нэвтэрнэ үү."), AppText::body(13, {.color = body, .weight = 600}), 3);
            ask->setTextAlign(Qt::AlignHCenter);
            guest->add(ask, CrossAlign::Stretch);
            const QPointer<platform::router::Router> router = m_router;
            auto* login = makeTourButton(QStringLiteral("tour-chat-login"), QStringLiteral("НЭВТРЭХ"), [router] {
                if (router)
                    (void)router->push(QStringLiteral("/login"));
            }, 0xFFFFFFFF, ink, 40, 13);
            login->setFullWidth(false);
            guest->add(login);
            column->addFlex(new Align(Qt::AlignCenter, guest));
        } else {
            const RoomChatState room = c.watch(roomChatProvider(m_room));
            const auto rooms = c.watch(roomsProvider);
            const bool ageRestricted = c.watch(isAgeRestrictedProvider);
            column->addFlex(messages(room, me));
            const RoomsSnapshot* snapshot = rooms.valueOrNull();
            m_muteTick = {};
            if (snapshot && snapshot->mute && snapshot->mute->active()) {
                column->add(banner(snapshot->mute->bannerText(), red, QStringLiteral("tour-chat-muted")));
                // The banner counts down, and gives way to the composer when the mute ends.
                if (const std::optional<qint64> next = snapshot->mute->msUntilBannerChanges())
                    m_muteTick = platform::time::after(std::chrono::milliseconds(*next + 1), [this] {
                        if (m_consumer)
                            m_consumer->rebuild();
                    });
            } else if (ageRestricted) {
                column->add(banner(QStringLiteral("Энэ чат 13-аас дээш насныханд нээлттэй."), muted, QStringLiteral("tour-chat-age")));
            } else {
                auto* row = new Row;
                row->setSpacing(6);
                row->setCrossAlign(CrossAlign::Center);
                m_input->setEnabled(!room.sending);
                m_input->setMinimumHeight(36);
                row->addFlex(m_input);
                auto* sendButton = makeStickerIconButton(QStringLiteral("➤"), [this] { send(); }, orange, 0xFFFFFFFF, 36);
                sendButton->setObjectName(QStringLiteral("tour-chat-send"));
                sendButton->setToolTip(zirvel::tr(QStringLiteral("Илгээх")));
                row->add(sendButton);
                column->add(row);
            }
        }
        m_page = column;
        m_page->setParentItem(this);
        m_page->setGeometry(rect().adjusted(12, 10, -10, -10));
        if (m_list)
            m_list->jumpTo(m_list->maxOffset());
        if (m_inputFocused && m_input->scene() && m_input->isEnabled()) {
            m_input->setFocus(Qt::OtherFocusReason);
            m_inputFocused = false;
        } else if (!m_input->scene()) {
            m_inputFocused = false;  // a banner took the composer's place
        }
    }

    QGraphicsWidget* banner(const QString& source, quint32 frame, const QString& key)
    {
        auto* t = kitText(source, AppText::body(12, {.weight = 700}), 4);
        auto* b = new DecoratedBox(t);
        BoxStyle s;
        s.fill = Qt::white;
        s.borderColor = QColor::fromRgba(frame);
        s.borderWidth = 2;
        s.radius = 12;
        b->setBoxStyle(s);
        b->setPadsBorder(true);
        b->setPadding(QMarginsF(10, 6, 10, 6));
        b->setObjectName(key);
        return b;
    }

    QGraphicsWidget* messages(const RoomChatState& room, const std::optional<QString>& me)
    {
        if (room.loading) {
            auto* t = kitText(QStringLiteral("…"), AppText::display(22, {.color = orange, .weight = 900}));
            return new Align(Qt::AlignCenter, t);
        }
        if (room.messages.empty()) {
            auto* t = kitText(QStringLiteral("Анхны мессежээ бичээрэй!"), AppText::body(13, {.color = muted, .weight = 600}), 2);
            t->setObjectName(QStringLiteral("tour-chat-empty"));
            return new Align(Qt::AlignCenter, t);
        }
        auto* list = new Column;
        list->setCrossAlign(CrossAlign::Stretch);
        list->setSpacing(6);
        if (room.hasMore) {
            const std::weak_ptr<RoomChatController> controller = m_container.notifier(roomChatProvider(m_room));
            auto* more = kitText(QStringLiteral("Өмнөхийг ачаалах"), AppText::body(12, {.color = orange, .weight = 800}));
            auto* b = new StickerButton(more, [controller] {
                launch([controller]() -> QCoro::Task<void> {
                    if (auto c = controller.lock()) {
                        QCoro::Task<void> loading = c->loadMore();
                        c.reset();
                        co_await std::move(loading);
                    }
                });
            });
            b->setObjectName(QStringLiteral("tour-chat-more"));
            b->setBorderWidth(0);
            b->setDepth(0);
            b->setBackground(0x00FFFFFF);
            list->add(b, CrossAlign::Center);
        }
        // Oldest at the top, newest at the bottom.
        for (auto it = room.messages.rbegin(); it != room.messages.rend(); ++it) {
            const bool mine = me && it->fromUserId == *me;
            auto* line = new Row;
            line->setSpacing(0);
            line->setCrossAlign(CrossAlign::Start);
            // Sender names and messages are shown as written; only the own "Та" is translated.
            line->add(verbatimText((mine ? zirvel::tr(QStringLiteral("Та")) : it->name) + QStringLiteral("  "),
                                   AppText::body(13, {.color = mine ? 0xFFE05A24 : ink, .weight = 900}), 1));
            line->addFlex(verbatimText(it->text, AppText::body(13, {.color = ink, .weight = 500}), 0));
            line->setObjectName(QStringLiteral("tour-chat-line-") + it->id);
            line->setProperty("mine", mine);
            if (mine) {
                list->add(line);
                continue;
            }
            // Another user's line: a long press or a right click offers to report it. The area
            // lies over the line so that the line keeps its wrapped height.
            auto* area = new GestureArea;
            area->setLongPressOnRightClick(true);
            area->setOnLongPress([this, message = *it](QPointF) { openMessage(message); });
            area->setPreferredSize(0, 0);
            auto* stack = new Stack;
            stack->add(line);
            stack->add(area);
            list->add(stack);
        }
        // Newest at the bottom: a short list sits at the bottom, a long one opens scrolled to its end.
        list->setMainAlign(MainAlign::End);
        auto* scroll = new ScrollView(Qt::Vertical);
        scroll->setObjectName(QStringLiteral("tour-chat-list"));
        scroll->setFillViewport(true);
        scroll->setContent(list);
        m_list = scroll;
        return scroll;
    }

    state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    QString m_room;
    std::optional<QString> m_subtitle;
    std::function<void()> m_onClose;
    LineInput* m_input = nullptr;
    bool m_inputFocused = false;
    std::unique_ptr<state::Consumer> m_consumer;
    platform::time::Timer m_muteTick;
    QGraphicsWidget* m_page = nullptr;
    platform::ui::RetiredParts m_retired;
    QPointer<ScrollView> m_list;
    AliveToken m_alive;
};

}  // namespace

QGraphicsWidget* makeTourChatPanel(platform::state::ProviderContainer& container, platform::router::Router* router,
                                   QString id, std::optional<QString> subtitle, std::function<void()> onClose)
{
    return new TourChatPanel(container, router, std::move(id), std::move(subtitle), std::move(onClose));
}

void setTourChatHeader(QGraphicsWidget* panel, std::optional<QString> subtitle, std::function<void()> onClose)
{
    if (auto* p = dynamic_cast<TourChatPanel*>(panel))
        p->setHeader(std::move(subtitle), std::move(onClose));
}

void placeTourChatColumn(QGraphicsWidget*& panel, QGraphicsItem* parent, platform::state::ProviderContainer& container,
                         platform::router::Router* router, const QString& id, std::optional<QString> subtitle,
                         std::function<void()> onClose, const QRectF& rect)
{
    if (!panel)
        panel = makeTourChatPanel(container, router, id, std::move(subtitle), std::move(onClose));
    else
        setTourChatHeader(panel, std::move(subtitle), std::move(onClose));
    panel->setParentItem(parent);
    panel->setGeometry(rect);
}

void dropTourChatColumn(QGraphicsWidget*& panel)
{
    if (!panel)
        return;
    panel->deleteLater();
    panel->setParentItem(nullptr);
    if (panel->scene())
        panel->scene()->removeItem(panel);
    panel = nullptr;
}

}  // namespace zirvel
