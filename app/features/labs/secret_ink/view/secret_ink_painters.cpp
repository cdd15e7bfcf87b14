#include "app/features/labs/secret_ink/view/secret_ink_painters.h"

#include "app/core/theme/app_theme.h"
#include "app/features/labs/kit/lab_floor.h"
#include "app/features/labs/kit/lab_kit.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/round_strokes.h"

#include <QPainter>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <QPainterPath>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QTextBoundaryFinder>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::labs::secret_ink {

namespace curves = platform::time::curves;
using platform::ui::blendToward;

namespace {

constexpr quint32 kInk = lab_kit::kInk;
constexpr quint32 kPaper = 0xFFFFFDF7;
constexpr quint32 kToasted = 0xFFEBC995;
constexpr quint32 kBurnt = 0xFF7A4A22;
constexpr quint32 kRed = lab_kit::kRed;
constexpr quint32 kSmoke = lab_kit::kGreyBrown;

QColor argb(quint32 c)
{
    return QColor::fromRgba(c);
}

double frac(double x)
{
    return x - std::floor(x);
}

QPen outline(double scale)
{
    return labStroke(std::max(3 * scale, 2.25));
}

QFont wordFont(double size)
{
    return AppText::body(size, {.height = 1.1, .weight = 800}).font();
}

// An S-shaped wisp from `start` up by two quadratic curves of (±b, −a) to (0, −2a) each.
QPainterPath wisp(QPointF start, double a, double b)
{
    QPainterPath path(start);
    path.quadTo(start + QPointF(b, -a), start + QPointF(0, -2 * a));
    const QPointF mid = start + QPointF(0, -2 * a);
    path.quadTo(mid + QPointF(-b, -a), mid + QPointF(0, -2 * a));
    return path;
}

// A polyline with round caps and joins, written straight into the pixels by each pixel's
// distance to it where the painter allows (round_strokes.h), else stroked by Qt.
void strokeRound(QPainter& p, std::vector<QPointF> points, const QColor& colour, double width)
{
    if (points.size() < 2 || colour.alpha() == 0)
        return;
    const QTransform device = p.deviceTransform();
    // Qt draws strokes of a pixel or less as hairlines of another look.
    if (device.type() <= QTransform::TxScale && std::abs(device.m11()) * width > 1.5) {
        QRectF reach = QPolygonF(QList<QPointF>(points.begin(), points.end())).boundingRect();
        reach.adjust(-width, -width, width, width);
        if (platform::ui::writePixels(p, reach, [points, colour, width](QPainter& q, const QRectF&, QImage& image) {
                const QTransform toImage = q.deviceTransform();
                std::vector<QPointF> at(points.size());
                for (size_t i = 0; i < points.size(); ++i)
                    at[i] = toImage.map(points[i]);
                QColor c = colour;
                c.setAlphaF(c.alphaF() * q.opacity());
                const platform::ui::RoundStroke stroke{c, width * std::abs(toImage.m11())};
                platform::ui::strokeRoundPolyline(image, at, {&stroke, 1});
            }))
            return;
    }
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points.data(), int(points.size()));
}

void strokeWisp(QPainter& p, const QPainterPath& path, QColor colour, double opacity, double width)
{
    colour.setAlphaF(std::clamp(opacity, 0.0, 1.0));
    // The two curves as the short straight segments Qt flattens them into for a stroke.
    std::vector<QPointF> points;
    for (const QPolygonF& part : path.toSubpathPolygons())
        points.insert(points.end(), part.begin(), part.end());
    strokeRound(p, std::move(points), colour, width);
}

// The word's graphemes with where each starts within the whole word.
struct Letter {
    QString text;
    double x;
};
std::vector<Letter> lettersOf(const QString& word, const QFont& font)
{
    std::vector<Letter> out;
    QFontMetricsF fm(font);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    int start = 0;
    while (finder.toNextBoundary() != -1) {
        const int end = finder.position();
        out.push_back({word.mid(start, end - start), fm.horizontalAdvance(word.left(start))});
        start = end;
    }
    return out;
}

// The written word on the sheet, centred in `box` and scaled down to fit.
void paintInkWord(QPainter& p, const QRectF& box, const SecretInkStageLook& look, double u)
{
    if (look.phase == SecretInkPhase::blank || look.word.isEmpty() || look.wordOpacity <= 0)
        return;
    const QFont font = wordFont(64 * u);
    QFontMetricsF fm(font);
    const double w = fm.horizontalAdvance(look.word);
    const double h = fm.height();
    const double k = std::min({1.0, box.width() / std::max(w, 1.0), box.height() / std::max(h, 1.0)});
    p.save();
    p.translate(box.center());
    p.scale(k, k);
    const QRectF word(-w / 2, -h / 2, w, h);
    p.setFont(font);
    p.setPen(secretInkWetColour(look.ink));
    p.setOpacity(p.opacity() * look.wordOpacity);
    const double baseline = word.top() + fm.ascent();
    if (look.phase == SecretInkPhase::wet) {
        const double r = std::clamp((look.stroke - 0.18) / 0.64, 0.0, 1.0);
        if (r > 0) {
            if (r < 1)
                p.setClipRect(QRectF(word.left() - h, word.top() - h, h + r * w, 3 * h));
            p.drawText(QPointF(word.left(), baseline), look.word);
        }
    } else if (look.drying < 1) {
        const double t = 1.7 * look.drying;
        const auto letters = lettersOf(look.word, font);
        const double base = p.opacity();
        for (size_t i = 0; i < letters.size(); ++i) {
            const double a = secretInkLetterOpacity(t, int(i), look.seed);
            if (a <= 0)
                continue;
            p.setOpacity(base * a);
            p.drawText(QPointF(word.left() + letters[i].x, baseline), letters[i].text);
        }
    }
    p.restore();
}

void paintRays(QPainter& p, int heat, double loop)
{
    if (heat <= 0)
        return;
    struct Ray {
        double x, y, a, b;
    };
    static constexpr Ray kRays[] = {{160, 62, -14, 14}, {210, 64, -4, 16}, {270, 64, 4, 16}, {320, 62, 14, 14}};
    const QColor colour = heat >= 5 ? argb(kRed) : secretInkHeatOrange();
    for (int i = 0; i < 4; ++i) {
        const double q = frac((18 * loop - 0.3 * i) / 1.2);
        const double g = curves::easeInOut(q < 0.5 ? 2 * q : 2 * (1 - q));
        const Ray& r = kRays[i];
        QColor c = colour;
        c.setAlphaF(std::min(0.7 + 0.3 * g, 1.0));
        strokeRound(p, {QPointF(r.x - 240, r.y), QPointF(r.x - 240 + r.a * (0.7 + 0.08 * heat), r.y + r.b * (1 + 0.14 * g))},
                    c, 4);
    }
}

void paintLamp(QPainter& p, double width, double h, int heat, double loop)
{
    const double s = std::min(h / 84, 1.0);
    if (s <= 0)
        return;
    p.save();
    p.translate(width / 2, 0);
    p.scale(s, s);
    // The shade and bulb, the same frame after frame, come from a kept image. The rays start
    // below the bulb, so drawing them after it changes no pixel.
    const double key[] = {0x51EC7, s, heat > 0 ? 1.0 : 0.0};
    const QPen pen = labStroke(std::max(3.0, 2.25 / s));
    platform::ui::paintPart(p, key, QPointF(0, 0), QRectF(-96, 0, 192, 56), [&](QPainter& q) {
        QPainterPath shade;
        shade.addPolygon(QPolygonF({QPointF(-90, 6), QPointF(90, 6), QPointF(60, 40), QPointF(-60, 40)}));
        shade.closeSubpath();
        q.fillPath(shade, argb(0xFFD7D3CE));
        q.strokePath(shade, pen);
        QPainterPath bulb;
        bulb.addRoundedRect(QRectF(-50, 40, 100, 10), 5, 5);
        q.fillPath(bulb, heat > 0 ? argb(lab_kit::kYellow) : QColor(Qt::white));
        q.strokePath(bulb, pen);
    });
    paintRays(p, heat, loop);
    p.restore();
}

void paintHaze(QPainter& p, double width, double h, double loop)
{
    const double s = std::min(h / 130, 1.0);
    if (s <= 0)
        return;
    struct Stroke {
        double x, y, a, b, phase;
    };
    static constexpr Stroke kStrokes[] = {
        {150, 58, 8, 5, 0}, {240, 58, 8, 5, 0.5}, {330, 58, 8, 5, 1.0}, {195, 56, 7, 4, 0.75}, {285, 56, 7, 4, 0.25}};
    p.save();
    p.translate(width / 2, 0);
    p.scale(s, s);
    p.translate(-240, 70);
    for (const Stroke& st : kStrokes) {
        const double q = frac((18 * loop - st.phase) / 1.5);
        const double o = q < 0.3 ? 0.55 * q / 0.3 : 0.55 * (1 - q) / 0.7;
        if (o <= 0.01)
            continue;
        strokeWisp(p, wisp(QPointF(st.x, st.y - 28 * q), st.a, st.b), argb(lab_kit::kOrange), o,
                   std::max(2.5, 1.875 / s));
    }
    p.restore();
}

void paintSmoke(QPainter& p, const QRectF& box, double loop)
{
    struct Puff {
        double x, y, phase;
    };
    static constexpr Puff kPuffs[] = {{28, 62, 0}, {52, 60, 0.7}};
    for (const Puff& puff : kPuffs) {
        const double q = frac((18 * loop - puff.phase) / 1.8);
        const double o = q < 0.25 ? 0.6 * q / 0.25 : 0.6 * (1 - q) / 0.75;
        if (o <= 0.01)
            continue;
        p.save();
        p.translate(box.topLeft());
        p.translate(8 * q, -54 * q);
        p.scale(0.6 + 0.9 * q, 0.6 + 0.9 * q);
        strokeWisp(p, wisp(QPointF(puff.x, puff.y), 8, -6), argb(kSmoke), o, 3);
        p.restore();
    }
}

}  // namespace

QColor secretInkColour(SecretInkKind kind)
{
    switch (kind) {
    case SecretInkKind::lemon:
        return argb(0xFFF7E58A);
    case SecretInkKind::milk:
        return argb(0xFFF6F3EC);
    case SecretInkKind::water:
        break;
    }
    return argb(0xFFCDE8F6);
}

QColor secretInkWetColour(SecretInkKind kind)
{
    return blendToward(secretInkColour(kind), argb(kInk), 0.08);
}

QColor secretInkBrown(SecretInkKind kind)
{
    return kind == SecretInkKind::milk ? argb(0xFF9A6A3C) : argb(kBurnt);
}

QColor secretInkPaperColour(int heat)
{
    if (heat >= 5)
        return argb(kToasted);
    if (heat == 4)
        return blendToward(argb(kPaper), argb(kToasted), 0.3);
    return argb(kPaper);
}

QColor secretInkHeatOrange()
{
    return blendToward(argb(lab_kit::kYellow), argb(lab_kit::kOrange), 0.45);
}

QColor secretInkScorchedEdge()
{
    return blendToward(argb(kBurnt), argb(kToasted), 0.15);
}

QColor secretInkScorchedText()
{
    return blendToward(argb(kBurnt), argb(kInk), 0.6);
}

const SecretInkCardCache::Word& SecretInkCardCache::word(const SecretInkCardLook& look, QSizeF size, double dpr)
{
    const QString key = QStringLiteral("%1|%2|%3x%4|%5|%6")
                            .arg(look.word)
                            .arg(look.fontSize)
                            .arg(size.width(), 0, 'f', 2)
                            .arg(size.height(), 0, 'f', 2)
                            .arg(look.text.rgba())
                            .arg(dpr, 0, 'f', 3);
    auto it = m_words.find(key);
    if (it != m_words.end())
        return *it;
    if (m_words.size() > 24)
        m_words.clear();
    ++m_made;
    const QFont font = wordFont(look.fontSize);
    QFontMetricsF fm(font);
    // The image holds the letters' ink whole: a handwritten capital reaches past its advance at
    // the left or right and a mark above it past the ascent, and the image's edge cut them off.
    const QRectF ink = fm.tightBoundingRect(look.word);
    const double left = std::min(0.0, ink.left()) - 1;
    const double right = std::max(fm.horizontalAdvance(look.word), ink.right()) + 1;
    const double top = std::min(-fm.ascent(), ink.top()) - 1;
    const double bottom = std::max(fm.descent(), ink.bottom()) + 1;
    const double w = std::max(right - left, 1.0);
    const double h = std::max(bottom - top, 1.0);
    const double k = std::min({1.0, size.width() / w, size.height() / h});
    Word out;
    out.box = QRectF(QPointF((size.width() - w * k) / 2, (size.height() - h * k) / 2), QSizeF(w * k, h * k));
    out.image = QImage(QSize(std::max(1, int(std::ceil(out.box.width() * dpr))), std::max(1, int(std::ceil(out.box.height() * dpr)))),
                       QImage::Format_ARGB32_Premultiplied);
    out.image.setDevicePixelRatio(dpr);
    out.image.fill(Qt::transparent);
    QPainter p(&out.image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(k, k);
    p.setFont(font);
    p.setPen(look.text);
    p.drawText(QPointF(-left, -top), look.word);
    return *m_words.insert(key, std::move(out));
}

const QImage& SecretInkCardCache::glow(QSizeF size, double dpr)
{
    const QString key = QStringLiteral("%1x%2|%3").arg(size.width(), 0, 'f', 2).arg(size.height(), 0, 'f', 2).arg(dpr);
    if (key == m_glowKey)
        return m_glow;
    m_glowKey = key;
    m_glow = QImage(QSize(std::max(1, int(std::ceil(size.width() * dpr))), std::max(1, int(std::ceil(size.height() * dpr)))),
                    QImage::Format_ARGB32_Premultiplied);
    m_glow.setDevicePixelRatio(dpr);
    m_glow.fill(Qt::transparent);
    QPainter p(&m_glow);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(), size);
    // From just above the top centre, 1.25 times the shorter side out.
    QRadialGradient g(QPointF(area.center().x(), area.top() - 0.05 * area.height()),
                      1.25 * std::min(area.width(), area.height()));
    QColor c = argb(lab_kit::kYellow);
    c.setAlphaF(0.07 * SecretInkLab::kMaxHeat);
    g.setColorAt(0, c);
    c.setAlphaF(0);
    g.setColorAt(1, c);
    // Kept out of the card's rounded top corners.
    QPainterPath shape;
    shape.addRoundedRect(area.adjusted(0, 0, 0, kLabStageCorner), kLabStageCorner, kLabStageCorner);
    p.setClipRect(area);
    p.fillPath(shape, g);
    return m_glow;
}

namespace {

// The word's coverage where the five spots at `level` develop it: one byte a pixel of the word's
// image, with a clear pixel around it (so a pixel and its right and lower neighbours can always
// be read). A spot is opaque to 0.62 of its radius and fades out linearly to its rim; spots over
// each other add as layers do.
struct DevelopedWord {
    int width = 0, height = 0;  // of the word's image; the rows hold width + 2 bytes
    std::vector<uchar> alpha;
    QColor colour;              // the word's own
    uchar at(int x, int y) const { return alpha[size_t(y + 1) * size_t(width + 2) + size_t(x + 1)]; }
};

std::shared_ptr<const DevelopedWord> developedWord(const SecretInkCardCache::Word& word, const QColor& colour,
                                                   double level, double dpr)
{
    auto out = std::make_shared<DevelopedWord>();
    out->width = word.image.width();
    out->height = word.image.height();
    out->colour = colour;
    out->alpha.assign(size_t(out->width + 2) * size_t(out->height + 2), 0);
    struct Spot {
        float cx, cy, kx, ky;  // the centre, and one over the half axes, in the image's pixels
    };
    std::vector<Spot> spots;
    const QSizeF size = word.box.size();
    for (int n = 0; n < 5; ++n) {
        const QSizeF share = secretInkSpot(n, level);
        const QSizeF spot(share.width() * size.width(), share.height() * size.height());
        if (spot.width() <= 0.5 || spot.height() <= 0.5)
            continue;
        const QPointF anchor = secretInkSpotAnchor(n);
        const QPointF c((size.width() - spot.width()) * anchor.x() + spot.width() / 2,
                        (size.height() - spot.height()) * anchor.y() + spot.height() / 2);
        spots.push_back({float(c.x() * dpr), float(c.y() * dpr), float(2 / (spot.width() * dpr)),
                         float(2 / (spot.height() * dpr))});
    }
    if (spots.empty())
        return out;
    constexpr float kCore = 0.62f;
    for (int y = 0; y < out->height; ++y) {
        const auto* src = reinterpret_cast<const QRgb*>(word.image.constScanLine(y));
        uchar* dst = out->alpha.data() + size_t(y + 1) * size_t(out->width + 2) + 1;
        const float py = float(y) + 0.5f;
        for (int x = 0; x < out->width; ++x) {
            const int ink = qAlpha(src[x]);
            if (ink == 0)
                continue;
            const float px = float(x) + 0.5f;
            float clear = 1;  // what no spot covers
            for (const Spot& sp : spots) {
                const float dx = (px - sp.cx) * sp.kx, dy = (py - sp.cy) * sp.ky;
                const float t2 = dx * dx + dy * dy;
                if (t2 >= 1)
                    continue;
                if (t2 <= kCore * kCore) {
                    clear = 0;
                    break;
                }
                clear *= 1 - (1 - std::sqrt(t2)) / (1 - kCore);
            }
            dst[x] = uchar(std::clamp(int(float(ink) * (1 - clear) + 0.5f), 0, 255));
        }
    }
    return out;
}

// The developed word as an image in its colour, for Qt to draw.
QImage developedImage(const DevelopedWord& word, double dpr)
{
    QImage image(QSize(word.width, word.height), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    const quint32 colour = qPremultiply(word.colour.rgba());
    for (int y = 0; y < word.height; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < word.width; ++x)
            row[x] = platform::ui::premultipliedByteMul(colour, word.at(x, y));
    }
    return image;
}

}  // namespace

namespace {

// The scorch's brown at each depth from the card's nearest side (in the card's units), as the
// gradient of each side in paintScorch has it: its stops every eighth of the reach, linear
// between them, nothing past the reach.
struct ScorchRamp {
    double reach = 0;
    std::array<double, 9> alpha{};
    explicit ScorchRamp(const QRectF& card, double m)
    {
        if (m <= 0 || card.isEmpty())
            return;
        const double sigma = std::max(11 * m, 0.1);
        const double depth = 8 * m;
        reach = std::min(depth + 2 * sigma, std::min(card.width(), card.height()) / 2);
        for (int i = 0; i <= 8; ++i)
            alpha[size_t(i)] = std::clamp(
                0.55 * m * 0.5 * std::erfc((reach * i / 8 - depth) / (sigma * std::sqrt(2.0))), 0.0, 1.0);
    }
    double at(double d) const
    {
        if (!(reach > 0) || d >= reach)
            return 0;
        const double x = std::max(d, 0.0) / reach * 8;
        const int i = std::min(int(x), 7);
        return alpha[size_t(i)] + (alpha[size_t(i) + 1] - alpha[size_t(i)]) * (x - i);
    }
};

// The burnt rim: brown fading in from the card's edge about 8m deep. The blur of σ = 11m is
// stood in for by a gradient across each side, in the brown the blurred edge has at each depth:
// 0.55m at the edge, half of that at 8m, little beyond 8m + 2σ. The four sides meet on the
// corners' diagonals, so each point takes the brown of its nearest side.
void paintScorch(QPainter& p, const QRectF& card, double m)
{
    const ScorchRamp ramp(card, m);
    if (!(ramp.reach > 0))
        return;
    const double reach = ramp.reach;
    QGradientStops stops;
    for (int i = 0; i <= 8; ++i) {
        QColor c = argb(kBurnt);
        c.setAlphaF(ramp.alpha[size_t(i)]);
        stops.push_back({double(i) / 8, c});
    }
    const QRectF in = card.adjusted(reach, reach, -reach, -reach);
    struct Side {
        QPolygonF shape;
        QPointF from, to;
    };
    const Side sides[] = {
        {QPolygonF({card.topLeft(), card.topRight(), in.topRight(), in.topLeft()}), card.topLeft(),
         QPointF(card.left(), in.top())},
        {QPolygonF({card.bottomLeft(), card.bottomRight(), in.bottomRight(), in.bottomLeft()}), card.bottomLeft(),
         QPointF(card.left(), in.bottom())},
        {QPolygonF({card.topLeft(), card.bottomLeft(), in.bottomLeft(), in.topLeft()}), card.topLeft(),
         QPointF(in.left(), card.top())},
        {QPolygonF({card.topRight(), card.bottomRight(), in.bottomRight(), in.topRight()}), card.topRight(),
         QPointF(in.right(), card.top())},
    };
    p.save();
    p.setPen(Qt::NoPen);
    for (const Side& side : sides) {
        QLinearGradient g(side.from, side.to);
        g.setStops(stops);
        p.setBrush(g);
        p.drawPolygon(side.shape);
    }
    p.restore();
}

// What a card's paper shows in one frame, by value, for writing its pixels later.
struct CardPaper {
    QRectF box;  // upright, in the painter's coordinates
    double tilt = 0;
    QColor fill, border;
    double scorch = 0;
};

inline quint32* pixelRow(QImage& image, int y)
{
    // Written in place: the image is the buffer a painter fills, never detached from it.
    return reinterpret_cast<quint32*>(const_cast<uchar*>(image.constScanLine(y)));
}

inline quint32 mixOpaque(quint32 a, quint32 b, double t)
{
    const auto ch = [&](int shift) {
        const double x = double((a >> shift) & 0xFF) * (1 - t) + double((b >> shift) & 0xFF) * t;
        return quint32(std::clamp(int(x + 0.5), 0, 255)) << shift;
    };
    return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

// Pixels x … to of `row` from `table` at the steps f, f + step, … (each at least 0), the last
// step of the table holding for any beyond it; `x` and `f` are left past the run. Four steps are
// turned into table places at a time where the processor allows.
inline void copyRun(quint32* row, const quint32* table, int top, int& x, int to, float& f, float step)
{
#if defined(__SSE2__)
    const __m128 steps = _mm_set_ps(3 * step, 2 * step, step, 0);
    const __m128i most = _mm_set1_epi32(top);
    alignas(16) int at[4];
    for (; x + 3 <= to; x += 4, f += 4 * step) {
        __m128i i = _mm_cvttps_epi32(_mm_add_ps(_mm_set1_ps(f), steps));
        // min(i, top) in SSE2: where i > top take top.
        const __m128i over = _mm_cmpgt_epi32(i, most);
        i = _mm_or_si128(_mm_and_si128(over, most), _mm_andnot_si128(over, i));
        _mm_store_si128(reinterpret_cast<__m128i*>(at), i);
        row[x] = table[at[0]];
        row[x + 1] = table[at[1]];
        row[x + 2] = table[at[2]];
        row[x + 3] = table[at[3]];
    }
#endif
    for (; x <= to; ++x, f += step)
        row[x] = table[std::min(int(f), top)];
}

// The card's paper, border and burnt rim turned by its tilt, written straight into `image`
// (premultiplied ARGB32 or opaque RGB32), whose pixels `device` maps the painter's coordinates to
// (a move and one scale). Each pixel's centre is taken back into the upright card. Away from the
// rounded corners a pixel's colour follows from its depth d below the card's nearest side alone
// (paper, rim brown, border, and the share of it an edge covers), so it is read from a table by
// depth; along a row the depth is one straight function of x between the points where another
// side becomes the nearest, so it moves by a constant step. The flat middle of each row is filled
// in one go, and only the corners' pixels look at their distance to the rounding. Within `pixels`
// (device pixels) only.
void writeCardPaper(QImage& image, const QTransform& device, const CardPaper& card, double opacity, QRect pixels)
{
    const double s = std::abs(device.m11());
    const QPointF centre = device.map(card.box.center());
    const double turn = qDegreesToRadians(card.tilt);
    const float cs = float(std::cos(turn)), sn = float(std::sin(turn));
    const float hw = float(card.box.width() / 2 * s), hh = float(card.box.height() / 2 * s);
    const float r0 = float(6 * s), bw = float(3 * s);
    const quint32 fill = card.fill.rgba() | 0xFF000000u, border = card.border.rgba() | 0xFF000000u;
    const ScorchRamp ramp(QRectF(QPointF(), card.box.size()), card.scorch);
    const float reach = float(ramp.reach * s);
    const auto a = quint32(std::clamp(int(opacity * 255 + 0.5), 0, 255));
    const float ex = std::abs(hw * cs) + std::abs(hh * sn) + 2, ey = std::abs(hw * sn) + std::abs(hh * cs) + 2;
    const QRect box = QRect(QPoint(int(std::floor(centre.x() - ex)), int(std::floor(centre.y() - ey))),
                            QPoint(int(std::ceil(centre.x() + ex)), int(std::ceil(centre.y() + ey))))
                      & image.rect() & pixels;
    if (box.isEmpty() || a == 0 || !(cs > 0.5f))
        return;

    // The paper under the rim's brown at depth d (device pixels) below the nearest side.
    const auto rimAt = [&](float d) { return d >= reach ? fill : mixOpaque(fill, kBurnt, ramp.at(double(d) / s)); };
    // A pixel, premultiplied: the paper with its rim `in` inside the border's inner edge and the
    // border up to the card's outline, each at the share `ci`, `co` − `ci` of the pixel it covers.
    const auto pixelAt = [&](quint32 in, float co, float ci) {
        const auto ch = [&](int shift) {
            const float x = float((in >> shift) & 0xFF) * ci + float((border >> shift) & 0xFF) * (co - ci);
            return quint32(std::clamp(int(x + 0.5f), 0, 255)) << shift;
        };
        return (quint32(std::clamp(int(co * 255 + 0.5f), 0, 255)) << 24) | ch(16) | ch(8) | ch(0);
    };
    // By depth, sixteen steps a device pixel from a pixel outside; past the table, the paper.
    constexpr float kSteps = 16;
    // The first step whose pixel lies wholly inside the card (d ≥ 0.5), with one to spare.
    constexpr float kOpaque = 26;
    const float deepest = std::max(reach, bw + 2);
    std::vector<quint32> byDepth(size_t(std::ceil((deepest + 1) * kSteps)) + 1);
    for (size_t i = 0; i < byDepth.size(); ++i) {
        const float d = (float(i) + 0.5f) / kSteps - 1;
        byDepth[i] = pixelAt(rimAt(d), std::clamp(0.5f + d, 0.0f, 1.0f), std::clamp(0.5f + d - bw, 0.0f, 1.0f));
    }
    byDepth.back() = fill;
    // Rows reach a little past the table's depth beside the flat middle: the paper there too.
    byDepth.resize(byDepth.size() + 48, fill);
    if (a != 255)
        for (quint32& px : byDepth)
            px = platform::ui::premultipliedByteMul(px, a);

    const auto blendOver = [a](quint32 under, quint32 over) {
        if (a != 255)
            over = platform::ui::premultipliedByteMul(over, a);
        const quint32 alpha = qAlpha(over);
        if (alpha == 255)
            return over;
        return over + platform::ui::premultipliedByteMul(under, 255 - alpha);
    };
    // A pixel in a rounded corner, from its distance to the corner's arc.
    const auto corner = [&](quint32& px, float u, float v) {
        const float du = hw - std::abs(u), dv = hh - std::abs(v);
        const float qx = r0 - du, qy = r0 - dv;
        const float rho = std::sqrt(qx * qx + qy * qy) - r0;
        const float co = std::clamp(0.5f - rho, 0.0f, 1.0f);
        if (co <= 0)
            return;
        const float ci = std::clamp(0.5f - rho - bw, 0.0f, 1.0f);
        const float d = std::min(du, dv);
        const quint32 src = pixelAt(rimAt(std::max(d, 0.0f)), co, ci);
        px = blendOver(px, src);
    };

    const float cx = float(centre.x()), cy = float(centre.y());
    // The pixels x of a row, within [lo, hi], whose centres have |U| < ua and |V| < va, where
    // U = u0 + cs x and V = v0 − sn x.
    const auto span = [&](float u0, float v0, float ua, float va, int& lo, int& hi) {
        if (ua <= 0 || va <= 0) {
            hi = lo - 1;
            return;
        }
        const auto cut = [&](float from, float to) {
            lo = std::max(lo, int(std::floor(from)) + 1);
            hi = std::min(hi, int(std::ceil(to)) - 1);
        };
        cut((-ua - u0) / cs, (ua - u0) / cs);
        if (std::abs(sn) < 1e-6f) {
            if (std::abs(v0) >= va)
                hi = lo - 1;
        } else {
            const float p = (v0 - va) / sn, q = (v0 + va) / sn;
            cut(std::min(p, q), std::max(p, q));
        }
    };
    // Past this depth a pixel shows the paper alone.
    const float deep = deepest + 1;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const float dy = float(y) + 0.5f - cy;
        const float u0 = (0.5f - cx) * cs + dy * sn, v0 = -(0.5f - cx) * sn + dy * cs;
        int outLo = box.left(), outHi = box.right();
        span(u0, v0, hw + 1, hh + 1, outLo, outHi);
        if (outHi < outLo)
            continue;
        // The four sides' depths along the row, each a + b x.
        const float side[4][2] = {{hw + u0, cs}, {hw - u0, -cs}, {hh + v0, -sn}, {hh - v0, sn}};
        // Outside the rounded corners: where the row is at least r0 from the left and right sides,
        // or from the top and bottom.
        int uLo = outLo, uHi = outHi, vLo = outLo, vHi = outHi;
        span(u0, v0, hw - r0, hh + 2, uLo, uHi);
        span(u0, v0, hw + 2, hh - r0, vLo, vHi);
        quint32* row = pixelRow(image, y);
        // Pixels from..to away from the corners: the depth in stretches, each one side's.
        const auto straight = [&](int from, int to) {
            int x = from;
            while (x <= to) {
                int g = 0;
                float best = side[0][0] + side[0][1] * float(x);
                for (int k = 1; k < 4; ++k) {
                    const float d = side[k][0] + side[k][1] * float(x);
                    if (d < best) {
                        best = d;
                        g = k;
                    }
                }
                // The stretch ends where another side's depth falls below this one's.
                int end = to;
                for (int k = 0; k < 4; ++k) {
                    if (k == g || !(side[k][1] < side[g][1]))
                        continue;
                    const float cross = (side[k][0] - side[g][0]) / (side[g][1] - side[k][1]);
                    end = std::min(end, std::max(x, int(std::floor(cross))));
                }
                // Every pixel here lies less than a pixel outside the card and less than the
                // table's depth inside it, so the index stays within the table.
                float f = (side[g][0] + side[g][1] * float(x) + 1) * kSteps;
                const float step = side[g][1] * kSteps;
                const quint32* table = byDepth.data();
                const int top = int(byDepth.size()) - 1;
                // From half a pixel inside the outline the table holds opaque pixels (for an
                // opaque card): those are copied, the rest blended.
                int copyFrom = end + 1, copyTo = end;
                if (a == 255 && std::abs(step) > 1e-6f) {
                    const float first = (kOpaque - f) / step;  // where f reaches kOpaque
                    if (step > 0)
                        copyFrom = std::max(x, x + int(std::ceil(first)) + 1);
                    else {
                        copyFrom = x;
                        copyTo = std::min(end, x + int(std::floor(first)) - 1);
                    }
                } else if (a == 255 && f >= kOpaque + 1) {
                    copyFrom = x;
                }
                const auto blendRun = [&](int to) {
                    for (; x <= to; ++x, f += step) {
                        const quint32 src = table[std::clamp(int(f), 0, top)];
                        if (src >= 0xFF000000u)
                            row[x] = src;
                        else if (src != 0)
                            row[x] = src + platform::ui::premultipliedByteMul(row[x], 255 - (src >> 24));
                    }
                };
                if (copyFrom > copyTo || copyFrom > end) {
                    blendRun(end);
                    continue;
                }
                blendRun(copyFrom - 1);
                copyRun(row, table, top, x, copyTo, f, step);
                blendRun(end);
            }
        };
        const auto rounded = [&](int from, int to) {
            float u = u0 + cs * float(from), v = v0 - sn * float(from);
            for (int x = from; x <= to; ++x, u += cs, v -= sn)
                corner(row[x], u, v);
        };
        // The pixels from..to: in a corner unless within [uLo, uHi] or [vLo, vHi].
        const auto band = [&](int from, int to) {
            int x = from;
            while (x <= to) {
                const bool inU = x >= uLo && x <= uHi, inV = x >= vLo && x <= vHi;
                int end = to;
                if (inU || inV) {
                    end = std::min(end, std::max(inU ? uHi : x, inV ? vHi : x));
                    straight(x, end);
                } else {
                    for (const int b : {uLo, vLo})
                        if (b > x)
                            end = std::min(end, b - 1);
                    rounded(x, end);
                }
                x = end + 1;
            }
        };
        int inLo = outLo, inHi = outHi;
        span(u0, v0, hw - deep, hh - deep, inLo, inHi);
        if (inHi < inLo) {
            band(outLo, outHi);
            continue;
        }
        band(outLo, inLo - 1);
        if (a == 255)
            std::fill(row + inLo, row + inHi + 1, fill);
        else
            for (int x = inLo; x <= inHi; ++x)
                row[x] = blendOver(row[x], fill);
        band(inHi + 1, outHi);
    }
}

// The developed word turned with its card, written straight into `image` (as writeCardPaper):
// each pixel's centre is taken back into the word's image and its coverage read bilinearly from
// the four pixels around it, as a smooth image draw reads them. `topLeft` is the word's corner
// in the upright card, whose centre is `centre` (the painter's coordinates).
struct WordOnCard {
    std::shared_ptr<const DevelopedWord> word;
    QPointF centre, topLeft;
    double tilt = 0, dpr = 1, opacity = 1;
};

void writeCardWord(QImage& image, const QTransform& device, const WordOnCard& w, double opacity, QRect pixels)
{
    const DevelopedWord& word = *w.word;
    const double s = std::abs(device.m11());
    const QPointF c = device.map(w.centre);
    const double turn = qDegreesToRadians(w.tilt);
    const double cs = std::cos(turn), sn = std::sin(turn);
    const double k = w.dpr / s;  // word pixels a device pixel
    // The word's image pixel (as a bilinear read takes it: centres at whole numbers) of the device
    // pixel centre (x + 0.5, y + 0.5): I = k R(−tilt) (P − c) − topLeft·dpr − 0.5.
    double ox = -w.topLeft.x() * w.dpr - 0.5, oy = -w.topLeft.y() * w.dpr - 0.5;
    if (std::abs(sn) < 1e-9 && std::abs(k - 1) < 1e-9) {
        // Upright at its own pixels an image is copied to the nearest whole pixel, not read
        // between pixels, as Qt draws it too.
        const QPointF corner = c + w.topLeft * s;
        ox = -(std::round(corner.x()) - c.x()) - 0.5;
        oy = -(std::round(corner.y()) - c.y()) - 0.5;
    }
    const auto alpha = quint32(std::clamp(int(opacity * w.opacity * 256 + 0.5), 0, 256));
    const quint32 colour = qPremultiply(word.colour.rgba());
    if (alpha == 0 || word.width <= 0)
        return;
    // The device pixels the word's image can reach.
    const double hw = word.width / k / 2, hh = word.height / k / 2;
    const QPointF wordMid = QPointF(w.topLeft.x() + word.width / w.dpr / 2, w.topLeft.y() + word.height / w.dpr / 2);
    const QPointF at = c + QPointF(cs * wordMid.x() - sn * wordMid.y(), sn * wordMid.x() + cs * wordMid.y()) * s;
    const double ex = std::abs(hw * cs) + std::abs(hh * sn) + 2, ey = std::abs(hw * sn) + std::abs(hh * cs) + 2;
    const QRect box = QRect(QPoint(int(std::floor(at.x() - ex)), int(std::floor(at.y() - ey))),
                            QPoint(int(std::ceil(at.x() + ex)), int(std::ceil(at.y() + ey))))
                      & image.rect() & pixels;
    const double ix = k * cs, iy = -k * sn;  // the step of I along a device row
    const int stride = word.width + 2;
    const uchar* bytes = word.alpha.data();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const double dy = y + 0.5 - c.y();
        const double dx0 = box.left() + 0.5 - c.x();
        double fx = k * (cs * dx0 + sn * dy) + ox, fy = k * (-sn * dx0 + cs * dy) + oy;
        // Only where the read falls within the image and its clear rim.
        int lo = box.left(), hi = box.right();
        const auto cut = [&](double f0, double step, double limit) {
            // f0 + step (x − left) within (−1, limit)
            if (std::abs(step) < 1e-12) {
                if (!(f0 > -1 && f0 < limit))
                    hi = lo - 1;
                return;
            }
            double p = (-1 - f0) / step, q = (limit - f0) / step;
            if (p > q)
                std::swap(p, q);
            lo = std::max(lo, box.left() + int(std::floor(p)) + 1);
            hi = std::min(hi, box.left() + int(std::ceil(q)) - 1);
        };
        cut(fx, ix, word.width);
        cut(fy, iy, word.height);
        if (hi < lo)
            continue;
        fx += ix * (lo - box.left());
        fy += iy * (lo - box.left());
        quint32* row = pixelRow(image, y);
        // In 65536ths of a word pixel, the weights in 256ths as a smooth image draw takes them.
        qint32 gx = qint32(std::lround(fx * 65536)), gy = qint32(std::lround(fy * 65536));
        const auto sx = qint32(std::lround(ix * 65536)), sy = qint32(std::lround(iy * 65536));
        for (int x = lo; x <= hi; ++x, gx += sx, gy += sy) {
            const int x0 = gx >> 16, y0 = gy >> 16;
            // The whole-pixel steps drift from the exact read by a little along a long row: a
            // read that drifts past the clear rim has nothing to take.
            if (x0 < -1 || x0 >= word.width || y0 < -1 || y0 >= word.height)
                continue;
            const uchar* p0 = bytes + (y0 + 1) * stride + (x0 + 1);
            const uchar* p1 = p0 + stride;
            if ((p0[0] | p0[1] | p1[0] | p1[1]) == 0)
                continue;
            const int ax = (gx & 0xFFFF) >> 8, ay = (gy & 0xFFFF) >> 8;
            const int top = p0[0] * (256 - ax) + p0[1] * ax, bottom = p1[0] * (256 - ax) + p1[1] * ax;
            const int value = (top * (256 - ay) + bottom * ay + 0x8000) >> 16;
            const auto cover = quint32((value * int(alpha) + 128) >> 8);
            if (cover == 0)
                continue;
            const quint32 src = platform::ui::premultipliedByteMul(colour, std::min(cover, 255u));
            row[x] = src + platform::ui::premultipliedByteMul(row[x], 255 - (src >> 24));
        }
    }
}

// The card's paper, border and rim as Qt's shapes, in the card's upright frame (`card` centred
// on the origin): the paper, the rim within the border's inner edge, then the border as the
// ring between the card and its inside.
void paintCardPaper(QPainter& p, const QRectF& card, const SecretInkCardLook& look)
{
    QPainterPath shape;
    shape.addRoundedRect(card, 6, 6);
    p.fillPath(shape, look.fill);
    if (look.scorch > 0) {
        p.save();
        QPainterPath within;
        within.addRoundedRect(card.adjusted(3, 3, -3, -3), 3, 3);
        p.setClipPath(within, Qt::IntersectClip);
        paintScorch(p, card, look.scorch);
        p.restore();
    }
    QPainterPath border = shape;
    border.addRoundedRect(card.adjusted(3, 3, -3, -3), 3, 3);
    border.setFillRule(Qt::OddEvenFill);
    p.fillPath(border, look.border);
}

QRectF cardReach(const QRectF& box, double tilt);

void paintCard(QPainter& p, const QRectF& box, const SecretInkCardLook& look, SecretInkCardCache& cache, bool pixels)
{
    if (box.isEmpty())
        return;
    const double scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
    const double dpr = std::clamp(scale * (p.device() ? p.device()->devicePixelRatioF() : 1.0), 1.0, 4.0);
    const QRectF card(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    // The word keeps an eighth of the card's width clear at each side: a long one scaled to the
    // card's whole inside ran to its edges and, while its ends were still developing, looked
    // cut off by them.
    const double side = std::max(6.0, 0.125 * card.width());
    const QRectF inner = card.adjusted(side, 6, -side, -6);
    std::shared_ptr<const DevelopedWord> developed;
    QPointF wordAt;
    if (look.opacity > 0 && look.level > 0.001) {
        // Made at the pixels it lands on: the stage is shown scaled.
        const SecretInkCardCache::Word& word = cache.word(look, inner.size(), dpr);
        developed = developedWord(word, look.text, look.level, dpr);
        wordAt = inner.topLeft() + word.box.topLeft();
    }
    const double opacity = std::clamp(look.opacity, 0.0, 1.0);
    // The paper and the word are written straight into the pixels where the painter allows it
    // (one scale, no turn of its own): a turned card as Qt's shapes, or as an upright image
    // turned smoothly, costs several times more.
    const CardPaper paper{box, look.tilt, look.fill, look.border, look.scorch};
    const QRectF reach = cardReach(box, look.tilt);
    const bool written = pixels && std::abs(look.tilt) < 45
                         && platform::ui::writePixels(p, reach, [paper, reach](QPainter& q, const QRectF&, QImage& image) {
                                const QTransform device = q.deviceTransform();
                                writeCardPaper(image, device, paper, q.opacity(), device.mapRect(reach).toAlignedRect());
                            });
    const WordOnCard on{developed, box.center(), wordAt, look.tilt, dpr, opacity};
    const bool wordWritten = written && developed
                             && platform::ui::writePixels(p, reach, [on, reach](QPainter& q, const QRectF&, QImage& image) {
                                    const QTransform device = q.deviceTransform();
                                    writeCardWord(image, device, on, q.opacity(), device.mapRect(reach).toAlignedRect());
                                });
    if (written && (wordWritten || !developed))
        return;
    p.save();
    p.translate(box.center());
    p.rotate(look.tilt);
    if (!written)
        paintCardPaper(p, card, look);
    if (developed) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.setOpacity(p.opacity() * opacity);
        p.drawImage(wordAt, developedImage(*developed, dpr));
    }
    p.restore();
}

}  // namespace

void paintSecretInkCard(QPainter& p, const QRectF& box, const SecretInkCardLook& look, SecretInkCardCache& cache)
{
    paintCard(p, box, look, cache, true);
}

void paintSecretInkCardShapes(QPainter& p, const QRectF& box, const SecretInkCardLook& look, SecretInkCardCache& cache)
{
    paintCard(p, box, look, cache, false);
}

std::vector<SecretInkPaperSlot> secretInkPaperSlots(QSizeF size, int count)
{
    std::vector<SecretInkPaperSlot> out;
    if (count <= 0)
        return out;
    const double k = std::min((size.width() - 16) / 480, 1.0);
    const QRectF row(14, 84 * k + 4, std::max(size.width() - 28, 0.0),
                     std::max(size.height() - 48 - (84 * k + 4), 0.0));
    const double slotW = (row.width() - 20) / 3;
    const double used = count * slotW + (count - 1) * 10;
    double x = row.left() + (row.width() - used) / 2;
    for (int i = 0; i < count; ++i, x += slotW + 10) {
        const double a = std::max(slotW - 6, 0.0);
        const double b = std::max(std::min(row.height() - 18 - 5, 1.3 * a), 0.0);
        // The card and its name are centred in the slot together.
        const double top = row.top() + (row.height() - (b + 5 + 18)) / 2;
        const QRectF card(x + (slotW - a) / 2, top, a, b);
        out.push_back({card, QRectF(x, card.bottom() + 5, slotW, 18),
                       QRectF(card.left() + a / 2 - 40, card.top() - 34, 80, 70)});
    }
    return out;
}

void SecretInkStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    if (m_look.step == SecretInkStep::heat)
        paintHeat(p, size);
    else if (m_look.step == SecretInkStep::write)
        paintWrite(p, size);
    paintLabFloor(p, size, size.height() - SecretInkWriteGeo::kBench);
}

void SecretInkStagePainter::paintWrite(QPainter& p, QSizeF size) const
{
    const SecretInkWriteGeo g(size);
    const double u = g.u;
    const QPen pen = outline(u);
    // The sheet, turned 3° anticlockwise about its centre, with the word on it.
    p.save();
    p.translate(g.sheet.center());
    p.rotate(-3);
    const QRectF sheet(-g.sheet.width() / 2, -g.sheet.height() / 2, g.sheet.width(), g.sheet.height());
    QPainterPath paper;
    paper.addRoundedRect(sheet, 6 * u, 6 * u);
    p.fillPath(paper, argb(kPaper));
    p.strokePath(paper, labStroke(std::max(3.5 * u, 2.5)));
    const double guideY = sheet.top() + 168 * u;
    p.setPen(QPen(argb(0xFFEFE6DA), std::max(2 * u, 1.5)));
    p.drawLine(QPointF(sheet.left() + 24 * u, guideY), QPointF(sheet.right() - 24 * u, guideY));
    paintInkWord(p, sheet.adjusted(16 * u, 12 * u, -16 * u, -12 * u), m_look, u);
    p.restore();

    // The ink cup, standing on the bench.
    QPainterPath glass;
    glass.addPolygon(QPolygonF({g.cupAt(58, 250), g.cupAt(96, 250), g.cupAt(92, 272), g.cupAt(62, 272)}));
    glass.closeSubpath();
    p.fillPath(glass, argb(0xFFF4FAFD));
    QPainterPath ink;
    ink.addPolygon(QPolygonF({g.cupAt(60, 258), g.cupAt(94, 258), g.cupAt(92, 270), g.cupAt(62, 270)}));
    ink.closeSubpath();
    p.fillPath(ink, secretInkColour(m_look.ink));
    p.strokePath(glass, pen);

    // The steam while the writing dries.
    if (m_look.drying > 0 && m_look.drying < 1) {
        for (int i = 0; i < 3; ++i) {
            const auto w = secretInkWisp(1.7 * m_look.drying, i);
            if (!w)
                continue;
            const QPointF start = g.at(196 + 44 * i, 112 - w->rise - (i == 1 ? 8 : 0));
            strokeWisp(p, wisp(start, 9 * u, -7 * u), argb(kSmoke), w->opacity, std::max(3 * u, 2.25));
        }
    }

    // The swab, turned 32° clockwise about its tip.
    const QPointF tip = secretInkTip(m_look.stroke);
    p.save();
    p.translate(g.at(tip.x(), tip.y()));
    p.rotate(32);
    p.scale(u, u);
    const QPen design = labStroke(std::max(3.0, 2.25 / u));
    QPainterPath stick;
    stick.addRoundedRect(QRectF(-5, -110, 10, 110), 5, 5);
    p.fillPath(stick, Qt::white);
    p.strokePath(stick, design);
    QPainterPath head;
    head.addEllipse(QPointF(0, 0), 9, 12);
    p.fillPath(head, secretInkColour(m_look.ink));
    p.strokePath(head, design);
    p.restore();
}

void SecretInkStagePainter::paintHeat(QPainter& p, QSizeF size) const
{
    const double k = std::min((size.width() - 16) / 480, 1.0);
    // The warm glow, kept at its strongest and shown at the share the heat gives it.
    if (m_look.glow > 0) {
        const QSizeF area(size.width(), size.height() - SecretInkWriteGeo::kBench);
        const double scale = std::sqrt(std::abs(p.deviceTransform().determinant()));
        const double dpr = std::clamp(scale * (p.device() ? p.device()->devicePixelRatioF() : 1.0), 1.0, 4.0);
        const double was = p.opacity();
        p.setOpacity(was * std::clamp(m_look.glow / SecretInkLab::kMaxHeat, 0.0, 1.0));
        p.drawImage(QPointF(0, 0), m_cache->glow(area, dpr));
        p.setOpacity(was);
    }
    paintLamp(p, size.width(), 84 * k, m_look.heat, m_look.loop);
    if (m_look.heat > 0)
        paintHaze(p, size.width(), 130 * k, m_look.loop);
    const auto slots = secretInkPaperSlots(size, int(m_look.cards.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        if (m_look.heat >= 5)
            paintSmoke(p, slots[i].smoke, m_look.loop);
        paintSecretInkCard(p, slots[i].card, m_look.cards[i], *m_cache);
    }
}

namespace {

// The device-independent bounds a card turned by `tilt` can touch, as paintCard writes within.
QRectF cardReach(const QRectF& box, double tilt)
{
    const double ex = box.width() / 2 + 4, ey = box.height() / 2 + 4;
    const double t = qDegreesToRadians(tilt);
    const double rx = std::abs(ex * std::cos(t)) + std::abs(ey * std::sin(t)),
                 ry = std::abs(ex * std::sin(t)) + std::abs(ey * std::cos(t));
    return QRectF(box.center() - QPointF(rx, ry), QSizeF(2 * rx, 2 * ry));
}

bool sameCard(const SecretInkCardLook& a, const SecretInkCardLook& b)
{
    return a.kind == b.kind && a.word == b.word && a.fontSize == b.fontSize && a.fill == b.fill && a.border == b.border
           && a.text == b.text && a.scorch == b.scorch && a.level == b.level && a.opacity == b.opacity
           && a.tilt == b.tilt;
}

}  // namespace

std::optional<std::vector<QRectF>> SecretInkStagePainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto* o = dynamic_cast<const SecretInkStagePainter*>(&old);
    if (!o)
        return std::nullopt;
    const SecretInkStageLook& a = m_look;
    const SecretInkStageLook& b = o->m_look;
    if (a.step != SecretInkStep::heat || b.step != SecretInkStep::heat || a.heat != b.heat
        || a.cards.size() != b.cards.size())
        return std::nullopt;
    for (size_t i = 0; i < a.cards.size(); ++i)
        if (a.cards[i].kind != b.cards[i].kind || a.cards[i].word != b.cards[i].word)
            return std::nullopt;
    // The glow lies over everything above the bench.
    if (a.glow != b.glow)
        return std::vector<QRectF>{QRectF(0, 0, size.width(), size.height() - SecretInkWriteGeo::kBench)};
    std::vector<QRectF> areas;
    const double k = std::min((size.width() - 16) / 480, 1.0);
    // The rays (up to 98 either side of the lamp's middle, 58 to 85 down) and the haze (66 to 130
    // down), in the lamp's units.
    if (a.heat > 0 && a.loop != b.loop)
        areas.push_back(QRectF(size.width() / 2 - 102 * k, 54 * k, 204 * k, 82 * k));
    const auto slots = secretInkPaperSlots(size, int(a.cards.size()));
    for (size_t i = 0; i < slots.size(); ++i) {
        // The smoke rises from behind the card: the card is written again with it.
        const bool smoke = a.heat >= 5 && a.loop != b.loop;
        if (!smoke && sameCard(a.cards[i], b.cards[i]))
            continue;
        areas.push_back(cardReach(slots[i].card, a.cards[i].tilt).united(cardReach(slots[i].card, b.cards[i].tilt)));
        // The puffs reach 16 above their box's top and 97 right of its left edge.
        if (smoke)
            areas.push_back(slots[i].smoke.adjusted(-4, -20, 24, -4));
    }
    return areas;
}

void SecretInkCardPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    paintSecretInkCard(p, QRectF(QPointF(0, 0), size), m_look, *m_cache);
}

bool SecretInkCardPainter::shouldRepaint(const Painter& old) const
{
    const auto* o = dynamic_cast<const SecretInkCardPainter*>(&old);
    return !o || o->m_look.word != m_look.word || o->m_look.level != m_look.level || o->m_look.opacity != m_look.opacity
           || o->m_look.fill != m_look.fill || o->m_look.scorch != m_look.scorch || o->m_look.tilt != m_look.tilt;
}

}  // namespace zirvel::labs::secret_ink
