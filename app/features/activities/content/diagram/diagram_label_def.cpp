#include "app/features/activities/content/diagram/diagram_label_def.h"

#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "platform/ui/text/unicode.h"

#include <QSet>

#include <cmath>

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
        t.pin = region->pin;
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
    using platform::ui::normalizeAnswer;
    const auto oneDot = [](QPointF a, QPointF b) {
        return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
    };
    std::vector<bool> out(targets.size(), false);
    std::vector<bool> grouped(targets.size(), false);
    for (size_t i = 0; i < targets.size(); ++i) {
        if (grouped[i])
            continue;
        // The slots sharing this one's dot, and the labels they expect between them.
        std::vector<size_t> group;
        QStringList expected;
        for (size_t j = i; j < targets.size(); ++j)
            if (!grouped[j] && oneDot(targets[i].pin, targets[j].pin)) {
                grouped[j] = true;
                group.push_back(j);
                expected << normalizeAnswer(targets[j].label);
            }
        for (size_t j : group) {
            if (j >= placed.size() || !placed[j])
                continue;
            const qsizetype at = expected.indexOf(normalizeAnswer(*placed[j]));
            if (at < 0)
                continue;
            expected.removeAt(at);
            out[j] = true;
        }
    }
    return out;
}

}  // namespace zirvel::biokit
