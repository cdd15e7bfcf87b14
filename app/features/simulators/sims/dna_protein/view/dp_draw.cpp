#include "app/features/simulators/sims/dna_protein/view/dp_draw.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/model/bk_lru.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/core/l10n/l10n_string.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::dp {

namespace {

const bio::BioKitLook& look()
{
    return bio::BioKitLook::standard();
}

struct DashKey {
    std::array<long, 4> v;
    bool operator==(const DashKey&) const = default;
};
struct DashKeyHash {
    std::size_t operator()(const DashKey& k) const
    {
        std::size_t h = 0;
        for (long x : k.v)
            h = h * 1000003u ^ std::hash<long>()(x);
        return h;
    }
};
using DashCache = bio::BkLru<DashKey, QPainterPath, DashKeyHash>;

DashCache& dashCache()
{
    static DashCache* cache = [] {
        auto* c = new DashCache(64);
        platform::ui::CacheRegistry::add([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

DashKey dashKey(QSizeF size, double radius, double dash)
{
    return {{std::lround(10 * size.width()), std::lround(10 * size.height()),
             std::lround(10 * radius), std::lround(10 * dash)}};
}

DpBlob makeBlob(const char* body, const char* highlight, const char* shade, QPointF centre,
                QSizeF size)
{
    return {bio::bkParsePath(QString::fromLatin1(body)),
            bio::bkParsePath(QString::fromLatin1(highlight)),
            bio::bkParsePath(QString::fromLatin1(shade)), centre, size};
}

}  // namespace

const DpBlob& dpBlobDnaPol()
{
    static const DpBlob blob = makeBlob(
        "M266,78.9 C277.2,76.7 286.8,80.1 296.4,78.4 C309.2,77.2 316.3,84.8 315,91.6 C314,98.4 "
        "317.2,104.4 307.6,109.5 C298,114.1 285.2,111.2 274,112 C261.2,112.9 251,107.8 251.6,100.1 "
        "C252.3,94.2 249.1,88.2 254.8,83.1 C257.4,80.6 261.2,79.4 266,78.9 Z",
        "M258.7,96.7 C258,88.2 266,82.8 277.2,81.8", "M288.4,104.4 C294.8,106.6 301.2,105.2 305.4,102.2",
        {283.5, 95.1}, {65, 35});
    return blob;
}

const DpBlob& dpBlobRnaPol()
{
    static const DpBlob blob = makeBlob(
        "M202.5,123.1 C218.7,117.6 232.5,126 246.4,121.8 C264.8,118.9 275,137.8 273.2,154.6 "
        "C271.8,171.4 276.4,186.1 262.5,198.7 C248.7,210 230.2,202.9 214,205 C195.6,207.1 "
        "180.8,194.5 181.7,175.6 C182.6,160.9 178,146.2 186.3,133.6 C190,127.3 195.6,124.4 "
        "202.5,123.1 Z",
        "M191.9,167.2 C191,146.2 202.5,132.8 218.7,130.2",
        "M234.8,186.1 C244.1,191.6 253.3,188.2 259.3,180.6", {227.5, 162.4}, {95, 88});
    return blob;
}

void dpText(QPainter& p, const QString& text, QPointF centre, double fontSize, QRgb colour,
            int weight)
{
    if (text.isEmpty() || !(fontSize > 0))
        return;
    QFont font;
    font.setFamilies({QStringLiteral("Nunito")});
    font.setWeight(QFont::Weight(weight));
    platform::ui::TextStyle style;
    style.font = font;
    style.size = fontSize;
    style.lineHeight = 1.0;
    const platform::ui::TextBox box = platform::ui::cachedTextBox(tr(text), style);
    const QSizeF laid = box.size();
    box.paint(&p, centre - QPointF(laid.width() / 2, laid.height() / 2), QColor::fromRgba(colour));
}

void dpBase(QPainter& p, QPointF anchor, const QString& base, double unit, double fontSize, bool up)
{
    const bool purine = dpIsPurine(base);
    const QRgb colour = dpBaseColor(base);
    bio::bioKitPlace(p, look(), anchor,
                     [&](QPainter& q, const bio::BioKitLook& l) {
                         if (up) {
                             q.save();
                             q.scale(1, -1);
                         }
                         if (purine)
                             bio::paintBcBaseLong(q, l, colour);
                         else
                             bio::paintBcBaseShort(q, l, colour);
                         if (up)
                             q.restore();
                     },
                     unit);
    if (!(unit > 0))
        return;
    const double along = (purine ? 20 : 14) * unit;
    dpText(p, base, anchor + QPointF(0, up ? -along : along), fontSize, dpBaseInk(base), 900);
}

void dpHBonds(QPainter& p, int count, double x, double yFrom, double yTo, double unit)
{
    if (yTo - yFrom <= 2 || count <= 0)
        return;
    QPen pen(QColor::fromRgba(0xFF4F3E38));
    pen.setWidthF(std::max(1.0, 1.3 * unit));
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    const double f = std::max(1.8, 2.2 * unit);
    const double g = std::max(1.6, 2.0 * unit);
    for (int k = 0; k < count; ++k) {
        const double xk = x + (k - (count - 1) / 2.0) * 5 * unit;
        for (double y = yFrom + 1; y < yTo - 1; y += f + g)
            p.drawLine(QPointF(xk, y), QPointF(xk, std::min(y + f, yTo - 1)));
    }
}

void dpStrand(QPainter& p, const QPainterPath& path, QRgb colour, double unit)
{
    bio::bkTube(p, look(), path, colour, std::max(5 * unit, 3.0), std::max(1.4 * unit, 1.1),
                /*shade=*/false, /*shine=*/true);
}

QPainterPath dpHLine(double y, double x0, double x1)
{
    QPainterPath path(QPointF(x0, y));
    path.lineTo(x1, y);
    return path;
}

QPainterPath dpHLineV(double x, double y0, double y1)
{
    QPainterPath path(QPointF(x, y0));
    path.lineTo(x, std::max(y0, y1));
    return path;
}

void dpSlot(QPainter& p, QPointF anchor, bool active, double length, double unit, bool up)
{
    const double w = 18 * unit;
    const double h = length * unit;
    const QRectF rect(anchor.x() - w / 2, up ? anchor.y() - h : anchor.y(), w, h);
    const double radius = 6 * unit;
    if (active) {
        QPainterPath path;
        path.addRoundedRect(rect, radius, radius);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(0xFFFFF7D6));
        p.drawPath(path);
        QPen pen(QColor::fromRgba(kDpInk));
        pen.setWidthF(std::max(1.6, 2.2 * unit));
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        return;
    }
    dpDashedRRect(p, rect, kDpGrey, radius, std::max(1.1, 1.5 * unit), std::max(2.4, 3 * unit));
}

void dpDashedRRect(QPainter& p, const QRectF& rect, QRgb colour, double radius, double strokeWidth,
                   double dash)
{
    QPen pen(QColor::fromRgba(colour));
    pen.setWidthF(strokeWidth);
    pen.setCapStyle(Qt::FlatCap);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.translate(rect.topLeft());
    p.drawPath(dpDashedRRectPath(rect.size(), radius, dash));
    p.restore();
}

QPainterPath dpDashedRRectPath(QSizeF size, double radius, double dash)
{
    DashCache& cache = dashCache();
    const DashKey key = dashKey(size, radius, dash);
    if (const QPainterPath* hit = cache.find(key))
        return *hit;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
    return cache.insert(key, bio::bkDashed(outline, {dash, dash}));
}

void dpEnzyme(QPainter& p, const DpBlob& blob, QPointF centre, QSizeF size, QRgb colour,
              const DpEnzymeLook& style)
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const double b = (style.tall ? size.height() : size.width()) / blob.size.width();
    const double s = (style.tall ? size.width() : size.height()) / blob.size.height();
    const double cx = blob.centre.x();
    const double cy = blob.centre.y();
    // x' = m11·x + m21·y + dx, y' = m12·x + m22·y + dy.
    const QTransform t = style.tall
                             ? QTransform(0, b, -s, 0, centre.x() + s * cy, centre.y() - b * cx)
                             : QTransform(b, 0, 0, s, centre.x() - b * cx, centre.y() - s * cy);
    const QPainterPath body = t.map(blob.body);
    const bio::BioKitLook& l = look();
    bio::bkFill(p, l, body, bio::bkA(colour, style.fillA));
    static const bio::BkGradient gloss{true, 0.42, 0.38, 0.75, 0,
                                       {0x6BFFFFFF, 0x00FFFFFF, 0x1F2A1F1D}, {0, 0.55, 1}};
    bio::bkGradFill(p, l, body, gloss, body.boundingRect());
    const double k = std::sqrt(b * s);
    bio::bkStroke(p, l, t.map(blob.highlight), 0xB2FFFFFF, std::max(1.4, 2.4 * k),
                  bio::bk_style::roundCap);
    bio::bkStroke(p, l, t.map(blob.shade), bio::bkA(kDpInk, style.shadeA), std::max(1.0, 1.6 * k),
                  bio::bk_style::roundCap);
    bio::bkInk(p, l, body, std::max(1.4, 2.2 * k), style.inkA);
}

std::size_t dpDashCacheSize()
{
    return dashCache().size();
}

bool dpDashCached(QSizeF size, double radius, double dash)
{
    return dashCache().contains(dashKey(size, radius, dash));
}

void dpDashCacheClear()
{
    dashCache().clear();
}

}  // namespace zirvel::dp
