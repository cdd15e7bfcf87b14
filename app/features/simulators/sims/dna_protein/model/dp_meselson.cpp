#include "app/features/simulators/sims/dna_protein/model/dp_meselson.h"

#include "app/features/simulators/sims/dna_protein/model/dp_text.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

// Generations are offered 0..3; anything above 10 would only make the tube unreadable.
int clampGeneration(int g)
{
    return std::clamp(g, 0, 10);
}

QRgb blend(QRgb a, QRgb b, double t)
{
    const auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)),
                 mix(qAlpha(a), qAlpha(b)));
}

}  // namespace

double dpBandKindDensity(DpBandKind kind)
{
    switch (kind) {
    case DpBandKind::heavy:
        return 1;
    case DpBandKind::mid:
        return 0.5;
    case DpBandKind::light:
        return 0;
    }
    return 0;
}

QString dpBandKindName(DpBandKind kind)
{
    switch (kind) {
    case DpBandKind::heavy:
        return QStringLiteral("heavy");
    case DpBandKind::mid:
        return QStringLiteral("mid");
    case DpBandKind::light:
        return QStringLiteral("light");
    }
    return {};
}

DpBandKindSet::DpBandKindSet(std::initializer_list<DpBandKind> kinds)
{
    for (const DpBandKind k : kinds)
        if (!contains(k))
            m_kinds.push_back(k);
}

bool DpBandKindSet::contains(DpBandKind kind) const
{
    return std::find(m_kinds.begin(), m_kinds.end(), kind) != m_kinds.end();
}

void DpBandKindSet::toggle(DpBandKind kind)
{
    const auto it = std::find(m_kinds.begin(), m_kinds.end(), kind);
    if (it == m_kinds.end())
        m_kinds.push_back(kind);
    else
        m_kinds.erase(it);
}

bool DpBandKindSet::operator==(const DpBandKindSet& other) const
{
    return size() == other.size() && std::all_of(m_kinds.begin(), m_kinds.end(), [&](DpBandKind k) {
               return other.contains(k);
           });
}

QString dpHypothesisName(DpHypothesis hypothesis)
{
    switch (hypothesis) {
    case DpHypothesis::semi:
        return QStringLiteral("semi");
    case DpHypothesis::conservative:
        return QStringLiteral("conservative");
    case DpHypothesis::dispersive:
        return QStringLiteral("dispersive");
    }
    return {};
}

std::vector<DpBand> dpBands(DpHypothesis hypothesis, int generation)
{
    const int g = clampGeneration(generation);
    if (g == 0)
        return {{1, 1}};
    const double k = std::ldexp(1.0, g);
    switch (hypothesis) {
    case DpHypothesis::semi:
        if (k > 2)
            return {{0.5, 2 / k}, {0, (k - 2) / k}};
        return {{0.5, 2 / k}};
    case DpHypothesis::conservative:
        return {{1, 1 / k}, {0, (k - 1) / k}};
    case DpHypothesis::dispersive:
        return {{1 / k, 1}};
    }
    return {};
}

std::vector<DpBand> dpObservedBands(int generation)
{
    return dpBands(DpHypothesis::semi, generation);
}

DpBandKindSet dpBandKinds(const std::vector<DpBand>& bands)
{
    DpBandKindSet kinds;
    for (const DpBand& b : bands)
        for (const DpBandKind k : kDpBandKinds)
            if (b.density == dpBandKindDensity(k) && !kinds.contains(k))
                kinds.toggle(k);
    return kinds;
}

bool dpHypothesisFits(DpHypothesis hypothesis, int generation)
{
    const std::vector<DpBand> predicted = dpBands(hypothesis, generation);
    const std::vector<DpBand> observed = dpObservedBands(generation);
    if (predicted.size() != observed.size())
        return false;
    for (size_t i = 0; i < predicted.size(); ++i)
        if (std::abs(predicted[i].density - observed[i].density) > 1e-9
            || std::abs(predicted[i].fraction - observed[i].fraction) > 1e-9)
            return false;
    return true;
}

QString dpMeselsonResult(int generation)
{
    switch (clampGeneration(generation)) {
    case 0:
        return dpText(QStringLiteral("Бүх ДНХ хүнд (¹⁵N) — хоолойн доод хэсэгт ганц зурвас."));
    case 1:
        return dpText(
            QStringLiteral("Зөвхөн дунд зурвас — хүнд зурвас гарсангүй: бүрэн хадгалагдах "
                           "таамаглал үгүйсгэгдлээ."));
    case 2:
        return dpText(QStringLiteral("Дунд ба хөнгөн хоёр зурвас 1 : 1 — холимог таамаглал "
                                     "үгүйсгэгдлээ. Зөвхөн хагас хадгалагдах үлдлээ."));
    default:
        return dpText(QStringLiteral("8 молекулаас 2 нь хуучин гинжтэй: дунд 25%, хөнгөн 75% "
                                     "(1 : 3) — хагас хадгалагдах таамаглалтай таарна."));
    }
}

QRgb dpBandColor(double density)
{
    constexpr QRgb orange = 0xFFF4A261;
    constexpr QRgb purple = 0xFF9B6BC4;
    constexpr QRgb blue = 0xFF5B7DB1;
    const double x = std::clamp(density, 0.0, 1.0);
    if (x >= 0.5)
        return blend(purple, blue, (x - 0.5) * 2);
    return blend(orange, purple, 2 * x);
}

std::vector<std::pair<bool, bool>> dpMolecules(int generation)
{
    const int g = clampGeneration(generation);
    if (g == 0)
        return {{true, true}};
    std::vector<std::pair<bool, bool>> out(size_t(1) << g, {false, false});
    out[0] = out[1] = {true, false};
    return out;
}

}  // namespace zirvel
