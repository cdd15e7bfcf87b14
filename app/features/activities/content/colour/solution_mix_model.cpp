#include "app/features/activities/content/colour/solution_mix_model.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/chemistry/model/chem_appearance.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

// The engine's keys of the shown ions.
QString engineKey(const QString& ion)
{
    static const QHash<QString, QString> keys{
        {"Ag⁺", "Ag"},    {"Pb²⁺", "Pb"},  {"Ba²⁺", "Ba"},   {"Cu²⁺", "Cu"},
        {"Fe³⁺", "Fe3"},  {"Fe²⁺", "Fe2"}, {"Na⁺", "Na"},    {"K⁺", "K"},
        {"NO₃⁻", "NO3"},  {"Cl⁻", "Cl"},   {"SO₄²⁻", "SO4"}, {"OH⁻", "OH"},
        {"CO₃²⁻", "CO3"}, {"S²⁻", "S"},    {"I⁻", "I"},      {"CrO₄²⁻", "CrO4"},
    };
    return keys.value(ion);
}

bool colouring(const QString& ion)
{
    static const QSet<QString> set{"Cu²⁺", "Fe³⁺", "Fe²⁺", "CrO₄²⁻"};
    return set.contains(ion);
}

}  // namespace

QColor MixBottle::colour() const
{
    const auto look = chemOf(formula);
    if (!look || look->argb == 0xFFBFE3F5u || look->argb == 0xFFF4F4F0u)
        return QColor::fromRgba(SolutionMixModel::kNeutral);
    return look->color();
}

QColor MixHit::colour() const
{
    const auto look = chemOf(product);
    return QColor::fromRgba(look ? look->argb : 0xFFF4F4F0u);
}

QString MixHit::colourName() const
{
    const auto look = chemOf(product);
    return look ? look->nameMn : QStringLiteral("цагаан");
}

const QList<MixBottle>& SolutionMixModel::bottles()
{
    static const QList<MixBottle> table{
        {"AgNO₃", "Ag⁺", "NO₃⁻"},   {"Pb(NO₃)₂", "Pb²⁺", "NO₃⁻"}, {"BaCl₂", "Ba²⁺", "Cl⁻"},
        {"CuSO₄", "Cu²⁺", "SO₄²⁻"}, {"FeCl₃", "Fe³⁺", "Cl⁻"},     {"FeSO₄", "Fe²⁺", "SO₄²⁻"},
        {"NaOH", "Na⁺", "OH⁻"},     {"Na₂CO₃", "Na⁺", "CO₃²⁻"},   {"Na₂S", "Na⁺", "S²⁻"},
        {"KI", "K⁺", "I⁻"},         {"K₂CrO₄", "K⁺", "CrO₄²⁻"},   {"NaCl", "Na⁺", "Cl⁻"},
    };
    return table;
}

std::optional<MixHit> SolutionMixModel::productOf(const QString& cation, const QString& anion)
{
    const PairResult r = pairResult(engineKey(cation), engineKey(anion));
    if (!r.precipitates)
        return std::nullopt;
    return MixHit{cation, anion, r.product, r.gas};
}

MixOutcome SolutionMixModel::resolve(int a, int b)
{
    const MixBottle& A = bottles()[a];
    const MixBottle& B = bottles()[b];
    MixOutcome out;
    if (a == b) {
        out.sameBottle = true;
        out.mixColour = A.colour();
        return out;
    }
    if (auto hit = productOf(A.cation, B.anion))
        out.hits.push_back(*hit);
    if (auto hit = productOf(B.cation, A.anion))
        out.hits.push_back(*hit);
    QSet<QString> consumed;
    for (const MixHit& hit : out.hits)
        consumed << hit.cation << hit.anion;
    // A bottle whose colouring ion left in the precipitate turns neutral.
    const auto effective = [&](const MixBottle& bottle) {
        const QString ion = colouring(bottle.cation)  ? bottle.cation
                            : colouring(bottle.anion) ? bottle.anion
                                                      : QString();
        if (!ion.isEmpty() && consumed.contains(ion))
            return QColor::fromRgba(kNeutral);
        return bottle.colour();
    };
    out.mixColour = platform::ui::lerpColor(effective(A), effective(B), 0.5);
    return out;
}

QString SolutionMixModel::pairKey(int a, int b)
{
    return QStringLiteral("%1-%2").arg(std::min(a, b)).arg(std::max(a, b));
}

double SolutionMixModel::scatter(double i)
{
    const double v = std::abs(std::sin(12.9898 * i) * 43758.5453);
    return v - std::floor(v);
}

BeakerFrame SolutionMixModel::frame(double t, QSizeF canvas, const QColor& from, const QColor& to,
                                    int precipitates, bool gas)
{
    using namespace platform::time::curves;
    const double w = canvas.width();
    const double h = canvas.height();
    BeakerFrame f;
    f.surface = 0.16 * h;
    const double s = f.surface;
    f.liquid = platform::ui::lerpColor(from, to, easeInOut(std::clamp(t / 0.5, 0.0, 1.0)));
    if (precipitates > 0) {
        QList<std::pair<int, double>> started;
        for (int i = 0; i < 12; ++i) {
            const double d = 0.22 + 0.44 * i / 11;
            if (t < d)
                continue;
            const double e = std::clamp((t - d) / 0.32, 0.0, 1.0);
            if (e >= 1)
                ++f.landed;
            else
                started.push_back({i, e});
        }
        f.layer = f.landed / 12.0 * s;
        for (const auto& [i, e] : started)
            f.falling.push_back({QPointF((0.14 + 0.72 * scatter(i)) * w,
                                         s + 6 + easeIn(e) * (h - f.layer - 3 - s - 6)),
                                 i % precipitates});
    }
    if (gas) {
        for (int j = 0; j < 6; ++j) {
            const double start = 0.30 + 0.06 * j;
            if (t <= start)
                continue;
            const double e = std::clamp((t - start) / 0.38, 0.0, 1.0);
            if (e >= 1)
                continue;
            f.bubbles.push_back(
                {QPointF((0.2 + 0.6 * scatter(j + 40)) * w + 3 * std::sin(8 * e + j),
                         h - 14 - e * (h - 18 - s)),
                 2.5 + j % 3});
        }
    }
    return f;
}

double SolutionMixModel::cardOpacity(double t)
{
    return std::clamp((t - 0.72) / 0.28, 0.0, 1.0);
}

bool SolutionMixModel::explored() const
{
    return m_tried.size() >= kPairsNeeded && m_found.size() >= kFoundNeeded;
}

int SolutionMixModel::examScore() const
{
    return std::min<int>(int(m_tried.size()), kPairsNeeded)
           + std::min<int>(int(m_found.size()), kFoundNeeded);
}

void SolutionMixModel::tapBottle(int i)
{
    if (i < 0 || i >= bottles().size())
        return;
    if (m_outcome) {
        m_outcome.reset();
        m_a = i;
        m_b.reset();
        return;
    }
    if (!m_a)
        m_a = i;
    else
        m_b = i;
}

void SolutionMixModel::clear()
{
    m_a.reset();
    m_b.reset();
    m_outcome.reset();
}

bool SolutionMixModel::mix()
{
    if (!canMix())
        return false;
    m_outcome = resolve(*m_a, *m_b);
    m_from = bottles()[*m_a].colour();
    if (*m_a != *m_b) {
        const QString key = pairKey(*m_a, *m_b);
        m_tried.insert(key);
        if (!m_outcome->hits.isEmpty())
            m_found.insert(key);
    }
    return true;
}

QStringList SolutionMixModel::cardLines() const
{
    QStringList lines;
    if (!m_outcome)
        return lines;
    if (m_outcome->sameBottle)
        return {tr(QStringLiteral("Ижил уусмал — юу ч өөрчлөгдөхгүй"))};
    if (m_outcome->hits.isEmpty())
        return {tr(QStringLiteral("Тунадас үүсэхгүй — ионууд уусмалдаа үлдэнэ"))};
    bool gas = false;
    for (const MixHit& hit : m_outcome->hits) {
        lines << pairEquation(engineKey(hit.cation), engineKey(hit.anion));
        lines << trArgs(QStringLiteral("{0} тунадас үүслээ!"), {tr(hit.colourName())});
        gas = gas || hit.gas;
    }
    if (gas)
        lines << tr(QStringLiteral("CO₂ хий ялгарна"));
    return lines;
}

QString SolutionMixModel::hint() const
{
    if (explored())
        return tr(QStringLiteral("Судалгаа хийгдлээ — ✓ товчийг дараарай!"));
    return trArgs(
        QStringLiteral("6 өөр хольц туршиж, 3 тунадас олоорой (хольц: {0}/6, тунадас: {1}/3)."),
        {QString::number(std::min<int>(int(m_tried.size()), kPairsNeeded)),
         QString::number(std::min<int>(int(m_found.size()), kFoundNeeded))});
}

QString SolutionMixModel::missing() const
{
    const int mixes = std::max(0, kPairsNeeded - int(m_tried.size()));
    const int precipitates = std::max(0, kFoundNeeded - int(m_found.size()));
    if (mixes > 0 && precipitates > 0)
        return trArgs(QStringLiteral("Дахиад {0} өөр хольц туршиж, {1} тунадас олоорой ⚗️"),
                      {QString::number(mixes), QString::number(precipitates)});
    if (mixes > 0)
        return trArgs(QStringLiteral("Тунадас бүгд олдлоо! Дахиад {0} өөр хольц туршаарай ⚗️"),
                      {QString::number(mixes)});
    if (precipitates > 0)
        return trArgs(QStringLiteral("Дахиад {0} тунадас олоорой ⚗️"),
                      {QString::number(precipitates)});
    return {};
}

}  // namespace zirvel
