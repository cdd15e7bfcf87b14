#include "app/features/simulators/sims/molecule_shapes_basics/model/basic_shapes.h"

#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"
#include "platform/time/curves.h"

#include <algorithm>
#include <cmath>

namespace zirvel::msb {

namespace {

struct Row {
    const char* key;
    MsbShape shape;
};

const std::vector<Row>& table()
{
    static const std::vector<Row> rows = {
        {"2,0", {QStringLiteral("Шугаман"), QStringLiteral("180°")}},
        {"3,0", {QStringLiteral("Гурвалжин хавтгай"), QStringLiteral("120°")}},
        {"2,1", {QStringLiteral("Хугарсан"), QStringLiteral("≈118°")}},
        {"4,0", {QStringLiteral("Тетраэдр"), QStringLiteral("109.5°")}},
        {"3,1", {QStringLiteral("Гурвалжин пирамид"), QStringLiteral("≈107°")}},
        {"2,2", {QStringLiteral("Хугарсан"), QStringLiteral("≈104.5°")}},
    };
    return rows;
}

}  // namespace

MsbShape shapeFor(int bonds, int lonePairs)
{
    const QString key = QStringLiteral("%1,%2").arg(bonds).arg(lonePairs);
    for (const Row& row : table()) {
        if (key == QLatin1String(row.key))
            return row.shape;
    }
    return msbByDomains(bonds + lonePairs);
}

MsbShape msbByDomains(int domains)
{
    switch (domains) {
    case 2:
        return {QStringLiteral("Шугаман"), QStringLiteral("180°")};
    case 3:
        return {QStringLiteral("Гурвалжин хавтгай"), QStringLiteral("120°")};
    case 4:
        return {QStringLiteral("Тетраэдр"), QStringLiteral("109.5°")};
    default:
        return {QStringLiteral("—"), QStringLiteral("—")};
    }
}

std::vector<QString> msbShapeKeys()
{
    std::vector<QString> keys;
    for (const Row& row : table())
        keys.push_back(QLatin1String(row.key));
    return keys;
}

const std::vector<MsbPreset>& msbPresets()
{
    static const std::vector<MsbPreset> presets = {
        {QStringLiteral("CO₂"), 2, 0}, {QStringLiteral("BF₃"), 3, 0}, {QStringLiteral("H₂O"), 2, 2},
        {QStringLiteral("NH₃"), 3, 1}, {QStringLiteral("CH₄"), 4, 0},
    };
    return presets;
}

BasicShapesState::BasicShapesState()
    : m_start(ms::domainAngles(4, 0))
    , m_target(m_start)
    , m_startDepths(ms::domainDepths(4, 0))
    , m_targetDepths(m_startDepths)
{
}

std::vector<double> BasicShapesState::display(double progress) const
{
    const double t = platform::time::curves::easeOutCubic(std::clamp(progress, 0.0, 1.0));
    std::vector<double> out;
    out.reserve(m_target.size());
    for (std::size_t i = 0; i < m_target.size(); ++i) {
        const double from = i < m_start.size() ? m_start[i] : m_target[i];
        out.push_back(from + ms::shortestTurn(from, m_target[i]) * t);
    }
    return out;
}

std::vector<double> BasicShapesState::displayDepths(double progress) const
{
    const double t = platform::time::curves::easeOutCubic(std::clamp(progress, 0.0, 1.0));
    std::vector<double> out;
    out.reserve(m_targetDepths.size());
    for (std::size_t i = 0; i < m_targetDepths.size(); ++i) {
        const double from = i < m_startDepths.size() ? m_startDepths[i] : m_targetDepths[i];
        out.push_back(from + (m_targetDepths[i] - from) * t);
    }
    return out;
}

bool BasicShapesState::animateTo(int bonds, int lones, double progress)
{
    m_startDepths = displayDepths(progress);
    m_targetDepths = ms::domainDepths(bonds, lones);
    m_start = display(progress);
    m_bonds = bonds;
    m_lones = lones;
    m_target = ms::domainAngles(bonds, lones);
    return true;
}

bool BasicShapesState::setBonds(int delta, double progress)
{
    const int v = std::clamp(m_bonds + delta, 2, kMsbMaxDomains);
    if (v == m_bonds || v + m_lones > kMsbMaxDomains)
        return false;
    return animateTo(v, m_lones, progress);
}

bool BasicShapesState::setLones(int delta, double progress)
{
    const int v = std::clamp(m_lones + delta, 0, 2);
    if (v == m_lones || m_bonds + v > kMsbMaxDomains)
        return false;
    return animateTo(m_bonds, v, progress);
}

bool BasicShapesState::applyPreset(const MsbPreset& preset, double progress)
{
    if (preset.bonds == m_bonds && preset.lonePairs == m_lones)
        return false;
    return animateTo(preset.bonds, preset.lonePairs, progress);
}

bool BasicShapesState::reset(double progress)
{
    return animateTo(4, 0, progress);
}

bool sameAngles(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(ms::shortestTurn(a[i], b[i])) > 0.01)
            return false;
    }
    return true;
}

}  // namespace zirvel::msb
