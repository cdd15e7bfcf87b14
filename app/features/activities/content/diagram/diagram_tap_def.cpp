#include "app/features/activities/content/diagram/diagram_tap_def.h"

#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "platform/ui/text/unicode.h"

#include <QSet>

namespace zirvel::biokit {
namespace {

const boost::json::value* member(const boost::json::object& o, std::string_view key)
{
    const auto* v = o.if_contains(key);
    return v && !v->is_null() ? v : nullptr;
}

std::optional<QString> optional(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

QStringList answersOf(const boost::json::value* v)
{
    QStringList out;
    const auto add = [&](const boost::json::value& e) {
        const QString id = bioStr(&e);
        if (!id.isEmpty() && !out.contains(id))
            out << id;
    };
    if (v && v->is_array()) {
        for (const auto& e : v->get_array())
            add(e);
    } else if (v) {
        add(*v);
    }
    return out;
}

}  // namespace

std::optional<DiagramTapDef> DiagramTapDef::tryParse(const boost::json::object& content,
                                                       const Diagram& diagram)
{
    DiagramTapDef def;
    def.diagram = diagram;
    def.mode = bioStr(member(content, "mode"));
    if (def.mode.isEmpty())
        def.mode = QStringLiteral("pick");  // l10n: source only
    if (def.mode != u"pick" && def.mode != u"path")
        return std::nullopt;
    const auto hint = optional(bioStr(member(content, "hint")));
    const auto isRegion = [&](const QString& id) { return diagram.region(id) != nullptr; };
    const auto addRegion = [&](const QString& id) {
        if (!def.regions.contains(id))
            def.regions << id;
    };

    if (const auto* r = member(content, "regions"); r && r->is_array()) {
        for (const auto& e : r->get_array()) {
            const QString id = bioStr(&e);
            if (isRegion(id))
                addRegion(id);
        }
    }
    if (def.regions.isEmpty()) {
        for (const auto& region : diagram.regions)
            def.regions << region.key;
    }

    if (!def.pickMode()) {
        const auto* seq = member(content, "sequence");
        if (!seq || !seq->is_array() || seq->get_array().size() < 2)
            return std::nullopt;
        for (const auto& e : seq->get_array()) {
            const QString id = bioStr(&e);
            // A step equal to the one before can never be tapped: a second tap on the same
            // region takes the first back.
            if (!isRegion(id) || (!def.sequence.isEmpty() && def.sequence.last() == id))
                return std::nullopt;
            def.sequence << id;
            addRegion(id);
        }
        def.prompt = bioStr(member(content, "prompt"));
        def.hint = hint;
        if (const auto* c = member(content, "captions"); c && c->is_array()) {
            for (const auto& e : c->get_array()) {
                if (def.captions.size() >= def.sequence.size())
                    break;
                def.captions << bioStr(&e);
            }
        }
        return def;
    }

    const boost::json::value* questions = member(content, "rounds");
    const bool fromRounds = questions != nullptr;
    if (!questions)
        questions = member(content, "targets");
    if (!questions)
        questions = member(content, "prompts");
    if (!questions || !questions->is_array())
        return std::nullopt;

    QHash<QString, QString> explanations;
    if (const auto* e = member(content, "explain"); e && e->is_object()) {
        for (const auto& [key, value] : e->get_object()) {
            const QString text = bioStr(&value);
            if (!text.isEmpty())
                explanations.insert(jsonf::text(key), text);
        }
    }

    QHash<QString, int> setUses;
    for (const auto& entry : questions->get_array()) {
        TapPrompt q;
        q.fromRounds = fromRounds;
        QString prompt;
        if (entry.is_object()) {
            const auto& o = entry.get_object();
            const auto* answer = member(o, "answer");
            if (!answer)
                answer = member(o, "region");
            if (!answer)
                answer = member(o, "id");
            q.answers = answersOf(answer);
            prompt = bioStr(member(o, "prompt"));
            q.hint = optional(bioStr(member(o, "hint")));
            if (const auto* ex = member(o, "explain"); ex && ex->is_string())
                q.explain = bioStr(ex);
        } else {
            q.answers = answersOf(&entry);
        }
        if (q.answers.isEmpty() || !std::all_of(q.answers.begin(), q.answers.end(), isRegion))
            continue;
        const QString label = diagram.region(q.answers.first())->label.trimmed();
        if ((label.isEmpty() || q.answers.size() > 1) && prompt.isEmpty())
            continue;
        q.name = label.isEmpty() ? prompt : label;
        q.prompt = prompt.isEmpty()
                       ? trArgs(QStringLiteral("{0} хаана байна вэ?"), {tr(label)})
                       : prompt;
        for (const QString& a : q.answers) {
            if (explanations.contains(a))
                q.notes.insert(a, explanations.value(a));
            addRegion(a);
        }
        if (q.answers.size() > 1) {
            QStringList sorted = q.answers;
            sorted.sort();
            if (++setUses[sorted.join(u'|')] > q.answers.size())
                return std::nullopt;
        }
        def.prompts.push_back(std::move(q));
    }
    if (def.prompts.empty())
        return std::nullopt;
    return def;
}

bool DiagramTapDef::same(const QString& tapped, const QString& expected) const
{
    if (tapped == expected)
        return true;
    const DiagramRegion* a = diagram.region(tapped);
    const DiagramRegion* b = diagram.region(expected);
    if (!a || !b)
        return false;
    const QString label = platform::ui::normalizeAnswer(a->label);
    return !label.isEmpty() && label == platform::ui::normalizeAnswer(b->label);
}

std::optional<QString> DiagramTapDef::pickMatch(int question,
                                                 const std::optional<QString>& tapped,
                                                 const QSet<QString>& used) const
{
    if (question < 0 || question >= int(prompts.size()) || !tapped)
        return std::nullopt;
    const QStringList& answers = prompts[size_t(question)].answers;
    for (const QString& answer : answers) {
        if ((answers.size() == 1 || !used.contains(answer)) && same(*tapped, answer))
            return answer;
    }
    return std::nullopt;
}

int DiagramTapDef::pathMatches(const QStringList& taps) const
{
    int n = 0;
    for (qsizetype i = 0; i < std::min(taps.size(), sequence.size()); ++i)
        n += same(taps[i], sequence[i]) ? 1 : 0;
    return n;
}

bool DiagramTapDef::pathCorrect(const QStringList& taps) const
{
    return taps.size() == sequence.size() && pathMatches(taps) == sequence.size();
}

std::vector<int> DiagramTapDef::wrongPathSteps(const QStringList& taps) const
{
    std::vector<int> wrong;
    for (qsizetype i = 0; i < taps.size(); ++i) {
        if (i >= sequence.size() || !same(taps[i], sequence[i]))
            wrong.push_back(int(i));
    }
    return wrong;
}

bool DiagramTapDef::hasReview() const
{
    if (pickMode()) {
        return std::any_of(prompts.begin(), prompts.end(), [](const TapPrompt& q) {
            return !q.explain.isEmpty() || !q.notes.isEmpty();
        });
    }
    return std::any_of(captions.begin(), captions.end(),
                       [](const QString& c) { return !c.isEmpty(); });
}

}  // namespace zirvel::biokit
