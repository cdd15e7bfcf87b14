#include "app/features/simulators/sims/enzyme_lab/model/el_cond.h"

#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zirvel {

namespace {

const ElPoints kTempStandard = {{0, 0.4},  {10, 1.0}, {20, 2.0}, {30, 3.8},
                                {37, 5.0}, {40, 4.8}, {45, 3.6}, {50, 1.8},
                                {55, 0.8}, {60, 0.3}, {70, 0}};

const std::map<ElEnzyme, ElEnzymeInfo>& infoTable()
{
    static const std::map<ElEnzyme, ElEnzymeInfo> table = {
        {ElEnzyme::amylase,
         {QStringLiteral("Амилаза"), QStringLiteral("цардуул"), QStringLiteral("мальтоз"),
          0xFF3D84C6, 6.8,
          {{3, 0}, {4, 0.05}, {5, 0.3}, {6, 0.8}, {6.8, 1.0}, {7, 0.97}, {8, 0.7}, {9, 0.25},
           {10, 0.05}, {11, 0}},
          0.00605, 600}},
        {ElEnzyme::catalase,
         {QStringLiteral("Каталаза"), QStringLiteral("H₂O₂"), QStringLiteral("ус + O₂"),
          0xFF8E5CD4, 7.0,
          {{2, 0}, {3, 0.167}, {4, 0.316}, {5, 0.545}, {6, 0.789}, {7, 1.0}, {8, 0.833},
           {9, 0.5}, {10, 0}},
          0.003, 120}},
        {ElEnzyme::pepsin,
         {QStringLiteral("Пепсин"), QStringLiteral("уураг"), QStringLiteral("пептид"),
          0xFFD94B3D, 2.0,
          {{1, 0.6}, {1.5, 0.9}, {2, 1.0}, {2.5, 0.92}, {3, 0.7}, {4, 0.35}, {5, 0.1}, {6, 0}},
          0.004, 300}},
        {ElEnzyme::trypsin,
         {QStringLiteral("Трипсин"), QStringLiteral("уураг"), QStringLiteral("пептид"),
          0xFF4CAF6A, 8.0,
          {{4, 0}, {5, 0.05}, {6, 0.25}, {7, 0.65}, {8, 1.0}, {8.5, 0.95}, {9, 0.75},
           {10, 0.4}, {11, 0.1}, {12, 0}},
          0.004, 300}},
    };
    return table;
}

// A word whose plain Mongolian form means something else elsewhere in the app ("Өрсөлдөгч" is
// also a game opponent, "Хөрөнгө" a yoghurt starter): Mongolian shows the plain word, the other
// languages translate a fuller form that says which sense is meant.
QString termText(const QString& plain, const QString& fuller)
{
    return bioLanguage() == QLatin1String("mn") ? plain : bioText(fuller);
}

bool wholeNumber(double x)
{
    return std::abs(x - std::round(x)) < 1e-9;
}

}  // namespace

const ElEnzymeInfo& elInfo(ElEnzyme enzyme)
{
    return infoTable().at(enzyme);
}

QString elSourceName(ElSource source)
{
    switch (source) {
    case ElSource::liver: return QStringLiteral("Элэг");
    case ElSource::potato: return QStringLiteral("Төмс");
    case ElSource::yeast: return QStringLiteral("Хөрөнгө");
    }
    return {};
}

QString elSourceText(ElSource source)
{
    if (source == ElSource::yeast)
        return termText(elSourceName(source), QStringLiteral("Хөрөнгө мөөг"));
    return bioText(elSourceName(source));
}

QString elEnzymeLabelText(const ElCond& cond)
{
    const QString name = bioText(cond.info().name);
    if (cond.enzyme != ElEnzyme::catalase)
        return name;
    // German keeps its nouns capitalised.
    const QString source = elSourceText(cond.source);
    return name + QStringLiteral(" (")
           + (bioLanguage() == QLatin1String("de") ? source : source.toLower()) + QChar(u')');
}

double elSourceFactor(ElSource source)
{
    switch (source) {
    case ElSource::liver: return 1.0;
    case ElSource::potato: return 0.395;
    case ElSource::yeast: return 0.573;
    }
    return 1.0;
}

QString ElCond::enzymeLabel() const
{
    if (enzyme != ElEnzyme::catalase)
        return info().name;
    return info().name + QStringLiteral(" (") + elSourceName(source).toLower() + QStringLiteral(")");
}

QString ElCond::amountText() const
{
    const QString unit = enzyme == ElEnzyme::catalase ? bioText(QStringLiteral("г"))
                                                      : bioText(QStringLiteral("см³"));
    return elNum(wholeNumber(amount) ? 0 : 1, amount) + QChar(u' ') + unit;
}

double ElCond::value(ElVar var) const
{
    switch (var) {
    case ElVar::temp: return temp;
    case ElVar::ph: return ph;
    case ElVar::substrate: return substrate;
    case ElVar::amount: return amount;
    }
    return 0;
}

ElCond ElCond::with(ElVar var, double v) const
{
    ElCond c = *this;
    switch (var) {
    case ElVar::temp: c.temp = v; break;
    case ElVar::ph: c.ph = v; break;
    case ElVar::substrate: c.substrate = v; break;
    case ElVar::amount: c.amount = v; break;
    }
    return c;
}

bool elSame(double a, double b)
{
    return std::abs(a - b) < 0.000001;
}

double elInterp(const ElPoints& points, double x)
{
    if (points.empty())
        return 0;
    if (x <= points.front().first)
        return points.front().second;
    if (x >= points.back().first)
        return points.back().second;
    for (size_t i = 1; i < points.size(); ++i) {
        if (x <= points[i].first) {
            const auto& [x0, y0] = points[i - 1];
            const auto& [x1, y1] = points[i];
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0);
        }
    }
    return points.back().second;
}

double elPhFactor(ElEnzyme enzyme, double ph)
{
    return std::clamp(elInterp(elInfo(enzyme).phCurve, ph), 0.0, 1.0);
}

double elTempStandard(double temp)
{
    return elInterp(kTempStandard, temp) / 5;
}

double elKinetic(double temp)
{
    return temp <= 37 ? elTempStandard(temp) : std::pow(2.0, (temp - 37) / 10);
}

double elDenatureRate(double temp)
{
    if (temp <= 37)
        return 0;
    if (temp < 70)
        return -std::log(std::max(elTempStandard(temp) / elKinetic(temp), 0.0001)) / 5;
    return -std::log(0.0001) / 5 * std::pow(2.0, (temp - 70) / 10);
}

double elPhDenatureRate(ElEnzyme enzyme, double ph)
{
    return elPhFactor(enzyme, ph) > 0 ? 0 : 0.5;
}

double elEnzymeUnits(const ElCond& cond)
{
    return cond.enzyme == ElEnzyme::catalase ? cond.amount * elSourceFactor(cond.source)
                                             : cond.amount;
}

double elNativeAfterPre(const ElCond& cond)
{
    const double boiled =
        cond.pretreat == ElPretreat::boiled ? std::exp(-5 * elDenatureRate(100)) : 1.0;
    return boiled
           * std::exp(-5 * (elDenatureRate(cond.temp) + elPhDenatureRate(cond.enzyme, cond.ph)));
}

double elRate(const ElCond& cond, double native, double ph, double substrate, double temp)
{
    if (substrate <= 0)
        return 0;
    const double inhibit = cond.inhibitor == ElInhibitor::noncompetitive ? 0.5 : 1.0;
    const double k = cond.inhibitor == ElInhibitor::competitive ? 2.4 : 0.6;
    return elEnzymeUnits(cond) * 10 * elKinetic(temp) * native * elPhFactor(cond.enzyme, ph)
           * inhibit * substrate / (k + substrate);
}

double elInitialRate(const ElCond& cond)
{
    return elRate(cond, elNativeAfterPre(cond), cond.ph, cond.substrate, cond.temp);
}

QStringList elDiffs(const ElCond& a, const ElCond& b, const std::set<ElVar>& except,
                    bool ignoreEnzyme, bool ignoreInhibitor)
{
    QStringList out;
    if (!ignoreEnzyme && a.enzyme != b.enzyme)
        out << bioText(QStringLiteral("энзим"));
    if (!ignoreEnzyme && a.enzyme == ElEnzyme::catalase && b.enzyme == ElEnzyme::catalase
        && a.source != b.source)
        out << bioText(QStringLiteral("дээж"));
    if (a.pretreat != b.pretreat)
        out << bioText(QStringLiteral("урьдчилсан боловсруулалт"));
    if (!ignoreInhibitor && a.inhibitor != b.inhibitor)
        out << bioText(QStringLiteral("дарангуйлагч"));
    const std::pair<ElVar, QString> vars[] = {
        {ElVar::temp, QStringLiteral("температур")},
        {ElVar::ph, QStringLiteral("pH")},
        {ElVar::substrate, QStringLiteral("субстратын концентраци")},
        {ElVar::amount, QStringLiteral("энзимийн хэмжээ")},
    };
    for (const auto& [var, name] : vars) {
        if (except.count(var) || elSame(a.value(var), b.value(var)))
            continue;
        out << (var == ElVar::ph ? name : bioText(name));
    }
    return out;
}

bool elOnlyDiffers(const ElCond& a, const ElCond& b, ElVar var)
{
    return elDiffs(a, b, {var}).isEmpty() && !elSame(a.value(var), b.value(var));
}

std::optional<ElVar> elSingleDiff(const ElCond& a, const ElCond& b)
{
    for (ElVar var : {ElVar::temp, ElVar::ph, ElVar::substrate, ElVar::amount})
        if (elOnlyDiffers(a, b, var))
            return var;
    return std::nullopt;
}

QString elPretreatName(ElPretreat pretreat, ElEnzyme enzyme)
{
    const bool catalase = enzyme == ElEnzyme::catalase;
    switch (pretreat) {
    case ElPretreat::fresh:
        return bioText(catalase ? QStringLiteral("Түүхий") : QStringLiteral("Шинэ"));
    case ElPretreat::chilled: return bioText(QStringLiteral("Хөргөсөн"));
    case ElPretreat::boiled:
        return bioText(catalase ? QStringLiteral("Чанасан") : QStringLiteral("Буцалгасан"));
    }
    return {};
}

QString elInhibitorName(ElInhibitor inhibitor)
{
    switch (inhibitor) {
    case ElInhibitor::none: return bioText(QStringLiteral("Байхгүй"));
    case ElInhibitor::competitive:
        return termText(QStringLiteral("Өрсөлдөгч"), QStringLiteral("Өрсөлдөгч дарангуйлагч"));
    case ElInhibitor::noncompetitive: return bioText(QStringLiteral("Өрсөлдөгч бус"));
    }
    return {};
}

QString elVarName(ElVar var)
{
    switch (var) {
    case ElVar::temp: return bioText(QStringLiteral("Температур"));
    case ElVar::ph: return QStringLiteral("pH");
    case ElVar::substrate: return bioText(QStringLiteral("Субстрат"));
    case ElVar::amount: return bioText(QStringLiteral("Энзим"));
    }
    return {};
}

}  // namespace zirvel
