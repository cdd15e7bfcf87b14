#include "app/features/simulators/sims/molecule_shapes/model/vsepr.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zirvel::ms {

namespace {

const QString kDash = QStringLiteral("—");

struct Row {
    const char* key;
    VseprShape shape;
};

const std::vector<Row>& table()
{
    const QString linear = QStringLiteral("Шугаман");
    const QString trigonal = QStringLiteral("Гурвалжин хавтгай");
    const QString tetra = QStringLiteral("Тетраэдр");
    const QString bipyramid = QStringLiteral("Гурвалжин бипирамид");
    const QString octa = QStringLiteral("Октаэдр");
    const QString bent = QStringLiteral("Хугарсан");
    const QString tShape = QStringLiteral("T-хэлбэр");
    static const std::vector<Row> rows = {
        {"1,0", {linear, linear, kDash}},
        {"1,1", {linear, linear, kDash}},
        {"1,2", {trigonal, linear, kDash}},
        {"1,3", {tetra, linear, kDash}},
        {"1,4", {bipyramid, linear, kDash}},
        {"1,5", {octa, linear, kDash}},
        {"2,0", {linear, linear, QStringLiteral("180°")}},
        {"3,0", {trigonal, trigonal, QStringLiteral("120°")}},
        {"2,1", {trigonal, bent, QStringLiteral("≈120°")}},
        {"4,0", {tetra, tetra, QStringLiteral("109.5°")}},
        {"3,1", {tetra, QStringLiteral("Гурвалжин пирамид"), QStringLiteral("107°")}},
        {"2,2", {tetra, bent, QStringLiteral("104.5°")}},
        {"5,0", {bipyramid, bipyramid, QStringLiteral("90°/120°")}},
        {"4,1", {bipyramid, QStringLiteral("Дүүжин"), QStringLiteral("≈90°/120°")}},
        {"3,2", {bipyramid, tShape, QStringLiteral("90°")}},
        {"2,3", {bipyramid, linear, QStringLiteral("180°")}},
        {"6,0", {octa, octa, QStringLiteral("90°")}},
        {"5,1", {octa, QStringLiteral("Дөрвөлжин пирамид"), QStringLiteral("90°")}},
        {"4,2", {octa, QStringLiteral("Дөрвөлжин хавтгай"), QStringLiteral("90°")}},
        {"3,3", {octa, tShape, QStringLiteral("90°")}},
        {"2,4", {octa, linear, QStringLiteral("180°")}},
    };
    return rows;
}

}  // namespace

VseprShape vsepr(int bonds, int lonePairs)
{
    const QString key = QStringLiteral("%1,%2").arg(bonds).arg(lonePairs);
    for (const Row& row : table()) {
        if (key == QLatin1String(row.key))
            return row.shape;
    }
    return {vseprByDomains(bonds + lonePairs).electronGeometry, kDash, kDash};
}

VseprShape vseprByDomains(int domains)
{
    auto same = [](const char* name, const char* angle) {
        const QString n = QString::fromUtf8(name);
        return VseprShape{n, n, QString::fromUtf8(angle)};
    };
    if (domains <= 1)
        return {kDash, kDash, kDash};
    switch (domains) {
    case 2:
        return same("Шугаман", "180°");
    case 3:
        return same("Гурвалжин хавтгай", "120°");
    case 4:
        return same("Тетраэдр", "109.5°");
    case 5:
        return same("Гурвалжин бипирамид", "90°/120°");
    default:
        return same("Октаэдр", "90°");
    }
}

std::vector<QString> vseprKeys()
{
    std::vector<QString> keys;
    for (const Row& row : table())
        keys.push_back(QLatin1String(row.key));
    return keys;
}

std::vector<double> domainAngles(int bonds, int lones)
{
    const int n = bonds + lones;
    if (n <= 0)
        return {};
    const double step = 360.0 / n;
    const double start =
        lones == 0 ? -90 - (n - 1) / 2.0 * step : -90 - (bonds + (lones - 1) / 2.0) * step;
    std::vector<double> out;
    out.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i)
        out.push_back(start + i * step);
    return out;
}

double shortestTurn(double from, double to)
{
    double diff = std::fmod(to - from, 360.0);
    if (diff < 0)
        diff += 360;
    if (diff > 180)
        diff -= 360;
    return diff;
}

MoleculeShapesState::MoleculeShapesState()
    : m_angles(domainAngles(4, 0))
{
}

std::vector<double> MoleculeShapesState::bondAngles() const
{
    const auto n = std::min(m_angles.size(), std::size_t(m_bonds));
    return {m_angles.begin(), m_angles.begin() + std::ptrdiff_t(n)};
}

std::vector<double> MoleculeShapesState::lonePairAngles() const
{
    const auto n = std::min(m_angles.size(), std::size_t(m_bonds));
    return {m_angles.begin() + std::ptrdiff_t(n), m_angles.end()};
}

bool MoleculeShapesState::setBonds(int delta)
{
    const int v = std::clamp(m_bonds + delta, 0, kMaxDomains);
    if (v == m_bonds || v + m_lones > kMaxDomains)
        return false;
    m_bonds = v;
    sync();
    return true;
}

bool MoleculeShapesState::setLones(int delta)
{
    const int v = std::clamp(m_lones + delta, 0, kMaxDomains);
    if (v == m_lones || m_bonds + v > kMaxDomains)
        return false;
    m_lones = v;
    sync();
    return true;
}

void MoleculeShapesState::setBondOrder(int order)
{
    m_bondOrder = std::clamp(order, 1, 3);
}

void MoleculeShapesState::reset()
{
    m_bonds = 4;
    m_lones = 0;
    m_bondOrder = 1;
    m_showAngle = false;
    m_angles = domainAngles(4, 0);
}

void MoleculeShapesState::sync()
{
    const std::vector<double> targets = domainAngles(m_bonds, m_lones);
    while (m_angles.size() < targets.size())
        m_angles.push_back(targets[m_angles.size()]);
    m_angles.resize(targets.size());
}

bool MoleculeShapesState::tick(double dt)
{
    dt = std::min(dt, kMaxFrameSeconds);
    const std::vector<double> targets = domainAngles(m_bonds, m_lones);
    const double k = std::clamp(kEaseRate * dt, 0.0, 1.0);
    bool changed = false;
    const std::size_t n = std::min(m_angles.size(), targets.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double diff = shortestTurn(m_angles[i], targets[i]);
        if (std::abs(diff) > kSettled)
            changed = true;
        m_angles[i] += diff * k;
    }
    return changed;
}

}  // namespace zirvel::ms
