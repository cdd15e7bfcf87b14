#include "platform/ui/paint/resize_settle.h"
#include "platform/ui/paint/raster_threads.h"

#include "platform/time/clock.h"

#include <QGraphicsObject>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <vector>

#include <utility>

namespace platform::ui {

namespace {

// How long the size must hold before the stretched pictures are drawn again exactly.
constexpr std::chrono::milliseconds kSettleAfter{220};

struct State {
    platform::time::Timer timer;
    std::vector<QPointer<QGraphicsObject>> waiting;
    std::function<void()> windowRepaint;
    bool resizing = false;
    bool windowWaiting = false;
};

State& state()
{
    static State s;
    return s;
}

bool near(double made, double now)
{
    return std::abs(now - made) <= std::max(4.0, 0.03 * made);
}

}  // namespace

void ResizeSettle::resized()
{
    State& s = state();
    s.resizing = true;
    s.timer = platform::time::after(kSettleAfter, [] { settle(); });
}

bool ResizeSettle::resizing()
{
    return state().resizing;
}

bool ResizeSettle::mayStretch(QSizeF made, QSizeF now)
{
    return state().resizing && !made.isEmpty() && near(made.width(), now.width())
           && near(made.height(), now.height());
}

void ResizeSettle::repaintWhenSettled(QGraphicsObject* item)
{
    if (!item)
        return;
    State& s = state();
    if (!s.resizing) {
        item->update();
        return;
    }
    if (std::find(s.waiting.begin(), s.waiting.end(), item) == s.waiting.end())
        s.waiting.emplace_back(item);
}

void ResizeSettle::settle()
{
    State& s = state();
    s.resizing = false;
    s.timer.cancel();
    const auto waiting = std::move(s.waiting);
    s.waiting.clear();
    if (std::exchange(s.windowWaiting, false) && s.windowRepaint)
        s.windowRepaint();
    for (const QPointer<QGraphicsObject>& item : waiting)
        if (item)
            item->update();
}

bool SizedPicture::paint(QPainter& painter, QPointF offset, QSizeF size,
                         const std::function<QRectF(QSizeF)>& reach,
                         const std::function<void(QPainter&, QSizeF)>& draw)
{
    const QTransform device = painter.deviceTransform();
    const bool upright = device.type() <= QTransform::TxScale && device.m11() == device.m22() && device.m11() > 0;
    const double scale = upright ? device.m11()
                                 : std::max(0.125, std::round(std::sqrt(std::abs(device.determinant())) * 8) / 8);
    // A window a pixel smaller is also drawn at a slightly smaller zoom (the zoom follows the
    // window's size): the picture stands in for that too.
    if (!m_image.isNull() && (size != m_size || scale != m_scale || m_stale) && upright
        && std::abs(scale / m_scale - 1) <= 0.03 && ResizeSettle::mayStretch(m_size, size)) {
        const double sx = size.width() / m_size.width();
        const QRectF target(offset.x() + m_rect.left() * sx, offset.y() + m_rect.top(),
                            m_rect.width() * sx, m_rect.height());
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        drawImageInRowBands(painter, target, m_image);
        painter.restore();
        return true;
    }
    const auto phaseOf = [&](const QRectF& rect) {
        if (!m_pixelExact || !upright)
            return QPointF();
        const QPointF corner = device.map(rect.topLeft() + offset);
        return corner - QPointF(std::floor(corner.x()), std::floor(corner.y()));
    };
    const auto moved = [&] {
        const QPointF now = phaseOf(m_rect);
        return std::abs(now.x() - m_phase.x()) > 1e-3 || std::abs(now.y() - m_phase.y()) > 1e-3;
    };
    if (m_image.isNull() || size != m_size || scale != m_scale || m_stale || moved()) {
        const QRectF area = reach(size);
        m_rect = QRectF(std::floor(area.left()), std::floor(area.top()), std::ceil(area.width()) + 1,
                        std::ceil(area.height()) + 1);
        m_phase = phaseOf(m_rect);
        m_image = QImage(int(std::ceil(m_rect.width() * scale + m_phase.x())),
                         int(std::ceil(m_rect.height() * scale + m_phase.y())),
                         QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
        {
            QPainter picture(&m_image);
            picture.setRenderHint(QPainter::Antialiasing);
            picture.translate(m_phase);
            picture.scale(scale, scale);
            picture.translate(-m_rect.topLeft());
            draw(picture, size);
        }
        m_image.setDevicePixelRatio(scale);  // drawn at a point: the plain blit path
        m_size = size;
        m_scale = scale;
        m_stale = false;
        ++m_builds;
    }
    drawImageInRowBands(painter,
                        QRectF(m_rect.topLeft() + offset - m_phase / scale, m_image.deviceIndependentSize()),
                        m_image);
    return false;
}

void ResizeSettle::repaintWindowWhenSettled()
{
    State& s = state();
    if (!s.resizing) {
        if (s.windowRepaint)
            s.windowRepaint();
        return;
    }
    s.windowWaiting = true;
}

void ResizeSettle::setWindowRepaint(std::function<void()> repaint)
{
    state().windowRepaint = std::move(repaint);
}

}  // namespace platform::ui
