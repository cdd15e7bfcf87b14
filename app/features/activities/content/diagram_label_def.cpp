#include "app/features/activities/content/diagram_label_def.h"

#include "app/features/activities/content/bio_activity_kit_numbers.h"
#include "platform/ui/text/unicode.h"

#include <QSet>

namespace zirvel::biokit {
namespace {

const boost::json::value* member(const boost::json::object& o, std::string_view key)
{
    const auto* v = o.if_contains(key);
    return v && !v->is_null() ? v : nullptr;
}

}  // namespace

std::optional<DiagramLabelDef> DiagramLabelDef::tryParse(const boost::json::object& content,
                                                           const Diagram& diagram)
{
    DiagramLabelDef def;
    def.mode = bioStr(member(content, "mode"));
    if (def.mode.isEmpty())
        def.mode = QStringLiteral("pins");  // l10n: source only
    if (def.mode != u"pins" && def.mode != u"numbered")
        return std::nullopt;
    const auto* targets = member(content, "targets");
    if (!targets || !targets->is_array())
        return std::nullopt;

    QSet<QString> taken;
    for (const auto& entry : targets->get_array()) {
        DiagramLabelTarget t;
        if (entry.is_object()) {
            const auto& o = entry.get_object();
            const auto* region = member(o, "region");
            t.region = bioStr(region ? region : member(o, "id"));
            t.label = bioStr(member(o, "label"));
            t.side = bioStr(member(o, "side"));
            if (t.side != u"left" && t.side != u"right")
                t.side.clear();
        } else {
            t.region = bioStr(&entry);
        }
        const DiagramRegion* region = diagram.region(t.region);
        if (!region || taken.contains(t.region))
            continue;
        if (t.label.isEmpty())
            t.label = region->label.trimmed();
        if (t.label.isEmpty())
            continue;
        taken.insert(t.region);
        def.targets.push_back(std::move(t));
    }
    if (def.targets.size() < 2)
        return std::nullopt;

    QSet<QString> seen;
    for (const auto& t : def.targets)
        seen.insert(platform::ui::normalizeAnswer(t.label));
    if (const auto* d = member(content, "distractors"); d && d->is_array()) {
        for (const auto& e : d->get_array()) {
            const QString text = bioStr(&e);
            const QString key = platform::ui::normalizeAnswer(text);
            if (text.isEmpty() || seen.contains(key))
                continue;
            seen.insert(key);
            def.distractors << text;
        }
    }
    return def;
}

std::vector<bool> DiagramLabelDef::check(const std::vector<std::optional<QString>>& placed) const
{
    std::vector<bool> out;
    out.reserve(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        out.push_back(i < placed.size() && placed[i] &&
                      platform::ui::normalizeAnswer(*placed[i]) ==
                          platform::ui::normalizeAnswer(targets[i].label));
    }
    return out;
}

}  // namespace zirvel::biokit
