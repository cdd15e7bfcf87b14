#include "app/features/simulators/sims/diffusion_lab/view/dl_preview.h"

#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>
#include <algorithm>

namespace zirvel::dl {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInkBlue = 0xFF1F3A93;

}  // namespace

QRectF DlPreviewPainter::beaker(QSizeF size)
{
    const double w = size.width(), h = size.height();
    const double a = std::min(0.56 * w, 0.95 * h);
    return {w / 2 - a / 2, 0.3 * h, a, 0.6 * h};
}

double DlPreviewPainter::dropRadius(QSizeF size)
{
    return std::max(0.018 * size.height(), 2.5);
}

void DlPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    const double h = size.height();
    const QRectF box = beaker(size);
    const double a = box.width();
    const double cx = box.center().x();
    const double corner = 0.08 * a;
    const QPainterPath glass = ui::roundedRectPath(box, 0, corner);
    const QPen outline(QColor::fromRgba(0xFF5B6B78), 2.4);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(Qt::white, 0.6));
    p.drawPath(glass);
    const QRectF water(QPointF(box.left(), box.top() + 0.048 * h), box.bottomRight());
    p.setBrush(QColor::fromRgba(0xFFE4F2FB));
    p.drawPath(ui::roundedRectPath(water, 0, corner));

    const double m = water.top() + 0.192 * h;
    p.save();
    p.setClipPath(glass);
    const QRectF cloud(cx - 0.36 * a, m - 0.54 * h * 0.36, 0.72 * a, 1.08 * h * 0.36);
    ui::paintBlurred(&p, QStringLiteral("dl-preview-cloud:%1x%2").arg(size.width()).arg(h),
                     cloud, 0.05 * a, [=](QPainter& q) {
                         q.setRenderHint(QPainter::Antialiasing);
                         q.setPen(Qt::NoPen);
                         const struct {
                             double r, alpha;
                         } ovals[] = {{0.36, 0.18}, {0.24, 0.35}, {0.13, 0.7}};
                         for (const auto& o : ovals) {
                             q.setBrush(ui::withAlpha(QColor::fromRgba(kInkBlue), o.alpha));
                             q.drawEllipse(QPointF(cx, m), a * o.r, 0.54 * h * o.r);
                         }
                     });
    p.restore();

    p.setBrush(Qt::NoBrush);
    p.setPen(outline);
    p.drawPath(glass);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0xFF8E2B2B));
    p.drawRoundedRect(QRectF(QPointF(cx - 7, 0.02 * h), QPointF(cx + 7, 0.09 * h)), 7, 7);
    const QRectF tube(QPointF(cx - 5, 0.06 * h), QPointF(cx + 5, 0.22 * h));
    p.setBrush(Qt::white);
    p.drawRect(tube);
    p.setBrush(ui::withAlpha(QColor::fromRgba(kInkBlue), 0.85));
    p.drawRect(QRectF(QPointF(cx - 5, 0.14 * h), QPointF(cx + 5, 0.22 * h)));
    QPen tubePen = outline;
    tubePen.setWidthF(1.8);
    p.setPen(tubePen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(tube);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kInkBlue));
    p.drawEllipse(QPointF(cx, 0.27 * h), dropRadius(size), dropRadius(size));

    const QRectF plate(box.left() + 6, 0.9 * h + 2, a - 12, 0.05 * h);
    p.setBrush(QColor::fromRgba(0xFF3B2F2C));
    p.drawRect(plate);
    p.setPen(QPen(QColor::fromRgba(0xFFFF7A45), 2.5));
    p.drawLine(QPointF(box.left() + 12, plate.top() + 2), QPointF(box.left() + a - 12, plate.top() + 2));
}

QGraphicsWidget* diffusionLabPreview()
{
    auto* view = new ui::PainterView(std::make_shared<DlPreviewPainter>());
    view->setObjectName(QStringLiteral("diffusion-lab-preview"));
    return view;
}

}  // namespace zirvel::dl
