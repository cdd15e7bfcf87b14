#include "app/data/models/chat_records.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/data/models/duel_mode.h"
#include "app/data/models/eesh_json.h"
#include "app/data/models/teacher_exam.h"
#include "platform/time/clock.h"

#include <boost/json/array.hpp>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::strict;
using jsonf::present;

namespace {
QString userWord()
{
    return tr(QStringLiteral("Хэрэглэгч"));
}

// Any value through its text form; a text that is no date-time gives none.
std::optional<QDateTime> textFormDate(const json::object& o, std::string_view key)
{
    const json::value* v = present(o, key);
    if (!v)
        return std::nullopt;
    return jsonf::parseIsoDate(jsonf::textForm(*v));
}

std::optional<QString> nonEmptyText(const json::value* v)
{
    if (!v || !v->is_string() || v->as_string().empty())
        return std::nullopt;
    return jsonf::text(v->as_string());
}

bool isTrue(const json::value* v)
{
    return v && v->is_bool() && v->as_bool();
}

// A nested text read only when the parent holds an object.
std::optional<QString> nestedText(const json::object& o, std::string_view parent,
                                  std::string_view key)
{
    const json::value* p = present(o, parent);
    if (!p || !p->is_object())
        return std::nullopt;
    return optString(p->as_object(), key);
}

qint64 msLeft(const QDateTime& until)
{
    return until.toMSecsSinceEpoch() - platform::time::nowMs();
}
}  // namespace

std::optional<ChatMute> ChatMute::fromJson(const json::value* value)
{
    if (!value || !value->is_object())
        return std::nullopt;
    const json::object& o = value->as_object();
    const json::value* end = present(o, "until");
    if (!end)
        end = present(o, "muteUntil");
    std::optional<QDateTime> until;
    if (const auto ms = jsonf::lenient::int64(end))
        until = QDateTime::fromMSecsSinceEpoch(*ms).toLocalTime();
    else if (end && end->is_string())
        until = jsonf::parseIsoDate(jsonf::text(end->as_string()));
    if (!until)
        return std::nullopt;
    const json::value* by = present(o, "by");
    return ChatMute{*until, by && by->is_string() && by->as_string() == "admin"};
}

bool ChatMute::active() const
{
    return msLeft(until) > 0;
}

bool ChatMute::permanent() const
{
    return msLeft(until) / 86400000 > 1825;
}

QString ChatMute::remainingLabel() const
{
    const qint64 seconds = msLeft(until) / 1000;
    const qint64 minutes = seconds > 0 ? (seconds + 59) / 60 : 0;
    if (minutes < 1)
        return tr(QStringLiteral("удахгүй"));
    if (minutes < 60)
        return trCount(QStringLiteral("{0} минутын дараа"), minutes);
    if (minutes >= 1440)
        return trCount(QStringLiteral("{0} өдрийн дараа"), (minutes + 1439) / 1440);
    return trCount(QStringLiteral("{0} цагийн дараа"), (minutes + 59) / 60);
}

std::optional<qint64> ChatMute::msUntilBannerChanges() const
{
    const qint64 left = msLeft(until);
    if (left <= 0 || permanent())
        return std::nullopt;
    // Every count the label shows (minutes, hours, days) steps down on a whole minute left, and
    // the mute ends on one: the next whole minute is the next time it can read otherwise.
    constexpr qint64 minute = 60000;
    return (left - 1) % minute + 1;
}

QString ChatMute::bannerText() const
{
    const QString reason = byAdmin ? tr(QStringLiteral("Гомдлын улмаас"))
                                   : tr(QStringLiteral("Хараалын үгийн улмаас"));
    if (permanent())
        return trArgs(QStringLiteral("{0} чат бичих эрх бүрмөсөн хаагдсан."), {reason});
    return trArgs(QStringLiteral("{0} чат бичих эрх {1} нээгдэнэ."), {reason, remainingLabel()});
}

RoomInfo RoomInfo::fromJson(const json::object& map)
{
    RoomInfo r;
    r.room = optString(map, "room").value_or(QStringLiteral("global"));
    r.kind = optString(map, "kind").value_or(QStringLiteral("global"));
    r.classId = optString(map, "classId");
    r.lang = optString(map, "lang");
    r.name = optString(map, "name").value_or(tr(QStringLiteral("Чат")));
    r.school = optString(map, "school");
    r.role = optString(map, "role").value_or(QStringLiteral("student"));
    r.memberCount = intOr(map, "memberCount", 0);
    r.unread = intOr(map, "unread", 0);
    r.restricted = isTrue(present(map, "restricted"));
    r.online = optInt(map, "online");
    return r;
}

RoomInfo RoomInfo::copyWith(std::optional<int> newOnline, std::optional<int> newUnread) const
{
    RoomInfo r = *this;
    if (newOnline)
        r.online = newOnline;
    if (newUnread)
        r.unread = *newUnread;
    return r;
}

QString RoomInfo::label() const
{
    if (isClass())
        return trArgs(QStringLiteral("{0} анги"), {name});
    return name;
}

RoomsSnapshot RoomsSnapshot::fromJson(const json::object& map)
{
    RoomsSnapshot s;
    if (const json::array* rooms = jsonf::strict::optArray(map, "rooms"))
        for (const json::value& item : *rooms)
            if (item.is_object())
                s.rooms.push_back(RoomInfo::fromJson(item.as_object()));
    s.isTeacher = optBool(map, "isTeacher").value_or(false);
    s.mute = ChatMute::fromJson(present(map, "mute"));
    return s;
}

RoomsSnapshot RoomsSnapshot::copyWith(std::optional<std::vector<RoomInfo>> newRooms,
                                      std::optional<ChatMute> newMute) const
{
    RoomsSnapshot s = *this;
    if (newRooms)
        s.rooms = std::move(*newRooms);
    if (newMute)
        s.mute = newMute;
    return s;
}

RoomMember RoomMember::fromJson(const json::object& map)
{
    RoomMember m;
    m.id = optString(map, "id").value_or(QString());
    m.name = optString(map, "name").value_or(userWord());
    m.avatarUrl = optString(map, "avatarUrl");
    m.role = optString(map, "role").value_or(QStringLiteral("student"));
    m.online = optBool(map, "online").value_or(false);
    m.screen = FriendScreen::fromJson(present(map, "screen"));
    m.lastSeenAt = textFormDate(map, "lastSeenAt");
    return m;
}

RoomMember RoomMember::copyWith(bool newOnline, std::optional<FriendScreen> newScreen,
                                bool clearScreen, std::optional<QDateTime> newLastSeenAt) const
{
    RoomMember m = *this;
    m.online = newOnline;
    if (clearScreen)
        m.screen.reset();
    else if (newScreen)
        m.screen = std::move(newScreen);
    if (newLastSeenAt)
        m.lastSeenAt = newLastSeenAt;
    return m;
}

std::optional<RoomExamRef> RoomExamRef::fromJson(const json::value* value)
{
    if (!value || !value->is_object())
        return std::nullopt;
    const json::object& o = value->as_object();
    const auto id = nonEmptyText(present(o, "id"));
    if (!id)
        return std::nullopt;
    const json::value* title = present(o, "title");
    return RoomExamRef{*id,
                       title && title->is_string() ? jsonf::text(title->as_string()) : QString(),
                       examTitlesOf(o),
                       optInt(o, "itemCount"),
                       textFormDate(o, "startsAt"),
                       textFormDate(o, "endsAt")};
}

std::optional<RoomEeshRef> RoomEeshRef::fromJson(const json::value* value)
{
    if (!value || !value->is_object())
        return std::nullopt;
    const json::object& o = value->as_object();
    const auto id = nonEmptyText(present(o, "id"));
    const auto kind = nonEmptyText(present(o, "kind"));
    if (!id || !kind || !QStringList({"full", "mini", "mix"}).contains(*kind))
        return std::nullopt;
    RoomEeshRef r;
    r.id = *id;
    r.kind = *kind;
    r.year = optInt(o, "year");
    r.variant = nonEmptyText(present(o, "variant"));
    r.years = eeshYearsFrom(present(o, "years"));
    r.subject = nonEmptyText(present(o, "subject"));
    r.taskCount = optInt(o, "taskCount");
    r.timeLimitSec = optInt(o, "timeLimitSec");
    r.startsAt = textFormDate(o, "startsAt");
    r.endsAt = textFormDate(o, "endsAt");
    return r;
}

std::optional<RoomChallengeResult> RoomChallengeResult::fromJson(const json::value* value)
{
    if (!value || !value->is_object())
        return std::nullopt;
    const json::object& o = value->as_object();
    RoomChallengeResult r;
    r.isDraw = isTrue(present(o, "isDraw"));
    r.winnerName = nestedText(o, "winner", "name");
    if (const json::array* scores = jsonf::strict::optArray(o, "scores"))
        for (const json::value& item : *scores)
            if (item.is_object())
                r.scores.emplace_back(optString(item.as_object(), "name").value_or(QString()),
                                      intOr(item.as_object(), "score", 0));
    return r;
}

std::optional<RoomChallenge> RoomChallenge::fromJson(const json::value* value)
{
    if (!value || !value->is_object())
        return std::nullopt;
    const json::object& o = value->as_object();
    const auto mode = nonEmptyText(present(o, "mode"));
    if (!mode)
        return std::nullopt;
    RoomChallenge c;
    c.mode = *mode;
    const json::value* subject = present(o, "subject");
    c.subject = duelSubjectOf(subject && subject->is_string()
                                  ? std::optional<QString>(jsonf::text(subject->as_string()))
                                  : std::nullopt);
    const json::value* status = present(o, "status");
    c.status = status && status->is_string() ? jsonf::text(status->as_string())
                                             : QStringLiteral("expired");
    c.expiresAt = textFormDate(o, "expiresAt");
    if (const json::value* taken = present(o, "takenBy"); taken && taken->is_object()) {
        optString(taken->as_object(), "id");  // typed like the rest of the card
        c.takenByName = optString(taken->as_object(), "name");
    }
    c.result = RoomChallengeResult::fromJson(present(o, "result"));
    return c;
}

std::optional<RoomRiddle> RoomRiddle::fromJson(const json::value* value)
{
    if (!value || !value->is_object())
        return std::nullopt;
    const json::object& o = value->as_object();
    const json::value* kind = present(o, "kind");
    RoomRiddle r;
    r.kind = kind && kind->is_string() ? jsonf::text(kind->as_string()) : QString();
    r.question = optString(o, "question");
    r.answerName = nestedText(o, "answer", "name");
    r.answerSymbol = nestedText(o, "answer", "symbol");
    r.winnerName = nestedText(o, "winner", "name");
    r.xp = intOr(o, "xp", 0);
    if (r.kind == QLatin1String("question") && r.question && !r.question->isEmpty())
        return r;
    if (r.kind == QLatin1String("solved") && r.answerName && r.winnerName)
        return r;
    if (r.kind == QLatin1String("reveal") && r.answerName)
        return r;
    if (r.kind == QLatin1String("answer"))
        return r;
    return std::nullopt;
}

QString RoomRiddle::answerLabel() const
{
    const QString answer = answerName.value_or(QString());
    if (answerSymbol && !answerSymbol->isEmpty())
        return answer + QStringLiteral(" (") + *answerSymbol + QLatin1Char(')');
    return answer;
}

RoomMessage RoomMessage::fromJson(const json::object& map)
{
    RoomMessage m;
    m.id = optString(map, "id").value_or(QString());
    m.room = optString(map, "room").value_or(QString());
    m.fromUserId = optString(map, "fromUserId").value_or(QString());
    m.name = optString(map, "name").value_or(userWord());
    m.avatarUrl = optString(map, "avatarUrl");
    m.role = optString(map, "role").value_or(QStringLiteral("student"));
    m.text = optString(map, "text").value_or(QString());
    m.at = textFormDate(map, "at");
    m.reward = ChatReward::fromJson(present(map, "reward"));
    m.exam = RoomExamRef::fromJson(present(map, "exam"));
    m.eesh = RoomEeshRef::fromJson(present(map, "eesh"));
    m.challenge = RoomChallenge::fromJson(present(map, "challenge"));
    m.riddle = RoomRiddle::fromJson(present(map, "riddle"));
    m.reactions = parseReactionCounts(present(map, "reactions"));
    m.myReaction = parseMyReaction(present(map, "myReaction"));
    return m;
}

RoomMessage RoomMessage::copyWith(const Changes& c) const
{
    RoomMessage m = *this;
    if (c.challenge)
        m.challenge = c.challenge;
    if (c.riddle)
        m.riddle = c.riddle;
    if (c.reactions)
        m.reactions = *c.reactions;
    if (c.clearMyReaction)
        m.myReaction.reset();
    else if (c.myReaction)
        m.myReaction = c.myReaction;
    return m;
}

ChatMessage ChatMessage::fromJson(const json::object& map)
{
    ChatMessage m;
    m.id = optString(map, "id").value_or(QString());
    m.fromUserId = optString(map, "fromUserId").value_or(QString());
    m.text = optString(map, "text").value_or(QString());
    if (const auto at = optString(map, "at"))
        m.at = jsonf::parseIsoDate(*at);
    m.reward = ChatReward::fromJson(present(map, "reward"));
    m.reactions = parseReactionCounts(present(map, "reactions"));
    m.myReaction = parseMyReaction(present(map, "myReaction"));
    return m;
}

ChatMessage ChatMessage::copyWith(ReactionCounts newReactions, std::optional<QString> newMyReaction,
                                  bool clearMyReaction) const
{
    ChatMessage m = *this;
    m.reactions = std::move(newReactions);
    if (clearMyReaction)
        m.myReaction.reset();
    else if (newMyReaction)
        m.myReaction = std::move(newMyReaction);
    return m;
}

}  // namespace zirvel
