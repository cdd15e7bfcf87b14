#include "app/features/simulators/sims/evolution_evidence/view/ee_limb_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kPale = 0xFFDCD6CC;

QRgb kindColour(EeBoneKind kind)
{
    switch (kind) {
    case EeBoneKind::humerus:
        return 0xFFF4C430;
    case EeBoneKind::radius:
        return 0xFF4CAF6A;
    case EeBoneKind::ulna:
        return 0xFF2E7D32;
    case EeBoneKind::carpus:
        return 0xFF3D84C6;
    case EeBoneKind::metacarpal:
        return 0xFFF06292;
    case EeBoneKind::phalanx:
        break;
    }
    return 0xFFD94B3D;
}

QColor rgba(QRgb c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(q.alphaF() * std::clamp(alpha, 0.0, 1.0));
    return q;
}

double len(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

constexpr double kEdge = 1.5;  // the ink rim around every bone
constexpr double kThinBone = 5;

// The outline of one long bone, grown by `grow` on every side: a shaft that widens to a rounded
// knob at each end.
QPainterPath boneOutline(QPointF a, QPointF b, double w, double grow)
{
    const double L = len(b - a);
    const QPointF u = (b - a) / L;
    const QPointF n(-u.y(), u.x());
    const double c = 0.6 * w;
    const double s = 0.4 * w;
    const auto half = [c, s](double e) {
        const double m = std::min(e, 1 - e);
        if (m >= 0.2)
            return s;
        return std::pow(1 - m / 0.2, 1.6) * (c - s) + s;
    };
    // One side (+1 or -1) of the shaft from the base to the tip, each point moved by `grow`
    // across the side's own slope, which steepens near the knobs.
    const auto side = [&](double sign) {
        std::array<QPointF, 15> q;
        for (int i = 0; i <= 14; ++i) {
            const double e = i / 14.0;
            q[std::size_t(i)] = a + u * (e * L) + n * (sign * half(e));
        }
        if (grow == 0)
            return q;
        std::array<QPointF, 15> out;
        for (std::size_t i = 0; i < q.size(); ++i) {
            const QPointF t = q[std::min<std::size_t>(i + 1, 14)] - q[i == 0 ? 0 : i - 1];
            const double tl = len(t);
            const QPointF normal = tl > 0 ? QPointF(-t.y(), t.x()) / tl : n;
            out[i] = q[i] + normal * (sign * grow);
        }
        return out;
    };
    const auto plus = side(1);
    const auto minus = side(-1);
    QPainterPath path;
    path.moveTo(plus[0]);
    for (std::size_t i = 1; i < plus.size(); ++i)
        path.lineTo(plus[i]);
    // The rounded distal end: half a turn about the tip.
    const double ang = std::atan2(n.y(), n.x()) * 180 / M_PI;
    const double r = c + grow;
    path.arcTo(QRectF(b.x() - r, b.y() - r, 2 * r, 2 * r), -ang, 180);
    for (int i = 14; i >= 0; --i)
        path.lineTo(minus[std::size_t(i)]);
    path.arcTo(QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r), -ang + 180, 180);
    path.closeSubpath();
    return path;
}

// The area a round-capped line of width 2r from p0 to p1 covers.
QPainterPath capsule(QPointF p0, QPointF p1, double r)
{
    const double L = len(p1 - p0);
    const QPointF u = L > 0 ? (p1 - p0) / L : QPointF(1, 0);
    const QPointF n(-u.y(), u.x());
    const double ang = std::atan2(n.y(), n.x()) * 180 / M_PI;
    QPainterPath path;
    path.moveTo(p0 + n * r);
    path.lineTo(p1 + n * r);
    path.arcTo(QRectF(p1.x() - r, p1.y() - r, 2 * r, 2 * r), -ang, 180);
    path.lineTo(p0 - n * r);
    path.arcTo(QRectF(p0.x() - r, p0.y() - r, 2 * r, 2 * r), -ang + 180, 180);
    path.closeSubpath();
    return path;
}

// One long bone with its ink rim and a shine along it. Qt strokes a pen by building and
// flattening an outline around the path, which costs far more than the rim's pixels; the rim is
// the same area as the band between the outline grown and shrunk by half its width, so the bone
// is filled twice instead: ink over the grown outline, then its colour over the shrunk one.
// `stroked` draws it with Qt's pen, as the picture this must match.
void paintBone(QPainter& p, QPointF a, QPointF b, QRgb colour, double w, bool stroked)
{
    if (len(b - a) < 0.5)
        return;
    const QPointF u = (b - a) / len(b - a);
    const QPointF n(-u.y(), u.x());
    const double L = len(b - a);
    if (stroked) {
        p.setBrush(QColor::fromRgba(colour));
        QPen edge(QColor::fromRgba(kInk), kEdge);
        edge.setJoinStyle(Qt::RoundJoin);
        p.setPen(edge);
        p.drawPath(boneOutline(a, b, w, 0));
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(kInk));
        p.drawPath(boneOutline(a, b, w, kEdge / 2));
        p.setBrush(QColor::fromRgba(colour));
        p.drawPath(boneOutline(a, b, w, -kEdge / 2));
    }
    if (0.4 * w >= 2) {
        const double width = std::max(0.14 * w, 1.2);
        const QPointF p0 = a + u * (0.22 * L) + n * (0.18 * w);
        const QPointF p1 = a + u * (0.78 * L) + n * (0.18 * w);
        const QColor shineColour(255, 255, 255, 128);
        if (stroked) {
            QPen shine(shineColour, width);
            shine.setCapStyle(Qt::RoundCap);
            p.setPen(shine);
            p.setBrush(Qt::NoBrush);
            p.drawLine(p0, p1);
        } else {
            p.setBrush(shineColour);
            p.drawPath(capsule(p0, p1, width / 2));
        }
    }
}

// The carpus as two rows of four small bones across the wrist.
void paintCarpals(QPainter& p, QPointF a, QPointF b, QRgb colour, double w, bool stroked)
{
    const double L = len(b - a);
    const QPointF u = L > 0 ? (b - a) / L : QPointF(0, 1);
    const double rho = std::atan2(u.x(), -u.y()) * 180 / M_PI;
    const double hl = std::max(0.29 * L, 1.2);
    QPen edge(QColor::fromRgba(kInk), kEdge);
    edge.setJoinStyle(Qt::RoundJoin);
    for (int i = 0; i < 2; ++i) {
        const QPointF row = a + u * ((0.5 * i + 0.25) * L);
        for (int j = 0; j < 4; ++j) {
            const QPointF centre = row + QPointF(-u.y(), u.x()) * ((j - 1.5) * w / 4);
            const double hw = std::max(((i + j) % 2 ? 0.154 : 0.125) * w, 1.2);
            p.save();
            p.translate(centre);
            p.rotate(rho);
            if (stroked) {
                p.setPen(edge);
                p.setBrush(QColor::fromRgba(colour));
                p.drawEllipse(QPointF(0, 0), hw, hl);
            } else {
                // As a long bone: ink grown by half the rim, its colour shrunk by as much.
                p.setPen(Qt::NoPen);
                p.setBrush(QColor::fromRgba(kInk));
                p.drawEllipse(QPointF(0, 0), hw + kEdge / 2, hl + kEdge / 2);
                p.setBrush(QColor::fromRgba(colour));
                p.drawEllipse(QPointF(0, 0), hw - kEdge / 2, hl - kEdge / 2);
            }
            p.restore();
        }
    }
}

void divider(QPainter& p, QSizeF size)
{
    eeDivider(p, size);
}

const EeBone* lastOfDigit(const std::vector<EeBone>& bones, int digit)
{
    const EeBone* last = nullptr;
    for (const EeBone& b : bones)
        if (b.digit == digit)
            last = &b;
    return last;
}

QPainterPath& skinPath()
{
    static QPainterPath path;
    return path;
}

void skin(QPainter& p, EeAnimal animal, const std::vector<EeBone>& bones, const EeLimbFit& fit,
          double t, EeLimbPaintStats* stats)
{
    if (t <= 0.02)
        return;
    QPainterPath& path = skinPath();
    path.clear();
    QPen edge;
    edge.setCapStyle(Qt::RoundCap);
    edge.setJoinStyle(Qt::RoundJoin);
    if (animal == EeAnimal::bat) {
        const QPointF wrist = fit.toPx(bones[1].tip);
        std::array<QPointF, 4> tips;
        for (int d = 1; d <= 4; ++d)
            tips[std::size_t(d - 1)] = fit.toPx(lastOfDigit(bones, d)->tip);
        const QPointF m = lastOfDigit(bones, 4)->tip;
        const QPointF trailing = fit.toPx(QPointF(0.683 * m.x(), 0.424 * m.y()));
        path.moveTo(fit.toPx(QPointF(-0.092, 0.062)));
        path.quadTo(fit.toPx(QPointF(-0.28, 0.6)), wrist);
        path.lineTo(tips[0]);
        const auto toward = [&wrist](QPointF from, QPointF to) {
            const QPointF mid = (from + to) / 2;
            return mid + (wrist - mid) * 0.3;
        };
        for (std::size_t i = 1; i < 4; ++i)
            path.quadTo(toward(tips[i - 1], tips[i]), tips[i]);
        path.quadTo(toward(tips[3], trailing), trailing);
        path.lineTo(fit.toPx(QPointF(0.155, 0.031)));
        path.closeSubpath();
        p.setBrush(rgba(0xFFE6D2C0, 0.88 * t));
        edge.setColor(rgba(0xFFB49883, t));
        edge.setWidthF(1.5);
        p.setPen(edge);
        p.drawPath(path);
    } else if (animal == EeAnimal::whale) {
        QRectF box;
        bool any = false;
        for (std::size_t i = 1; i < bones.size(); ++i) {
            if (!bones[i].present())
                continue;
            const QRectF r = QRectF(fit.toPx(bones[i].base), fit.toPx(bones[i].tip)).normalized();
            box = any ? box.united(r) : r;
            any = true;
        }
        if (!any)
            return;
        box.adjust(-10, -10, 10, 10);
        const double l = box.left(), tp = box.top(), r = box.right(), bt = box.bottom();
        const double cx = box.center().x(), cy = box.center().y();
        const QPointF start = fit.toPx(QPointF(0, 0));
        path.moveTo(start);
        path.quadTo(r + 6, tp, r, cy);
        path.quadTo(r - 4, bt + 8, cx, bt + 6);
        path.quadTo(l - 6, bt - 6, l, cy);
        path.quadTo(l - 4, tp, start.x(), start.y());
        path.closeSubpath();
        p.setBrush(rgba(0xFFDCE3EA, 0.92 * t));
        edge.setColor(rgba(0xFF9AA8B6, t));
        edge.setWidthF(1.7);
        p.setPen(edge);
        p.drawPath(path);
        QPainterPath shine;
        shine.moveTo(r - 0.07 * (r - l), cy - 0.17 * (bt - tp));
        shine.quadTo(r - 4, cy + 0.11 * (bt - tp), cx + 0.17 * (r - l), bt);
        edge.setColor(QColor(255, 255, 255, int(std::lround(255 * 0.7 * t))));
        edge.setWidthF(2.6);
        p.setPen(edge);
        p.setBrush(Qt::NoBrush);
        p.drawPath(shine);
    } else {
        return;
    }
    if (stats)
        stats->skin = true;
}

void over(QPainter& p, EeAnimal animal, const std::vector<EeBone>& bones, const EeLimbFit& fit,
          double t, EeLimbPaintStats* stats)
{
    if (t <= 0.02)
        return;
    QPainterPath& path = skinPath();
    path.clear();
    if (animal == EeAnimal::horse) {
        const EeBone& last = *lastOfDigit(bones, 2);
        const QPointF p0 = fit.toPx(last.base);
        const QPointF p1 = fit.toPx(last.tip);
        const double k = 1.9 * std::max(last.width * fit.scale, 4.0);
        const double y1 = p1.y() + 3;
        path.moveTo(p0.x() - 0.45 * k, p0.y());
        path.lineTo(p0.x() + 0.45 * k, p0.y());
        path.lineTo(p1.x() + 0.85 * k, y1);
        path.quadTo(p1.x() + 0.04 * k, y1 + 0.28 * k, p1.x() - 0.76 * k, y1);
        path.closeSubpath();
        p.setBrush(rgba(0xFF8E8A86, 0.72 * t));
        p.setPen(QPen(rgba(kInk, t), 1.6));
        p.drawPath(path);
        QPen shine(QColor(255, 255, 255, int(std::lround(255 * 0.45 * t))), 2);
        p.setPen(shine);
        p.drawLine(QPointF(p0.x() + 0.18 * k, p0.y() + 0.31 * (y1 - p0.y())),
                   QPointF(p0.x() + 0.54 * k, p0.y() + 0.74 * (y1 - p0.y())));
        if (stats) {
            stats->overlay = true;
            stats->hoofTop = p0;
        }
    } else if (animal == EeAnimal::bat) {
        const EeBone& last = *lastOfDigit(bones, 0);
        const QPointF p0 = fit.toPx(last.base);
        const QPointF p1 = fit.toPx(last.tip);
        const double d = len(p1 - p0);
        if (d < 0.5)
            return;
        const QPointF u = (p1 - p0) / d;
        const QPointF n(-u.y(), u.x());
        const double s = fit.scale / 64.8;
        path.moveTo(p1);
        path.quadTo(p1 + u * 4.4 * s + n * 5.5 * s, p1 + u * 1.1 * s + n * 11.9 * s);
        path.quadTo(p1 + u * 0.93 * s + n * 6.3 * s, p1 - u * 4.08 * s + n * 4.38 * s);
        path.closeSubpath();
        p.setBrush(rgba(0xFF3A2C22, t));
        p.setPen(QPen(rgba(kInk, t), 1.0));
        p.drawPath(path);
        if (stats)
            stats->overlay = true;
    }
}

}  // namespace

void eeDivider(QPainter& p, QSizeF size)
{
    p.setPen(QPen(QColor::fromRgba(0x262A1F1D), 1.5));
    p.drawLine(QPointF(size.width() / 2, 34), QPointF(size.width() / 2, size.height() - 8));
}

void eePaintBones(QPainter& p, const std::vector<EeBone>& bones, const EeLimbFit& fit,
                  const std::function<bool(const EeBone&)>& coloured, const EeBoneDrawing& how)
{
    for (const EeBone& bone : bones) {
        if (!bone.present())
            continue;
        const QPointF a = fit.toPx(bone.base);
        const QPointF b = fit.toPx(bone.tip);
        const double w = std::max(bone.width * fit.scale, 3.0);
        const QRgb colour = coloured(bone) ? kindColour(bone.kind) : kPale;
        if (bone.kind == EeBoneKind::carpus) {
            paintCarpals(p, a, b, colour, w, how.strokedOutlines);
            if (how.stats)
                ++how.stats->carpals;
        } else {
            if (len(b - a) < 0.5)
                continue;
            // On a bone this thin the rim is most of it, and two bands anti-aliased over each
            // other stray visibly from the stroke: those few keep Qt's pen.
            paintBone(p, a, b, colour, w, how.strokedOutlines || w < kThinBone);
        }
        if (how.stats) {
            ++how.stats->bones;
            how.stats->thinnest = how.stats->bones == 1 ? w : std::min(how.stats->thinnest, w);
        }
        if (how.flash && *how.flash == bone.group()) {
            QPen flash(rgba(how.flashColour, 0.35), w + 6);
            flash.setCapStyle(Qt::RoundCap);
            p.setPen(flash);
            p.drawLine(a, b);
            if (how.stats) {
                ++how.stats->flashes;
                how.stats->flashWidth = w + 6;
            }
        }
    }
}

EeLimbPainter::EeLimbPainter(EeAnimal animal, double progress, std::set<EeBoneGroup> painted,
                             std::optional<EeBoneGroup> flash, bool flashOk, EeLimbPaintStats* stats)
    : m_animal(animal)
    , m_progress(progress)
    , m_painted(std::move(painted))
    , m_flash(flash)
    , m_flashOk(flashOk)
    , m_stats(stats)
{
}

bool EeLimbPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const EeLimbPainter&>(old);
    return o.m_animal != m_animal || o.m_progress != m_progress
           || o.m_painted.size() != m_painted.size() || o.m_flash != m_flash
           || o.m_flashOk != m_flashOk;
}

void EeLimbPainter::paint(QPainter& p, QSizeF size) const
{
    if (m_stats)
        *m_stats = {};
    if (size.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const EeLimbLayout layout = EeLimbLayout::of(size);
    static const std::vector<EeBone> human = eeLimbBones(eeLimbRecord(EeAnimal::human));
    const QString key = QStringLiteral("ee-human-arm-%1x%2").arg(size.width()).arg(size.height());
    bio::bkCached(p, bio::BioKitLook::standard(), key, [&](QPainter& q, const bio::BioKitLook&) {
        q.setRenderHint(QPainter::Antialiasing);
        eePaintBones(q, human, EeLimbFit::of(human, layout.leftPanel.adjusted(4, 4, -4, -4)),
                     [](const EeBone&) { return true; });
    });
    const auto bones = eeMorphBones(m_animal, m_progress);
    const EeLimbFit fit = EeLimbFit::of(bones, layout.rightPanel.adjusted(4, 4, -4, -4));
    const double t = std::isfinite(m_progress) ? std::clamp(m_progress, 0.0, 1.0) : 0.0;
    skin(p, m_animal, bones, fit, t, m_stats);
    EeBoneDrawing how;
    how.flash = m_flash;
    how.flashColour = m_flashOk ? 0xFF1A936F : 0xFFD94B3D;
    how.stats = m_stats;
    eePaintBones(p, bones, fit, [this](const EeBone& b) { return m_painted.contains(b.group()); }, how);
    over(p, m_animal, bones, fit, t, m_stats);
    divider(p, size);
    p.restore();
}

}  // namespace zirvel
