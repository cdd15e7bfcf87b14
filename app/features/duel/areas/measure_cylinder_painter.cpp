#include "app/features/duel/areas/measure_cylinder_painter.h"

#include "app/features/duel/areas/duel_number_texts.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/text/text_box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);
const QColor kLiquid = QColor::fromRgba(0xFF9AD6F2);
const QColor kSurface = QColor::fromRgba(0xFF3D8FC6);
const QColor kGreen = QColor::fromRgba(0xFF1A936F);
const QColor kMine = QColor::fromRgba(0xFFF0662B);
const QColor kOpponent = QColor::fromRgba(0xFF3D84C6);
constexpr double kHeadroom = 1.06;

QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(float(a));
    return c;
}

// A capacity or division the server sent as 0 or less (or not a number) takes its default, so
// the scale never divides by zero and the marks loop stays bounded.
double positiveOr(double value, double fallback)
{
    return std::isfinite(value) && value > 0 ? value : fallback;
}

QFont labelFont(double size)
{
    QFont font = platform::ui::fontAtPixelSize(QFont(), size);
    font.setWeight(QFont::ExtraBold);
    return font;
}

double labelSizeFor(const CylinderGeometry& g, const QString& capacityNumber)
{
    double f = std::clamp(0.2 * g.tw, 8.5, 19.0);
    const double xl = g.xi + 1 + 0.46 * g.d + 3;
    const double room = g.xo - 2 - xl;
    const double width = QFontMetricsF(labelFont(f)).horizontalAdvance(capacityNumber);
    if (room > 0 && width > room)
        f = std::max(7.0, f * room / width);
    return f;
}

void drawLine(QPainter* p, QPointF a, QPointF b, const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::FlatCap);
    p->setPen(pen);
    p->drawLine(a, b);
}

}  // namespace

double CylinderGeometry::spoutLip() const
{
    return std::clamp(0.24 * tw, 6.0, 16.0);
}

double CylinderGeometry::spoutTipX() const
{
    return xL - std::clamp(0.17 * tw, 5.0, 12.0);
}

CylinderGeometry cylinderGeometry(QSizeF canvas, const CylinderInputs& in)
{
    CylinderGeometry g;
    const double wc = canvas.width(), hc = canvas.height();
    g.capacity = positiveOr(in.capacity, 50);
    g.division = positiveOr(in.division, 1);
    g.tw = std::min(in.tubeWidth, wc / 2);
    g.cx = 0.55 * wc;
    g.xL = g.cx - g.tw / 2;
    g.xR = g.cx + g.tw / 2;
    g.xi = g.xL + 1.3;
    g.xo = g.xR - 1.3;
    g.d = g.xo - g.xi;
    g.yT = std::clamp(0.05 * hc, 10.0, 24.0);
    g.yB = hc - 3;
    g.yF = g.yB - std::clamp(0.2 * g.tw, 7.0, 15.0);
    g.y0 = g.yF - std::clamp(0.08 * g.tw, 3.0, 7.0);
    g.g = (g.y0 - g.yT) / kHeadroom;
    return g;
}

CylinderScale cylinderScale(const CylinderGeometry& g, double labelSize)
{
    CylinderScale s;
    const double ratio = g.capacity / g.division;
    s.divisions = ratio < 1.5 ? 1 : int(std::min(std::round(ratio), 1e9));
    s.pitch = g.g / s.divisions;
    const double five = 5 * g.division;
    const bool fiveIsWhole = std::abs(five - std::round(five)) <= 0.000001;
    if (fiveIsWhole && 5 * s.pitch >= 1.5 * labelSize)
        s.major = 5;
    else if (10 * s.pitch >= 1.5 * labelSize)
        s.major = 10;
    else
        s.major = 20;
    s.middle = s.major == 5 ? 0 : s.major / 2;
    s.minor = s.pitch >= 3;
    s.first = std::max(1, s.divisions / 10);
    return s;
}

double readingMarkSize(double tubeWidth)
{
    return std::clamp(0.14 * tubeWidth, 7.0, 13.0);
}

double opponentMarkShift(const CylinderGeometry& g, const CylinderInputs& in)
{
    if (!in.opponent || !in.mine)
        return 0;
    const double z = readingMarkSize(g.tw);
    const double top = kHeadroom * g.capacity;
    const double a = g.y(std::min(*in.mine, top));
    const double b = g.y(std::min(*in.opponent, top));
    return std::abs(a - b) < 1.2 * z ? z + 3 : 0;
}

bool cylinderHasLiquid(const CylinderInputs& in)
{
    return in.volume > 0.000001;
}

bool cylinderOverflows(const CylinderInputs& in)
{
    return in.volume > kHeadroom * positiveOr(in.capacity, 50);
}

namespace {

// The layers of the drawing, bottom to top: the glass, the liquid, the still parts in front of
// it (scale, labels, shine, base, walls) and what moves with the reading (overflow, target line,
// reading marks).
enum Layer : unsigned { kBack = 1, kLiquidLayer = 2, kFront = 4, kMoving = 8, kAll = 15 };

void paintLayers(QPainter* p, QSizeF canvas, const CylinderInputs& in, unsigned layers)
{
    const CylinderGeometry g = cylinderGeometry(canvas, in);
    if (g.tw <= 0 || g.g <= 0)
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const double top = kHeadroom * g.capacity;

    // Glass.
    if (layers & kBack) {
        p->setPen(Qt::NoPen);
        p->setBrush(withAlpha(Qt::white, 0.62));
        p->drawRect(QRectF(QPointF(g.xL, g.yT), QPointF(g.xR, g.yF)));
    }

    // Liquid; a reading is taken at the bottom of the meniscus.
    if ((layers & kLiquidLayer) && cylinderHasLiquid(in)) {
        const double v = std::clamp(in.volume, 0.0, top);
        const double ys = g.y(v);
        const double m =
            in.volume > top ? 0.0 : std::min(std::clamp(0.075 * g.tw, 2.5, 6.0), 0.8 * (g.y0 - ys));
        QPainterPath surface(QPointF(g.xi, ys - m));
        surface.quadTo(QPointF(g.xi + 0.05 * g.d, ys), QPointF(g.xi + 0.26 * g.d, ys));
        surface.lineTo(QPointF(g.xo - 0.26 * g.d, ys));
        surface.quadTo(QPointF(g.xo - 0.05 * g.d, ys), QPointF(g.xo, ys - m));
        QPainterPath body = surface;
        body.lineTo(QPointF(g.xo, g.y0));
        body.lineTo(QPointF(g.xi, g.y0));
        body.closeSubpath();
        p->setPen(Qt::NoPen);
        p->setBrush(kLiquid);
        p->drawPath(body);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(kSurface, 1.6));
        p->drawPath(surface);
    }

    const QRectF base(QPointF(g.cx - 0.975 * g.tw, g.yF), QPointF(g.cx + 0.975 * g.tw, g.yB));
    const double lip = g.spoutLip();
    const QPointF tip(g.spoutTipX(), g.spoutTipY());
    if (layers & kFront) {
        // Scale.
        const double f = labelSizeFor(g, measureFmt(g.capacity));
        const CylinderScale s = cylinderScale(g, f);
        const double xl = g.xi + 1 + 0.46 * g.d + 3;
        const QFont font = labelFont(f);
        const QFontMetricsF metrics(font);
        // Only divisions that draw something are visited, and none once such marks would stand
        // closer than a pixel.
        const int step = s.minor ? 1 : (s.middle > 0 ? s.middle : s.major);
        std::optional<double> lowestMark;  // canvas height of the lowest mark drawn
        if (step * s.pitch >= 1) {
            const int first = (s.first + step - 1) / step * step;
            for (int i = first; i <= s.divisions; i += step) {
                const double value = i * g.division;
                const double y = g.y(value);
                lowestMark = std::max(lowestMark.value_or(y), y);
                if (i % s.major == 0) {
                    drawLine(p, {g.xi + 1, y}, {g.xi + 1 + 0.46 * g.d, y}, kInk, 1.9);
                    p->setFont(font);
                    p->setPen(kInk);
                    const double baseline = y + (metrics.ascent() - metrics.descent()) / 2;
                    p->drawText(QPointF(xl, baseline), measureFmt(value));
                } else if (s.middle > 0 && i % s.middle == 0) {
                    drawLine(p, {g.xi + 1, y}, {g.xi + 1 + 0.32 * g.d, y}, kInk, 1.4);
                } else {
                    drawLine(p, {g.xi + 1, y}, {g.xi + 1 + 0.19 * g.d, y}, kInk, 1.0);
                }
            }
        }

        // Capacity label between the floor and the lowest mark.
        if (!in.capacityLabel.isEmpty() && lowestMark) {
            const QFont capFont = labelFont(std::max(7.0, 0.82 * f));
            const QFontMetricsF cm(capFont);
            const double gap = g.y0 - *lowestMark;
            const double maxWidth = std::max(0.0, g.d - 4);
            if (gap > cm.height() + 2 && maxWidth > 0) {
                const QString text = cm.elidedText(in.capacityLabel, Qt::ElideRight, maxWidth);
                const double w = cm.horizontalAdvance(text);
                const double mid = (g.y0 + *lowestMark) / 2;
                p->setFont(capFont);
                p->setPen(withAlpha(kInk, 0.75));
                p->drawText(QPointF(g.cx - w / 2, mid + (cm.ascent() - cm.descent()) / 2), text);
            }
        }

        // Shine and floor line.
        p->setPen(Qt::NoPen);
        p->setBrush(withAlpha(Qt::white, 0.55));
        p->drawRect(
            QRectF(QPointF(g.xo - 0.09 * g.d, g.yT + 8), QPointF(g.xo - 0.04 * g.d, g.y0 - 6)));
        drawLine(p, {g.xi, g.y0}, {g.xo, g.y0}, withAlpha(kInk, 0.35), 1);

        QPen outline(kInk, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

        // Base with its shaded ends.
        p->setPen(Qt::NoPen);
        p->setBrush(withAlpha(Qt::white, 0.9));
        p->drawRoundedRect(base, 3, 3);
        const double strip = 0.468 * g.tw;
        p->setBrush(withAlpha(kInk, 0.10));
        p->drawRect(QRectF(base.left(), base.top(), strip, base.height()));
        p->drawRect(QRectF(base.right() - strip, base.top(), strip, base.height()));
        drawLine(p, {base.left() + strip, base.top()}, {base.left() + strip, base.bottom()},
                 withAlpha(kInk, 0.45), 1.2);
        drawLine(p, {base.right() - strip, base.top()}, {base.right() - strip, base.bottom()},
                 withAlpha(kInk, 0.45), 1.2);
        p->setBrush(Qt::NoBrush);
        p->setPen(outline);
        p->drawRoundedRect(base, 3, 3);

        // Tube walls: fillets at the base, the spout on the left, a small lip on the right.
        const double r = std::clamp(0.1 * g.tw, 3.0, 8.0);
        QPainterPath left(QPointF(g.xL - r, g.yF));
        left.quadTo(QPointF(g.xL, g.yF), QPointF(g.xL, g.yF - r));
        left.lineTo(QPointF(g.xL, g.yT + lip));
        left.quadTo(QPointF(g.xL, g.yT), tip);
        QPainterPath right(QPointF(g.xR + r, g.yF));
        right.quadTo(QPointF(g.xR, g.yF), QPointF(g.xR, g.yF - r));
        right.lineTo(QPointF(g.xR, g.yT + 3));
        right.quadTo(QPointF(g.xR, g.yT - 0.5), QPointF(g.xR + 2.5, g.yT - 0.5));
        p->drawPath(left);
        p->drawPath(right);
        p->setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
        p->drawLine(tip, QPointF(g.xR + 2.5, g.yT - 0.5));
    }
    if (!(layers & kMoving)) {
        p->restore();
        return;
    }

    // Overflow: a stream down the outside of the left wall and a puddle by the base.
    if (cylinderOverflows(in)) {
        QPainterPath stream(tip + QPointF(1, 1));
        stream.cubicTo(QPointF(tip.x() - 3, tip.y() + 12), QPointF(g.xL - 5, g.yT + lip + 10),
                       QPointF(g.xL - 4, g.yT + lip + 28));
        stream.lineTo(QPointF(g.xL - 4, g.yF - 1));
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(kLiquid, 3.4, Qt::SolidLine, Qt::RoundCap));
        p->drawPath(stream);
        p->setPen(QPen(withAlpha(kSurface, 0.6), 1));
        p->drawPath(stream);
        p->setPen(Qt::NoPen);
        p->setBrush(kLiquid);
        const double cxPuddle = base.left() - 0.135 * g.tw;
        p->drawEllipse(QPointF(cxPuddle, g.yB - 1), 0.45 * g.tw, 2.5);
    }

    // Target line.
    if (in.target) {
        QPen dash(kGreen, 2.4, Qt::CustomDashLine, Qt::FlatCap);
        dash.setDashPattern({5.5 / 2.4, 3.5 / 2.4});
        p->setPen(dash);
        const double y = g.y(*in.target);
        p->drawLine(QPointF(g.xL - 0.22 * g.tw, y), QPointF(g.xR + 0.22 * g.tw, y));
    }

    // Reading marks: triangles pointing at the tube from the right.
    const double z = readingMarkSize(g.tw);
    auto mark = [&](double volume, const QColor& colour, double dx) {
        const double y = g.y(std::min(volume, top));
        const double x = g.xR + 4 + dx;
        QPolygonF triangle;
        triangle << QPointF(x, y) << QPointF(x + z, y - 0.6 * z) << QPointF(x + z, y + 0.6 * z);
        p->setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p->setBrush(colour);
        p->drawPolygon(triangle);
    };
    if (in.mine)
        mark(*in.mine, kMine, 0);
    if (in.opponent)
        mark(*in.opponent, kOpponent, opponentMarkShift(g, in));
    p->restore();
}

}  // namespace

void paintMeasureCylinder(QPainter* p, QSizeF canvas, const CylinderInputs& in)
{
    paintLayers(p, canvas, in, kAll);
}

CylinderFrames::CylinderFrames() = default;
CylinderFrames::~CylinderFrames() = default;

void CylinderFrames::paint(QPainter* p, QSizeF canvas, const CylinderInputs& in)
{
    const QTransform t = p->deviceTransform();
    // Images only for plain scaling and moving: anything else is drawn as it is.
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0) {
        paintMeasureCylinder(p, canvas, in);
        return;
    }
    const double scale = t.m11();
    // The images go onto whole device pixels, untransformed; the part of a pixel the canvas
    // starts at is drawn into them.
    const QPointF origin = t.map(QPointF(0, 0));
    const QPoint at(int(std::floor(origin.x())), int(std::floor(origin.y())));
    const QPointF offset = origin - QPointF(at);
    const StillKey key{canvas, offset, scale, in.capacity, in.division, in.tubeWidth, in.capacityLabel};
    if (!(key == m_key) || m_back.isNull()) {
        m_key = key;
        const QSize pixels(int(std::ceil(canvas.width() * scale)) + 1,
                           int(std::ceil(canvas.height() * scale)) + 1);
        const auto draw = [&](QImage& image, unsigned layers) {
            image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter ip(&image);
            ip.translate(offset);
            ip.scale(scale, scale);
            paintLayers(&ip, canvas, in, layers);
        };
        draw(m_back, kBack);
        draw(m_front, kFront);
        ++m_stillDraws;
    }
    const auto blit = [&](const QImage& image) {
        p->save();
        p->setWorldTransform(QTransform());
        platform::ui::drawImageInBands(*p, QPointF(at), image);
        p->restore();
    };
    blit(m_back);
    paintLayers(p, canvas, in, kLiquidLayer);
    blit(m_front);
    paintLayers(p, canvas, in, kMoving);
}

}  // namespace zirvel
