#include "app/data/models/duel_records.h"
#include "app/data/models/eesh_json.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"

#include <boost/json/array.hpp>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::strict;
using jsonf::textForm;

namespace {

QString stringOr(const json::object& o, std::string_view key, const QString& fallback = {})
{
    return optString(o, key).value_or(fallback);
}

QStringList textList(const json::object& o, std::string_view key)
{
    QStringList out;
    if (const json::array* list = optArray(o, key))
        for (const json::value& item : *list)
            out.push_back(textForm(item));
    return out;
}

// Members that are read for their type only.
void checkNumber(const json::object& o, std::string_view key)
{
    (void)optInt(o, key);
}

void checkString(const json::object& o, std::string_view key)
{
    (void)optString(o, key);
}

bool isPictureToken(const QString& s)
{
    for (const char* prefix : {"ghs:", "equip:", "pic:", "particle:"})
        if (s.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

}  // namespace

DuelStats DuelStats::fromJson(const json::object* map)
{
    if (!map)
        return {};
    return {intOr(*map, "wins", 0), intOr(*map, "losses", 0), intOr(*map, "draws", 0)};
}

DuelOpponent DuelOpponent::fromJson(const json::object& map)
{
    checkString(map, "id");
    DuelOpponent out;
    out.name = optString(map, "name").value_or(tr(QStringLiteral("Өрсөлдөгч")));
    out.avatarUrl = optString(map, "avatarUrl");
    out.isBot = optBool(map, "isBot").value_or(false);
    return out;
}

DuelInvite DuelInvite::fromJson(const json::object& map)
{
    DuelInvite out;
    out.inviteId = stringOr(map, "inviteId");
    const json::object* from = optObject(map, "from");
    out.id = from ? stringOr(*from, "id") : QString();
    out.name =
        (from ? optString(*from, "name") : std::nullopt).value_or(tr(QStringLiteral("Найз")));
    if (const auto wire = optString(map, "mode"))
        out.mode = DuelMode::fromWire(*wire);
    out.stranger = optBool(map, "stranger").value_or(false);
    out.subject = duelSubjectOf(optString(map, "subject"));
    checkNumber(map, "expiresAt");
    return out;
}

DuelRound DuelRound::fromJson(const json::object& map)
{
    DuelRound out;
    out.q = stringOr(map, "q");
    out.options = textList(map, "options");
    out.emoji = stringOr(map, "emoji");
    out.group = optString(map, "group");
    if (const json::array* list = optArray(map, "optionEmojis"))
        for (const json::value& item : *list)
            out.optionEmojis.push_back(item.is_null() ? QString() : textForm(item));
    if (const json::array* list = optArray(map, "optionColors")) {
        out.optionColors.emplace();
        for (const json::value& item : *list)
            out.optionColors->push_back(item.is_null() ? std::nullopt
                                                       : std::optional<QString>(textForm(item)));
    }
    out.taskId = optString(map, "taskId");
    out.imgs = EeshImage::listFrom(jsonf::present(map, "imgs"));
    out.text = EeshText::fromJson(jsonf::present(map, "text"));
    // A unit that is not a non-empty string is no unit rather than an error.
    if (const json::value* unit = jsonf::present(map, "unit");
        unit && unit->is_string() && !unit->as_string().empty())
        out.unit = jsonf::text(unit->as_string());
    return out;
}

std::optional<QString> DuelRound::eeshLabel() const
{
    if (!taskId)
        return std::nullopt;
    // A subject's prefix ("chem-2025-A-1") is no part of the label.
    const QStringList parts = eeshIdParts(*taskId);
    if (parts.size() < 3)
        return *taskId;
    return parts[0] + QLatin1Char(' ') + parts[1] + QStringLiteral(" №")
           + parts.mid(2).join(QLatin1Char('-'));
}

MemoryFace MemoryFace::fromJson(const json::object& map)
{
    MemoryFace out;
    out.side = stringOr(map, "side", QStringLiteral("R"));
    out.face = stringOr(map, "face");
    out.color = optString(map, "color");
    return out;
}

std::pair<std::optional<QString>, std::optional<QString>> MemoryFace::parts() const
{
    const qsizetype bar = face.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        return {face.left(bar), face.mid(bar + 1)};
    if (isPictureToken(face))
        return {face, std::nullopt};
    return {std::nullopt, face};
}

MemoryConfig MemoryConfig::fromJson(const json::object& map)
{
    checkNumber(map, "boardCount");
    return {intOr(map, "turnMs", 10000), intOr(map, "cols", 5)};
}

TugConfig TugConfig::fromJson(const json::object& map)
{
    checkNumber(map, "revealMs");
    return {intOr(map, "ropeLimit", 4), intOr(map, "roundMs", 15000)};
}

TugRound TugRound::fromJson(const json::object& map)
{
    return {intOr(map, "round", 0), stringOr(map, "q"), textList(map, "options")};
}

TugResult TugResult::fromJson(const json::object& map)
{
    checkNumber(map, "oppChoice");
    return {intOr(map, "round", 0), stringOr(map, "winner", QStringLiteral("none")),
            intOr(map, "correct", -1), optInt(map, "yourChoice")};
}

PeriodicDuelRound PeriodicDuelRound::fromJson(const json::object& map)
{
    checkString(map, "symbol");
    return {intOr(map, "number", 0), stringOr(map, "name")};
}

PeriodicDuelData PeriodicDuelData::fromJson(const json::object& map)
{
    PeriodicDuelData out;
    for (const json::object* item : objectList(map, "rounds"))
        out.rounds.push_back(PeriodicDuelRound::fromJson(*item));
    out.scopeMax = intOr(map, "scopeMax", 54);
    return out;
}

PoolElement PoolElement::fromJson(const json::object& map)
{
    const auto number = optInt(map, "number");
    if (!number)
        throw DataTypeError("'number' is missing");
    checkString(map, "category");
    PoolElement out;
    out.number = *number;
    out.symbol = stringOr(map, "symbol", QStringLiteral("?"));
    out.name = stringOr(map, "name");
    out.shortText = optString(map, "short");
    out.pic = optString(map, "pic");
    return out;
}

GuessWhoQuestion GuessWhoQuestion::fromJson(const json::object& map)
{
    return {stringOr(map, "id"), stringOr(map, "label")};
}

GuessWhoData GuessWhoData::fromJson(const json::object& map)
{
    const json::object* secret = optObject(map, "opponentSecret");
    if (!secret)
        throw DataTypeError("'opponentSecret' is missing");
    checkString(map, "firstTurnUserId");
    GuessWhoData out{{},
                     {},
                     PoolElement::fromJson(*secret),
                     intOr(map, "turnMs", 12000),
                     intOr(map, "maxWrong", 3)};
    for (const json::object* item : objectList(map, "pool"))
        out.pool.push_back(PoolElement::fromJson(*item));
    for (const json::object* item : objectList(map, "questions"))
        out.questions.push_back(GuessWhoQuestion::fromJson(*item));
    return out;
}

RpsConfig RpsConfig::fromJson(const json::object& map)
{
    return {intOr(map, "roundCount", 10), intOr(map, "roundMs", 6000), intOr(map, "pickMs", 4000)};
}

QaEntry QaEntry::fromJson(const json::object& map)
{
    return {stringOr(map, "byUserId"), stringOr(map, "qid"),
            optString(map, "answer") == QStringLiteral("yes")};
}

}  // namespace zirvel
