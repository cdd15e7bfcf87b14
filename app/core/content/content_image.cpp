#include "app/core/content/content_image.h"

#include "app/core/content/content_store.h"

#include "platform/ui/paint/raster_threads.h"

#include <QPainter>

#include <cmath>

namespace zirvel {

ContentImage::ContentImage(QString path, std::optional<qreal> width, std::optional<qreal> height,
                           ImageFit fit, ImageErrorBuilder errorBuilder, ContentStore* store,
                           QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_path(std::move(path))
    , m_width(width)
    , m_height(height)
    , m_fit(fit)
    , m_errorBuilder(std::move(errorBuilder))
{
    ContentStore& s = store ? *store : service(contentStoreServiceProvider);
    if (s.isMissingRemote(m_path)) {
        showError(QStringLiteral("missing ") + m_path);
    } else {
        m_image = s.image(m_path).load();
        if (m_image.isNull())
            showError(QStringLiteral("cannot load ") + m_path);
    }
    resize(sizeHint(Qt::PreferredSize, {}));
}

void ContentImage::showError(const QString& error)
{
    if (!m_errorBuilder)
        return;
    m_errorItem = m_errorBuilder(error);
    if (m_errorItem)
        m_errorItem->setParentItem(this);
}

QSizeF ContentImage::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which != Qt::PreferredSize && which != Qt::MinimumSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    QSizeF natural = m_image.isNull() ? QSizeF(0, 0) : QSizeF(m_image.size());
    if (m_errorItem && m_image.isNull())
        natural = m_errorItem->boundingRect().size();
    if (m_width && m_height)
        return {*m_width, *m_height};
    if (m_width)
        return {*m_width, natural.width() > 0 ? *m_width * natural.height() / natural.width() : 0};
    if (m_height)
        return {natural.height() > 0 ? *m_height * natural.width() / natural.height() : 0,
                *m_height};
    return natural;
}

void ContentImage::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_image.isNull())
        return;
    const QRectF box(QPointF(0, 0), size());
    QSizeF drawn = m_image.size();
    switch (m_fit) {
    case ImageFit::contain:
        drawn.scale(box.size(), Qt::KeepAspectRatio);
        break;
    case ImageFit::cover:
        drawn.scale(box.size(), Qt::KeepAspectRatioByExpanding);
        break;
    case ImageFit::fill:
        drawn = box.size();
        break;
    }
    QRectF target(QPointF(0, 0), drawn);
    target.moveCenter(box.center());
    painter->save();
    painter->setClipRect(box);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QTransform world = painter->worldTransform();
    const QTransform device = painter->deviceTransform();
    if (device.type() <= QTransform::TxScale && device.m11() > 0 && device.m22() > 0) {
        // Upright: the picture at its device size, on whole device pixels.
        const QRectF pixels = device.mapRect(target);
        const QSize size(int(std::lround(pixels.width())), int(std::lround(pixels.height())));
        if (!size.isEmpty()) {
            if (m_shown.size() != size) {
                m_shown = m_image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            }
            // The world transform is the device's less the window's own offset within its
            // backing image.
            const double shiftX = device.dx() - world.dx(), shiftY = device.dy() - world.dy();
            painter->setWorldTransform(QTransform::fromTranslate(-shiftX, -shiftY));
            const QPointF at(std::round(pixels.left()), std::round(pixels.top()));
            platform::ui::drawImageInRowBands(*painter, QRectF(at, QSizeF(size)), m_shown);
            painter->restore();
            return;
        }
    }
    platform::ui::drawImageInRowBands(*painter, target, m_image);
    painter->restore();
}

}  // namespace zirvel
