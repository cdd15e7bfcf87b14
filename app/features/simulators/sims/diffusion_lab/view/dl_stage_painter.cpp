#include "app/features/simulators/sims/diffusion_lab/view/dl_stage_painter.h"

#include "app/features/simulators/sims/diffusion_lab/view/dl_field_layer.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/rounded_rect.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::dl {

namespace ui = platform::ui;

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kPlate = 0xFF3B2F2C;
constexpr quint32 kGlow = 0xFFFF7A45;
constexpr quint32 kRubber = 0xFF8E2B2B;
constexpr quint32 kRed = 0xFFE03131;
constexpr quint32 kFrost = 0xFF9CC7E8;
constexpr double kPi = std::numbers::pi;

QColor rgba(quint32 argb, double alpha = 1)
{
    return ui::withAlpha(QColor::fromRgba(argb), alpha);
}

QPen inkPen(double width, double alpha = 1)
{
    QPen pen(rgba(kInk, alpha), width);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPen roundPen(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

double warmth(double tempC)
{
    return std::clamp((tempC - 20) / 80, 0.0, 1.0);
}

double coldness(double tempC)
{
    return std::clamp((20 - tempC) / 30, 0.0, 1.0);
}

QPainterPath vesselPath(const DlGeom& g, DlMedium medium)
{
    return medium == DlMedium::water ? ui::roundedRectPath(g.vessel, 0, 16)
                                     : ui::roundedRectPath(g.vessel, 10, 10);
}

QPainterPath insidePath(const DlGeom& g, DlMedium medium)
{
    return medium == DlMedium::water ? ui::roundedRectPath(g.inner, 0, 14)
                                     : ui::roundedRectPath(g.vessel.adjusted(2, 2, -2, -2), 8, 8);
}

double progress(const DlRun& run)
{
    switch (run.phase()) {
    case DlPhase::idle:
        return 0;
    case DlPhase::prep:
        return run.prep();
    case DlPhase::running:
    case DlPhase::done:
        return 1;
    }
    return 0;
}

void paintIce(QPainter& p, const DlGeom& g)
{
    const struct {
        double share, turn;
    } cubes[] = {{0.14, -0.2}, {0.82, 0.25}};
    for (const auto& c : cubes) {
        p.save();
        p.translate(g.inner.left() + c.share * g.inner.width(), g.inner.top() + 4);
        p.rotate(c.turn * 180 / kPi);
        p.setPen(QPen(rgba(kFrost), 1.6));
        p.setBrush(rgba(0xFFF4FAFF, 0.9));
        p.drawRoundedRect(QRectF(-9, -8, 18, 16), 4, 4);
        p.restore();
    }
}

void paintFrost(QPainter& p, const DlGeom& g)
{
    p.setPen(roundPen(rgba(kFrost, 0.7), 1.4));
    const struct {
        QPointF corner;
        double inward;
    } corners[] = {{g.vessel.topLeft(), 1}, {g.vessel.topRight(), -1}};
    for (const auto& c : corners)
        for (int j = 0; j < 3; ++j) {
            const QPointF at(c.corner.x() + c.inward * (7 * j + 6), c.corner.y() + 3 * j + 6);
            p.drawLine(at - QPointF(3, 0), at + QPointF(3, 0));
            p.drawLine(at - QPointF(0, 3), at + QPointF(0, 3));
        }
}

void paintLitmus(QPainter& p, const DlGeom& g, const DlField* field)
{
    for (double share : kDlLitmusShares) {
        const double level = dlLitmusLevel(field, share);
        const double x = g.vessel.left() + share * g.vessel.width();
        p.setPen(inkPen(1.2));
        p.setBrush(ui::lerpColor(rgba(kRed), rgba(0xFF1971C2), level));
        p.drawRoundedRect(QRectF(x - 4, g.vessel.top() + 2, 8, 0.3 * g.vessel.height()), 2, 2);
    }
}

void paintThermometer(QPainter& p, const DlGeom& g, double tempC)
{
    const double x = dlThermometerX(g);
    if (x < 0)
        return;
    const QRectF tube(QPointF(x - 3.5, g.vessel.top() + 4), QPointF(x + 3.5, g.vessel.bottom() - 10));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(tube, 4, 4);
    const double column = dlThermometerShare(tempC) * tube.height();
    p.setBrush(rgba(kRed));
    p.drawRect(QRectF(x - 1.8, tube.bottom() - column, 3.6, column));
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(1.6));
    p.drawRoundedRect(tube, 4, 4);
    p.setBrush(rgba(kRed));
    p.drawEllipse(QPointF(x, g.vessel.bottom() - 6), 6, 6);
}

void paintGauge(QPainter& p, const DlGeom& g, double pAtm)
{
    const QPointF c = g.gauge;
    const double r = g.gaugeR;
    p.setPen(inkPen(3));
    p.drawLine(QPointF(c.x(), c.y() + r), QPointF(c.x(), g.vessel.top()));
    p.setPen(inkPen(2));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(rgba(0xFF7A6B63), 1.2));
    for (int i = 0; i <= 5; ++i) {
        const double a = (0.75 + 1.5 * i / 5) * kPi;
        const QPointF d(std::cos(a), std::sin(a));
        p.drawLine(c + d * 0.72 * r, c + d * 0.9 * r);
    }
    const double a = dlGaugeAngle(pAtm);
    p.setPen(roundPen(rgba(kRed), 2.2));
    p.drawLine(c, c + QPointF(std::cos(a), std::sin(a)) * 0.78 * r);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(kInk));
    p.drawEllipse(c, 2.4, 2.4);
}

void paintDropper(QPainter& p, const DlGeom& g, const DlRun& run, double cx, double q)
{
    const double h = g.size.height();
    const double t = g.vessel.top() - 6;
    const double f = t - 0.16 * h;
    const double b = f + 0.13 * h;
    const QColor colour = QColor::fromRgba(run.substance().color);
    p.setPen(inkPen(2));
    p.setBrush(rgba(kRubber));
    p.drawRoundedRect(QRectF(QPointF(cx - 8, f - 16), QPointF(cx + 8, f + 2)), 8, 8);
    const QPolygonF glass({{cx - 6, f}, {cx + 6, f}, {cx + 6, b - 6}, {cx + 2, t}, {cx - 2, t},
                           {cx - 6, b - 6}});
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(Qt::white, 0.85));
    p.drawPolygon(glass);
    const double from = f + (b - f) * (run.phase() == DlPhase::idle ? 0.35 : 0.5);
    QPainterPath glassPath;
    glassPath.addPolygon(glass);
    glassPath.closeSubpath();
    QPainterPath liquid;
    liquid.addRect(QRectF(QPointF(cx - 7, from), QPointF(cx + 7, t + 1)));
    p.setBrush(ui::withAlpha(colour, 0.85));
    p.drawPath(glassPath.intersected(liquid));
    p.setPen(inkPen(2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    if (run.phase() == DlPhase::idle)
        p.drawEllipse(QPointF(cx, t + 4), 3.5, 3.5);
    else if (run.phase() == DlPhase::prep)
        p.drawEllipse(QPointF(cx, t + 4 + (g.inner.top() - t - 4) * q * q), 4, 4);
}

void paintCrystal(QPainter& p, const DlGeom& g, const DlRun& run, QPointF at, double q)
{
    const double v = dlCrystalSize(run.field() ? run.field()->remaining() : 1.0);
    if (v < 1)
        return;
    const double y0 = g.vessel.top() - 12;
    double y = y0;
    if (run.phase() == DlPhase::prep)
        y = y0 + (at.y() - y0) * q * q;
    else if (run.phase() != DlPhase::idle)
        y = at.y() - 0.4 * v;
    p.save();
    p.translate(at.x(), y);
    p.rotate(0.3 * 180 / kPi);
    p.setPen(inkPen(1.6));
    p.setBrush(QColor::fromRgba(run.substance().color));
    p.drawRoundedRect(QRectF(-v, -0.75 * v, 2 * v, 1.5 * v), 2, 2);
    p.restore();
}

void paintBag(QPainter& p, const DlGeom& g, const DlRun& run, QPointF at, double q)
{
    const double h = g.size.height();
    const QPointF centre(at.x(), g.vessel.top() - 0.12 * h + 14 + (at.y() - g.vessel.top()) * q);
    const QRectF bag(centre.x() - 13, centre.y() - 14, 26, 28);
    p.setPen(QPen(rgba(0xFF9C8A78), 1.4));
    p.drawLine(QPointF(at.x(), 0), QPointF(at.x(), bag.top()));
    p.setPen(inkPen(1.8));
    p.setBrush(ui::lerpColor(rgba(0xFFF3E6CF), QColor::fromRgba(run.substance().color), 0.55 * q));
    p.drawRoundedRect(bag, 4, 4);
}

void paintDish(QPainter& p, const DlGeom& g, const DlRun& run, QPointF at, double gap)
{
    const QRectF dish(QPointF(at.x() - 0.7 * gap, at.y() - 4), QPointF(at.x() + 0.7 * gap, at.y() + 6));
    const double mid = dish.center().y();
    p.setPen(inkPen(1.6));
    p.drawLine(QPointF(dish.left() + 3, mid), QPointF(dish.left() - 2, g.vessel.bottom() - 3));
    p.drawLine(QPointF(dish.right() - 3, mid), QPointF(dish.right() + 2, g.vessel.bottom() - 3));
    if (run.phase() != DlPhase::idle) {
        QPainterPath glow;
        glow.addEllipse(dish.adjusted(-5, -5, 5, 5));
        ui::paintBlurredPath(&p, glow, rgba(kGlow, 0.5), 6);
    }
    QPainterPath bowl;
    bowl.moveTo(dish.left(), mid);
    bowl.arcTo(dish, 180, 180);
    bowl.closeSubpath();
    p.setPen(inkPen(1.6));
    p.setBrush(Qt::white);
    p.drawPath(bowl);
    const double remaining = run.field() ? run.field()->remaining() : 1.0;
    const double r = 2.6 * std::sqrt(std::max(remaining, 0.0));
    if (r < 0.6)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(run.substance().color));
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QPointF(dish.left() + (0.25 + 0.17 * i) * dish.width(), mid + 1), r, r);
}

void paintVial(QPainter& p, const DlGeom& g, const DlRun& run, QPointF at, double q)
{
    const double gap = std::max(0.1 * g.vessel.width(), 16.0);
    const DlSubstance& sub = run.substance();
    if (QLatin1String(sub.id) == QLatin1String("i2")) {
        paintDish(p, g, run, at, gap);
        return;
    }
    QRectF body(at.x() - gap / 2, at.y(), gap, 0.24 * g.vessel.height());
    body.setBottom(std::min(body.bottom(), g.vessel.bottom() - 3));
    const double remaining = run.field() ? run.field()->remaining() : 1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(ui::withAlpha(Qt::white, 0.85));
    p.drawPath(ui::roundedRectPath(body, 0, 5));
    const QRectF liquid(QPointF(body.left(), body.bottom() - body.height() * (0.25 + 0.4 * remaining)),
                        body.bottomRight());
    p.setBrush(ui::withAlpha(sub.detector == DlDetector::none ? QColor::fromRgba(sub.color)
                                                              : QColor::fromRgba(0xFFBFE3F5),
                             0.9));
    p.drawPath(ui::roundedRectPath(liquid, 0, 5));
    p.setPen(inkPen(1.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ui::roundedRectPath(body, 0, 5));
    const QPointF from(body.center().x(), body.top() - 3);
    const QPointF to(body.right() + 0.75 * gap, body.bottom() - 4);
    const QPointF centre = from + (to - from) * q - QPointF(0, 14 * std::sin(kPi * q));
    p.save();
    p.translate(centre);
    p.rotate(90 * q);
    p.setPen(inkPen(1.5));
    p.setBrush(rgba(kRubber));
    p.drawRoundedRect(QRectF(-(gap + 4) / 2, -3.5, gap + 4, 7), 2, 2);
    p.restore();
}

void paintSource(QPainter& p, const DlGeom& g, const DlRun& run)
{
    const DlSubstance& sub = run.substance();
    const auto [x, y] = dlSourcePos(sub.source, 0);
    const QPointF at = g.cell(x, y);
    const double q = progress(run);
    switch (sub.source) {
    case DlSource::drop:
        paintDropper(p, g, run, at.x(), q);
        break;
    case DlSource::crystal:
        paintCrystal(p, g, run, at, q);
        break;
    case DlSource::bag:
        paintBag(p, g, run, at, q);
        break;
    case DlSource::vial:
        paintVial(p, g, run, at, q);
        break;
    }
}

}  // namespace

DlStageMarks dlStageMarks(const DlRun& run, QSizeF size)
{
    const DlGeom g = dlStageGeom(size, run.medium(), run.volL());
    const DlSubstance& sub = run.substance();
    const double t = run.tempC();
    DlStageMarks m;
    m.heat = dlPlateHeat(t);
    m.ice = t <= 10 && run.medium() == DlMedium::water;
    m.frost = t <= 10 && run.medium() == DlMedium::air;
    m.litmus = sub.detector == DlDetector::litmus;
    m.thermometer = dlThermometerX(g) >= 0;
    m.gauge = run.rate() && run.medium() == DlMedium::air;
    m.crystal = sub.source == DlSource::crystal
                    ? dlCrystalSize(run.field() ? run.field()->remaining() : 1.0)
                    : 0;
    const auto [x, y] = dlSourcePos(sub.source, 0);
    m.sourceAt = g.cell(x, y);
    return m;
}

void DlStageBackPainter::paint(QPainter& p, QSizeF size) const
{
    const DlGeom g = dlStageGeom(size, m_medium, m_volL);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(0xFFE7D7C1));
    p.drawRect(QRectF(QPointF(0, g.floorY), QPointF(size.width(), size.height())));
    p.setPen(inkPen(2.4));
    p.drawLine(QPointF(0, g.floorY), QPointF(size.width(), g.floorY));

    const double heat = dlPlateHeat(m_tempC);
    const QRectF plate(QPointF(g.vessel.left() + 6, g.vessel.bottom() + 1),
                       QPointF(g.vessel.right() - 6, g.floorY));
    if (heat > 0)
        ui::paintBlurredPath(&p, ui::roundedRectPath(plate.adjusted(-4, -4, 4, 4), 6, 6),
                             rgba(kGlow, 0.35 * heat), 8 * heat + 1);
    p.setPen(Qt::NoPen);
    p.setBrush(rgba(kPlate));
    p.drawPath(ui::roundedRectPath(plate, 4, 0));
    if (heat > 0) {
        p.setPen(roundPen(ui::lerpColor(rgba(kPlate), rgba(kGlow), heat), 2.5));
        p.drawLine(QPointF(plate.left() + 8, plate.top() + 2.5),
                   QPointF(plate.right() - 8, plate.top() + 2.5));
    }

    const double w = warmth(m_tempC), k = coldness(m_tempC);
    p.setPen(Qt::NoPen);
    if (m_medium == DlMedium::water) {
        p.setBrush(ui::withAlpha(Qt::white, 0.55));
        p.drawPath(vesselPath(g, m_medium));
        p.setBrush(ui::lerpColor(ui::lerpColor(rgba(0xFFE4F2FB), rgba(0xFFFFEFE2), 0.6 * w),
                                 rgba(0xFFCFE6F8), k));
        p.drawPath(insidePath(g, m_medium));
    } else {
        p.setBrush(ui::lerpColor(ui::lerpColor(rgba(0xFFF8FBFE), rgba(0xFFFFF3EA), w),
                                 rgba(0xFFEAF4FC), k));
        p.drawPath(vesselPath(g, m_medium));
    }
}

bool DlStageBackPainter::shouldRepaint(const ui::Painter& old) const
{
    const auto& o = static_cast<const DlStageBackPainter&>(old);
    return o.m_medium != m_medium || o.m_tempC != m_tempC || o.m_volL != m_volL;
}

void DlStagePainter::paint(QPainter& p, QSizeF size) const
{
    const DlRun& run = m_run;
    const DlMedium medium = run.medium();
    const DlGeom g = dlStageGeom(size, medium, run.volL());
    const DlSubstance& sub = run.substance();
    const double t = run.tempC();
    p.setRenderHint(QPainter::Antialiasing);

    p.save();
    p.setClipPath(insidePath(g, medium), Qt::IntersectClip);
    if (run.field())
        paintDlCloud(p, *run.field(), sub, g.inner);
    if (run.showParticles()) {
        paintDlSolvent(p, run.solvent(), medium, g.inner);
        paintDlWalkers(p, run.walkers(), sub, g.inner);
    }
    if (sub.detector == DlDetector::litmus)
        paintLitmus(p, g, run.field());
    p.restore();

    if (t <= 10) {
        if (medium == DlMedium::water)
            paintIce(p, g);
        else
            paintFrost(p, g);
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(2.6));
    p.drawPath(vesselPath(g, medium));
    if (medium == DlMedium::water) {
        p.setPen(QPen(rgba(0xFF3D84C6, 0.6), 2));
        p.drawLine(g.inner.topLeft(), g.inner.topRight());
        p.setPen(QPen(Qt::white, 3.2));
        p.drawLine(QPointF(g.vessel.left() + 2, g.vessel.top()),
                   QPointF(g.vessel.right() - 2, g.vessel.top()));
        p.setPen(inkPen(2.6));
        p.drawLine(g.vessel.topLeft(), g.vessel.topLeft() - QPointF(4, 0));
        p.drawLine(g.vessel.topRight(), g.vessel.topRight() + QPointF(4, 0));
    }
    p.setPen(roundPen(ui::withAlpha(Qt::white, 0.8), 3));
    p.drawLine(QPointF(g.vessel.left() + 7, g.vessel.top() + 0.2 * g.vessel.height()),
               QPointF(g.vessel.left() + 7, g.vessel.top() + 0.55 * g.vessel.height()));

    paintSource(p, g, run);
    paintThermometer(p, g, t);
    if (run.rate() && medium == DlMedium::air)
        paintGauge(p, g, run.pAtm());
}

ui::PainterPtr dlStageBack(const DlRun& run)
{
    return std::make_shared<DlStageBackPainter>(run.medium(), run.tempC(), run.volL());
}

}  // namespace zirvel::dl
