#include "platform/ui/view/paint_layer.h"

#include <QPaintDevice>

namespace platform::ui {

PaintLayer::PaintLayer(QPainter* target, const QRectF& bounds, qreal opacity,
                       QPainter::CompositionMode mode)
    : m_target(target)
    , m_opacity(std::clamp<qreal>(opacity, 0, 1))
    , m_mode(mode)
{
    const QTransform world = target->worldTransform();
    m_deviceRect = world.mapRect(bounds).toAlignedRect();
    if (QPaintDevice* device = target->device())
        m_deviceRect &= QRect(0, 0, device->width(), device->height());
    if (m_deviceRect.isEmpty())
        return;
    const qreal dpr = target->device() ? target->device()->devicePixelRatioF() : 1.0;
    m_image =
        QImage((QSizeF(m_deviceRect.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_image.setDevicePixelRatio(dpr);
    m_image.fill(Qt::transparent);
    m_painter.emplace(&m_image);
    m_painter->setRenderHints(target->renderHints());
    m_painter->setFont(target->font());
    m_painter->setTransform(world
                            * QTransform::fromTranslate(-m_deviceRect.left(), -m_deviceRect.top()));
}

PaintLayer::~PaintLayer()
{
    close();
}

void PaintLayer::close()
{
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    m_target->save();
    m_target->resetTransform();
    m_target->setOpacity(m_target->opacity() * m_opacity);
    m_target->setCompositionMode(m_mode);
    m_target->drawImage(m_deviceRect.topLeft(), m_image);
    m_target->restore();
    m_image = {};
}

} // namespace platform::ui
