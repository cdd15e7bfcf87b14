#include "app/features/activities/content/fill/fill_slots_def.h"

#include "app/core/json/json_text.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "app/features/activities/content/content_readers.h"
#include "platform/ui/text/unicode.h"

#include <cmath>

namespace zirvel::biokit {
namespace {

const boost::json::value* member(const boost::json::object& o, std::string_view key)
{
    const auto* v = o.if_contains(key);
    return v && !v->is_null() ? v : nullptr;
}

QStringList nonEmptyTexts(const boost::json::value* v)
{
    QStringList out;
    if (!v || !v->is_array())
        return out;
    for (const auto& e : v->get_array()) {
        const QString t = bioStr(&e);
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

std::optional<FillSlot> readSlot(const boost::json::object& o, bool caseSensitive)
{
    FillSlot slot;
    slot.caseSensitive = caseSensitive;
    const auto* answer = member(o, "answer");
    if (answer && answer->is_number())
        slot.num = bioNum(answer);
    else if (const auto n = bioNum(member(o, "num")))
        slot.num = n;
    if (!slot.num) {
        const QString text = answer && answer->is_string() ? bioStr(answer) : QString();
        if (text.isEmpty())
            return std::nullopt;
        slot.answer = text;
    }
    slot.accept = nonEmptyTexts(member(o, "accept"));
    slot.tol = std::abs(bioNum(member(o, "tol")).value_or(0));
    slot.unit = bioStr(member(o, "unit"));
    return slot;
}

std::optional<FillPart> readPart(const boost::json::value& v, bool caseSensitive,
                                 std::vector<FillSlot>& slots)
{
    if (v.is_string())
        return FillPart{jsonf::text(v.get_string())};
    if (v.is_number())
        return FillPart{bioStr(&v)};
    if (!v.is_object())
        return std::nullopt;
    auto slot = readSlot(v.get_object(), caseSensitive);
    if (!slot)
        return std::nullopt;
    slot->index = int(slots.size());
    slots.push_back(*slot);
    return FillPart{{}, slot->index};
}

}  // namespace

bool FillSlot::isCorrect(const std::optional<QString>& value) const
{
    if (!value)
        return false;
    if (num) {
        const auto typed = parseEntry(*value);
        return typed && withinTol(*typed, *num, tol);
    }
    const QString given = platform::ui::normalizeAnswer(*value, caseSensitive);
    if (given == platform::ui::normalizeAnswer(answer.value_or(QString()), caseSensitive))
        return true;
    for (const QString& a : accept) {
        if (given == platform::ui::normalizeAnswer(a, caseSensitive))
            return true;
    }
    return false;
}

std::optional<FillSlotsDef> FillSlotsDef::tryParse(const boost::json::object& content)
{
    FillSlotsDef def;
    def.layout = bioStr(member(content, "layout"));
    if (def.layout.isEmpty())
        def.layout = QStringLiteral("sentence");  // l10n: source only
    if (def.layout != u"sentence" && def.layout != u"table" && def.layout != u"equation")
        return std::nullopt;
    const auto flag = [&](std::string_view key) {
        const auto* v = member(content, key);
        return v && v->is_bool() && v->get_bool();
    };
    def.reuse = flag("reuse");
    const bool caseSensitive = flag("caseSensitive");

    const auto* rows = member(content, "rows");
    if (!rows && def.layout == u"sentence")
        rows = member(content, "sentences");
    if (!rows || !rows->is_array())
        return std::nullopt;
    for (const auto& raw : rows->get_array()) {
        std::vector<FillPart> row;
        if (raw.is_string()) {
            row.push_back({jsonf::text(raw.get_string())});
        } else if (raw.is_array()) {
            for (const auto& p : raw.get_array()) {
                if (auto part = readPart(p, caseSensitive, def.slots))
                    row.push_back(*part);
            }
        }
        if (!row.empty())
            def.rows.push_back(std::move(row));
    }
    if (def.slots.empty())
        return std::nullopt;

    if (const auto* h = member(content, "header"); h && h->is_array()) {
        for (const auto& e : h->get_array())
            def.header << bioStr(&e);
    }
    if (const auto* c = member(content, "headerColors"); c && c->is_array()) {
        for (const auto& e : c->get_array()) {
            const QString name = e.is_string() ? bioStr(&e) : QString();
            def.headerColors.push_back(
                name.isEmpty() ? std::nullopt
                               : std::optional(QColor::fromRgba(content::colorFromText(name))));
        }
    }

    const auto* bank = member(content, "bank");
    def.bank = nonEmptyTexts(bank);
    QStringList pool = def.bank;
    for (const FillSlot& slot : def.slots) {
        if (slot.numeric())
            continue;
        QStringList& search = def.reuse ? def.bank : pool;
        const auto found = std::find_if(search.begin(), search.end(),
                                        [&](const QString& chip) { return slot.isCorrect(chip); });
        if (found == search.end())
            def.bank << *slot.answer;
        else if (!def.reuse)
            pool.erase(found);
    }
    if (!bank || !bank->is_array())
        def.bank << nonEmptyTexts(member(content, "distractors"));
    return def;
}

std::vector<bool> FillSlotsDef::check(const std::vector<std::optional<QString>>& values) const
{
    std::vector<bool> out;
    out.reserve(slots.size());
    for (const FillSlot& slot : slots)
        out.push_back(slot.index < int(values.size()) && slot.isCorrect(values[slot.index]));
    return out;
}

}  // namespace zirvel::biokit
