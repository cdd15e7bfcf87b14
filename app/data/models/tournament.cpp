#include "app/data/models/tournament.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/data/models/duel_mode.h"

#include <algorithm>
#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <cmath>
#include <map>
#include <set>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::lenient;

namespace {
bool isString(const json::value* v, const char* text)
{
    return v && v->is_string() && v->as_string() == text;
}

bool isOpen(const TourMatch& m)
{
    return !m.finished();
}

QString stageLabel(int stage, int planned)
{
    switch (stage) {
    case 0:
        return tr(QStringLiteral("Финал"));
    case 1:
        return tr(QStringLiteral("Хагас шигшээ"));
    default:
        break;
    }
    if (stage <= 6)
        return trArgs(QStringLiteral("Шөвгийн {0}"), {QString::number(1 << (stage + 1))});
    return trArgs(QStringLiteral("{0}-р шат"), {QString::number(planned - stage)});
}
}  // namespace

TourKind tourKindFromWire(const json::value* value)
{
    return isString(value, "race") ? TourKind::race : TourKind::duel;
}

TourStatus tourStatusFromWire(const json::value* value)
{
    if (isString(value, "running"))
        return TourStatus::running;
    if (isString(value, "finished"))
        return TourStatus::finished;
    if (isString(value, "cancelled"))
        return TourStatus::cancelled;
    return TourStatus::registration;
}

TourMatchStatus tourMatchStatusFromWire(const json::value* value)
{
    static const std::pair<const char*, TourMatchStatus> names[] = {
        {"ready", TourMatchStatus::ready}, {"live", TourMatchStatus::live},
        {"done", TourMatchStatus::done},   {"walkover", TourMatchStatus::walkover},
        {"void", TourMatchStatus::voided}, {"bye", TourMatchStatus::bye},
    };
    for (const auto& [name, status] : names)
        if (isString(value, name))
            return status;
    return TourMatchStatus::pending;
}

bool isFinished(TourMatchStatus status)
{
    return status == TourMatchStatus::done || status == TourMatchStatus::walkover
           || status == TourMatchStatus::voided || status == TourMatchStatus::bye;
}

std::optional<TourPlayer> TourPlayer::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const auto id = str(jsonf::present(o, "id"));
    if (!id)
        return std::nullopt;
    return TourPlayer{*id, str(jsonf::present(o, "name")).value_or(tr(QStringLiteral("Хэрэглэгч"))),
                      intOf(jsonf::present(o, "score")), intOf(jsonf::present(o, "place")),
                      flag(jsonf::present(o, "joined"))};
}

TourRound TourRound::fromJson(const json::object& map)
{
    return {intOf(jsonf::present(map, "round")).value_or(0), str(jsonf::present(map, "label")).value_or(QString()),
            str(jsonf::present(map, "mode"))};
}

TourMatch TourMatch::fromJson(const json::object& map)
{
    TourMatch m;
    m.idx = intOf(jsonf::present(map, "idx")).value_or(0);
    m.round = intOf(jsonf::present(map, "round")).value_or(0);
    m.pos = intOf(jsonf::present(map, "pos")).value_or(0);
    m.label = str(jsonf::present(map, "label")).value_or(QString());
    if (const json::value* feeders = jsonf::present(map, "feeders"); feeders && feeders->is_array())
        for (const json::value& item : feeders->as_array())
            if (const auto n = intOf(&item))
                m.feeders.push_back(*n);
    m.status = tourMatchStatusFromWire(jsonf::present(map, "status"));
    if (const json::value* players = jsonf::present(map, "players"); players && players->is_array())
        for (const json::value& item : players->as_array())
            m.players.push_back(TourPlayer::fromJson(item));
    m.winnerId = str(jsonf::present(map, "winnerId"));
    m.deadline = date(jsonf::present(map, "deadline"));
    m.endReason = str(jsonf::present(map, "endReason"));
    m.mode = str(jsonf::present(map, "mode"));
    return m;
}

bool TourMatch::hasPlayer(const std::optional<QString>& userId) const
{
    if (!userId)
        return false;
    return std::any_of(players.begin(), players.end(),
                       [&](const std::optional<TourPlayer>& p) { return p && p->id == *userId; });
}

std::vector<TourPlayer> TourMatch::realPlayers() const
{
    std::vector<TourPlayer> out;
    for (const auto& p : players)
        if (p)
            out.push_back(*p);
    return out;
}

std::optional<TourPlayer> TourMatch::playerOf(const QString& userId) const
{
    for (const auto& p : players)
        if (p && p->id == userId)
            return p;
    return std::nullopt;
}

bool TourMatch::absent(const TourPlayer& player) const
{
    if (status == TourMatchStatus::walkover && endReason == QStringLiteral("no_show"))
        return !winnerId || player.id != *winnerId;
    return status == TourMatchStatus::voided && endReason == QStringLiteral("both_absent");
}

std::optional<Tournament> Tournament::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const auto id = str(jsonf::present(o, "id"));
    if (!id)
        return std::nullopt;
    Tournament t;
    t.id = *id;
    t.name = str(jsonf::present(o, "name")).value_or(tr(QStringLiteral("Тэмцээн")));
    t.description = str(jsonf::present(o, "description")).value_or(QString()).trimmed();
    t.kind = tourKindFromWire(jsonf::present(o, "kind"));
    t.modeWire = str(jsonf::present(o, "mode"));
    t.goal = intOf(jsonf::present(o, "goal"));
    t.maxPlayers = intOf(jsonf::present(o, "maxPlayers")).value_or(0);
    t.registerUntil = date(jsonf::present(o, "registerUntil"));
    t.startAt = date(jsonf::present(o, "startAt"));
    t.status = tourStatusFromWire(jsonf::present(o, "status"));
    t.participantCount = intOf(jsonf::present(o, "participantCount")).value_or(0);
    if (const json::value* list = jsonf::present(o, "participants"))
        t.participants = TourPerson::listFrom(*list);
    t.registered = flag(jsonf::present(o, "registered"));
    if (const json::value* champion = jsonf::present(o, "champion"))
        t.champion = TourPerson::fromJson(*champion);
    for (const json::object* r : maps(jsonf::present(o, "rounds")))
        t.rounds.push_back(TourRound::fromJson(*r));
    for (const json::object* m : maps(jsonf::present(o, "matches")))
        t.matches.push_back(TourMatch::fromJson(*m));
    std::stable_sort(t.matches.begin(), t.matches.end(),
                     [](const TourMatch& a, const TourMatch& b) { return a.idx < b.idx; });
    if (const auto ms = intOf(jsonf::present(o, "windowMs")))
        t.windowMs = *ms;
    else
        t.windowMs = int(std::clamp<qint64>(
            qint64(intOf(jsonf::present(o, "windowMin")).value_or(15)) * 60000, INT_MIN, INT_MAX));
    t.startedAt = date(jsonf::present(o, "startedAt"));
    t.finishedAt = date(jsonf::present(o, "finishedAt"));
    t.liveCount =
        intOf(jsonf::present(o, "liveCount"))
            .value_or(int(std::count_if(t.matches.begin(), t.matches.end(), [](const TourMatch& m) {
                return m.status == TourMatchStatus::live;
            })));
    t.checkInMin = intOf(jsonf::present(o, "checkInMin")).value_or(0);
    t.checkInOpensAt = date(jsonf::present(o, "checkInOpensAt"));
    t.checkedInCount = intOf(jsonf::present(o, "checkedInCount")).value_or(0);
    t.checkedIn = flag(jsonf::present(o, "checkedIn"));
    if (const json::value* stages = jsonf::present(o, "stageModes"); stages && stages->is_array())
        for (const json::value& item : stages->as_array())
            t.stageModes.push_back(str(&item));
    return t;
}

const TourMatch* Tournament::matchAt(int idx) const
{
    for (const TourMatch& m : matches)
        if (m.idx == idx)
            return &m;
    return nullptr;
}

int Tournament::roundCount() const
{
    if (!rounds.empty())
        return int(rounds.size());
    if (matches.empty())
        return 0;
    int highest = 0;
    for (const TourMatch& m : matches)
        highest = std::max(highest, m.round);
    return highest == INT_MAX ? INT_MAX : highest + 1;
}

int Tournament::plannedRounds() const
{
    if (const int known = roundCount(); known > 0)
        return known;
    const long long players = std::max(maxPlayers, 2);
    int n = 1;
    while ((1LL << n) < players)
        ++n;
    return n;
}

std::optional<QString> Tournament::roundModeWire(int round) const
{
    for (const TourRound& r : rounds)
        if (r.round == round && r.mode)
            return r.mode;
    const int planned = plannedRounds();
    if (round >= planned)
        return modeWire;
    const qint64 stage = qint64(planned) - round - 1;
    if (stage >= 0 && stage < qint64(stageModes.size()) && stageModes[std::size_t(stage)])
        return stageModes[std::size_t(stage)];
    return modeWire;
}

std::optional<QString> Tournament::matchModeWire(const TourMatch& match) const
{
    if (match.mode)
        return match.mode;
    return roundModeWire(match.round);
}

std::optional<DuelMode> Tournament::matchMode(const TourMatch& match) const
{
    const auto wire = matchModeWire(match);
    if (!wire)
        return std::nullopt;
    return DuelMode::fromWire(*wire);
}

bool Tournament::isRegistered(const std::optional<QString>& userId) const
{
    if (registered)
        return true;
    return userId
           && std::any_of(participants.begin(), participants.end(),
                          [&](const TourPerson& p) { return p.id == *userId; });
}

bool Tournament::inBracket(const std::optional<QString>& userId) const
{
    return std::any_of(matches.begin(), matches.end(),
                       [&](const TourMatch& m) { return m.hasPlayer(userId); });
}

bool Tournament::missedCheckIn(const std::optional<QString>& userId) const
{
    return userId && kind == TourKind::duel && checkInMin > 0 && status != TourStatus::registration
           && !matches.empty() && isRegistered(userId) && !inBracket(userId);
}

std::vector<TourMatch> Tournament::matchesOf(int round) const
{
    std::vector<TourMatch> out;
    for (const TourMatch& m : matches)
        if (m.round == round)
            out.push_back(m);
    std::stable_sort(out.begin(), out.end(),
                     [](const TourMatch& a, const TourMatch& b) { return a.pos < b.pos; });
    return out;
}

std::vector<int> Tournament::playedRounds() const
{
    // Without a rounds list every match's round lies below roundCount().
    const qint64 count = rounds.empty() ? qint64(INT_MAX) + 1 : qint64(rounds.size());
    std::set<int> numbers;
    for (const TourMatch& m : matches)
        if (m.round >= 0 && m.round < count)
            numbers.insert(m.round);
    return {numbers.begin(), numbers.end()};
}

int Tournament::remainingPlayers() const
{
    for (int r : playedRounds()) {
        const std::vector<TourMatch> round = matchesOf(r);
        if (std::none_of(round.begin(), round.end(), isOpen))
            continue;
        int sum = 0;
        for (const TourMatch& m : round)
            sum += m.finished() ? (m.winnerId ? 1 : 0) : int(m.realPlayers().size());
        return sum;
    }
    return champion ? 1 : 0;
}

int Tournament::bracketPlayerCount() const
{
    if (matches.empty())
        return participantCount;
    int count = 0;
    for (const TourMatch& m : matches)
        if (m.round == 0)
            count += int(m.realPlayers().size());
    return count;
}

std::optional<int> Tournament::currentRound() const
{
    if (status != TourStatus::running)
        return std::nullopt;
    for (int r : playedRounds())
        for (const TourMatch& m : matches)
            if (m.round == r && isOpen(m))
                return r;
    return std::nullopt;
}

std::optional<QString> Tournament::currentRoundLabel() const
{
    const auto round = currentRound();
    if (!round)
        return std::nullopt;
    return roundLabel(*round);
}

QString Tournament::roundLabel(int round) const
{
    for (const TourRound& r : rounds)
        if (r.round == round)
            return r.label;
    return trArgs(QStringLiteral("{0}-р шат"), {QString::number(qint64(round) + 1)});
}

bool Tournament::hasCheckIn() const
{
    return kind == TourKind::duel && checkInMin >= 1 && checkInOpensAt.has_value();
}

TourCheckInPhase Tournament::checkInPhase() const
{
    if (!hasCheckIn() || status != TourStatus::registration)
        return TourCheckInPhase::none;
    const QDateTime now = TourClock::now();
    if (now < *checkInOpensAt)
        return TourCheckInPhase::before;
    if (startAt && !(now < *startAt))
        return TourCheckInPhase::closed;
    return TourCheckInPhase::open;
}

bool Tournament::registrationOpen() const
{
    if (status != TourStatus::registration)
        return false;
    const QDateTime now = TourClock::now();
    return (!registerUntil || *registerUntil > now) && (!startAt || *startAt > now);
}

std::optional<DuelMode> Tournament::mode() const
{
    if (!modeWire)
        return std::nullopt;
    return DuelMode::fromWire(*modeWire);
}

QString Tournament::gameLabelOf(const std::optional<QString>& wire) const
{
    if (kind == TourKind::race)
        return tr(QStringLiteral("Шоо уралдаан"));
    if (wire) {
        if (const auto m = DuelMode::fromWire(*wire))
            return tr(m->title());
        return *wire;  // a mode this app does not know: the server's word as it came
    }
    return tr(QStringLiteral("Дуэль"));
}

QString Tournament::gameLabel() const
{
    return gameLabelOf(modeWire);
}

int Tournament::gameCount() const
{
    if (kind == TourKind::race)
        return 1;
    std::set<QString> wires;
    if (modeWire)
        wires.insert(*modeWire);
    const int stages = std::min(int(stageModes.size()), plannedRounds());
    for (int k = 0; k < stages; ++k)
        if (const auto m = stageModes[std::size_t(k)] ? stageModes[std::size_t(k)] : modeWire)
            wires.insert(*m);
    for (const TourRound& r : rounds)
        if (r.mode)
            wires.insert(*r.mode);
    return std::max(1, int(wires.size()));
}

QString Tournament::typeLabel() const
{
    QString first;
    QString second;
    if (kind == TourKind::race) {
        first = tr(QStringLiteral("Шоо уралдаан"));
        second = tr(QStringLiteral("5-аар бүлэг"));
    } else {
        first = tr(QStringLiteral("Дуэль"));
        const int games = gameCount();
        if (games >= 2)
            second = trCount(QStringLiteral("{0} тоглоом"), games);
        else if (const auto m = mode())
            second = tr(m->title());
        else if (modeWire)
            second = *modeWire;
    }
    return trArgs(QStringLiteral("{0} · {1}"), {first, second});
}

bool Tournament::isNewFormat() const
{
    return kind == TourKind::duel
           && (checkInMin > 0 || !stageModes.empty() || maxPlayers > 128 || windowMin() != 15);
}

int Tournament::windowMin() const
{
    return std::clamp(int(std::lround(windowMs / 60000.0)), 1, 1440);
}

bool Tournament::isBig() const
{
    if (kind != TourKind::duel)
        return false;
    return matches.empty() ? maxPlayers > 64 : matches.size() >= 64;
}

const TourMatch* Tournament::parentOf(int idx) const
{
    for (const TourMatch& m : matches)
        if (std::find(m.feeders.begin(), m.feeders.end(), idx) != m.feeders.end())
            return &m;
    return nullptr;
}

const TourMatch* Tournament::siblingFeederOf(int idx) const
{
    const TourMatch* parent = parentOf(idx);
    if (!parent)
        return nullptr;
    for (int feeder : parent->feeders)
        if (feeder != idx)
            return matchAt(feeder);
    return nullptr;
}

const TourMatch* Tournament::myOpenMatch(const std::optional<QString>& userId) const
{
    if (!userId)
        return nullptr;
    for (const TourMatch& m : matches)
        if ((m.status == TourMatchStatus::ready || m.status == TourMatchStatus::live)
            && m.hasPlayer(userId))
            return &m;
    return nullptr;
}

const TourMatch* Tournament::myMatchIn(int round, const std::optional<QString>& userId) const
{
    if (!userId)
        return nullptr;
    for (const TourMatch& m : matches)
        if (m.round == round && m.hasPlayer(userId))
            return &m;
    return nullptr;
}

TourRoundStats Tournament::roundStats(int round) const
{
    TourRoundStats stats;
    for (const TourMatch& m : matches) {
        if (m.round != round)
            continue;
        if (m.status == TourMatchStatus::bye) {
            ++stats.byes;
            continue;
        }
        ++stats.total;
        if (m.finished())
            ++stats.finished;
        else if (m.status == TourMatchStatus::live)
            ++stats.live;
        else if (m.status == TourMatchStatus::ready)
            ++stats.ready;
    }
    return stats;
}

std::vector<TourStage> Tournament::stageSchedule() const
{
    const QString all = tr(QStringLiteral("Бүх шат"));
    if (kind == TourKind::race)
        return {TourStage{all, std::nullopt}};
    const int planned = plannedRounds();
    const auto modeOf = [&](int k) {
        return stageModes[std::size_t(k)] ? stageModes[std::size_t(k)] : modeWire;
    };
    int i = std::min(int(stageModes.size()), planned) - 1;
    int n = planned - (i + 1);
    while (i > 0 && modeOf(i) == modeWire) {
        ++n;
        --i;
    }
    std::vector<TourStage> out;
    if (n > 0)
        out.push_back({i >= 0 || n < planned ? tr(QStringLiteral("Эхний шатууд")) : all, modeWire});
    for (int s = i; s >= 0; --s)
        out.push_back({stageLabel(s, planned), modeOf(s)});
    if (out.size() == 2 && out[0].mode == out[1].mode)
        return {TourStage{all, modeWire}};
    return out;
}

Tournament Tournament::copyWith(const Changes& c) const
{
    Tournament t = *this;
    if (c.status)
        t.status = *c.status;
    if (c.participantCount)
        t.participantCount = *c.participantCount;
    if (c.registered)
        t.registered = *c.registered;
    if (c.clearChampion)
        t.champion.reset();
    else if (c.champion)
        t.champion = c.champion;
    if (c.matches)
        t.matches = *c.matches;
    if (c.startedAt)
        t.startedAt = c.startedAt;
    if (c.finishedAt)
        t.finishedAt = c.finishedAt;
    if (c.liveCount)
        t.liveCount = *c.liveCount;
    if (c.checkedInCount)
        t.checkedInCount = *c.checkedInCount;
    if (c.checkedIn)
        t.checkedIn = *c.checkedIn;
    return t;
}

Tournament Tournament::applyPatch(const json::value& patch) const
{
    Tournament t = *this;
    if (!patch.is_object())
        return t;
    const json::object& o = patch.as_object();
    std::map<int, TourMatch> keyed;
    for (const json::object* m : maps(jsonf::present(o, "matches"))) {
        const auto idx = intOf(jsonf::present(*m, "idx"));
        if (!idx || *idx == -1)
            continue;
        keyed.insert_or_assign(*idx, TourMatch::fromJson(*m));
    }
    if (!keyed.empty()) {
        std::vector<TourMatch> merged;
        for (const TourMatch& m : matches) {
            if (auto it = keyed.find(m.idx); it != keyed.end()) {
                merged.push_back(std::move(it->second));
                keyed.erase(it);
            } else {
                merged.push_back(m);
            }
        }
        for (auto& [idx, m] : keyed)
            merged.push_back(std::move(m));
        std::stable_sort(merged.begin(), merged.end(),
                         [](const TourMatch& a, const TourMatch& b) { return a.idx < b.idx; });
        t.matches = std::move(merged);
    }
    if (const json::value* status = o.if_contains("status"))
        t.status = tourStatusFromWire(status);
    if (const json::value* champion = o.if_contains("champion")) {
        if (champion->is_null())
            t.champion.reset();
        else if (auto person = TourPerson::fromJson(*champion))
            t.champion = std::move(person);
    }
    if (const auto started = date(jsonf::present(o, "startedAt")))
        t.startedAt = started;
    if (const auto finished = date(jsonf::present(o, "finishedAt")))
        t.finishedAt = finished;
    t.liveCount = int(std::count_if(t.matches.begin(), t.matches.end(), [](const TourMatch& m) {
        return m.status == TourMatchStatus::live;
    }));
    return t;
}

std::optional<MyTournamentMatch> MyTournamentMatch::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const auto idx = intOf(jsonf::present(o, "idx"));
    if (!idx)
        return std::nullopt;
    return MyTournamentMatch{*idx, str(jsonf::present(o, "label")).value_or(QString()),
                             tourMatchStatusFromWire(jsonf::present(o, "status")),
                             date(jsonf::present(o, "deadline"))};
}

bool MyTournamentMatch::actionable() const
{
    if (status == TourMatchStatus::live)
        return true;
    return status == TourMatchStatus::ready && TourClock::until(deadline).count() > 0;
}

std::optional<MyTournament> MyTournament::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const auto id = str(jsonf::present(o, "id"));
    if (!id)
        return std::nullopt;
    std::optional<MyTournamentMatch> match;
    if (const json::value* m = jsonf::present(o, "match"))
        match = MyTournamentMatch::fromJson(*m);
    return MyTournament{*id, str(jsonf::present(o, "name")).value_or(tr(QStringLiteral("Тэмцээн"))), match};
}

QString tourClockText(std::chrono::milliseconds duration)
{
    const qint64 total = std::max<qint64>(duration.count(), 0) / 1000;
    const qint64 hours = total / 3600;
    const qint64 minutes = total / 60 % 60;
    const QString seconds = QStringLiteral("%1").arg(total % 60, 2, 10, QLatin1Char('0'));
    if (hours == 0)
        return QString::number(total / 60) + QLatin1Char(':') + seconds;
    return QString::number(hours) + QLatin1Char(':')
           + QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0')) + QLatin1Char(':')
           + seconds;
}

QString tourWinnerOf(const QString& label)
{
    if (label.isEmpty())
        return tr(QStringLiteral("Ялагч"));
    // The case endings below are Mongolian grammar; other languages name the winner plainly.
    if (L10n::current().languageCode() != QLatin1String("mn"))
        return trArgs(QStringLiteral("{0} — ялагч"), {label});
    const QString group = QStringLiteral("бүлэг");  // l10n: source only
    if (label.endsWith(group))
        return trArgs(QStringLiteral("{0}бүлгийн ялагч"),  // l10n: source only
                      {label.chopped(group.size())});
    qsizetype start = label.size();
    while (start > 0 && label[start - 1].isDigit() && label[start - 1].unicode() < 128)
        --start;
    if (start == label.size())
        return trArgs(QStringLiteral("{0} — ялагч"), {label});
    // Only the last two digits choose the ending.
    const int n = label.mid(std::max(start, label.size() - 2)).toInt();
    QString ending;
    switch (n % 10) {
    case 1:
    case 4:
    case 9:
        ending = QStringLiteral("ийн");  // l10n: source only
        break;
    case 2:
    case 3:
    case 5:
    case 8:
        ending = QStringLiteral("ын");  // l10n: source only
        break;
    case 6:
    case 7:
        ending = QStringLiteral("гийн");  // l10n: source only
        break;
    default:
        if (n == 0)
            ending = QStringLiteral("гийн");  // l10n: source only
        else if (n == 10 || n == 60 || n == 70 || n == 80)
            ending = QStringLiteral("ын");  // l10n: source only
        else
            ending = QStringLiteral("ийн");  // l10n: source only
    }
    return trArgs(QStringLiteral("{0}-{1} ялагч"), {label, ending});  // l10n: source only
}

}  // namespace zirvel
