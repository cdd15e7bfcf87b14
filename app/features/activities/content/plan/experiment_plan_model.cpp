#include "app/features/activities/content/plan/experiment_plan_model.h"

#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/ui/text/number_format.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zirvel::biokit {

namespace json = boost::json;

namespace {

constexpr size_t kMaxParts = 4;

const json::value* member(const json::object& o, std::string_view key)
{
    return o.if_contains(key);
}

bool present(const json::value* v)
{
    return v && !v->is_null();
}

// Messages are for content authors; the game never shows them.
QString msg(const char* source, const QStringList& args = {})
{
    return trArgs(QString::fromUtf8(source), args);
}

QString text(const json::value* v)
{
    return v && v->is_string() ? jsonf::text(v->get_string()) : QString();
}

bool isInteger(const json::value& v)
{
    return v.is_int64() || v.is_uint64();
}

std::int64_t integerOf(const json::value& v)
{
    return v.is_int64() ? v.get_int64()
                        : std::int64_t(std::min<std::uint64_t>(v.get_uint64(), 1ull << 40));
}

const json::array* listOf(const json::value* v, size_t lo, size_t hi)
{
    const json::array* a = v ? v->if_array() : nullptr;
    return a && a->size() >= lo && a->size() <= hi ? a : nullptr;
}

// A text that is not blank, at most `max` long once trimmed, and without an ellipsis.
void textRule(QStringList& out, const QString& name, const json::value* v, int max)
{
    const QString t = text(v).trimmed();
    if (!v || !v->is_string() || t.isEmpty())
        // l10n: source only
        out << msg("{0}: хоосон", {name});
    else if (t.size() > max)
        // l10n: source only
        out << msg("{0}: {1} > {2} тэмдэгт",
                   {name, QString::number(t.size()), QString::number(max)});
    else if (t.contains(u'…') || t.contains(QStringLiteral("...")))
        // l10n: source only
        out << msg("{0}: «…» хориотой", {name});
}

QStringList validateResults(const QString& path, const json::value* value)
{
    QStringList out;
    const json::object* map = value ? value->if_object() : nullptr;
    if (!map)
        // l10n: source only
        return {msg("{0}: объект биш", {path})};
    const json::value* head = member(*map, "head");
    if (!head || !head->is_string() || text(head).trimmed().isEmpty())
        // l10n: source only
        out << msg("{0}.head: хоосон", {path});
    if (head && head->is_string() && text(head).size() > 22)
        // l10n: source only
        out << msg("{0}.head: > 22 тэмдэгт", {path});
    const json::array* rows = listOf(member(*map, "rows"), 2, 6);
    if (!rows) {
        // l10n: source only
        out << msg("{0}.rows: 2–6 мөр", {path});
        return out;
    }
    std::optional<int> repeats;
    for (size_t j = 0; j < rows->size(); ++j) {
        const QString index = QString::number(j);
        const json::array* row = (*rows)[j].if_array();
        if (!row || row->size() < 2 || !(*row)[0].is_string()) {
            // l10n: source only
            out << msg("{0}.rows[{1}]: [\"нэр\", тоо, …]", {path, index});
            continue;
        }
        if (text(&(*row)[0]).size() > 14)
            // l10n: source only
            out << msg("{0}.rows[{1}][0]: > 14 тэмдэгт", {path, index});
        if (std::any_of(row->begin() + 1, row->end(), [](const json::value& v) {
                return !v.is_number() || !std::isfinite(v.to_number<double>());
            }))
            // l10n: source only
            out << msg("{0}.rows[{1}]: утга тоо биш", {path, index});
        const int count = int(row->size()) - 1;
        if (repeats && *repeats != count)
            // l10n: source only
            out << msg("{0}.rows[{1}]: давталтын тоо бусадтай зөрсөн", {path, index});
        if (!repeats)
            repeats = count;
    }
    if (repeats && *repeats > 5)
        // l10n: source only
        out << msg("{0}.rows: ≤ 5 давталт", {path});
    if (repeats == 1 && text(member(*map, "measure")).trimmed().isEmpty())
        // l10n: source only
        out << msg("{0}.measure: давталтгүй хүснэгтэд утгын баганын нэр заавал", {path});
    if (repeats && *repeats > 1
        && !(member(*map, "unit") && member(*map, "unit")->is_string()))
        // l10n: source only
        out << msg("{0}.unit: дунджийн нэгж заавал", {path});
    const json::value* outliers = member(*map, "outliers");
    if (!present(outliers))
        return out;
    if (!outliers->is_array()) {
        // l10n: source only
        out << msg("{0}.outliers: [[мөр, утга], …]", {path});
        return out;
    }
    std::map<std::int64_t, int> counted;
    for (const json::value& entry : outliers->get_array()) {
        const json::array* pair = entry.if_array();
        if (!pair || pair->size() != 2 || !isInteger((*pair)[0]) || !isInteger((*pair)[1])) {
            // l10n: source only
            out << msg("{0}.outliers: [[мөр, утга], …]", {path});
            continue;
        }
        const auto row = integerOf((*pair)[0]);
        const auto column = integerOf((*pair)[1]);
        if (row >= 0 && row < std::int64_t(rows->size()) && repeats && column >= 0
            && column < *repeats)
            ++counted[row];  // a repeated entry counts again
        else
            // l10n: source only
            out << msg("{0}.outliers: индекс хүснэгтээс гадуур", {path});
    }
    if (repeats) {
        for (std::int64_t row = 0; row < std::int64_t(rows->size()); ++row) {
            if (*repeats - counted[row] < 2) {
                // l10n: source only
                out << msg("{0}.outliers: мөр бүрт дор хаяж 2 утга дунджид үлдэнэ", {path});
                break;
            }
        }
    }
    return out;
}

void validateVariables(QStringList& out, const QString& path, const json::object& part)
{
    const json::array* rows = listOf(member(part, "rows"), 3, 6);
    if (!rows) {
        // l10n: source only
        out << msg("{0}.rows: 3–6 мөр", {path});
        return;
    }
    QStringList seen;
    int iv = 0, dv = 0, cv = 0;
    for (size_t j = 0; j < rows->size(); ++j) {
        const QString index = QString::number(j);
        const json::object* row = (*rows)[j].if_object();
        if (!row) {
            // l10n: source only
            out << msg("{0}.rows[{1}]: объект биш", {path, index});
            continue;
        }
        const json::value* label = member(*row, "label");
        textRule(out, path + QStringLiteral(".rows[") + index + QStringLiteral("].label"), label, 34);
        if (label && label->is_string()) {
            const QString form = text(label).trimmed().toLower();
            if (seen.contains(form))
                // l10n: source only
                out << msg("{0}.rows[{1}].label: давхардсан", {path, index});
            seen << form;
        }
        const auto role = epRoleFrom(text(member(*row, "role")));
        if (!role)
            out << path + QStringLiteral(".rows[") + index + QStringLiteral("].role: iv | dv | cv");
        else
            ++(*role == EpRole::iv ? iv : *role == EpRole::dv ? dv : cv);
    }
    if (iv != 1)
        // l10n: source only
        out << msg("{0}: яг 1 iv (бие даасан хувьсагч)", {path});
    if (dv != 1)
        // l10n: source only
        out << msg("{0}: яг 1 dv (хамааралтай хувьсагч)", {path});
    if (cv == 0)
        // l10n: source only
        out << msg("{0}: дор хаяж 1 cv (тогтмол хувьсагч)", {path});
}

void validatePick(QStringList& out, const QString& path, const json::object& part)
{
    const json::array* lines = listOf(member(part, "lines"), 3, 6);
    if (!lines) {
        // l10n: source only
        out << msg("{0}.lines: 3–6 мөр", {path});
        return;
    }
    for (size_t j = 0; j < lines->size(); ++j)
        textRule(out, path + QStringLiteral(".lines[%1]").arg(j), &(*lines)[j], 64);
    const json::value* answer = member(part, "answer");
    const json::array* list = answer ? answer->if_array() : nullptr;
    const auto n = std::int64_t(lines->size());
    if (!list || list->empty() || std::any_of(list->begin(), list->end(), [n](const json::value& v) {
            return !isInteger(v) || integerOf(v) < 0 || integerOf(v) >= n;
        })) {
        // l10n: source only
        out << msg("{0}.answer: мөрийн индексийн жагсаалт", {path});
        return;
    }
    std::set<std::int64_t> distinct;
    for (const json::value& v : *list)
        distinct.insert(integerOf(v));
    if (distinct.size() != list->size())
        // l10n: source only
        out << msg("{0}.answer: давхардсан индекс", {path});
    else if (n - std::int64_t(list->size()) < 2)
        // l10n: source only
        out << msg("{0}.answer: дор хаяж 2 мөр хариу биш байх ёстой (бүгдийг дарж давахгүй)",
                   {path});
}

void validateChoice(QStringList& out, const QString& path, const json::object& part)
{
    const json::value* results = member(part, "results");
    const bool hasResults = present(results);
    const json::array* options = listOf(member(part, "options"), 2, 4);
    if (!options) {
        // l10n: source only
        out << msg("{0}.options: 2–4 сонголт", {path});
        return;
    }
    std::set<QString> distinct;
    for (size_t j = 0; j < options->size(); ++j) {
        const json::value& option = (*options)[j];
        textRule(out, path + QStringLiteral(".options[%1]").arg(j), &option, hasResults ? 40 : 48);
        if (option.is_string())
            distinct.insert(text(&option).trimmed().toLower());
    }
    if (distinct.size() < options->size())
        // l10n: source only
        out << msg("{0}.options: давхардсан сонголт", {path});
    const json::value* correct = member(part, "correct");
    if (!correct || !isInteger(*correct) || integerOf(*correct) < 0
        || integerOf(*correct) >= std::int64_t(options->size()))
        // l10n: source only
        out << msg("{0}.correct: сонголтын индекс", {path});
    if (hasResults)
        out << validateResults(path + QStringLiteral(".results"), results);
}

// The correctly rounded sum (Shewchuk's partials, as Python's math.fsum): a plain running sum of
// values such as 1002.95 and 1002.96 drifts off the true mean and rounds a tie the wrong way.
double exactSum(const std::vector<double>& values)
{
    std::vector<double> partials;
    for (double x : values) {
        size_t i = 0;
        for (double y : partials) {
            if (std::fabs(x) < std::fabs(y))
                std::swap(x, y);
            const double hi = x + y;
            const double lo = y - (hi - x);
            if (lo != 0)
                partials[i++] = lo;
            x = hi;
        }
        partials.resize(i);
        partials.push_back(x);
    }
    if (partials.empty())
        return 0;
    size_t n = partials.size() - 1;
    double hi = partials[n];
    double lo = 0;
    while (n > 0) {
        const double x = hi;
        const double y = partials[--n];
        hi = x + y;
        const double yr = hi - x;
        lo = y - yr;
        if (lo != 0)
            break;
    }
    // Half-way between two doubles: round by the sign of the next partial.
    if (n > 0 && ((lo < 0 && partials[n - 1] < 0) || (lo > 0 && partials[n - 1] > 0))) {
        const double y = lo * 2;
        const double x = hi + y;
        if (y == x - hi)
            hi = x;
    }
    return hi;
}

QString loose(const json::value* v)
{
    return text(v).trimmed();
}

EpResults readResults(const json::object& map)
{
    EpResults r;
    r.head = loose(member(map, "head"));
    r.unit = loose(member(map, "unit"));
    r.measure = loose(member(map, "measure"));
    if (const json::value* rows = member(map, "rows"); rows && rows->is_array())
        for (const json::value& item : rows->get_array()) {
            const json::array* row = item.if_array();
            if (!row || row->empty())
                continue;
            EpResultRow out;
            out.label = loose(&(*row)[0]);
            for (size_t k = 1; k < row->size(); ++k)
                out.values.push_back((*row)[k].is_number() ? (*row)[k].to_number<double>() : 0);
            r.rows.push_back(std::move(out));
        }
    if (const json::value* outliers = member(map, "outliers"); outliers && outliers->is_array())
        for (const json::value& entry : outliers->get_array())
            if (const json::array* pair = entry.if_array();
                pair && pair->size() == 2 && isInteger((*pair)[0]) && isInteger((*pair)[1]))
                r.outliers.insert({int(integerOf((*pair)[0])), int(integerOf((*pair)[1]))});
    return r;
}

}  // namespace

std::optional<EpRole> epRoleFrom(const QString& text)
{
    if (text == u"iv")
        return EpRole::iv;
    if (text == u"dv")
        return EpRole::dv;
    if (text == u"cv")
        return EpRole::cv;
    return std::nullopt;
}

QString epRoleTitle(EpRole role, bool simple)
{
    switch (role) {
    case EpRole::iv:
        return tr(simple ? QStringLiteral("Өөрчлөх нөхцөл") : QStringLiteral("Бие даасан хувьсагч"));
    case EpRole::dv:
        return tr(simple ? QStringLiteral("Хэмжих зүйл") : QStringLiteral("Хамааралтай хувьсагч"));
    case EpRole::cv:
        break;
    }
    return tr(simple ? QStringLiteral("Тогтмол байлгах нөхцөл") : QStringLiteral("Тогтмол хувьсагч"));
}

bool EpVariablesPart::complete(const EpRoles& roles) const
{
    if (roles.size() < rows.size())
        return false;
    return std::all_of(roles.begin(), roles.begin() + std::ptrdiff_t(rows.size()),
                       [](const std::optional<EpRole>& r) { return r.has_value(); });
}

std::set<int> EpVariablesPart::wrongRows(const EpRoles& roles) const
{
    std::set<int> out;
    for (size_t i = 0; i < rows.size() && i < roles.size(); ++i)
        if (roles[i] && *roles[i] != rows[i].role)
            out.insert(int(i));
    return out;
}

bool EpVariablesPart::check(const EpRoles& roles) const
{
    return complete(roles) && wrongRows(roles).empty();
}

QString EpVariablesPart::answerText(bool simple) const
{
    QStringList pieces;
    for (EpRole role : {EpRole::iv, EpRole::dv, EpRole::cv}) {
        QStringList labels;
        for (const EpVarRow& row : rows)
            if (row.role == role)
                labels << row.label;
        pieces << epRoleTitle(role, simple) + QStringLiteral(": ") + labels.join(QStringLiteral(", "))
                      + u'.';
    }
    return pieces.join(u' ');
}

QString EpPickPart::answerText() const
{
    QStringList out;
    for (int i : answer)
        if (i >= 0 && i < lines.size())
            out << lines[i];
    return out.join(QStringLiteral("; "));
}

int EpResults::decimals() const
{
    int most = 0;
    for (const EpResultRow& row : rows)
        for (double v : row.values) {
            int k = 2;
            for (int d = 0; d <= 1; ++d) {
                const double scaled = v * std::pow(10.0, d);
                if (std::fabs(scaled - std::round(scaled)) < 1e-6) {
                    k = d;
                    break;
                }
            }
            most = std::max(most, k);
        }
    return most;
}

double EpResults::mean(int row) const
{
    if (row < 0 || row >= int(rows.size()))
        return std::nan("");
    std::vector<double> kept;
    const auto& values = rows[size_t(row)].values;
    for (size_t j = 0; j < values.size(); ++j)
        if (!outliers.count({row, int(j)}))
            kept.push_back(values[j]);
    return kept.empty() ? std::nan("") : exactSum(kept) / double(kept.size());
}

double EpResults::meanRounded(int row) const
{
    // Rounded on the number as written, so 2.675 goes to 2.68 as a reader expects.
    return platform::ui::roundFixed(mean(row), decimals());
}

QString EpResults::format(bool decimalComma, double value) const
{
    platform::ui::NumberStyle style;
    style.minus = platform::ui::MinusSign::True;
    style.decimalSeparator = decimalComma ? u',' : u'.';
    return platform::ui::formatFixed(value, decimals(), style);
}

QString EpPart::answerText(bool simple) const
{
    if (const auto* v = variables())
        return v->answerText(simple);
    if (const auto* p = pick())
        return p->answerText();
    if (const auto* c = choice())
        return c->options.value(c->correct);
    return {};
}

QStringList validateExperimentPlanContent(const json::object& content)
{
    QStringList out;
    if (const json::value* kind = member(content, "kind");
        present(kind) && !(kind->is_string() && text(kind) == u"experiment_plan"))
        // l10n: source only
        out << msg("kind: experiment_plan биш");
    textRule(out, QStringLiteral("question"), member(content, "question"), 90);
    if (const json::value* terms = member(content, "terms");
        present(terms) && !(terms->is_string() && text(terms) == u"simple"))
        // l10n: source only
        out << msg("terms: зөвхөн \"simple\"");
    const json::array* parts = listOf(member(content, "parts"), 1, kMaxParts);
    if (!parts) {
        // l10n: source only
        out << msg("parts: 1–4 алхам");
        return out;
    }
    for (size_t i = 0; i < parts->size(); ++i) {
        const QString path = QStringLiteral("parts[%1]").arg(i);
        const json::object* part = (*parts)[i].if_object();
        if (!part) {
            // l10n: source only
            out << msg("{0}: объект биш", {path});
            continue;
        }
        textRule(out, path + QStringLiteral(".prompt"), member(*part, "prompt"), 90);
        if (const json::value* explain = member(*part, "explain"); present(explain))
            textRule(out, path + QStringLiteral(".explain"), explain, 260);
        const QString type = text(member(*part, "type"));
        if (type == u"variables")
            validateVariables(out, path, *part);
        else if (type == u"pick")
            validatePick(out, path, *part);
        else if (type == u"choice")
            validateChoice(out, path, *part);
        else
            out << path + QStringLiteral(".type: variables | pick | choice");
    }
    return out;
}

std::optional<ExperimentPlanDef> ExperimentPlanDef::tryParse(const json::object& content)
{
    if (!validateExperimentPlanContent(content).isEmpty())
        return std::nullopt;
    ExperimentPlanDef def;
    def.question = loose(member(content, "question"));
    def.simpleTerms = text(member(content, "terms")) == u"simple";
    for (const json::value& item : content.at("parts").get_array()) {
        const json::object& o = item.get_object();
        EpPart part;
        part.prompt = loose(member(o, "prompt"));
        part.explain = loose(member(o, "explain"));
        const QString type = text(member(o, "type"));
        if (type == u"variables") {
            EpVariablesPart v;
            for (const json::value& r : o.at("rows").get_array()) {
                const json::object& row = r.get_object();
                v.rows.push_back({loose(member(row, "label")),
                                  epRoleFrom(text(member(row, "role"))).value_or(EpRole::cv)});
            }
            part.kind = std::move(v);
        } else if (type == u"pick") {
            EpPickPart p;
            for (const json::value& line : o.at("lines").get_array())
                p.lines << loose(&line);
            for (const json::value& a : o.at("answer").get_array())
                p.answer.insert(int(integerOf(a)));
            part.kind = std::move(p);
        } else if (type == u"choice") {
            EpChoicePart c;
            for (const json::value& option : o.at("options").get_array())
                c.options << loose(&option);
            c.correct = int(integerOf(o.at("correct")));
            if (const json::value* r = member(o, "results"); present(r))
                c.results = readResults(r->get_object());
            part.kind = std::move(c);
        } else {
            continue;
        }
        def.parts.push_back(std::move(part));
    }
    return def;
}

}  // namespace zirvel::biokit
