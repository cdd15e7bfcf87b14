#include "app/data/models/moderation.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

namespace zirvel {

namespace json = boost::json;

namespace {
std::optional<QString> trimmedText(const json::value* v)
{
    if (!v || !v->is_string())
        return std::nullopt;
    const QString text = jsonf::text(v->as_string()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return text;
}
}  // namespace

std::optional<Poll> Poll::fromJson(const json::value* value)
{
    if (!value || !value->is_object())
        return std::nullopt;
    const json::object& o = value->as_object();
    const json::value* id = o.if_contains("id");
    const auto question = trimmedText(o.if_contains("question"));
    const json::value* options = o.if_contains("options");
    if (!id || !id->is_string() || id->as_string().empty() || !question || !options
        || !options->is_array() || options->as_array().size() < 2)
        return std::nullopt;
    Poll poll{jsonf::text(id->as_string()), *question, {}};
    for (const json::value& item : options->as_array()) {
        const auto option = trimmedText(&item);
        if (!option)
            return std::nullopt;
        poll.options.push_back(*option);
    }
    return poll;
}

std::optional<ModNotice> ModNotice::fromJson(const json::value& value)
{
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.as_object();
    const json::value* id = o.if_contains("id");
    const json::value* text = o.if_contains("text");
    if (!id || !id->is_string() || !text || !text->is_string() || text->as_string().empty())
        return std::nullopt;
    const json::value* kind = o.if_contains("kind");
    const bool ban = kind && kind->is_string() && kind->as_string() == "ban";
    return ModNotice{jsonf::text(id->as_string()),
                     ban ? QStringLiteral("ban") : QStringLiteral("warning"),
                     jsonf::text(text->as_string()), jsonf::strict::optInt(o, "days")};
}

std::vector<ModNotice> ModNotice::listFrom(const json::value* value)
{
    std::vector<ModNotice> out;
    if (!value || !value->is_array())
        return out;
    for (const json::value& item : value->as_array())
        if (auto notice = fromJson(item))
            out.push_back(std::move(*notice));
    return out;
}

QString ModNotice::title() const
{
    return isBan() ? tr(QStringLiteral("Чат бичих эрх хаагдлаа")) : tr(QStringLiteral("Сануулга"));
}

std::optional<QString> ModNotice::periodLabel() const
{
    if (!isBan() || !days)
        return std::nullopt;
    if (*days == 0)
        return tr(QStringLiteral("Бүрмөсөн"));
    if (*days == 1)
        return tr(QStringLiteral("1 өдөр"));
    return trCount(QStringLiteral("{0} хоног"), *days);
}

}  // namespace zirvel
