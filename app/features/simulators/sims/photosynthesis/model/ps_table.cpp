#include "app/features/simulators/sims/photosynthesis/model/ps_table.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace zirvel::photosynthesis {

namespace {

constexpr PsVar kVars[] = {PsVar::light, PsVar::soda, PsVar::temp, PsVar::colour};

bool contains(const std::vector<PsVar>& vars, PsVar v)
{
    return std::find(vars.begin(), vars.end(), v) != vars.end();
}

// The first letter in upper case.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString listedNames(const std::vector<PsVar>& vars)
{
    QStringList names;
    for (PsVar v : vars)
        names << psVarName(v);
    return capitalised(names.join(QStringLiteral(", ")));
}

// "A ба B ба C": each further name joined in the language's own way.
QString pairedNames(const std::vector<PsVar>& vars)
{
    QString out;
    for (PsVar v : vars)
        out = out.isEmpty() ? psVarName(v) : bioSayArgs("{0} ба {1}", {out, psVarName(v)});
    return capitalised(out);
}

}  // namespace

int PsRow::valueOf(PsVar var) const
{
    switch (var) {
    case PsVar::light: return conditions.lampOn ? conditions.distance : 0;
    case PsVar::soda: return conditions.soda;
    case PsVar::temp: return conditions.waterTempRounded();
    case PsVar::colour: return int(conditions.light);
    }
    return 0;
}

std::optional<double> PsRow::meanExact() const
{
    if (counts.empty())
        return std::nullopt;
    return std::accumulate(counts.begin(), counts.end(), 0.0) / double(counts.size());
}

std::optional<int> PsRow::mean() const
{
    const auto m = meanExact();
    if (!m)
        return std::nullopt;
    return int(std::round(*m));
}

PsAdd PsTable::add(const PsConditions& conditions, int count)
{
    const QString key = conditions.key();
    auto it = std::find_if(m_rows.begin(), m_rows.end(),
                           [&](const PsRow& r) { return r.conditions.key() == key; });
    if (it == m_rows.end()) {
        if (int(m_rows.size()) >= kPsMaxRows)
            return PsAdd::tableFull;
        m_rows.push_back({conditions, {}});
        it = m_rows.end() - 1;
    }
    if (int(it->counts.size()) >= kPsMaxCounts)
        return PsAdd::full;
    it->counts.push_back(count);
    return PsAdd::added;
}

const PsRow* PsTable::rowFor(const PsConditions& conditions) const
{
    const QString key = conditions.key();
    for (const PsRow& r : m_rows) {
        if (r.conditions.key() == key)
            return &r;
    }
    return nullptr;
}

int PsTable::countsFor(const PsConditions& conditions) const
{
    const PsRow* r = rowFor(conditions);
    return r ? int(r->counts.size()) : 0;
}

std::vector<PsVar> PsTable::varied() const
{
    std::vector<PsVar> out;
    for (PsVar v : kVars) {
        std::set<int> values;
        for (const PsRow& r : m_rows)
            values.insert(r.valueOf(v));
        if (values.size() > 1)
            out.push_back(v);
    }
    return out;
}

PsFair psFair(const PsTable& table)
{
    const auto& rows = table.rows();
    if (rows.empty())
        return {PsFairState::empty, {}};
    if (rows.size() == 1)
        return {PsFairState::single, {}};
    const std::vector<PsVar> v = table.varied();
    if (v.empty())
        return {PsFairState::single, {}};
    if (v.size() == 1)
        return {PsFairState::fair, v};
    // A quantity is isolated when two rows differ in it alone.
    const auto isolated = [&](PsVar q) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                if (rows[i].valueOf(q) == rows[j].valueOf(q))
                    continue;
                bool others = true;
                for (PsVar o : kVars) {
                    if (o != q && rows[i].valueOf(o) != rows[j].valueOf(o))
                        others = false;
                }
                if (others)
                    return true;
            }
        }
        return false;
    };
    const bool all = std::all_of(v.begin(), v.end(), isolated);
    return {all ? PsFairState::fairMulti : PsFairState::unfair, v};
}

QString PsFair::text() const
{
    switch (state) {
    case PsFairState::empty: return bioSay("Нөхцлөө тохируулаад 1 минут тоол.");
    case PsFairState::single: return bioSay("Өөр нөхцөлд ч тоолж харьцуул.");
    case PsFairState::fair:
        return bioSayArgs("Өөрчилсөн: {0} — бусад нь тогтмол.", {vars.empty() ? QString() : psVarName(vars[0])});
    case PsFairState::fairMulti:
        return bioSayArgs("{0} тус тусдаа өөрчлөгдсөн — шударга.", {listedNames(vars)});
    case PsFairState::unfair:
        return bioSayArgs("{0} хамт өөрчлөгдсөн — шударга туршилт биш.",
                          {pairedNames(vars)});
    }
    return {};
}

QString psVarName(PsVar var)
{
    switch (var) {
    case PsVar::light: return bioSay("чийдэнгийн зай");
    case PsVar::soda: return bioSay("сода");
    case PsVar::temp: return bioSay("температур");
    case PsVar::colour: return bioSay("гэрлийн өнгө");
    }
    return {};
}

QString psLightName(PsLight light)
{
    switch (light) {
    case PsLight::white: return bioSay("Цагаан");
    case PsLight::red: return bioSay("Улаан");
    case PsLight::blue: return bioSay("Хөх");
    case PsLight::green: return bioSay("Ногоон");
    }
    return {};
}

QString psSodaText(int soda)
{
    return bioNum(soda / 10.0, 1) + QStringLiteral("%");
}

std::vector<PsCol> psColumns(const PsTable& table)
{
    const std::vector<PsVar> v = table.varied();
    std::vector<PsCol> out{PsCol::distance};
    const int others = int(contains(v, PsVar::soda)) + int(contains(v, PsVar::temp))
                       + int(contains(v, PsVar::colour));
    if (others < 2)
        out.push_back(PsCol::inv);
    if (contains(v, PsVar::soda))
        out.push_back(PsCol::soda);
    if (contains(v, PsVar::temp))
        out.push_back(PsCol::temp);
    if (contains(v, PsVar::colour))
        out.push_back(PsCol::colour);
    return out;
}

std::optional<QString> psConstantsText(const PsTable& table)
{
    if (table.rows().empty())
        return std::nullopt;
    const std::vector<PsVar> v = table.varied();
    const PsConditions& c = table.rows().front().conditions;
    QStringList parts;
    if (!contains(v, PsVar::light))
        parts << (c.lampOn ? bioSayArgs("зай {0} см", {QString::number(c.distance)}) : bioSay("харанхуй"));
    if (!contains(v, PsVar::soda))
        parts << bioSayArgs("сода {0}", {psSodaText(c.soda)});
    if (!contains(v, PsVar::temp))
        parts << QString::number(c.waterTempRounded()) + QStringLiteral(" °C");
    if (!contains(v, PsVar::colour))
        parts << bioSayArgs("{0} гэрэл", {bioInSentence(psLightName(c.light))});
    if (parts.isEmpty())
        return std::nullopt;
    return bioSayArgs("Тогтмол: {0}", {parts.join(QStringLiteral(" · "))});
}

double psXOf(const PsRow& row, PsVar xVar)
{
    const PsConditions& c = row.conditions;
    switch (xVar) {
    case PsVar::light: return c.lampOn ? 1.0 / double(c.distance * c.distance) : 0;
    case PsVar::soda: return c.soda / 10.0;
    case PsVar::temp: return c.waterTemp();
    case PsVar::colour: return int(c.light);
    }
    return 0;
}

namespace {

// Everything but the x quantity: the rows of one series share it.
QString groupKey(const PsConditions& c, PsVar xVar)
{
    const QString d = QString::number(c.lampOn ? c.distance : 0);
    const QString soda = QString::number(c.soda);
    const QString temp = QString::number(c.temp);
    const QString light = psLightKey(c.light);
    const QString lamp = psLampKey(c.lamp);
    const QString shield = c.shield ? QStringLiteral("true") : QStringLiteral("false");
    QStringList parts;
    switch (xVar) {
    case PsVar::light: parts = {soda, temp, light, lamp, shield}; break;
    case PsVar::soda: parts = {d, temp, light, lamp, shield}; break;
    case PsVar::temp: parts = {d, soda, light}; break;
    case PsVar::colour: parts = {d, soda, temp}; break;
    }
    return parts.join(u'|');
}

QStringList labelParts(const PsConditions& c, PsVar xVar)
{
    QStringList parts;
    if (xVar != PsVar::light)
        parts << (c.lampOn ? bioSayArgs("{0} см", {QString::number(c.distance)}) : bioSay("харанхуй"));
    if (xVar != PsVar::soda)
        parts << bioSayArgs("сода {0}", {psSodaText(c.soda)});
    if (xVar != PsVar::temp)
        parts << QString::number(c.temp) + QStringLiteral(" °C");
    if (xVar != PsVar::colour)
        parts << bioInSentence(psLightName(c.light));
    if (xVar == PsVar::light || xVar == PsVar::soda) {
        parts << (c.lamp == PsLamp::hot ? bioSay("улайсах") : QStringLiteral("LED"));
        parts << (c.shield ? bioSay("хаалттай") : bioSay("хаалтгүй"));
    }
    return parts;
}

}  // namespace

std::vector<PsSeries> psSeries(const PsTable& table, PsVar xVar)
{
    std::vector<QString> keys;
    std::vector<std::vector<const PsRow*>> groups;
    for (const PsRow& r : table.rows()) {
        if (r.counts.empty())
            continue;
        const QString k = groupKey(r.conditions, xVar);
        const auto it = std::find(keys.begin(), keys.end(), k);
        if (it == keys.end()) {
            keys.push_back(k);
            groups.push_back({&r});
        } else {
            groups[std::size_t(it - keys.begin())].push_back(&r);
        }
    }
    if (groups.size() > 4)
        groups.resize(4);

    std::vector<QStringList> parts;
    for (const auto& g : groups)
        parts.push_back(labelParts(g.front()->conditions, xVar));
    std::vector<int> differing;
    if (!parts.empty()) {
        for (int i = 0; i < parts.front().size(); ++i) {
            for (const QStringList& p : parts) {
                if (p.value(i) != parts.front()[i]) {
                    differing.push_back(i);
                    break;
                }
            }
        }
    }

    bool lightsDiffer = false;
    for (const auto& g : groups)
        lightsDiffer = lightsDiffer || g.front()->conditions.light != groups.front().front()->conditions.light;
    std::vector<PsSeries> out;
    for (std::size_t gi = 0; gi < groups.size(); ++gi) {
        PsSeries s;
        const PsLight light = groups[gi].front()->conditions.light;
        if (xVar != PsVar::colour && (lightsDiffer || (groups.size() == 1 && light != PsLight::white)))
            s.light = light;
        QStringList label;
        for (int i : differing)
            label << parts[gi].value(i);
        s.label = label.join(QStringLiteral(" · "));
        for (const PsRow* r : groups[gi]) {
            const auto [lo, hi] = std::minmax_element(r->counts.begin(), r->counts.end());
            s.points.push_back({psXOf(*r, xVar), *r->meanExact(), *lo, *hi});
        }
        std::stable_sort(s.points.begin(), s.points.end(),
                         [](const PsPoint& a, const PsPoint& b) { return a.x < b.x; });
        out.push_back(std::move(s));
    }
    return out;
}

double psNiceMax(const std::vector<double>& steps, double x)
{
    for (double v : steps) {
        if (x <= v + 1e-9)
            return v;
    }
    return steps.empty() ? x : steps.back();
}

double psGraphYMax(const std::vector<PsSeries>& series)
{
    std::optional<int> hi;
    for (const PsSeries& s : series) {
        for (const PsPoint& p : s.points)
            hi = std::max(hi.value_or(p.hi), p.hi);
    }
    return hi ? psNiceMax({10, 20, 40, 60, 80}, *hi) : 40;
}

double psGraphXMax(const std::vector<PsSeries>& series, PsVar xVar)
{
    std::optional<double> largest;
    for (const PsSeries& s : series) {
        for (const PsPoint& p : s.points)
            largest = std::max(largest.value_or(p.x), p.x);
    }
    switch (xVar) {
    case PsVar::light:
        return largest ? psNiceMax({0.01, 0.02, 0.04, 0.1, 0.15, 0.25}, *largest) : 0.04;
    case PsVar::soda: return 1;
    case PsVar::temp: return largest ? psNiceMax({50, 60, 70}, *largest) : 50;
    case PsVar::colour: return 3;
    }
    return 1;
}

}  // namespace zirvel::photosynthesis
