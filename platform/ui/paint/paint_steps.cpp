#include "platform/ui/paint/paint_steps.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/prefetch.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/vector_state.h"

#include <QPaintEngine>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace platform::ui {

namespace {

constexpr quint8 kRegionClip = 0x10;  // in a Clip step's mode: the payload is a region

template <class T> int push(std::vector<T>& list, T value)
{
    list.push_back(std::move(value));
    return int(list.size()) - 1;
}

bool sameImage(const QImage& a, const QImage& b)
{
    return a.cacheKey() == b.cacheKey();
}

// Exact: Qt's own comparisons of rectangles and lines are fuzzy, which is slower and would take
// a shape moved by a hair for the same.
bool same(const QRectF& a, const QRectF& b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

bool same(const QLineF& a, const QLineF& b)
{
    return a.x1() == b.x1() && a.y1() == b.y1() && a.x2() == b.x2() && a.y2() == b.y2();
}

// Qt's comparison of paths is fuzzy and measures both paths' bounds before it looks at a single
// point; a moving shape usually differs in its second point.
bool same(const QPainterPath& a, const QPainterPath& b)
{
    const int count = a.elementCount();
    if (count != b.elementCount() || a.fillRule() != b.fillRule())
        return false;
    for (int i = 0; i < count; ++i) {
        const QPainterPath::Element& ea = a.elementAt(i);
        const QPainterPath::Element& eb = b.elementAt(i);
        if (ea.type != eb.type || ea.x != eb.x || ea.y != eb.y)
            return false;
    }
    return true;
}

// Outlines stroked by Qt (a round-capped arc over a dial, say) are the dearest steps to draw
// again, and a moving one often comes back to a shape it had before. A stroke drawn a second
// time at the same place within a device pixel, with the same pen and scale, is kept as an
// image of its pixels and blitted after that. A single anti-aliased fill of one colour blended
// source over gives every pixel colour × coverage over what was there, and an image of it over
// transparent holds exactly colour × coverage, which blits to the same pixels; moving the
// outline by whole pixels moves its coverage with it. So the blit matches drawing the stroke.
class StrokeImages {
public:
    static StrokeImages& instance()
    {
        static StrokeImages images;
        return images;
    }

    // Draws `path` stroked with `pen` (no brush) as `painter` would at its device transform, from
    // a kept image when it was drawn before. False when the painter's state does not allow it;
    // nothing is drawn then.
    bool draw(QPainter& painter, const QPainterPath& path, const QPen& pen)
    {
        // Steps may be replayed on the fill thread as well as on the GUI thread.
        const std::lock_guard lock(m_mutex);
        const QTransform device = painter.deviceTransform();
        if (device.type() > QTransform::TxScale || !(painter.worldTransform() == device))
            return false;
        const double fx = std::floor(device.dx()), fy = std::floor(device.dy());
        const QTransform key(device.m11(), 0, 0, device.m22(), device.dx() - fx,
                             device.dy() - fy);
        const std::size_t hash = hashOf(path, pen, key);
        auto found = m_images.find(hash);
        if (found == m_images.end() || !found->second.matches(path, pen, key)) {
            // The first time only remembered: a stroke that never comes back costs a hash.
            if (m_seen.insert(hash).second) {
                if (m_seen.size() > kMaxSeen)
                    m_seen.clear();
                return false;
            }
            Entry entry = render(path, pen, key);
            if (entry.image.isNull())
                return false;
            m_pixels += qint64(entry.image.width()) * entry.image.height();
            if (m_pixels > kMaxPixels) {
                m_images.clear();
                m_pixels = qint64(entry.image.width()) * entry.image.height();
            }
            found = m_images.insert_or_assign(hash, std::move(entry)).first;
        }
        const Entry& e = found->second;
        ++m_blits;
        painter.setWorldTransform(QTransform());
        painter.drawImage(QPoint(int(fx) + e.at.x(), int(fy) + e.at.y()), e.image);
        painter.setWorldTransform(device);
        return true;
    }

    int blits()
    {
        const std::lock_guard lock(m_mutex);
        return int(m_blits);
    }

    void clear()
    {
        const std::lock_guard lock(m_mutex);
        m_images.clear();
        m_seen.clear();
        m_pixels = 0;
    }

private:
    static constexpr std::size_t kMaxSeen = 1 << 14;
    static constexpr qint64 kMaxPixels = 4 << 20;  // 16 MB

    struct Entry {
        QPainterPath path;
        QPen pen;
        QTransform key;
        QImage image;
        QPoint at;  // the image's top left from the whole-pixel origin

        bool matches(const QPainterPath& p, const QPen& q, const QTransform& k) const
        {
            return key == k && pen == q && same(path, p);
        }
    };

    StrokeImages()
    {
        CacheRegistry::add([this] { clear(); });
    }

    static std::size_t mix(std::size_t h, double v)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return (h ^ bits) * 0x100000001b3ULL;
    }

    static std::size_t hashOf(const QPainterPath& path, const QPen& pen, const QTransform& key)
    {
        std::size_t h = 0xcbf29ce484222325ULL;
        const int count = path.elementCount();
        for (int i = 0; i < count; ++i) {
            const QPainterPath::Element& e = path.elementAt(i);
            h = mix(mix(mix(h, e.x), e.y), double(e.type));
        }
        h = mix(h, pen.widthF());
        h = mix(h, double(pen.color().rgba()));
        h = mix(h, double(int(pen.capStyle()) | int(pen.joinStyle()) << 8));
        for (double v : {key.m11(), key.m22(), key.dx(), key.dy()})
            h = mix(h, v);
        return h;
    }

    static Entry render(const QPainterPath& path, const QPen& pen, const QTransform& key)
    {
        Entry e{path, pen, key, {}, {}};
        // Half the width out to a miter's point or a square cap's corner, and room for the
        // anti-aliased edge: the stroke must lie wholly inside, or the image would cut it.
        double reach = 1;
        if (pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin)
            reach = std::max(reach, pen.miterLimit());
        if (pen.capStyle() == Qt::SquareCap)
            reach = std::max(reach, std::sqrt(2.0));
        reach *= pen.widthF() / 2;
        const QRectF box = key.mapRect(
            path.controlPointRect().adjusted(-reach, -reach, reach, reach));
        const QRect pixels = box.toAlignedRect().adjusted(-2, -2, 2, 2);
        if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > kMaxPixels / 16)
            return e;
        e.image = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        e.image.fill(Qt::transparent);
        e.at = pixels.topLeft();
        QPainter p(&e.image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setTransform(key * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        return e;
    }

    std::unordered_map<std::size_t, Entry> m_images;
    std::unordered_set<std::size_t> m_seen;
    std::mutex m_mutex;
    qint64 m_pixels = 0;
    std::uint32_t m_blits = 0;  // for tests; wraps in a long-running app
};

// Whether a step may come from StrokeImages: a plain stroke of one opaque or translucent colour,
// anti-aliased, blended source over at full opacity, on a raster painter.
bool strokeFromImage(const StepState& s, const QPainter& painter)
{
    if (s.brush.style() != Qt::NoBrush || s.pen.style() != Qt::SolidLine || s.pen.isCosmetic()
        || !(s.pen.widthF() > 0) || s.pen.brush().style() != Qt::SolidPattern
        || s.opacity != 1 || s.composition != QPainter::CompositionMode_SourceOver
        || !(s.hints & QPainter::Antialiasing) || painter.paintEngine() == nullptr
        || painter.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    // Kept stroke images only serve a painter that moves and scales (as StrokeImages::draw
    // checks): a turned stroke is drawn as it is, without the costlier test of the clip.
    const QTransform device = painter.deviceTransform();
    return device.type() <= QTransform::TxScale && painter.worldTransform() == device;
}

// Whether `path` is one rectangle with upright sides (as a clip rectangle is recorded).
bool isAxisRect(const QPainterPath& path)
{
    int n = path.elementCount();
    if (n < 4 || n > 5)
        return false;
    QPointF points[5];
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        if (e.isCurveTo() || (i > 0 && e.isMoveTo()))
            return false;
        points[i] = QPointF(e.x, e.y);
    }
    if (n == 5) {
        if (points[4] != points[0])
            return false;
        n = 4;
    }
    for (int i = 0; i < 4; ++i) {
        const QPointF a = points[i], b = points[(i + 1) % 4];
        if ((a.x() == b.x()) == (a.y() == b.y()))
            return false;  // slanted, or no side at all
    }
    return true;
}

// Whether the painter's clip, if any, is a rectangle of whole device pixels, which cuts a blit
// as it cuts a fill.
bool clipCutsBlitsAsFills(const QPainter& painter)
{
    if (!painter.hasClipping())
        return true;
    const QRectF exact = painter.deviceTransform().mapRect(painter.clipBoundingRect());
    const QRectF whole(exact.toAlignedRect());
    constexpr double kHair = 1e-6;
    const bool onWholePixels = std::abs(exact.left() - whole.left()) < kHair
                               && std::abs(exact.top() - whole.top()) < kHair
                               && std::abs(exact.right() - whole.right()) < kHair
                               && std::abs(exact.bottom() - whole.bottom()) < kHair;
    // The bounds first: they cost next to nothing, where the region of a clip under a scaled
    // view is built row by row.
    return onWholePixels && painter.clipRegion().rectCount() == 1;
}

}  // namespace

class StepEngine final : public QPaintEngine {
public:
    explicit StepEngine(PaintSteps* steps)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_steps(steps)
    {
    }

    bool begin(QPaintDevice*) override
    {
        m_dirty = true;
        m_state.begin();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const auto flags = state.state();
        if (m_state.take(state))
            m_dirty = true;
        if (flags & (DirtyClipPath | DirtyClipRegion | DirtyClipEnabled)) {
            const auto op = state.clipOperation();
            if ((flags & DirtyClipEnabled) || op == Qt::NoClip || op == Qt::ReplaceClip)
                m_steps->m_resetsClip = true;
        }
        if (flags & DirtyClipPath) {
            PaintStep& s = add(PaintStep::Kind::Clip);
            s.mode = quint8(state.clipOperation());
            s.payload = push(m_steps->m_paths, state.clipPath());
        } else if (flags & DirtyClipRegion) {
            PaintStep& s = add(PaintStep::Kind::Clip);
            s.mode = quint8(state.clipOperation()) | kRegionClip;
            s.payload = push(m_steps->m_regions, state.clipRegion());
        } else if (flags & DirtyClipEnabled) {
            // Turning the clip back on restores a clip that the steps do not hold.
            if (state.isClipEnabled())
                m_steps->m_replayable = false;
            else
                add(PaintStep::Kind::Clip).mode = quint8(Qt::NoClip);
        }
    }

    void drawPath(const QPainterPath& path) override
    {
        add(PaintStep::Kind::Path).payload = push(m_steps->m_paths, path);
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(PaintStep::Kind::Rect).rect = rects[i];
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(PaintStep::Kind::Rect).rect = QRectF(rects[i]);
    }
    void drawEllipse(const QRectF& rect) override { add(PaintStep::Kind::Ellipse).rect = rect; }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(PaintStep::Kind::Line).line = lines[i];
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            add(PaintStep::Kind::Line).line = QLineF(lines[i]);
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        PaintStep& s = add(PaintStep::Kind::Polygon);
        s.mode = quint8(mode);
        s.payload = push(m_steps->m_polygons, QPolygonF(QList<QPointF>(points, points + count)));
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QPolygonF converted;
        converted.reserve(count);
        for (int i = 0; i < count; ++i)
            converted.append(QPointF(points[i]));
        drawPolygon(converted.constData(), count, mode);
    }
    void drawPoints(const QPointF* points, int count) override
    {
        add(PaintStep::Kind::Points).payload =
            push(m_steps->m_polygons, QPolygonF(QList<QPointF>(points, points + count)));
    }
    void drawPoints(const QPoint* points, int count) override
    {
        QPolygonF converted;
        converted.reserve(count);
        for (int i = 0; i < count; ++i)
            converted.append(QPointF(points[i]));
        drawPoints(converted.constData(), count);
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // Drawn again from its text and font, which lays out the same glyphs left to right.
        if (item.renderFlags() & QTextItem::RightToLeft)
            m_steps->m_replayable = false;
        const QFont font = item.font();
        if (!(font == m_state.font)) {
            m_state.font = font;
            m_dirty = true;
        }
        PaintStep& s = add(PaintStep::Kind::Text);
        s.line = QLineF(p, p);
        s.rect = QRectF(0, -item.ascent(), item.width(), item.ascent() + item.descent());
        s.payload = push(m_steps->m_texts, item.text());
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        PaintStep& s = add(PaintStep::Kind::Pixmap);
        s.rect = target;
        s.source = source;
        s.payload = push(m_steps->m_pixmaps, pixmap);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override
    {
        PaintStep& s = add(PaintStep::Kind::Image);
        s.rect = target;
        s.source = source;
        s.mode = quint8(flags & 0xff);
        s.payload = push(m_steps->m_images, image);
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF& at) override
    {
        PaintStep& s = add(PaintStep::Kind::TiledPixmap);
        s.rect = target;
        s.source = QRectF(at, QSizeF());
        s.payload = push(m_steps->m_pixmaps, pixmap);
    }

    void addPixels(const QPainter& painter, const QRectF& reach, PixelWrite write)
    {
        // QPainter hands its state to the engine only before a draw call of its own, so the
        // step takes what it is drawn with from the painter; the next step records its state
        // afresh.
        StepState state = m_state;
        state.transform = painter.worldTransform();
        state.pen = painter.pen();
        state.brush = painter.brush();
        state.opacity = painter.opacity();
        state.composition = painter.compositionMode();
        state.hints = painter.renderHints();
        m_steps->m_states.push_back(std::move(state));
        PaintStep& s = m_steps->m_steps.emplace_back();
        s.kind = PaintStep::Kind::Pixels;
        s.state = int(m_steps->m_states.size()) - 1;
        s.rect = reach;
        s.payload = push(m_steps->m_writes, std::move(write));
        m_dirty = true;
    }

private:
    PaintStep& add(PaintStep::Kind kind)
    {
        if (m_dirty) {
            m_steps->m_states.push_back(m_state);
            m_dirty = false;
        }
        PaintStep& s = m_steps->m_steps.emplace_back();
        s.kind = kind;
        s.state = int(m_steps->m_states.size()) - 1;
        return s;
    }

    PaintSteps* m_steps;
    StepState m_state;
    bool m_dirty = true;  // m_state differs from the last state pushed
};

PaintSteps::PaintSteps()
    : m_engine(std::make_unique<StepEngine>(this))
{
}

PaintSteps::~PaintSteps() = default;

int PaintSteps::strokesFromImages()
{
    return StrokeImages::instance().blits();
}

QPaintEngine* PaintSteps::paintEngine() const
{
    return m_engine.get();
}

int PaintSteps::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / m_dpiX);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / m_dpiY);
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return m_dpiX;
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return m_dpiY;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return qRound(devicePixelRatioFScale());
    }
    return 0;
}

void PaintSteps::clear()
{
    m_replayable = true;
    m_resetsClip = false;
    m_steps.clear();
    m_states.clear();
    m_paths.clear();
    m_polygons.clear();
    m_images.clear();
    m_pixmaps.clear();
    m_texts.clear();
    m_regions.clear();
    m_writes.clear();
}

void PaintSteps::recordPixels(const QPainter& painter, const QRectF& reach, PixelWrite write)
{
    m_engine->addPixels(painter, reach, std::move(write));
}

void PaintSteps::prefetch() const
{
    platform::ui::prefetch(m_steps.data(), m_steps.size() * sizeof(PaintStep));
    platform::ui::prefetch(m_states.data(), m_states.size() * sizeof(StepState));
}

void PaintSteps::record(const std::function<void(QPainter&)>& draw, const QPainter& like,
                        const QTransform& transform)
{
    clear();
    if (const QPaintDevice* device = like.device()) {
        m_size = QSize(std::max(1, device->width()), std::max(1, device->height()));
        m_dpiX = device->logicalDpiX();
        m_dpiY = device->logicalDpiY();
        m_targetRatio = device->devicePixelRatioF();
    }
    QPainter p(this);
    p.setRenderHints(like.renderHints());
    p.setPen(like.pen());
    p.setBrush(like.brush());
    p.setBrushOrigin(like.brushOrigin());
    p.setFont(like.font());
    p.setBackground(like.background());
    p.setBackgroundMode(like.backgroundMode());
    p.setOpacity(like.opacity());
    p.setLayoutDirection(like.layoutDirection());
    p.setWorldTransform(transform);
    draw(p);
}

qreal PaintSteps::targetPixelRatio(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    if (const auto* steps = dynamic_cast<const PaintSteps*>(device))
        return steps->m_targetRatio;
    return device ? device->devicePixelRatioF() : 1.0;
}

bool PaintSteps::recordsDevicePixels(const QPainter& painter)
{
    return dynamic_cast<const PaintSteps*>(painter.device()) && targetPixelRatio(painter) == 1;
}

bool PaintSteps::stepEquals(const PaintSteps& other, int i) const
{
    const PaintStep& a = m_steps[size_t(i)];
    const PaintStep& b = other.m_steps[size_t(i)];
    if (a.kind != b.kind || a.mode != b.mode || !same(a.rect, b.rect) || !same(a.source, b.source)
        || !same(a.line, b.line) || a.kind == PaintStep::Kind::Pixels)
        return false;
    if (a.state != m_comparedState || b.state != m_comparedOther) {
        m_comparedState = a.state;
        m_comparedOther = b.state;
        m_comparedEqual = m_states[size_t(a.state)] == other.m_states[size_t(b.state)];
    }
    if (!m_comparedEqual)
        return false;
    if (a.payload < 0 || b.payload < 0)
        return a.payload == b.payload;
    const auto pa = size_t(a.payload), pb = size_t(b.payload);
    switch (a.kind) {
    case PaintStep::Kind::Path:
        return same(m_paths[pa], other.m_paths[pb]);
    case PaintStep::Kind::Clip:
        return (a.mode & kRegionClip) ? m_regions[pa] == other.m_regions[pb]
                                      : same(m_paths[pa], other.m_paths[pb]);
    case PaintStep::Kind::Polygon:
    case PaintStep::Kind::Points:
        return m_polygons[pa] == other.m_polygons[pb];
    case PaintStep::Kind::Image:
        return sameImage(m_images[pa], other.m_images[pb]);
    case PaintStep::Kind::Pixmap:
    case PaintStep::Kind::TiledPixmap:
        return m_pixmaps[pa].cacheKey() == other.m_pixmaps[pb].cacheKey();
    case PaintStep::Kind::Text:
        return m_texts[pa] == other.m_texts[pb];
    default:
        return true;
    }
}

int PaintSteps::commonPrefix(const PaintSteps& other) const
{
    const int n = std::min(size(), other.size());
    m_comparedState = m_comparedOther = -1;
    int i = 0;
    while (i < n && stepEquals(other, i))
        ++i;
    return i;
}

int PaintSteps::blendablePrefix(int count) const
{
    for (int i = 0; i < count; ++i) {
        const PaintStep& s = m_steps[size_t(i)];
        if (s.kind != PaintStep::Kind::Clip
            && m_states[size_t(s.state)].composition != QPainter::CompositionMode_SourceOver)
            return i;
    }
    return count;
}

void PaintSteps::replay(QPainter& painter, int from, int to, const QTransform& shift) const
{
    if (m_resetsClip)
        painter.save();
    const StepState* applied = nullptr;
    int appliedIndex = -1;
    bool fontSet = false;
    int clipFits = -1;  // clipCutsBlitsAsFills, found when first needed after each clip change
    // Whether a clip step set a path other than a rectangle since the painter's own clip: such
    // a clip never cuts a blit as a fill, which is known without asking the painter for its
    // clip region (for a curved clip that costs more than the strokes it would save).
    bool curvedClip = false;
    auto apply = [&](const PaintStep& step) {
        if (step.state == appliedIndex)
            return;
        const StepState& s = m_states[size_t(step.state)];
        const StepState* was = applied;
        if (!was || s.transform != was->transform)
            painter.setWorldTransform(s.transform * shift);
        if (!was || s.pen != was->pen)
            painter.setPen(s.pen);
        if (!was || s.brush != was->brush)
            painter.setBrush(s.brush);
        if (!was || s.brushOrigin != was->brushOrigin)
            painter.setBrushOrigin(s.brushOrigin);
        if (!was || s.opacity != was->opacity)
            painter.setOpacity(s.opacity);
        if (!was || s.composition != was->composition)
            painter.setCompositionMode(s.composition);
        if (!was || s.hints != was->hints) {
            painter.setRenderHints(~s.hints, false);
            painter.setRenderHints(s.hints, true);
        }
        if (!was || s.backgroundMode != was->backgroundMode)
            painter.setBackgroundMode(s.backgroundMode);
        if (!was || !(s.background == was->background))
            painter.setBackground(s.background);
        if (was && !(s.font == was->font))
            fontSet = false;
        applied = &s;
        appliedIndex = step.state;
    };
    auto clip = [&](const PaintStep& step) {
        clipFits = -1;
        const auto op = Qt::ClipOperation(step.mode & ~kRegionClip);
        if (op == Qt::NoClip || op == Qt::ReplaceClip) {
            curvedClip = false;
            // Back to the clip the painter came with, which the steps never saw.
            if (m_resetsClip) {
                painter.restore();
                painter.save();
            }
            applied = nullptr;
            appliedIndex = -1;
            fontSet = false;
            if (op == Qt::NoClip)
                return;
        }
        apply(step);
        const auto p = size_t(step.payload);
        if (step.mode & kRegionClip) {
            painter.setClipRegion(m_regions[p], Qt::IntersectClip);
        } else {
            painter.setClipPath(m_paths[p], Qt::IntersectClip);
            curvedClip = curvedClip || !isAxisRect(m_paths[p]);
        }
    };

    // The clips in force at `from`: those since the last step that went back to the painter's
    // own clip (a curved clip undone before `from` would cost its whole setting up for nothing).
    int clipsFrom = 0;
    for (int i = from - 1; i >= 0; --i) {
        const PaintStep& s = m_steps[size_t(i)];
        const auto op = Qt::ClipOperation(s.mode & ~kRegionClip);
        if (s.kind == PaintStep::Kind::Clip && (op == Qt::NoClip || op == Qt::ReplaceClip)) {
            clipsFrom = i;
            break;
        }
    }
    for (int i = clipsFrom; i < from; ++i) {
        if (m_steps[size_t(i)].kind == PaintStep::Kind::Clip)
            clip(m_steps[size_t(i)]);
    }
    for (int i = from; i < to; ++i) {
        const PaintStep& step = m_steps[size_t(i)];
        if (step.kind == PaintStep::Kind::Clip) {
            clip(step);
            continue;
        }
        // The step before may have left the vector registers' upper halves in use.
        clearUpperVectorState();
        apply(step);
        const auto p = size_t(step.payload);
        switch (step.kind) {
        case PaintStep::Kind::Path: {
            const StepState& s = m_states[size_t(step.state)];
            bool blitted = false;
            if (strokeFromImage(s, painter)) {
                if (clipFits < 0)
                    clipFits = !curvedClip && clipCutsBlitsAsFills(painter);
                blitted = clipFits && StrokeImages::instance().draw(painter, m_paths[p], s.pen);
            }
            if (!blitted)
                painter.drawPath(m_paths[p]);
            break;
        }
        case PaintStep::Kind::Rect:
            painter.drawRect(step.rect);
            break;
        case PaintStep::Kind::Ellipse:
            painter.drawEllipse(step.rect);
            break;
        case PaintStep::Kind::Line:
            painter.drawLine(step.line);
            break;
        case PaintStep::Kind::Polygon:
            switch (QPaintEngine::PolygonDrawMode(step.mode)) {
            case QPaintEngine::PolylineMode:
                painter.drawPolyline(m_polygons[p]);
                break;
            case QPaintEngine::ConvexMode:
                painter.drawConvexPolygon(m_polygons[p]);
                break;
            case QPaintEngine::WindingMode:
                painter.drawPolygon(m_polygons[p], Qt::WindingFill);
                break;
            default:
                painter.drawPolygon(m_polygons[p], Qt::OddEvenFill);
                break;
            }
            break;
        case PaintStep::Kind::Points:
            painter.drawPoints(m_polygons[p]);
            break;
        case PaintStep::Kind::Image:
            painter.drawImage(step.rect, m_images[p], step.source,
                              Qt::ImageConversionFlags(step.mode));
            break;
        case PaintStep::Kind::Pixmap:
            painter.drawPixmap(step.rect, m_pixmaps[p], step.source);
            break;
        case PaintStep::Kind::TiledPixmap:
            painter.drawTiledPixmap(step.rect, m_pixmaps[p], step.source.topLeft());
            break;
        case PaintStep::Kind::Text:
            if (!fontSet) {
                painter.setFont(m_states[size_t(step.state)].font);
                fontSet = true;
            }
            painter.drawText(step.line.p1(), m_texts[p]);
            break;
        case PaintStep::Kind::Pixels:
            writePixels(painter, step.rect, m_writes[p]);
            // The write may have drawn with the painter: the next step sets its whole state.
            applied = nullptr;
            appliedIndex = -1;
            fontSet = false;
            break;
        case PaintStep::Kind::Clip:
            break;
        }
    }
    clearUpperVectorState();
    if (m_resetsClip)
        painter.restore();
}

QRectF PaintSteps::bounds(int count, const QTransform& shift) const
{
    QRectF result;
    for (int i = 0; i < count; ++i) {
        const PaintStep& step = m_steps[size_t(i)];
        const StepState& s = m_states[size_t(step.state)];
        QRectF box;
        bool stroked = s.pen.style() != Qt::NoPen;
        switch (step.kind) {
        case PaintStep::Kind::Clip:
            continue;
        case PaintStep::Kind::Path:
            box = m_paths[size_t(step.payload)].controlPointRect();
            break;
        case PaintStep::Kind::Line:
            box = QRectF(step.line.p1(), step.line.p2()).normalized();
            break;
        case PaintStep::Kind::Polygon:
        case PaintStep::Kind::Points:
            box = m_polygons[size_t(step.payload)].boundingRect();
            break;
        case PaintStep::Kind::Text: {
            // Glyphs may overhang their advance (italics, accents).
            const double em = QFontInfo(s.font).pixelSize();
            box = step.rect.translated(step.line.p1()).adjusted(-em, -em / 2, em, em / 2);
            stroked = false;
            break;
        }
        case PaintStep::Kind::Image:
        case PaintStep::Kind::Pixmap:
        case PaintStep::Kind::TiledPixmap:
        case PaintStep::Kind::Pixels:
            box = step.rect;
            stroked = false;
            break;
        default:
            box = step.rect;
            break;
        }
        double cosmetic = 0;
        if (stroked) {
            const double width = s.pen.widthF();
            if (s.pen.isCosmetic() || width == 0) {
                cosmetic = std::max(1.0, width);
            } else {
                // Half the width, out to the miter limit at sharp joins and to the corner of a
                // square cap; an ellipse has neither.
                double reach = 1;
                if (step.kind != PaintStep::Kind::Ellipse) {
                    const Qt::PenJoinStyle join = s.pen.joinStyle();
                    if (step.kind != PaintStep::Kind::Line
                        && (join == Qt::MiterJoin || join == Qt::SvgMiterJoin))
                        reach = std::max(reach, s.pen.miterLimit());
                    if (s.pen.capStyle() == Qt::SquareCap)
                        reach = std::max(reach, std::sqrt(2.0));
                }
                reach *= width / 2;
                box.adjust(-reach, -reach, reach, reach);
            }
        }
        const QTransform t = s.transform * shift;
        const double pad = 1 + cosmetic;  // anti-aliasing
        result |= t.mapRect(box).adjusted(-pad, -pad, pad, pad);
    }
    return result;
}

}  // namespace platform::ui
