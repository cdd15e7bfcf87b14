#include "app/features/simulators/sims/bond_assembler/model/bond_assembler.h"

#include "platform/time/curves.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::ba {

namespace {

constexpr double kPi = std::numbers::pi;

// Pauling electronegativities as revised by Allred (1961), the values of the periodic trends
// screen; the atoms show them to one decimal.
const BaAtomDef kH{"H", 0xFFE9ECEF, 0.1, 1, 2.20};
const BaAtomDef kN{"N", 0xFF74A8F5, 0.125, 5, 3.04};
const BaAtomDef kO{"O", 0xFFFF8787, 0.125, 6, 3.44};
const BaAtomDef kF{"F", 0xFF8CE99A, 0.12, 7, 3.98};
const BaAtomDef kCl{"Cl", 0xFF69DB7C, 0.13, 7, 3.16};
const BaAtomDef kNa{"Na", 0xFF9775FA, 0.13, 1, 0.93};
const BaAtomDef kMg{"Mg", 0xFFB197FC, 0.13, 2, 1.31};
const BaAtomDef kK{"K", 0xFFDA77F2, 0.135, 1, 0.82};

QPointF polar(QPointF from, double angle, double distance)
{
    return from + QPointF(distance * std::cos(angle), distance * std::sin(angle));
}

double direction(QPointF from, QPointF to)
{
    return std::atan2(to.y() - from.y(), to.x() - from.x());
}

// Up to eight electrons around an atom before any bond: the four sides first, pairs from five.
void lewisRing(std::vector<BaElectron>& out, QPointF centre, int count, double ring, double e,
               bool cross, int extra, int atom)
{
    static constexpr double kSides[] = {0, -kPi / 2, kPi, kPi / 2};
    const int total = count + extra;
    for (int i = 0; i < total && i < 8; ++i) {
        const double shift = i >= 4 ? 0.3 : (total >= 5 ? -0.3 : 0);
        const bool extraOne = i >= count;
        out.push_back({polar(centre, kSides[i % 4] + shift, ring), extraOne ? 1.15 * e : e,
                       cross && !extraOne, atom, -1});
    }
}

// Electrons left beside bonds: pairs fanned out on the side away from `bondAngle`.
void lonePairs(std::vector<BaElectron>& out, QPointF centre, int count, double ring, double e,
               double bondAngle, bool cross, int atom)
{
    const int pairs = (count + 1) / 2;
    int drawn = 0;
    for (int j = 0; j < pairs; ++j)
        for (int k = 0; k < 2 && drawn < count; ++k, ++drawn) {
            const double a = bondAngle + kPi + (j - (pairs - 1) / 2.0) * 0.95 + (k == 0 ? -0.16 : 0.16);
            out.push_back({polar(centre, a, ring), e, cross, atom, -1});
        }
}

QPointF qBezier(QPointF p0, QPointF p1, QPointF p2, double h)
{
    const double u = 1 - h;
    return u * u * p0 + 2 * u * h * p1 + h * h * p2;
}

double transferProgress(double snap, int j)
{
    return std::clamp((snap - (0.35 + 0.18 * j)) / 0.42, 0.0, 1.0);
}

}  // namespace

const BaSectionDef& sectionDef(BaSection section)
{
    static const BaSectionDef kDefs[] = {
        {"Туйлгүй ковалент", "Ижил атомууд хос электроноо ТЭГШ хуваалцана.", 0xFF3D84C6},
        {"Туйлтай ковалент", "Хос электрон Ц.С.Ч ихтэй атом руу татагдаж δ⁻/δ⁺ үүснэ.",
         0xFFE95A8F},
        {"Ионы", "Металл электроноо БҮРЭН өгч, эсрэг цэнэгүүд татагдана.", 0xFF8E5CD4},
        {"Металлын", "", 0xFFE97A2B},
    };
    return kDefs[int(section)];
}

BaSection initialSection(const QString& slug)
{
    const QString s = slug.toLower();
    if (s.contains(QStringLiteral("metall")))
        return BaSection::metallic;
    if (s.contains(QStringLiteral("ion")))
        return BaSection::ionic;
    return BaSection::nonpolar;
}

const std::vector<BaPresetDef>& presetsOf(BaSection section)
{
    static const std::vector<BaPresetDef> kNonpolar{
        // l10n: source only
        {"h2", "H₂", "Устөрөгч", &kH, {{&kH, {0.2, 0.5}, kPi}}, 1, 0,
         "H–H: 1 хос (2 электрон) яг голдоо — туйлгүй дан холбоо!"},
        {"cl2", "Cl₂", "Хлор", &kCl, {{&kCl, {0.2, 0.5}, kPi}}, 1, 0,
         "Cl–Cl: хос электроныг тэгш хуваалцав — туйлгүй дан холбоо!"},
        {"o2", "O₂", "Хүчилтөрөгч", &kO, {{&kO, {0.2, 0.5}, kPi}}, 2, 0,
         "O=O: 2 хос (4 электрон) — туйлгүй давхар холбоо!"},
        {"n2", "N₂", "Азот", &kN, {{&kN, {0.2, 0.5}, kPi}}, 3, 0,
         "N≡N: 3 хос (6 электрон) — туйлгүй гурвалсан холбоо!"},
    };
    static const std::vector<BaPresetDef> kPolar{
        {"hcl", "HCl", "Устөрөгчийн хлорид", &kCl, {{&kH, {0.2, 0.5}, kPi}}, 1, 0,
         "H–Cl: хос электрон Cl руу татагдав — δ⁻ Cl, δ⁺ H. Туйлтай холбоо!"},
        {"hf", "HF", "Устөрөгчийн фторид", &kF, {{&kH, {0.2, 0.5}, kPi}}, 1, 0,
         "H–F: Ц.С.Ч-ийн зөрүү их тул хос F-д маш ойрхон — хүчтэй туйлтай холбоо!"},
        {"h2o", "H₂O", "Ус", &kO, {{&kH, {0.16, 0.24}, 2.23}, {&kH, {0.16, 0.76}, 4.05}}, 1, 0,
         "H–O–H: хоёр хос O руу татагдаж, ус туйлтай молекул боллоо!"},
    };
    static const std::vector<BaPresetDef> kIonic{
        {"nacl", "NaCl", "Натрийн хлорид", &kCl, {{&kNa, {0.18, 0.5}, kPi}}, 1, 1,
         "Электрон шилжив: Na⁺ ба Cl⁻ татагдаж ионы холбоо үүслээ!"},
        {"mgo", "MgO", "Магнийн оксид", &kO, {{&kMg, {0.18, 0.5}, kPi}}, 1, 2,
         "2 электрон шилжив: Mg²⁺ ба O²⁻ — маш хүчтэй ионы холбоо!"},
        {"kf", "KF", "Калийн фторид", &kF, {{&kK, {0.18, 0.5}, kPi}}, 1, 1,
         "Электрон шилжив: K⁺ ба F⁻ татагдаж ионы холбоо үүслээ!"},
    };
    static const std::vector<BaPresetDef> kNone;
    switch (section) {
    case BaSection::nonpolar:
        return kNonpolar;
    case BaSection::polar:
        return kPolar;
    case BaSection::ionic:
        return kIonic;
    case BaSection::metallic:
        break;
    }
    return kNone;
}

double electronRadius(double s)
{
    return std::clamp(0.016 * s, 3.0, 7.0);
}

BondScene::BondScene(BaSection section)
    : m_section(section)
{
    resetScene();
}

const BaPresetDef* BondScene::preset() const
{
    const auto& list = presetsOf(m_section);
    if (list.empty())
        return nullptr;
    return &list[size_t(std::clamp(m_presetIndex, 0, int(list.size()) - 1))];
}

void BondScene::selectSection(BaSection section)
{
    if (section == m_section)
        return;
    m_section = section;
    m_presetIndex = 0;
    resetScene();
}

void BondScene::selectPreset(int index)
{
    if (index == m_presetIndex)
        return;
    m_presetIndex = index;
    resetScene();
}

void BondScene::resetScene()
{
    m_snap.reset();
    m_drag.reset();
    m_freed.clear();
    m_pos.clear();
    if (const BaPresetDef* p = preset())
        for (const BaSatelliteDef& s : p->satellites)
            m_pos.push_back(s.start);
    m_bonded.assign(m_pos.size(), false);
}

void BondScene::setTime(double seconds)
{
    m_time = seconds;
    if (m_snap && m_time - m_snapStart >= kSnapSeconds)
        finishSnap();
}

double BondScene::snapValue() const
{
    if (!m_snap)
        return 0;
    return std::clamp((m_time - m_snapStart) / kSnapSeconds, 0.0, 1.0);
}

void BondScene::finishSnap()
{
    m_bonded[size_t(*m_snap)] = true;
    m_snap.reset();
}

bool BondScene::done() const
{
    if (m_section == BaSection::metallic)
        return m_freed.size() > 11;
    return !m_bonded.empty() && std::all_of(m_bonded.begin(), m_bonded.end(), [](bool b) {
        return b;
    });
}

QPointF BondScene::anchorCenter(QSizeF size)
{
    return {0.63 * size.width(), 0.5 * size.height()};
}

QPointF BondScene::targetFor(int i, QSizeF size) const
{
    const BaPresetDef* p = preset();
    const double s = std::min(size.width(), size.height());
    const BaSatelliteDef& sat = p->satellites[size_t(i)];
    const double d = (p->anchor->radius + sat.atom->radius) * s *
                     (m_section == BaSection::ionic ? 1.12 : 0.82);
    const QPointF at = polar(anchorCenter(size), sat.angle, d);
    return {at.x() / size.width(), at.y() / size.height()};
}

QPointF BondScene::satCenterPx(int i, QSizeF size) const
{
    QPointF n;
    if (m_bonded[size_t(i)]) {
        n = targetFor(i, size);
    } else if (m_snap == i) {
        const double e = platform::time::curves::easeOutBack(snapValue());
        n = m_snapFrom + (targetFor(i, size) - m_snapFrom) * e;
    } else {
        n = m_pos[size_t(i)];
    }
    return {n.x() * size.width(), n.y() * size.height()};
}

QPointF BondScene::copperHome(int i, QSizeF size)
{
    return {(0.155 + 0.23 * (i % 4)) * size.width(), (0.2 + 0.3 * (i / 4)) * size.height()};
}

void BondScene::panStart(QPointF at, QSizeF size)
{
    const BaPresetDef* p = preset();
    if (!p || m_snap)
        return;
    const double s = std::min(size.width(), size.height());
    for (int i = 0; i < satellites(); ++i) {
        if (m_bonded[size_t(i)])
            continue;
        if (QLineF(satCenterPx(i, size), at).length() <= 1.5 * p->satellites[size_t(i)].atom->radius * s) {
            m_drag = i;
            return;
        }
    }
}

void BondScene::panUpdate(QPointF at, QSizeF size)
{
    if (!m_drag || size.isEmpty())
        return;
    m_pos[size_t(*m_drag)] = {std::clamp(at.x() / size.width(), 0.06, 0.94),
                              std::clamp(at.y() / size.height(), 0.1, 0.9)};
}

void BondScene::panEnd(QSizeF size)
{
    if (!m_drag)
        return;
    const int i = *m_drag;
    m_drag.reset();
    const QPointF delta = m_pos[size_t(i)] - targetFor(i, size);
    const double distance =
        std::hypot(delta.x() * size.width(), delta.y() * size.height());
    const double s = std::min(size.width(), size.height());
    if (distance <= 1.6 * preset()->anchor->radius * s) {
        m_snapFrom = m_pos[size_t(i)];
        m_snap = i;
        m_snapStart = m_time;
    }
}

void BondScene::tapUp(QPointF at, QSizeF size)
{
    if (m_section != BaSection::metallic)
        return;
    const double s = std::min(size.width(), size.height());
    for (int i = 0; i < kCopperAtoms; ++i) {
        if (m_freed.contains(i))
            continue;
        if (QLineF(copperHome(i, size), at).length() <= 0.09 * s) {
            m_freed.insert(i, m_time);
            return;
        }
    }
}

std::vector<BaElectron> BondScene::electrons(QSizeF size) const
{
    std::vector<BaElectron> out;
    const double w = size.width(), h = size.height(), s = std::min(w, h);
    const double e = electronRadius(s);
    if (m_section == BaSection::metallic) {
        const double r = 0.075 * s;
        for (auto it = m_freed.cbegin(); it != m_freed.cend(); ++it) {
            const int k = it.key();
            const double g = platform::time::curves::easeOut(
                std::clamp((m_time - it.value()) / 1.6, 0.0, 1.0));
            const QPointF start = polar(copperHome(k, size), 0.9 * k, r + e + 4);
            const QPointF drift(
                (0.5 + 0.4 * std::sin((0.55 + 0.07 * (k % 4)) * m_time + 1.7 * k)) * w,
                (0.5 + 0.36 * std::sin((0.75 + 0.05 * (k % 3)) * m_time + 2.3 * k)) * h);
            out.push_back({start + (drift - start) * g, e, false, k, -1});
        }
        for (int i = 0; i < kCopperAtoms; ++i) {
            if (m_freed.contains(i))
                continue;
            const QPointF c = copperHome(i, size) +
                              QPointF(1.5 * std::sin(1.3 * i + 2.1 * m_time),
                                      1.5 * std::cos(0.9 * i + 1.7 * m_time));
            out.push_back({polar(c, 1.1 * i + 2.2 * m_time, r + e + 4), e, false, i, -1});
        }
        return out;
    }
    const BaPresetDef* p = preset();
    if (!p)
        return out;
    const QPointF anchor = anchorCenter(size);
    const double rA = p->anchor->radius * s;
    const bool ionic = m_section == BaSection::ionic;
    int arrived = 0;
    for (int i = 0; i < satellites(); ++i) {
        const BaAtomDef& atom = *p->satellites[size_t(i)].atom;
        const QPointF c = satCenterPx(i, size);
        const double rS = atom.radius * s;
        const double ring = rS + e + 5;
        const double theta = direction(c, anchor);
        const bool joined = m_bonded[size_t(i)] || m_snap == i;
        if (ionic) {
            if (m_bonded[size_t(i)]) {
                arrived += p->transfer;
            } else if (m_snap != i) {
                lonePairs(out, c, p->transfer, ring, e, theta + kPi, false, i);
            } else {
                for (int j = 0; j < p->transfer; ++j) {
                    const double g = transferProgress(snapValue(), j);
                    if (g >= 1) {
                        ++arrived;
                        continue;
                    }
                    const QPointF p0 = polar(c, theta, ring);
                    const QPointF p2 = polar(anchor, theta + kPi + (j - (p->transfer - 1) / 2.0) * 0.5,
                                             rA + e + 5);
                    const QPointF p1 = polar((p0 + p2) / 2, theta + kPi / 2, 0.12 * s);
                    out.push_back({qBezier(p0, p1, p2, platform::time::curves::easeInOut(g)),
                                   1.15 * e, false, i, -1});
                }
            }
            continue;
        }
        if (!joined) {
            lewisRing(out, c, atom.valence, ring, e, true, 0, i);
            continue;
        }
        const double f = m_section == BaSection::nonpolar
                             ? 0.5
                             : (p->anchor->electronegativity > atom.electronegativity ? 0.62 : 0.38);
        const double m = m_bonded[size_t(i)] ? 1 : platform::time::curves::easeIn(snapValue());
        const QPointF mid = c + (anchor - c) * (f * m);
        for (int k = 0; k < p->bondOrder; ++k) {
            const QPointF o = polar({0, 0}, theta + kPi / 2, (k - (p->bondOrder - 1) / 2.0) * 3.4 * e);
            out.push_back({polar(mid + o, theta, 1.1 * e), e, false, -1, i});
            out.push_back({polar(mid + o, theta, -1.1 * e), e, true, i, i});
        }
        if (atom.valence - p->bondOrder > 0)
            lonePairs(out, c, atom.valence - p->bondOrder, ring, e, theta, true, i);
    }
    const double ringA = rA + e + 5;
    if (ionic) {
        lewisRing(out, anchor, p->anchor->valence, ringA, e, false, arrived, -1);
        return out;
    }
    int used = 0;
    QPointF sum;
    for (int i = 0; i < satellites(); ++i) {
        if (!m_bonded[size_t(i)] && m_snap != i)
            continue;
        used += p->bondOrder;
        const QPointF d = satCenterPx(i, size) - anchor;
        const double length = std::hypot(d.x(), d.y());
        if (length > 0)
            sum += d / length;
    }
    if (used > 0) {
        if (p->anchor->valence - used >= 1)
            lonePairs(out, anchor, p->anchor->valence - used, ringA, e,
                      std::atan2(sum.y(), sum.x()), false, -1);
    } else {
        lewisRing(out, anchor, p->anchor->valence, ringA, e, false, 0, -1);
    }
    return out;
}

}  // namespace zirvel::ba
