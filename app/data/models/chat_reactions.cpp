#include "app/data/models/chat_reactions.h"

#include "app/core/json/json_fields.h"

#include <boost/json/object.hpp>

namespace zirvel {

namespace json = boost::json;

const QStringList& reactionKinds()
{
    static const QStringList kinds = {QStringLiteral("heart"), QStringLiteral("like"),
                                      QStringLiteral("haha"), QStringLiteral("angry"),
                                      QStringLiteral("sad")};
    return kinds;
}

QString reactionEmoji(const QString& kind)
{
    static const QStringList emoji = {QStringLiteral("\u2764\uFE0F"), QStringLiteral("👍"),
                                      QStringLiteral("😂"), QStringLiteral("😡"),
                                      QStringLiteral("😢")};
    const qsizetype i = reactionKinds().indexOf(kind);
    return i < 0 ? QString() : emoji[i];
}

ReactionCounts parseReactionCounts(const json::value* value)
{
    ReactionCounts out;
    if (!value || !value->is_object())
        return out;
    const json::object& o = value->as_object();
    for (const QString& kind : reactionKinds()) {
        const json::value* v = o.if_contains(kind.toStdString());
        if (!v || !jsonf::isNumber(*v))
            continue;
        // A fraction below one has no whole reaction in it.
        if (const int n = jsonf::truncated(*v); n > 0)
            out.emplace_back(kind, n);
    }
    return out;
}

std::optional<QString> parseMyReaction(const json::value* value)
{
    if (!value || !value->is_string())
        return std::nullopt;
    const QString kind = jsonf::text(value->as_string());
    if (!reactionKinds().contains(kind))
        return std::nullopt;
    return kind;
}

ReactionCounts applyMyReaction(const ReactionCounts& counts, const std::optional<QString>& previous,
                               const std::optional<QString>& next)
{
    std::vector<std::pair<QString, int>> copy = counts;
    const auto find = [&](const QString& kind) {
        return std::find_if(copy.begin(), copy.end(),
                            [&](const auto& p) { return p.first == kind; });
    };
    if (previous) {
        if (auto it = find(*previous); it != copy.end()) {
            if (it->second <= 1)
                copy.erase(it);
            else
                --it->second;
        }
    }
    if (next) {
        if (auto it = find(*next); it != copy.end())
            ++it->second;
        else
            copy.emplace_back(*next, 1);
    }
    ReactionCounts out;
    for (const QString& kind : reactionKinds())
        if (auto it = find(kind); it != copy.end())
            out.push_back(*it);
    return out;
}

std::optional<ChatReward> ChatReward::fromJson(const json::value* value)
{
    if (!value || !value->is_object())
        return std::nullopt;
    const json::object& o = value->as_object();
    const json::value* kind = o.if_contains("kind");
    const json::value* slug = o.if_contains("slug");
    if (!kind || !kind->is_string()
        || (kind->as_string() != "badge" && kind->as_string() != "sticker"))
        return std::nullopt;
    if (!slug || !slug->is_string() || slug->as_string().empty())
        return std::nullopt;
    return ChatReward{jsonf::text(kind->as_string()), jsonf::text(slug->as_string())};
}

json::value ChatReward::toJson() const
{
    return json::object{{"kind", jsonf::jstr(kind)}, {"slug", jsonf::jstr(slug)}};
}

}  // namespace zirvel
