#include "app/features/simulators/sims/acid_base/view/acid_base_lab_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/acid_base/view/molecule_glyph.h"
#include "app/features/simulators/sims/common/view/sim_paint_text.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/shadow.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zirvel::ab {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kWater = 0xFF3D84C6;

QColor ink(double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(kInk), alpha);
}

// The stage's texts: Nunito in the given colour, size and weight, centred on `centre`.
TextStyle stageStyle(const QColor& colour, double size, int weight)
{
    TextStyle style;
    style.family = AppText::displayFamily;
    style.fallback = AppText::fontFallback;
    style.size = std::max(1.0, size);
    style.color = colour.rgba();
    style.weight = weight;
    return style;
}

void stageText(QPainter& p, const QString& text, QPointF centre, const QColor& colour, double size,
               int weight = 800)
{
    simCentredText(p, text, centre, stageStyle(colour, size, weight));
}

QPen roundPen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

QPen squarePen(const QColor& colour, double width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

// The beaker's outline from (left, from) round the bottom to (right, from).
QPainterPath beakerOutline(const QRectF& b, double from)
{
    const double w = b.width();
    QPainterPath path(QPointF(b.left(), from));
    path.lineTo(b.left(), b.bottom() - 0.06 * w);
    path.quadTo(QPointF(b.left(), b.bottom()), QPointF(b.left() + 0.06 * w, b.bottom()));
    path.lineTo(b.right() - 0.06 * w, b.bottom());
    path.quadTo(QPointF(b.right(), b.bottom()), QPointF(b.right(), b.bottom() - 0.06 * w));
    path.lineTo(b.right(), from);
    return path;
}

// `unit` is one logical pixel in the painter's units (the device scale inside a picture).
void drawRim(QPainter& p, QPointF c, double R, double unit = 1)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(squarePen(ink(), 0.09 * R));
    p.drawEllipse(c, R, R);
    p.setPen(squarePen(ui::withAlpha(Qt::white, 0.5), 1.5 * unit));
    p.drawEllipse(c, R - 0.09 * R, R - 0.09 * R);
}

// The lens rim at a radius of `pixels` device pixels, `device` of them to a logical pixel; kept
// for the last size asked.
const QImage& rimSprite(double pixels, double device)
{
    struct Rim {
        int quarterPixels = -1;
        double device = 0;
        QImage image;
    };
    static Rim* rim = [] {
        ui::CacheRegistry::add([] { *rim = Rim{}; });
        return new Rim;
    }();
    const int quarter = std::max(1, int(std::lround(pixels * 4)));
    if (quarter != rim->quarterPixels || device != rim->device) {
        const double R = quarter / 4.0;
        const int side = int(std::ceil(2 * (R + 0.05 * R + 2)));
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        drawRim(painter, QPointF(side / 2.0, side / 2.0), R, device);
        painter.end();
        *rim = Rim{quarter, device, image};
    }
    return rim->image;
}

}  // namespace

AbStageLayout abStageLayout(QSizeF size)
{
    const double W = size.width(), H = size.height();
    const double m = 0.03 * std::min(W, H);
    AbStageLayout l;
    l.beaker = QRectF(QPointF(m + 0.03 * W, 0.21 * H), QPointF(W - m - 0.03 * W, H - 1.4 * m));
    const double w = l.beaker.width(), h = l.beaker.height();
    l.waterTop = l.beaker.top() + 0.16 * h;
    l.lensCentre = QPointF(l.beaker.center().x() - 0.06 * w,
                           (l.waterTop + l.beaker.bottom()) / 2 + 0.02 * h);
    l.lensRadius = 0.37 * std::min(w, h);
    return l;
}

double abBarShare(double conc)
{
    return (std::clamp(std::log10(conc), -13.0, 2.0) + 13) / 15;
}

void AcidBaseLabPainter::paint(QPainter& painter, QSizeF size) const
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const AbStageLayout l = abStageLayout(size);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintBeaker(painter, l);
    if (m_view == AbView::particles)
        paintLens(painter, l);
    else if (m_view == AbView::graph)
        paintGraph(painter, l);
    if (m_view != AbView::graph) {
        switch (m_tool) {
        case AbTool::meter: paintMeter(painter, l); break;
        case AbTool::paper:
            paintPaper(painter, l);
            paintKey(painter, size);
            break;
        case AbTool::conductivity: paintTester(painter, l); break;
        }
    }
    painter.restore();
}

void AcidBaseLabPainter::paintBeaker(QPainter& p, const AbStageLayout& l) const
{
    const QRectF& b = l.beaker;
    const double w = b.width(), h = b.height();
    const QColor water = QColor::fromRgba(kWater);
    QPainterPath liquid = beakerOutline(b, l.waterTop);
    liquid.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(water, 0.16));
    p.drawPath(liquid);
    p.setPen(squarePen(ui::withAlpha(water, 0.42), 2));
    p.drawLine(QPointF(b.left(), l.waterTop), QPointF(b.right(), l.waterTop));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(ink(), 3.8));
    p.drawPath(beakerOutline(b, b.top()));
    p.drawLine(QPointF(b.left(), b.top()), QPointF(b.left() - 0.05 * w, b.top() - 0.021 * w));
    p.drawLine(QPointF(b.right(), b.top()), QPointF(b.right() + 0.025 * w, b.top() + 0.005 * w));
    p.setPen(roundPen(ink(0.7), 2));
    for (int i = 0; i < 6; ++i) {
        const double y = l.waterTop + i / 6.0 * 0.62 * h;
        p.drawLine(QPointF(b.right(), y), QPointF(b.right() - (i == 0 ? 0.06 : 0.035) * w, y));
    }
    stageText(p, QStringLiteral("1L"), QPointF(b.right() - 0.085 * w, l.waterTop - 0.05 * h),
              ink(0.8), 0.06 * h);
}

void AcidBaseLabPainter::paintLens(QPainter& p, const AbStageLayout& l) const
{
    const QPointF c = l.lensCentre;
    const double R = l.lensRadius;
    const QPointF u(std::cos(0.95), std::sin(0.95));
    p.setPen(roundPen(QColor::fromRgba(0xFF6B4A2F), 0.22 * R));
    p.drawLine(c + u * 0.92 * R, c + u * 1.85 * R);
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(QColor::fromRgba(0xFFEAF3F8), 0.62));
    p.drawEllipse(c, R, R);
    // Every particle stays inside 0.97 R (place 0.82 R, wobble 0.025 R, a molecule under
    // 0.13 R), so the lens needs no clip: a clip would cost on every blit.
    const double twoPi = 2 * std::numbers::pi;
    for (const LabParticle& q : m_particles) {
        const double g = twoPi * m_jiggle + q.phase;
        const QPointF at = c + QPointF(std::cos(q.angle), std::sin(q.angle)) * q.r * 0.82 * R +
                           QPointF(std::cos(g), std::sin(1.3 * g + q.phase)) * 0.025 * R;
        paintMolecule(p, at, q.species, q.size * R);
    }
    // The rim: Qt outlines a wide circle at many times its pixels' cost, so on screen the ring is
    // drawn once per size into a picture and blitted; a recording painter (tests) gets the shapes.
    const QTransform& t = p.worldTransform();
    const double device = std::sqrt(std::abs(t.determinant())) * p.device()->devicePixelRatioF();
    if (!ui::isRecording(&p) && !t.isRotating() && device > 0) {
        const QImage& ring = rimSprite(R * device, device);
        const double side = ring.width() / device;
        p.drawImage(QRectF(c - QPointF(side / 2, side / 2), QSizeF(side, side)), ring);
        return;
    }
    drawRim(p, c, R);
}

void AcidBaseLabPainter::paintGraph(QPainter& p, const AbStageLayout& l) const
{
    const QRectF& b = l.beaker;
    const double w = b.width(), h = b.height();
    const QRectF card(QPointF(b.left() + 0.07 * w, l.waterTop + 0.06 * h),
                      QPointF(b.right() - 0.07 * w, b.bottom() - 0.06 * h));
    const double gw = card.width(), gh = card.height();
    p.setPen(squarePen(ink(), 2.4));
    p.setBrush(ui::withAlpha(Qt::white, 0.9));
    p.drawRoundedRect(card, 14, 14);
    const double x1 = card.left() + 0.13 * gw, x2 = card.right() - 0.03 * gw;
    const double yb = card.bottom() - 0.16 * gh, plot = 0.68 * gh;
    auto yOf = [&](double v) { return yb - (v + 13) / 15 * plot; };
    for (const int v : {2, -1, -4, -7, -10, -13}) {
        p.setPen(squarePen(ink(0.12), 1));
        p.drawLine(QPointF(x1, yOf(v)), QPointF(x2, yOf(v)));
        stageText(p, powerOfTenText(v), QPointF(card.left() + 0.065 * gw, yOf(v)), ink(0.55),
                  0.055 * gh, 700);
    }
    p.setPen(squarePen(ink(), 2));
    p.drawLine(QPointF(x1, yb), QPointF(x2, yb));
    const int n = int(m_data.bars.size());
    if (n > 0) {
        const double slot = (x2 - x1) / n;
        for (int i = 0; i < n; ++i) {
            const Bar& bar = m_data.bars[i];
            const double cx = x1 + (i + 0.5) * slot, bw = 0.46 * slot;
            const double height = abBarShare(bar.conc) * plot;
            if (height > 0) {
                const QRectF r(cx - bw / 2, yb - height, bw, height);
                const double rr = std::min({3.0, bw / 2, height});
                QPainterPath path(r.bottomLeft());
                path.lineTo(r.left(), r.top() + rr);
                path.quadTo(r.topLeft(), QPointF(r.left() + rr, r.top()));
                path.lineTo(r.right() - rr, r.top());
                path.quadTo(r.topRight(), QPointF(r.right(), r.top() + rr));
                path.lineTo(r.bottomRight());
                path.closeSubpath();
                p.setBrush(QColor::fromRgba(speciesAtoms(bar.species).front().color));
                p.setPen(squarePen(ink(0.6), 1.6));
                p.drawPath(path);
            }
            stageText(p, speciesLabel(bar.species), QPointF(cx, yb + 0.09 * gh), ink(),
                      std::clamp(0.06 * gh, 10.0, 14.0));
        }
    }
    stageText(p, QStringLiteral("Концентраци (моль/л)"), QPointF(card.center().x(), card.top() + 0.07 * gh),
              ink(), 0.07 * gh);
}

void AcidBaseLabPainter::paintMeter(QPainter& p, const AbStageLayout& l) const
{
    const QRectF& b = l.beaker;
    const double w = b.width(), h = b.height();
    const double px = b.center().x() + 0.24 * w;
    const double v = std::clamp(0.022 * w, 6.0, 14.0);
    const double tipTop = b.bottom() - 0.16 * h - v;
    p.setPen(squarePen(ink(), 2));
    p.setBrush(QColor::fromRgba(0xFF9AA3A8));
    p.drawRoundedRect(QRectF(QPointF(px - v / 2, b.top() - 0.05 * h), QPointF(px + v / 2, tipTop)), v, v);
    p.setBrush(QColor::fromRgba(0xFF6E7479));
    p.drawPolygon(QPolygonF({QPointF(px - v / 2, tipTop), QPointF(px + v / 2, tipTop),
                             QPointF(px, b.bottom() - 0.16 * h)}));
    const QRectF box(QPointF(px - 0.03 * w - 0.15 * w, b.top() - 0.135 * h - 0.065 * h),
                     QSizeF(0.3 * w, 0.13 * h));
    p.setPen(squarePen(ink(0.5), 2));
    p.drawLine(QPointF(px, box.center().y() + 0.065 * h), QPointF(px, b.top() - 0.05 * h));
    p.setPen(squarePen(ink(), 2.6));
    p.setBrush(QColor::fromRgba(0xFFF3EEE2));
    p.drawRoundedRect(box, 10, 10);
    stageText(p, QStringLiteral("pH ") + m_data.phLabel(), box.center(), ink(), 0.065 * h, 900);
}

void AcidBaseLabPainter::paintPaper(QPainter& p, const AbStageLayout& l) const
{
    const QRectF& b = l.beaker;
    const double w = b.width(), h = b.height();
    const double x = b.right() - 0.16 * w;
    const double s = std::clamp(0.05 * w, 16.0, 30.0);
    const double ye = l.waterTop + 0.5 * (b.bottom() - l.waterTop);
    const QRectF strip(QPointF(x - s / 2, b.top() - 0.06 * h), QPointF(x + s / 2, ye));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0xFFE6D6A8));
    p.drawRect(strip);
    p.setBrush(QColor::fromRgba(phPaperColor(m_data.ph)));
    p.drawRect(QRectF(QPointF(strip.left(), l.waterTop - 0.02 * h), strip.bottomRight()));
    p.setBrush(Qt::NoBrush);
    p.setPen(squarePen(ink(), 2.2));
    p.drawRect(strip);
}

void AcidBaseLabPainter::paintKey(QPainter& p, QSizeF size) const
{
    const double x0 = 0.04 * size.width(), y0 = 0.045 * size.height();
    const double kw = 0.46 * size.width();
    const double sh = std::clamp(0.055 * size.height(), 14.0, 30.0);
    for (int i = 0; i <= 14; ++i) {
        const QRectF swatch(QPointF(x0 + i * kw / 15, y0), QPointF(x0 + (i + 1) * kw / 15 - 1.2, y0 + sh));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(phPaperColor(i)));
        p.drawRect(swatch);
        stageText(p, QString::number(i), QPointF(swatch.center().x(), y0 - 0.42 * sh), ink(0.7),
                  std::clamp(0.62 * sh, 10.0, 16.0));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(squarePen(ink(), 2));
    p.drawRect(QRectF(QPointF(x0, y0), QPointF(x0 + kw - 1.2, y0 + sh)));
    // The caption stands under the key's left part, but never starts left of the key (in a
    // narrow stage or a long language it would be cut at the stage's edge).
    const QString caption = QStringLiteral("pH өнгөний түлхүүр");
    const double captionSize = std::clamp(0.62 * sh, 10.0, 14.0);
    const double half =
        QFontMetricsF(stageStyle(ink(), captionSize, 800).font()).horizontalAdvance(zirvel::tr(caption)) / 2;
    stageText(p, caption, QPointF(std::max(x0 + 0.16 * kw, x0 + half), y0 + 1.45 * sh), ink(), captionSize);
}

void AcidBaseLabPainter::paintTester(QPainter& p, const AbStageLayout& l) const
{
    const QRectF& b = l.beaker;
    const double w = b.width(), h = b.height();
    const double a = std::clamp(m_data.conductivity, 0.0, 1.0);
    const double cx = b.center().x(), yc = b.top() - 0.04 * h, d = 0.085 * h;
    const QPointF bulb(cx, yc);
    if (a > 0.04) {
        // The glow is one cached blurred sprite per size; its strength is the painter's opacity.
        const double r = (1.6 + a) * d;
        const double sigma = 0.8 * d;
        p.save();
        p.setOpacity(p.opacity() * 0.5 * a);
        ui::paintGlow(&p, ui::ShadowShape::ellipse(QRectF(bulb - QPointF(r, r), QSizeF(2 * r, 2 * r))),
                      QColor::fromRgba(0xFFFFD166), std::max(0.0, (sigma - 0.5) / 0.57735));
        p.restore();
        p.setPen(roundPen(ui::withAlpha(QColor::fromRgba(0xFFE0A92E), 0.85 * a), 2.4));
        for (int k = 0; k < 8; ++k) {
            const double t = k * std::numbers::pi / 4;
            const QPointF dir(std::cos(t), std::sin(t));
            p.drawLine(bulb + dir * 1.4 * d, bulb + dir * 1.95 * d);
        }
    }
    p.setPen(squarePen(ink(), 2.4));
    p.setBrush(ui::blendToward(QColor::fromRgba(0xFFF1F0EA), QColor::fromRgba(0xFFFFE08A), a));
    p.drawEllipse(bulb, d, d);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(a > 0.3 ? QColor::fromRgba(0xFFD8542A) : ink(0.5), 2));
    p.drawPolyline(QPolygonF({QPointF(cx - 0.3 * d, yc + 0.2 * d), QPointF(cx - 0.1 * d, yc - 0.25 * d),
                              QPointF(cx + 0.1 * d, yc + 0.25 * d), QPointF(cx + 0.3 * d, yc - 0.2 * d)}));
    p.setPen(squarePen(ink(), 1.8));
    p.setBrush(QColor::fromRgba(0xFF9AA3A8));
    p.drawRect(QRectF(QPointF(cx - 0.45 * d, yc + 1.05 * d - 0.25 * d), QSizeF(0.9 * d, 0.5 * d)));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(ink(), 2.6));
    const double dip = l.waterTop + 0.04 * h;
    p.drawPolyline(QPolygonF({QPointF(cx - 0.3 * d, yc + 1.3 * d), QPointF(cx - 0.3 * d, l.waterTop - 0.16 * h),
                              QPointF(cx - 0.24 * w, l.waterTop - 0.16 * h), QPointF(cx - 0.24 * w, dip)}));
    p.drawPolyline(QPolygonF({QPointF(cx + 0.3 * d, yc + 1.3 * d), QPointF(cx + 0.3 * d, l.waterTop - 0.22 * h),
                              QPointF(cx + 0.24 * w, l.waterTop - 0.22 * h), QPointF(cx + 0.24 * w, dip)}));
    p.setPen(squarePen(ink(), 1.8));
    p.setBrush(QColor::fromRgba(0xFFB9B0A6));
    for (const double x : {cx - 0.24 * w, cx + 0.24 * w})
        p.drawRect(QRectF(QPointF(x - 0.012 * w, dip), QPointF(x + 0.012 * w, b.bottom() - 0.16 * h)));
}

}  // namespace zirvel::ab
