// How the server's race messages change the race, and the texts of the event banner.
#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/services/error_reporter.h"
#include "app/core/services/socket_service.h"
#include "app/data/data_analytics.h"
#include "app/state/race/race_controller.h"
#include "app/state/social/friends_controller.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::strict;

namespace {

// Server times are milliseconds since the epoch; a text in their place drops the message.
std::optional<qint64> optMs(const json::object& o, std::string_view key)
{
    const json::value* v = jsonf::present(o, key);
    if (!v)
        return std::nullopt;
    if (const auto ms = jsonf::epochMs(*v))
        return ms;
    throw DataTypeError("race message: " + std::string(key) + " is not a number");
}

// The server time moved onto the local clock by the message's serverNow.
QDateTime toLocalMs(const json::object& message, qint64 serverMs)
{
    const qint64 now = platform::time::nowMs();
    const qint64 serverNow = optMs(message, "serverNow").value_or(now);
    return QDateTime::fromMSecsSinceEpoch(now + (serverMs - serverNow));
}

std::optional<QDateTime> toLocal(const json::object& message, std::string_view key)
{
    const auto ms = optMs(message, key);
    if (!ms)
        return std::nullopt;
    return toLocalMs(message, *ms);
}

QList<RacePlayer> playersFromList(const json::object& o, std::string_view key)
{
    QList<RacePlayer> out;
    if (const json::array* list = jsonf::strict::optArray(o, key))
        for (const json::value& item : *list)
            if (item.is_object())
                out.push_back(RacePlayer::fromJson(item.as_object()));
    return out;
}

QList<RaceTile> tilesFromList(const json::object& o, std::string_view key)
{
    QList<RaceTile> out;
    if (const json::array* list = jsonf::strict::optArray(o, key))
        for (const json::value& item : *list)
            if (item.is_object())
                out.push_back(RaceTile::fromJson(item.as_object()));
    return out;
}

// The players in the order the server lists; unlisted players are dropped.
QList<RacePlayer> orderedPlayers(const json::object& data)
{
    const QList<RacePlayer> players = playersFromList(data, "players");
    QList<RacePlayer> out;
    if (const json::array* order = jsonf::strict::optArray(data, "order"))
        for (const json::value& id : *order) {
            const QString text = jsonf::textForm(id);
            for (const RacePlayer& p : players)
                if (p.id == text) {
                    out.push_back(p);
                    break;
                }
        }
    return out;
}

std::vector<RaceChoice::Option> choiceOptions(const json::object& o)
{
    std::vector<RaceChoice::Option> out;
    if (const json::array* list = jsonf::strict::optArray(o, "options"))
        for (const json::value& item : *list)
            if (item.is_object()) {
                const json::object& m = item.as_object();
                out.push_back({optString(m, "id").value_or(QString()),
                               optString(m, "name").value_or(tr(QStringLiteral("Тоглогч"))),
                               intOr(m, "pos", 1)});
            }
    return out;
}

QStringList questionOptions(const json::object& o)
{
    QStringList out;
    if (const json::array* list = jsonf::strict::optArray(o, "options"))
        for (const json::value& item : *list)
            out.push_back(jsonf::textForm(item));
    return out;
}

RaceTheme themeOf(const json::object& o)
{
    const auto wire = optString(o, "theme");
    return RaceTheme::fromWire(wire ? std::optional<QStringView>(*wire) : std::nullopt);
}

}  // namespace

void RaceController::onEvent(const SocketEvent& event)
{
    if (!event.name.startsWith(QLatin1String("race:")))
        return;
    m_lastRaceEventMs = platform::time::nowMs();
    try {
        dispatch(event);
    } catch (const DataTypeError&) {
        // A mistyped value drops the whole message.
    } catch (const std::exception& error) {
        ErrorReporter::report(error, QString(), QStringLiteral("socket"));
    }
}

void RaceController::dispatch(const SocketEvent& event)
{
    const json::object& d = event.data;
    const QString& n = event.name;
    if (n == QLatin1String("race:invited"))
        onInvited(d);
    else if (n == QLatin1String("race:invite_result"))
        onInviteResult(d);
    else if (n == QLatin1String("race:lobby"))
        onLobby(d);
    else if (n == QLatin1String("race:cancelled"))
        onCancelled(d);
    else if (n == QLatin1String("race:start"))
        onStartMessage(d);
    else if (n == QLatin1String("race:resume"))
        onResume(d);
    else if (!roomMatch(d))
        return;
    else if (n == QLatin1String("race:turn"))
        onTurn(d);
    else if (n == QLatin1String("race:rolled"))
        onRolled(d);
    else if (n == QLatin1String("race:effect"))
        onEffect(d);
    else if (n == QLatin1String("race:choose"))
        onChoose(d);
    else if (n == QLatin1String("race:question"))
        onQuestion(d);
    else if (n == QLatin1String("race:question_result"))
        onQuestionResult(d);
    else if (n == QLatin1String("race:player_left")) {
        const QString id = optString(d, "userId").value_or(QString());
        update({.players = markPlayer(id, &RacePlayer::left, true),
                .eventText = trArgs(QStringLiteral("{0} уралдаанаас гарлаа"), {nameOf(id)}),
                .eventSeq = state().eventSeq + 1});
    } else if (n == QLatin1String("race:player_disconnected")
               || n == QLatin1String("race:player_reconnected")) {
        const QString id = optString(d, "userId").value_or(QString());
        const bool back = n == QLatin1String("race:player_reconnected");
        update({.players = markPlayer(id, &RacePlayer::connected, back)});
    } else if (n == QLatin1String("race:end") && isActive(state().phase))
        onEnd(d);
}

bool RaceController::roomMatch(const json::object& data) const
{
    const auto raceId = optString(data, "raceId");
    return raceId && state().roomId && *raceId == *state().roomId;
}

void RaceController::onInvited(const json::object& data)
{
    const RaceInvite invite = RaceInvite::fromJson(data);
    auto& socket = service(socketServiceProvider);
    // Another match (a duel) that runs declines it too.
    if (state().phase != RacePhase::idle || state().incomingInvite || m_awaited
        || socket.matchActive()) {
        json::object answer{{"inviteId", jsonf::jstr(invite.inviteId)}, {"accept", false}};
        socket.emitAck(QStringLiteral("race:invite_respond"), std::move(answer));
        return;
    }
    update({.incomingInvite = invite});
}

void RaceController::onInviteResult(const json::object& data)
{
    if (state().phase != RacePhase::lobby)
        return;
    const auto status = optString(data, "status");
    const QString who = friendName(optString(data, "toUserId").value_or(QString()));
    if (status == QLatin1String("declined"))
        update({.notice = trArgs(QStringLiteral("{0} урилгаас татгалзлаа"), {who})});
    else if (status == QLatin1String("expired"))
        update({.notice = trArgs(QStringLiteral("Урилгын хугацаа дууслаа ({0})"), {who})});
}

void RaceController::onLobby(const json::object& data)
{
    const auto roomId = optString(data, "roomId");
    const RaceState& s = state();
    bool take = false;
    if (s.phase == RacePhase::idle) {
        bool listed = false;
        for (const RacePlayer& p : playersFromList(data, "players"))
            listed = listed || (m_userId && p.id == *m_userId);
        const bool justLeft = roomId && m_lastLeftRoom == roomId
                              && platform::time::nowMs() - m_leftAtMs < rejoinBlock.count();
        take = listed && !justLeft;
    } else if (s.phase == RacePhase::lobby) {
        take = !s.roomId || s.roomId == roomId;
    }
    if (!take)
        return;
    update({.phase = RacePhase::lobby,
            .roomId = roomId,
            .goal = optInt(data, "goal"),
            .theme = themeOf(data),
            .hostId = optString(data, "hostId"),
            .players = playersFromList(data, "players")});
}

void RaceController::onCancelled(const json::object& data)
{
    if (const auto inviteId = optString(data, "inviteId")) {
        if (state().incomingInvite && state().incomingInvite->inviteId == *inviteId)
            update({.clearIncomingInvite = true});
        return;
    }
    const auto roomId = optString(data, "roomId");
    if (!roomId || state().roomId != roomId || !isActive(state().phase))
        return;
    if (optString(data, "reason") == QLatin1String("host_left"))
        reset(tr(QStringLiteral("Хост өрөөг татан буулгалаа.")));
    else
        reset(tr(QStringLiteral("Өрөө цуцлагдлаа.")));
}

void RaceController::onStartMessage(const json::object& data)
{
    const json::value* tagValue = jsonf::present(data, "tournament");
    const auto tag = tagValue ? TournamentTag::fromJson(*tagValue) : std::nullopt;
    if (tag && tag->same(m_awaited) && !isActive(state().phase)) {
        m_awaited.reset();
        onStart(data);
    } else if (state().phase == RacePhase::lobby && roomMatch(data)) {
        onStart(data);
    }
}

void RaceController::onStart(const json::object& data)
{
    const QList<RacePlayer> players = orderedPlayers(data);
    const json::value* tagValue = jsonf::present(data, "tournament");
    const RaceTheme theme = themeOf(data);
    const RaceChanges changes{.phase = RacePhase::countdown,
                              .roomId = optString(data, "raceId"),
                              .goal = optInt(data, "goal"),
                              .theme = theme,
                              .hostId = optString(data, "hostId"),
                              .players = players,
                              .tiles = tilesFromList(data, "tiles"),
                              .playStartsLocal = toLocal(data, "startAt"),
                              .eventSeq = 0,
                              .tournament =
                                  tagValue ? TournamentTag::fromJson(*tagValue) : std::nullopt};
    update(changes);
    logDataEvent(QStringLiteral("race_start"), json::object{{"goal", state().goal},
                                                            {"theme", jsonf::jstr(theme.wire())},
                                                            {"players", players.size()}});
    startTicker();
}

void RaceController::onResume(const json::object& data)
{
    std::optional<RaceChoice> choice;
    std::optional<RaceQuestion> question;
    const json::value* pending = jsonf::present(data, "pending");
    if (pending && pending->is_object()) {
        const json::object& p = pending->as_object();
        const auto deadlineMs = optMs(p, "deadline");
        const QDateTime deadline =
            deadlineMs ? toLocalMs(data, *deadlineMs) : platform::time::now();
        const auto kind = optString(p, "kind");
        if (kind == QLatin1String("choice"))
            choice = RaceChoice{optString(p, "userId").value_or(QString()),
                                optString(p, "action").value_or(QStringLiteral("push")),
                                choiceOptions(p), deadline};
        else if (kind == QLatin1String("question"))
            question =
                RaceQuestion{optString(p, "userId").value_or(QString()),
                             optString(p, "q").value_or(QString()), questionOptions(p), deadline};
    }
    const json::value* tagValue = jsonf::present(data, "tournament");
    RaceState next;
    next.phase = optString(data, "status") == QLatin1String("countdown") ? RacePhase::countdown
                                                                         : RacePhase::playing;
    next.roomId = optString(data, "raceId");
    next.goal = intOr(data, "goal", 50);
    next.theme = themeOf(data);
    next.hostId = optString(data, "hostId");
    next.players = orderedPlayers(data);
    next.tiles = tilesFromList(data, "tiles");
    next.turnUserId = optString(data, "turnUserId");
    next.turnSeq = intOr(data, "turnSeq", 0);
    next.turnDeadlineLocal = toLocal(data, "deadline");
    next.playStartsLocal = toLocal(data, "startAt");
    next.pendingChoice = std::move(choice);
    next.pendingQuestion = std::move(question);
    next.incomingInvite = state().incomingInvite;
    next.tournament = tagValue ? TournamentTag::fromJson(*tagValue) : std::nullopt;
    // Read everything before the check is cancelled, so a mistyped message changes nothing.
    m_reconnectCheck.cancel();
    setState(std::move(next));
    startTicker();
}

void RaceController::onTurn(const json::object& data)
{
    // The turn's time left is known at once, not only at the next tick: the roll button shows
    // it from the first frame of the turn.
    const std::optional<QDateTime> deadline = toLocal(data, "deadline");
    const qint64 left =
        deadline ? std::max<qint64>(platform::time::now().msecsTo(*deadline), 0) : 0;
    update({.turnUserId = optString(data, "turnUserId"),
            .turnSeq = optInt(data, "turnSeq"),
            .turnDeadlineLocal = deadline,
            .turnRemaining = std::chrono::milliseconds(left),
            .clearPendingChoice = true,
            .clearPendingQuestion = true});
}

QList<RacePlayer> RaceController::applySnapshots(const json::object& data) const
{
    QList<RacePlayer> players = state().players;
    const json::value* positions = jsonf::present(data, "positions");
    const json::value* statuses = jsonf::present(data, "statuses");
    const json::object* posMap =
        positions && positions->is_object() ? &positions->as_object() : nullptr;
    const json::object* statusMap =
        statuses && statuses->is_object() ? &statuses->as_object() : nullptr;
    for (RacePlayer& p : players) {
        const std::string key = p.id.toStdString();
        if (posMap)
            if (const json::value* pos = posMap->if_contains(key); pos && jsonf::isNumber(*pos))
                p.pos = jsonf::truncated(*pos);
        if (!statusMap)
            continue;
        const json::value* flags = statusMap->if_contains(key);
        if (!flags || !flags->is_object())
            continue;
        const json::object& f = flags->as_object();
        const auto isTrue = [&](const char* name) {
            const json::value* v = f.if_contains(name);
            return v && v->is_bool() && v->as_bool();
        };
        const json::value* connected = f.if_contains("connected");
        p.skip = isTrue("skip");
        p.rocket = isTrue("rocket");
        p.curse = isTrue("curse");
        p.left = isTrue("left");
        p.connected = !(connected && connected->is_bool() && !connected->as_bool());
    }
    return players;
}

QList<RacePlayer> RaceController::markPlayer(const QString& userId, bool RacePlayer::*flag,
                                             bool value) const
{
    QList<RacePlayer> players = state().players;
    for (RacePlayer& p : players)
        if (p.id == userId)
            p.*flag = value;
    return players;
}

void RaceController::onRolled(const json::object& data)
{
    const RaceRoll roll = RaceRoll::fromJson(data);
    update({.players = applySnapshots(data),
            .lastRoll = roll,
            .eventText = rollText(roll),
            .eventSeq = state().eventSeq + 1});
}

void RaceController::onEffect(const json::object& data)
{
    update({.players = applySnapshots(data),
            .eventText = effectText(data),
            .eventSeq = state().eventSeq + 1,
            .clearPendingChoice = true});
}

void RaceController::onChoose(const json::object& data)
{
    RaceChoice choice{optString(data, "byUserId").value_or(QString()),
                      optString(data, "action").value_or(QStringLiteral("push")),
                      choiceOptions(data),
                      toLocal(data, "deadline").value_or(platform::time::now())};
    const bool swap = choice.action == QLatin1String("swap");
    QString text;
    if (m_userId && choice.byUserId == *m_userId)
        text = swap ? tr(QStringLiteral("🔄 Хэнтэй байр солих вэ?"))
                    : tr(QStringLiteral("⚡ Хэнийг түлхэх вэ?"));
    else
        text = trArgs(QStringLiteral("{0} {1} сонгож байна…"),
                      {nameOf(choice.byUserId), swap ? QStringLiteral("🔄") : QStringLiteral("⚡")});
    update({.eventText = text, .eventSeq = state().eventSeq + 1, .pendingChoice = choice});
}

void RaceController::onQuestion(const json::object& data)
{
    RaceQuestion question{optString(data, "userId").value_or(QString()),
                          optString(data, "q").value_or(QString()), questionOptions(data),
                          toLocal(data, "deadline").value_or(platform::time::now())};
    const QString text =
        m_userId && question.userId == *m_userId
            ? tr(QStringLiteral("❓ Асуултад хариулаарай!"))
            : trArgs(QStringLiteral("{0} ❓ асуултад хариулж байна…"), {nameOf(question.userId)});
    update({.eventText = text, .eventSeq = state().eventSeq + 1, .pendingQuestion = question});
}

void RaceController::onQuestionResult(const json::object& data)
{
    const QString who = nameOf(optString(data, "userId").value_or(QString()));
    const QString text = optBool(data, "isCorrect").value_or(false)
                             ? trArgs(QStringLiteral("🎉 {0} зөв хариуллаа — дахин хаяна!"), {who})
                         : optBool(data, "timedOut").value_or(false)
                             ? trArgs(QStringLiteral("{0} хугацаандаа хариулж амжсангүй ⏰"), {who})
                             : trArgs(QStringLiteral("{0} буруу хариуллаа 😅"), {who});
    update({.eventText = text, .eventSeq = state().eventSeq + 1, .clearPendingQuestion = true});
}

void RaceController::onEnd(const json::object& data)
{
    QList<RaceRankEntry> ranking;
    if (const json::array* list = jsonf::strict::optArray(data, "ranking"))
        for (const json::value& item : *list)
            if (item.is_object())
                ranking.push_back(RaceRankEntry::fromJson(item.as_object()));
    const auto winner = optString(data, "winnerUserId");
    const auto reason = optString(data, "endReason");
    m_ticker.cancel();
    update({.phase = RacePhase::ended,
            .winnerUserId = winner,
            .ranking = ranking,
            .endReason = reason,
            .clearPendingChoice = true,
            .clearPendingQuestion = true,
            .clearTurnDeadline = true});
    logDataEvent(QStringLiteral("race_end"),
                 json::object{{"goal", state().goal},
                              {"theme", jsonf::jstr(state().theme.wire())},
                              {"players", ranking.size()},
                              {"won", winner.has_value() && winner == m_userId},
                              {"end_reason",
                               reason ? json::value(jsonf::jstr(*reason)) : json::value(nullptr)}});
}

// ---- texts ----

QString RaceController::nameOf(const QString& userId) const
{
    if (m_userId && !userId.isEmpty() && userId == *m_userId)
        return tr(QStringLiteral("Та"));
    if (const RacePlayer* p = state().playerOf(userId))
        return p->name;
    return tr(QStringLiteral("Тоглогч"));
}

QString RaceController::friendName(const QString& userId) const
{
    if (userId.isEmpty())
        return tr(QStringLiteral("Найз"));
    // Only a list that is already loaded counts; reading must not start a load.
    if (m_container->exists(friendsControllerProvider))
        if (auto name = m_container->notifier(friendsControllerProvider)->friendName(userId))
            return *name;
    if (const RacePlayer* p = state().playerOf(userId))
        return p->name;
    return tr(QStringLiteral("Найз"));
}

QString RaceController::com(const QString& userId) const
{
    if (m_userId && userId == *m_userId)
        return tr(QStringLiteral("тантай"));
    return trArgs(QStringLiteral("{0}-тай"), {nameOf(userId)});
}

QString RaceController::acc(const QString& userId) const
{
    if (m_userId && userId == *m_userId)
        return tr(QStringLiteral("таныг"));
    return trArgs(QStringLiteral("{0}-г"), {nameOf(userId)});
}

QString RaceController::gen(const QString& userId) const
{
    if (m_userId && userId == *m_userId)
        return tr(QStringLiteral("Таны"));
    return trArgs(QStringLiteral("{0}-ийн"), {nameOf(userId)});
}

QString RaceController::effectText(const json::object& data) const
{
    const QString type = optString(data, "type").value_or(QString());
    const QString by = optString(data, "byUserId").value_or(QString());
    const QString target = optString(data, "targetUserId").value_or(QString());
    const auto with = [&](const char16_t* source) -> QString {
        return trArgs(QString::fromUtf16(source), {nameOf(by)});
    };
    if (type == QLatin1String("back"))
        return with(u"🧪 Хүчил асгарлаа! {0} ухарлаа");
    if (type == QLatin1String("forward"))
        return with(u"⚗️ Катализатор! {0} урагшиллаа");
    if (type == QLatin1String("skip"))
        return with(u"❄️ Шингэн азот! {0} хөлдөж, дараагийн ээлжээ "
                    u"алгасна");
    if (type == QLatin1String("skip_consumed"))
        return with(u"❄️ {0} хөлдсөн тул ээлжээ алгаслаа");
    if (type == QLatin1String("again"))
        return with(u"🔥 Экзотерм урвал! {0} дахин хаяна");
    if (type == QLatin1String("rocket"))
        return trArgs(QStringLiteral("🚀 Пуужингийн түлш! {0} дараагийн шоо ×2"), {gen(by)});
    if (type == QLatin1String("curse"))
        return with(
            u"☢️ {0} цацрагт өртлөө — дараагийн шоо ухраана");
    if (type == QLatin1String("disaster"))
        return tr(QStringLiteral("💥 Их дэлбэрэлт! Бусад бүгд 2 ухарлаа"));
    if (type == QLatin1String("pull"))
        return trArgs(QStringLiteral("🧲 Соронз! {0} {1} татаж авчирлаа"),
                      {nameOf(by), acc(target)});
    if (type == QLatin1String("swap"))
        return trArgs(QStringLiteral("🔄 Ион солилцоо! {0} {1} байр солилоо"),
                      {nameOf(by), com(target)});
    if (type == QLatin1String("push"))
        return trArgs(QStringLiteral("⚡ Түлхэлт! {0} {1} 3 ухраалаа"), {nameOf(by), acc(target)});
    return QString();
}

QString RaceController::rollText(const RaceRoll& roll) const
{
    QString text = nameOf(roll.userId) + QStringLiteral(" 🎲 ") + QString::number(roll.face);
    if (roll.mult == 2)
        text += QStringLiteral(" ×2 🚀");
    if (roll.dir < 0)
        text += tr(QStringLiteral(" — ☢️ ухарлаа!"));
    if (roll.overshoot)
        text += tr(QStringLiteral(" — яг таарсангүй, байрандаа!"));
    if (roll.autoRoll)
        text += tr(QStringLiteral(" (авто)"));
    return text;
}

}  // namespace zirvel
