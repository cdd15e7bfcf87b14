#include "app/features/activities/content/content_readers.h"

#include "app/core/json/json_fields.h"
#include "app/core/json/json_text.h"
#include "app/core/theme/app_theme.h"

#include <QHash>
#include <cmath>
#include <limits>

namespace zirvel::content {

namespace json = boost::json;

const json::value* at(const json::object& o, std::string_view key)
{
    auto it = o.find(key);
    return it == o.end() ? nullptr : &it->value();
}

QString str(const json::value* v)
{
    if (!v || v->is_null())
        return {};
    return jsonf::textForm(*v);
}

QString strOr(const json::value* v, const QString& fallback)
{
    const QString text = str(v);
    return text.isEmpty() ? fallback : text;
}

int intOf(const json::value* v)
{
    if (!v || v->is_null())
        return 0;
    if (jsonf::isNumber(*v))
        return jsonf::truncated(*v);
    bool ok = false;
    const int n = str(v).trimmed().toInt(&ok);
    return ok ? n : 0;
}

double doubleOf(const json::value* v)
{
    if (!v || v->is_null())
        return 0;
    if (v->is_double())
        return std::isfinite(v->as_double()) ? v->as_double() : 0;
    if (v->is_int64())
        return double(v->as_int64());
    if (v->is_uint64())
        return double(v->as_uint64());
    bool ok = false;
    const double d = str(v).trimmed().toDouble(&ok);
    return ok && std::isfinite(d) ? d : 0;
}

std::vector<json::object> list(const json::value* v)
{
    std::vector<json::object> out;
    if (!v || !v->is_array())
        return out;
    for (const json::value& e : v->as_array())
        if (e.is_object())
            out.push_back(e.as_object());
    return out;
}

QMap<QString, int> intMap(const json::value* v)
{
    QMap<QString, int> out;
    if (!v || !v->is_object())
        return out;
    for (const auto& member : v->as_object())
        if (jsonf::isNumber(member.value()))
            out.insert(jsonf::text(member.key()), jsonf::truncated(member.value()));
    return out;
}

QStringList textList(const json::value* v)
{
    QStringList out;
    if (!v || !v->is_array())
        return out;
    for (const json::value& e : v->as_array())
        out << str(&e);
    return out;
}

std::optional<QString> optText(const json::value* v)
{
    if (!v || !v->is_string())
        return std::nullopt;
    QString text = jsonf::text(v->as_string());
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return text;
}

quint32 colorFromText(const QString& text, quint32 fallback)
{
    if (text.isEmpty())
        return fallback;
    if (!text.startsWith(QLatin1Char('#'))) {
        static const QHash<QString, quint32> names = {
            {QStringLiteral("water"), 0xFF3D84C6},   {QStringLiteral("color"), 0xFFE95A8F},
            {QStringLiteral("matter"), 0xFF0D9D88},  {QStringLiteral("atom"), 0xFF8E5CD4},
            {QStringLiteral("kitchen"), 0xFFE97A2B}, {QStringLiteral("safety"), 0xFFEAB308},
            {QStringLiteral("bubble"), 0xFF4DAEE5},  {QStringLiteral("nature"), 0xFF4F9E53},
            {QStringLiteral("primary"), 0xFFF0662B}, {QStringLiteral("primaryDeep"), 0xFFE05A24},
            {QStringLiteral("success"), 0xFF1A936F}, {QStringLiteral("danger"), 0xFFD94B3D},
            {QStringLiteral("accent"), 0xFFFFD166},  {QStringLiteral("warning"), 0xFFEAB308},
        };
        if (auto it = names.find(text); it != names.end())
            return it.value();
    }
    return hexToColor(text, fallback);
}

quint32 colorFromText(const json::value* text, quint32 fallback)
{
    if (!text || !text->is_string())
        return fallback;
    return colorFromText(jsonf::text(text->as_string()), fallback);
}

LessonCard LessonCard::fromMap(const json::object& m)
{
    return {strOr(m, "emoji", QString::fromUtf8("📘")), str(m, "heading"), str(m, "body")};
}

Flashcard Flashcard::fromMap(const json::object& m)
{
    return {str(m, "front"), str(m, "back"), str(m, "emoji")};
}

SortBin SortBin::fromMap(const json::object& m)
{
    return {str(m, "key"), str(m, "label"), strOr(m, "emoji", QString::fromUtf8("📦")),
            colorFromText(at(m, "color")), optText(at(m, "hint"))};
}

SortItem SortItem::fromMap(const json::object& m)
{
    return {str(m, "id"), str(m, "label"), strOr(m, "emoji", {}), str(m, "correct")};
}

MatchPair MatchPair::fromMap(const json::object& m)
{
    return {str(m, "id"), str(m, "left"), colorFromText(at(m, "leftColor"), 0xFF8E5CD4),
            str(m, "right")};
}

OrderItem OrderItem::fromMap(const json::object& m)
{
    return {str(m, "id"), str(m, "label"), strOr(m, "emoji", {})};
}

LabelTarget LabelTarget::fromMap(const json::object& m)
{
    const QString label = str(m, "label");
    return {strOr(m, "id", label), strOr(m, "emoji", QString::fromUtf8("•")), label};
}

LabStep LabStep::fromMap(const json::object& m)
{
    return {strOr(m, "emoji", QString::fromUtf8("🧪")), str(m, "text")};
}

LabQuestion LabQuestion::fromMap(const json::object& m)
{
    return {strOr(m, "q", str(m, "prompt")), textList(at(m, "options")), intOf(at(m, "correct"))};
}

ExplainerScene ExplainerScene::fromMap(const json::object& m)
{
    return {str(m, "image"), str(m, "caption")};
}

CalcProblem CalcProblem::fromMap(const json::object& m)
{
    CalcProblem p;
    p.prompt = strOr(m, "prompt", str(m, "q"));
    p.given = textList(at(m, "given"));
    p.formula = optText(at(m, "formula"));
    p.answer = doubleOf(at(m, "answer"));
    p.unit = str(m, "unit");
    if (const json::value* tolerance = at(m, "tolerance"); tolerance && !tolerance->is_null())
        p.tolerance = doubleOf(tolerance);
    p.hint = optText(at(m, "hint"));
    return p;
}

VolumeItem VolumeItem::fromMap(const json::object& m)
{
    VolumeItem item;
    item.volume = intOf(at(m, "volume"));
    if (m.contains("max"))
        item.max = intOf(at(m, "max"));
    if (const json::value* options = at(m, "options"); options && options->is_array())
        for (const json::value& e : options->as_array())
            item.options << intOf(&e);
    item.correct = intOf(at(m, "correct"));
    return item;
}

bool VolumeItem::valid() const
{
    return options.size() >= 2 && max > 0 && volume >= 0 && volume <= max && correct >= 0
           && correct < options.size();
}

BalanceTerm BalanceTerm::fromMap(const json::object& m)
{
    const int coeff = intOf(at(m, "coeff"));
    return {str(m, "formula"), coeff > 0 ? coeff : 1};
}

Simulator activitySimulatorRecord(const QString& title, const json::object& data)
{
    const QString sim = str(data, "sim");
    Simulator record;
    record.id = QStringLiteral("activity-sim-") + sim;
    record.title = title;
    record.slug = strOr(data, "slug", QString(sim).replace(QLatin1Char('_'), QLatin1Char('-')));
    record.kind = sim;
    record.description = str(data, "description");
    record.emoji = strOr(data, "emoji", QString::fromUtf8("🔬"));
    record.accentHex = strOr(data, "accent", QStringLiteral("#3D84C6"));
    record.subjectId = QStringLiteral("chem");
    return record;
}

}  // namespace zirvel::content
