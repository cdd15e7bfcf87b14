#include "app/data/models/duel_history.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::strict;

DuelHistoryItem DuelHistoryItem::fromJson(const json::object& map)
{
    static const json::object none;
    const json::object* me = jsonf::strict::optObject(map, "me");
    const json::object* opponent = jsonf::strict::optObject(map, "opponent");
    if (!me)
        me = &none;
    if (!opponent)
        opponent = &none;

    DuelHistoryItem out;
    out.id = optString(map, "id").value_or(QString());
    if (const auto wire = optString(map, "mode"))
        out.mode = DuelMode::fromWire(*wire);
    out.result = optString(map, "result").value_or(QString());
    out.endReason = optString(map, "endReason").value_or(QString());
    out.myScore = intOr(*me, "score", 0);
    out.opponentName = optString(*opponent, "name").value_or(tr(QStringLiteral("Өрсөлдөгч")));
    out.opponentIsBot = optBool(*opponent, "isBot").value_or(false);
    out.opponentScore = intOr(*opponent, "score", 0);
    if (const auto ended = optString(map, "endedAt"))
        out.endedAt = jsonf::parseIsoDate(*ended);
    out.subject = duelSubjectOf(optString(map, "subject"));
    return out;
}

DuelHistory DuelHistory::fromJson(const json::object& reply)
{
    DuelHistory out;
    out.stats = DuelStats::fromJson(jsonf::strict::optObject(reply, "stats"));
    for (const json::object* item : jsonf::strict::objectList(reply, "items"))
        out.items.push_back(DuelHistoryItem::fromJson(*item));
    return out;
}

}  // namespace zirvel
