#include "app/features/simulators/sims/evolution_evidence/model/ee_limbs.h"

#include "app/features/simulators/sims/evolution_evidence/model/ee_text.h"

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace {

const std::array<EeLimbRecord, 4> kRecords{{
    // human
    {1.0, 0.21, 0, 0.82, 0.1, 0.1, 0, 0.52, 0.14,
     {0.24, 0.34, 0.36, 0.34, 0.3},
     {0.075, 0.075, 0.075, 0.075, 0.07},
     {-46, -14, -3, 9, 22},
     {{{0.16, 0.13}, {0.19, 0.12, 0.09}, {0.21, 0.14, 0.1}, {0.19, 0.13, 0.09}, {0.15, 0.1, 0.08}}}},
    // bat
    {0.62, 0.12, -6, 1.05, 0.07, 0.035, 22, 0.2, 0.08,
     {0.1, 0.92, 0.95, 0.88, 0.8},
     {0.05, 0.045, 0.045, 0.045, 0.045},
     {-70, -22, 4, 30, 56},
     {{{0.1, 0.08}, {0.5, 0.32, 0.18}, {0.48, 0.3, 0.16}, {0.42, 0.24, 0.12}, {0.36, 0.2, 0.1}}}},
    // whale
    {0.46, 0.3, 0, 0.52, 0.17, 0.17, 4, 0.62, 0.2,
     {0.16, 0.26, 0.28, 0.26, 0.2},
     {0.085, 0.09, 0.09, 0.09, 0.085},
     {-30, -12, 0, 12, 26},
     {{{0.14, 0.11}, {0.24, 0.2, 0.16}, {0.28, 0.24, 0.19}, {0.24, 0.2, 0.16}, {0.17, 0.14, 0.11}}}},
    // horse: digit 2 alone is whole, digits 1 and 3 are splints, the rest has gone
    {0.62, 0.24, 0, 0.92, 0.14, 0.05, 0, 0.26, 0.12,
     {0, 0.52, 1.0, 0.52, 0},
     {0.02, 0.035, 0.13, 0.035, 0.02},
     {-6, -3, 0, 3, 6},
     {{{0, 0}, {0, 0, 0}, {0.24, 0.16, 0.14}, {0, 0, 0}, {0, 0, 0}}}},
}};

QPointF dirOf(double degrees)
{
    const double a = degrees * std::numbers::pi / 180;
    return {std::sin(a), std::cos(a)};
}

double mix(double a, double b, double t)
{
    return a + (b - a) * t;
}

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double norm(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

}  // namespace

EeBoneGroup eeGroupOf(EeBoneKind kind)
{
    switch (kind) {
    case EeBoneKind::humerus:
        return EeBoneGroup::humerus;
    case EeBoneKind::radius:
    case EeBoneKind::ulna:
        return EeBoneGroup::forearm;
    case EeBoneKind::carpus:
        return EeBoneGroup::carpus;
    case EeBoneKind::metacarpal:
        return EeBoneGroup::metacarpal;
    case EeBoneKind::phalanx:
        break;
    }
    return EeBoneGroup::phalanx;
}

double EeBone::length() const
{
    return norm(tip - base);
}

EeLimbRecord EeLimbRecord::lerp(const EeLimbRecord& a, const EeLimbRecord& b, double t)
{
    EeLimbRecord s = a;
    s.humerusLen = mix(a.humerusLen, b.humerusLen, t);
    s.humerusWidth = mix(a.humerusWidth, b.humerusWidth, t);
    s.armAngle = mix(a.armAngle, b.armAngle, t);
    s.forearmLen = mix(a.forearmLen, b.forearmLen, t);
    s.radiusWidth = mix(a.radiusWidth, b.radiusWidth, t);
    s.ulnaWidth = mix(a.ulnaWidth, b.ulnaWidth, t);
    s.forearmBend = mix(a.forearmBend, b.forearmBend, t);
    s.carpusWidth = mix(a.carpusWidth, b.carpusWidth, t);
    s.carpusLen = mix(a.carpusLen, b.carpusLen, t);
    for (std::size_t i = 0; i < 5; ++i) {
        s.metacarpalLens[i] = mix(a.metacarpalLens[i], b.metacarpalLens[i], t);
        s.digitWidths[i] = mix(a.digitWidths[i], b.digitWidths[i], t);
        s.digitAngles[i] = mix(a.digitAngles[i], b.digitAngles[i], t);
        for (std::size_t j = 0; j < a.phalanxLens[i].size(); ++j) {
            const double to = j < b.phalanxLens[i].size() ? b.phalanxLens[i][j] : 0;
            s.phalanxLens[i][j] = mix(a.phalanxLens[i][j], to, t);
        }
    }
    return s;
}

const EeLimbRecord& eeLimbRecord(EeAnimal animal)
{
    return kRecords[std::size_t(animal)];
}

std::vector<EeBone> eeLimbBones(const EeLimbRecord& s)
{
    std::vector<EeBone> out;
    out.reserve(23);
    const QPointF shoulder(0, 0);
    const QPointF elbow = dirOf(s.armAngle) * s.humerusLen;
    out.push_back({EeBoneKind::humerus, -1, shoulder, elbow, s.humerusWidth});

    const double f = s.armAngle + s.forearmBend;
    const QPointF d = dirOf(f);
    // Across the forearm, toward the thumb side: (−d.dy, d.dx).
    const QPointF across(-d.y(), d.x());
    const QPointF wrist = elbow + d * s.forearmLen;
    const double g = (s.radiusWidth + s.ulnaWidth) / 2 * 0.62;
    out.push_back({EeBoneKind::radius, -1, elbow + across * g, wrist + across * g, s.radiusWidth});
    out.push_back({EeBoneKind::ulna, -1, elbow - across * g, wrist - across * g, s.ulnaWidth});

    const QPointF carpusEnd = wrist + d * s.carpusLen;
    out.push_back({EeBoneKind::carpus, -1, wrist, carpusEnd, s.carpusWidth});

    for (int i = 0; i < 5; ++i) {
        const auto k = std::size_t(i);
        const double h = (0.4 - 0.2 * i) * s.carpusWidth;
        const QPointF base = carpusEnd + across * h - d * (0.15 * s.carpusLen);
        const QPointF ray = dirOf(s.digitAngles[k] + f);
        QPointF at = base + ray * s.metacarpalLens[k];
        out.push_back({EeBoneKind::metacarpal, i, base, at, s.digitWidths[k]});
        for (std::size_t j = 0; j < s.phalanxLens[k].size(); ++j) {
            const QPointF next = at + ray * s.phalanxLens[k][j];
            out.push_back({EeBoneKind::phalanx, i, at, next, s.digitWidths[k] * (0.9 - 0.12 * double(j))});
            at = next;
        }
    }
    return out;
}

std::vector<EeBone> eeMorphBones(EeAnimal animal, double t)
{
    const double c = std::isfinite(t) ? std::clamp(t, 0.0, 1.0) : 0.0;
    return eeLimbBones(EeLimbRecord::lerp(eeLimbRecord(EeAnimal::human), eeLimbRecord(animal), c));
}

QRectF eeBonesBounds(const std::vector<EeBone>& bones)
{
    QRectF out;
    bool any = false;
    for (const EeBone& b : bones) {
        if (!b.present())
            continue;
        const double h = b.width / 2;
        const QRectF r = QRectF(b.base, b.tip).normalized().adjusted(-h, -h, h, h);
        out = any ? out.united(r) : r;
        any = true;
    }
    return any ? out : QRectF();
}

double eeDistToBone(QPointF p, const EeBone& bone)
{
    const QPointF v = bone.tip - bone.base;
    const QPointF q = p - bone.base;
    const double w = bone.width;
    if (bone.kind == EeBoneKind::carpus) {
        const double len = norm(v);
        const QPointF u = len > 0 ? v / len : QPointF(0, 1);
        const double t = dot(q, u);
        const double n = std::abs(q.x() * u.y() - q.y() * u.x());
        const double along = std::max({-t, t - len, 0.0});
        const double across = std::max(n - w / 2, 0.0);
        return std::hypot(along, across);
    }
    const double vv = dot(v, v);
    const double t = vv > 0 ? std::clamp(dot(q, v) / vv, 0.0, 1.0) : 0.0;
    return std::max(norm(p - (bone.base + v * t)) - w / 2, 0.0);
}

std::optional<int> eeBoneAt(const std::vector<EeBone>& bones, QPointF p, double maxDist)
{
    std::optional<int> best;
    double bestDist = 0;
    for (int i = 0; i < int(bones.size()); ++i) {
        const EeBone& b = bones[std::size_t(i)];
        if (!b.present())
            continue;
        const double d = eeDistToBone(p, b);
        if (!best || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    if (!best || bestDist > maxDist)
        return std::nullopt;
    return best;
}

QString eeAnimalName(EeAnimal animal)
{
    static const char* const k[] = {"Хүн", "Сарьсан багваахай", "Халим", "Адуу"};
    return eeText(k[int(animal)]);
}

QString eeLimbName(EeAnimal animal)
{
    static const char* const k[] = {"Хүний гар", "Сарьсан багваахайн далавч", "Халимны сэлүүр",
                                    "Адууны урд хөл"};
    return eeText(k[int(animal)]);
}

QString eeLimbShort(EeAnimal animal)
{
    static const char* const k[] = {"Гар", "Далавч", "Сэлүүр", "Хөл"};
    return eeText(k[int(animal)]);
}

QString eeLimbJob(EeAnimal animal)
{
    static const char* const k[] = {
        ("Хүний гар — бугалганы яс, хоёр шууны яс (цацраг, богтос), олон бугуйн яс, алганы яс, "
         "хурууны яс."),
        "Сарьсан багваахайн хурууны яс маш урт, хооронд нь арьсан хальстай — нисэнэ.",
        "Халимных богино, өргөн — сэлнэ.",
        "Адуу ганц хуруу, туурайтай — гүйнэ. Ганц, урт алганы ястай, бусад нь багассан.",
    };
    return eeText(k[int(animal)]);
}

QString eeBoneGroupName(EeBoneGroup group)
{
    static const char* const k[] = {"Бугалганы яс", "Шууны яс", "Бугуйн яс", "Алганы яс",
                                    "Хурууны яс"};
    return eeText(k[int(group)]);
}

quint32 eeBoneGroupColour(EeBoneGroup group)
{
    static const quint32 k[] = {0xFFF4C430, 0xFF4CAF6A, 0xFF3D84C6, 0xFFF06292, 0xFFD94B3D};
    return k[int(group)];
}

EeLimbLab::EeLimbLab()
{
    for (EeAnimal a : {EeAnimal::bat, EeAnimal::whale, EeAnimal::horse})
        m_painted[a];
}

const std::set<EeBoneGroup>& EeLimbLab::paintedOn(EeAnimal animal) const
{
    static const std::set<EeBoneGroup> kNone;
    const auto it = m_painted.find(animal);
    return it == m_painted.end() ? kNone : it->second;
}

void EeLimbLab::select(EeAnimal animal)
{
    if (animal != EeAnimal::human)
        m_animal = animal;
}

void EeLimbLab::clearPaint()
{
    m_painted[m_animal].clear();
}

EePaintResult EeLimbLab::paint(const EeBone& bone)
{
    if (!m_group)
        return EePaintResult::noColor;
    if (bone.group() == *m_group) {
        auto& set = m_painted[m_animal];
        if (set.contains(*m_group))
            return EePaintResult::already;
        set.insert(*m_group);
        return EePaintResult::painted;
    }
    ++m_wrongs;
    return EePaintResult::wrong;
}

EeLimbFit EeLimbFit::of(const std::vector<EeBone>& bones, const QRectF& rect)
{
    const QRectF b = eeBonesBounds(bones);
    const double bw = std::max(b.width(), 0.01);
    const double bh = std::max(b.height(), 0.01);
    EeLimbFit fit;
    fit.scale = std::min(rect.width() / bw, rect.height() / bh);
    fit.origin = rect.center() - b.center() * fit.scale;
    return fit;
}

EeLimbLayout EeLimbLayout::of(QSizeF size)
{
    const double w = size.width();
    const double h = size.height();
    const double label = std::min(0.12 * h, 22.0);
    const auto ltrb = [](double l, double t, double r, double b) { return QRectF(QPointF(l, t), QPointF(r, b)); };
    EeLimbLayout out;
    out.leftPanel = ltrb(12, 30, w / 2 - 6, h - label - 6);
    out.rightPanel = ltrb(w / 2 + 6, 30, w - 12, h - label - 6);
    out.leftLabel = ltrb(0, h - label - 4, w / 2, h - 4);
    out.rightLabel = ltrb(w / 2, h - label - 4, w, h - 4);
    return out;
}

}  // namespace zirvel
