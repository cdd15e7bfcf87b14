#include "app/features/simulators/sims/digestion/view/dg_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"

#include <QHash>
#include <QPainterPath>

#include <unordered_map>

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace {

constexpr QRgb kInk = 0xFF2A1F1D;
constexpr QRgb kAmber = 0xFFE9A23B;
constexpr QRgb kGreen = 0xFF4CAF6A;
constexpr QRgb kFat = 0xFFF6D55C;
constexpr QRgb kFatRim = 0xFFC9A01E;
constexpr QRgb kWater = 0xFF3D84C6;

QColor withAlpha(QRgb c, double a)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(std::clamp(q.alphaF() * a, 0.0, 1.0));
    return q;
}

const QPainterPath& hexUnit()
{
    static const QPainterPath path = [] {
        QPainterPath h;
        for (int i = 0; i < 6; ++i) {
            const double a = i * M_PI / 3;
            const QPointF pt(std::cos(a), std::sin(a));
            i ? h.lineTo(pt) : h.moveTo(pt);
        }
        h.closeSubpath();
        return h;
    }();
    return path;
}

const QPainterPath& waterUnit()
{
    // A drop with its tip up, 0.6 wide and 0.91 tall, the tip 0.70 above the origin.
    static const QPainterPath path = [] {
        QPainterPath d;
        d.moveTo(0, -0.70);
        d.cubicTo(0.12, -0.45, 0.30, -0.25, 0.30, -0.04);
        d.cubicTo(0.30, 0.12, 0.16, 0.21, 0, 0.21);
        d.cubicTo(-0.16, 0.21, -0.30, 0.12, -0.30, -0.04);
        d.cubicTo(-0.30, -0.25, -0.12, -0.45, 0, -0.70);
        return d;
    }();
    return path;
}

void unitFill(QPainter& p, const QPainterPath& unit, QPointF at, double size, const QColor& fill,
              const QColor& line, double linePx)
{
    p.save();
    p.translate(at);
    p.scale(size, size);
    p.setBrush(fill);
    p.setPen(linePx > 0 ? QPen(line, linePx / size) : Qt::NoPen);
    p.drawPath(unit);
    p.restore();
}

void chain(QPainter& p, int units, QPointF at, double k, double a, bool hex)
{
    const double step = 10 * k;
    const double x0 = at.x() - step * (units - 1) / 2;
    if (units > 1) {
        p.setPen(QPen(withAlpha(kInk, a), 1.4 * k, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x0, at.y()), QPointF(x0 + step * (units - 1), at.y()));
    }
    for (int i = 0; i < units; ++i) {
        const QPointF c(x0 + step * i, at.y());
        if (hex) {
            unitFill(p, hexUnit(), c, 5.2 * k, withAlpha(kAmber, a), withAlpha(kInk, a), 1.1);
        } else {
            p.setBrush(withAlpha(kGreen, a));
            p.setPen(QPen(withAlpha(kInk, a), 1.1));
            p.drawEllipse(c, 4.6 * k, 4.6 * k);
        }
    }
}

void fatDrop(QPainter& p, QPointF at, double r, double rim, double a)
{
    p.setBrush(withAlpha(kFat, a));
    p.setPen(QPen(withAlpha(kFatRim, a), rim));
    p.drawEllipse(at, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kInk, 0.7 * a), std::min(0.7 * rim, 1.4)));
    p.drawEllipse(at, r + rim / 2, r + rim / 2);
    p.setPen(QPen(withAlpha(0xFFFFFFFF, 0.85 * a), std::max(0.14 * r, 0.9), Qt::SolidLine,
                  Qt::RoundCap));
    p.drawArc(QRectF(at.x() - 0.6 * r, at.y() - 0.6 * r, 1.2 * r, 1.2 * r), 100 * 16, 60 * 16);
}

}  // namespace

void dgPaintGlyph(QPainter& p, const DgGlyph& g, QPointF at, double k, double alpha)
{
    const double a = std::clamp(alpha, 0.0, 1.0);
    if (a <= 0.01)
        return;
    switch (g.kind) {
    case DgGlyphKind::starch:
        chain(p, int(g.count), at, k, a, true);
        break;
    case DgGlyphKind::maltose:
        chain(p, 2, at, k, a, true);
        break;
    case DgGlyphKind::glucose:
        chain(p, 1, at, k, a, true);
        break;
    case DgGlyphKind::protein:
        chain(p, int(g.count), at, k, a, false);
        break;
    case DgGlyphKind::polypeptide:
        chain(p, 4, at, k, a, false);
        break;
    case DgGlyphKind::peptide:
        chain(p, 2, at, k, a, false);
        break;
    case DgGlyphKind::amino:
        chain(p, 1, at, k, a, false);
        break;
    case DgGlyphKind::fatBig:
        fatDrop(p, at, (11 * std::sqrt(double(g.count)) + 1) * k, 1.8 * k, a);
        break;
    case DgGlyphKind::fatSmall:
        fatDrop(p, at, 5.6 * k, 1.4 * k, a);
        break;
    case DgGlyphKind::glycerol: {
        p.setBrush(withAlpha(kFat, a));
        p.setPen(QPen(withAlpha(kInk, a), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawRoundedRect(QRectF(at.x() - 2.5 * k, at.y() - 8 * k, 5 * k, 16 * k), 2 * k, 2 * k);
        p.setPen(QPen(withAlpha(0xFFFFFFFF, 0.7 * a), std::max(1.1 * k, 0.8), Qt::SolidLine,
                      Qt::RoundCap));
        p.drawLine(QPointF(at.x() - 1.1 * k, at.y() - 5 * k), QPointF(at.x() - 1.1 * k, at.y() + 2 * k));
        break;
    }
    case DgGlyphKind::fattyAcid: {
        QPainterPath z;
        const double x0 = at.x() - 5.5 * k;
        z.moveTo(x0, at.y());
        z.lineTo(x0 + 2.75 * k, at.y() - 2.5 * k);
        z.lineTo(x0 + 5.5 * k, at.y() + 2.5 * k);
        z.lineTo(x0 + 8.25 * k, at.y() - 2.5 * k);
        z.lineTo(x0 + 11 * k, at.y());
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withAlpha(kFatRim, a), 2.4 * k, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(z);
        break;
    }
    case DgGlyphKind::water:
        unitFill(p, waterUnit(), at + QPointF(0, 2.8 * k), 11.4 * k, withAlpha(kWater, a),
                 withAlpha(kInk, 0.6 * a), 0.9);
        break;
    }
}

void dgPaintGlyphKept(QPainter& p, const DgGlyph& g, QPointF at, double k, double alpha)
{
    const double a = std::clamp(alpha, 0.0, 1.0);
    if (a <= 0.01)
        return;
    const QTransform t = p.combinedTransform();
    // Only a plain scale and shift keep a picture sharp; anything else is drawn as it is.
    if (t.isRotating() || t.m11() <= 0 || std::abs(t.m11() - t.m22()) > 1e-9) {
        dgPaintGlyph(p, g, at, k, a);
        return;
    }
    const double dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const double scale = t.m11() * dpr;
    struct Key {
        int kind;
        qint64 count;
        qint64 k;
        qint64 scale;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const
        {
            return qHashMulti(0, key.kind, key.count, key.k, key.scale);
        }
    };
    static std::unordered_map<Key, QImage, KeyHash> kept;
    const Key key{int(g.kind), g.count, qRound64(k * 1e4), qRound64(scale * 1e4)};
    auto it = kept.find(key);
    // Half the box around the centre, with room for outlines and the drop's rim.
    const double halfW = (g.kind == DgGlyphKind::fatBig ? g.width() : std::max(g.width(), 12.0)) * k / 2 + 4;
    const double halfH = std::max(g.height(), 12.0) * k / 2 + 4;
    const int w = int(std::ceil(2 * halfW * scale));
    const int h = int(std::ceil(2 * halfH * scale));
    if (it == kept.end()) {
        if (kept.size() > 512)
            kept.clear();
        QImage img(std::max(w, 1), std::max(h, 1), QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter ip(&img);
            ip.setRenderHint(QPainter::Antialiasing);
            ip.scale(scale, scale);
            dgPaintGlyph(ip, g, QPointF(w / 2.0 / scale, h / 2.0 / scale), k, 1);
        }
        img.setDevicePixelRatio(scale);
        it = kept.emplace(key, std::move(img)).first;
    }
    // The picture's centre on a whole device pixel, as the glyph stands still within a stop.
    const QPointF device = t.map(at) * dpr;
    const QPointF topLeft(std::round(device.x() - w / 2.0) / dpr,
                          std::round(device.y() - h / 2.0) / dpr);
    p.save();
    p.resetTransform();
    p.setOpacity(p.opacity() * a);
    QImage& img = it->second;
    img.setDevicePixelRatio(dpr);
    p.drawImage(topLeft, img);
    img.setDevicePixelRatio(scale);
    p.restore();
}

}  // namespace zirvel
