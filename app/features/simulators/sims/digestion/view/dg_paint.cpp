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

QRectF dgLumen(QSizeF size)
{
    return QRectF(size.width() * 0.06, size.height() * 0.2, size.width() * 0.88,
                  size.height() * 0.62);
}

double dgCrossFade(double progress)
{
    const double t = std::clamp((progress - 0.35) / 0.4, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double dgEnzymeAlpha(double progress)
{
    if (progress < 0.15 || progress >= 0.9)
        return 0;
    if (progress < 0.35)
        return (progress - 0.15) / 0.2;
    if (progress < 0.7)
        return 1;
    return (0.9 - progress) / 0.2;
}

namespace {

QRgb tissueOf(DgStation station)
{
    switch (station) {
    case DgStation::mouth:
        return 0xFFF4B9B0;
    case DgStation::oesophagus:
        return 0xFFEFB3A4;
    case DgStation::stomach:
        return 0xFFE99C8E;
    case DgStation::small:
        return 0xFFF2C1A6;
    case DgStation::villi:
        return 0xFFF5CDB5;
    case DgStation::large:
        return 0xFFD9A98C;
    case DgStation::out:
        return 0xFFC9997E;
    }
    return 0xFFF2C1A6;
}

// A wavy wall edge along y with folds every `wave` pixels.
QPainterPath wall(const QRectF& r, double edgeY, bool top, double amp, double phase)
{
    QPainterPath path;
    const int n = 48;
    path.moveTo(r.left(), top ? r.top() : r.bottom());
    for (int i = 0; i <= n; ++i) {
        const double x = r.left() + r.width() * i / n;
        const double y = edgeY + amp * std::sin(i * 0.9 + phase * 2 * M_PI) * (top ? 1 : -1);
        path.lineTo(x, y);
    }
    path.lineTo(r.right(), top ? r.top() : r.bottom());
    path.closeSubpath();
    return path;
}

}  // namespace

namespace {
void paintDuct(QPainter& p, QSizeF size, double xShare, QRgb colour);
}  // namespace

void DgStageBackground::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(QPointF(0, 0), size);
    const QRectF lumen = dgLumen(size);
    p.fillRect(all, QColor::fromRgba(0xFFFFF6EE));
    // The walls above and below the passage; the stomach's muscle keeps moving.
    const double amp = m_station == DgStation::stomach ? 4 + 2 * std::sin(m_phase * 2 * M_PI) : 3;
    const QColor tissue = QColor::fromRgba(tissueOf(m_station));
    p.setPen(QPen(QColor::fromRgba(kInk), 1.6));
    p.setBrush(tissue);
    p.drawPath(wall(all, lumen.top() - 4, true, amp, m_phase));
    p.drawPath(wall(all, lumen.bottom() + 4, false, amp, m_phase));
    if (m_station == DgStation::small) {
        // Bile's duct and the pancreas's open into the passage from above.
        paintDuct(p, size, kDgBileDuctX, dgDuctColour(DgOff::bile, m_off));
        paintDuct(p, size, kDgPancreasDuctX, dgDuctColour(DgOff::pancreas, m_off));
    }
    if (m_station == DgStation::villi) {
        // Finger-like villi standing on the lower wall.
        p.setBrush(tissue.darker(108));
        const int n = 9;
        for (int i = 0; i < n; ++i) {
            const double x = lumen.left() + lumen.width() * (i + 0.5) / n;
            p.drawRoundedRect(QRectF(x - 7, lumen.bottom() - 26, 14, 34), 7, 7);
        }
    }
}

bool DgStageBackground::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const DgStageBackground*>(&old);
    return !o || o->m_station != m_station || o->m_phase != m_phase || o->m_off != m_off;
}

QRgb dgDuctColour(DgOff duct, std::optional<DgOff> off)
{
    if (off == duct)
        return 0xFFB9B1AB;
    return duct == DgOff::bile ? 0xFF9CB93A : 0xFFE9B44C;
}

namespace {

void paintDuct(QPainter& p, QSizeF size, double xShare, QRgb colour)
{
    const QRectF lumen = dgLumen(size);
    const double x = size.width() * xShare;
    QPainterPath duct;
    duct.addRoundedRect(QRectF(x - 7, -8, 14, lumen.top() + 8), 6, 6);
    p.setPen(QPen(QColor::fromRgba(kInk), 1.6));
    p.setBrush(QColor::fromRgba(colour));
    p.drawPath(duct);
}

}  // namespace

QRectF dgStageMovingArea(QSizeF size)
{
    return QRectF((dgLumen(size).adjusted(-12, -12, 12, 12) & QRectF(QPointF(0, 0), size)).toAlignedRect());
}

void DgStagePainter::paintWhole(QPainter& p, QSizeF size) const
{
    DgStageBackground(m_in.stop.station, m_in.phase, m_in.off).paint(p, size);
    paint(p, size);
}

void DgStagePainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF lumen = dgLumen(size);
    // Three staggered drips from each duct that works.
    if (m_in.stop.station == DgStation::small) {
        for (DgOff duct : {DgOff::bile, DgOff::pancreas}) {
            if (m_in.off == duct)
                continue;
            const double x = size.width() * (duct == DgOff::bile ? kDgBileDuctX : kDgPancreasDuctX);
            // Filled only: an outlined drop costs as much as ten molecules from their pictures.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(dgDuctColour(duct, std::nullopt)).darker(112));
            for (int i = 0; i < 3; ++i) {
                const double t = std::fmod(m_in.phase * 2 + i / 3.0, 1.0);
                p.drawEllipse(QPointF(x, lumen.top() + 2 + t * 30), 3.2, 4);
            }
        }
    }
    // Molecules: what stays in place is drawn once; what changes fades across.
    const double s = dgCrossFade(m_in.progress);
    const auto [before, after] =
        dgBands(m_in.stop.before, m_in.stop.after, lumen.adjusted(4, 4, -4, -4), m_in.showWater);
    const auto sameIn = [](const QList<DgPlaced>& list, const DgPlaced& g) {
        return std::any_of(list.begin(), list.end(),
                           [&g](const DgPlaced& o) { return o.g == g.g && o.at == g.at; });
    };
    for (const DgPlaced& g : before)
        dgPaintGlyphKept(p, g.g, g.at, g.k, sameIn(after, g) ? 1 : 1 - s);
    for (const DgPlaced& g : after)
        if (!sameIn(before, g))
            dgPaintGlyphKept(p, g.g, g.at, g.k, s);
    // The enzyme at work, when the stop has one: the kit's enzyme, rocking as it cuts.
    const double ea = dgEnzymeAlpha(m_in.progress);
    if (!m_in.stop.cuts.isEmpty() && ea > 0) {
        // The rocking angle in steps of 0.03 rad (under 2°): each step keeps its own picture in
        // the kit's cache, which a new angle every frame would make again.
        const int step = int(std::lround(0.12 * std::sin(4 * M_PI * m_in.phase) / 0.03));
        const QString key = QStringLiteral("dg-enzyme-%1").arg(step);
        const bio::BioKitLook& look = bio::BioKitLook::standard();
        p.save();
        p.setOpacity(p.opacity() * ea);
        bio::bioKitPlace(
            p, look, QPointF(lumen.right() - 30, lumen.top() + 6),
            [&key](QPainter& q, const bio::BioKitLook& l) {
                bio::bkCached(q, l, key,
                              [](QPainter& r, const bio::BioKitLook& m) { bio::paintBcEnzyme(r, m); });
            },
            0.32, false, step * 0.03);
        p.restore();
    }
}

std::optional<std::vector<QRectF>> DgStagePainter::changedAreas(const platform::ui::Painter& old,
                                                                QSizeF size) const
{
    const auto* o = dynamic_cast<const DgStagePainter*>(&old);
    if (!o || o->m_in.stop.station != m_in.stop.station)
        return std::nullopt;
    return platform::ui::changedAreasOf(dgStageMovingArea(size));
}

bool DgStagePainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const DgStagePainter*>(&old);
    if (!o)
        return true;
    const Inputs& a = m_in;
    const Inputs& b = o->m_in;
    return a.stop.station != b.stop.station || a.stop.before != b.stop.before ||
           a.stop.after != b.stop.after || a.off != b.off || a.progress != b.progress ||
           a.phase != b.phase || a.showWater != b.showWater;
}

QRectF dgTube(QSizeF size)
{
    const double h = std::min(size.height() * 0.28, 70.0);
    return QRectF(size.width() * 0.08, size.height() * 0.5 - h / 2, size.width() * 0.72, h);
}

double dgSegmentX(double bolusAt, QSizeF size)
{
    const QRectF t = dgTube(size);
    return t.left() + t.width() * (bolusAt + 0.5) / kDgPeriSegments;
}

std::optional<int> dgSegmentAt(QPointF at, QSizeF size)
{
    const QRectF t = dgTube(size);
    const double m = 0.1 * size.height();
    if (!t.adjusted(-m, -m, m, m).contains(at))
        return std::nullopt;
    const int ring = int(std::floor((at.x() - t.left()) / (t.width() / kDgPeriSegments)));
    return std::clamp(ring, 0, kDgPeriSegments - 1);
}

void DgPeriPainter::paint(QPainter& p, QSizeF size) const
{
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRectF(QPointF(0, 0), size), QColor::fromRgba(0xFFFFF6EE));
    const QRectF t = dgTube(size);
    const double w = t.width() / kDgPeriSegments;
    const QColor ink = QColor::fromRgba(kInk);
    // The stomach pouch at the far end.
    p.setPen(QPen(ink, 2));
    p.setBrush(QColor::fromRgba(0xFFE99C8E));
    p.drawEllipse(QRectF(t.right() - 4, t.center().y() - t.height(), size.width() * 0.16,
                         t.height() * 2));
    for (int i = 0; i < kDgPeriSegments; ++i) {
        const bool squeezed = m_in.lastSqueeze == i && m_in.squeezeGlow > 0;
        const double pinch = squeezed ? 0.32 * m_in.squeezeGlow * t.height() : 0;
        const QRectF ring(t.left() + i * w, t.top() + pinch, w, t.height() - 2 * pinch);
        p.setBrush(squeezed ? QColor::fromRgba(0xFFE9623B) : QColor::fromRgba(0xFFF2C1A6));
        p.setPen(QPen(ink, 1.6));
        p.drawRoundedRect(ring.adjusted(1, 0, -1, 0), 6, 6);
    }
    // The bolus, glowing after a push.
    const double x = dgSegmentX(std::min(m_in.bolusAt, 6.6), size);
    const double r = t.height() * 0.36;
    if (m_in.pushGlow > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(0xFFFFD166, 0.7 * m_in.pushGlow));
        p.drawEllipse(QPointF(x, t.center().y()), r * 1.5, r * 1.5);
    }
    p.setPen(QPen(ink, 1.8));
    p.setBrush(QColor::fromRgba(0xFFB07A4A));
    p.drawEllipse(QPointF(x, t.center().y()), r, r * 0.86);
}

bool DgPeriPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto* o = dynamic_cast<const DgPeriPainter*>(&old);
    if (!o)
        return true;
    const Inputs& a = m_in;
    const Inputs& b = o->m_in;
    return a.bolusAt != b.bolusAt || a.lastSqueeze != b.lastSqueeze ||
           a.squeezeGlow != b.squeezeGlow || a.pushGlow != b.pushGlow || a.pose != b.pose;
}

}  // namespace zirvel
