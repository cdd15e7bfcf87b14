#include "app/features/simulators/sims/industrial_process/model/ip_model.h"

#include "app/core/format/number_text.h"
#include "app/features/simulators/sims/industrial_process/model/ip_text.h"

#include <algorithm>
#include <cmath>

namespace zirvel::ip {

bool ipSceneIsHot(IpScene scene)
{
    switch (scene) {
    case IpScene::furnace:
    case IpScene::kiln:
    case IpScene::blastFurnace:
    case IpScene::oxygenConverter:
    case IpScene::roaster:
    case IpScene::retort:
        return true;
    default:
        return false;
    }
}

QString IpText::shown() const
{
    QStringList numbers;
    for (const IpFigure& f : figures)
        numbers << numTextMnPoint(f.value, f.decimals);
    return ipTextArgs(source, numbers);
}

QString IpStage::equationText() const
{
    return ipEquationDisplay(equation);
}

const IpProcess* ipProcessById(const QString& id)
{
    for (const IpProcess& p : ipProcesses()) {
        if (p.id == id)
            return &p;
    }
    return nullptr;
}

std::optional<QString> ipScopeFromSlug(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.contains(QLatin1String("metal")))
        return QStringLiteral("metal");
    if (s.contains(QLatin1String("lime")))
        return QStringLiteral("lime");
    if (s.contains(QLatin1String("sulfur")) || s.contains(QLatin1String("huher")))
        return QStringLiteral("sulfur");
    if (s.contains(QLatin1String("ammonia")) || s.contains(QLatin1String("azot")))
        return QStringLiteral("ammonia");
    return std::nullopt;
}

std::vector<const IpProcess*> ipProcessesForSlug(const QString& slug)
{
    const std::optional<QString> scope = ipScopeFromSlug(slug);
    std::vector<const IpProcess*> all;
    std::vector<const IpProcess*> chosen;
    for (const IpProcess& p : ipProcesses()) {
        all.push_back(&p);
        if (scope && p.scope == *scope)
            chosen.push_back(&p);
    }
    return chosen.empty() ? all : chosen;
}

namespace {

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

double logistic(double x)
{
    return 1.0 / (1.0 + std::exp(-x));
}

// L·bar·mol⁻¹·K⁻¹: Kp (bar⁻²) = Kc (L²·mol⁻²) / (RT)².
constexpr double kGasConstant = 0.083145;

double lnKcAt(double kelvin)
{
    const std::vector<IpKcRow>& rows = ipHaberKcRows();
    const double x = 1.0 / kelvin;
    // Rows run from cold to hot, so 1/T falls along them; the end segments extend past the ends.
    size_t seg = rows.size() - 2;
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        if (x >= 1.0 / rows[i + 1].kelvin) {
            seg = i;
            break;
        }
    }
    const double x0 = 1.0 / rows[seg].kelvin;
    const double x1 = 1.0 / rows[seg + 1].kelvin;
    const double y0 = std::log(rows[seg].kc);
    const double y1 = std::log(rows[seg + 1].kc);
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

// Fugacity coefficient of a pure gas at T and P by the Redlich–Kwong equation of state, the gas
// root of Z³ − Z² + (A − B − B²)Z − AB = 0. Each gas of the mixture takes its pure value at the
// total pressure (the Lewis–Randall rule).
double rkFugacity(double kelvin, double bar, double criticalK, double criticalBar)
{
    const double a = 0.42748 * kGasConstant * kGasConstant * std::pow(criticalK, 2.5) / criticalBar;
    const double b = 0.08664 * kGasConstant * criticalK / criticalBar;
    const double A = a * bar / (kGasConstant * kGasConstant * std::pow(kelvin, 2.5));
    const double B = b * bar / (kGasConstant * kelvin);
    double z = 1 + B;  // Newton from above the gas root
    for (int i = 0; i < 60; ++i) {
        const double f = ((z - 1) * z + (A - B - B * B)) * z - A * B;
        const double d = (3 * z - 2) * z + (A - B - B * B);
        const double step = f / d;
        z -= step;
        if (std::abs(step) < 1e-14)
            break;
    }
    return std::exp(z - 1 - std::log(z - B) - A / B * std::log(1 + B / z));
}

}  // namespace

double ipHaberFugacityRatio(double tempC, double pressureBar)
{
    // Critical constants (CRC): ammonia 405.4 K, 113.5 bar; nitrogen 126.2 K, 33.9 bar; hydrogen
    // with its effective classical constants for hot gas, 43.6 K and 20.5 bar (Gunn, Chueh and
    // Prausnitz, AIChE J. 12, 937, 1966).
    const double kelvin = tempC + 273.15;
    const double nh3 = rkFugacity(kelvin, pressureBar, 405.4, 113.5);
    const double n2 = rkFugacity(kelvin, pressureBar, 126.2, 33.9);
    const double h2 = rkFugacity(kelvin, pressureBar, 43.6, 20.5);
    return nh3 * nh3 / (n2 * h2 * h2 * h2);
}

const std::vector<IpKcRow>& ipHaberKcRows()
{
    static const std::vector<IpKcRow> rows = {
        {200, 7.17e15}, {300, 2.69e8}, {400, 3.94e4}, {500, 1.72e2},
        {600, 4.53},    {700, 2.96e-1}, {800, 3.96e-2},
    };
    return rows;
}

double ipHaberYield(double tempC, double pressureBar, bool /*catalyst*/)
{
    if (!(pressureBar > 0))
        return 0;
    const double kelvin = tempC + 273.15;
    const double rt = kGasConstant * kelvin;
    const double kp = std::exp(lnKcAt(kelvin)) / (rt * rt);
    // The gases are far from ideal at a few hundred bar: Kp holds for fugacities, so the mole
    // fractions' quotient carries the fugacity coefficients' ratio (below 1: more ammonia).
    const double kphi = ipHaberFugacityRatio(tempC, pressureBar);
    // Extent ξ of N₂ + 3H₂ ⇌ 2NH₃ from 1 mol N₂ and 3 mol H₂: the reaction quotient in mole
    // fractions over P² rises monotonically from 0 to infinity as ξ goes from 0 to 1.
    auto quotient = [pressureBar, kphi](double xi) {
        const double n2 = 1 - xi;
        const double h2 = 3 * (1 - xi);
        const double nh3 = 2 * xi;
        const double total = 4 - 2 * xi;
        return (nh3 * nh3 * total * total) / (n2 * h2 * h2 * h2) / (pressureBar * pressureBar) * kphi;
    };
    double lo = 0;
    double hi = 1;
    for (int i = 0; i < 200 && hi - lo > 1e-15; ++i) {
        const double mid = (lo + hi) / 2;
        if (quotient(mid) > kp)
            hi = mid;
        else
            lo = mid;
    }
    const double xi = (lo + hi) / 2;
    return clamp01(2 * xi / (4 - 2 * xi));
}

double ipHaberRate(double tempC, double pressureBar, bool catalyst)
{
    const double k = catalyst ? 1.0 : 0.1;
    return clamp01(logistic((tempC - 400) / 70) * pressureBar / (pressureBar + 150) * k);
}

const std::vector<IpCurvePoint>& ipContactYieldCurve()
{
    static const std::vector<IpCurvePoint> curve = {
        {340, 100}, {370, 99.9}, {400, 99.8}, {430, 99.6}, {450, 99.5}, {460, 99.3},
        {490, 97.5}, {520, 93},  {550, 88},   {580, 82},   {610, 76},
    };
    return curve;
}

double ipContactCurveAt(double tempC)
{
    const std::vector<IpCurvePoint>& curve = ipContactYieldCurve();
    if (tempC <= curve.front().tempC)
        return curve.front().percent / 100;
    if (tempC >= curve.back().tempC)
        return curve.back().percent / 100;
    for (size_t i = 1; i < curve.size(); ++i) {
        if (tempC <= curve[i].tempC) {
            const IpCurvePoint& a = curve[i - 1];
            const IpCurvePoint& b = curve[i];
            return (a.percent + (tempC - a.tempC) / (b.tempC - a.tempC) * (b.percent - a.percent)) /
                   100;
        }
    }
    return curve.back().percent / 100;
}

double ipContactYield(double tempC, double pressureAtm, bool /*catalyst*/)
{
    double c = ipContactCurveAt(tempC);
    const double d = pressureAtm - 2;
    if (d >= 0) {
        const double e = std::min(d, 40.0);
        c += (1 - c) * (1 - 1 / (1 + 0.15 * e));
    } else {
        c += 0.004 * d;
    }
    return clamp01(c);
}

double ipContactRate(double tempC, double pressureAtm, bool catalyst)
{
    const double k = catalyst ? 1.0 : 0.07;
    const double p = std::clamp((pressureAtm - 1) / 9, 0.0, 1.0);
    return clamp01(logistic((tempC - 430) / 55) * (0.55 + 0.45 * p) * k);
}

QString ipEquationDisplay(const QString& equation)
{
    QString text = equation;
    text.replace(QLatin1String("<=>"), QStringLiteral("⇌"));
    text.replace(QLatin1String("->"), QStringLiteral("→"));
    QString out;
    out.reserve(text.size());
    bool previousSubscript = false;
    QChar previous = QLatin1Char(' ');
    for (const QChar ch : text) {
        const bool digit = ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        if (!digit) {
            out.append(ch);
            previousSubscript = false;
            previous = ch;
            continue;
        }
        const bool afterFormula = (previous.unicode() < 128 && previous.isLetter()) ||
                                  previous == QLatin1Char(')') || previousSubscript;
        if (afterFormula) {
            out.append(QChar(char16_t(0x2080 + (ch.unicode() - '0'))));
            previousSubscript = true;
        } else {
            out.append(ch);
            previousSubscript = false;
        }
        previous = ch;
    }
    return out;
}

}  // namespace zirvel::ip
