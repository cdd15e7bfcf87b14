#include "app/features/simulators/sims/neuron/view/ne_stage_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/resize_settle.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::neuron {

namespace {

QColor rgba(QRgb c, double opacity = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(opacity);
    return q;
}

QPen inkPen(double width, double opacity = 1)
{
    return QPen(rgba(AppColors::ink, opacity), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen stroke(QRgb colour, double width)
{
    return QPen(QColor::fromRgba(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QColor mixToWhite(QRgb c, double t)
{
    const QColor q = QColor::fromRgba(c);
    return QColor::fromRgbF(float(q.redF() + (1 - q.redF()) * t), float(q.greenF() + (1 - q.greenF()) * t),
                            float(q.blueF() + (1 - q.blueF()) * t));
}

// The bilayer of a stage size, kept on the device's pixels as drawn: its hundreds of lipids are
// one large anti-aliased drawing that would otherwise be made again whenever the still face of
// the stage is rebuilt.
bool g_keepBilayer = true;

platform::ui::SizedPicture& bilayerPicture()
{
    static platform::ui::SizedPicture* picture = [] {
        auto* p = new platform::ui::SizedPicture;
        p->setPixelExact(true);
        platform::ui::CacheRegistry::add([p] { p->clear(); });
        return p;
    }();
    return *picture;
}

// The ions and the charge rows are blitted from images: 28 anti-aliased discs with their plus
// signs were the largest part of every frame. An ion lands on a quarter of a device pixel, so
// two kinds at 16 places within a pixel cover every frame of a size.
bool g_keepIons = true;
constexpr int kIonSteps = 4;

bio::BkImageShelf& ionShelf()
{
    static bio::BkImageShelf shelf(2 * kIonSteps * kIonSteps + 8);
    return shelf;
}

bio::BkImageShelf& chargeShelf()
{
    static bio::BkImageShelf shelf(4);
    return shelf;
}

// Draws `figure` (in units around the origin, within `reach` of it) at `centre`, moved to the
// nearest quarter of a device pixel, from the ion shelf.
void paintKeptAt(QPainter& p, QPointF centre, const QString& key, double reach, const bio::BioKitFigure& figure)
{
    const QTransform world = p.worldTransform();
    p.save();
    if (world.type() > QTransform::TxScale) {
        p.translate(centre);
        figure(p, {});
        p.restore();
        return;
    }
    const double ratio = p.device() ? p.device()->devicePixelRatio() : 1.0;
    const auto snap = [ratio](double v) { return std::round(v * ratio * kIonSteps) / (ratio * kIonSteps); };
    const QPointF at = world.map(centre);
    p.setWorldTransform(QTransform(world.m11(), 0, 0, world.m22(), snap(at.x()), snap(at.y())));
    if (g_keepIons)
        bio::bkShelved(p, {}, ionShelf(), key, QRectF(-reach, -reach, 2 * reach, 2 * reach), figure);
    else
        figure(p, {});
    p.restore();
}

}  // namespace

void neKeepIonImages(bool keep)
{
    g_keepIons = keep;
}

void nePaintIon(QPainter& p, QPointF c, QRgb colour, double r)
{
    // Disc and outline in one shape; the white plus stays inside the outline, so it may follow.
    p.setPen(inkPen(neInkWidth(2.2 * r)));
    p.setBrush(QColor::fromRgba(colour));
    p.drawEllipse(c, r, r);
    p.setPen(QPen(Qt::white, std::clamp(0.3 * r, 1.0, 2.4), Qt::SolidLine, Qt::RoundCap));
    const QLineF plus[] = {{c - QPointF(0.5 * r, 0), c + QPointF(0.5 * r, 0)},
                           {c - QPointF(0, 0.5 * r), c + QPointF(0, 0.5 * r)}};
    p.drawLines(plus, 2);
}

void nePaintSpark(QPainter& p, QPointF c, double r, double phase)
{
    const double k = std::sin(std::numbers::pi * std::clamp(phase, 0.0, 1.0));
    if (k <= 0.02)
        return;
    QPolygonF star;
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8 - std::numbers::pi / 2;
        const double d = (0.6 + 0.4 * k) * r * (i % 2 == 0 ? 1 : 0.45);
        star << c + QPointF(std::cos(a) * d, std::sin(a) * d);
    }
    p.setPen(inkPen(0.8 * neInkWidth(r)));
    p.setBrush(QColor::fromRgba(kNeSpark));
    p.drawPolygon(star);
}

QRectF nePaintAtpPill(QPainter& p, const QRectF& rect)
{
    const double h = rect.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kNeAtp));
    p.drawRoundedRect(rect, h / 2, h / 2);
    p.setBrush(rgba(0xFFFFFFFF, 0.65));
    p.drawRoundedRect(QRectF(rect.left() + 0.35 * h, rect.top() + 0.16 * h, 0.4 * rect.width(), 0.18 * h),
                      0.1 * h, 0.1 * h);
    p.setPen(inkPen(neInkWidth(h)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rect, h / 2, h / 2);
    return rect;
}

void nePaintPump(QPainter& p, QPointF c, bool on, double bandH)
{
    const QSizeF s = nePumpSize(bandH);
    const double W = s.width(), H = s.height();
    const QRectF body(c.x() - W / 2, c.y() - H / 2, W, H);
    p.setPen(Qt::NoPen);
    p.setBrush(on ? QColor::fromRgba(kNePump) : mixToWhite(kNePump, 0.55));
    p.drawRoundedRect(body, 0.3 * W, 0.3 * W);
    const double pw = 0.38 * W;
    const QRectF pore(c.x() - pw / 2, c.y() - 0.08 * H, pw, 0.58 * H + 1);
    QPainterPath arch;
    arch.moveTo(pore.left(), pore.bottom());
    arch.lineTo(pore.left(), pore.top() + pw / 2);
    arch.arcTo(QRectF(pore.left(), pore.top(), pw, pw), 180, -180);
    arch.lineTo(pore.right(), pore.bottom());
    QPainterPath poreFill = arch;
    poreFill.closeSubpath();
    p.setBrush(QColor::fromRgba(kNeInside));
    p.drawPath(poreFill);
    p.setBrush(rgba(0xFFFFFFFF, on ? 0.55 : 0.75));
    p.drawRoundedRect(QRectF(body.left() + 0.12 * W, body.top() + 0.12 * H, 0.12 * W, 0.42 * H), 0.06 * W,
                      0.06 * W);
    p.setPen(inkPen(neInkWidth(0.45 * bandH)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, 0.3 * W, 0.3 * W);
    p.drawPath(arch);
}

void nePaintChannel(QPainter& p, QPointF c, QRgb colour, double bandH, double gap, double open)
{
    const double s = std::clamp(0.3 * bandH, 6.0, 16.0);
    const double o = std::clamp(open, 0.0, 1.0);
    for (int sign : {-1, 1}) {
        const double x = c.x() + sign * (gap * o / 2 + s / 2);
        const QRectF unit(x - s / 2, c.y() - (bandH + s) / 2, s, bandH + s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(colour));
        p.drawRoundedRect(unit, s / 2, s / 2);
        p.setBrush(rgba(0xFFFFFFFF, 0.6));
        p.drawRoundedRect(QRectF(x - 0.3 * s - 0.1 * s, unit.top() + 0.45 * s, 0.2 * s, bandH + 0.1 * s), 0.1 * s,
                          0.1 * s);
        p.setPen(inkPen(neInkWidth(0.45 * bandH)));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(unit, s / 2, s / 2);
    }
}

std::vector<double> neLipidXs(const QRectF& band, const std::vector<std::pair<double, double>>& gaps)
{
    const double r = std::clamp(0.13 * band.height(), 3.0, 9.0);
    const double step = 2.1 * r;
    const int n = int(std::floor(band.width() / step));
    std::vector<double> xs;
    for (int i = 0; i < n; ++i) {
        const double x = band.left() + (band.width() - (n - 1) * step) / 2 + step * i;
        const bool inGap = std::any_of(gaps.begin(), gaps.end(),
                                       [&](const auto& g) { return g.first < x + r && g.second > x - r; });
        if (!inGap)
            xs.push_back(x);
    }
    return xs;
}

void nePaintBilayer(QPainter& p, const QRectF& band, const std::vector<std::pair<double, double>>& gaps)
{
    const double bandH = band.height();
    const double r = std::clamp(0.13 * bandH, 3.0, 9.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xF3, 0xE6));
    p.drawRect(band.adjusted(0.4 * r, 0.4 * r, -0.4 * r, -0.4 * r));
    const std::vector<double> xs = neLipidXs(band, gaps);
    // All tails in one path and all heads in a few: one stroke and one fill for the whole band.
    QPainterPath tails, heads, shines;
    for (double x : xs) {
        for (int face : {1, -1}) {
            const double hy = face == 1 ? band.top() + r : band.bottom() - r;
            for (double tx : {x - 0.35 * r, x + 0.35 * r}) {
                tails.moveTo(tx, hy + face * 0.8 * r);
                for (int l = 1; l <= 3; ++l)
                    tails.lineTo(tx + (l % 2 == 1 ? 0.22 * r : -0.22 * r),
                                 hy + face * (0.8 * r + l * (bandH / 2 - 1.6 * r) / 3));
            }
            heads.addEllipse(QPointF(x, hy), r, r);
            shines.addEllipse(QPointF(x - 0.32 * r, hy - 0.32 * r), 0.3 * r, 0.3 * r);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(0xFF964031, std::clamp(0.28 * r, 0.9, 2.0)));
    p.drawPath(tails);
    p.setPen(inkPen(neInkWidth(2 * r)));
    p.setBrush(QColor(0xFE, 0xBF, 0x9C));
    p.drawPath(heads);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(0xFFFFFFFF, 0.7));
    p.drawPath(shines);
}

void nePaintCharge(QPainter& p, QPointF c, QRgb colour, bool plus, double size)
{
    p.setPen(stroke(colour, std::clamp(0.26 * size, 1.2, 2.6)));
    p.drawLine(c - QPointF(size / 2, 0), c + QPointF(size / 2, 0));
    if (plus)
        p.drawLine(c - QPointF(0, size / 2), c + QPointF(0, size / 2));
}

void neKeepBilayerPicture(bool keep)
{
    g_keepBilayer = keep;
}

std::vector<std::pair<double, double>> NeStagePainter::gaps(const NeStageGeom& g) const
{
    const double w = g.size.width();
    const double cw = neChannelWidth(g.bandH, 2 * g.ionR + 3);
    std::vector<std::pair<double, double>> out;
    for (double x : {kNeNaChannels[0], kNeNaChannels[1], kNeKChannels[0], kNeKChannels[1]})
        out.emplace_back(x * w - (cw / 2 + 2), x * w + (cw / 2 + 2));
    out.emplace_back(g.pump.x() - (g.pumpSize.width() / 2 + 2), g.pump.x() + (g.pumpSize.width() / 2 + 2));
    return out;
}

std::vector<QPointF> NeStagePainter::ionPlaces(QSizeF size) const
{
    const NeStageGeom g(size);
    std::vector<QPointF> out;
    for (const NeIon& ion : m_in.ions.all()) {
        if (ion.transit) {
            out.push_back(g.transit(*ion.transit));
            continue;
        }
        const double id = ion.id;
        const QPointF wobble(std::sin(1.3 * id + 1.7 * m_time), std::cos(0.7 * id + 1.3 * m_time));
        out.push_back(g.slot(ion.side, ion.slot) + wobble * 0.22 * g.ionR);
    }
    return out;
}

std::vector<bool> NeStagePainter::drawnIons(QSizeF size) const
{
    const std::vector<QPointF> places = ionPlaces(size);
    std::vector<bool> drawn(places.size(), !m_spaced);
    if (!m_spaced)
        return drawn;
    const double apart = 2.3 * NeStageGeom(size).ionR;
    std::vector<QPointF> taken;
    for (bool crossing : {true, false}) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (m_in.ions.all()[i].transit.has_value() != crossing)
                continue;
            const bool clear = std::none_of(taken.begin(), taken.end(), [&](QPointF q) {
                return QLineF(q, places[i]).length() < apart;
            });
            if (clear || crossing) {
                drawn[i] = true;
                taken.push_back(places[i]);
            }
        }
    }
    return drawn;
}

void NeStagePainter::paint(QPainter& p, QSizeF size) const
{
    if (size.width() < 40 || size.height() < 40)
        return;
    const NeStageGeom g(size);
    const double w = size.width(), h = size.height();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The two sides fill the stage's rounded box; nothing else reaches its corners, so the rest
    // is drawn without a clip (a clip path would make every later shape cost more to fill).
    QPainterPath box;
    box.addRoundedRect(QRectF(0, 0, w, h), 10, 10);
    QPainterPath outside;
    outside.addRect(QRectF(0, 0, w, g.band.top() + 1));
    QPainterPath inside;
    inside.addRect(QRectF(QPointF(0, g.band.bottom() - 1), QPointF(w, h)));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kNeOutside));
    p.drawPath(box.intersected(outside));
    p.setBrush(QColor::fromRgba(kNeInside));
    p.drawPath(box.intersected(inside));
    p.setClipRect(QRectF(0, 0, w, h));

    // The bilayer before the charges (they lie clear of the band, so the order does not show):
    // it then belongs to the still face that is kept from frame to frame while charges swap.
    bool stretched = false;
    if (g_keepBilayer) {
        stretched = bilayerPicture().paint(
            p, QPointF(0, 0), size, [](QSizeF at) { return NeStageGeom(at).band.adjusted(-3, -3, 3, 3); },
            [this](QPainter& q, QSizeF at) {
                q.setRenderHint(QPainter::Antialiasing);
                const NeStageGeom geom(at);
                nePaintBilayer(q, geom.band, gaps(geom));
            });
    } else {
        nePaintBilayer(p, g.band, gaps(g));
    }
    if (stretched)
        platform::ui::ResizeSettle::repaintWindowWhenSettled();

    // The inside turns positive during a spike: the faces' charges swap.
    const bool swap = m_in.insidePositive;
    const double chargeSize = 0.95 * g.ionR;
    const double above = g.band.top() - g.chargeGap, below = g.band.bottom() + g.chargeGap;
    const auto charges = [=](QPainter& q, const bio::BioKitLook&) {
        for (double x = 24; x < w - 8; x += 48) {
            nePaintCharge(q, QPointF(x, above), swap ? kNeMinus : kNePlus, !swap, chargeSize);
            nePaintCharge(q, QPointF(x, below), swap ? kNePlus : kNeMinus, swap, chargeSize);
        }
    };
    if (g_keepIons) {
        const double reach = chargeSize / 2 + 2;
        bio::bkShelved(p, {}, chargeShelf(),
                       QStringLiteral("ne-charges/%1/%2/%3/%4/%5").arg(swap).arg(w).arg(above).arg(below).arg(chargeSize),
                       QRectF(QPointF(0, above - reach), QPointF(w, below + reach)), charges);
    } else {
        charges(p, {});
    }
    const double gap = 2 * g.ionR + 3;
    const double cy = g.band.center().y();
    for (double x : kNeNaChannels)
        nePaintChannel(p, QPointF(x * w, cy), kNeNaChannel, g.bandH, gap, m_in.naOpen);
    for (double x : kNeKChannels)
        nePaintChannel(p, QPointF(x * w, cy), kNeKChannel, g.bandH, gap, m_in.kOpen);
    nePaintPump(p, g.pump, m_in.pumpOn, g.bandH);

    if (const std::optional<double> rise = neAtpRise(m_in)) {
        const QFont font = AppText::body(m_fontSize, {.height = 1.0, .weight = 900}).font();
        const QFontMetricsF fm(font);
        const QString text = bioText(QString::fromUtf8("ГФА"));
        const QSizeF pill(fm.horizontalAdvance(text) + 12, fm.height() + 4);
        const double up = *rise * (g.atp.y() - g.band.bottom() - pill.height() / 2);
        const QRectF rect(QPointF(g.atp.x() - pill.width() / 2, g.atp.y() - up - pill.height() / 2), pill);
        nePaintAtpPill(p, rect);
        p.setFont(font);
        p.setPen(QColor::fromRgba(AppColors::ink));
        p.drawText(QPointF(rect.center().x() - fm.horizontalAdvance(text) / 2,
                           rect.center().y() - fm.height() / 2 + fm.ascent()),
                   text);
    }
    if (const std::optional<double> phase = neSparkPhase(m_in))
        nePaintSpark(p, QPointF(g.pump.x(), g.band.bottom() + 2), 1.6 * g.ionR, *phase);

    const std::vector<QPointF> places = ionPlaces(size);
    const std::vector<bool> drawn = drawnIons(size);
    const double r = g.ionR;
    const double reach = r + neInkWidth(2.2 * r) / 2 + 1;
    for (std::size_t i = 0; i < places.size(); ++i) {
        if (!drawn[i])
            continue;
        const QRgb colour = m_in.ions.all()[i].kind == NeIonKind::na ? kNeNaIon : kNeKIon;
        paintKeptAt(p, places[i], QStringLiteral("ne-ion/%1/%2").arg(colour).arg(r), reach,
                    [colour, r](QPainter& q, const bio::BioKitLook&) { nePaintIon(q, QPointF(0, 0), colour, r); });
    }

    p.restore();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(inkPen(1.5, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0, 0, w, h).adjusted(0.75, 0.75, -0.75, -0.75), 10, 10);
    p.restore();
}

}  // namespace zirvel::neuron
