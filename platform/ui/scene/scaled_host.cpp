#include "platform/ui/scene/scaled_host.h"

#include "platform/ui/scene/layout_link.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

bool usable(double side)
{
    return std::isfinite(side) && side > 0;
}

// Keeps a degenerate space from producing a non-invertible transform.
constexpr double kMinScale = 1e-4;

QPointF aligned(Qt::Alignment alignment, QSizeF available, QSizeF shown)
{
    const double w = usable(available.width()) ? available.width() : shown.width();
    const double h = usable(available.height()) ? available.height() : shown.height();
    double x = 0;
    double y = 0;
    if (alignment & Qt::AlignRight)
        x = w - shown.width();
    else if (alignment & Qt::AlignHCenter)
        x = (w - shown.width()) / 2;
    if (alignment & Qt::AlignBottom)
        y = h - shown.height();
    else if (alignment & Qt::AlignVCenter)
        y = (h - shown.height()) / 2;
    return {x, y};
}

}  // namespace

ScaledHost::Fit ScaledHost::computeFit(const Params& p, QSizeF available)
{
    const QSizeF design = p.designSize;
    const double w = available.width();
    const double h = available.height();
    Fit fit;
    switch (p.mode) {
    case Mode::FitDown:
    case Mode::Contain: {
        if (design.isEmpty())
            return fit;
        double s = p.mode == Mode::FitDown ? 1.0 : p.maxScale;
        if (std::isfinite(w))
            s = std::min(s, std::max(0.0, w) / design.width());
        if (std::isfinite(h))
            s = std::min(s, std::max(0.0, h) / design.height());
        if (!std::isfinite(s))
            s = 1.0;
        fit.scale = std::max(s, kMinScale);
        fit.layoutSize = design;
        fit.offset = aligned(p.alignment, available, design * fit.scale);
        return fit;
    }
    case Mode::MinLayoutSize: {
        if (design.isEmpty())
            return fit;
        const double aw = usable(w) ? w : design.width();
        const double ah = usable(h) ? h : design.height();
        fit.scale = std::min({aw / design.width(), ah / design.height(), 1.0});
        fit.layoutSize = QSizeF(aw / fit.scale, ah / fit.scale);
        return fit;
    }
    case Mode::Fill: {
        const double s = p.rule ? p.rule(available) : 1.0;
        fit.scale = usable(s) ? std::max(s, kMinScale) : 1.0;
        fit.layoutSize = QSizeF(usable(w) ? w / fit.scale : design.width(),
                                usable(h) ? h / fit.scale : design.height());
        return fit;
    }
    }
    return fit;
}

ScaledHost::ScaledHost(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_childLink(std::make_unique<detail::LayoutLink>(this))
{
    setObjectName(QStringLiteral("scaled-host"));
}

ScaledHost::ScaledHost(Mode mode, QSizeF designSize, QGraphicsWidget* child, QGraphicsItem* parent)
    : ScaledHost(parent)
{
    m_params.mode = mode;
    m_params.designSize = designSize;
    if (mode == Mode::MinLayoutSize || mode == Mode::Fill)
        m_params.alignment = Qt::AlignLeft | Qt::AlignTop;
    setChild(child);
}

ScaledHost::~ScaledHost() = default;

void ScaledHost::setChild(QGraphicsWidget* child)
{
    if (m_child == child)
        return;
    m_childLink->attach(nullptr);
    delete m_child.data();
    m_child = child;
    if (child) {
        child->setParentItem(this);
        m_childLink->attach(child);
    }
    relayout();
}

void ScaledHost::setMode(Mode mode)
{
    m_params.mode = mode;
    relayout();
}

void ScaledHost::setDesignSize(QSizeF size)
{
    m_params.designSize = size;
    updateGeometry();
    relayout();
}

void ScaledHost::setAlignment(Qt::Alignment alignment)
{
    m_params.alignment = alignment;
    relayout();
}

void ScaledHost::setMaxScale(double maxScale)
{
    m_params.maxScale = maxScale;
    relayout();
}

void ScaledHost::setScaleRule(ScaleRule rule)
{
    m_params.rule = std::move(rule);
    relayout();
}

QPointF ScaledHost::toDesign(QPointF hostPoint) const
{
    return (hostPoint - m_fit.offset) / m_fit.scale;
}

ScaledHost::Params ScaledHost::effectiveParams() const
{
    Params p = m_params;
    if (p.mode == Mode::FitDown && p.designSize.isEmpty() && m_child)
        p.designSize = m_child->effectiveSizeHint(Qt::PreferredSize);
    return p;
}

void ScaledHost::relayout()
{
    const Fit fit = computeFit(effectiveParams(), size());
    const bool changed = fit.scale != m_fit.scale || fit.layoutSize != m_fit.layoutSize;
    m_fit = fit;
    if (m_child) {
        m_child->setTransform(QTransform::fromScale(fit.scale, fit.scale));
        m_child->setGeometry(QRectF(fit.offset, fit.layoutSize));
    }
    if (changed)
        Q_EMIT fitChanged(fit.scale, fit.layoutSize);
}

bool ScaledHost::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        relayout();
    return QGraphicsWidget::event(event);
}

void ScaledHost::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    relayout();
}

QSizeF ScaledHost::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::PreferredSize) {
        const Params p = effectiveParams();
        if (!p.designSize.isEmpty())
            return p.designSize;
    }
    if (which == Qt::MinimumSize)
        return QSizeF(0, 0);
    return QGraphicsWidget::sizeHint(which, constraint);
}

}  // namespace platform::ui
