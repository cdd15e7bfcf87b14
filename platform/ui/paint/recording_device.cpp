#include "platform/ui/paint/recording_device.h"

#include "platform/ui/paint/painter_state.h"

#include <QPaintEngine>
#include <QPicture>
#include <QPixmap>
#include <QTextItem>

namespace platform::ui {

class RecordingEngine final : public QPaintEngine {
public:
    explicit RecordingEngine(RecordingDevice* device)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_device(device)
    {
    }

    bool begin(QPaintDevice*) override
    {
        m_state.begin();
        m_clipped = false;
        m_clip = QPainterPath();
        return true;
    }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const auto flags = state.state();
        m_state.take(state);
        if (m_device->m_textsOnly)
            return;
        if (flags & DirtyClipPath)
            applyClip(state.clipOperation(), m_state.transform.map(state.clipPath()));
        if (flags & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            applyClip(state.clipOperation(), m_state.transform.map(path));
        }
        if (flags & DirtyClipEnabled)
            m_clipped = state.isClipEnabled() && !m_clip.isEmpty();
    }

    void drawPath(const QPainterPath& path) override
    {
        if (m_device->m_textsOnly)
            return;
        PaintRecord r = record(PaintRecord::Kind::Path);
        r.path = path;
        r.fillRule = path.fillRule();
        add(std::move(r));
    }
    void drawRects(const QRectF* rects, int count) override
    {
        if (m_device->m_textsOnly)
            return;
        for (int i = 0; i < count; ++i) {
            PaintRecord r = record(PaintRecord::Kind::Rect);
            r.rect = rects[i];
            add(std::move(r));
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF rect(rects[i]);
            drawRects(&rect, 1);
        }
    }
    void drawEllipse(const QRectF& rect) override
    {
        if (m_device->m_textsOnly)
            return;
        PaintRecord r = record(PaintRecord::Kind::Ellipse);
        r.rect = rect;
        add(std::move(r));
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }
    void drawLines(const QLineF* lines, int count) override
    {
        if (m_device->m_textsOnly)
            return;
        for (int i = 0; i < count; ++i) {
            PaintRecord r = record(PaintRecord::Kind::Line);
            r.line = lines[i];
            add(std::move(r));
        }
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (m_device->m_textsOnly)
            return;
        PaintRecord r = record(PaintRecord::Kind::Polygon);
        r.points = QPolygonF(QList<QPointF>(points, points + count));
        r.fillRule = mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill;
        if (mode == PolylineMode)
            r.brush = Qt::NoBrush;
        r.path.addPolygon(r.points);
        if (mode != PolylineMode)
            r.path.closeSubpath();
        r.path.setFillRule(r.fillRule);
        add(std::move(r));
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        QList<QPointF> converted;
        for (int i = 0; i < count; ++i)
            converted.append(QPointF(points[i]));
        drawPolygon(converted.constData(), count, mode);
    }
    void drawPoints(const QPointF* points, int count) override
    {
        if (m_device->m_textsOnly)
            return;
        PaintRecord r = record(PaintRecord::Kind::Points);
        r.points = QPolygonF(QList<QPointF>(points, points + count));
        add(std::move(r));
    }
    void drawPoints(const QPoint* points, int count) override
    {
        QList<QPointF> converted;
        for (int i = 0; i < count; ++i)
            converted.append(QPointF(points[i]));
        drawPoints(converted.constData(), count);
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        PaintRecord r = record(PaintRecord::Kind::Text);
        r.text = item.text();
        r.font = item.font();
        r.position = p;
        r.textWidth = item.width();
        r.ascent = item.ascent();
        r.descent = item.descent();
        add(std::move(r));
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        if (m_device->m_textsOnly)
            return;
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        if (m_device->m_textsOnly)
            return;
        PaintRecord r = record(PaintRecord::Kind::Image);
        r.rect = target;
        r.image = image;
        r.sourceRect = source;
        add(std::move(r));
    }
    void drawTiledPixmap(const QRectF& target, const QPixmap& pixmap, const QPointF&) override
    {
        if (m_device->m_textsOnly)
            return;
        PaintRecord r = record(PaintRecord::Kind::TiledPixmap);
        r.rect = target;
        r.image = pixmap.toImage();
        add(std::move(r));
    }

    void marker(PaintRecord::Kind kind, const QString& name)
    {
        PaintRecord r = record(kind);
        r.text = name;
        add(std::move(r));
    }

private:
    void applyClip(Qt::ClipOperation op, const QPainterPath& path)
    {
        switch (op) {
        case Qt::NoClip:
            m_clipped = false;
            m_clip = QPainterPath();
            return;
        case Qt::ReplaceClip:
            m_clip = path;
            break;
        case Qt::IntersectClip:
            m_clip = m_clipped ? m_clip.intersected(path) : path;
            break;
        }
        m_clipped = true;
    }
    // A record of this kind with the painter state it is drawn in.
    PaintRecord record(PaintRecord::Kind kind) const
    {
        PaintRecord r;
        r.kind = kind;
        r.pen = m_state.pen;
        r.brush = m_state.brush;
        r.transform = m_state.transform;
        r.opacity = m_state.opacity;
        r.composition = m_state.composition;
        r.hints = m_state.hints;
        r.clipped = m_clipped;
        r.clip = m_clip;
        return r;
    }
    void add(PaintRecord&& record) { m_device->m_records.push_back(std::move(record)); }

    RecordingDevice* m_device;
    PainterState m_state;
    // The clip in effect, in device coordinates.
    bool m_clipped = false;
    QPainterPath m_clip;
};

bool PaintRecord::filled() const
{
    if (kind == Kind::Text)
        return pen.style() != Qt::NoPen;
    if (kind == Kind::Line || kind == Kind::Points)
        return false;
    return brush.style() != Qt::NoBrush;
}

bool PaintRecord::stroked() const
{
    if (kind == Kind::Text || kind == Kind::Image || kind == Kind::TiledPixmap)
        return false;
    return pen.style() != Qt::NoPen && pen.brush().style() != Qt::NoBrush;
}

QColor PaintRecord::fillColor() const
{
    if (!filled())
        return {};
    return kind == Kind::Text ? pen.color() : brush.color();
}

QColor PaintRecord::strokeColor() const
{
    return stroked() ? pen.color() : QColor();
}

QGradientStops PaintRecord::gradientStops() const
{
    return brush.gradient() ? brush.gradient()->stops() : QGradientStops();
}

QRectF PaintRecord::bounds() const
{
    switch (kind) {
    case Kind::Path:
    case Kind::Polygon:
        return path.boundingRect();
    case Kind::Points:
        return points.boundingRect();
    case Kind::Line:
        return QRectF(line.p1(), line.p2()).normalized();
    case Kind::Text:
        return QRectF(position.x(), position.y() - ascent, textWidth, ascent + descent);
    case Kind::PictureBegin:
    case Kind::PictureEnd:
        return {};
    default:
        return rect;
    }
}

QRectF PaintRecord::deviceBounds() const
{
    return transform.mapRect(bounds());
}

QString PaintRecord::describe() const
{
    static const char* const names[] = {"Path",        "Rect",         "Ellipse",   "Line",
                                        "Polygon",     "Points",       "Text",      "Image",
                                        "TiledPixmap", "PictureBegin", "PictureEnd"};
    const QRectF b = deviceBounds();
    QString line =
        QString::fromLatin1(names[int(kind)])
        + QStringLiteral(" at (%1, %2 %3×%4)").arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
    if (!text.isEmpty())
        line += QStringLiteral(" \"%1\"").arg(text);
    if (filled())
        line += QStringLiteral(" fill %1").arg(fillColor().name(QColor::HexArgb));
    if (!gradientStops().isEmpty())
        line += QStringLiteral(" gradient of %1 stops").arg(gradientStops().size());
    if (stroked())
        line += QStringLiteral(" stroke %1 width %2")
                    .arg(strokeColor().name(QColor::HexArgb))
                    .arg(pen.widthF());
    if (opacity != 1)
        line += QStringLiteral(" opacity %1").arg(opacity);
    if (composition != QPainter::CompositionMode_SourceOver)
        line += QStringLiteral(" composition %1").arg(int(composition));
    if (clipped)
        line += QStringLiteral(" clipped");
    return line;
}

RecordingDevice::RecordingDevice(QSize size, double devicePixelRatio)
    : m_size(size)
    , m_ratio(devicePixelRatio)
    , m_engine(std::make_unique<RecordingEngine>(this))
{
}

RecordingDevice::~RecordingDevice() = default;

const std::vector<PaintRecord>& RecordingDevice::records() const
{
    return m_records;
}

std::vector<const PaintRecord*> RecordingDevice::ofKind(PaintRecord::Kind kind) const
{
    std::vector<const PaintRecord*> result;
    for (const auto& r : m_records) {
        if (r.kind == kind)
            result.push_back(&r);
    }
    return result;
}

QStringList RecordingDevice::texts() const
{
    QStringList result;
    for (const auto& r : m_records) {
        if (r.kind == PaintRecord::Kind::Text)
            result.append(r.text);
    }
    return result;
}

QString RecordingDevice::dump() const
{
    QString result;
    for (const auto& r : m_records)
        result += r.describe() + u'\n';
    return result;
}

void RecordingDevice::clear()
{
    m_records.clear();
}

QPaintEngine* RecordingDevice::paintEngine() const
{
    return m_engine.get();
}

int RecordingDevice::metric(PaintDeviceMetric metric) const
{
    // Text is measured at the resolution images use, so recorded runs match what is painted.
    static const QImage probe(1, 1, QImage::Format_ARGB32_Premultiplied);
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        return qRound(m_size.width() * 25.4 / probe.logicalDpiX());
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / probe.logicalDpiY());
    case PdmNumColors:
        return 0;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmPhysicalDpiX:
        return probe.logicalDpiX();
    case PdmDpiY:
    case PdmPhysicalDpiY:
        return probe.logicalDpiY();
    case PdmDevicePixelRatio:
        return qRound(m_ratio);
    case PdmDevicePixelRatioScaled:
        return qRound(m_ratio * devicePixelRatioFScale());
    }
    return 0;
}

bool isRecording(const QPainter* painter)
{
    return painter && dynamic_cast<RecordingEngine*>(painter->paintEngine()) != nullptr;
}

void drawPicture(QPainter* painter, const QPicture& picture, QPointF at, const QString& name)
{
    auto* engine = dynamic_cast<RecordingEngine*>(painter->paintEngine());
    if (engine)
        engine->marker(PaintRecord::Kind::PictureBegin, name);
    painter->drawPicture(at, picture);
    if (engine)
        engine->marker(PaintRecord::Kind::PictureEnd, name);
}

} // namespace platform::ui
