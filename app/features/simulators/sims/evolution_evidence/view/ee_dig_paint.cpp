#include "app/features/simulators/sims/evolution_evidence/view/ee_dig_paint.h"

#include "app/features/simulators/sims/evolution_evidence/view/ee_stage_paint.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_fossils.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace zirvel::bio;

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kSand = 0xFFEAD9B2;
constexpr QRgb kGrain = 0xFFB89B68;
constexpr QRgb kRed = 0xFFD94B3D;
constexpr QRgb kBlue = 0xFF3D84C6;
constexpr QRgb kGreen = 0xFF1A936F;
constexpr std::array<QRgb, 6> kRock{0xFF6F6658, 0xFF5E7F96, 0xFF8E9F86,
                                    0xFFD9CFB4, 0xFFD7743F, 0xFFB8A58E};

// The slice of the strata figure that tiles each layer: figure heights y0..y1, shifted left by d.
struct Slice {
    double y0, y1, d;
};
constexpr std::array<Slice, 6> kSlices{{{-29, -5, 40},
                                        {-59, -39, 120},
                                        {-95, -69, 10},
                                        {-121, -105, 200},
                                        {-157, -131, 60},
                                        {-181, -167, 250}}};

// The ground surface's heights in surface units.
constexpr std::array<double, 17> kSurface{18.0, 18.2, 20.9, 17.9, 17.3, 15.1, 15.3, 16.2, 19.4,
                                          18.7, 20.3, 16.9, 16.0, 14.9, 16.2, 17.1, 20.5};

struct Puff {
    double x, y, r;
};
constexpr std::array<Puff, 14> kPuffs{{{-13.0, 12.1, 4.3}, {35.4, -3.3, 4.3}, {-1.2, -10.1, 3.1},
                                       {16.0, -22.2, 2.8}, {-20.2, -9.5, 3.7}, {-17.1, 6.8, 5.8},
                                       {25.3, -1.9, 4.6}, {-6.1, 2.6, 4.2}, {31.5, 10.6, 3.8},
                                       {28.7, -6.3, 3.8}, {10.6, 11.2, 5.1}, {15.5, -5.4, 4.8},
                                       {5.5, -13.0, 3.7}, {23.1, -19.0, 4.6}}};
constexpr std::array<Puff, 20> kGrains{{{8.7, 12.3, 1.2},  {-28.3, 11.0, 1.0}, {-6.3, -9.7, 1.7},
                                        {13.2, 3.6, 1.3},  {22.0, -4.7, 1.5},  {0.1, -5.4, 0.9},
                                        {-16.4, 18.8, 1.0}, {6.1, -10.0, 1.7}, {-25.6, -9.3, 1.7},
                                        {30.1, -2.4, 1.0}, {20.7, 9.7, 1.8},   {25.2, -6.2, 1.4},
                                        {-20.1, 6.2, 1.7}, {-4.9, 9.7, 1.5},   {-12.3, -12.3, 1.2},
                                        {14.5, 9.1, 1.3},  {15.3, 0.9, 1.8},   {-19.6, 3.6, 1.7},
                                        {3.1, -7.6, 1.5},  {-9.3, -3.7, 1.7}}};

QRgb mixRgb(QRgb a, QRgb b, double t)
{
    const auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return qRgba(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)),
                 m(qAlpha(a), qAlpha(b)));
}

const ui::TextStyle& labelStyle()
{
    return eeLabelStyle();
}

// A shown text at a size, centred on a point.
void centredText(QPainter& p, const QString& shown, QPointF centre, double size, QRgb colour)
{
    const ui::TextBox box = ui::cachedTextBox(shown, labelStyle().withSize(size));
    const QSizeF s = box.size();
    box.paint(&p, centre - QPointF(s.width() / 2, s.height() / 2), QColor::fromRgba(colour));
}

void disc(QPainter& p, QPointF centre, double r, QRgb fill, std::optional<double> edge = {})
{
    p.setBrush(QColor::fromRgba(fill));
    if (edge)
        p.setPen(QPen(QColor::fromRgba(kInk), *edge));
    else
        p.setPen(Qt::NoPen);
    p.drawEllipse(centre, r, r);
}

// The surface's height at x: straight between the ends of its segment.
double surfaceY(double x, double a, double u)
{
    const double seg = 66.25 * a;
    const int m = std::clamp(int(std::floor(x / seg)), 0, 7);
    const double t = std::clamp((x - seg * m) / seg, 0.0, 1.0);
    const auto i = std::size_t(2 * m);
    return (kSurface[i] + (kSurface[i + 2] - kSurface[i]) * t) * u;
}

QRectF scaled(const QRectF& r, QSizeF size)
{
    return QRectF(r.x() * size.width(), r.y() * size.height(), r.width() * size.width(),
                  r.height() * size.height());
}

}  // namespace

QRgb eeDustColour(int layer)
{
    return mixRgb(kSand, kRock[std::size_t(std::clamp(layer, 0, 5))], 0.28);
}

QRectF eeFossilBox(const QRectF& rect)
{
    if (rect.width() > 2.4 * rect.height()) {
        const double w = 2.4 * rect.height();
        return QRectF(rect.center().x() - w / 2, rect.top(), w, rect.height());
    }
    const double h = rect.width() / 2.4;
    return QRectF(rect.left(), rect.center().y() - h / 2, rect.width(), h);
}

void eePaintFossil(QPainter& p, const BioKitLook& look, EeFind find, const QRectF& rect)
{
    const QRectF box = eeFossilBox(rect);
    const int index = int(find);
    bioKitPlace(p, look, box.topLeft(), [index](QPainter& q, const BioKitLook& l) {
        q.save();
        q.translate(3.25, 4.33);
        q.scale(1.0823, 1.0823);
        paintBfFossil(q, l, index, true);
        q.restore();
        paintBfFossil(q, l, index, false);
    }, box.width() / 240);
}

void eePaintUnderground(QPainter& p, const BioKitLook& look, QSizeF size)
{
    const double W = size.width();
    const double H = size.height();
    const double s = 0.12 * H;
    const double u = s / 36;
    const double a = W / 530;
    const double k = H / 300;

    // Rock layers, each tiled with a slice of the strata figure.
    for (int i = 0; i < 6; ++i) {
        const double top = eeLayerTop(i) * H;
        const double bottom = eeLayerBottom(i) * H;
        const Slice& sl = kSlices[std::size_t(i)];
        const double scale = (bottom - top) / (sl.y1 - sl.y0);
        p.save();
        const double clipTop = i == 5 ? top : top - 0.5;
        p.setClipRect(QRectF(0, clipTop, W, bottom - clipTop), Qt::IntersectClip);
        for (double x = -sl.d * scale; x < W; x += 600 * scale)
            bioKitPlace(p, look, QPointF(x, top - sl.y0 * scale), paintBsStrata, scale);
        p.restore();
    }

    // Wavy boundaries between the layers.
    QPainterPath waves;
    const double amp = 0.055 * kEeBand * H;
    for (int j = 0; j < 5; ++j) {
        const double top = eeLayerTop(j) * H;
        for (int n = 0; n <= 53; ++n) {
            const double t = n / 53.0;
            const double y = top + amp * (0.6 * std::sin(2 * M_PI * (2.3 * t + 0.37 * j))
                                          + 0.4 * std::sin(2 * M_PI * (5.1 * t + 0.71 * j)));
            if (n == 0)
                waves.moveTo(W * t, y);
            else
                waves.lineTo(W * t, y);
        }
    }
    bkStroke(p, look, waves, bkA(look.inkOverride().value_or(kInk), 0.38), 1.4, bk_style::round);

    for (int f = 0; f < kEeFindCount; ++f)
        eePaintFossil(p, look, EeFind(f), scaled(eeFindRect(EeFind(f)), size));

    // Sky.
    static const BkGradient sky{false, 0, 0, 0, 1, {0xFFD6E7F3, 0xFFEEF4F4, 0xFFF4F6EE}, {0, 0.7, 1}};
    bkGradRect(p, look, QRectF(0, 0, W, s + 1), sky);

    // The ground strip between the wavy surface and the surface line.
    QPainterPath edge;
    edge.moveTo(0, 18 * u);
    for (int m = 0; m < 8; ++m)
        edge.quadTo(33.125 * a * (2 * m + 1), kSurface[std::size_t(2 * m + 1)] * u,
                    33.125 * a * (2 * m + 2), kSurface[std::size_t(2 * m + 2)] * u);
    QPainterPath strip = edge;
    strip.lineTo(W, s);
    strip.lineTo(0, s);
    strip.closeSubpath();
    bkFill(p, look, strip, 0xFFE8C98F);

    // Pebbles from a fixed generator, so every cut shows the same ones.
    QPainterPath pebbles;
    std::uint64_t seed = 7;
    const auto next = [&seed] {
        seed = (seed * 1103515245ULL + 12345ULL) % 2147483648ULL;
        return double(seed) / 2147483647.0;
    };
    const int count = int(std::lround(W / (13 * k)));
    for (int n = 0; n < count; ++n) {
        const double x = next();
        const double y = next();
        const double w = next();
        const QPointF c(x * W, (24 + 9 * y) * u);
        const double rx = (1 + 1.6 * w) * k;
        pebbles.addEllipse(c, rx, k);
    }
    bkFill(p, look, pebbles, 0xB3C9A26A);

    bkStroke(p, look, edge, 0xFF8A6A3E, 1.5, bk_style::round);
    QPainterPath surface;
    surface.moveTo(0, s);
    surface.lineTo(W, s);
    bkStroke(p, look, surface, look.inkOverride().value_or(kInk), 2, bk_style::butt);

    const BioKitLook bushLook = look.withInkScale(look.inkScale() * 0.75);
    for (const double fx : {0.18, 0.56, 0.83}) {
        const double x = fx * W;
        bioKitPlace(p, bushLook, QPointF(x, surfaceY(x, a, u) + 2.5 * u), paintBpArtemisiaGrazed,
                    0.2 * k, false, 0, bushLook.inkScale());
    }
}

EeDigPainter::EeDigPainter(Inputs in, EeDigPaintStats* stats)
    : m_in(std::move(in))
    , m_stats(stats)
{
}

bool EeDigPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const EeDigPainter&>(old).m_in;
    return o.dig != m_in.dig || o.version != m_in.version || o.labelSize != m_in.labelSize
           || o.selected != m_in.selected || o.flagged != m_in.flagged || o.ordered != m_in.ordered
           || o.brushPoint != m_in.brushPoint;
}

void EeDigPainter::paint(QPainter& p, QSizeF size) const
{
    if (m_stats)
        *m_stats = {};
    if (!m_in.dig || size.isEmpty())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QString key = QStringLiteral("ee-dig-under-%1x%2").arg(size.width()).arg(size.height());
    bkCached(p, BioKitLook::standard(), key,
             [size](QPainter& q, const BioKitLook& look) { eePaintUnderground(q, look, size); });
    paintDust(p, size);
    paintMarks(p, size);
    paintBrush(p, size);
    p.restore();
}

void EeDigPainter::paintDust(QPainter& p, QSizeF size) const
{
    const EeDig& dig = *m_in.dig;
    const double W = size.width();
    const double H = size.height();
    const double s = 0.12 * H;
    const double b = (H - s) / kEeGrid;
    const double c = W / kEeGrid;
    const auto dust = [&dig](int r, int col) {
        if (r < 0 || r >= kEeGrid || col < 0 || col >= kEeGrid)
            return true;
        return !dig.isCleared(r, col);
    };
    p.save();
    p.setClipRect(QRectF(0, s, W, H - s), Qt::IntersectClip);
    p.setPen(Qt::NoPen);

    // The soft fringe along the edges of the brushed area, each oval from a kept image.
    const double f = std::max(1.5, 0.42 * b);
    const double e = 0.3 * f;
    int ovals = 0;
    for (int r = 0; r < kEeGrid; ++r) {
        const QRgb colour = eeDustColour(5 - r / 4);
        for (int col = 0; col < kEeGrid; ++col) {
            if (!dust(r, col))
                continue;
            if (dust(r - 1, col) && dust(r + 1, col) && dust(r, col - 1) && dust(r, col + 1))
                continue;
            const QPointF origin = ui::nearestPixel(p, QPointF(col * c - e, s + r * b - e));
            const QRectF oval(origin, QSizeF(c + 2 * e, b + 2 * e));
            const double reach = 2 * f + 1;
            const std::array<double, 4> partKey{double(colour), oval.width(), oval.height(), f};
            ui::paintPart(p, partKey, origin, oval.adjusted(-reach, -reach, reach, reach),
                          [&](QPainter& q) { bkSoftOval(q, BioKitLook::standard(), oval, colour, f); });
            ++ovals;
        }
    }

    // Solid dust: one rectangle per run of dust cells in a row.
    int rects = 0;
    for (int r = 0; r < kEeGrid; ++r) {
        const QColor colour = QColor::fromRgba(eeDustColour(5 - r / 4));
        const double top = s + r * b;
        int col = 0;
        while (col < kEeGrid) {
            if (!dust(r, col)) {
                ++col;
                continue;
            }
            const int c0 = col;
            while (col < kEeGrid && dust(r, col))
                ++col;
            p.fillRect(QRectF(QPointF(c0 * c - 0.4, top - 0.4), QPointF(col * c + 0.4, top + b + 0.4)),
                       colour);
            ++rects;
        }
    }

    // Specks in a fixed pattern on the dust.
    p.setBrush(QColor::fromRgba(bkA(0xFFC9AE7C, 0.8)));
    for (int r = 0; r < kEeGrid; ++r) {
        const double top = s + r * b;
        for (int col = 0; col < kEeGrid; ++col) {
            if (!dust(r, col))
                continue;
            if ((7 * r + 13 * col) % 5 == 0)
                p.drawEllipse(QPointF(col * c + 0.7 * c, top + 0.4 * b), 1.1, 1.1);
            if ((11 * r + 5 * col) % 7 == 0)
                p.drawEllipse(QPointF(col * c + 0.25 * c, top + 0.7 * b), 0.8, 0.8);
        }
    }
    p.restore();
    if (m_stats) {
        m_stats->fringeOvals = ovals;
        m_stats->dustRects = rects;
    }
}

void EeDigPainter::paintMarks(QPainter& p, QSizeF size) const
{
    const EeDig& dig = *m_in.dig;
    const double L = std::max(10.0, m_in.labelSize);
    const bool large = m_in.labelSize > 10;
    int outlines = 0, badges = 0, ages = 0;
    for (const EeFind f : dig.found()) {
        const QRectF R = scaled(eeFindRect(f), size).adjusted(-3, -3, 3, 3);
        const bool flagged = m_in.flagged == f;
        const bool trans = dig.isTransFound(f);
        const bool selected = m_in.selected == f;
        if (selected || trans || flagged) {
            const QRgb colour = flagged ? kRed : trans ? kBlue : kInk;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor::fromRgba(colour), selected ? 2.6 : 2.2));
            p.drawRoundedRect(R, 8, 8);
            ++outlines;
        }
        if (m_in.ordered) {
            // Translated first: the table knows the age with its no-break space.
            QString age = eeFindAge(f);
            age.replace(QChar(0x00A0), QLatin1Char(' '));
            const ui::TextBox box = ui::cachedTextBox(age, labelStyle().withSize(L));
            const QSizeF t = box.size();
            const double x = R.center().x() > size.width() / 2 ? R.left() - t.width() - 14
                                                                : R.right() + 6;
            const QRectF pill(x, R.center().y() - t.height() / 2 - 3, t.width() + 10, t.height() + 6);
            p.setBrush(QColor(255, 255, 255, 235));
            p.setPen(QPen(QColor::fromRgba(kInk), 1.2));
            p.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
            box.paint(&p, QPointF(x + 5, R.center().y() - t.height() / 2), QColor::fromRgba(kInk));
            ++ages;
        }
        if (const int n = dig.placeOf(f)) {
            const QPointF centre(R.right() - 2, R.top() + 2);
            disc(p, centre, large ? 9.5 : 8.5, kGreen, 1.6);
            centredText(p, QString::number(n), centre, L, 0xFFFFFFFF);
            ++badges;
        }
    }
    const double r = large ? 9.5 : 8;
    for (int i = 0; i < 6; ++i) {
        const QPointF centre(12, (eeLayerTop(i) + kEeBand / 2) * size.height());
        disc(p, centre, r, kInk);
        centredText(p, QString::number(i + 1), centre, L, 0xFFFFFFFF);
    }
    if (m_stats) {
        m_stats->outlines = outlines;
        m_stats->badges = badges;
        m_stats->ageLabels = ages;
        m_stats->layerDiscRadius = r;
        m_stats->labelSize = L;
    }
}

void EeDigPainter::paintBrush(QPainter& p, QSizeF size) const
{
    if (!m_in.brushPoint)
        return;
    const QPointF at = *m_in.brushPoint;
    const double q = size.width() * kEeBrushRadius / 39.75;
    const QRgb puff = bkA(kSand, 0.75);
    for (const Puff& d : kPuffs) {
        const QPointF c = at + QPointF(d.x, d.y) * q;
        bkSoftOval(p, BioKitLook::standard(), QRectF(c.x() - d.r * q, c.y() - d.r * q, 2 * d.r * q, 2 * d.r * q),
                   puff, 2 * q);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kGrain));
    for (const Puff& g : kGrains)
        p.drawEllipse(at + QPointF(g.x, g.y) * q, g.r * q, g.r * q);
    bioKitPlace(p, BioKitLook::standard(), at, paintBtFieldBrush, 0.5 * q, false, 0.5934);
}

}  // namespace zirvel
