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

namespace {

// Flat layout of up to three domains, as screen angles.
std::vector<double> flatAngles(int bonds, int lones)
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

// A corner in the model frame (x right, y up, z towards the viewer).
struct Corner {
    double x, y, z;
};

// The model frame turned by `turn` degrees about the vertical axis, then tipped towards the
// viewer by `tilt` degrees, in the drawing's frame (y down).
Dir3 view(Corner c, double turn, double tilt)
{
    const double p = turn * M_PI / 180;
    const double t = tilt * M_PI / 180;
    const double x = c.x * std::cos(p) + c.z * std::sin(p);
    const double z1 = -c.x * std::sin(p) + c.z * std::cos(p);
    const double y = c.y * std::cos(t) - z1 * std::sin(t);
    const double z = c.y * std::sin(t) + z1 * std::cos(t);
    return {x, -y, z};
}

std::vector<Dir3> tetrahedral(int bonds, int lones)
{
    const double r = std::sqrt(8.0) / 3;
    const double h = std::sqrt(3.0) / 2;
    // One corner straight up, one down-left in the picture plane, one in front and one behind.
    const Corner up{0, 1, 0}, left{-r, -1.0 / 3, 0}, front{r / 2, -1.0 / 3, r * h},
        back{r / 2, -1.0 / 3, -r * h};
    std::vector<Corner> corners;
    double turn = 5, tilt = 22;
    if (bonds == 3 && lones == 1) {
        corners = {left, front, back, up};
    } else if (bonds == 2 && lones == 2) {
        // The two bonds down-left and down-right, the lone pairs above.
        const double s = std::sqrt(2.0 / 3), c = std::sqrt(1.0 / 3);
        corners = {{-s, -c, 0}, {s, -c, 0}, {0, c, s}, {0, c, -s}};
        // Turned further, so that the lone pair in front does not hide the centre.
        turn = 20;
        tilt = 15;
    } else if (bonds == 1 && lones == 3) {
        // Upside down and seen less from above, so that every lone pair stays above the centre.
        tilt = 10;
        corners = {
            {0, -1, 0}, {r, 1.0 / 3, 0}, {-r / 2, 1.0 / 3, -r * h}, {-r / 2, 1.0 / 3, r * h}};
    } else {
        corners = {up, left, front, back};
    }
    std::vector<Dir3> out;
    for (const Corner& c : corners)
        out.push_back(view(c, turn, tilt));
    return out;
}

// Corners named by letter: Up, Down, Left, Right, Front, bacK. The bipyramid's axis is
// upright with one equatorial corner to the right in the picture plane and two to the left, in
// front and behind; the octahedron is turned a little so that its front and back corners show.
std::vector<Dir3> fromLetters(const char* order, bool bipyramid)
{
    const double h = std::sqrt(3.0) / 2;
    std::vector<Dir3> out;
    for (const char* p = order; *p; ++p) {
        Corner c{0, 0, 0};
        switch (*p) {
        case 'U':
            c = {0, 1, 0};
            break;
        case 'D':
            c = {0, -1, 0};
            break;
        case 'L':
            c = {-1, 0, 0};
            break;
        case 'R':
            c = {1, 0, 0};
            break;
        case 'F':
            c = bipyramid ? Corner{-0.5, 0, h} : Corner{0, 0, 1};
            break;
        default:
            c = bipyramid ? Corner{-0.5, 0, -h} : Corner{0, 0, -1};
            break;
        }
        out.push_back(bipyramid ? view(c, 0, 18) : view(c, 20, 12));
    }
    return out;
}

const char* bipyramidOrder(int bonds, int lones)
{
    // Lone pairs take the equatorial corners first, the one behind before the one in front.
    switch (bonds * 10 + lones) {
    case 41:
        return "URFDK";
    case 32:
        return "URDKF";
    case 23:
        return "UDKFR";
    case 14:
        return "DKFRU";
    default:
        return "URFKD";
    }
}

const char* octahedronOrder(int bonds, int lones)
{
    // Two lone pairs sit opposite each other; the first two bonds lie near the picture plane.
    switch (bonds * 10 + lones) {
    case 51:
        return "LDFKRU";
    case 42:
        return "ULDRFK";
    case 33:
        return "LDRUFK";
    case 24:
        return "LRUDFK";
    case 15:
        return "DULFKR";
    default:
        return "ULFKRD";
    }
}

}  // namespace

std::vector<Dir3> domainDirections(int bonds, int lones)
{
    const int n = bonds + lones;
    if (n <= 3) {
        std::vector<Dir3> out;
        for (double a : flatAngles(bonds, lones)) {
            const double r = a * M_PI / 180;
            out.push_back({std::cos(r), std::sin(r), 0});
        }
        return out;
    }
    if (n == 4)
        return tetrahedral(bonds, lones);
    if (n == 5)
        return fromLetters(bipyramidOrder(bonds, lones), true);
    return fromLetters(octahedronOrder(bonds, lones), false);
}

std::vector<double> domainAngles(int bonds, int lones)
{
    if (bonds + lones <= 3)
        return flatAngles(bonds, lones);
    std::vector<double> out;
    for (const Dir3& d : domainDirections(bonds, lones))
        out.push_back(std::atan2(d.y, d.x) * 180 / M_PI);
    return out;
}

std::vector<double> domainDepths(int bonds, int lones)
{
    std::vector<double> out;
    for (const Dir3& d : domainDirections(bonds, lones))
        out.push_back(d.z);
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
    , m_depths(domainDepths(4, 0))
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

std::vector<double> MoleculeShapesState::bondDepths() const
{
    const auto n = std::min(m_depths.size(), std::size_t(m_bonds));
    return {m_depths.begin(), m_depths.begin() + std::ptrdiff_t(n)};
}

std::vector<double> MoleculeShapesState::lonePairDepths() const
{
    const auto n = std::min(m_depths.size(), std::size_t(m_bonds));
    return {m_depths.begin() + std::ptrdiff_t(n), m_depths.end()};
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
    m_depths = domainDepths(4, 0);
}

void MoleculeShapesState::sync()
{
    const std::vector<double> targets = domainAngles(m_bonds, m_lones);
    const std::vector<double> depths = domainDepths(m_bonds, m_lones);
    while (m_angles.size() < targets.size())
        m_angles.push_back(targets[m_angles.size()]);
    m_angles.resize(targets.size());
    while (m_depths.size() < depths.size())
        m_depths.push_back(depths[m_depths.size()]);
    m_depths.resize(depths.size());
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
    const std::vector<double> depths = domainDepths(m_bonds, m_lones);
    for (std::size_t i = 0; i < std::min(m_depths.size(), depths.size()); ++i) {
        const double diff = depths[i] - m_depths[i];
        if (std::abs(diff) > kDepthSettled)
            changed = true;
        m_depths[i] += diff * k;
    }
    return changed;
}

}  // namespace zirvel::ms
