#include "app/core/winter/snowfall.h"

#include "platform/ui/scene/screen_host.h"

#include "app/core/theme/app_theme.h"
#include "app/core/winter/winter_figures.h"
#include "app/core/winter/winter_theme.h"
#include "platform/app/lifecycle.h"
#include "platform/app/random.h"
#include "platform/media/reduce_motion.h"
#include "platform/ui/paint/raster_target.h"
#include "platform/ui/paint/round_strokes.h"

#include <QPainter>
#include <array>
#include <cmath>

namespace zirvel {

namespace {

struct Flake {
    double x, phase, period, size, sway, swaySpeed, spin;
    bool crystal;
};

const std::vector<Flake>& flakes()
{
    static const std::vector<Flake> list = [] {
        platform::app::SeededRandom random(7);
        std::vector<Flake> out;
        for (int i = 0; i < 70; ++i) {
            Flake f{};
            f.crystal = i % 6 == 5;
            f.x = random.nextDouble();
            f.phase = random.nextDouble();
            f.period = 9 + 8 * random.nextDouble();
            f.size = f.crystal ? 13 + 6 * random.nextDouble() : 3 + 5 * random.nextDouble();
            f.sway = 8 + 16 * random.nextDouble();
            f.swaySpeed = 0.3 + 0.5 * random.nextDouble();
            const double sign = random.nextBool() ? 1 : -1;
            f.spin = sign * (0.1 + 0.2 * random.nextDouble());
            out.push_back(f);
        }
        return out;
    }();
    return list;
}

const std::vector<Flake>& stars()
{
    static const std::vector<Flake> list = [] {
        platform::app::SeededRandom random(11);
        std::vector<Flake> out;
        for (int i = 0; i < 9; ++i) {
            Flake f{};
            f.x = random.nextDouble();
            f.phase = random.nextDouble();
            f.period = 16 + 8 * random.nextDouble();
            f.size = 3.4 + 0.8 * random.nextDouble();
            f.sway = 5 + 8 * random.nextDouble();
            f.swaySpeed = 0.25 + 0.4 * random.nextDouble();
            f.spin = 1.4 + 1.6 * random.nextDouble();
            out.push_back(f);
        }
        return out;
    }();
    return list;
}

const QPainterPath& crystalPath()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        addSnowCrystal(p, QPointF(0, 0), 20, 0);
        return p;
    }();
    return path;
}

double scaleFor(QSizeF size)
{
    return std::clamp(std::min(size.width(), size.height()) / 393.0, 1.0, 1.5);
}

int flakeCount(QSizeF size)
{
    return int(std::lround(0.5 * std::clamp(size.width() * size.height() / 8300.0, 24.0, 70.0)));
}

int starCount(double width)
{
    return std::clamp(int(std::lround(5 * width / 852.0)), 4, 9);
}

int spanCount(double width, double s)
{
    return std::max(3, int(std::lround(width / (142 * s))));
}

double fallOf(double t, const Flake& f)
{
    const double v = std::fmod(t / f.period + f.phase, 1.0);
    return v < 0 ? v + 1 : v;
}

struct Garland {
    QSizeF size;
    double k = 1;
    // The shapes are kept as many small paths: the rasterizer walks every edge of a path on
    // each of its scanlines, so one path across the whole width costs many times more.
    std::array<std::vector<QPainterPath>, 4> bulbs, glows;
    // Wire spans, knots, bulb outlines and sockets: all ink, stroked once into fills.
    std::vector<QPainterPath> ink;
    std::vector<QPainterPath> shines;
    // Ink and highlights never change colour: they are drawn once into a picture per device
    // scale and laid over the bulbs each frame.
    QImage overlay;
    QRectF overlayRect;
    double overlayScale = 0;
};

int g_garlandBuilds = 0;

void buildGarland(Garland& g, QSizeF size)
{
    ++g_garlandBuilds;
    g = Garland{};
    g.size = size;
    const double s = scaleFor(size);
    const double k = std::min(s, 1.15);
    g.k = k;
    const double width = size.width();
    const int m = spanCount(width, s);
    const double d = width / m;
    const double y0 = -2 * k;
    QPainterPathStroker stroker;
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    for (int i = 0; i < m; ++i) {
        QPainterPath span;
        span.moveTo(i * d, y0);
        span.quadTo(i * d + d / 2, y0 + 16 * k, i * d + d, y0);
        stroker.setWidth(1.8 * k);
        g.ink.push_back(stroker.createStroke(span));
        if (i >= 1) {
            QPainterPath knot;
            knot.addEllipse(QPointF(i * d, y0 + k), 2.2 * k, 2.2 * k);
            g.ink.push_back(knot);
        }
    }
    static constexpr double positions[] = {0.15, 0.38, 0.62, 0.85};
    QPainterPath bulb;
    bulb.moveTo(-3.2, 3);
    bulb.cubicTo(-4.2, 7.5, -2.5, 11.6, 0, 13);
    bulb.cubicTo(2.5, 11.6, 4.2, 7.5, 3.2, 3);
    bulb.closeSubpath();
    QPainterPath glow;
    glow.addEllipse(QPointF(0, 8.5), 8, 8);
    QPainterPath socket;
    socket.addPolygon(QPolygonF({{-2, -0.5}, {2, -0.5}, {2, 3.4}, {-2, 3.4}}));
    socket.closeSubpath();
    QPainterPath shine;
    shine.moveTo(-1.5, 5.6);
    shine.lineTo(-1.8, 8.6);
    for (int i = 0; i < m; ++i) {
        for (int j = 0; j < 4; ++j) {
            const double p = positions[j];
            QTransform frame;
            frame.translate(i * d + p * d, y0 + 32 * k * p * (1 - p));
            frame.rotateRadians(std::atan(32 * k * (1 - 2 * p) / d));
            frame.scale(k, k);
            const int c = ((j - i) % 4 + 4) % 4;
            const QPainterPath placed = frame.map(bulb);
            g.bulbs[size_t(c)].push_back(placed);
            g.glows[size_t(c)].push_back(frame.map(glow));
            stroker.setWidth(1.3 * k);
            QPainterPath outline = stroker.createStroke(placed);
            outline.addPath(frame.map(socket));
            outline.setFillRule(Qt::WindingFill);
            g.ink.push_back(outline);
            stroker.setWidth(1.1 * k);
            g.shines.push_back(stroker.createStroke(frame.map(shine)));
        }
    }
}

Garland& garlandFor(QSizeF size)
{
    static Garland cached;
    if (cached.size != size || cached.ink.empty())
        buildGarland(cached, size);
    return cached;
}

QColor withAlpha(quint32 argb, double alpha)
{
    QColor c = QColor::fromRgba(argb);
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

QColor blend(quint32 from, quint32 to, double w)
{
    const QColor a = QColor::fromRgba(from), b = QColor::fromRgba(to);
    const auto mix = [w](int x, int y) { return int(std::lround(x + (y - x) * w)); };
    return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()));
}

QPointF flakeAt(const Flake& f, QSizeF size, double t)
{
    const double x =
        f.x * (size.width() + 60) - 30 + std::sin(f.swaySpeed * t + f.phase * 6.28) * f.sway;
    return {x, fallOf(t, f) * (size.height() + 48) - 24};
}

QPointF starAt(const Flake& f, QSizeF size, double t)
{
    const double x = f.x * size.width() + std::sin(f.swaySpeed * t + f.phase * 6.28) * f.sway;
    return {x, fallOf(t, f) * (size.height() + 40) - 20};
}

// How far a crystal's strokes reach from its centre, at size 20 and pen 1.6 unscaled.
double crystalReach()
{
    static const double reach = [] {
        const QRectF r = crystalPath().boundingRect();
        return std::max({-r.left(), r.right(), -r.top(), r.bottom()}) * std::sqrt(2.0);
    }();
    return reach;
}

// The crystal's strokes as segments (pairs of points) at size 20 around the origin.
const std::vector<std::pair<QPointF, QPointF>>& crystalSegments()
{
    static const std::vector<std::pair<QPointF, QPointF>> segments = [] {
        std::vector<std::pair<QPointF, QPointF>> out;
        const QPainterPath& path = crystalPath();
        for (int i = 0; i + 1 < path.elementCount(); ++i) {
            const QPainterPath::Element a = path.elementAt(i);
            const QPainterPath::Element b = path.elementAt(i + 1);
            if (b.type == QPainterPath::LineToElement)
                out.emplace_back(QPointF(a.x, a.y), QPointF(b.x, b.y));
        }
        return out;
    }();
    return segments;
}

// Strokes a crystal straight into the window's pixels by each pixel's distance to its strokes:
// Qt's stroker outlines every round cap and fills the outline with its rasteriser, a hundred
// times the pixels a crystal covers. False where the pixels cannot be written (a recording, a
// turned view, a fade), for Qt to draw it.
bool strokeCrystalPixels(QPainter& painter, QPointF centre, double angle, double scale,
                         const QColor& colour, double width)
{
    const QTransform device = painter.deviceTransform();
    if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0
        || painter.opacity() < 1
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const double reach = (crystalReach() + width) * scale + 2;
    const QRectF bounds(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
    QImage* image = platform::ui::rasterImage(painter);
    const double pixelWidth = width * scale * device.m11();
    // Qt draws strokes of a pixel or less as hairlines of another look.
    if (!image || pixelWidth <= 1.0 || !platform::ui::repaintHolds(painter, bounds)
        || !platform::ui::clipHolds(painter, bounds))
        return false;
    const double c = std::cos(angle), s = std::sin(angle);
    const auto place = [&](QPointF p) {
        return device.map(centre + scale * QPointF(c * p.x() - s * p.y(), s * p.x() + c * p.y()));
    };
    const platform::ui::RoundStroke stroke{colour, pixelWidth};
    for (const auto& [a, b] : crystalSegments()) {
        const QPointF line[] = {place(a), place(b)};
        platform::ui::strokeRoundPolyline(*image, line, {&stroke, 1});
    }
    return true;
}

void paintFlakes(QPainter& painter, QSizeF size, double t, double s)
{
    static const QBrush ring(QColor::fromRgba(0xFFA9C4DA));
    static const QBrush dot(Qt::white);
    const QColor crystalColour = QColor::fromRgba(0xFF7FA8C9);
    constexpr double kCrystalPen = 1.6;
    QPen crystalPen(crystalColour, kCrystalPen);
    crystalPen.setCapStyle(Qt::RoundCap);
    const int n = flakeCount(size);
    const auto& list = flakes();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const Flake& f = list[size_t(i)];
        const auto [x, y] = flakeAt(f, size, t);
        if (f.crystal) {
            if (strokeCrystalPixels(painter, QPointF(x, y), f.spin * t, f.size * s / 20,
                                    crystalColour, kCrystalPen))
                continue;
            painter.save();
            painter.translate(x, y);
            painter.rotate(qRadiansToDegrees(f.spin * t));
            const double scale = f.size * s / 20;
            painter.scale(scale, scale);
            painter.setPen(crystalPen);
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(crystalPath());
            painter.restore();
            painter.setPen(Qt::NoPen);
        } else {
            const double r = f.size * s / 2;
            painter.setBrush(ring);
            painter.drawEllipse(QPointF(x, y), r + 1, r + 1);
            painter.setBrush(dot);
            painter.drawEllipse(QPointF(x, y), r, r);
        }
    }
}

void paintStars(QPainter& painter, QSizeF size, double t, double s)
{
    const int n = starCount(size.width());
    const auto& list = stars();
    for (int i = 0; i < n; ++i) {
        const Flake& f = list[size_t(i)];
        const auto [x, y] = starAt(f, size, t);
        const double r = f.size * s;
        const double alpha = 0.45 + 0.55 * (0.5 + 0.5 * std::sin(f.spin * t + f.phase * 6.28));
        const double q = 0.29 * r;
        const QPointF shape[] = {{x, y - r}, {x + q, y - q}, {x + r, y}, {x + q, y + q},
                                 {x, y + r}, {x - q, y + q}, {x - r, y}, {x - q, y - q}};
        QPen pen(withAlpha(0xFFB9800F, alpha), 0.8 * s);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.setBrush(withAlpha(0xFFFFD166, alpha));
        painter.drawPolygon(shape, 8);
    }
}

// The sockets go in with the outlines: they cover the bulbs' tops.
void paintGarlandInk(QPainter& painter, const Garland& g)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::ink));
    for (const auto& piece : g.ink)
        painter.drawPath(piece);
    painter.setBrush(withAlpha(0xFFFFFFFF, 0.85));
    for (const auto& shine : g.shines)
        painter.drawPath(shine);
}

void paintGarland(QPainter& painter, QSizeF size, double t)
{
    Garland& g = garlandFor(size);
    static constexpr std::array<std::pair<quint32, quint32>, 4> colours{{{0xFFFF5B4F, 0xFFB8473E},
                                                                         {0xFFFFD166, 0xFFC99A2E},
                                                                         {0xFF3DD68C, 0xFF1F8A5C},
                                                                         {0xFF5BB4FF, 0xFF2F6FAE}}};
    painter.setPen(Qt::NoPen);
    for (size_t c = 0; c < 4; ++c) {
        const auto [bright, dim] = colours[c];
        const double w = 0.5 + 0.5 * std::cos(2 * M_PI * (t - 0.7 * double(c)) / 2.8);
        painter.setBrush(withAlpha(bright, 0.3 * w));
        for (const auto& glow : g.glows[c])
            painter.drawPath(glow);
        painter.setBrush(blend(dim, bright, w));
        for (const auto& bulb : g.bulbs[c])
            painter.drawPath(bulb);
    }
    const QTransform device = painter.deviceTransform();
    const double scale = std::max(1.0, std::hypot(device.m11(), device.m12()));
    if (device.isRotating() || device.m11() != device.m22()) {
        paintGarlandInk(painter, g);
        return;
    }
    if (g.overlay.isNull() || g.overlayScale != scale) {
        QRectF bounds;
        for (const auto& piece : g.ink)
            bounds |= piece.boundingRect();
        for (const auto& shine : g.shines)
            bounds |= shine.boundingRect();
        bounds = bounds.adjusted(-1, -1, 1, 1);
        QImage image((bounds.size() * scale).toSize() + QSize(1, 1),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(scale);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.translate(-bounds.topLeft());
            paintGarlandInk(p, g);
        }
        g.overlay = std::move(image);
        g.overlayRect = bounds;
        g.overlayScale = scale;
    }
    painter.drawImage(g.overlayRect.topLeft(), g.overlay);
}

}  // namespace

SnowCounts snowCounts(QSizeF size)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    SnowCounts counts;
    counts.flakes = flakeCount(size);
    for (int i = 0; i < counts.flakes; ++i)
        counts.crystals += flakes()[size_t(i)].crystal ? 1 : 0;
    counts.stars = starCount(size.width());
    counts.garlandSpans = spanCount(size.width(), scaleFor(size));
    return counts;
}

int garlandBuildCount()
{
    return g_garlandBuilds;
}

std::vector<QRectF> snowfallAreas(QSizeF size, double t, bool winter, bool newYear)
{
    std::vector<QRectF> areas;
    if (size.width() <= 0 || size.height() <= 0)
        return areas;
    const double s = scaleFor(size);
    // A pixel and a half round each shape for its antialiased edge.
    const auto around = [&areas](QPointF centre, double reach) {
        reach += 1.5;
        areas.emplace_back(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach);
    };
    if (winter) {
        const int n = flakeCount(size);
        for (int i = 0; i < n; ++i) {
            const Flake& f = flakes()[size_t(i)];
            const double scale = f.size * s / 20;
            around(flakeAt(f, size, t),
                   f.crystal ? (crystalReach() + 0.8) * scale + 0.8 : f.size * s / 2 + 1);
        }
    }
    if (newYear) {
        const int n = starCount(size.width());
        for (int i = 0; i < n; ++i) {
            const Flake& f = stars()[size_t(i)];
            around(starAt(f, size, t), f.size * s + 0.4 * s);
        }
        const Garland& g = garlandFor(size);
        QRectF band;
        for (const auto& glows : g.glows)
            for (const auto& glow : glows)
                band |= glow.boundingRect();
        areas.push_back(band.adjusted(-1.5, -1.5, 1.5, 1.5));
    }
    return areas;
}

void paintSnowfall(QPainter& painter, QSizeF size, double t, bool winter, bool newYear)
{
    if (size.width() <= 0 || size.height() <= 0)
        return;
    const double s = scaleFor(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (winter)
        paintFlakes(painter, size, t, s);
    if (newYear) {
        paintStars(painter, size, t, s);
        paintGarland(painter, size, t);
    }
    painter.restore();
}

// ---------------------------------------------------------------------------------------------

SnowLayer::SnowLayer(bool winter, bool newYear, QGraphicsItem* parent)
    : QGraphicsObject(parent)
    , m_winter(winter)
    , m_newYear(newYear)
    , m_fade([this](platform::time::Micros elapsed) {
        const double f = std::min(1.0, double(elapsed) / 500'000.0);
        setOpacity(m_fadingOut ? 1 - f : f);
        if (f < 1)
            return;
        m_fade.stop();
        if (m_fadingOut)
            deleteLater();
    })
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setFlag(ItemIsFocusable, false);
    // Only the layer repaints on a tick: its picture is cached apart from the page below.
    setCacheMode(NoCache);
    auto& lifecycle = platform::app::Lifecycle::instance();
    m_lifecycle = connect(&lifecycle, &platform::app::Lifecycle::stateChanged, this,
                          [this](platform::app::LifecycleState state) {
                              run(state == platform::app::LifecycleState::Resumed);
                          });
    run(lifecycle.state() == platform::app::LifecycleState::Resumed);
}

SnowLayer::~SnowLayer()
{
    disconnect(m_lifecycle);
}

void SnowLayer::setSize(QSizeF size)
{
    if (size == m_size)
        return;
    prepareGeometryChange();
    m_size = size;
    m_areas.clear();
}

void SnowLayer::fadeIn()
{
    m_fadingOut = false;
    setOpacity(0);
    m_fade.stop();
    m_fade.start();
}

void SnowLayer::fadeOutAndDelete()
{
    if (m_fadingOut)
        return;
    m_fadingOut = true;
    run(false);
    disconnect(m_lifecycle);
    m_fade.stop();
    m_fade.start();
}

void SnowLayer::run(bool on)
{
    m_timer.cancel();
    const auto now = platform::time::monotonicUs();
    if (on) {
        if (m_resumedAt < 0)
            m_resumedAt = now;
        m_timer = platform::time::every(std::chrono::milliseconds(33), [this] { tick(); });
    } else if (m_resumedAt >= 0) {
        m_elapsedUs += now - m_resumedAt;
        m_resumedAt = -1;
    }
}

void SnowLayer::tick()
{
    const auto running = m_resumedAt >= 0 ? platform::time::monotonicUs() - m_resumedAt : 0;
    m_time = double(m_elapsedUs + running) / 1'000'000.0;
    std::vector<QRectF> areas = snowfallAreas(m_size, m_time, m_winter, m_newYear);
    if (!scene() || m_fade.isActive() || areas.size() != m_areas.size()) {
        update();
    } else {
        // Only where a flake was and where it is now: the page below repaints in those spots
        // alone, not the whole window every tick. Each is given to the views as its own area;
        // an item's own update would merge them into one box round all of them.
        for (size_t i = 0; i < areas.size(); ++i) {
            const QRectF was = m_areas[i], now = areas[i];
            if (was.intersects(now)) {
                scene()->update(mapRectToScene(was | now));
            } else {
                scene()->update(mapRectToScene(was));
                scene()->update(mapRectToScene(now));
            }
        }
    }
    m_areas = std::move(areas);
}

void SnowLayer::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    paintSnowfall(*painter, m_size, m_time, m_winter, m_newYear);
}

// ---------------------------------------------------------------------------------------------

Snowfall::Snowfall(QGraphicsWidget* child, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_child(child)
{
    if (m_child)
        adopt(m_child);
    const auto again = [this](const auto&) { refresh(); };
    m_subs.push_back(WinterTheme::enabled().listen(again));
    m_subs.push_back(WinterTheme::newYear().listen(again));
    m_subs.push_back(WinterTheme::focusDepth().listen(again));
    m_subs.push_back(platform::media::reduceMotionSetting().listen(again));
    refresh();
}

Snowfall::~Snowfall() = default;

QSizeF Snowfall::measureContent(QSizeF constraint) const
{
    return m_child ? measure(m_child, constraint) : QSizeF(0, 0);
}

void Snowfall::arrange(const QRectF& content)
{
    if (m_child)
        LayoutBox::place(m_child, content);
    for (auto* item : childItems()) {
        if (auto* layer = dynamic_cast<SnowLayer*>(item))
            layer->setSize(size());
    }
    place();
}

namespace {
constexpr int kBackdropKey = 0x5B0D;
}

void Snowfall::refresh()
{
    const bool winter = WinterTheme::enabled().value();
    const bool newYear = WinterTheme::newYear().value();
    const bool shown = !platform::media::reduceMotion() && (winter || newYear)
                       && WinterTheme::focusDepth().value() == 0;
    if (m_layer && shown && m_layer->winter() == winter && m_layer->newYear() == newYear)
        return;
    if (platform::media::reduceMotion()) {
        // Not even a fade is drawn.
        delete m_layer.data();
        for (auto* item : childItems()) {
            if (auto* layer = dynamic_cast<SnowLayer*>(item))
                delete layer;
        }
    } else if (m_layer) {
        m_layer->fadeOutAndDelete();
    }
    m_layer = nullptr;
    if (!shown)
        return;
    m_layer = new SnowLayer(winter, newYear, this);
    m_layer->setZValue(1000);
    m_layer->setSize(size());
    place();
    m_layer->fadeIn();
}

void Snowfall::followPages(platform::ui::ScreenHost* screens)
{
    m_screens = screens;
    connect(screens, &platform::ui::ScreenHost::stackChanged, this, [this] { place(); });
    connect(screens, &platform::ui::ScreenHost::transitionFinished, this, [this] { place(); });
    place();
}

void Snowfall::markBackdrop(QGraphicsItem* item)
{
    item->setData(kBackdropKey, true);
}

bool Snowfall::isBackdrop(const QGraphicsItem* item)
{
    return item && item->data(kBackdropKey).toBool();
}

void Snowfall::place()
{
    if (!m_layer || !m_screens)
        return;
    QGraphicsWidget* page = m_screens->top();
    if (!page) {
        m_layer->setParentItem(this);
        m_layer->setPos(0, 0);
        m_layer->setZValue(1000);
        return;
    }
    // The page's backdrop, looked for near the top of its tree (pages wrap their screen in a
    // few frames at most).
    QGraphicsItem* backdrop = nullptr;
    std::vector<QGraphicsItem*> level{page};
    for (int depth = 0; depth < 6 && !backdrop && !level.empty(); ++depth) {
        std::vector<QGraphicsItem*> next;
        for (QGraphicsItem* item : level) {
            for (QGraphicsItem* child : item->childItems()) {
                if (isBackdrop(child)) {
                    backdrop = child;
                    break;
                }
                next.push_back(child);
            }
            if (backdrop)
                break;
        }
        level = std::move(next);
    }
    QGraphicsItem* parent = backdrop ? backdrop->parentItem() : page;
    if (m_layer->parentItem() != parent)
        m_layer->setParentItem(parent);
    m_layer->setPos(parent->mapFromItem(this, QPointF(0, 0)));
    m_layer->setSize(size());
    if (!backdrop) {
        // Above the page's own painting, under every child of it.
        m_layer->setZValue(-1e9);
        return;
    }
    m_layer->setZValue(backdrop->zValue());
    // Among items of the backdrop's z value, right after the backdrop.
    const QList<QGraphicsItem*> siblings = parent->childItems();
    const qsizetype at = siblings.indexOf(backdrop);
    for (qsizetype i = at + 1; i >= 1 && i < siblings.size(); ++i) {
        if (siblings[i] != m_layer && siblings[i]->zValue() == backdrop->zValue()) {
            m_layer->stackBefore(siblings[i]);
            break;
        }
    }
}

}  // namespace zirvel
