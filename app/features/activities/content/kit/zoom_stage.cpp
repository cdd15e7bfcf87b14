#include "app/features/activities/content/kit/zoom_stage.h"

#include <QGraphicsSceneResizeEvent>
#include <cmath>

namespace zirvel {

using platform::ui::ScaledHost;

namespace {

bool zooms(QSizeF available)
{
    const double h = available.height();
    return std::isfinite(h) && h >= ZoomStage::kMinZoomHeight;
}

ScaledHost::Params paramsFor(QSizeF design, QSizeF available)
{
    ScaledHost::Params p;
    p.designSize = design;
    if (zooms(available)) {
        p.mode = ScaledHost::Mode::Contain;
        p.alignment = Qt::AlignCenter;
        p.maxScale = ZoomStage::kMaxZoom;
    } else {
        p.mode = ScaledHost::Mode::Fill;
        p.alignment = Qt::AlignLeft | Qt::AlignTop;
        p.rule = [](QSizeF) { return 1.0; };
    }
    return p;
}

}  // namespace

ZoomStage::ZoomStage(QSizeF designSize, QGraphicsWidget* stage, QGraphicsItem* parent)
    : ScaledHost(Mode::Contain, designSize, stage, parent)
    , m_design(designSize)
{
    setObjectName(QStringLiteral("zoom-stage"));
    setMaxScale(kMaxZoom);
}

ScaledHost::Fit ZoomStage::fitFor(QSizeF designSize, QSizeF available)
{
    return computeFit(paramsFor(designSize, available), available);
}

void ZoomStage::chooseMode(QSizeF available)
{
    const Params p = paramsFor(m_design, available);
    setAlignment(p.alignment);
    setScaleRule(p.rule);
    setMaxScale(p.maxScale);
    setMode(p.mode);
}

void ZoomStage::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    chooseMode(event->newSize());
    ScaledHost::resizeEvent(event);
}

}  // namespace zirvel
