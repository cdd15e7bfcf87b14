#include "app/features/tournament/tour_rules.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/router/location.h"
#include "platform/ui/text/unicode.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

QString two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString tourTimeText(const std::optional<QDateTime>& time)
{
    if (!time)
        return {};
    const QDateTime local = time->toLocalTime();
    return two(local.time().hour()) + QLatin1Char(':') + two(local.time().minute());
}

QString tourStartText(const std::optional<QDateTime>& time)
{
    if (!time)
        return {};
    static const QString days[7] = {
        QStringLiteral("Даваа"), QStringLiteral("Мягмар"), QStringLiteral("Лхагва"),
        QStringLiteral("Пүрэв"), QStringLiteral("Баасан"), QStringLiteral("Бямба"),
        QStringLiteral("Ням"),
    };
    const QDate d = time->toLocalTime().date();
    return trArgs(QStringLiteral("{0}/{1}, {2} · {3}"),
                  {QString::number(d.month()), QString::number(d.day()),
                   tr(days[d.dayOfWeek() - 1]), tourTimeText(time)});
}

QString tourInitial(const QString& name)
{
    return platform::ui::initialOf(name);
}

double tourChatWidth(double width)
{
    return std::clamp(0.3 * width, 230.0, 300.0);
}

const TourMatch* tourAwaitingNext(const Tournament& t, const std::optional<QString>& myId)
{
    if (!myId || t.kind != TourKind::duel || t.status != TourStatus::running)
        return nullptr;
    const TourMatch* best = nullptr;
    for (const TourMatch& m : t.matches) {
        if (!m.finished() || m.winnerId != myId)
            continue;
        if (!best || m.round > best->round || (m.round == best->round && m.idx < best->idx))
            best = &m;
    }
    if (!best)
        return nullptr;
    const TourMatch* parent = t.parentOf(best->idx);
    return parent && parent->status == TourMatchStatus::pending ? best : nullptr;
}

std::vector<std::pair<double, double>> tourDashPieces(double length)
{
    std::vector<std::pair<double, double>> out;
    for (double d = 0; d < length; d += 10)
        out.emplace_back(d, std::min(d + 6, length));
    return out;
}

// ---- Card ----

bool tourFull(const Tournament& t)
{
    return t.maxPlayers > 0 && t.participantCount >= t.maxPlayers;
}

double tourCardProgress(const Tournament& t)
{
    if (t.maxPlayers < 1)
        return 0;
    return std::clamp(double(t.participantCount) / t.maxPlayers, 0.0, 1.0);
}

TourCardButton tourCardButton(const Tournament& t, const std::optional<QString>& myId)
{
    const QString open = QStringLiteral("tour-card-open-") + t.id;
    switch (t.status) {
    case TourStatus::registration:
        if (t.isRegistered(myId))
            return {QStringLiteral("БҮРТГҮҮЛСЭН · ҮЗЭХ"), false, 0xFFFFFFFF, tour_colors::ink, open};
        if (!t.registrationOpen() || tourFull(t))
            return {tourFull(t) ? QStringLiteral("ДҮҮРСЭН · ҮЗЭХ") : QStringLiteral("ҮЗЭХ"), false,
                    0xFFFFFFFF, tour_colors::ink, open};
        return {QStringLiteral("БҮРТГҮҮЛЭХ"), true, tour_colors::orange, 0xFFFFFFFF,
                QStringLiteral("tour-card-register-") + t.id};
    case TourStatus::running:
        return {QStringLiteral("ҮЗЭХ"), false, tour_colors::ink, tour_colors::page, open};
    case TourStatus::finished:
    case TourStatus::cancelled: break;
    }
    return {QStringLiteral("ҮР ДҮН"), false, 0xFFFFFFFF, tour_colors::ink, open};
}

QStringList tourCardLines(const Tournament& t)
{
    switch (t.status) {
    case TourStatus::registration:
        return {trArgs(QStringLiteral("Эхлэх: {0}"), {tourStartText(t.startAt)})};
    case TourStatus::running:
        return {t.liveCount < 1 ? tr(QStringLiteral("Дараагийн тоглолтыг хүлээж байна"))
                                : trCount(QStringLiteral("Одоо {0} тоглолт явагдаж байна"), t.liveCount),
                trCount(QStringLiteral("{0} тоглогч"), t.participantCount)};
    case TourStatus::finished: {
        QStringList lines;
        if (t.champion)
            lines << trArgs(QStringLiteral("Аварга: {0}"), {t.champion->name});
        if (t.finishedAt) {
            const QDate d = t.finishedAt->toLocalTime().date();
            lines << trCount(QStringLiteral("{0} тоглогч · {1}/{2} дууссан"), t.participantCount,
                            {QString::number(t.participantCount), QString::number(d.month()),
                             QString::number(d.day())});
        } else {
            lines << trCount(QStringLiteral("{0} тоглогч"), t.participantCount);
        }
        return lines;
    }
    case TourStatus::cancelled: break;
    }
    return {tr(QStringLiteral("Тэмцээн цуцлагдсан"))};
}

TourChip tourStatusChip(const Tournament& t)
{
    using namespace tour_colors;
    switch (t.status) {
    case TourStatus::registration:
        return t.registrationOpen() ? TourChip{QStringLiteral("БҮРТГЭЛ НЭЭЛТТЭЙ"), green, 0xFFFFFFFF}
                                    : TourChip{QStringLiteral("УДАХГҮЙ ЭХЭЛНЭ"), yellow, ink};
    case TourStatus::running: {
        bool live = t.liveCount >= 1;
        for (const TourMatch& m : t.matches)
            live = live || m.status == TourMatchStatus::live;
        if (live)
            return {QStringLiteral("LIVE"), red, 0xFFFFFFFF, true};
        return {QStringLiteral("ЯВАГДАЖ БАЙНА"), yellow, ink};
    }
    case TourStatus::finished: return {QStringLiteral("ДУУССАН"), cream, body};
    case TourStatus::cancelled: break;
    }
    return {QStringLiteral("ЦУЦЛАГДСАН"), cream, body};
}

// ---- Actions ----

QString tourFailureText(const TournamentApiError& error)
{
    if (error.error() && !error.error()->isEmpty())
        return *error.error();
    return tr(QStringLiteral("Холболтоо шалгаад дахин оролдоорой."));
}

QString tourCheckInFailureText(const TournamentApiError& error)
{
    if (error.status() == 404 && error.code() != QLatin1String("TOUR_NOT_FOUND"))
        return tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоорой."));
    return tourFailureText(error);
}

// ---- Registration and check-in ----

bool tourShowsCheckIn(bool registered, bool unsupported, TourCheckInPhase phase)
{
    return registered && !unsupported && phase != TourCheckInPhase::none;
}

TourCheckInFace tourCheckInFace(const Tournament& t, TourCheckInPhase phase, bool busy)
{
    TourCheckInFace f;
    const bool before = phase == TourCheckInPhase::before;
    f.caption = before ? QStringLiteral("«БИ БЭЛЭН» НЭЭГДЭХЭД") : QStringLiteral("ЭХЛЭХЭД");
    f.target = before ? t.checkInOpensAt : t.startAt;
    switch (phase) {
    case TourCheckInPhase::closed: f.note = tr(QStringLiteral("«Би бэлэн» товч хаагдсан.")); break;
    case TourCheckInPhase::before:
        f.note = trCount(QStringLiteral("Эхлэхээс {0} минутын өмнө «Би бэлэн» товч нээгдэнэ. "
                                        "Дараагүй хүн тэмцээнд орохгүй."),
                         t.checkInMin);
        break;
    case TourCheckInPhase::open:
        f.note = tr(QStringLiteral("«Би бэлэн» товчоо дараарай. Дараагүй хүн тэмцээнд орохгүй."));
        break;
    case TourCheckInPhase::none: break;
    }
    f.buttonEnabled = phase == TourCheckInPhase::open && !busy;
    f.unregisterLink = before && t.registrationOpen();
    return f;
}

TourMainButton tourMainButton(const Tournament& t, const std::optional<QString>& myId)
{
    using A = TourMainButton::Action;
    const bool open = t.registrationOpen();
    if (t.isRegistered(myId))
        return open ? TourMainButton{QStringLiteral("БҮРТГЭЛЭЭ ЦУЦЛАХ"), A::unregister, false,
                                     QStringLiteral("tour-unregister")}
                    : TourMainButton{QStringLiteral("БҮРТГҮҮЛСЭН"), A::none, false,
                                     QStringLiteral("tour-unregister")};
    const QString key = QStringLiteral("tour-register");
    if (tourFull(t))
        return {QStringLiteral("ДҮҮРСЭН"), A::none, true, key};
    if (!open)
        return {QStringLiteral("БҮРТГЭЛ ХААГДСАН"), A::none, true, key};
    return {QStringLiteral("БҮРТГҮҮЛЭХ"), A::registerFor, true, key};
}

std::vector<TourPillEntry> tourParticipantPills(const Tournament& t,
                                                const std::optional<QString>& myId)
{
    std::vector<TourPillEntry> out;
    for (const TourPerson& p : t.participants) {
        if (out.size() >= 120)
            break;
        const bool mine = myId && p.id == *myId;
        out.push_back({mine ? trArgs(QStringLiteral("{0} (та)"), {p.name}) : p.name, mine});
    }
    return out;
}

// ---- Brackets ----

TourBracketLayout TourBracketLayout::of(const Tournament& t, double offeredHeight)
{
    TourBracketLayout l;
    l.rounds = t.roundCount();
    const bool unbounded = offeredHeight < 0 || !std::isfinite(offeredHeight);
    l.s = unbounded ? 1.3 : std::clamp(offeredHeight / 300, 1.0, 1.3);
    l.columnWidth = 150 * l.s;
    l.gap = 28 * l.s;
    l.cardHeight = 46 * l.s;
    for (int r = 0; r < l.rounds; ++r)
        l.perRound.push_back(int(t.matchesOf(r).size()));
    const int S = std::max(1, l.perRound.empty() ? 0 : l.perRound[0]);
    const double A = unbounded ? 0 : std::max(0.0, offeredHeight - 22);
    l.bodyHeight = S * std::max(l.cardHeight + 12, A / S);
    return l;
}

double TourBracketLayout::yOf(int round, int pos) const
{
    const int n = round >= 0 && round < int(perRound.size()) ? perRound[round] : 0;
    return bodyHeight / std::max(n, 1) * (pos + 0.5);
}

QSizeF TourBracketLayout::size() const
{
    if (rounds == 0)
        return {};
    return {rounds * columnWidth + (rounds - 1) * gap, bodyHeight + 22};
}

std::vector<TourConnector> tourConnectors(const Tournament& t, const TourBracketLayout& l)
{
    std::vector<TourConnector> out;
    for (const TourMatch& m : t.matches) {
        if (m.round < 1)
            continue;
        for (int f : m.feeders) {
            const TourMatch* feeder = t.matchAt(f);
            if (!feeder)
                continue;
            const double x0 = l.xOf(feeder->round) + l.columnWidth;
            const double y0 = l.yOf(feeder->round, feeder->pos);
            const double x1 = l.xOf(m.round);
            const double y1 = l.yOf(m.round, m.pos);
            const double xm = x0 + (x1 - x0) / 2;
            out.push_back({{{x0, y0}, {xm, y0}, {xm, y1}, {x1, y1}}, feeder->finished()});
        }
    }
    return out;
}

QString tourNameOf(const TourPlayer& player, const std::optional<QString>& myId)
{
    if (myId && player.id == *myId)
        return trArgs(QStringLiteral("{0} (та)"), {player.name});
    return player.name;
}

QString tourPlaceholder(const Tournament& t, const TourMatch& match, int slot)
{
    if (match.round == 0)
        return QStringLiteral("—");
    if (slot < 0 || slot >= int(match.feeders.size()))
        return QStringLiteral("?");
    const TourMatch* feeder = t.matchAt(match.feeders[slot]);
    if (!feeder || feeder->label.isEmpty())
        return QStringLiteral("?");
    return tourWinnerOf(feeder->label);
}

QString tourGroupStatus(TourMatchStatus status)
{
    switch (status) {
    case TourMatchStatus::live: return QStringLiteral("LIVE");
    case TourMatchStatus::ready: return QStringLiteral("ХҮЛЭЭЖ БАЙНА");
    case TourMatchStatus::pending: return QStringLiteral("УДАХГҮЙ");
    case TourMatchStatus::voided: return QStringLiteral("ИРЭЭГҮЙ");
    default: break;
    }
    return QStringLiteral("ДУУССАН");
}

TourSlotTag tourSlotTag(const TourMatch& match, const TourPlayer& player,
                        std::optional<int> liveScore)
{
    using S = TourMatchStatus;
    const bool winner = match.winnerId && player.id == *match.winnerId;
    switch (match.status) {
    case S::live:
        if (liveScore)
            return {QString::number(*liveScore), tour_colors::ink, true};
        return {};
    case S::ready:
        if (player.joined)
            return {QStringLiteral("ОРСОН"), tour_colors::green};
        return {QStringLiteral("clock"), tour_colors::muted};  // the view shows the deadline
    default: break;
    }
    if (match.absent(player))
        return {QStringLiteral("ИРЭЭГҮЙ"), tour_colors::body};
    if ((match.status == S::walkover || match.status == S::bye) && winner)
        return {QStringLiteral("ЯЛСАН"), tour_colors::green};
    if (match.status == S::done) {
        if (player.score)
            return {QString::number(*player.score), winner ? tour_colors::ink : tour_colors::muted,
                    true};
        if (winner)
            return {QStringLiteral("ЯЛСАН"), tour_colors::green};
    }
    return {};
}

bool tourCardTappable(const TourMatch& match)
{
    return match.status == TourMatchStatus::live;
}

double tourRaceCardWidth(double offeredWidth)
{
    const int columns = offeredWidth >= 560 ? 4 : 3;
    return std::clamp((offeredWidth - (columns - 1) * 8) / columns, 110.0, 220.0);
}

QString tourFinalSlotText(const Tournament& t, const TourMatch& final, int slot)
{
    if (slot < 0 || slot >= int(final.feeders.size()))
        return QStringLiteral("?");
    const TourMatch* feeder = t.matchAt(final.feeders[slot]);
    // l10n: source only
    if (!feeder || !feeder->label.endsWith(QStringLiteral("бүлэг")))
        return QStringLiteral("?");
    const QString last = feeder->label.split(QStringLiteral(" · ")).last().trimmed();
    const QString first = last.section(QLatin1Char(' '), 0, 0);
    return first + QLatin1Char('?');
}

QString tourRaceBracketFooter(const Tournament& t)
{
    return trCount(QStringLiteral("Бүлэгт {0} минутад ирсэн хүмүүс тоглоно; ганцаараа ирвэл шууд ялна."),
                   t.windowMin());
}

// ---- Round screen ----

QString tourRoundFilterName(TourRoundFilter f)
{
    switch (f) {
    case TourRoundFilter::live: return QStringLiteral("live");
    case TourRoundFilter::ready: return QStringLiteral("ready");
    case TourRoundFilter::done: return QStringLiteral("done");
    case TourRoundFilter::all: break;
    }
    return QStringLiteral("all");
}

bool tourRoundAdmits(TourRoundFilter f, TourMatchStatus status)
{
    switch (f) {
    case TourRoundFilter::all: return true;
    case TourRoundFilter::live: return status == TourMatchStatus::live;
    case TourRoundFilter::ready: return status == TourMatchStatus::ready;
    case TourRoundFilter::done: return isFinished(status);
    }
    return false;
}

std::vector<TourMatch> tourRoundRows(const Tournament& t, int round, TourRoundFilter f,
                                     const QString& search, const std::optional<QString>& myId)
{
    const QString needle = platform::ui::toLowerText(search.trimmed());
    std::vector<TourMatch> mine, others;
    for (const TourMatch& m : t.matchesOf(round)) {
        if (!tourRoundAdmits(f, m.status))
            continue;
        if (!needle.isEmpty()) {
            bool hit = false;
            for (const TourPlayer& p : m.realPlayers())
                hit = hit || platform::ui::toLowerText(p.name).contains(needle);
            if (!hit)
                continue;
        }
        (myId && m.hasPlayer(myId) ? mine : others).push_back(m);
    }
    mine.insert(mine.end(), others.begin(), others.end());
    return mine;
}

std::vector<TourRoundChip> tourRoundChips(const Tournament& t, int round)
{
    const TourRoundStats s = t.roundStats(round);
    const int all = int(t.matchesOf(round).size());
    return {
        {TourRoundFilter::all, trArgs(QStringLiteral("{0} · {1}"), {tr(QStringLiteral("Бүгд")), QString::number(all)})},
        {TourRoundFilter::live, trArgs(QStringLiteral("{0} · {1}"), {QStringLiteral("LIVE"), QString::number(s.live)})},
        {TourRoundFilter::ready, trArgs(QStringLiteral("{0} · {1}"), {tr(QStringLiteral("Хүлээж байна")), QString::number(s.ready)})},
        {TourRoundFilter::done, trArgs(QStringLiteral("{0} · {1}"), {tr(QStringLiteral("Дууссан")), QString::number(s.finished + s.byes)})},
    };
}

QString tourRoundLine(const TourRoundStats& s)
{
    QStringList parts{trCount(QStringLiteral("{0} тоглолт"), s.total)};
    if (s.byes > 0)
        parts << trCount(QStringLiteral("{0} шууд"), s.byes);
    if (s.finished > 0)
        parts << trArgs(QStringLiteral("{0} дууссан"), {QString::number(s.finished)});
    if (s.live > 0)
        parts << trArgs(QStringLiteral("{0} LIVE"), {QString::number(s.live)});
    if (s.ready > 0)
        parts << trArgs(QStringLiteral("{0} хүлээж байна"), {QString::number(s.ready)});
    return parts.join(QStringLiteral(" · "));
}

TourBadge tourRoundBadge(const TourMatch& match, const std::optional<QDateTime>& liveEndsAt)
{
    using S = TourMatchStatus;
    switch (match.status) {
    case S::done: return {tr(QStringLiteral("ДУУССАН")), 0xFFE6F5EF, 0xFF146F55};
    case S::live:
        return {liveEndsAt ? QStringLiteral("LIVE ") + tourClockText(TourClock::until(liveEndsAt))
                           : QStringLiteral("LIVE"),
                tour_colors::red, 0xFFFFFFFF};
    case S::ready: return {tr(QStringLiteral("ХҮЛЭЭЖ БАЙНА")), tour_colors::yellow, tour_colors::ink};
    case S::walkover:
    case S::voided: return {tr(QStringLiteral("ИРЭЭГҮЙ")), 0xFFF3E8D8, tour_colors::body};
    case S::bye: return {tr(QStringLiteral("ШУУД")), 0xFFE6F5EF, 0xFF146F55};
    case S::pending: break;
    }
    return {tr(QStringLiteral("ЭХЛЭЭГҮЙ")), 0xFFF3E8D8, tour_colors::body};
}

QString tourRoundOpenTarget(const Tournament& t, const TourMatch& match,
                            const std::optional<QString>& myId)
{
    const bool mine = myId && match.hasPlayer(myId);
    const bool open = match.status == TourMatchStatus::ready || match.status == TourMatchStatus::live;
    return platform::router::Location::fromSegments(
               {QStringLiteral("tournament"), t.id,
                mine && open ? QStringLiteral("match") : QStringLiteral("live"),
                QString::number(match.idx)})
        .format();
}

}  // namespace zirvel
