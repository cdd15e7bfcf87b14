#include "platform/ui/paint/painter_view.h"

#include "platform/ui/paint/raster_target.h"
#include "platform/ui/paint/raster_threads.h"

#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/rounded_corners.h"
#include "platform/ui/paint/vector_state.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

namespace platform::ui {

namespace {

// The box of the pixels of `image` that are not clear, grown by two clear pixels so that a
// smoothed blit samples the same clear edge as the whole image would; empty when none is drawn.
QRect drawnPixels(const QImage& image)
{
    // The sizes read once: the scan runs over every pixel of a stage.
    const int width = image.width();
    const int height = image.height();
    int top = height, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < width && row[x] == 0)
            ++x;
        if (x == width)
            continue;
        int last = width - 1;
        while (row[last] == 0)
            --last;
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, x);
        right = std::max(right, last);
    }
    if (bottom < 0)
        return {};
    constexpr int kMargin = 2;
    return QRect(QPoint(left, top), QPoint(right, bottom))
        .adjusted(-kMargin, -kMargin, kMargin, kMargin)
        .intersected(image.rect());
}

// The tiles of `image` (its own pixels) that hold anything drawn: a kept background of a thin
// outline over a large box (a floor line and a stem) is then blitted as the few tiles it crosses,
// each short enough for Qt to fill on the painting thread, instead of as one box of mostly
// clear pixels.
std::vector<QRect> drawnTiles(const QImage& image)
{
    constexpr int kTile = 64;
    std::vector<QRect> tiles;
    for (int top = 0; top < image.height(); top += kTile) {
        const int rows = std::min(kTile, image.height() - top);
        for (int left = 0; left < image.width(); left += kTile) {
            const int columns = std::min(kTile, image.width() - left);
            bool drawn = false;
            for (int y = top; y < top + rows && !drawn; ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + left;
                drawn = std::any_of(row, row + columns, [](QRgb c) { return c != 0; });
            }
            if (!drawn)
                continue;
            // A run of drawn tiles along a band is one blit.
            if (!tiles.empty() && tiles.back().top() == top && tiles.back().right() + 1 == left)
                tiles.back().setRight(left + columns - 1);
            else
                tiles.emplace_back(left, top, columns, rows);
        }
    }
    return tiles;
}

bool differs(const PainterPtr& old, const PainterPtr& now)
{
    if (!old || !now)
        return true;
    const Painter& before = *old;
    const Painter& after = *now;
    return typeid(before) != typeid(after) || after.shouldRepaint(before);
}

}  // namespace

void RepaintNotifier::notify()
{
    ++m_count;
    Q_EMIT changed();
}

PainterView::PainterView(PainterPtr painter, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_painter(std::move(painter))
{
    setFlag(ItemClipsToShape, false);
    setFlag(ItemHasNoContents, false);
}

PainterView::~PainterView() = default;

void PainterView::setPainter(PainterPtr painter)
{
    if (painter == m_painter)
        return;
    const PainterPtr old = std::exchange(m_painter, std::move(painter));
    if (!differs(old, m_painter))
        return;
    // A value that knows where it changed repaints only there, with a little of its edges to
    // spare for anti-aliasing; the background under it, a kept image, is blitted there alone.
    const Painter* was = old.get();
    const Painter* now = m_painter.get();
    const auto areas = was && now && typeid(*was) == typeid(*now) && !size().isEmpty()
                           ? m_painter->changedAreas(*old, size())
                           : std::nullopt;
    if (!areas) {
        update();
        return;
    }
    const QRectF box = boundingRect();
    for (const QRectF& area : *areas) {
        const QRectF r = area.adjusted(-2, -2, 2, 2) & box;
        if (!r.isEmpty())
            update(r);
    }
}

void PainterView::setBackgroundPainter(PainterPtr painter)
{
    if (painter == m_background)
        return;
    const PainterPtr old = std::exchange(m_background, std::move(painter));
    if (differs(old, m_background)) {
        m_backgroundDirty = true;
        update();
    }
}

void PainterView::paintBackground(QPainter* painter)
{
    const QSizeF box = size();
    if (isRecording(painter)) {
        // Tests see the shapes, not an image of them.
        painter->save();
        m_background->paint(*painter, box);
        painter->restore();
        ++m_backgroundPaintCount;
        return;
    }
    const QTransform t = painter->deviceTransform();
    const double scale = std::max(1e-3, std::sqrt(std::abs(t.determinant())));
    // On a painter that only moves and scales alike both ways, the image is drawn for where the
    // item's corner falls within a device pixel and blitted one to one on whole pixels: it then
    // shows exactly as the background drawn straight onto the device would, and each frame is a
    // plain copy of its drawn tiles, not a resampling of the whole box. An item still moving (a
    // page sliding in) keeps the image it has, resampled, until it rests on one place.
    const bool aligned = t.type() <= QTransform::TxScale && t.m11() > 0
                         && std::abs(t.m11() - t.m22()) <= 1e-9 * t.m11();
    const QPointF corner = t.map(QPointF(0, 0));
    const QPointF phase = aligned ? corner - QPointF(std::floor(corner.x()), std::floor(corner.y())) : QPointF();
    const bool rests = phase == m_lastBackgroundPhase;
    m_lastBackgroundPhase = phase;
    if (m_backgroundDirty || scale != m_backgroundScale || m_backgroundImage.isNull()
        || (rests && phase != m_backgroundPhase)) {
        const QSize pixels(int(std::ceil(box.width() * scale + phase.x())),
                           int(std::ceil(box.height() * scale + phase.y())));
        QImage drawn(pixels, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            QPainter p(&drawn);
            p.setRenderHints(painter->renderHints());
            p.setTransform(QTransform(scale, 0, 0, scale, phase.x(), phase.y()));
            m_background->paint(p, box);
        }
        // Only what was drawn is kept: the still parts of a stage are often a small share of it,
        // and the blit of the clear rest would cost as much as the rest of the frame.
        m_backgroundPixels = drawnPixels(drawn);
        m_backgroundImage =
            m_backgroundPixels == drawn.rect() ? drawn : drawn.copy(m_backgroundPixels);
        m_backgroundTiles = drawnTiles(m_backgroundImage);
        m_backgroundImage.setDevicePixelRatio(scale);
        m_backgroundScale = scale;
        m_backgroundPhase = phase;
        m_backgroundDirty = false;
        ++m_backgroundPaintCount;
    }
    if (m_backgroundPixels.isEmpty())
        return;
    if (aligned && scale == m_backgroundScale && phase == m_backgroundPhase) {
        painter->save();
        // In the device's own pixels: the world transform that makes the device transform none.
        painter->setWorldTransform(t.inverted() * painter->worldTransform());
        const QPoint at = QPoint(int(std::floor(corner.x())), int(std::floor(corner.y()))) + m_backgroundPixels.topLeft();
        for (const QRect& tile : m_backgroundTiles)
            painter->drawImage(QRectF(tile.translated(at)), m_backgroundImage, QRectF(tile));
        painter->restore();
        clearUpperVectorState();
        return;
    }
    // On whole device pixels smoothing changes nothing but the cost of the blit.
    const bool whole = t.type() <= QTransform::TxTranslate && t.dx() == std::round(t.dx())
                       && t.dy() == std::round(t.dy());
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    if (whole && smooth)
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawImage((QPointF(m_backgroundPixels.topLeft()) - m_backgroundPhase) / m_backgroundScale,
                       m_backgroundImage);
    clearUpperVectorState();
    if (whole && smooth)
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
}

void PainterView::setRepaintNotifier(RepaintNotifier* notifier)
{
    if (notifier == m_notifier)
        return;
    disconnect(m_connection);
    m_notifier = notifier;
    if (notifier)
        m_connection = connect(notifier, &RepaintNotifier::changed, this, [this] { update(); });
}

void PainterView::setPreferredPainterSize(QSizeF size)
{
    m_preferred = size;
    updateGeometry();
}

void PainterView::setClipToBounds(bool clip)
{
    m_clip = clip;
    update();
}

void PainterView::setOverflow(double margin)
{
    margin = std::max(0.0, margin);
    if (margin == m_overflow)
        return;
    prepareGeometryChange();
    m_overflow = margin;
    update();
}

QRectF PainterView::boundingRect() const
{
    const QRectF box = QGraphicsWidget::boundingRect();
    return m_overflow > 0 ? box.adjusted(-m_overflow, -m_overflow, m_overflow, m_overflow) : box;
}

void PainterView::setStillFaceCached(bool cached)
{
    m_stillFaceCached = cached;
    m_stillFace.drop();
    update();
}

void PainterView::setRepaintBoundary(bool boundary)
{
    setCacheMode(boundary ? DeviceCoordinateCache : NoCache);
}

void PainterView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if ((!m_painter && !m_background) || size().isEmpty())
        return;
    painter->save();
    if (m_clip)
        painter->setClipRect(QRectF(QPointF(0, 0), size()), Qt::IntersectClip);
    if (const double radius = roundedCornersOf(this); radius > 0)
        clipToRoundedCorners(*painter, QRectF(QPointF(0, 0), size()), radius);
    if (m_background)
        paintBackground(painter);
    if (m_painter) {
        const QSizeF box = size();
        // Tests see the shapes; other engines (printing, pictures) get them as drawn.
        const bool raster =
            !isRecording(painter) && painter->paintEngine()->type() == QPaintEngine::Raster;
        const auto draw = [&] {
            if (m_stillFaceCached && raster)
                m_stillFace.paint(*painter, [&](QPainter& p) { m_painter->paint(p, box); });
            else
                m_painter->paint(*painter, box);
        };
        const int type = painter->device() ? painter->device()->devType() : 0;
        if (m_onFillThread && raster && (rasterImage(*painter) || type == QInternal::Pixmap))
            runOnFillThread(draw);
        else
            draw();
        ++m_paintCount;
    }
    painter->restore();
    // What the scene runs next, and the next item, start on clean vector registers.
    clearUpperVectorState();
}

QSizeF PainterView::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which == Qt::PreferredSize)
        return m_preferred;
    return QGraphicsWidget::sizeHint(which, constraint);
}

void PainterView::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    m_backgroundDirty = true;
    m_stillFace.drop();
    update();
}

}  // namespace platform::ui

namespace platform::ui {

namespace {
constexpr const char* kRoundedCorners = "platformRoundedCorners";
}

void setRoundedCorners(PainterView* view, double radius)
{
    if (!view || roundedCornersOf(view) == radius)
        return;
    view->setProperty(kRoundedCorners, radius > 0 ? QVariant(radius) : QVariant());
    view->update();
}

double roundedCornersOf(const PainterView* view)
{
    const QVariant radius = view ? view->property(kRoundedCorners) : QVariant();
    return radius.isValid() ? radius.toDouble() : 0;
}

bool clearOfRoundedCorners(const QRectF& box, double radius, const QRectF& part)
{
    const double side = radius + 1;
    for (const QPointF corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const QRectF square(corner.x() - side, corner.y() - side, 2 * side, 2 * side);
        if (square.intersects(part))
            return false;
    }
    return true;
}

bool clipToRoundedCorners(QPainter& painter, const QRectF& box, double radius)
{
    if (const auto parts = shownParts(painter);
        parts && std::all_of(parts->begin(), parts->end(),
                             [&](const QRectF& part) { return clearOfRoundedCorners(box, radius, part); }))
        return false;
    QPainterPath rounded;
    rounded.addRoundedRect(box, radius, radius);
    painter.setClipPath(rounded, Qt::IntersectClip);
    return true;
}

}  // namespace platform::ui
