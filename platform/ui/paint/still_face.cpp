#include "platform/ui/paint/still_face.h"

#include "platform/ui/paint/prefetch.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/vector_state.h"

#include <QPaintEngine>
#include <cmath>

namespace platform::ui {

namespace {

constexpr int kFirstBackoff = 4;
constexpr int kMaxBackoff = 64;
// Frames a face must last to count as still; one that changes sooner sends the drawing direct.
constexpr int kSettled = 8;
// Frames with more still steps than the face holds before the face is made again to hold them.
constexpr int kGrowAfter = 8;
// Opaque rows at a face's foot worth copying apart from the rows above them.
constexpr int kMinBaseRows = 16;
// A face larger than this many device pixels is not worth its memory.
constexpr qint64 kMaxFacePixels = 4096 * 4096;

// How many of the `still` leading steps the face holds: those that blend as source-over, less
// any clip changes that end them. Such a clip only sets up the moving step after it (a band of a
// blit that moves), draws nothing itself and moves with that step; in the face it would throw
// the face away whenever the moving part crosses a pixel.
int faceLength(const PaintSteps& steps, int still)
{
    int n = steps.blendablePrefix(still);
    while (n > 0 && steps.steps()[size_t(n - 1)].kind == PaintStep::Kind::Clip)
        --n;
    return n;
}

}  // namespace

StillFace::StillFace()
    : m_backoff(kFirstBackoff)
{
}

StillFace::~StillFace() = default;

void StillFace::drop()
{
    dropFace();
    m_haveThen = false;
}

void StillFace::dropFace()
{
    m_face = QImage();
    m_faceParts.clear();
    m_faceSteps = 0;
    m_faceFrames = 0;
    m_growFrames = 0;
}

void StillFace::goDirect()
{
    drop();
    m_directFrames = m_backoff;
    m_backoff = std::min(m_backoff * 2, kMaxBackoff);
}

void StillFace::buildFace(int steps, double ratio)
{
    m_faceSteps = steps;
    m_faceFrames = 0;
    m_growFrames = 0;
    m_face = QImage();
    ++m_faceRenders;
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    const QRectF bounds = m_now->bounds(steps, toDevice);
    if (bounds.isEmpty())
        return;  // the face draws nothing: nothing to blit
    const QRect pixels = bounds.toAlignedRect();
    if (qint64(pixels.width()) * pixels.height() > kMaxFacePixels) {
        m_faceSteps = 0;
        return;
    }
    m_face = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    m_face.fill(Qt::transparent);
    {
        QPainter p(&m_face);
        m_now->replay(p, 0, steps,
                      toDevice * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
    }
    // A face that covers every pixel it holds (a scene's backdrop) is blitted as a copy instead
    // of being blended; so is an opaque block at its foot (a lake's water and bed under a clear
    // sky), the pixels above and beside it blended on their own.
    m_faceParts.clear();
    const int w = m_face.width(), h = m_face.height();
    const auto opaque = [&](int y, int from, int to) {
        const auto* row = reinterpret_cast<const QRgb*>(m_face.constScanLine(y));
        for (int x = from; x < to; ++x)
            if (qAlpha(row[x]) != 255)
                return false;
        return true;
    };
    // The run of opaque pixels of the lowest row that has one (below it, at most the few clear
    // rows of the bounds' margin), and how far up the rows are opaque across it.
    int end = h;
    const auto anyOpaque = [&](int y) {
        const auto* row = reinterpret_cast<const QRgb*>(m_face.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (qAlpha(row[x]) == 255)
                return true;
        return false;
    };
    while (end > 0 && h - end < 4 && !anyOpaque(end - 1))
        --end;
    int left = 0, right = w, base = end;
    if (end > 0) {
        const auto* last = reinterpret_cast<const QRgb*>(m_face.constScanLine(end - 1));
        while (left < w && qAlpha(last[left]) != 255)
            ++left;
        while (right > left && qAlpha(last[right - 1]) != 255)
            --right;
        if (right > left && opaque(end - 1, left, right))
            while (base > 0 && opaque(base - 1, left, right))
                --base;
    }
    if (base == 0 && end == h && left == 0 && right == w) {
        m_face.reinterpretAsFormat(QImage::Format_RGB32);
    } else if (end - base >= kMinBaseRows && 2 * (right - left) >= w) {
        const auto part = [&](QRect r, bool copied) {
            if (r.isEmpty())
                return;
            QImage image = m_face.copy(r);
            if (copied)
                image.reinterpretAsFormat(QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            m_faceParts.push_back({std::move(image), r.topLeft()});
        };
        part(QRect(0, 0, w, base), false);
        part(QRect(0, base, left, end - base), false);
        part(QRect(right, base, w - right, end - base), false);
        part(QRect(0, end, w, h - end), false);
        part(QRect(left, base, right - left, end - base), true);
        // The parts hold every pixel; the face keeps only the first, for its place in the cache.
        m_face = m_faceParts.front().image;
    }
    m_face.setDevicePixelRatio(ratio);
    m_faceAt = pixels.topLeft();
}

void StillFace::paint(QPainter& painter, const std::function<void(QPainter&)>& draw)
{
    m_lastFromFace = false;
    m_lastDirect = false;
    const QTransform world = painter.worldTransform();
    if (m_directFrames > 0 || world.type() == QTransform::TxProject) {
        if (m_directFrames > 0)
            --m_directFrames;
        m_lastDirect = true;
        draw(painter);
        clearUpperVectorState();
        return;
    }
    // Steps are recorded at the device transform less its whole device pixels, so a drawing
    // moved by whole pixels records the same steps and keeps its face.
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const QPoint origin(int(std::floor(world.dx() * ratio)), int(std::floor(world.dy() * ratio)));
    const QTransform back = QTransform::fromTranslate(origin.x() / ratio, origin.y() / ratio);
    const QTransform key = world * QTransform::fromTranslate(-origin.x() / ratio,
                                                             -origin.y() / ratio);
    // The face image and the last recording have left the cache since the last frame (every
    // other item drew in between); they load while the drawing is recorded.
    if (m_haveThen)
        m_then->prefetch();
    if (!m_face.isNull())
        platform::ui::prefetch(m_face.constBits(), size_t(m_face.sizeInBytes()));
    if (key != m_key || ratio != m_ratio) {
        drop();
        m_key = key;
        m_ratio = ratio;
    }

    // The drawing runs on clean vector registers whatever was drawn before it.
    clearUpperVectorState();
    m_now->record(draw, painter, key);
    if (!m_now->replayable()) {
        // Recorded but not drawable from the steps: draw it as it is, and not record for a while.
        draw(painter);
        clearUpperVectorState();
        goDirect();
        m_lastDirect = true;
        return;
    }
    const int count = m_now->size();
    const int still = m_haveThen ? m_now->commonPrefix(*m_then) : 0;
    bool compared = m_haveThen;
    if (m_faceSteps > 0 && still < m_faceSteps) {
        // The face changed this frame; the next frame shows what of it stays.
        const bool settled = m_faceFrames >= kSettled;
        const int shrunk = faceLength(*m_now, still);
        dropFace();
        compared = false;
        if (settled) {
            m_backoff = kFirstBackoff;
            m_shrunk = false;
        } else if (shrunk > 0 && !m_shrunk) {
            // A face made from a frame drawn twice alike (a screen's first paint and its first
            // repaint) holds its moving parts too; the first move shows which steps really stay,
            // and the face is made again of those at once instead of drawing direct for a while.
            buildFace(shrunk, ratio);
            m_shrunk = true;
        } else {
            m_shrunk = false;
            goDirect();  // the face changes too often to pay for its image
        }
    } else if (m_faceSteps > 0 && faceLength(*m_now, still) > m_faceSteps) {
        if (++m_growFrames >= kGrowAfter)
            buildFace(faceLength(*m_now, still), ratio);
    } else {
        m_growFrames = 0;
    }
    if (compared && m_faceSteps == 0) {
        const int face = faceLength(*m_now, still);
        if (face > 0)
            buildFace(face, ratio);
        else
            goDirect();  // nothing still at the start (or nothing at all): recording buys nothing
    }

    // The last frame's recording is no longer needed; released now, while the comparison has
    // it in the cache, rather than before the next recording, when it has long left it.
    m_then->clear();

    int from = 0;
    if (m_faceSteps > 0) {
        if (!m_face.isNull()) {
            // The steps after the face set every state they draw with, so none is restored.
            painter.setWorldTransform(QTransform());
            painter.setOpacity(1);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            // The blit lands on whole pixels, where smoothing changes nothing but the cost.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            if (m_faceParts.empty())
                drawImageInBands(painter, QPointF(origin + m_faceAt) / ratio, m_face);
            for (const FacePart& part : m_faceParts)
                drawImageInBands(painter, QPointF(origin + m_faceAt + part.at) / ratio, part.image);
        }
        from = m_faceSteps;
        ++m_faceFrames;
        m_lastFromFace = true;
    }
    if (from < count)
        m_now->replay(painter, from, count, back);
    std::swap(m_now, m_then);
    m_haveThen = m_directFrames == 0;
}

}  // namespace platform::ui
