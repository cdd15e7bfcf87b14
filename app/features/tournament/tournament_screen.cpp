#include "app/features/tournament/tournament_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/tournament/tour_actions.h"
#include "app/features/tournament/tour_big_view.h"
#include "app/features/tournament/tour_chat_panel.h"
#include "app/features/tournament/tour_bracket_views.h"
#include "app/features/tournament/tour_page_rules.h"
#include "app/features/tournament/tour_registration.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tour_views.h"
#include "app/features/tournament/tour_wait_clock.h"
#include "app/state/auth_controller.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/race/race_controller.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsSceneResizeEvent>
#include <QPointer>

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;
namespace state = platform::state;

namespace {

FitText* text(const QString& source, const TextStyle& style, int lines = 1, Qt::Alignment align = Qt::AlignLeft)
{
    auto* t = kitText(source, style, lines);
    t->setTextAlign(align);
    t->setMinFontSize(7);
    return t;
}

DecoratedBox* strip(QGraphicsWidget* child, quint32 fill, const QString& key, bool shadow = false)
{
    auto* b = new DecoratedBox(child);
    BoxStyle style;
    style.fill = QColor::fromRgba(fill);
    style.borderColor = QColor::fromRgba(ink);
    style.borderWidth = 2.5;
    style.radius = 16;
    if (shadow)
        style.shadows = AppShadows::sticker(ink, {0, 4});
    b->setBoxStyle(style);
    b->setPadsBorder(true);
    b->setPadding(QMarginsF(14, 8, 10, 8));
    b->setObjectName(key);
    return b;
}

class TournamentScreen : public QGraphicsWidget {
public:
    TournamentScreen(state::ProviderContainer& container, platform::router::Router& router, std::optional<QString> id)
        : m_container(container)
        , m_router(&router)
        , m_id(std::move(id))
    {
        setObjectName(QStringLiteral("tour-page"));
        m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
        m_consumer = std::make_unique<state::Consumer>(container, [this](state::Consumer& c) { build(c); });
        m_consumer->rebuild();
    }
    ~TournamentScreen() override
    {
        delete m_chat;
        m_consumer.reset();
    }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_consumer && event->oldSize() != event->newSize())
            m_consumer->rebuild();
    }

private:
    QString path(const QStringList& rest) const
    {
        QStringList segments{QStringLiteral("tournament"), m_id.value_or(QString())};
        segments << rest;
        return platform::router::Location::fromSegments(segments).format();
    }
    void push(const QString& to)
    {
        if (m_router)
            (void)m_router->push(to);
    }
    void back()
    {
        if (m_router)
            m_router->popOrGo(QStringLiteral("/tournaments"));
    }
    QString myName(const AuthState& auth) const
    {
        if (auth.user && auth.user->name && !auth.user->name->isEmpty())
            return *auth.user->name;
        return zirvel::tr(QStringLiteral("Та"));
    }

    void play(const Tournament& t, const TourMatch& m)
    {
        push(tourPlayTarget(t, m, m_container.read(duelControllerProvider), m_container.read(raceControllerProvider)));
    }

    void build(state::Consumer& c)
    {
        const QRectF area = rect();
        m_background->setGeometry(area);
        const AuthState auth = c.watch(authControllerProvider);
        const std::optional<QString> me = auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
        TourViewState view;
        if (m_id) {
            view = c.watch(tournamentViewProvider(*m_id));
        } else {
            view.loading = false;
            view.notFound = true;
        }
        const Tournament* t = view.tournament ? &*view.tournament : nullptr;
        const bool wide = tourPageWide(area.width(), t);
        const bool chat = t && tourChatShown(m_chatChoice, wide);
        const double chatWidth = chat ? tourChatWidth(area.width()) : 0;

        // The rebuild may come from a tap on the old page's own button: it is retired, not deleted.
        if (m_page)
            m_retired.retire(m_page);
        m_page = nullptr;

        const bool compact = area.height() < 320;
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->setSpacing(compact ? 6 : 10);
        const QRectF mainRect(area.left() + 16, area.top() + (compact ? 6 : 12),
                              area.width() - 16 - (chat ? 12 + chatWidth : 16), area.height() - (compact ? 12 : 24));
        if (!t)
            buildLoading(column, view);
        else
            buildMain(column, *t, view, me, auth, chat, mainRect.size(), compact);
        m_page = column;
        m_page->setParentItem(this);
        m_page->setGeometry(mainRect);
        // The chat column stays while it is shown, so what is typed survives the page's rebuilds.
        if (chat) {
            std::optional<QString> subtitle;
            if (view.viewers >= 1)
                subtitle = trArgs(QStringLiteral("{0} хүн үзэж байна"), {QString::number(view.viewers)});
            std::function<void()> close;
            if (!wide)
                close = [this] {
                    m_chatChoice = false;
                    m_consumer->rebuild();
                };
            placeTourChatColumn(m_chat, this, m_container, m_router, *m_id, subtitle, close,
                                QRectF(area.right() - chatWidth, area.top(), chatWidth, area.height()));
        } else {
            dropTourChatColumn(m_chat);
        }
    }

    void buildLoading(Column* column, const TourViewState& view)
    {
        column->add(makeTourHeader(QStringLiteral("Тэмцээн"), {}, [this] { back(); }, {}, 20));
        auto* face = new Column;
        face->setCrossAlign(CrossAlign::Center);
        face->setSpacing(14);
        if (view.notFound) {
            auto* msg = text(QStringLiteral("Тэмцээн олдсонгүй."), AppText::body(15, {.color = body, .weight = 700}), 3,
                             Qt::AlignHCenter);
            msg->setObjectName(QStringLiteral("tour-error"));
            face->add(msg);
        } else if (view.error) {
            auto* msg = text(*view.error, AppText::body(15, {.color = body, .weight = 700}), 3, Qt::AlignHCenter);
            msg->setObjectName(QStringLiteral("tour-error"));
            face->add(msg);
            const std::weak_ptr<TournamentViewController> controller = m_container.notifier(tournamentViewProvider(*m_id));
            auto* retry = makeTourButton(QStringLiteral("tour-retry"), QStringLiteral("ДАХИН ОРОЛДОХ"), [controller] {
                // A failed reload shows in the view state; anything else reaches the error reporter.
                launch([controller]() -> QCoro::Task<void> {
                    if (auto v = controller.lock()) {
                        QCoro::Task<void> load = v->load();
                        v.reset();
                        co_await std::move(load);
                    }
                });
            }, orange, 0xFFFFFFFF, 44, 14);
            retry->setFullWidth(false);
            face->add(retry);
        } else {
            auto* spinner = text(QStringLiteral("…"), AppText::display(28, {.color = orange, .weight = 900}));
            spinner->setObjectName(QStringLiteral("tour-spinner"));
            face->add(spinner);
        }
        column->addFlex(new Align(Qt::AlignCenter, face));
    }

    void buildMain(Column* column, const Tournament& t, const TourViewState& view, const std::optional<QString>& me,
                   const AuthState& auth, bool chat, QSizeF size, bool compact)
    {
        QList<QGraphicsWidget*> actions{makeTourStatusChip(t)};
        if (!chat) {
            auto* open = makeTourButton(QStringLiteral("tour-chat-open"), QStringLiteral("ЧАТ"), [this] {
                m_chatChoice = true;
                m_consumer->rebuild();
            }, 0xFFFFFFFF, ink, 36, 12);
            open->setFullWidth(false);
            actions << open;
        }
        column->add(makeTourHeader(t.name, tourPageSubtitle(t, me), [this] { back(); }, actions, 20));
        double used = 60;
        if (const TourMatch* mine = me ? t.myOpenMatch(me) : nullptr) {
            column->add(myMatchBanner(t, *mine, me));
            used += 70;
        } else if (const auto next = tourNextStrip(t, me)) {
            column->add(nextStrip(*next));
            used += 60;
        }
        if (me && t.missedCheckIn(me)) {
            // A note: the information mark beside its text.
            auto* note = new Row;
            note->setSpacing(8);
            note->setCrossAlign(CrossAlign::Center);
            QGraphicsWidget* mark = kitIcon(KitIcon::infoOutline, 20, AppColors::inkSoft);
            mark->setObjectName(QStringLiteral("tour-not-checked-in-icon"));
            note->add(mark);
            note->addFlex(text(QStringLiteral("«Би бэлэн» товчоо дараагүй тул энэ тэмцээнд ороогүй."),
                               AppText::body(13, {.weight = 700}), 2));
            column->add(strip(note, 0xFFFFFFFF, QStringLiteral("tour-not-checked-in")));
            used += 50;
        }
        if (const auto champion = tourChampionText(t, me, myName(auth))) {
            column->add(strip(text(QStringLiteral("🏆  ") + *champion, AppText::display(15, {.weight = 900})), yellow,
                              QStringLiteral("tour-champion")));
            used += 50;
        }
        const QSizeF bodySize(size.width(), std::max(80.0, size.height() - used));
        const auto openLive = [this](const TourMatch& m) { push(path({QStringLiteral("live"), QString::number(m.idx)})); };
        QGraphicsWidget* bodyItem = nullptr;
        const TourPageBody kind = tourPageBody(t);
        switch (kind) {
        case TourPageBody::bigRegistration:
        case TourPageBody::registration: {
            TourRegistrationActions acts;
            TourActionContext ctx{&m_container, m_router, this};
            acts.registerFor = [ctx, t] { launch([ctx, t] { return tourRegister(ctx, t); }); };
            acts.unregister = [ctx, t] { launch([ctx, t] { return tourUnregister(ctx, t); }); };
            acts.checkIn = [ctx, t](std::function<void()> done) {
                launch([ctx, t, done]() -> QCoro::Task<void> {
                    co_await tourCheckIn(ctx, t);
                    if (done)
                        done();
                });
            };
            if (kind == TourPageBody::bigRegistration) {
                const bool unsupported = view.checkInUnsupported;
                bodyItem = new TourBigRegistration(t, me, acts, [unsupported] { return unsupported; });
            } else {
                bodyItem = new TourRegistrationPanel(t, me, acts);
            }
            break;
        }
        case TourPageBody::empty: {
            auto* msg = text(tourEmptyBodyText(t), AppText::body(15, {.color = muted, .weight = 700}), 2, Qt::AlignHCenter);
            msg->setObjectName(QStringLiteral("tour-empty"));
            bodyItem = new Align(Qt::AlignCenter, msg);
            break;
        }
        case TourPageBody::raceBracket: bodyItem = makeRaceBracketView(t, me, bodySize.width(), openLive); break;
        case TourPageBody::bigRunning:
            bodyItem = makeTourBigRunningView(t, me, view.live, bodySize, openLive, [this](int r) {
                push(path({QStringLiteral("round"), QString::number(r)}));
            });
            break;
        case TourPageBody::duelBracket:
            bodyItem = makeDuelBracketView(t, me, view.live, bodySize.height(), openLive);
            break;
        }
        bodyItem->setProperty("tourBody", int(kind));
        if (kind == TourPageBody::duelBracket) {
            // A bracket wider than the column scrolls sideways instead of running under the chat,
            // and one whose first round is taller than the page scrolls down inside that.
            auto* down = new ScrollView(Qt::Vertical);
            down->setObjectName(QStringLiteral("tour-bracket-v"));
            down->setContent(bodyItem);
            auto* across = new ScrollView(Qt::Horizontal);
            across->setObjectName(QStringLiteral("tour-bracket-h"));
            across->setContent(down);
            bodyItem = across;
        } else if (kind == TourPageBody::raceBracket) {
            auto* scroll = new ScrollView(Qt::Vertical);
            scroll->setContent(bodyItem);
            bodyItem = scroll;
        }
        auto* holder = new SizedBox(QSizeF(-1, -1), bodyItem);
        holder->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
        holder->setObjectName(QStringLiteral("tour-body"));
        holder->setProperty("kind", int(kind));
        column->addFlex(holder);
        (void)compact;
    }

    QGraphicsWidget* myMatchBanner(const Tournament& t, const TourMatch& m, const std::optional<QString>& me)
    {
        auto* row = new Row;
        row->setSpacing(12);
        row->setCrossAlign(CrossAlign::Center);
        auto* words = new Column;
        words->setCrossAlign(CrossAlign::Stretch);
        words->add(text(m.status == TourMatchStatus::live ? QStringLiteral("Таны тоглолт явагдаж байна!")
                                                          : QStringLiteral("Таны тоглолт бэлэн боллоо!"),
                        AppText::display(17, {.weight = 900})));
        auto* sub = text(tourMyMatchLine(t, m, me), AppText::body(12.5, {.color = body, .weight = 700}), 2);
        sub->setObjectName(QStringLiteral("tour-my-match-sub"));
        words->add(sub);
        row->addFlex(words);
        if (m.status == TourMatchStatus::ready) {
            // A fixed box: the clock's new text repaints only itself.
            auto* clock = new TourTickText([at = m.deadline] { return tourClockText(TourClock::until(at)); },
                                           AppText::display(18, {.weight = 900}), Qt::AlignRight, 76);
            clock->setObjectName(QStringLiteral("tour-my-match-clock"));
            row->add(clock);
        }
        const Tournament copy = t;
        const TourMatch match = m;
        auto* button = makeTourButton(QStringLiteral("tour-play"), QStringLiteral("ТОГЛОХ"),
                                      [this, copy, match] { play(copy, match); }, orange, 0xFFFFFFFF, 42, 14);
        button->setFullWidth(false);
        row->add(button);
        return strip(row, yellow, QStringLiteral("tour-my-match"), true);
    }

    QGraphicsWidget* nextStrip(const TourNextStrip& next)
    {
        auto* row = new Row;
        row->setSpacing(12);
        row->setCrossAlign(CrossAlign::Center);
        auto* words = new Column;
        words->setCrossAlign(CrossAlign::Stretch);
        words->add(text(next.headline, AppText::display(15, {.weight = 900}), 2));
        if (!next.line.isEmpty())
            words->add(text(next.line, AppText::body(12.5, {.color = body, .weight = 700})));
        row->addFlex(words);
        const QString to = path({QStringLiteral("match"), QString::number(next.wonIdx)});
        auto* open = makeTourButton(QStringLiteral("tour-next-open"), QStringLiteral("ХАРАХ @open"), [this, to] { push(to); },
                                    0xFFFFFFFF, ink, 38, 13);
        open->setFullWidth(false);
        row->add(open);
        return strip(row, 0xFFE6F5EF, QStringLiteral("tour-next-strip"));
    }

    state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    std::optional<QString> m_id;
    std::optional<bool> m_chatChoice;
    std::unique_ptr<state::Consumer> m_consumer;
    QGraphicsWidget* m_background = nullptr;
    QGraphicsWidget* m_page = nullptr;
    platform::ui::RetiredParts m_retired;
    QGraphicsWidget* m_chat = nullptr;
};

}  // namespace

QGraphicsWidget* makeTournamentScreen(platform::state::ProviderContainer& container, platform::router::Router& router,
                                      std::optional<QString> id)
{
    return new TournamentScreen(container, router, std::move(id));
}

}  // namespace zirvel
