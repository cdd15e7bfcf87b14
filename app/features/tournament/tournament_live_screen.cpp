#include "app/features/tournament/tournament_live_screen.h"

#include "app/core/decorations/decorations.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/first_run/account_screen.h"
#include "app/features/tournament/tour_chat_panel.h"
#include "app/features/tournament/tour_page_rules.h"
#include "app/features/tournament/tour_live_rules.h"
#include "app/features/tournament/tour_rules.h"
#include "app/features/tournament/tour_views.h"
#include "app/features/tournament/tour_wait_clock.h"
#include "app/features/tournament/tour_waiting_rules.h"
#include "app/state/tournament/tournament_view_controller.h"
#include "platform/router/router.h"
#include "platform/state/consumer.h"
#include "platform/time/clock.h"
#include "platform/time/shared_tick.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/retired_parts.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

#include <QGraphicsSceneResizeEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace zirvel {

using namespace platform::ui;
using namespace tour_colors;
namespace state = platform::state;

namespace {

constexpr quint32 kFirst = 0xFFFFD166;
constexpr quint32 kSecond = 0xFF3D84C6;

FitText* text(const QString& source, const TextStyle& style, int lines = 1, Qt::Alignment align = Qt::AlignLeft)
{
    auto* t = kitText(source, style, lines);
    t->setTextAlign(align);
    t->setMinFontSize(6);
    return t;
}

DecoratedBox* box(QGraphicsWidget* child, quint32 fill, double radius, std::optional<double> shadow,
                  QMarginsF padding, double border = 2.5)
{
    auto* b = new DecoratedBox(child);
    BoxStyle s;
    s.fill = QColor::fromRgba(fill);
    s.borderColor = QColor::fromRgba(ink);
    s.borderWidth = border;
    s.radius = radius;
    if (shadow)
        s.shadows = AppShadows::sticker(ink, {0, *shadow});
    b->setBoxStyle(s);
    b->setPadsBorder(true);
    b->setPadding(padding);
    return b;
}

class Bar : public QGraphicsWidget {
public:
    Bar(double fraction, quint32 color)
        : m_fraction(std::clamp(fraction, 0.0, 1.0))
        , m_color(color)
    {
        setMinimumHeight(16);
        setMaximumHeight(16);
        setPreferredWidth(100);
    }
    double fraction() const { return m_fraction; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1, 1, -1, -1);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor::fromRgba(cream));
        p->drawRoundedRect(r, 8, 8);
        if (m_fraction > 0) {
            p->setBrush(QColor::fromRgba(m_color));
            p->drawRoundedRect(QRectF(r.topLeft(), QSizeF(std::max(r.height(), r.width() * m_fraction), r.height())), 8, 8);
        }
        p->setPen(QPen(QColor::fromRgba(ink), 2));
        p->setBrush(Qt::NoBrush);
        p->drawRoundedRect(r, 8, 8);
    }

private:
    double m_fraction;
    quint32 m_color;
};

class TournamentLiveScreen : public QGraphicsWidget {
public:
    TournamentLiveScreen(state::ProviderContainer& container, platform::router::Router& router,
                         std::optional<QString> id, int idx)
        : m_container(container)
        , m_router(&router)
        , m_id(std::move(id))
        , m_idx(idx)
    {
        setObjectName(QStringLiteral("tour-live-screen"));
        m_background = new DotPaperBackground(AppColors::ink, 28, 1.4, this);
        m_consumer = std::make_unique<state::Consumer>(container, [this](state::Consumer& c) { build(c); });
        m_consumer->rebuild();
        if (m_id) {
            m_view = container.notifier(tournamentViewProvider(*m_id));
            QTimer::singleShot(0, this, [this] {
                if (auto v = m_view.lock()) {
                    v->focusMatch(m_idx);
                    v->watchLive();
                    m_focused = true;
                }
            });
        }
    }
    ~TournamentLiveScreen() override
    {
        if (m_focused) {
            if (auto v = m_view.lock()) {
                v->unfocusMatch(m_idx);
                v->unwatchLive();
            }
        }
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
    void back()
    {
        if (m_router)
            m_router->popOrGo(platform::router::Location::fromSegments({QStringLiteral("tournament"), m_id.value_or(QString())}).format());
    }

    void build(state::Consumer& c)
    {
        const QRectF area = rect();
        m_background->setGeometry(area);
        TourViewState view;
        if (m_id) {
            view = c.watch(tournamentViewProvider(*m_id));
        } else {
            view.loading = false;
            view.notFound = true;
        }
        const Tournament* t = view.tournament ? &*view.tournament : nullptr;
        const TourMatch* match = t ? t->matchAt(m_idx) : nullptr;
        const bool shortPage = area.height() < 320;
        // Open on a wide screen unless closed there, closed on a narrow one unless opened.
        const bool wide = area.width() >= 720;
        const bool chat = m_id && t && tourChatShown(m_chatChoice, wide);
        const double chatWidth = chat ? tourChatWidth(area.width()) : 0;
        const double rightPad = chat ? 14 + chatWidth : 16;
        // The rebuild may come from a tap on the old page's own button: it is retired, not deleted.
        if (m_page)
            m_retired.retire(m_page);
        auto* page = new Column;
        page->setCrossAlign(CrossAlign::Stretch);
        page->setSpacing(shortPage ? 6 : 10);
        QString subtitle;
        if (t)
            subtitle = trArgs(QStringLiteral("{0} · {1}"), {t->name, match ? t->gameLabelOf(t->matchModeWire(*match)) : t->gameLabel()});
        QList<QGraphicsWidget*> actions;
        if (match && match->status == TourMatchStatus::live) {
            auto* badge = makeTourLiveBadge(view.viewers < 1 ? QStringLiteral("LIVE")
                                                             : trArgs(QStringLiteral("LIVE · {0} ҮЗЭГЧ"), {QString::number(view.viewers)}),
                                            11);
            badge->setObjectName(QStringLiteral("tour-live-badge"));
            actions << badge;
        }
        if (t && !chat) {
            auto* open = makeTourButton(QStringLiteral("tour-chat-open"), QStringLiteral("ЧАТ"), [this] {
                m_chatChoice = true;
                m_consumer->rebuild();
            }, 0xFFFFFFFF, ink, 36, 12);
            open->setFullWidth(false);
            actions << open;
        }
        page->add(makeTourHeader(match ? match->label : QStringLiteral("Тоглолт"), subtitle, [this] { back(); }, actions, 18));
        const QSizeF bodySize(area.width() - 16 - rightPad, area.height() - (shortPage ? 14 : 26) - 60);
        page->addFlex(body(view, t, match, shortPage, bodySize));
        m_page = page;
        m_page->setParentItem(this);
        m_page->setGeometry(area.adjusted(16, shortPage ? 6 : 12, -rightPad, shortPage ? -8 : -14));
        // The chat column is kept across rebuilds, so what is typed stays.
        if (chat) {
            std::function<void()> close;
            if (!wide)
                close = [this] {
                    m_chatChoice = false;
                    m_consumer->rebuild();
                };
            const QString subtitle = zirvel::tr(QStringLiteral("тэмцээний нийт"));
            placeTourChatColumn(m_chat, this, m_container, m_router, *m_id, subtitle, close,
                                QRectF(area.right() - chatWidth, area.top(), chatWidth, area.height()));
        } else {
            dropTourChatColumn(m_chat);
        }
    }

    QGraphicsWidget* centred(QGraphicsWidget* w) { return new Align(Qt::AlignCenter, w); }

    QGraphicsWidget* body(const TourViewState& view, const Tournament* t, const TourMatch* match, bool compact,
                          QSizeF size)
    {
        if (!t) {
            if (view.loading && !view.error)
                return centred(text(QStringLiteral("…"), AppText::display(28, {.color = orange, .weight = 900})));
            const QString msg = view.notFound ? QStringLiteral("Тэмцээн олдсонгүй.")
                                              : view.error.value_or(QStringLiteral("Ачаалж чадсангүй"));
            auto* m = text(msg, AppText::body(15, {.color = body_, .weight = 700}), 3, Qt::AlignHCenter);
            m->setObjectName(QStringLiteral("tour-live-message"));
            return centred(m);
        }
        if (!match) {
            auto* m = text(QStringLiteral("Тоглолт олдсонгүй."), AppText::body(15, {.color = body_, .weight = 700}), 2,
                           Qt::AlignHCenter);
            m->setObjectName(QStringLiteral("tour-live-message"));
            return centred(m);
        }
        const auto found = view.live.constFind(match->idx);
        if (found == view.live.constEnd()) {
            if (match->status != TourMatchStatus::live)
                return summary(*t, *match);
            auto* m = text(QStringLiteral("Онооны самбар ачаалж байна…"), AppText::body(14, {.color = muted}), 2,
                           Qt::AlignHCenter);
            m->setObjectName(QStringLiteral("tour-live-waiting"));
            return centred(m);
        }
        const TourLiveSnap& snap = found.value();
        if (snap.kind == TourKind::race)
            return raceTrack(snap);
        return scoreboard(snap, view.scorers.value(match->idx), view.feed.value(match->idx), compact, size);
    }

    static constexpr quint32 body_ = 0xFF4F3E38;

    QGraphicsWidget* side(const TourSnapPlayer* p, const TourSnapPlayer* other, bool left)
    {
        auto* row = new Row;
        row->setSpacing(10);
        row->setCrossAlign(CrossAlign::Center);
        if (!p)
            return row;
        const bool leads = tourSideLeads(*p, other);
        auto* initial = text(tourInitial(p->name), AppText::display(20, {.weight = 900}), 1, Qt::AlignHCenter);
        auto* circle = box(new SizedBox(QSizeF(40, 40), new Align(Qt::AlignCenter, initial)), 0xFFFFFFFF, 22, std::nullopt, {});
        auto* names = new Column;
        names->setCrossAlign(left ? CrossAlign::Start : CrossAlign::End);
        names->add(verbatimText(p->name, AppText::display(16, {.weight = 900}), 1, left ? Qt::AlignLeft : Qt::AlignRight));
        auto* status = text(tourSideStatus(*p, other),
                            AppText::body(10.5, {.color = p->connected ? body_ : red, .letterSpacing = 0.6, .weight = 800}));
        status->setObjectName(QStringLiteral("tour-live-status-") + p->id);
        names->add(status);
        auto* score = text(QString::number(p->score), AppText::display(42, {.height = 1.0, .weight = 900}));
        score->setObjectName(QStringLiteral("tour-live-score-") + p->id);
        if (left) {
            row->add(circle);
            row->addFlex(names);
            row->add(score);
        } else {
            row->add(score);
            row->addFlex(names);
            row->add(circle);
        }
        auto* holder = new DecoratedBox(row);
        BoxStyle s;
        s.fill = QColor::fromRgba(leads ? kFirst : 0xFFFFFFFF);
        s.radius = 20;
        holder->setBoxStyle(s);
        holder->setPadding(QMarginsF(12, 4, 12, 4));
        holder->setObjectName(QStringLiteral("tour-live-side-") + p->id);
        holder->setProperty("leads", leads);
        return holder;
    }

    QGraphicsWidget* centre(const TourLiveSnap& snap)
    {
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        // The clocks refresh themselves on the shared tick; the rest changes with the snapshot.
        QString caption;
        QString large;
        std::function<QString()> clock;
        std::function<QString()> timer;
        if (snap.status == QLatin1String("countdown")) {
            caption = QStringLiteral("ЭХЛЭХ ГЭЖ");
            clock = [at = snap.startAt] { return tourClockText(TourClock::until(at)); };
        } else {
            if (!snap.rounds || *snap.rounds < 1) {
                caption = QStringLiteral("ОНОО");
                QStringList scores;
                for (const TourSnapPlayer& p : snap.players)
                    scores << QString::number(p.score);
                large = scores.join(QStringLiteral(" : "));
            } else {
                caption = QStringLiteral("АСУУЛТ");
                large = QStringLiteral("%1 / %2").arg(tourCurrentQuestion(snap, *snap.rounds)).arg(*snap.rounds);
            }
            if (snap.status == QLatin1String("ended"))
                timer = [] { return zirvel::tr(QStringLiteral("ДУУСЛАА")); };
            else
                timer = [at = snap.endsAt] { return tourClockText(TourClock::until(at)); };
        }
        column->add(text(caption, AppText::body(11, {.color = muted, .letterSpacing = 0.8, .weight = 800}), 1, Qt::AlignHCenter));
        QGraphicsWidget* big = clock ? static_cast<QGraphicsWidget*>(new TourTickText(clock, AppText::display(22, {.weight = 900}), Qt::AlignHCenter, 112))
                                     : text(large, AppText::display(22, {.weight = 900}), 1, Qt::AlignHCenter);
        big->setObjectName(QStringLiteral("tour-live-progress"));
        column->add(big);
        if (timer) {
            auto* t = new TourTickText(timer, AppText::body(12, {.color = body_, .weight = 800}), Qt::AlignHCenter, 112);
            t->setObjectName(QStringLiteral("tour-live-timer"));
            column->add(t);
        }
        return new SizedBox(QSizeF(116, -1), column);
    }

    QGraphicsWidget* scoreboard(const TourLiveSnap& snap, const QStringList& scorers, const QList<TourFeedEntry>& feed,
                                bool compact, QSizeF size)
    {
        const TourSnapPlayer* a = snap.players.size() > 0 ? &snap.players[0] : nullptr;
        const TourSnapPlayer* b = snap.players.size() > 1 ? &snap.players[1] : nullptr;
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->setSpacing(compact ? 6 : 10);
        auto* boardRow = new Row;
        boardRow->setCrossAlign(CrossAlign::Stretch);
        boardRow->addFlex(side(a, b, true));
        boardRow->add(new Align(Qt::AlignCenter, centre(snap)));
        boardRow->addFlex(side(b, a, false));
        auto* board = box(new SizedBox(QSizeF(-1, compact ? 60 : 70), boardRow), 0xFFFFFFFF, 24, 6, QMarginsF(2, 2, 2, 2));
        board->setObjectName(QStringLiteral("tour-live-board"));
        column->add(board);

        auto* who = new Row;
        who->setSpacing(10);
        who->setCrossAlign(CrossAlign::Center);
        who->add(text(QStringLiteral("ХЭН АВСАН"), AppText::body(11, {.color = muted, .letterSpacing = 0.8, .weight = 800})));
        auto* chips = new Row;
        chips->setSpacing(6);
        chips->setObjectName(QStringLiteral("tour-live-strip"));
        const int fit = tourScorerChipCount(size.width() - 90);
        const QStringList shown = tourShownScorers(scorers, fit);
        if (shown.isEmpty())
            chips->add(text(QStringLiteral("Хараахан оноо аваагүй"), AppText::body(11.5, {.color = muted})));
        for (const QString& id : shown) {
            const bool first = a && a->id == id;
            const bool second = b && b->id == id;
            const TourSnapPlayer* p = snap.playerOf(id);
            const QString name = p ? p->name.trimmed() : QString();
            const QString letter = name.isEmpty() ? QStringLiteral("?") : name.left(1).toUpper();
            auto* glyph = verbatimText(letter, AppText::body(10, {.color = second ? 0xFFFFFFFF : ink, .weight = 900}), 1,
                                       Qt::AlignHCenter);
            chips->add(box(new SizedBox(QSizeF(22, 18), new Align(Qt::AlignCenter, glyph)),
                           first ? kFirst : second ? kSecond : cream, 7, std::nullopt, {}, 2));
        }
        chips->setProperty("chips", int(shown.size()));
        who->addFlex(new SizedBox(QSizeF(-1, 22), chips));
        column->add(who);

        auto* list = new Column;
        list->setCrossAlign(CrossAlign::Stretch);
        list->setSpacing(6);
        if (feed.isEmpty()) {
            list->addFlex(centred(text(QStringLiteral("Онооны өөрчлөлт энд гарна."), AppText::body(12.5, {.color = muted}))));
        } else {
            int n = 0;
            for (const TourFeedEntry& e : feed) {
                auto* line = new Row;
                line->setSpacing(8);
                line->setCrossAlign(CrossAlign::Center);
                // Names inside the line are as the players wrote them.
                line->addFlex(verbatimText(tourFeedText(e), AppText::body(13, {.color = ink}), 1));
                if (e.kind == QLatin1String("score"))
                    line->add(verbatimText(QStringLiteral("  +") + QString::number(e.count),
                                           AppText::body(13, {.color = green, .weight = 900}), 1));
                // Ages are on the device clock.
                auto* age = new TourTickText([at = e.at] { return tourFeedAge(at, platform::time::now()); },
                                             AppText::body(11, {.color = muted, .weight = 700}), Qt::AlignRight, 84);
                age->setObjectName(QStringLiteral("tour-live-age-%1").arg(n++));
                line->add(age);
                list->add(line);
            }
            list->addStretch();
        }
        // Lines past the box's height scroll inside it (up to 40 are kept).
        auto* lines = new ScrollView(Qt::Vertical);
        lines->setFillViewport(true);
        lines->setContent(list);
        auto* feedBox = box(lines, 0xB3FFFFFF, 18, std::nullopt, QMarginsF(12, 10, 12, 10), 2);
        feedBox->setObjectName(QStringLiteral("tour-live-feed"));
        column->addFlex(feedBox);
        return column;
    }

    QGraphicsWidget* raceTrack(const TourLiveSnap& snap)
    {
        const int goal = tourRaceGoal(snap);
        auto* lanes = new Column;
        lanes->setCrossAlign(CrossAlign::Stretch);
        lanes->setSpacing(6);
        for (size_t i = 0; i < snap.players.size(); ++i) {
            const TourSnapPlayer& p = snap.players[i];
            auto* row = new Row;
            row->setSpacing(10);
            row->setCrossAlign(CrossAlign::Center);
            row->add(new SizedBox(QSizeF(82, -1), verbatimText(p.name, AppText::body(12, {.color = p.left ? muted : ink, .weight = 900}), 1)));
            row->addFlex(new Bar(double(p.pos) / goal, p.left ? muted : tourLaneColor(int(i))));
            row->add(new SizedBox(QSizeF(52, -1), text(p.left ? QStringLiteral("гарсан") : QStringLiteral("%1/%2").arg(p.pos).arg(goal),
                                                       AppText::body(12, {.weight = 800}), 1, Qt::AlignRight)));
            auto* lane = new DecoratedBox(row);
            BoxStyle s;
            s.fill = QColor::fromRgba(snap.turnUserId == p.id ? kFirst : 0x00FFFFFF);
            s.radius = 10;
            lane->setBoxStyle(s);
            lane->setPadding(QMarginsF(8, 4, 8, 4));
            lane->setObjectName(QStringLiteral("tour-lane-") + p.id);
            lane->setProperty("color", QVariant::fromValue<quint32>(p.left ? muted : tourLaneColor(int(i))));
            lanes->add(lane);
        }
        QStringList notes;
        if (!snap.players.empty()) {
            if (snap.status == QLatin1String("countdown"))
                notes << zirvel::tr(QStringLiteral("Уралдаан эхлэх гэж байна…"));
            else if (snap.status == QLatin1String("ended"))
                notes << zirvel::tr(QStringLiteral("Уралдаан дууслаа"));
            else if (snap.turnUserId)
                if (const TourSnapPlayer* turn = snap.playerOf(*snap.turnUserId))
                    notes << trArgs(QStringLiteral("Ээлж: {0}"), {turn->name});
            if (snap.last)
                if (const TourSnapPlayer* roller = snap.playerOf(snap.last->userId))
                    notes << trArgs(QStringLiteral("{0}: шоо {1} → {2}-р нүд"),
                                    {roller->name, QString::number(snap.last->face), QString::number(snap.last->to)});
        }
        if (!notes.isEmpty()) {
            auto* note = box(verbatimText(notes.join(QStringLiteral(" · ")), AppText::body(12.5, {.weight = 800}), 2), cream, 12,
                             std::nullopt, QMarginsF(10, 6, 10, 6), 0);
            note->setObjectName(QStringLiteral("tour-live-turn"));
            lanes->add(note);
        }
        lanes->addStretch();
        auto* track = box(lanes, 0xFFFFFFFF, 22, 6, QMarginsF(12, 12, 12, 12));
        track->setObjectName(QStringLiteral("tour-live-track"));
        return track;
    }

    QGraphicsWidget* summary(const Tournament& t, const TourMatch& m)
    {
        QString headline;
        if (m.status == TourMatchStatus::ready)
            headline = zirvel::tr(QStringLiteral("Тоглолт хараахан эхлээгүй — тоглогчдыг хүлээж байна."));
        else if (m.status == TourMatchStatus::pending)
            headline = zirvel::tr(QStringLiteral("Тоглолт хараахан бэлэн болоогүй."));
        else
            headline = tourWaitResultText(m, std::nullopt, QString());
        auto* column = new Column;
        column->setCrossAlign(CrossAlign::Stretch);
        column->setSpacing(10);
        auto* head = text(headline, AppText::display(17, {.height = 1.2, .weight = 900}), 3);
        head->setObjectName(QStringLiteral("tour-live-summary-head"));
        column->add(head);
        std::vector<TourPlayer> players = m.realPlayers();
        std::stable_sort(players.begin(), players.end(),
                         [](const TourPlayer& a, const TourPlayer& b) { return a.place.value_or(99) < b.place.value_or(99); });
        for (const TourPlayer& p : players) {
            auto* row = new Row;
            row->setSpacing(8);
            const bool winner = m.winnerId == p.id;
            row->addFlex(verbatimText(p.name, AppText::body(14, {.weight = winner ? 900 : 600}), 1));
            if (p.score)
                row->add(text(t.kind == TourKind::race ? QStringLiteral("%1/%2").arg(*p.score).arg(t.goal.value_or(25))
                                                       : QString::number(*p.score),
                              AppText::body(14, {.color = body_, .weight = 800})));
            column->add(row);
        }
        auto* card = box(column, 0xFFFFFFFF, 22, 5, QMarginsF(16, 16, 16, 16));
        card->setObjectName(QStringLiteral("tour-live-summary"));
        return new Align(Qt::AlignHCenter | Qt::AlignTop, new SizedBox(QSizeF(520, -1), card));
    }

    state::ProviderContainer& m_container;
    QPointer<platform::router::Router> m_router;
    std::optional<QString> m_id;
    int m_idx;
    std::weak_ptr<TournamentViewController> m_view;
    bool m_focused = false;
    std::unique_ptr<state::Consumer> m_consumer;
    QGraphicsWidget* m_background = nullptr;
    QGraphicsWidget* m_page = nullptr;
    platform::ui::RetiredParts m_retired;
    // The user's chat choice; unset follows the screen's width.
    std::optional<bool> m_chatChoice;
    QGraphicsWidget* m_chat = nullptr;
};

}  // namespace

QGraphicsWidget* makeTournamentLiveScreen(platform::state::ProviderContainer& container,
                                          platform::router::Router& router, std::optional<QString> id, int idx)
{
    return new TournamentLiveScreen(container, router, std::move(id), idx);
}

}  // namespace zirvel
