#include "app/features/simulators/sims/color_vision/view/cv_painters.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/color_vision/model/cv_stage.h"
#include "app/features/simulators/sims/color_vision/view/cv_parts.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"

#include <QPainter>
#include <cmath>

namespace zirvel::colorvision {

namespace {

using bio::BioKitLook;

// A part of the stage that a change of the light never alters, kept as an image by what it
// shows (the key) and drawn in its place among the parts that do change.
void kept(QPainter& p, bool keep, const QString& key, const std::function<void(QPainter&)>& draw)
{
    if (!keep) {
        draw(p);
        return;
    }
    bio::bkCachedDrawn(p, BioKitLook::standard(), key,
                       [&draw](QPainter& q, const BioKitLook&) { draw(q); });
}

void mirrored(QPainter& p, const std::function<void()>& draw)
{
    p.save();
    p.translate(kCvStageWidth, 0);
    p.scale(-1, 1);
    draw();
    p.restore();
}

void paintScene(QPainter& p, const CvState& state, bool labels, bool keep)
{
    const CvScene scene = cvScene(state);
    // The paper, its holder and the stand do not overlap: the stand is kept with the paper under
    // its spots.
    kept(p, keep, QStringLiteral("cv-back:%1").arg(scene.darkening, 0, 'g', 12), [&](QPainter& q) {
        cvPaintPaperSheet(q, scene.darkening);
        mirrored(q, [&] { paintLabStand(&q, kLabLookDark, {kCvClampX, kCvBenchTop}, 96, 66); });
    });
    cvPaintPaperSpots(p, scene.spots);

    for (const CvBeam& b : scene.beams)
        cvPaintBeam(p, b.start, b.end, b.color, b.startHalf, b.endHalf, b.opacity);
    for (const CvPaperRay& r : scene.paperRays)
        cvPaintBeam(p, r.from, kCvEye.cornea(), r.color, 7, 3, 0.22 * r.brightness + 0.1);
    if (scene.showsFilter) {
        kept(p, keep,
             QStringLiteral("cv-filter:%1:%2:%3")
                 .arg(scene.filterColor, 8, 16, QLatin1Char('0'))
                 .arg(scene.filterPoint.x(), 0, 'g', 12)
                 .arg(scene.filterPoint.y(), 0, 'g', 12),
             [&](QPainter& q) { cvPaintFilter(q, scene.filterPoint, scene.filterColor); });
    }
    QString clamps = QStringLiteral("cv-clamps");
    for (const CvTorch& t : scene.torches) {
        const double angle = t.angle();
        kept(p, keep,
             QStringLiteral("cv-torch:%1:%2:%3:%4")
                 .arg(t.clampY, 0, 'g', 12)
                 .arg(int(t.isWhite))
                 .arg(t.color, 8, 16, QLatin1Char('0'))
                 .arg(angle, 0, 'g', 15),
             [&](QPainter& q) { cvPaintTorchBody(q, t.clamp(), t.isWhite, t.color, angle); });
        cvPaintTorchGlow(p, t.clamp(), t.isWhite, t.color, angle, t.level);
        clamps += QStringLiteral(":%1").arg(t.clampY, 0, 'g', 12);
    }
    // Mirrored, each clamp holds its torch and reaches right to the stand rod (unit scale 0.6).
    kept(p, keep, clamps, [&](QPainter& q) {
        mirrored(q, [&] {
            for (const CvTorch& t : scene.torches)
                paintLabClamp(&q, kLabLookDark, {kCvClampX, t.clampY}, 31.2);
        });
    });

    kept(p, keep, QStringLiteral("cv-eye"), [](QPainter& q) { cvPaintEyeBody(q); });
    cvPaintEyeRays(p, scene.eyeRays);
    kept(p, keep, QStringLiteral("cv-lens:%1").arg(int(labels)), [labels](QPainter& q) {
        cvPaintEyeLens(q);
        if (labels) {
            QPen pen(QColor::fromRgba(kLabLookDark.inkColor), 1.1);
            QColor c = pen.color();
            c.setAlphaF(0.85f);
            pen.setColor(c);
            q.setPen(pen);
            q.drawLine(kCvEye.fovea(), QPointF(kCvEye.fovea().x(), 143));
        }
    });
}

}  // namespace

void CvStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), size), QColor(0x10, 0x15, 0x1F));
    const CvStageFit fit = CvStageFit::of(size);
    const double yb = fit.to(0, kCvBenchTop).y();
    p.fillRect(QRectF(0, yb, size.width(), size.height() - yb), QColor(0x3A, 0x2E, 0x28));
    p.setPen(QPen(QColor(0x5B, 0x4A, 0x40), 2 * fit.scale));
    p.drawLine(QPointF(0, yb), QPointF(size.width(), yb));
    p.save();
    p.translate(fit.offset);
    p.scale(fit.scale, fit.scale);
    paintScene(p, m_state, m_labels, m_kept);
    p.restore();
}

bool CvStagePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const CvStagePainter&>(old);
    return o.m_labels != m_labels || !cvSameStage(o.m_state, m_state);
}

namespace {

QRectF around(std::initializer_list<QPointF> points, double reach)
{
    QRectF r;
    for (const QPointF& q : points)
        r |= QRectF(q, QSizeF(0.001, 0.001));
    return r.adjusted(-reach, -reach, reach, reach);
}

QRectF beamReach(QPointF s, QPointF e, double a, double b)
{
    const QPointF d = e - s;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1)
        return {};
    const QPointF n(-d.y() / len, d.x() / len);
    return around({s + a * n, e + b * n, e - b * n, s - a * n}, 0);
}

// Where, in design units, the parts a change of strength alters are drawn: the paper with the
// beams, the filter and the torches' glows (first), and the rays from the paper into the eye.
std::pair<QRectF, QRectF> lightReach(const CvScene& scene)
{
    QRectF paper(26, 14, 62, 138);
    for (const CvBeam& b : scene.beams)
        paper |= beamReach(b.start, b.end, b.startHalf, b.endHalf);
    for (const CvTorch& t : scene.torches) {
        const double r = 9 * t.level + 6;
        if (t.level > 0)
            paper |= around({cvTorchLens(t.clamp(), t.angle())}, r);
    }
    QRectF rays;
    for (const CvPaperRay& r : scene.paperRays)
        rays |= beamReach(r.from, kCvEye.cornea(), 7, 3);
    for (const CvEyeRay& ray : scene.eyeRays) {
        const QPointF r = kCvEye.retinaAt(ray.dy);
        rays |= around({QPointF(352, 70.1), QPointF(352, 89.9), r}, 0);
        rays |= around({r}, 6);
    }
    return {paper, rays};
}

bool sameStill(const CvScene& a, const CvScene& b)
{
    if (a.torches.size() != b.torches.size() || a.showsFilter != b.showsFilter ||
        a.filterColor != b.filterColor || a.filterPoint != b.filterPoint || a.darkening != b.darkening)
        return false;
    for (std::size_t i = 0; i < a.torches.size(); ++i) {
        const CvTorch& s = a.torches[i];
        const CvTorch& t = b.torches[i];
        if (s.clampY != t.clampY || s.color != t.color || s.isWhite != t.isWhite || s.target != t.target)
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<QRectF>> CvStagePainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& o = static_cast<const CvStagePainter&>(old);
    if (o.m_labels != m_labels || o.m_state.mode != m_state.mode)
        return std::nullopt;
    const CvScene now = cvScene(m_state);
    const CvScene then = cvScene(o.m_state);
    if (!sameStill(now, then))
        return std::nullopt;
    const auto [paperNow, raysNow] = lightReach(now);
    const auto [paperThen, raysThen] = lightReach(then);
    const CvStageFit fit = CvStageFit::of(size);
    // Room for the paper's edge line and two device pixels for smoothed edges.
    const auto toItem = [&fit](const QRectF& r) {
        const QPointF a = fit.to(r.left() - 1.5, r.top() - 1.5);
        const QPointF b = fit.to(r.right() + 1.5, r.bottom() + 1.5);
        return QRectF(a, b).adjusted(-2, -2, 2, 2);
    };
    std::vector<QRectF> areas{toItem(paperNow | paperThen)};
    const QRectF rays = raysNow | raysThen;
    if (!rays.isEmpty())
        areas.push_back(toItem(rays));
    return areas;
}

}  // namespace zirvel::colorvision
