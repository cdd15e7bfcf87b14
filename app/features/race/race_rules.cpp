#include "app/features/race/race_rules.h"

#include "app/core/l10n/l10n_string.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

QColor racePlayerColor(int index)
{
    const int i = ((index % 5) + 5) % 5;
    return QColor::fromRgba(kRacePlayerColors[i]);
}

RaceLobbyView raceLobbyViewOf(RacePhase phase)
{
    switch (phase) {
    case RacePhase::lobby: return RaceLobbyView::room;
    case RacePhase::countdown:
    case RacePhase::playing: return RaceLobbyView::rejoin;
    case RacePhase::idle:
    case RacePhase::ended: break;
    }
    return RaceLobbyView::setup;
}

RaceRoomControls raceRoomControls(int playerCount, bool isHost)
{
    RaceRoomControls c;
    const bool room = playerCount < 5;
    c.invite = room;
    c.addBot = room && isHost;
    c.startButton = isHost;
    if (isHost) {
        c.startEnabled = playerCount >= 2;
        c.startText = c.startEnabled ? QStringLiteral("ЭХЛҮҮЛЭХ 🚦")
                                     : QStringLiteral("Дор хаяж 2 тоглогч хэрэгтэй");
    } else {
        c.startText = QStringLiteral("Хостыг хүлээж байна… ⏳");
    }
    return c;
}

std::vector<Friend> raceInviteCandidates(const std::vector<Friend>& friends, const QList<RacePlayer>& players)
{
    std::vector<Friend> out;
    for (const Friend& f : friends)
        if (std::none_of(players.begin(), players.end(), [&](const RacePlayer& p) { return p.id == f.id; }))
            out.push_back(f);
    return out;
}

bool raceLobbyStartPushes(RacePhase from, RacePhase to)
{
    return from == RacePhase::lobby && (to == RacePhase::countdown || to == RacePhase::playing);
}

// ---- Board ----

RaceBoardMetrics RaceBoardMetrics::of(int tiles, double height)
{
    RaceBoardMetrics m;
    m.n = std::max(0, tiles);
    m.height = height;
    m.amplitude = std::clamp(height / 2 - 64, 20.0, 150.0);
    m.width = 66.0 * (m.n - 1) + 180;
    m.points.reserve(m.n);
    for (int i = 0; i < m.n; ++i)
        m.points.emplace_back(66.0 * i + 90, height / 2 + 0.72 * m.amplitude * std::sin(0.55 * i)
                                                 + 0.24 * m.amplitude * std::sin(0.23 * i + 1.4));
    return m;
}

QPointF RaceBoardMetrics::pointAt(double x) const
{
    if (points.empty())
        return {};
    x = std::clamp(x, 0.0, double(n - 1));
    const int a = int(std::floor(x));
    const int b = int(std::ceil(x));
    if (a == b)
        return points[a];
    const double f = x - a;
    return points[a] + (points[b] - points[a]) * f;
}

double raceBoardScale(double availableHeight)
{
    return std::clamp(availableHeight / 420.0, 1.0, 1.4);
}

QPainterPath raceRoadPath(const RaceBoardMetrics& m)
{
    QPainterPath path;
    if (m.points.empty())
        return path;
    path.moveTo(m.points[0]);
    for (int i = 0; i + 1 < m.n; ++i)
        path.quadTo(m.points[i], (m.points[i] + m.points[i + 1]) / 2);
    path.lineTo(m.points.back());
    return path;
}

std::vector<double> raceDashStarts(double contourLength)
{
    std::vector<double> out;
    for (double a = 0; a < contourLength; a += 26)
        out.push_back(a);
    return out;
}

std::optional<QPointF> raceStackOffset(const QList<RacePlayer>& players, int index)
{
    if (index < 0 || index >= players.size() || players[index].left)
        return std::nullopt;
    static const QPointF offsets[5] = {{0, 0}, {12, -9}, {-12, -9}, {12, 9}, {-12, 9}};
    int rank = 0;
    for (int i = 0; i < index; ++i)
        if (!players[i].left && players[i].pos == players[index].pos)
            ++rank;
    return offsets[std::min(rank, 4)];
}

double raceScrollTarget(const RaceBoardMetrics& m, int focusPos, double scale, double availableWidth)
{
    const double c = m.pointAt(focusPos - 1).x();
    return std::clamp(c * scale - availableWidth / 2, 0.0,
                      std::max(0.0, m.width * scale - availableWidth));
}

std::optional<double> RaceAutoScroll::onLayout(const RaceBoardMetrics& m, int focusPos,
                                               double scale, double availableWidth)
{
    if (focusPos == m_last)
        return std::nullopt;
    m_last = focusPos;
    return raceScrollTarget(m, focusPos, scale, availableWidth);
}

std::vector<RaceDecoration> raceDecorations(RaceTheme theme, double width, double height)
{
    std::vector<RaceDecoration> out;
    if (height < 90)
        return out;
    static const char* sets[3][5] = {
        {"⚗️", "🧪", "🔬", "🧫", "🧯"},
        {"🌋", "🔥", "🪨", "🦖", "🌡️"},
        {"🪐", "⭐", "☄️", "🌙", "👽"},
    };
    for (int i = 0; 170.0 * i + 60 < width; ++i) {
        const double s = i % 2 ? 1 : -1;
        const double y = std::clamp(height / 2 + 0.36 * height * std::sin(1.7 * i + 0.9) * s, 8.0,
                                    std::max(8.0, height - 44));
        out.push_back({QString::fromUtf8(sets[int(theme)][i % 5]), QPointF(170.0 * i + 60, y)});
    }
    return out;
}

// ---- Play ----

int raceWholeSeconds(std::chrono::milliseconds remaining)
{
    return int(std::max<qint64>(0, remaining.count()) / 1000);
}

QString raceRollButtonText(std::chrono::milliseconds remaining)
{
    return trArgs(QStringLiteral("ШОО ХАЯХ 🎲  {0}с"), {QString::number(raceWholeSeconds(remaining))});
}

QString raceWaitingPillText(const RaceState& state)
{
    const RacePlayer* p = state.turnUserId ? state.playerOf(*state.turnUserId) : nullptr;
    return trArgs(QStringLiteral("{0} хаяна… {1}с"),
                  {p ? p->name : QString(), QString::number(raceWholeSeconds(state.turnRemaining))});
}

QString raceStatusMarks(const RacePlayer& p)
{
    QString s;
    if (p.rocket)
        s += QString::fromUtf8("🚀");
    if (p.curse)
        s += QString::fromUtf8("☢️");
    if (p.skip)
        s += QString::fromUtf8("❄️");
    if (!p.connected && !p.left)
        s += QString::fromUtf8("📵");
    if (p.left)
        s += QString::fromUtf8("🚪");
    return s;
}

int raceFocusPosition(const RaceState& state, const std::optional<QString>& myId)
{
    QString who;
    if (myId && state.turnUserId == myId)
        who = *myId;
    else if (state.lastRoll)
        who = state.lastRoll->userId;
    else if (state.turnUserId)
        who = *state.turnUserId;
    const RacePlayer* p = state.playerOf(who);
    return p ? p->pos : 1;
}

bool raceRollEnabled(const RaceState& state)
{
    return !state.awaitingRoll && !state.pendingChoice && !state.pendingQuestion;
}

void RaceDiceTumble::setRoll(const std::optional<RaceRoll>& roll, std::function<void()> changed)
{
    if (!roll)
        return;
    if (m_roll && m_roll->turnSeq == roll->turnSeq && m_roll->userId == roll->userId) {
        m_roll = roll;
        return;
    }
    m_roll = roll;
    m_timer.cancel();
    m_rolling = true;
    m_tick = 0;
    ++m_tumbles;
    m_timer = platform::time::source().every(period, [this, changed] {
        ++m_tick;
        if (m_tick >= ticks) {
            m_timer.cancel();
            m_face = m_roll->face;
            m_rolling = false;
        } else {
            m_seed = m_seed * 1103515245u + 12345u;
            m_face = int((m_seed >> 16) % 6) + 1;
        }
        if (changed)
            changed();
    });
}

QString RaceDiceTumble::badge() const
{
    if (m_rolling || !m_roll)
        return {};
    if (m_roll->mult == 2)
        return QString::fromUtf8("🚀×2");
    if (m_roll->dir < 0)
        return QString::fromUtf8("☢️");
    return {};
}

// ---- Overlays ----

int raceCountdownSeconds(const std::optional<QDateTime>& start, const QDateTime& now)
{
    if (!start)
        return 0;
    const qint64 ms = now.msecsTo(*start);
    if (ms <= 0)
        return 0;
    return int(std::min<qint64>(3, (ms + 999) / 1000));
}

std::vector<std::vector<int>> raceOptionRows(int count)
{
    std::vector<std::vector<int>> rows;
    for (int i = 0; i < count; i += 2) {
        if (i + 1 < count)
            rows.push_back({i, i + 1});
        else
            rows.push_back({i});
    }
    return rows;
}

quint32 raceOptionColor(int index)
{
    static const quint32 colors[4] = {0xFF3D84C6, 0xFFE95A8F, 0xFFE97A2B, 0xFF0D9D88};
    return colors[((index % 4) + 4) % 4];
}

QString raceOptionLetter(int index)
{
    return QString(QChar(65 + index));
}

QString raceChoiceTitle(const QString& action)
{
    return action == QLatin1String("swap")
               ? QStringLiteral("🔄 Ион солилцоо!\nХэнтэй байр солих вэ?")
               : QStringLiteral("⚡ Цэнэгийн түлхэлт!\nХэнийг 3 нүд ухраах вэ?");
}

std::optional<double> RaceDeadlineBar::fraction(const QDateTime& deadline, const QDateTime& now)
{
    const qint64 left = now.msecsTo(deadline);
    if (left < 0)
        return std::nullopt;
    if (!m_deadline || *m_deadline != deadline) {
        m_deadline = deadline;
        m_total = std::max<qint64>(1, left);
    }
    return std::clamp(double(left) / double(m_total), 0.0, 1.0);
}

RaceEndHeader raceEndHeader(std::optional<int> place)
{
    switch (place.value_or(0)) {
    case 1: return {QString::fromUtf8("🏆"), QStringLiteral("ТА ТҮРҮҮЛЛЭЭ!"), 0xFF1A936F};
    case 2: return {QString::fromUtf8("🥈"), QStringLiteral("2-р байр!"), 0xFF2A1F1D};
    case 3: return {QString::fromUtf8("🥉"), QStringLiteral("3-р байр!"), 0xFF2A1F1D};
    default: break;
    }
    return {QString::fromUtf8("🏁"), QStringLiteral("Уралдаан дууслаа"), 0xFF2A1F1D};
}

std::optional<int> raceMyPlace(const RaceState& state, const std::optional<QString>& myId)
{
    if (!myId)
        return std::nullopt;
    for (const RaceRankEntry& e : state.ranking)
        if (e.id == *myId)
            return e.place;
    return std::nullopt;
}

QString racePlaceText(int place)
{
    switch (place) {
    case 1: return QString::fromUtf8("🥇");
    case 2: return QString::fromUtf8("🥈");
    case 3: return QString::fromUtf8("🥉");
    default: break;
    }
    return QString::number(place) + QLatin1Char('.');
}

QString raceEndReasonText(const std::optional<QString>& reason)
{
    if (reason == QLatin1String("opponents_left"))
        return QStringLiteral("Бусад тоглогчид гарсан");
    if (reason == QLatin1String("all_disconnected"))
        return QStringLiteral("Холболт тасарсан");
    return {};
}

QString raceTournamentLine(std::optional<int> place, std::optional<int> round,
                           std::optional<int> roundCount)
{
    if (place != 1)
        return QStringLiteral("Тэмцээний дүнг bracket-аас хараарай.");
    if (round && roundCount && *roundCount > 0 && *round >= *roundCount - 1)
        return QStringLiteral("Баяр хүргэе — та аварга боллоо!");
    return QStringLiteral("Та дараагийн шатанд гарлаа!");
}

bool raceShowsConnectionCover(RacePhase phase, bool connected)
{
    return !connected && (phase == RacePhase::countdown || phase == RacePhase::playing);
}

bool RacePlayCloser::onBuild(RacePhase phase, bool current)
{
    switch (phase) {
    case RacePhase::lobby:
    case RacePhase::countdown:
    case RacePhase::playing: m_armed = true; return false;
    case RacePhase::ended: m_armed = false; return false;
    case RacePhase::idle: break;
    }
    if (m_armed && current) {
        m_armed = false;
        return true;
    }
    return false;
}

}  // namespace zirvel
