#include "app/features/simulators/sims/field_sampling/view/fs_painters.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/field_sampling/model/fs_text.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/path_ops.h"
#include "platform/ui/paint/sprite_store.h"
#include "platform/ui/text/text_box.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::fieldsampling {

namespace {

namespace ui = platform::ui;
using bio::BioKitLook;

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kSand = 0xFFEFE3C4;
constexpr QRgb kGrey = 0xFF7A6B63;
constexpr QRgb kOrange = 0xFFF0662B;
constexpr QRgb kWood = 0xFFC9A46A;
constexpr QRgb kBlue = 0xFF3D84C6;
constexpr double kPi = std::numbers::pi;

QColor rgba(QRgb c)
{
    return QColor::fromRgba(c);
}

QColor withOpacity(QRgb c, double factor)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(float(q.alphaF() * factor));
    return q;
}

const BioKitLook& look()
{
    return BioKitLook::standard();
}

QPen pen(const QColor& colour, double width, Qt::PenCapStyle cap = Qt::FlatCap,
         Qt::PenJoinStyle join = Qt::MiterJoin)
{
    QPen p(colour, width);
    p.setCapStyle(cap);
    p.setJoinStyle(join);
    return p;
}

double hashOf(double n, int k)
{
    return fsHash(n, k);
}

// One label: translated, Nunito at `size` of weight `w`, line height 1; its vertical centre on
// `at`, and horizontally its left edge, right edge or centre there by the alignment. A label with
// a line break keeps the alignment inside its own box; others are laid out start-aligned.
void _text(QPainter& p, const QString& text, QPointF at, double size,
           Qt::Alignment align = Qt::AlignHCenter, QRgb color = kInk, int w = 800)
{
    ui::TextStyle style;
    style.font.setFamilies({QStringLiteral("Nunito")});
    style.font.setWeight(QFont::Weight(w));
    style.size = size;
    style.lineHeight = 1.0;
    style.align = text.contains(u'\n') ? (align & Qt::AlignHorizontal_Mask) : Qt::AlignLeft;
    const ui::TextBox box = ui::cachedTextBox(tr(text), style);
    const QSizeF s = box.size();
    double x = at.x() - s.width() / 2;
    if (align & Qt::AlignLeft)
        x = at.x();
    else if (align & Qt::AlignRight)
        x = at.x() - s.width();
    box.paint(&p, QPointF(x, at.y() - s.height() / 2), rgba(color));
}

// A dashed straight line: dashes of `dash` from `from`, `gap` apart, the last one cut at `to`;
// nothing for a line shorter than 1.
void _dashed(QPainter& p, QPointF from, QPointF to, const QPen& paint, double dash = 5,
             double gap = 4)
{
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1 || !(dash > 0) || gap < 0)
        return;
    const QPointF u = d / length;
    p.setPen(paint);
    for (double s = 0; s < length; s += dash + gap)
        p.drawLine(from + u * s, from + u * std::min(s + dash, length));
}

QString keyOf(const char* name, std::initializer_list<double> parts)
{
    QString key = QString::fromLatin1(name);
    for (double v : parts)
        key += u'|' + QString::number(v, 'g', 10);
    return key;
}

// ---- Field ----

void paintPlot(QPainter& p, const QRectF& r, const FsField& field)
{
    p.save();
    p.fillRect(r, rgba(kSand));
    p.setClipRect(r, Qt::IntersectClip);
    std::array<QPolygonF, 6> batches;
    const auto& tufts = field.tufts();
    for (size_t i = 0; i < tufts.size(); ++i) {
        const FsTuft& t = tufts[i];
        const int cls = t.r < 0.06 ? 0 : t.r < 0.08 ? 1 : 2;
        batches[size_t(cls + (i % 2 == 1 ? 3 : 0))].append(fsFieldToPx(r, t.x, t.y));
    }
    const double radii[3] = {0.05, 0.07, 0.09};
    for (int b = 0; b < 6; ++b) {
        const double diameter = std::max(1.0, 2 * radii[b % 3] * r.width() / 20);
        p.setPen(pen(rgba(b < 3 ? 0xFFB9D07E : 0xFF7E9A4A), diameter, Qt::RoundCap));
        p.drawPoints(batches[size_t(b)]);
    }
    QPolygonF bushes;
    bushes.reserve(qsizetype(field.bushes().size()));
    for (const FsBush& b : field.bushes())
        bushes.append(fsFieldToPx(r, b.x, b.y));
    const double d = std::max(1.9, 0.15 * r.width() / 20);
    p.setPen(pen(rgba(0xFF4F6B55), d, Qt::RoundCap));
    p.drawPoints(bushes);
    p.setPen(pen(rgba(0xFF9DB7A0), d / 2, Qt::RoundCap));
    p.drawPoints(bushes);
    p.restore();
}

}  // namespace

FsFieldPainter::FsFieldPainter(std::shared_ptr<const FsField> field,
                               std::vector<FsQuadrat> quadrats,
                               std::optional<std::pair<int, int>> pending, bool axes,
                               bool compact)
    : m_field(std::move(field))
    , m_quadrats(std::move(quadrats))
    , m_pending(pending)
    , m_axes(axes)
    , m_compact(compact)
{
}

bool FsFieldPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const FsFieldPainter&>(old);
    return !(ui::sameInput(o.m_field, m_field) && o.m_quadrats.size() == m_quadrats.size()
             && o.m_pending == m_pending && o.m_compact == m_compact);
}

QRectF FsFieldPainter::quadratBox(const QRectF& square, const FsQuadrat& q)
{
    const double side = fsQuadSide(q.size);
    QRectF box(fsFieldToPx(square, q.x, q.y + side), fsFieldToPx(square, q.x + side, q.y));
    if (box.width() < 6) {
        const QPointF c = box.center();
        box = QRectF(c.x() - 3, c.y() - 3, 6, 6);
    }
    return box;
}

void FsFieldPainter::paint(QPainter& p, QSizeF size) const
{
    if (!m_field)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = fsFieldRect(size, m_compact);
    const FsField& field = *m_field;
    bio::bkCached(p, look(),
                  keyOf("fs-plot", {double(field.seed()), double(field.bushes().size()), r.x(),
                                    r.y(), r.width(), r.height()}),
                  [&field, r](QPainter& q, const BioKitLook&) { paintPlot(q, r, field); });
    p.setPen(pen(rgba(kInk), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    if (m_axes) {
        const double labelSize = m_compact ? 12.1 : 8.5;
        for (int m = 0; m <= 20; m += 5) {
            const double x = r.left() + m / 20.0 * r.width();
            const double y = r.bottom() - m / 20.0 * r.height();
            p.setPen(pen(rgba(kInk), 1.2));
            p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + 3));
            p.drawLine(QPointF(r.left() - 3, y), QPointF(r.left(), y));
            _text(p, QString::number(m), {r.left() - 5, y}, labelSize, Qt::AlignRight, kGrey);
            if (!m_compact) {
                if (m == 20)
                    _text(p, QStringLiteral("20 м"), {x - 6, r.bottom() + 9}, 8.5,
                          Qt::AlignHCenter, kGrey);
                else
                    _text(p, QString::number(m), {x, r.bottom() + 9}, 8.5, Qt::AlignHCenter, kGrey);
            } else if (m % 10 == 0) {
                if (m == 20)
                    _text(p, QStringLiteral("20\u00A0м"), {x + 3, r.bottom() + 10}, 12.1,
                          Qt::AlignRight, kGrey);
                else
                    _text(p, QString::number(m), {x, r.bottom() + 10}, 12.1, Qt::AlignHCenter,
                          kGrey);
            }
        }
    }
    for (size_t i = 0; i < m_quadrats.size(); ++i) {
        const bool last = i + 1 == m_quadrats.size();
        const QRectF box = quadratBox(r, m_quadrats[i]);
        p.setPen(Qt::NoPen);
        if (last) {
            p.setBrush(rgba(0x47F0662B));
            p.drawRoundedRect(box.adjusted(-4, -4, 4, 4), 2, 2);
        }
        p.setBrush(rgba(0x59FFFFFF));
        p.drawRect(box);
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(rgba(kWood), box.width() >= 9 ? 2.2 : 1.8));
        p.drawRect(box);
        p.setPen(pen(rgba(kOrange), last ? 1.8 : 1.4));
        p.drawRect(box.adjusted(-1.6, -1.6, 1.6, 1.6));
    }
    p.restore();
}

FsPreviewPainter::FsPreviewPainter(std::shared_ptr<const FsField> field,
                                   std::vector<FsQuadrat> quadrats)
    : m_field(std::move(field))
    , m_quadrats(std::move(quadrats))
{
}

void FsPreviewPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    const QSizeF laid(size.width() + 20, size.height() + 15);
    const double side = fsFieldRect(laid).width();
    p.translate(-18 + (size.width() - side) / 2, -2 + (size.height() - side) / 2);
    FsFieldPainter(m_field, m_quadrats, std::nullopt, false, false).paint(p, laid);
    p.restore();
}

// ---- Mean chart ----

FsMeanChartPainter::FsMeanChartPainter(std::vector<double> means, std::optional<double> trueMean,
                                       bool compact)
    : m_means(std::move(means))
    , m_trueMean(trueMean)
    , m_compact(compact)
{
}

double FsMeanChartPainter::topValue() const
{
    double top = 1;
    for (double m : m_means)
        top = std::max(top, 1.15 * m);
    if (m_trueMean)
        top = std::max(top, 1.3 * *m_trueMean);
    return std::ceil(top);
}

QRectF FsMeanChartPainter::area(QSizeF size) const
{
    if (m_compact)
        return QRectF(QPointF(22, 8), QPointF(size.width() - 8, size.height() - 15));
    return QRectF(QPointF(18, 6), QPointF(size.width() - 6, size.height() - 12));
}

void FsMeanChartPainter::paint(QPainter& p, QSizeF size) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF a = area(size);
    const double labelSize = m_compact ? 12.1 : 9;
    const int slots = std::max(int(m_means.size()), 10);
    const double top = topValue();
    const auto xOf = [&](int i) { return a.left() + double(i) / (slots - 1) * a.width(); };
    const auto yOf = [&](double v) { return a.bottom() - v / top * a.height(); };
    p.setPen(pen(withOpacity(kInk, 0.5), 1.2));
    p.drawLine(a.bottomLeft(), a.bottomRight());
    p.drawLine(a.bottomLeft(), a.topLeft());
    _text(p, QStringLiteral("0"), {a.left() - 4, a.bottom()}, labelSize, Qt::AlignRight, kGrey);
    _text(p, fsDec(top), {a.left() - 4, a.top() + 3}, labelSize, Qt::AlignRight, kGrey);
    const double below = a.bottom() + (m_compact ? 9 : 7);
    _text(p, QStringLiteral("1"), {a.left(), below}, labelSize, Qt::AlignHCenter, kGrey);
    _text(p, QString::number(slots), {a.right(), below}, labelSize, Qt::AlignRight, kGrey);
    if (m_trueMean) {
        const double y = yOf(*m_trueMean);
        _dashed(p, {a.left(), y}, {a.right(), y}, pen(rgba(0xFF1A936F), 1.6));
    }
    if (!m_means.empty()) {
        QPolygonF line;
        for (size_t i = 0; i < m_means.size(); ++i)
            line.append(QPointF(xOf(int(i)), yOf(m_means[i])));
        if (line.size() > 1) {
            p.setPen(pen(rgba(kBlue), 2.2, Qt::FlatCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(line);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(kBlue));
        for (const QPointF& pt : line)
            p.drawEllipse(pt, 2.4, 2.4);
    }
    p.restore();
}

// ---- Close-up ----

namespace {

const bio::BkShapes& sprayShapes()
{
    static const bio::BkShapes shapes(
        "fs-spray",
        {"M4,0 H37",
         "T0.8829 -0.4695 0.4695 0.8829 3.1423 4.2031;O10 -4.2 5.2 2.86",
         "T0.8829 0.4695 -0.4695 0.8829 3.1423 -4.2031;O10 4.2 5.2 2.86",
         "T0.8829 -0.4695 0.4695 0.8829 3.8446 7.0199;O16 -4.2 4.8 2.64",
         "T0.8829 0.4695 -0.4695 0.8829 3.8446 -7.0199;O16 4.2 4.8 2.64",
         "T0.8829 -0.4695 0.4695 0.8829 4.5469 9.8368;O22 -4.2 4.2 2.31",
         "T0.8829 0.4695 -0.4695 0.8829 4.5469 -9.8368;O22 4.2 4.2 2.31",
         "T0.8829 -0.4695 0.4695 0.8829 5.2492 12.6536;O28 -4.2 3.6 1.98",
         "T0.8829 0.4695 -0.4695 0.8829 5.2492 -12.6536;O28 4.2 3.6 1.98",
         "T0.8829 -0.4695 0.4695 0.8829 5.8345 15.0009;O33 -4.2 3 1.65",
         "T0.8829 0.4695 -0.4695 0.8829 5.8345 -15.0009;O33 4.2 3 1.65",
         "O37 0 4 2.4",
         "O0 0 24 24",
         "O-8 -10 2 2|O6 -14 1.6 1.6|O-14 2 1.6 1.6",
         "O0 0 5 5"});
    return shapes;
}

QPainterPath blade(double c1x, double c1y, double tx, double ty, double c2x, double c2y)
{
    QPainterPath path;
    path.moveTo(0, 0);
    path.quadTo(c1x, c1y, tx, ty);
    path.quadTo(c2x, c2y, 0, 0);
    path.closeSubpath();
    return path;
}

// The tussock's 76 blades: an outer ring of 46 long blades (30 to 42 units) and an inner ring of
// 30 shorter ones (16 to 30), each once round the circle; the rings' first and last blades are
// the drawn originals, the rest laid out between them by a fixed pattern of lengths and bends.
const std::vector<QPainterPath>& tussockBlades()
{
    static const std::vector<QPainterPath> blades = [] {
        std::vector<QPainterPath> out;
        out.reserve(78);
        const auto ring = [&out](int count, int first, double minLength, double maxLength,
                                 double width) {
            for (int i = 0; i < count; ++i) {
                const int n = first + i;
                const double angle = 2 * kPi * i / count + 0.05 * std::sin(n * 1.7);
                const double length =
                    minLength + (maxLength - minLength) * (0.5 + 0.5 * std::sin(n * 2.3 + 0.4));
                const double bend = width * (0.6 + 0.4 * std::cos(n * 1.1));
                const double c = std::cos(angle), s = std::sin(angle);
                const auto at = [&](double along, double across) {
                    return QPointF(along * c - across * s, along * s + across * c);
                };
                const QPointF tip = at(length, 0);
                const QPointF c1 = at(length / 2, bend);
                const QPointF c2 = at(length / 2, -bend * 0.8);
                out.push_back(blade(c1.x(), c1.y(), tip.x(), tip.y(), c2.x(), c2.y()));
            }
        };
        ring(46, 0, 30, 42, 1.6);
        ring(30, 46, 16, 30, 1.4);
        out[0] = blade(15.99, 1.68, 31.82, -0.44, 15.86, -1.52);
        out[1] = blade(18.17, 1.55, 36.44, 0.43, 18.28, -1.65);
        out[45] = blade(18.66, -1.03, 37.23, -3.85, 18.51, -4.23);
        out[46] = blade(10.23, 2.17, 20.77, 2.12, 10.62, -0.6);
        out[75] = blade(8.92, -1.01, 17.84, -2.87, 8.93, -3.81);
        QPainterPath base;
        base.addEllipse(QPointF(0, 0), 12, 12);
        out.push_back(base);
        QPainterPath centre;
        centre.addEllipse(QPointF(0, 0), 4, 4);
        out.push_back(centre);
        return out;
    }();
    return blades;
}

void paintTussockTop(QPainter& p, const BioKitLook& lk)
{
    bio::bkSoftOval(p, lk, QRectF(-36, -36, 72, 72), 0x80A5C46A, 2);
    bio::bkSoftOval(p, lk, QRectF(-24, -24, 48, 48), 0x8C8DAE55, 2);
    const auto& b = tussockBlades();
    bio::bkFill(p, lk, b[76], 0xB27E9A4A);
    const QRgb outer[3] = {0xFF8DAE55, 0xFFA5C46A, 0xFF7E9A4A};
    const QRgb inner[3] = {0xFFB5D07E, 0xFFA5C46A, 0xFFC9DE98};
    for (int i = 0; i < 76; ++i) {
        bio::bkFill(p, lk, b[size_t(i)], i < 46 ? outer[i % 3] : inner[(i - 46) % 3]);
        bio::bkStroke(p, lk, b[size_t(i)], 0x522A1F1D, 0.6, bio::bk_style::roundJoin);
    }
    bio::bkFill(p, lk, b[77], 0xFF8A7A58);
    bio::bkStroke(p, lk, b[77], 0x732A1F1D, 0.7);
}

void paintWormwoodTop(QPainter& p, const BioKitLook& lk)
{
    const auto& s = sprayShapes();
    bio::bkSoftOval(p, lk, QRectF(-34 + 2, -34 + 3, 68, 68), 0x292A1F1D, 2);
    bio::bkFill(p, lk, s[12], 0xFF7F9C86);
    const double turns[9] = {0, 48, 80, 128, 160, 208, 240, 288, 320};
    for (int k = 0; k < 9; ++k) {
        p.save();
        p.rotate(turns[k]);
        bio::bkStroke(p, lk, s[0], 0xFF5F7F66, 1.6, bio::bk_style::roundCap);
        for (int i = 1; i <= 11; ++i) {
            bio::bkFill(p, lk, s[i], k % 2 == 1 ? 0xFFB3C8B5 : 0xFF9DB7A0);
            bio::bkStroke(p, lk, s[i], 0x992A1F1D, 0.8);
        }
        p.restore();
    }
    bio::bkFill(p, lk, s[13], 0xCCDCE7DD);
    bio::bkFill(p, lk, s[14], 0xFF8A7A68);
    bio::bkStroke(p, lk, s[14], 0x992A1F1D, 0.9);
}

// Every tussock is the same clump, scaled to its radius and turned, and every bush the same
// spray at the quadrat's one bush size. Drawing their blades and leaves for each of the hundred-odd
// plants of a new quadrat froze the close-up for a visible moment, so each is blitted from a kept
// image placed on a whole pixel: a tussock's per radius step (8 % apart) and turn (12, 30 degrees
// apart), a bush's per size and its place in the quadrat's list (which sets its turn). A tussock's
// radius and turn are random draws, so the nearest step cannot be told from the exact one.
constexpr int kTussockTurns = 12;
const double kTussockStep = std::log(1.08);

struct FigureKey {
    bool bush;
    int size, turn, ratio;
    bool operator==(const FigureKey&) const = default;
};

struct FigureKeyHash {
    size_t operator()(const FigureKey& k) const
    {
        return qHashMulti(0, k.bush, k.size, k.turn, k.ratio);
    }
};

struct FigureSprite {
    QImage image;
    int half = 0;  // device pixels from the image's corner to the figure's centre
};

// The figures' images grow with the square of the pixel ratio: at ratio 2 a small quadrat's
// tussocks alone take about four times what they take at ratio 1, and a store sized for ratio 1
// would empty itself while one close-up is being built. High-ratio figures have a store of their
// own, four times as large.
ui::SpriteStore<FigureKey, FigureSprite, FigureKeyHash>& figureStore(int ratioPercent)
{
    static ui::SpriteStore<FigureKey, FigureSprite, FigureKeyHash> store(12'000'000);
    static ui::SpriteStore<FigureKey, FigureSprite, FigureKeyHash> sharp(48'000'000);
    return ratioPercent > 150 ? sharp : store;
}

}  // namespace

FsSpriteCounts fsFigureSprites(double ratio)
{
    auto& store = figureStore(int(std::lround(ratio * 100)));
    return {store.size(), store.rendered()};
}

namespace {

FigureKey tussockKey(double radiusPx, double turn01, double ratio)
{
    return {false, int(std::lround(std::log(std::max(radiusPx, 0.5)) / kTussockStep)),
            int(std::lround(turn01 * kTussockTurns)) % kTussockTurns, int(std::lround(ratio * 100))};
}

FigureKey bushKey(double bushRadiusPx, int place, double ratio)
{
    return {true, int(std::lround(bushRadiusPx * 100)), place, int(std::lround(ratio * 100))};
}

// The figure's scale from its drawing units, and how far its drawing reaches from its centre, in
// those units (a tussock's blades reach 42, its shade 40; a bush's shade 41, its leaves 40; both
// with half a stroke more).
double figureScale(const FigureKey& key)
{
    return key.bush ? 0.95 * key.size / 100.0 / 37 : std::exp(key.size * kTussockStep) / 36;
}

// The figure of `key` drawn in full, centred on `centre`.
void paintFigureAt(QPainter& p, const FigureKey& key, QPointF centre)
{
    p.save();
    p.translate(centre);
    if (key.bush)
        p.rotate(0.7 * double(key.turn) * 180 / kPi);
    else
        p.rotate(360.0 * key.turn / kTussockTurns);
    const double k = figureScale(key);
    p.scale(k, k);
    if (key.bush)
        paintWormwoodTop(p, look());
    else
        paintTussockTop(p, look());
    p.restore();
}

FigureSprite figureSprite(const FigureKey& key)
{
    return figureStore(key.ratio).get(key, [&] {
        const double ratio = key.ratio / 100.0;
        const double reach = (key.bush ? 44 : 43) * figureScale(key) * ratio;
        FigureSprite s;
        s.half = int(std::ceil(reach)) + 2;
        s.image = QImage(2 * s.half, 2 * s.half, QImage::Format_ARGB32_Premultiplied);
        s.image.fill(Qt::transparent);
        {
            QPainter q(&s.image);
            q.setRenderHint(QPainter::Antialiasing);
            q.scale(ratio, ratio);
            paintFigureAt(q, key, QPointF(s.half / ratio, s.half / ratio));
        }
        s.image.setDevicePixelRatio(ratio);
        return s;
    });
}

void blitFigure(QPainter& q, const FigureKey& key, QPointF centre)
{
    const FigureSprite sprite = figureSprite(key);
    const double half = sprite.half / (key.ratio / 100.0);
    q.drawImage(ui::nearestPixel(q, centre - QPointF(half, half)), sprite.image);
}

void zoomFrame(QPainter& p, const QRectF& rect, double b)
{
    const QRectF outer = rect.adjusted(1, 1, -1, -1);
    const QRectF inner = rect.adjusted(b + 1, b + 1, -b - 1, -b - 1);
    QPainterPath outerPath;
    outerPath.addRoundedRect(outer, 6, 6);
    QPainterPath innerPath;
    innerPath.addRect(inner);
    QPainterPath board = outerPath;
    board.addPath(innerPath);
    board.setFillRule(Qt::OddEvenFill);
    p.setPen(pen(rgba(0x998A6A3A), 1.2));
    p.setBrush(rgba(kWood));
    p.drawPath(board);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(rgba(0x8CFFFFFF), 1.6, Qt::RoundCap));
    p.drawLine(QPointF(outer.left() + 6, outer.top() + 1.2), QPointF(outer.right() - 6, outer.top() + 1.2));
    p.drawLine(QPointF(outer.left() + 1.2, outer.top() + 6), QPointF(outer.left() + 1.2, outer.bottom() - 6));
    // A few grain strokes along each board, a third and two thirds across it.
    p.setPen(pen(rgba(0x738A6A3A), 1, Qt::RoundCap));
    const double w = outer.width();
    const double h = outer.height();
    for (double f : {0.35, 0.65}) {
        const double t = b * f;
        p.drawLine(QPointF(outer.left() + 0.18 * w, outer.top() + 1 + t), QPointF(outer.left() + 0.42 * w, outer.top() + 1 + t));
        p.drawLine(QPointF(outer.left() + 0.55 * w, outer.bottom() - 1 - t), QPointF(outer.left() + 0.8 * w, outer.bottom() - 1 - t));
        p.drawLine(QPointF(outer.left() + 1 + t, outer.top() + 0.5 * h), QPointF(outer.left() + 1 + t, outer.top() + 0.75 * h));
        p.drawLine(QPointF(outer.right() - 1 - t, outer.top() + 0.2 * h), QPointF(outer.right() - 1 - t, outer.top() + 0.45 * h));
    }
    p.setPen(pen(rgba(kInk), 2));
    p.drawPath(outerPath);
    p.setPen(pen(rgba(kInk), 1.3));
    p.drawRect(inner);
    p.setPen(pen(withOpacity(kInk, 0.6), 1));
    p.drawLine(QPointF(inner.left(), outer.top()), inner.topLeft());
    p.drawLine(QPointF(inner.right(), outer.top()), inner.topRight());
    p.drawLine(QPointF(inner.left(), outer.bottom()), inner.bottomLeft());
    p.drawLine(QPointF(inner.right(), outer.bottom()), inner.bottomRight());
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(0xFF59626A));
    const double nail = std::max(1.3, 0.2 * b);
    for (QPointF c : {QPointF(outer.left() + b / 2, outer.top() + b / 2),
                      QPointF(outer.right() - b / 2, outer.top() + b / 2),
                      QPointF(outer.left() + b / 2, outer.bottom() - b / 2),
                      QPointF(outer.right() - b / 2, outer.bottom() - b / 2)})
        p.drawEllipse(c, nail, nail);
}

// The close-up's plants (sand, specks, tussocks, bushes) as an image in device pixels, one per
// quadrat and size: drawn once when the learner lays the quadrat, blitted on every later paint.
struct ZoomKey {
    int seed, bushes, tufts, qx2, qy2;
    bool large;
    int w, h, ratio;
    bool operator==(const ZoomKey&) const = default;
};

struct ZoomKeyHash {
    size_t operator()(const ZoomKey& k) const
    {
        return qHashMulti(0, k.seed, k.bushes, k.tufts, k.qx2, k.qy2, k.large, k.w, k.h, k.ratio);
    }
};

struct ZoomSprite {
    QImage image;
};

ui::SpriteStore<ZoomKey, ZoomSprite, ZoomKeyHash>& zoomStore()
{
    static ui::SpriteStore<ZoomKey, ZoomSprite, ZoomKeyHash> store(8'000'000);
    return store;
}

template <class Draw>
const QImage& zoomPlants(const ZoomKey& key, QSizeF size, double ratio, Draw&& draw)
{
    static thread_local ZoomSprite last;
    last = zoomStore().get(key, [&] {
        QImage image(std::max(1, int(std::ceil(size.width() * ratio))),
                     std::max(1, int(std::ceil(size.height() * ratio))),
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter q(&image);
            q.setRenderHint(QPainter::Antialiasing);
            draw(q, BioKitLook::standard());
        }
        return ZoomSprite{image};
    });
    return last.image;
}

}  // namespace

FsZoomPainter::FsZoomPainter(std::shared_ptr<const FsField> field, FsQuadrat quadrat,
                             std::set<int> counted, bool coverMode, std::set<int> marked)
    : m_field(std::move(field))
    , m_quadrat(std::move(quadrat))
    , m_counted(std::move(counted))
    , m_cover(coverMode)
    , m_marked(std::move(marked))
{
}

double FsZoomPainter::bushRadiusPx(const FsQuadrat& quadrat, QSizeF size)
{
    return fieldsampling::bushRadiusPx(quadrat.size, size.width());
}

std::vector<int> FsZoomPainter::tussocksShown() const
{
    std::vector<int> shown;
    if (!m_field)
        return shown;
    const double s = fsQuadSide(m_quadrat.size);
    const double qx = m_quadrat.x;
    const double qy = m_quadrat.y;
    const auto& tufts = m_field->tufts();
    for (size_t i = 0; i < tufts.size(); ++i) {
        const FsTuft& t = tufts[i];
        if (t.x + t.r < qx || t.x - t.r > qx + s || t.y + t.r < qy || t.y - t.r > qy + s)
            continue;
        shown.push_back(int(i));
    }
    return shown;
}

void FsZoomPainter::plants(QPainter& q, QSizeF size) const
{
    if (!m_field)
        return;
    const double W = size.width();
    const double H = size.height();
    const double s = fsQuadSide(m_quadrat.size);
    const double qx = m_quadrat.x;
    const double qy = m_quadrat.y;
    const double e = W / 236;
    const double R = bushRadiusPx(m_quadrat, size);
    const auto toView = [&](double x, double y) {
        return QPointF((x - qx) / s * W, (1 - (y - qy) / s) * H);
    };
    const QRectF view(0, 0, W, H);
    const auto& bushes = m_field->bushes();
    q.save();
    q.setRenderHint(QPainter::Antialiasing);
    q.fillRect(view, rgba(kSand));
    const double n0 = 31.0 * double(fsRound(997 * qx)) + double(fsRound(991 * qy))
                      + (m_quadrat.size == FsQuadSize::large ? 7 : 0);
    q.setPen(Qt::NoPen);
    q.setBrush(rgba(0xB3C9B48E));
    for (int i = 0; i < 90; ++i) {
        const double n = n0 + i;
        const double r = (hashOf(n, 3) + 0.6) * e;
        q.drawEllipse(QPointF(hashOf(n, 1) * W, hashOf(n, 2) * H), r, r);
    }
    const auto& tufts = m_field->tufts();
    for (int i : tussocksShown()) {
        const FsTuft& t = tufts[size_t(i)];
        paintTussock(q, t.r / s * W, hashOf(i, 5), toView(t.x, t.y), true);
    }
    for (size_t j = 0; j < m_quadrat.bushIdx.size(); ++j) {
        const int idx = m_quadrat.bushIdx[j];
        if (idx < 0 || idx >= int(bushes.size()))
            continue;
        paintBush(q, R, int(j), toView(bushes[size_t(idx)].x, bushes[size_t(idx)].y), true);
    }
    q.restore();
}

namespace {

double ratioOf(const QPainter& p)
{
    return p.device() ? p.device()->devicePixelRatioF() : 1.0;
}

void paintFigure(QPainter& p, const FigureKey& key, QPointF centre, bool kept)
{
    if (kept) {
        blitFigure(p, key, centre);
        return;
    }
    const FigureSprite sprite = figureSprite(key);
    const double half = sprite.half / (key.ratio / 100.0);
    const QPointF corner = ui::nearestPixel(p, centre - QPointF(half, half));
    paintFigureAt(p, key, corner + QPointF(half, half));
}

}  // namespace

void FsZoomPainter::paintTussock(QPainter& p, double radiusPx, double turn, QPointF centre, bool kept)
{
    paintFigure(p, tussockKey(radiusPx, turn, ratioOf(p)), centre, kept);
}

void FsZoomPainter::paintBush(QPainter& p, double bushRadiusPx, int place, QPointF centre, bool kept)
{
    paintFigure(p, bushKey(bushRadiusPx, place, ratioOf(p)), centre, kept);
}

void FsZoomPainter::keptPlants(QPainter& p, QSizeF size) const
{
    // Steps 1–4 (sand, specks, tussocks, bushes) depend only on the field, the quadrat and the
    // size: one kept image per quadrat, so a tick or a marked cell repaints only the marks.
    if (!m_field)
        return;
    const double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QImage& image = zoomPlants(
        ZoomKey{m_field->seed(), int(m_field->bushes().size()), int(m_field->tufts().size()),
                int(std::lround(m_quadrat.x * 2)), int(std::lround(m_quadrat.y * 2)),
                m_quadrat.size == FsQuadSize::large, int(std::lround(size.width() * 100)),
                int(std::lround(size.height() * 100)), int(std::lround(ratio * 100))},
        size, ratio, [&](QPainter& q, const BioKitLook&) { plants(q, size); });
    p.drawImage(ui::nearestPixel(p, QPointF(0, 0)), image);
}

void FsZoomPainter::paint(QPainter& p, QSizeF size) const
{
    if (!m_field)
        return;
    const double W = size.width();
    const double H = size.height();
    const double s = fsQuadSide(m_quadrat.size);
    const double qx = m_quadrat.x;
    const double qy = m_quadrat.y;
    const double e = W / 236;
    const double b = std::max(6.0, 0.03 * W);
    const double R = bushRadiusPx(m_quadrat, size);
    const auto toView = [&](double x, double y) {
        return QPointF((x - qx) / s * W, (1 - (y - qy) / s) * H);
    };
    const QRectF view(0, 0, W, H);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(view, 6, 6);
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    const auto& bushes = m_field->bushes();
    keptPlants(p, size);
    const double g = W / 10;
    const double kh = H / 10;
    if (m_cover) {
        for (int c : m_marked) {
            if (c < 0 || c > 99)
                continue;
            const QRectF cell((c % 10) * g, (9 - c / 10) * kh, g, kh);
            p.setBrush(Qt::NoBrush);
            if (!m_quadrat.cells[size_t(c)]) {
                p.setPen(pen(rgba(0xFFD94B3D), 2));
                p.drawRect(cell.adjusted(1.5, 1.5, -1.5, -1.5));
            } else {
                p.fillRect(cell, rgba(0x38FFFFFF));
                p.setPen(pen(rgba(kOrange), 2.2));
                p.drawRect(cell.adjusted(1.2, 1.2, -1.2, -1.2));
                p.setPen(Qt::NoPen);
                p.setBrush(rgba(kOrange));
                const double dot = std::max(2.0, 0.12 * g);
                p.drawEllipse(cell.center(), dot, dot);
            }
        }
    }
    QPainterPath innerEdge;
    innerEdge.addRect(view.adjusted(b + 1, b + 1, -b - 1, -b - 1).translated(1.2 * e, 2.2 * e));
    bio::bkSoftStroke(p, look(), innerEdge, 0x242A1F1D, 3 * e, 2.5 * e);
    QPainterPath grid;
    for (int m = 1; m <= 9; ++m) {
        grid.moveTo(m * g, 0);
        grid.lineTo(m * g, H);
        grid.moveTo(0, m * kh);
        grid.lineTo(W, m * kh);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(rgba(0x472A1F1D), std::max(1.4, 2.6 * e)));
    p.drawPath(grid.translated(1.2 * e, 1.6 * e));
    p.setPen(pen(rgba(0xFFF4EFE2), std::max(1.0, 1.7 * e)));
    p.drawPath(grid);
    p.restore();
    zoomFrame(p, view, b);
    if (!m_cover) {
        const double f = 0.62 * R / 13;
        for (int idx : m_quadrat.bushIdx) {
            if (!m_counted.count(idx) || idx < 0 || idx >= int(bushes.size()))
                continue;
            const QPointF c = toView(bushes[size_t(idx)].x, bushes[size_t(idx)].y);
            p.setPen(Qt::NoPen);
            p.setBrush(withOpacity(0xFF1A936F, 0.92));
            p.drawEllipse(c, 0.62 * R, 0.62 * R);
            p.setBrush(Qt::NoBrush);
            p.setPen(pen(Qt::white, std::max(1.0, 2 * f)));
            p.drawEllipse(c, 0.62 * R, 0.62 * R);
            QPainterPath tick;
            tick.moveTo(c + QPointF(-6 * f, 0));
            tick.lineTo(c + QPointF(-1.5 * f, 5 * f));
            tick.lineTo(c + QPointF(7 * f, -5 * f));
            p.setPen(pen(Qt::white, std::max(1.8, 3.2 * f), Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(tick);
        }
    }
    p.restore();
}

// ---- Recapture ----

namespace {

const QPainterPath& trapStone()
{
    static const QPainterPath stone = bio::bkParsePath(QStringLiteral(
        "M-6,-104 Q30,-112 70,-96 Q96,-82 92,-50 Q88,-20 60,-10 Q26,0 0,-14 Q-26,-30 -30,-60 "
        "Q-32,-92 -6,-104 Z"));
    return stone;
}

void paintGround(QPainter& p, const QRectF& P, int seed)
{
    const double L = P.width();
    const double g = L / 250;
    p.save();
    QPainterPath plot;
    plot.addRoundedRect(P, 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(kSand));
    p.drawPath(plot);
    p.setClipPath(plot, Qt::IntersectClip);
    platform::app::SeededRandom rng(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
    QPainterPath tufts;
    p.setBrush(rgba(0xBFC9DA9A));
    for (int i = 0; i < 7; ++i) {
        const double cx = P.left() + rng.nextDouble() * L;
        const double cy = P.top() + rng.nextDouble() * L;
        const double hw = (0.18 + 0.2 * rng.nextDouble()) * L / 2;
        const double hh = (0.1 + 0.1 * rng.nextDouble()) * L / 2;
        p.drawEllipse(QPointF(cx, cy), hw, hh);
        const double w = 2 * hw;
        const double h = 2 * hh;
        const int count = std::clamp(int(fsRound(w * h / (L * L) * 1400)), 6, 40);
        for (int j = 0; j < count; ++j) {
            const double n = seed + 61.0 * i + j;
            const double theta = 2 * kPi * hashOf(n, 41);
            const double rho = 0.85 * std::sqrt(hashOf(n, 42));
            const QPointF base(cx + std::cos(theta) * w / 2 * rho, cy + std::sin(theta) * h / 2 * rho);
            tufts.moveTo(base);
            tufts.lineTo(base + QPointF(-1.6 * g, -4 * g));
            tufts.moveTo(base + QPointF(g, 0));
            tufts.lineTo(base + QPointF(g + 1.4 * g, -4.4 * g));
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(rgba(0xFF7E9A4A), 1.1 * g, Qt::RoundCap));
    p.drawPath(tufts);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(0xFFC9B48E));
    for (int i = 0; i < 120; ++i) {
        const double n = seed + i;
        const double r = (hashOf(n, 53) + 0.6) * g;
        p.drawEllipse(QPointF(P.left() + hashOf(n, 51) * L, P.top() + hashOf(n, 52) * L), r, r);
    }
    p.restore();
}

void paintTrapsFence(QPainter& p, const BioKitLook& lk, const QRectF& P,
                     const std::vector<QPointF>& traps, double a)
{
    const double L = P.width();
    for (const QPointF& t : traps)
        bio::bioKitPlace(p, lk, QPointF(P.left() + t.x() * L, P.top() + t.y() * L),
                         bio::paintBtPitfallTop, a / 39);
    QPainterPath wire;
    wire.addRoundedRect(P, 10, 10);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(rgba(0xFF7E868D), 3));
    p.drawPath(wire);
    p.setPen(pen(rgba(0xFFC9CED3), 1.4));
    p.drawPath(wire);
    const double r = fsFencePostRadius(L);
    const double d = (L - 2 * r) / 9;
    std::vector<QPointF> posts;
    for (int j = 0; j <= 9; ++j) {
        posts.emplace_back(P.left() + r + j * d, P.top() + r);
        posts.emplace_back(P.left() + r + j * d, P.bottom() - r);
    }
    for (int j = 1; j <= 8; ++j) {
        posts.emplace_back(P.left() + r, P.top() + r + j * d);
        posts.emplace_back(P.right() - r, P.top() + r + j * d);
    }
    for (const QPointF& c : posts) {
        p.setPen(pen(rgba(lk.ink()), 1));
        p.setBrush(rgba(0xFF8D6E63));
        p.drawEllipse(c, r, r);
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(0x80FFFFFF));
        p.drawEllipse(c + QPointF(-0.3 * r, -0.3 * r), 0.3 * r, 0.3 * r);
    }
}

// The beetle figure drawn at one of 72 headings (5° apart) and one size, as an image in device
// pixels: a plot repaints some hundreds of beetles every frame, each at its own turn, which the
// picture cache would render anew for every beetle.
constexpr int kBeetleTurns = 72;

struct BeetleKey {
    int turn;
    int scale;  // device pixels per kit unit, × 10 000
    bool operator==(const BeetleKey&) const = default;
};

struct BeetleKeyHash {
    size_t operator()(const BeetleKey& k) const { return qHashMulti(0, k.turn, k.scale); }
};

struct BeetleSprite {
    QImage image;
};

ui::SpriteStore<BeetleKey, BeetleSprite, BeetleKeyHash>& beetleSprites()
{
    static ui::SpriteStore<BeetleKey, BeetleSprite, BeetleKeyHash> store(8'000'000);
    return store;
}

int beetleTurn(double angle)
{
    const double turns = angle / (2 * kPi) * kBeetleTurns;
    const int t = int(std::lround(turns)) % kBeetleTurns;
    return t < 0 ? t + kBeetleTurns : t;
}

const QImage& beetleImage(int turn, double devicePerUnit, const BioKitLook& thin, double ratio)
{
    const BeetleKey key{turn, int(std::lround(devicePerUnit * 10000))};
    static thread_local BeetleSprite last;
    last = beetleSprites().get(key, [&] {
        // The figure reaches 62 units from its origin; room for the outline round it.
        const int half = int(std::ceil(66 * devicePerUnit)) + 2;
        QImage image(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter ip(&image);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.translate(half, half);
            ip.rotate(360.0 * turn / kBeetleTurns);
            ip.scale(devicePerUnit, devicePerUnit);
            bio::paintBaBeetle(ip, thin);
        }
        image.setDevicePixelRatio(ratio);
        return BeetleSprite{image};
    });
    return last.image;
}

}  // namespace

FsRecapturePainter::FsRecapturePainter(std::shared_ptr<const FsRecaptureSim> run,
                                       double hoursShown, double progress, double time,
                                       bool compact)
    : m_run(std::move(run))
    , m_hours(hoursShown)
    , m_progress(progress)
    , m_time(time)
    , m_compact(compact)
{
}

bool FsRecapturePainter::shows(const FsBeetle& b) const
{
    const FsMrStep step = m_run->step();
    return !(b.newcomer && (step == FsMrStep::released || step == FsMrStep::mixed)
             && m_hours < b.arrive);
}

bool FsRecapturePainter::held(const FsBeetle& b) const
{
    const FsMrStep step = m_run->step();
    return (step == FsMrStep::caught1 && b.caught1) || (step == FsMrStep::caught2 && b.caught2);
}

QPointF FsRecapturePainter::freePosition(const FsBeetle& b) const
{
    const FsMrStep step = m_run->step();
    const double u = std::clamp((m_hours - b.delay) / 3, 0.0, 1.0);
    if (b.marked && (step == FsMrStep::released || step == FsMrStep::mixed))
        return {b.relX + (b.goalX - b.relX) * u, b.relY + (b.goalY - b.relY) * u};
    if (b.marked || step != FsMrStep::mixed || b.newcomer)
        return {b.x, b.y};
    return {b.prevX + (b.x - b.prevX) * m_progress, b.prevY + (b.y - b.prevY) * m_progress};
}

std::vector<std::vector<int>> FsRecapturePainter::heldByTrap() const
{
    std::vector<std::vector<int>> byTrap(m_run->traps().size());
    const auto& beetles = m_run->beetles();
    for (size_t i = 0; i < beetles.size(); ++i) {
        const FsBeetle& b = beetles[i];
        if (!shows(b) || !held(b))
            continue;
        const int t = fsNearestTrap(m_run->traps(), {b.x, b.y});
        if (t >= 0)
            byTrap[size_t(t)].push_back(int(i));
    }
    return byTrap;
}

void FsRecapturePainter::paint(QPainter& p, QSizeF size) const
{
    if (!m_run)
        return;
    const FsRecaptureSim& run = *m_run;
    const QRectF P = fsAreaRect(size);
    const double L = P.width();
    if (L <= 0)
        return;
    const double a = std::max(4.0, 0.026 * L);
    const double s = fsBeetleUnit(L);
    const double c = 1.83 * s / 79;
    const BioKitLook thin = look().withInkScale(0.6 / (2.4 * c));
    const auto toPx = [&](QPointF u) { return QPointF(P.left() + u.x() * L, P.top() + u.y() * L); };
    // A free beetle walks inside the fence: its whole figure stays within the posts.
    const QRectF room = fsBeetleRoom(size);
    const auto freePx = [&](QPointF u) {
        return QPointF(room.left() + u.x() * room.width(), room.top() + u.y() * room.height());
    };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const int seed = run.seed();
    bio::bkCached(p, look(), keyOf("fs-mr-ground", {double(seed), P.x(), P.y(), L}),
                  [P, seed](QPainter& q, const BioKitLook&) { paintGround(q, P, seed); });
    const std::vector<QPointF> traps = run.traps();
    bio::bkCached(p, look(), keyOf("fs-mr-traps", {P.x(), P.y(), L, double(traps.size())}),
                  [P, traps, a](QPainter& q, const BioKitLook& lk) {
                      paintTrapsFence(q, lk, P, traps, a);
                  });
    // Device pixels per unit of the plot: the pixel ratio, and the scale the window's layout
    // gives the screen (a beetle's image made at that scale is copied pixel for pixel instead of
    // being resampled every frame).
    double ratio = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (const QTransform dt = p.deviceTransform();
        dt.type() == QTransform::TxScale && std::abs(dt.m11() - dt.m22()) < 1e-9 && dt.m11() > 0)
        ratio = dt.m11();
    // A beetle is its kept image at the nearest of 72 headings, blitted on a whole pixel; the
    // paint mark is drawn over it on the wing cases, at (0, 20) of the figure.
    const auto drawBeetle = [&](QPointF at, double heading, bool mark, double m) {
        const int turn = beetleTurn(heading + kPi / 2);
        const QImage& image = beetleImage(turn, c * m * ratio, thin, ratio);
        const QPointF half(image.width() / 2.0 / ratio, image.height() / 2.0 / ratio);
        p.drawImage(ui::nearestPixel(p, at) - half, image);
        if (mark) {
            const double angle = 2 * kPi * turn / kBeetleTurns;
            const QPointF spot = at + QPointF(-std::sin(angle), std::cos(angle)) * (20 * c * m);
            const double r = std::max(1.6, 0.32 * s * m);
            p.setPen(pen(rgba(kInk), 0.6));
            p.setBrush(Qt::white);
            p.drawEllipse(spot, r, r);
        }
    };
    const FsMrStep step = run.step();
    const auto& beetles = run.beetles();
    const double t = m_time;
    bool anyHeld = false;
    for (const FsBeetle& b : beetles) {
        if (!shows(b))
            continue;
        if (held(b)) {
            anyHeld = true;
            continue;
        }
        const double phi = b.heading;
        const QPointF wobble =
            QPointF(std::sin(1.1 * t + phi), std::cos(1.3 * phi + 0.9 * t)) * fsBeetleWobble(L);
        const bool mark = b.marked && (!b.lostMark || step != FsMrStep::caught2);
        drawBeetle(freePx(freePosition(b)) + wobble, phi + 0.6 * std::sin(0.5 * t + phi), mark, 1);
    }
    const auto byTrap = heldByTrap();
    if (anyHeld) {
        const QPainterPath& stone = trapStone();
        for (size_t i = 0; i < byTrap.size(); ++i) {
            if (byTrap[i].empty())
                continue;
            const QPointF centre = toPx(traps[i]);
            QPainterPath disc;
            disc.addEllipse(centre, a, a);
            QTransform placeStone;
            placeStone.translate(centre.x(), centre.y());
            placeStone.scale(a / 39, a / 39);
            const QPainterPath pit = ui::combinePaths(disc, placeStone.map(stone), ui::PathOp::Difference);
            p.save();
            p.setClipPath(pit, Qt::IntersectClip);
            for (size_t k = 0; k < byTrap[i].size(); ++k) {
                const FsBeetle& b = beetles[size_t(byTrap[i][k])];
                const double reach = 0.55 * a * std::sqrt(double(k % 6) / 6 + 0.1);
                const QPointF at = centre + QPointF(std::cos(2.4 * k), std::sin(2.4 * k)) * reach;
                const bool mark = step == FsMrStep::caught2 && b.marked && !b.lostMark;
                drawBeetle(at, b.heading, mark, 0.8);
            }
            p.restore();
        }
    }
    if (step == FsMrStep::caught1 || step == FsMrStep::caught2) {
        const double fontSize = m_compact ? 12.1 : 8.5;
        for (size_t i = 0; i < traps.size(); ++i) {
            const int j = int(byTrap[i].size());
            const double w = m_compact ? (j < 10 ? 15 : 21) : (j < 10 ? 13 : 17);
            const double h = m_compact ? 15 : 12;
            const QPointF centre = toPx(traps[i]) + QPointF(1.25 * a, 1.1 * a);
            p.setPen(pen(rgba(kInk), 1));
            p.setBrush(Qt::white);
            p.drawRoundedRect(QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h), 6, 6);
            _text(p, QString::number(j), centre, fontSize, Qt::AlignHCenter, kInk, 900);
        }
    }
    p.restore();
}

// ---- Belt transect ----

namespace {

void paintLand(QPainter& p, const BioKitLook& lk, const FsTransectLayout& L)
{
    const double W = L.land.width();
    const double LB = L.land.bottom();
    const double LH = L.land.height();
    const double u = LH / 290;
    const double s = 1.25 * u;
    const double hz = L.land.top() + 0.3 * LH;
    const double xs = L.xFor(0);
    const double m = L.groundY(0) + 1;
    const double dEdge = (W - L.x0) / (L.x1 - L.x0) * 30;
    const double t = dEdge + 0.5;
    const double band = L.band();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    for (double x = -10 * u; x < W; x += 600 * s - 1)
        bio::bioKitPlace(p, lk, QPointF(x, hz - 10.5 * u + 74 * s), bio::paintBsSteppe, s);
    static const bio::BkGradient meadow{false, 0, 0, 0, 1, {0xFFD3DDAB, 0xFFC6D49A}, {0, 1}};
    bio::bkGradRect(p, lk, QRectF(QPointF(0, hz), QPointF(W, LB)), meadow);
    p.setPen(pen(rgba(0xFFC3CF98), 1.2));
    p.drawLine(QPointF(0, hz + 0.5), QPointF(W, hz + 0.5));
    QPainterPath specks;
    const int nSpecks = int(fsRound(W / 6));
    for (int i = 0; i < nSpecks; ++i) {
        const double x = hashOf(i, 11) * W;
        const double y = hz + 3 + hashOf(i, 12) * (LB - hz - 3);
        specks.moveTo(x, y);
        specks.lineTo(x - 0.5, y - 2);
        specks.moveTo(x + 1, y);
        specks.lineTo(x + 1.5, y - 1.8);
    }
    p.setPen(pen(rgba(0xB38DAE55), 0.8, Qt::RoundCap));
    p.drawPath(specks);
    const QPointF control(0.8 * xs, m + 0.75 * (LB - m));
    QPainterPath lake;
    lake.moveTo(0, m);
    lake.lineTo(xs + 2, m);
    lake.quadTo(control, QPointF(0.72 * xs, LB));
    lake.lineTo(0, LB);
    lake.closeSubpath();
    static const bio::BkGradient water{false, 0, 0, 0, 1, {0xFFB4D3EA, 0xFF7FB3DD}, {0, 1}};
    bio::bkGradFill(p, lk, lake, water, QRectF(QPointF(0, m), QPointF(xs + 2, LB)));
    p.setPen(pen(rgba(0xCCFFFFFF), 1.6));
    p.drawLine(QPointF(0, m), QPointF(xs, m));
    p.setPen(pen(rgba(0x8CFFFFFF), 1.2, Qt::RoundCap));
    p.drawLine(QPointF(0.12 * xs, m + 3), QPointF(0.4 * xs, m + 3));
    p.drawLine(QPointF(0.5 * xs, m + 5.5), QPointF(0.7 * xs, m + 5.5));
    QPainterPath slope;
    slope.moveTo(0.72 * xs, LB);
    slope.quadTo(control, QPointF(xs + 2, m));
    for (double d = 0; d <= t; d += 1)
        slope.lineTo(L.xFor(d), L.groundY(d));
    slope.lineTo(W, LB);
    slope.closeSubpath();
    static const bio::BkGradient earth{false, 0, 0, 0, 1, {0xFFC8B38D, 0xFFB49A72}, {0, 1}};
    bio::bkGradFill(p, lk, slope, earth, QRectF(QPointF(0, L.groundY(dEdge)), QPointF(W, LB)));
    QPainterPath veg;
    veg.moveTo(xs - 5, L.groundY(0) + 2);
    for (double d = 0; d <= t; d += 1)
        veg.lineTo(L.xFor(d), L.groundY(d));
    for (double d = std::floor(t); d >= 0; d -= 1)
        veg.lineTo(L.xFor(d), L.groundY(d) + band);
    veg.lineTo(xs - 8, L.groundY(0) + band + 1);
    veg.closeSubpath();
    static const bio::BkGradient lush{false, 0, 0, 1, 0, {0xFFB9D58C, 0xFFC9D49C, 0xFFD8D2B4},
                                      {0, 0.55, 1}};
    bio::bkGradFill(p, lk, veg, lush, QRectF(QPointF(L.x0, 0), QPointF(L.x1, LB)));
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(0xCCA8A29A));
    const int nPebbles = int(fsRound(W / 14));
    for (int j = 0; j < nPebbles; ++j) {
        const double f = hashOf(j, 21) * dEdge / 30;
        const double x = L.x0 + f * (L.x1 - L.x0);
        const double y = L.groundY(30 * f) + (0.25 + 0.6 * hashOf(j, 22)) * band;
        const double r = 0.8 + hashOf(j, 23);
        p.drawEllipse(QRectF(x - r, y - 0.55 * r, 2 * r, 1.1 * r));
    }
    const double q = (L.x1 - L.x0) / 606;
    for (int spot = 0; spot < 60; ++spot) {
        const double d = 0.25 + 0.5 * spot;
        const double n = double(fsRound(4 * d));
        const double cS = fsLessonAt(kFsTransectCover[0], d);
        const double cG = fsLessonAt(kFsTransectCover[1], d);
        const double cW = fsLessonAt(kFsTransectCover[2], d);
        const double total = cS + cG + cW;
        if (!(total > 0) || 55 * hashOf(n, 34) > total)
            continue;
        const double r = hashOf(n, 35) * total;
        bio::BioKitFigure figure = bio::paintBpArtemisia;
        double scale = q * 0.17;
        if (r < cS) {
            figure = bio::paintBpSedge;
            scale = q * 0.14;
        } else if (r < cS + cG) {
            figure = bio::paintBpWheatgrass;
            scale = q * 0.14;
        }
        scale *= 0.8 + 0.3 * hashOf(n, 33);
        const QPointF base(L.xFor(d) + 3 * (hashOf(n, 32) - 0.5), L.groundY(d) + 0.2 * band);
        bio::bioKitPlace(p, lk, base, figure, scale, hashOf(n, 31) < 0.5, 0,
                         0.62 * bio::bioKitInkScale(scale));
    }
    const QPointF A(L.xFor(0), L.tapeY(0));
    const QPointF B(L.xFor(30), L.tapeY(30));
    const double len = std::hypot(B.x() - A.x(), B.y() - A.y());
    const double tw = std::max(3.0, 0.4 * band);
    p.save();
    p.translate(A);
    p.rotate(std::atan2(B.y() - A.y(), B.x() - A.x()) * 180 / kPi);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(0xFFE2B93B));
    p.drawRect(QRectF(0, -tw / 2, len, tw));
    p.setPen(pen(rgba(0x8CFFFFFF), 0.7));
    p.drawLine(QPointF(1, -tw / 2 + 0.7), QPointF(len - 1, -tw / 2 + 0.7));
    for (int j = 1; j <= 59; ++j) {
        const double x = j * len / 60;
        QPainterPath tick;
        if (j % 10 == 0) {
            tick.moveTo(x, -tw / 2);
            tick.lineTo(x, tw / 2);
            bio::bkInk(p, lk, tick, 0.9);
        } else {
            tick.moveTo(x, -tw / 2);
            tick.lineTo(x, -tw / 2 + 0.45 * tw);
            bio::bkInk(p, lk, tick, 0.5);
        }
    }
    QPainterPath edges;
    edges.moveTo(0, -tw / 2);
    edges.lineTo(len, -tw / 2);
    edges.moveTo(0, tw / 2);
    edges.lineTo(len, tw / 2);
    bio::bkInk(p, lk, edges, 0.7);
    p.restore();
    bio::bioKitPlace(p, lk, QPointF(L.xFor(0) - 2, L.tapeY(0) + 1), bio::paintBtPeg, 0.42 * 0.85 * q);
    bio::bioKitPlace(p, lk, QPointF(L.xFor(30) + 2, L.tapeY(30) + 1), bio::paintBtPeg, 0.42 * 0.85 * q);
    p.restore();
}

}  // namespace

FsTransectPainter::FsTransectPainter(FsTransectSim sim, std::optional<int> selected, bool compact)
    : m_sim(std::move(sim))
    , m_selected(selected)
    , m_compact(compact)
{
}

void FsTransectPainter::paint(QPainter& p, QSizeF size) const
{
    const FsTransectLayout L(size, m_compact);
    const double LB = L.land.bottom();
    const auto& readings = m_sim.readings();
    const int n = int(readings.size());
    const bool cp = m_compact;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    p.save();
    p.setClipRect(L.land, Qt::IntersectClip);
    bio::bkCached(p, look(), keyOf("fs-land", {size.width(), size.height(), cp ? 1.0 : 0.0}),
                  [L](QPainter& q, const BioKitLook& lk) { paintLand(q, lk, L); });
    const double pxPerM = (L.x1 - L.x0) / 30;
    const std::vector<double> st = m_sim.stations();
    const double spacing = st.size() >= 2 ? (st[1] - st[0]) * pxPerM : 10 * pxPerM;
    const double qw = std::min(0.7 * spacing, 1.6 * pxPerM);
    const double qh = 84 * qw / 344;
    const double fh = std::max(qh + 7, 9.0);
    for (int i = 0; i < int(st.size()); ++i) {
        const double d = st[size_t(i)];
        const QPointF at(L.xFor(d), L.tapeY(d));
        const BioKitLook lk = i < n ? look() : look().faded(0.5);
        const double scale = qw / 344;
        const double ink = 0.6 * bio::bioKitInkScale(scale);
        bio::bioKitPlace(p, lk, at, bio::paintBtQuadratPerspBack, scale, false, 0, ink);
        bio::bioKitPlace(p, lk, at, bio::paintBtQuadratPerspFront, scale, false, 0, ink);
        if (i == n) {
            p.setPen(pen(rgba(kOrange), 2.4));
            p.setBrush(Qt::NoBrush);
            const QPointF c(at.x(), at.y() + 0.05 * qh);
            p.drawRoundedRect(QRectF(c.x() - (qw + 8) / 2, c.y() - fh / 2, qw + 8, fh), 4, 4);
        }
    }
    p.restore();
    _text(p, QStringLiteral("Нуур"), {L.x0 / 2, cp ? LB - 9 : LB - 8}, cp ? 12.1 : 9,
          Qt::AlignHCenter, 0xFFFFFFFF, 900);
    const char* names[3] = {"Улалж", "Үетэн өвс", "Шарилж"};
    const double t = 0.47 * L.rowH;
    for (FsSpecies species : kFsSpecies) {
        const size_t k = size_t(species);
        const double yc = L.rowCenter[k];
        _text(p, QString::fromUtf8(names[k]), {4, yc}, cp ? 12.1 : 10, Qt::AlignLeft,
              species == FsSpecies::grass ? kFsGrassLabel : kFsSpeciesColors[k], 900);
        p.setPen(pen(withOpacity(kInk, 0.3), 1));
        p.drawLine(QPointF(L.x0, yc), QPointF(L.x1, yc));
        if (n > 0) {
            QPolygonF kite;
            for (const FsReading& r : readings)
                kite.append(QPointF(L.xFor(r.dist), yc - r.coverOf(species) / 100.0 * t));
            for (int i = n - 1; i >= 0; --i) {
                const FsReading& r = readings[size_t(i)];
                kite.append(QPointF(L.xFor(r.dist), yc + r.coverOf(species) / 100.0 * t));
            }
            p.setPen(pen(rgba(kInk), 1.1, Qt::FlatCap, Qt::RoundJoin));
            p.setBrush(withOpacity(kFsSpeciesColors[k], 0.85));
            p.drawPolygon(kite);
        }
    }
    const QRectF M = L.moist;
    _text(p, QString::fromUtf8("Чийг, %"), {4, M.center().y()}, cp ? 12.1 : 10, Qt::AlignLeft,
          kBlue, 900);
    p.setPen(pen(withOpacity(kInk, 0.3), 1));
    p.drawLine(M.bottomLeft(), M.bottomRight());
    _text(p, QStringLiteral("80"), {L.x0 - 3, M.top() + (cp ? 5 : 3)}, cp ? 12.1 : 8.5,
          Qt::AlignRight, kGrey);
    _text(p, QStringLiteral("0"), {L.x0 - 3, M.bottom() - (cp ? 5 : 3)}, cp ? 12.1 : 8.5,
          Qt::AlignRight, kGrey);
    if (n > 0) {
        QPolygonF line;
        for (const FsReading& r : readings)
            line.append(QPointF(L.xFor(r.dist), M.bottom() - r.moisture / 80.0 * M.height()));
        p.setBrush(Qt::NoBrush);
        p.setPen(pen(rgba(kBlue), 2));
        p.drawPolyline(line);
        p.setPen(Qt::NoPen);
        p.setBrush(rgba(kBlue));
        for (const QPointF& pt : line)
            p.drawEllipse(pt, 2.6, 2.6);
    }
    if (m_selected && *m_selected >= 0 && *m_selected < n) {
        const double x = L.xFor(readings[size_t(*m_selected)].dist);
        _dashed(p, {x, LB + 2}, {x, L.axisY}, pen(rgba(kOrange), 1.6), 4, 3);
    }
    p.setPen(pen(rgba(kInk), 1.4));
    p.drawLine(QPointF(L.x0, L.axisY), QPointF(L.x1, L.axisY));
    for (int d = 0; d <= 30; d += 5) {
        p.setPen(pen(rgba(kInk), 1.2));
        p.drawLine(QPointF(L.xFor(d), L.axisY), QPointF(L.xFor(d), L.axisY + 3));
        _text(p, QString::number(d), {L.xFor(d), L.axisY + (cp ? 10 : 9)}, cp ? 12.1 : 8.5,
              Qt::AlignHCenter, kGrey);
    }
    // The axis title, on two lines, ends well left of the 0 m tick under the axis, so that the
    // two read apart («From shore, m» and «0», not «From shore, m0»).
    _text(p, QString::fromUtf8("Эргээс\nзай, м"), {L.x0 - 8, L.axisY + (cp ? 9 : 10)}, cp ? 12.1 : 8.5,
          Qt::AlignRight, kGrey);
    p.restore();
}

}  // namespace zirvel::fieldsampling
