#include "platform/media/video_item.h"

#include <QDebug>
#include <QPainter>
#include <QPainterPath>

namespace platform::media {

VideoItem::VideoItem(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_player(createVideoPlayer())
{
    m_player->setLooping(true);
    connect(m_player.get(), &VideoPlayer::frameReady, this, [this](const QImage& frame) {
        const bool first = m_frame.isNull();
        const bool resized = m_frame.size() != frame.size();
        m_frame = frame;
        if (resized)
            updateGeometry();
        update();
        if (first)
            Q_EMIT ready();
    });
    connect(m_player.get(), &VideoPlayer::failed, this, [this](const QString& message) {
        m_failed = true;
        qWarning().noquote() << "video failed:" << message;
        update();
        Q_EMIT failed();
    });
}

VideoItem::~VideoItem() = default;

void VideoItem::setSource(const QString& localPath)
{
    m_failed = false;
    m_frame = QImage();
    m_player->setSource(localPath);
    m_player->play();
    update();
}

void VideoItem::setLooping(bool looping)
{
    m_player->setLooping(looping);
}

void VideoItem::setCornerRadius(double radius)
{
    m_radius = radius;
    update();
}

void VideoItem::setPlaceholder(QColor colour)
{
    m_placeholder = colour;
    update();
}

void VideoItem::play()
{
    m_player->play();
}

void VideoItem::pause()
{
    m_player->pause();
}

double VideoItem::aspectRatio() const
{
    return m_frame.isNull() || m_frame.height() == 0 ? 0.0
                                                     : double(m_frame.width()) / m_frame.height();
}

QSizeF VideoItem::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    // Height for a given width at the video's aspect ratio.
    if (which == Qt::PreferredSize && aspectRatio() > 0 && constraint.width() > 0)
        return {constraint.width(), constraint.width() / aspectRatio()};
    if (which == Qt::PreferredSize && !m_frame.isNull())
        return m_frame.size();
    return QGraphicsWidget::sizeHint(which, constraint);
}

void VideoItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box(QPointF(), size());
    if (box.isEmpty())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(box, m_radius, m_radius);
    painter->setClipPath(clip);
    painter->fillRect(box, m_placeholder);
    if (!m_frame.isNull()) {
        // Cover: scale so the frame fills the box, centred, the overflow clipped.
        const double scale =
            std::max(box.width() / m_frame.width(), box.height() / m_frame.height());
        const QSizeF drawn(m_frame.width() * scale, m_frame.height() * scale);
        const QRectF target(box.center() - QPointF(drawn.width(), drawn.height()) / 2, drawn);
        painter->drawImage(target, m_frame);
    }
    painter->restore();
}

} // namespace platform::media
