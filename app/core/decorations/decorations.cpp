#include "app/core/decorations/decorations.h"

#include "app/core/winter/snowfall.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/winter/winter_figures.h"
#include "app/core/winter/winter_theme.h"
#include "platform/app/random.h"
#include "platform/ui/paint/raster_target.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/resize_settle.h"
#include "platform/ui/paint/shadow.h"
#include "platform/ui/paint/subtree_cache.h"

#include <QPainter>
#include <cmath>

namespace zirvel {

namespace {
QColor withAlpha(quint32 argb, double alpha)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}
}  // namespace

Decoration::Decoration(QSizeF size, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setMinimumSize(size);
    setPreferredSize(size);
    setMaximumSize(size);
    resize(size);
}

// ---------------------------------------------------------------------------------------------

Blob::Blob(double size, quint32 color, double seed, double opacity, QGraphicsItem* parent)
    : Decoration(QSizeF(size, size), parent)
    , m_color(color)
    , m_seed(seed)
    , m_opacity(opacity)
{
    m_picture.setPixelExact(true);
}

QColor Blob::fillColor() const
{
    if (WinterScope::isOn(this)) {
        const auto n = std::lround(100 * m_seed);
        return n % 2 != 0 ? withAlpha(AppColors::purple, 0.45 * m_opacity)
                          : withAlpha(AppColors::blue, 0.6 * m_opacity);
    }
    return withAlpha(m_color, m_opacity);
}

QPainterPath Blob::outline(QSizeF box, double seed)
{
    platform::app::SeededRandom random(std::uint64_t(std::llround(seed * 10000)));
    const QPointF c(box.width() / 2, box.height() / 2);
    const double r = box.width() / 2;
    const auto at = [&](double angle, double distance) {
        return c + QPointF(std::cos(angle), std::sin(angle)) * distance;
    };
    QPainterPath path;
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * M_PI * i / 16;
        const QPointF p = at(a, (0.78 + 0.35 * random.nextDouble()) * r);
        if (i == 0) {
            path.moveTo(p);
            continue;
        }
        const double mid = (2 * M_PI * (i - 1) / 16 + a) / 2;
        const QPointF control = at(mid, 1.15 * (0.78 + 0.35 * random.nextDouble()) * r);
        path.quadTo(control, p);
    }
    path.closeSubpath();
    return path;
}

void Blob::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QColor colour = fillColor();
    if (platform::ui::isRecording(painter)) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(colour);
        painter->drawPath(outline(size(), m_seed));
        painter->restore();
        return;
    }
    // A large smooth shape: filled afresh it is Qt's rasteriser's longest fill on the page, at
    // every repaint beneath it. Kept as a picture, it is a blit.
    if (colour.rgba() != m_pictureColor) {
        m_pictureColor = colour.rgba();
        m_picture.clear();
    }
    const double seed = m_seed;
    if (m_picture.paint(
            *painter, QPointF(), size(), [seed](QSizeF s) { return outline(s, seed).boundingRect().adjusted(-1, -1, 1, 1); },
            [colour, seed](QPainter& p, QSizeF s) {
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                p.drawPath(outline(s, seed));
            }))
        platform::ui::ResizeSettle::repaintWhenSettled(this);
}

// ---------------------------------------------------------------------------------------------

PaperTape::PaperTape(double width, double height, quint32 color, double tilt, QString label,
                     QGraphicsItem* parent)
    : Decoration(QSizeF(width, height), parent)
    , m_color(color)
    , m_label(std::move(label))
{
    setTransformOriginPoint(width / 2, height / 2);
    setRotation(tilt);
}

void PaperTape::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF strip(QPointF(), size());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    platform::ui::paintShadow(painter, platform::ui::ShadowShape::roundedRect(strip),
                              {withAlpha(AppColors::ink, 0.15), QPointF(0, 3), 6, 0});
    painter->setBrush(QColor::fromRgba(m_color));
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
    painter->drawRect(strip.adjusted(1, 1, -1, -1));
    const QString text = zirvel::tr(m_label);
    TextStyle style =
        AppText::body(m_labelSize, {.color = AppColors::ink, .letterSpacing = 2, .weight = 900});
    QFont font = style.font();
    const QRectF room = strip.adjusted(6, 0, -6, 0);
    // Shrink to fit one line.
    QFontMetricsF metrics(font);
    const double wide = metrics.horizontalAdvance(text);
    if (wide > room.width() && wide > 0)
        font = style.fontAt(std::max(4.0, style.size * room.width() / wide));
    painter->setFont(font);
    painter->setPen(QColor::fromRgba(AppColors::readable(AppColors::ink)));
    painter->drawText(room, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

CornerBlobsBackdrop::CornerBlobsBackdrop(std::optional<BlobLook> topLeft,
                                         std::optional<BlobLook> bottomRight, double outside,
                                         QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_outside(outside)
{
    setFlag(ItemStacksBehindParent);
    setAcceptedMouseButtons(Qt::NoButton);
    m_dots = new DotPaperBackground;
    m_dots->setParentItem(this);
    if (topLeft)
        setTopLeft(*topLeft);
    if (bottomRight)
        setBottomRight(*bottomRight);
}

void CornerBlobsBackdrop::setTopLeft(const BlobLook& look)
{
    setBlob(m_topLeft, m_topLeftLook, look);
}

void CornerBlobsBackdrop::setBottomRight(const BlobLook& look)
{
    setBlob(m_bottomRight, m_bottomRightLook, look);
}

void CornerBlobsBackdrop::setBlob(QGraphicsWidget*& blob, std::optional<BlobLook>& shown,
                                  const BlobLook& look)
{
    if (blob && shown == look)
        return;
    shown = look;
    delete blob;
    blob = new Blob(look.size, look.color, look.seed, look.opacity, this);
    place();
}

void CornerBlobsBackdrop::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->fillRect(rect(), QColor::fromRgba(AppColors::paper));
}

void CornerBlobsBackdrop::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    place();
}

void CornerBlobsBackdrop::place()
{
    const QSizeF s = size();
    m_dots->setGeometry(QRectF(QPointF(), s));
    if (m_topLeft) {
        const QSizeF a = m_topLeft->size();
        m_topLeft->setPos(-a.width() * m_outside, -a.height() * m_outside);
    }
    if (m_bottomRight) {
        const QSizeF b = m_bottomRight->size();
        m_bottomRight->setPos(s.width() - b.width() * (1 - m_outside),
                              s.height() - b.height() * (1 - m_outside));
    }
}

DotPaperBackground::DotPaperBackground(quint32 color, double spacing, double dotRadius,
                                       QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_color(color)
    , m_spacing(spacing)
    , m_dotRadius(dotRadius)
{
    Snowfall::markBackdrop(this);
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setFlag(ItemStacksBehindParent, false);
    // A thousand dots and the drift are one blit when something small moves above them.
    platform::ui::SubtreeCache::install(this);
}

std::vector<QPointF> DotPaperBackground::dots(QSizeF canvas) const
{
    std::vector<QPointF> out;
    for (double y = m_spacing; y < canvas.height(); y += m_spacing)
        for (double x = m_spacing; x < canvas.width(); x += m_spacing)
            out.emplace_back(x, y);
    return out;
}

void DotPaperBackground::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QSizeF canvas = size();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (WinterScope::isOn(this))
        painter->fillRect(QRectF(QPointF(), canvas), QColor::fromRgba(0xFFEAF2F9));
    // Only the dots in the painted area: a clock's repaint should not outline the whole page.
    const QRectF area =
        (painter->hasClipping() ? painter->clipBoundingRect() : QRectF(QPointF(), canvas))
            .adjusted(-m_dotRadius, -m_dotRadius, m_dotRadius, m_dotRadius);
    paintDots(*painter, canvas, area);
    if (WinterScope::snowsOn(this)) {
        // The drift along the page's foot is kept as a picture: filled and stroked afresh, it
        // cost more than the rest of the page at each new window size.
        if (platform::ui::isRecording(painter))
            paintSnowDrift(*painter, canvas);
        else if (m_drift.paint(
                     *painter, QPointF(), canvas,
                     [](QSizeF s) { return QRectF(-12, s.height() - 52, s.width() + 24, 62); },
                     [](QPainter& p, QSizeF s) { paintSnowDrift(p, s); }))
            platform::ui::ResizeSettle::repaintWhenSettled(this);
    }
    painter->restore();
}

namespace {

// Each of the four bytes of `x` times `a` / 255, rounded as the raster engine's blend does.
inline QRgb blendByte(QRgb x, uint a)
{
    uint t = (x & 0xff00ff) * a;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

}  // namespace

// A page holds a thousand dots, repainted whole at each new window size. Outlined as one path,
// every row's scan kept all their outlines (tens of milliseconds); filled one by one, each still
// costs an outline's set-up. So each dot is a blit of a small image of the dot drawn at its place
// within a device pixel, to a quarter of a pixel each way (sixteen images a size, made once).
void DotPaperBackground::paintDots(QPainter& painter, QSizeF canvas, const QRectF& area) const
{
    const QTransform t = painter.deviceTransform();
    const QColor colour = withAlpha(m_color, 0.08);
    if (platform::ui::isRecording(&painter) || t.type() > QTransform::TxScale || t.m11() != t.m22()
        || t.m11() <= 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        for (const QPointF& p : dots(canvas))
            if (area.contains(p))
                painter.drawEllipse(p, m_dotRadius, m_dotRadius);
        return;
    }
    constexpr int kSteps = 4;  // places a pixel, each way
    const double radius = m_dotRadius * t.m11();
    const int margin = int(std::ceil(radius)) + 1;
    const int side = 2 * margin + 1;
    if (m_dotScale != t.m11() || m_dotImages.empty()) {
        m_dotScale = t.m11();
        m_dotImages.assign(size_t(kSteps * kSteps), QImage());
        for (int j = 0; j < kSteps; ++j)
            for (int i = 0; i < kSteps; ++i) {
                QImage dot(side, side, QImage::Format_ARGB32_Premultiplied);
                dot.fill(Qt::transparent);
                QPainter q(&dot);
                q.setRenderHint(QPainter::Antialiasing);
                q.setPen(Qt::NoPen);
                q.setBrush(colour);
                q.drawEllipse(QPointF(margin + double(i) / kSteps, margin + double(j) / kSteps),
                              radius, radius);
                q.end();
                m_dotImages[size_t(j * kSteps + i)] = dot;
            }
    }
    // A dot that lands inside what is repainted (and the page's clip) is blended straight into
    // the pixels, as its blit does (source over, at full opacity): a blit's set-up costs several
    // times the dot's 50 pixels. Others are blitted.
    QImage* pixels = platform::ui::rasterImage(painter);
    QRect writable;
    if (pixels
        && (pixels->format() == QImage::Format_ARGB32_Premultiplied
            || pixels->format() == QImage::Format_RGB32))
        writable = platform::ui::writableRect(painter);
    uchar* bits = writable.isEmpty() ? nullptr : pixels->bits();
    const qsizetype stride = writable.isEmpty() ? 0 : pixels->bytesPerLine();
    painter.save();
    painter.resetTransform();
    painter.setOpacity(1);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QPointF& p : dots(canvas)) {
        if (!area.contains(p))
            continue;
        const QPointF d = t.map(p);
        const int x = int(std::lround(d.x() * kSteps)), y = int(std::lround(d.y() * kSteps));
        const int px = x >= 0 ? x / kSteps : -((-x + kSteps - 1) / kSteps);
        const int py = y >= 0 ? y / kSteps : -((-y + kSteps - 1) / kSteps);
        const QImage& dot = m_dotImages[size_t((y - py * kSteps) * kSteps + (x - px * kSteps))];
        const QRect at(px - margin, py - margin, side, side);
        if (!writable.contains(at)) {
            painter.drawImage(at.topLeft(), dot);
            continue;
        }
        const uchar* source = dot.constBits();
        for (int row = at.top(); row <= at.bottom(); ++row) {
            const auto* from =
                reinterpret_cast<const QRgb*>(source + (row - at.top()) * dot.bytesPerLine());
            auto* to = reinterpret_cast<QRgb*>(bits + row * stride) + at.left();
            for (int col = 0; col < side; ++col) {
                const QRgb src = from[col];
                if (qAlpha(src) != 0)
                    to[col] = src + blendByte(to[col], 255 - qAlpha(src));
            }
        }
    }
    painter.restore();
}

// ---------------------------------------------------------------------------------------------

AtomOrbitDecoration::AtomOrbitDecoration(double size, quint32 color, double opacity,
                                         QGraphicsItem* parent)
    : Decoration(QSizeF(size, size), parent)
    , m_color(color)
    , m_opacity(opacity)
{
}

void AtomOrbitDecoration::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double w = size().width(), h = size().height();
    const QColor colour = withAlpha(m_color, m_opacity);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, 2));
    painter->setBrush(Qt::NoBrush);
    for (double angle : {0.0, 60.0, 120.0}) {
        painter->save();
        painter->translate(w / 2, h / 2);
        painter->rotate(angle);
        painter->drawEllipse(QPointF(0, 0), 0.95 * w / 2, 0.38 * h / 2);
        painter->restore();
    }
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    for (const QPointF p :
         {QPointF(0.92 * w, 0.5 * h), QPointF(0.15 * w, 0.8 * h), QPointF(0.75 * w, 0.15 * h)})
        painter->drawEllipse(p, 6, 6);
    painter->restore();
}

// ---------------------------------------------------------------------------------------------

WavyUnderline::WavyUnderline(double width, quint32 color, double thickness, QGraphicsItem* parent)
    : Decoration(QSizeF(width, 14), parent)
    , m_color(color)
    , m_thickness(thickness)
{
}

QPainterPath WavyUnderline::wave(double width)
{
    const double h = 14;
    QPainterPath path(QPointF(0, h / 2));
    for (int i = 0; i < 4; ++i)
        path.quadTo((i + 0.5) * width / 4, h / 2 + (i % 2 == 0 ? -6 : 6), (i + 1) * width / 4,
                    h / 2);
    return path;
}

void WavyUnderline::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    QPen pen(QColor::fromRgba(m_color), m_thickness);
    pen.setCapStyle(Qt::RoundCap);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(wave(size().width()));
    painter->restore();
}

}  // namespace zirvel
