#include "app/features/tournament/tournament_waiting_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/first_run/account_screen.h"
#include "app/features/tournament/tour_actions.h"
#include "app/features/tournament/tour_live_mini_card.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tour_views.h"
#include "app/features/tournament/tour_wait_clock.h"
#include "app/features/tournament/tour_waiting_rules.h"
#include "app/state/duel/duel_rules.h"
#include "app/state/auth_controller.h"
#include "app/state/duel/duel_controller.h"
#include "app/state/duel/duel_providers.h"
#include "app/state/race/race_controller.h"
#include "app/state/tournament/tour_match_controller.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/guarded_task.h"

#include <QGraphicsSceneResizeEvent>
#include <QPointer>
#include <QTimer>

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

DecoratedBox* box(QGraphicsWidget* child, quint32 fill, quint32 outline, double width, double radius,
                  QMarginsF padding, std::optional<double> shadow = std::nullopt)
{
    auto* b = new DecoratedBox(child);
    BoxStyle style;
    style.fill = QColor::fromRgba(fill);
    style.borderColor = QColor::fromRgba(outline);
    style.borderWidth = width;
    style.radius = radius;
    if (shadow)
        style.shadows = AppShadows::sticker(ink, {0, *shadow});
    b->setBoxStyle(style);
    b->setPadsBorder(true);
    b->setPadding(padding);
    return b;
}

QGraphicsWidget* chip(const TourChipFace& face)
{
    auto* row = new Row;
    row->setSpacing(4);
    row->setCrossAlign(CrossAlign::Center);
    if (face.check)
        row->add(text(QStringLiteral("✓"), AppText::body(14, {.color = face.textColor, .weight = 900})));
    row->add(text(face.text, AppText::body(12, {.color = face.textColor, .weight = 800})));
    return box(row, face.fill, ink, 2, 999, QMarginsF(10, 3, 10, 3));
}

QGraphicsWidget* caption(const QString& source)
{
    return text(source, AppText::body(11, {.color = muted, .letterSpacing = 1.2, .weight = 900}));
}

bool runningPhase(DuelPhase phase)
{
    return phase == DuelPhase::countdown || phase == DuelPhase::playing;
}

bool runningPhase(RacePhase phase)
{
    return phase == RacePhase::countdown || phase == RacePhase::playing;
}

class TournamentWaitingScreen : public QGraphicsWidget {
public:
    TournamentWaitingScreen(state::ProviderContainer& container, platform::router::Router& router,
                            std::optional<QString> id, int idx)
        : m_container(container)
        , m_router(&router)
        , m_id(std::move(id))
        , m_idx(idx)
    {
        setObjectName(QStringLiteral("tour-wait-screen"));
        m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
        m_consumer = std::make_unique<state::Consumer>(container, [this](state::Consumer& c) { build(c); });
        if (!m_id) {
            // An id that cannot be used names no match of the user's.
            m_notice = zirvel::tr(tourWaitNoticeText(TourWaitPlan::Kind::notInMatch));
            m_noticeSoft = true;
        }
        if (m_id) {
            // The controllers are read once; they are checked before each later use.
            m_duel = container.notifier(duelControllerProvider);
            m_race = container.notifier(raceControllerProvider);
            const std::pair<QString, int> key{*m_id, m_idx};
            // The four listeners, registered once for the screen's life.
            m_consumer->listen(tournamentViewProvider(*m_id), [this](const TourViewState& s) { onView(s); });
            m_consumer->listen(tourMatchProvider(key),
                               [this](const std::optional<TourWaitState>& before, const TourWaitState& now) {
                                   if (now.nextIdx && (!before || before->nextIdx != now.nextIdx))
                                       toNext(*now.nextIdx);
                               });
            m_consumer->listen(duelControllerProvider, [this](const DuelState& s) {
                if (m_tag && m_isDuel && runningPhase(s.phase) && m_tag->same(s.tournament))
                    go(QStringLiteral("/duel/play"));
            });
            m_consumer->listen(raceControllerProvider, [this](const RaceState& s) {
                if (m_tag && !m_isDuel && runningPhase(s.phase) && m_tag->same(s.tournament))
                    go(QStringLiteral("/race/play"));
            });
        }
        m_consumer->rebuild();
        if (m_id) {
            m_view = container.notifier(tournamentViewProvider(*m_id));
            QTimer::singleShot(0, this, [this] {
                if (auto v = m_view.lock())
                    maybeStart(v->state());
            });
        }
    }

    ~TournamentWaitingScreen() override
    {
        // 1. The live watch of the sibling match.
        if (m_focusApplied) {
            if (auto v = m_view.lock()) {
                v->unfocusMatch(*m_focusApplied);
                v->unwatchLive();
            }
        }
        // 2. The controller's wait, unless the screen handed over to play.
        if (m_tag && !m_navigated)
            cancelWait(*m_tag, true);
        // 3. Dropping the subscriptions lets the match's room controller go, which leaves the room.
        m_consumer.reset();
    }

    // Tests: what the screen holds.
    bool navigated() const { return m_navigated; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override
    {
        QGraphicsWidget::resizeEvent(event);
        if (m_consumer && event->oldSize() != event->newSize())
            m_consumer->rebuild();
    }

private:
    std::optional<QString> myId() const
    {
        const AuthState auth = m_container.read(authControllerProvider);
        return auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
    }
    QString tournamentPath() const
    {
        return platform::router::Location::fromSegments({QStringLiteral("tournament"), m_id.value_or(QString())})
            .format();
    }

    void maybeStart(const TourViewState& view)
    {
        if (m_tag || (m_notice && !m_noticeSoft) || m_navigated)
            return;
        const std::optional<QString> me = myId();
        const TourWaitPlan plan = tourWaitPlan(view.tournament, m_idx, me);
        using Kind = TourWaitPlan::Kind;
        if (plan.kind == Kind::notLoaded)
            return;
        if (plan.kind == Kind::notInMatch) {
            if (!m_notice) {
                m_notice = zirvel::tr(tourWaitNoticeText(plan.kind));
                m_noticeSoft = true;
                m_consumer->rebuild();
            }
            return;
        }
        if (m_noticeSoft) {
            m_notice.reset();
            m_noticeSoft = false;
        }
        if (plan.kind == Kind::finished || plan.kind == Kind::unknownGame) {
            m_notice = zirvel::tr(tourWaitNoticeText(plan.kind));
            m_consumer->rebuild();
            return;
        }
        const bool duel = plan.kind == Kind::expectDuel;
        m_isDuel = duel;
        bool accepted = false;
        std::optional<TournamentTag> running;
        if (duel) {
            auto d = m_duel.lock();
            if (!d)
                return;
            accepted = d->expectTournamentMatch(*plan.mode, *plan.tag);
            running = d->state().tournament;
            if (!accepted && !runningPhase(d->state().phase))
                running.reset();
        } else {
            auto r = m_race.lock();
            if (!r)
                return;
            accepted = r->expectTournamentMatch(*plan.tag);
            running = r->state().tournament;
        }
        const TourWaitExpect next = tourWaitAfterExpect(duel, accepted, *plan.tag, running);
        switch (next.kind) {
        case TourWaitExpect::Kind::toPlay:
            go(duel ? QStringLiteral("/duel/play") : QStringLiteral("/race/play"));
            return;
        case TourWaitExpect::Kind::busyElsewhere:
            m_notice = zirvel::tr(next.notice);
            m_consumer->rebuild();
            return;
        case TourWaitExpect::Kind::join: break;
        }
        m_tag = plan.tag;
        join();
        m_consumer->rebuild();
    }

    void join()
    {
        auto& container = m_container;
        const std::pair<QString, int> key{*m_id, m_idx};
        const auto handle = container.handle();
        // Fire and forget: a failure reaches the app's error reporter.
        launch([handle, key]() -> QCoro::Task<void> {
            state::ProviderContainer* c = handle.get();
            if (!c)
                co_return;
            // The room's controller guards itself; holding it here would keep it past the screen.
            QCoro::Task<void> joined = c->notifier(tourMatchProvider(key))->join();
            co_await std::move(joined);
        });
    }

    void onView(const TourViewState& view)
    {
        maybeStart(view);
        if (!view.tournament || m_navigated)
            return;
        const Tournament& t = *view.tournament;
        const TourMatch* match = t.matchAt(m_idx);
        if (!match || !match->finished())
            return;
        const std::optional<QString> me = myId();
        if (!m_tag && !(me && match->winnerId == *me))
            return;
        if (m_tag)
            cancelWait(*m_tag, false);
        if (const TourMatch* open = t.myOpenMatch(me); open && open->idx != m_idx)
            toNext(open->idx);
    }

    void go(const QString& path)
    {
        if (m_navigated)
            return;
        m_navigated = true;
        // The route changes after the current notification, so no listener runs on a screen
        // that is being taken down.
        const QPointer<platform::router::Router> router = m_router;
        QTimer::singleShot(0, router, [router, path] {
            if (router)
                router->replace(path);
        });
    }

    void toNext(int idx)
    {
        if (m_navigated || idx == m_idx || !m_id)
            return;
        if (m_tag)
            cancelWait(*m_tag, false);
        if (auto v = m_view.lock(); v && v->state().tournament) {
            if (const TourMatch* match = v->state().tournament->matchAt(m_idx); match && match->finished())
                tourSnack(this, tourWaitResultText(*match, myId(), myName()));
        }
        go(platform::router::Location::fromSegments(
               {QStringLiteral("tournament"), *m_id, QStringLiteral("match"), QString::number(idx)})
               .format());
    }

    void cancelWait(const TournamentTag& tag, bool later)
    {
        if (m_isDuel) {
            const std::weak_ptr<DuelController> duel = m_duel;
            const auto cancel = [duel, tag] {
                if (auto d = duel.lock())
                    d->cancelTournamentWait(tag);
            };
            if (later)
                QTimer::singleShot(0, QCoreApplication::instance(), cancel);
            else
                cancel();
        } else if (auto r = m_race.lock()) {
            r->cancelTournamentWait(tag);
        }
    }

    void toBracket()
    {
        if (!m_router)
            return;
        const QString path = tournamentPath();
        const platform::router::Page* below = m_router->routeBelow();
        if (below && below->location().format() == path)
            m_router->pop();
        else
            m_router->replace(path);
    }

    void back()
    {
        if (m_router)
            m_router->popOrGo(tournamentPath());
    }

    QString myName() const
    {
        const AuthState auth = m_container.read(authControllerProvider);
        if (auth.user && auth.user->name && !auth.user->name->isEmpty())
            return *auth.user->name;
        return zirvel::tr(QStringLiteral("Та"));
    }

    void syncFocus(std::optional<int> want)
    {
        if (want == m_focusIdx)
            return;
        m_focusIdx = want;
        const AliveToken::Guard alive = m_alive.guard();
        platform::time::source().afterNextFrame([this, alive] {
            if (!alive)
                return;  // the screen released what it had applied
            auto v = m_view.lock();
            if (!v || m_focusApplied == m_focusIdx)
                return;
            if (m_focusApplied) {
                v->unfocusMatch(*m_focusApplied);
                v->unwatchLive();
            }
            m_focusApplied = m_focusIdx;
            if (m_focusApplied) {
                v->focusMatch(*m_focusApplied);
                v->watchLive();
            }
        });
    }

    void build(state::Consumer& c)
    {
        const QRectF area = rect();
        m_background->setGeometry(area);
        std::optional<TourViewState> view;
        TourWaitState wait;
        if (m_id) {
            view = c.watch(tournamentViewProvider(*m_id));
            wait = c.watch(tourMatchProvider(std::pair<QString, int>{*m_id, m_idx}));
        }
        const AuthState auth = c.watch(authControllerProvider);
        const std::optional<QString> me = auth.user ? std::optional<QString>(auth.user->id) : std::nullopt;
        const Tournament* t = view && view->tournament ? &*view->tournament : nullptr;
        const TourMatch* match = t ? t->matchAt(m_idx) : nullptr;
        const bool finished = match && match->finished();
        const TourMatch* awaiting = t ? tourAwaitingNext(*t, me) : nullptr;
        const bool advanced = finished && awaiting && awaiting->idx == m_idx;
        const TourMatch* sibling = advanced ? t->siblingFeederOf(m_idx) : nullptr;
        const TourMatch* parent = advanced ? t->parentOf(m_idx) : nullptr;
        const TourMatch* shown = advanced && parent ? parent : match;
        const std::optional<DuelMode> mode = t && shown ? t->matchMode(*shown) : std::nullopt;
        const TourWaitPlayers people = tourWaitPlayers(wait, match, me);
        const bool done = m_tag && finished;
        const bool allIn = tourWaitAllIn(wait, people.opponents, done);
        const bool starting = !done && (wait.status == QStringLiteral("live") || allIn);
        const std::optional<QDateTime> deadline = wait.deadline ? wait.deadline : (match ? match->deadline : std::nullopt);
        const qint64 windowMs = t ? t->windowMs : 900000;
        const QString name = myName();

        syncFocus(advanced && sibling && sibling->status == TourMatchStatus::live ? std::optional<int>(sibling->idx)
                                                                                 : std::nullopt);

        QString title = QStringLiteral("Тэмцээн");
        QString subtitle;
        if (t) {
            title = trArgs(QStringLiteral("{0} · {1}"), {t->name, shown ? zirvel::tr(shown->label) : QString()});
            if (t->kind == TourKind::race) {
                subtitle = trCount(QStringLiteral("{0} · {1} нүд"), t->goal.value_or(25),
                               {t->gameLabel(), QString::number(t->goal.value_or(25))});
            } else {
                subtitle = shown ? t->gameLabelOf(t->matchModeWire(*shown)) : t->gameLabel();
                if (mode)
                    subtitle += QStringLiteral(" · ") + mode->durationLabel();
            }
        }

        delete m_page;
        const bool shortPage = area.height() < 320;
        auto* page = new Column;
        page->setCrossAlign(CrossAlign::Stretch);
        page->setSpacing(shortPage ? 8 : 16);
        page->add(makeTourHeader(title, subtitle, [this] { back(); }, {}, 18));
        if (advanced)
            page->addFlex(new Align(Qt::AlignCenter, nextWait(*t, *match, sibling, parent, view->live, me)));
        else
            page->addFlex(new Align(Qt::AlignCenter, waitingRow(t, match, mode, people, wait, name, deadline, windowMs,
                                                                done, starting, area.width())));
        TourInfoInputs in;
        in.tournament = t;
        in.match = match;
        in.advanced = advanced;
        in.notice = m_notice;
        in.done = done;
        in.waitError = wait.error;
        in.starting = starting;
        in.myId = me;
        in.myName = name;
        page->add(infoBar(tourWaitInfo(in)));
        m_page = page;
        m_page->setParentItem(this);
        const double width = std::min(1000.0, area.width() - 32);
        const double v = shortPage ? 6 : 14;
        m_page->setGeometry(QRectF(area.center().x() - width / 2, area.top() + v, width, area.height() - 2 * v));
    }

    QGraphicsWidget* waitingRow(const Tournament* t, const TourMatch* match, std::optional<DuelMode> mode,
                                const TourWaitPlayers& people, const TourWaitState& wait, const QString& name,
                                std::optional<QDateTime> deadline, qint64 windowMs, bool done, bool starting,
                                double width)
    {
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        if (t && t->kind == TourKind::duel && match) {
            row->add(new FitBox(FitBox::Fit::ScaleDown, gameCard(*t, *match, mode)));
            row->addSpacing(width < 700 ? 12 : 22);
        }
        auto* trio = new Row;
        trio->setSpacing(30);
        trio->setCrossAlign(CrossAlign::Center);
        auto* me = person(QStringLiteral("tour-wait-me"), trArgs(QStringLiteral("{0} (та)"), {name}), true,
                          chip(tourOwnChip(wait)));
        trio->add(me);
        trio->add(new TourWaitRing([deadline, windowMs, done, starting] {
            const std::chrono::milliseconds left = done ? std::chrono::milliseconds(0) : TourClock::until(deadline);
            return tourWaitRing(left, windowMs, done, starting);
        }));
        if (people.opponents.size() > 1) {
            trio->add(group(people.opponents));
        } else {
            const TourWaitingPlayer* opp = people.opponents.empty() ? nullptr : &people.opponents.front();
            trio->add(person(QStringLiteral("tour-wait-opp"), opp ? opp->name : QStringLiteral("?"),
                             opp && opp->present, chip(tourOpponentChip(opp)), true));
        }
        row->add(new FitBox(FitBox::Fit::ScaleDown, trio));
        return row;
    }

    QGraphicsWidget* person(const QString& key, const QString& label, bool highlighted, QGraphicsWidget* chipItem,
                            bool verbatim = false)
    {
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Center);
        column->setSpacing(8);
        auto* initial = text(tourInitial(label), AppText::display(32, {.color = highlighted ? ink : muted, .weight = 900}),
                             1, Qt::AlignHCenter);
        auto* circle = new SizedBox(QSizeF(74, 74), new Align(Qt::AlignCenter, initial));
        if (highlighted) {
            column->add(box(circle, yellow, ink, 3, 37, {}, 5));
        } else {
            auto* inner = box(circle, 0xFFFFFFFF, 0x00000000, 0, 37, {});
            column->add(new DashedBox(inner, 37, 3));
        }
        // A user's name is shown as written; the own label is already translated.
        QGraphicsWidget* name = verbatim ? verbatimText(label, AppText::display(18, {.weight = 900}), 1, Qt::AlignHCenter)
                                         : text(label, AppText::display(18, {.weight = 900}), 1, Qt::AlignHCenter);
        name->setObjectName(key + QStringLiteral("-name"));
        column->add(name, CrossAlign::Stretch);
        column->add(new FitBox(FitBox::Fit::ScaleDown, chipItem));
        auto* sized = new SizedBox(QSizeF(150, -1), column);
        sized->setObjectName(key);
        return sized;
    }

    QGraphicsWidget* group(const std::vector<TourWaitingPlayer>& opponents)
    {
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->setSpacing(8);
        for (const TourWaitingPlayer& p : opponents) {
            auto* row = new Row;
            row->setSpacing(6);
            row->setCrossAlign(CrossAlign::Center);
            row->addFlex(verbatimText(p.name, AppText::display(16, {.weight = 900}), 1));
            row->add(chip(tourOpponentChip(&p)));
            column->add(row);
        }
        auto* sized = new SizedBox(QSizeF(230, -1), column);
        sized->setObjectName(QStringLiteral("tour-wait-group"));
        return sized;
    }

    QGraphicsWidget* gameCard(const Tournament& t, const TourMatch& match, std::optional<DuelMode> mode)
    {
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->setSpacing(8);
        column->add(caption(QStringLiteral("ЭНЭ ШАТНЫ ТОГЛООМ")));
        auto* head = new Row;
        head->setSpacing(10);
        head->setCrossAlign(CrossAlign::Center);
        auto* tile = box(new SizedBox(QSizeF(44, 44), new Align(Qt::AlignCenter,
                                                                 text(mode ? mode->emoji() : QStringLiteral("?"),
                                                                      AppText::body(22), 1, Qt::AlignHCenter))),
                         mode ? mode->color().rgba() : cream, ink, 2.5, 12, {});
        head->add(tile);
        auto* names = new Column;
        names->setCrossAlign(CrossAlign::Stretch);
        names->add(text(t.gameLabelOf(t.matchModeWire(match)), AppText::display(19, {.weight = 900})));
        if (mode)
            names->add(text(tourDurationLong(mode->durationSec()), AppText::body(12, {.color = muted, .weight = 600})));
        head->addFlex(names);
        column->add(head);
        if (mode)
            column->add(text(duelModeRuleSource(*mode), AppText::body(13, {.height = 1.35, .weight = 500}), 4));
        if (match.round < t.roundCount() - 1) {
            auto* line = new Row;
            line->setSpacing(0);
            line->add(text(trArgs(QStringLiteral("{0} "), {zirvel::tr(QStringLiteral("Дараагийн шат:"))}),
                           AppText::body(12.5, {.color = muted, .weight = 600})));
            line->addFlex(text(trArgs(QStringLiteral("{0} · {1}"), {zirvel::tr(t.roundLabel(match.round + 1)),
                                                                     t.gameLabelOf(t.roundModeWire(match.round + 1))}),
                               AppText::display(12.5, {.weight = 900})));
            line->setObjectName(QStringLiteral("tour-wait-next-stage"));
            column->add(new DashedBox(new SizedBox(QSizeF(-1, 0)), 0, 1.5));
            column->add(line);
        }
        auto* card = box(column, 0xFFFFFFFF, ink, 2.5, 18, QMarginsF(16, 14, 16, 14), 4);
        auto* sized = new SizedBox(QSizeF(270, -1), card);
        sized->setObjectName(QStringLiteral("tour-wait-game"));
        return sized;
    }

    QGraphicsWidget* infoBar(const TourInfoFace& face)
    {
        auto* row = new Row;
        row->setSpacing(12);
        row->setCrossAlign(CrossAlign::Center);
        auto* words = text(face.text, AppText::body(12.5, {.height = 1.3, .weight = 700}), 3);
        words->setObjectName(QStringLiteral("tour-wait-info-text"));
        row->addFlex(words);
        row->add(makeTourButton(QStringLiteral("tour-wait-bracket"), QStringLiteral("ТЭМЦЭЭН РҮҮ"),
                                [this] { toBracket(); }, 0xFFFFFFFF, ink, 38, 13));
        auto* bar = box(row, 0xFFFFFFFF, face.red ? red : ink, 2.5, 16, QMarginsF(16, 10, 12, 10));
        bar->setObjectName(QStringLiteral("tour-wait-info"));
        bar->setProperty("red", face.red);
        return bar;
    }

    QGraphicsWidget* nextWait(const Tournament& t, const TourMatch& match, const TourMatch* sibling,
                              const TourMatch* next, const QMap<int, TourLiveSnap>& live,
                              const std::optional<QString>& me)
    {
        auto* left = new Column;
        left->setCrossAlign(CrossAlign::Center);
        left->setSpacing(10);
        auto* tick = text(QStringLiteral("✓"), AppText::display(34, {.color = 0xFFFFFFFF, .weight = 900}), 1,
                          Qt::AlignHCenter);
        left->add(box(new SizedBox(QSizeF(70, 70), new Align(Qt::AlignCenter, tick)), green, ink, 3, 35, {}, 4));
        const bool bye = match.status == TourMatchStatus::bye;
        auto* headline = text(tourNextWonHeadline(match, me), AppText::display(bye ? 22 : 26, {.weight = 900}),
                              bye ? 2 : 1, Qt::AlignHCenter);
        headline->setObjectName(QStringLiteral("tour-next-won"));
        left->add(headline, CrossAlign::Stretch);
        const QString under = match.status == TourMatchStatus::walkover
                                  ? tourWaitResultText(match, me, myName())
                                  : trArgs(QStringLiteral("Дараагийн шат: {0}"), {next ? zirvel::tr(next->label) : QString()});
        auto* underText = text(under, AppText::body(14, {.weight = 600}), 2, Qt::AlignHCenter);
        underText->setObjectName(QStringLiteral("tour-next-line"));
        left->add(underText, CrossAlign::Stretch);
        if (next) {
            auto* game = new Row;
            game->setSpacing(6);
            game->add(text(trArgs(QStringLiteral("{0} "), {zirvel::tr(QStringLiteral("Дараагийн тоглоом:"))}),
                           AppText::body(12.5, {.color = muted, .weight = 600})));
            game->add(text(t.gameLabelOf(t.matchModeWire(*next)), AppText::display(12.5, {.weight = 900})));
            left->add(box(game, 0xFFFFFFFF, ink, 2, 12, QMarginsF(10, 6, 10, 6)));
        }

        auto* right = new Column;
        right->setCrossAlign(CrossAlign::Stretch);
        right->setSpacing(10);
        right->add(caption(QStringLiteral("ДАРААГИЙН ӨРСӨЛДӨГЧ")));
        auto* sentence = text(tourSiblingSentence(t, sibling, me), AppText::body(13.5, {.height = 1.3, .weight = 600}), 3);
        sentence->setObjectName(QStringLiteral("tour-next-sibling"));
        right->add(sentence);
        if (sibling && sibling->status == TourMatchStatus::live) {
            const auto found = live.constFind(sibling->idx);
            std::optional<TourLiveSnap> snap;
            if (found != live.constEnd())
                snap = found.value();
            right->add(makeTourLiveMiniCard(*sibling, snap, {}, page, true, 56));
            const QString path = platform::router::Location::fromSegments(
                                     {QStringLiteral("tournament"), t.id, QStringLiteral("live"),
                                      QString::number(sibling->idx)})
                                     .format();
            const QPointer<platform::router::Router> router = m_router;
            right->add(makeTourButton(QStringLiteral("tour-next-live"), QStringLiteral("LIVE ҮЗЭХ"),
                                      [router, path] {
                                          if (router)
                                              (void)router->push(path);
                                      },
                                      0xFFFFFFFF, ink, 40, 14));
        } else if (sibling && !sibling->realPlayers().empty()) {
            QStringList names;
            for (const TourPlayer& p : sibling->realPlayers())
                names << p.name;
            right->add(verbatimText(names.join(QStringLiteral(" — ")), AppText::display(15, {.weight = 800}), 2));
        }
        auto* card = box(right, 0xFFFFFFFF, ink, 2.5, 18, QMarginsF(16, 14, 16, 14), 4);
        card->setObjectName(QStringLiteral("tour-next-opponent"));

        auto* row = new Row;
        row->setSpacing(20);
        row->setCrossAlign(CrossAlign::Center);
        row->addFlex(new FitBox(FitBox::Fit::ScaleDown, left));
        row->addFlex(card);
        row->setObjectName(QStringLiteral("tour-next-wait"));
        return row;
    }

    state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    std::optional<QString> m_id;
    int m_idx;
    std::weak_ptr<DuelController> m_duel;
    std::weak_ptr<RaceController> m_race;
    std::weak_ptr<TournamentViewController> m_view;
    std::optional<TournamentTag> m_tag;
    bool m_isDuel = true;
    bool m_navigated = false;
    std::optional<QString> m_notice;  // translated
    bool m_noticeSoft = false;
    std::optional<int> m_focusIdx;
    std::optional<int> m_focusApplied;
    AliveToken m_alive;
    std::unique_ptr<state::Consumer> m_consumer;
    QGraphicsWidget* m_background = nullptr;
    QGraphicsWidget* m_page = nullptr;
};

}  // namespace

QGraphicsWidget* makeTournamentWaitingScreen(platform::state::ProviderContainer& container,
                                             platform::router::Router& router, std::optional<QString> id, int idx)
{
    return new TournamentWaitingScreen(container, router, std::move(id), idx);
}

}  // namespace zirvel
