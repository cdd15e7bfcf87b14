#include "app/features/simulators/sims/color_vision/view/cv_painters.h"

#include "app/features/simulators/sims/color_vision/model/cv_stage.h"
#include "app/features/simulators/sims/color_vision/view/cv_parts.h"
#include "app/features/simulators/sims/common/model/lab_look.h"
#include "app/features/simulators/sims/common/view/lab_tools.h"

#include <QPainter>

namespace zirvel::colorvision {

namespace {

void paintScene(QPainter& p, const CvState& state, bool labels)
{
    const CvScene scene = cvScene(state);
    cvPaintPaper(p, scene.spots, scene.darkening);

    p.save();
    p.translate(kCvStageWidth, 0);
    p.scale(-1, 1);
    paintLabStand(&p, kLabLookDark, {kCvClampX, kCvBenchTop}, 96, 66);
    p.restore();

    for (const CvBeam& b : scene.beams)
        cvPaintBeam(p, b.start, b.end, b.color, b.startHalf, b.endHalf, b.opacity);
    for (const CvPaperRay& r : scene.paperRays)
        cvPaintBeam(p, r.from, kCvEye.cornea(), r.color, 7, 3, 0.22 * r.brightness + 0.1);
    if (scene.showsFilter)
        cvPaintFilter(p, scene.filterPoint, scene.filterColor);
    for (const CvTorch& t : scene.torches)
        cvPaintTorch(p, t.clamp(), t.isWhite, t.color, t.angle(), t.level);

    p.save();
    p.translate(kCvStageWidth, 0);
    p.scale(-1, 1);
    // Mirrored, each clamp holds its torch and reaches right to the stand rod (unit scale 0.6).
    for (const CvTorch& t : scene.torches)
        paintLabClamp(&p, kLabLookDark, {kCvClampX, t.clampY}, 31.2);
    p.restore();

    cvPaintEyeSection(p, scene.eyeRays);
    if (labels) {
        QPen pen(QColor::fromRgba(kLabLookDark.inkColor), 1.1);
        QColor c = pen.color();
        c.setAlphaF(0.85f);
        pen.setColor(c);
        p.setPen(pen);
        p.drawLine(kCvEye.fovea(), QPointF(kCvEye.fovea().x(), 143));
    }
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
    paintScene(p, m_state, m_labels);
    p.restore();
}

bool CvStagePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const CvStagePainter&>(old);
    return o.m_labels != m_labels || !cvSameStage(o.m_state, m_state);
}

}  // namespace zirvel::colorvision
