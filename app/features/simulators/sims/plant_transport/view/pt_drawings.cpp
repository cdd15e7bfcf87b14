#include "app/features/simulators/sims/plant_transport/view/pt_drawings.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_defs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tools.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::plant {

using namespace zirvel::bio;

namespace {

constexpr double kPi = std::numbers::pi;
// One millimetre of the scale in apparatus units.
constexpr double kMmUnits = 75.0 / 29;
constexpr QRgb kBlue = 0xFF3D84C6;

// The fixed outlines of the stage, made once.
struct Shapes {
    QPainterPath unitDot, tube, tubeShine, rulerBox, rulerShine, ticks[3], box, boxOutline, boxShine,
        streaks[3], flowArrow;
    Shapes()
    {
        unitDot.addEllipse(QPointF(0, 0), 1, 1);
        tube.moveTo(-20, 0);
        tube.lineTo(530.83, 0);
        tube.quadTo(544.83, 0, 544.83, 14);
        tube.lineTo(544.83, 96);
        tubeShine.moveTo(-20, -2.5);
        tubeShine.lineTo(526.83, -2.5);
        tubeShine.moveTo(542.33, 16);
        tubeShine.lineTo(542.33, 90);
        rulerBox.addRoundedRect(QRectF(QPointF(-15.52, 9), QPointF(532.76, 47)), 3, 3);
        rulerShine.moveTo(-11.52, 12.5);
        rulerShine.lineTo(528.76, 12.5);
        for (int mm = 0; mm <= 200; mm += 5) {
            const double x = mm * kMmUnits;
            const int kind = mm % 50 == 0 ? 0 : mm % 10 == 0 ? 1 : 2;
            const double length = kind == 0 ? 13 : kind == 1 ? 8.5 : 5;
            ticks[kind].moveTo(x, 9);
            ticks[kind].lineTo(x, 9 + length);
        }
        box.addRect(-214, -362, 200, 472);
        boxOutline.moveTo(-214, 110);
        boxOutline.lineTo(-214, -362);
        boxOutline.lineTo(-14, -362);
        boxOutline.lineTo(-14, 110);
        boxShine.moveTo(-206, -352);
        boxShine.lineTo(-22, -352);
        const double lengths[3] = {46, 60, 40};
        for (int j = 0; j < 3; ++j) {
            streaks[j].moveTo(0, 0);
            streaks[j].lineTo(lengths[j], 0);
        }
        flowArrow.moveTo(-26, -17);
        flowArrow.lineTo(22, -17);
        flowArrow.moveTo(14, -24);
        flowArrow.lineTo(22, -17);
        flowArrow.lineTo(14, -10);
    }
};

const Shapes& shapes()
{
    static const Shapes s;
    return s;
}

QFont bodyFont(double size, int weight)
{
    return AppText::body(size, {.height = 1.0, .weight = weight}).font();
}

// Water in a vessel, clipped to its inside.
void clippedWater(QPainter& p, const BioKitLook& look, const QPainterPath& clip, QRgb colour,
                  QRectF body, double opacity)
{
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    bkLiquid(p, look, colour, body.left(), body.right(), body.top(), body.bottom(), opacity, 2.6,
             false);
    p.restore();
}

bool g_keepStill = true;

// Draws a still stretch of the stage from its kept picture (one a condition, reset state and
// stage size), or directly while keeping is off.
void stillPart(QPainter& p, const BioKitLook& look, const PtPotometerPainter& s, const char* name,
               const BioKitFigure& figure)
{
    if (!g_keepStill) {
        figure(p, look);
        return;
    }
    bkCachedDrawn(p, look,
                  QStringLiteral("pt-pot|%1|%2|%3")
                      .arg(QLatin1String(name), s.cond.key())
                      .arg(int(s.resetting)),
                  figure);
}

void paintApparatus(QPainter& p, const BioKitLook& look, const PtPotometerPainter& s)
{
    const Shapes& sh = shapes();
    const PtCond& c = s.cond;
    const bool windy = c.fan && !c.bag;
    const bool bright = c.light == PtLight::bright;
    const bool dark = c.light == PtLight::dark;
    const double sway = windy ? 0.05 * std::sin(9 * s.time) : 0;

    // What moves (the fan's blades, the bubble, a shoot in the wind, the vapour and the wind
    // streaks) is drawn between the still stretches in its place among them, so the kept
    // pictures give the picture drawn in full.
    if (dark)
        bkFill(p, look, sh.box, bkA(kBkInk, 0.14));
    if (c.fan)
        ptFan(p, look, QPointF(-286, 110), 1.3, 14 * s.time);

    stillPart(p, look, s, "back", [bright](QPainter& q, const BioKitLook& l) {
        const Shapes& sh = shapes();
        const BioKitLook inkOne = l.withInkScale(1);
        if (bright)
            bioKitPlace(q, l, QPointF(34, 110), paintStStand, 1, true);
        bioKitPlace(q, l, QPointF(-110, 110), paintStStand);
        if (bright) {
            bioKitPlace(
                q, l, QPointF(296, 110),
                [](QPainter& r, const BioKitLook& m) {
                    r.save();
                    r.translate(58, -176);
                    r.rotate(-18);
                    r.translate(66, 0);
                    r.scale(0.62, 0.5);
                    paintBtLightCone(r, m);
                    r.restore();
                },
                1.45, true);
        }
        bioKitPlace(
            q, l, QPointF(544.83, 110),
            [](QPainter& r, const BioKitLook& m) {
                paintBkBack(r, m);
                clippedWater(r, m, bkClip(), 0xFFBFE3F5, QRectF(QPointF(-70, -90), QPointF(70, 6)),
                             0.55);
                bkLiquidSurface(r, m, 0xFFBFE3F5, 0, -90, 55, 7.5);
            },
            0.8);
        if (bright)
            bioKitPlace(q, l, QPointF(296, 110), paintBtLampStand, 1.45, true);

        q.save();
        q.setClipRect(QRectF(QPointF(-200, -200), QPointF(-20, 130)), Qt::IntersectClip);
        paintBgPot(q, inkOne);
        q.restore();

        bkInk(q, inkOne, sh.tube, 11, 1, bk_style::roundJoin);
        bkStroke(q, inkOne, sh.tube, 0xFFEAF5FA, 7, bk_style::roundJoin);
        bkStroke(q, inkOne, sh.tube, 0xFFA9D8F0, 3.4, bk_style::roundJoin);
        bkStroke(q, inkOne, sh.tubeShine, 0xE6FFFFFF, 1.2, bk_style::roundCap);
    });

    bioKitPlace(p, look, QPointF(ptBubbleX(s.bubble), 0), paintBgPotBubble, 1.8);

    const auto shootTop = [&c](QPainter& q, const BioKitLook& l) {
        bioKitPlace(q, l, QPointF(-84, -150), paintBgBung1h, 0.8);
        bioKitPlace(q, l, QPointF(-84, -108), paintStClamp, 1.5);
        if (c.bag) {
            bioKitPlace(q, l, QPointF(-84, -166), [](QPainter& r, const BioKitLook& m) {
                paintBgBag(r, m);
                paintBgBagDrops(r, m);
                paintBgBagTie(r, m);
            });
        }
    };
    stillPart(p, look, s, "reservoir", [&](QPainter& q, const BioKitLook& l) {
        bioKitPlace(q, l, QPointF(-40, -50), [](QPainter& r, const BioKitLook& m) {
            paintBgResBack(r, m);
            clippedWater(r, m, bgResClip(), 0xFFA9D8F0, QRectF(QPointF(-16, -80), QPointF(16, 4)),
                         0.75);
            bkLiquidSurface(r, m, 0xFFA9D8F0, 0, -80, 13, 2.4);
            paintBgResFront(r, m);
        });
        bioKitPlace(q, l, QPointF(-40, -22), s.resetting ? paintBgTapOpen : paintBgTapShut);
        if (s.resetting)
            bkStroke(q, l, shapes().flowArrow, kBlue, 4.5, bk_style::round);
        // A shoot out of the wind stands still and is kept with the rest.
        if (!windy) {
            bioKitPlace(q, l, QPointF(-84, -140), paintBpShoot, 1.08, false, 0);
            shootTop(q, l);
        }
    });
    if (windy) {
        bioKitPlace(p, look, QPointF(-84, -140), paintBpShoot, 1.08, false, sway);
        stillPart(p, look, s, "shoot-top", shootTop);
    }

    const int dots = ptVapourCount(c);
    for (int i = 0; i < dots; ++i) {
        const PtVapourDot d = ptVapourDot(i, dots, s.time, windy);
        ptDot(p, look, bkA(0xFF9CC9E4, d.alpha), d.at.x(), d.at.y(), 5);
    }

    if (bright) {
        stillPart(p, look, s, "tank", [](QPainter& q, const BioKitLook& l) {
            bioKitPlace(q, l, QPointF(24, -150), [](QPainter& r, const BioKitLook& m) {
                paintBgTanknBack(r, m);
                clippedWater(r, m, bgTanknClip(), 0xFFBFE3F5,
                             QRectF(QPointF(-22, -98), QPointF(22, 0)), 0.75);
                paintBgTanknFront(r, m);
            });
            bioKitPlace(q, l, QPointF(24, -186), paintStClamp, 1.2, true);
        });
    }
    if (windy) {
        for (int j = 0; j < 3; ++j) {
            const double o = std::fmod(120 * s.time + 37 * j, 60);
            p.save();
            p.translate(o - 226, 26 * j - 292);
            bkStroke(p, look, sh.streaks[j], bkA(kBlue, 0.5), 5, bk_style::roundCap);
            p.restore();
        }
    }
    stillPart(p, look, s, "front", [bright, dark](QPainter& q, const BioKitLook& l) {
        const Shapes& sh = shapes();
        if (bright) {
            bioKitPlace(
                q, l, QPointF(296, 110),
                [](QPainter& r, const BioKitLook& m) {
                    r.save();
                    r.translate(58, -176);
                    r.rotate(-18);
                    paintBtLampHeadOn(r, m);
                    r.restore();
                },
                1.45, true);
        }
        bioKitPlace(
            q, l, QPointF(544.83, 110),
            [](QPainter& r, const BioKitLook& m) {
                paintBkFront(r, m);
                paintBkTicks(r, m);
            },
            0.8);
        if (dark) {
            bkFill(q, l, sh.box, bkA(0xFF1E1816, 0.66));
            bkStroke(q, l, sh.boxShine, bkA(0xFFFFFFFF, 0.16), 6, bk_style::roundCap);
            bkInk(q, l, sh.boxOutline, 3, 1, bk_style::roundJoin);
        }

        bkFill(q, l, sh.rulerBox, 0xFFE7C98F);
        bkStroke(q, l, sh.rulerShine, 0x80FFFFFF, 1.8, bk_style::roundCap);
        bkInk(q, l, sh.ticks[0], 2, 0.8, bk_style::roundCap);
        bkInk(q, l, sh.ticks[1], 1.5, 0.65, bk_style::roundCap);
        bkInk(q, l, sh.ticks[2], 1.2, 0.5, bk_style::roundCap);
        bkInk(q, l, sh.rulerBox, 2.2, 1, bk_style::butt);
    });
}

}  // namespace

// ---- Shared routines ----

PtFit ptFitOf(QSizeF size, double w, double h)
{
    PtFit f;
    f.scale = std::min(size.width() / w, size.height() / h);
    f.dx = (size.width() - w * f.scale) / 2;
    f.dy = (size.height() - h * f.scale) / 2;
    return f;
}

void ptFit(QPainter& p, QSizeF size, double w, double h)
{
    const PtFit f = ptFitOf(size, w, h);
    p.translate(f.dx, f.dy);
    p.scale(f.scale, f.scale);
}

void ptBench(QPainter& p, const BioKitLook& look, QSizeF size, double w, double y)
{
    const PtFit f = ptFitOf(size, w, 150);
    const double top = f.dy + y * f.scale;
    if (top >= size.height() - 1)
        return;
    bkBench(p, look, QRectF(0, top, size.width(), size.height() - top));
}

void ptText(QPainter& p, const QString& text, QPointF at, double size, PtTextStyle style)
{
    const QFont font = bodyFont(size, style.weight);
    const QFontMetricsF fm(font);
    const double width = fm.horizontalAdvance(text);
    const double left = style.align == PtAlign::left     ? at.x()
                        : style.align == PtAlign::centre ? at.x() - width / 2
                                                         : at.x() - width;
    p.save();
    p.setFont(font);
    p.setPen(QColor::fromRgba(style.colour));
    p.drawText(QPointF(left, at.y() - fm.height() / 2 + fm.ascent()), text);
    p.restore();
}

void ptDot(QPainter& p, const BioKitLook& look, QRgb colour, double x, double y, double r)
{
    p.save();
    p.translate(x, y);
    p.scale(r, r);
    bkFill(p, look, shapes().unitDot, colour);
    p.restore();
}

void ptFan(QPainter& p, const BioKitLook& look, QPointF at, double scale, double angle)
{
    bioKitPlace(
        p, look, at,
        [angle](QPainter& q, const BioKitLook& l) {
            paintBtFanStand(q, l);
            // The blades and the grille are drawn about their hub.
            q.save();
            q.translate(0, -130);
            q.save();
            q.rotate(angle * 180 / kPi);
            paintBtFanBlades(q, l);
            q.restore();
            paintBtFanGrille(q, l);
            q.restore();
        },
        scale);
}

QPen ptStroke(QRgb colour, double width)
{
    QPen pen{QColor::fromRgba(colour), width};
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// ---- The potometer ----

int ptVapourCount(const PtCond& cond)
{
    return int(std::clamp(std::lround(ptMeanMm(cond) / 6), 0L, 9L));
}

PtVapourDot ptVapourDot(int i, int count, double time, bool windy)
{
    const double phase = std::fmod(0.6 * time + double(i) / std::max(count, 1), 1.0);
    double x = ((37 * i) % 100 - 50) * 1.1 - 84;
    x += windy ? 90 * phase : 7 * std::sin(6 * phase + i);
    return {QPointF(x, -190 - 140 * phase), (1 - phase) * 0.9};
}

double ptBubbleX(double bubbleMm)
{
    return (kPtScaleMm - std::clamp(bubbleMm, 0.0, kPtScaleMm)) * kMmUnits;
}

void ptKeepStillParts(bool keep)
{
    g_keepStill = keep;
}

bool ptKeepsStillParts()
{
    return g_keepStill;
}

bool PtPotometerPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PtPotometerPainter&>(old);
    return o.cond != cond || o.bubble != bubble || o.time != time || o.resetting != resetting;
}

void PtPotometerPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    ptBench(p, look, size, kDesignW, kBenchY);
    ptFit(p, size, kDesignW, kDesignH);
    bioKitPlace(
        p, look, QPointF(kApparatusX, kApparatusY),
        [this](QPainter& q, const BioKitLook& l) { paintApparatus(q, l, *this); }, kApparatusScale);
    // The scale's numbers stay readable on a small stage: never below 9 px on the screen, the
    // window's own scale (a small window shows the scene smaller) included.
    const QTransform onScreen = p.deviceTransform();
    const double screenScale = std::hypot(onScreen.m21(), onScreen.m22());
    const double fitScale = ptFitOf(size, kDesignW, kDesignH).scale;
    // (A little over 9, as the glyphs' size on the screen rounds.)
    const double numberSize =
        std::max({7.0, 9.0 / std::max(fitScale, 1e-9), 9.3 / std::max(screenScale, 1e-9)});
    for (int v = 0; v <= 200; v += 50) {
        const double x = kApparatusX + 0.75 * (200 - v) - (v == 200 ? 3 : 0);
        ptText(p, QString::number(v), QPointF(x, 117.165), numberSize,
               {v == 200 ? PtAlign::left : PtAlign::centre, kBkInk, 800});
    }
    p.restore();
}

// ---- The results bars ----

bool PtBarsPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const PtBarsPainter&>(old);
    if (o.labels != labels || o.selected != selected || o.scale != scale || o.rows.size() != rows.size())
        return true;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (o.rows[i].cond != rows[i].cond || o.rows[i].readings != rows[i].readings)
            return true;
    }
    return false;
}

double PtBarsPainter::niceMax(double v)
{
    for (double step : {10.0, 20.0, 30.0, 50.0, 80.0, 100.0, 150.0}) {
        if (v <= step + 1e-9)
            return step;
    }
    return 150;
}

double PtBarsPainter::axisMax(const std::vector<PtRow>& rows)
{
    std::optional<int> top;
    for (const PtRow& row : rows) {
        for (int r : row.readings)
            top = std::max(top.value_or(r), r);
    }
    return niceMax(top ? double(*top) : 30.0);
}

namespace {

// The label's lines wrapped at spaces to width `room`; none when one word alone is wider.
std::optional<QStringList> wrapped(const QString& label, const QFontMetricsF& fm, double room)
{
    QStringList lines;
    QString line;
    for (const QString& word : label.split(u' ', Qt::SkipEmptyParts)) {
        if (fm.horizontalAdvance(word) > room)
            return std::nullopt;
        const QString joined = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && fm.horizontalAdvance(joined) > room) {
            lines.append(line);
            line = word;
        } else {
            line = joined;
        }
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

}  // namespace

bool PtBarsPainter::labelFits(const QString& label, double w, double scale)
{
    const QFontMetricsF fm(bodyFont(8.5 * scale, 800));
    const std::optional<QStringList> lines = wrapped(label, fm, w - 2);
    if (!lines || lines->size() > 2)
        return false;
    double widest = 0;
    for (const QString& line : *lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest <= w - 1;
}

void PtBarsPainter::paint(QPainter& p, QSizeF size) const
{
    const double a = scale;
    const double W = size.width();
    const double H = size.height();
    const double x0 = 20 * a;
    const double yb = H - 22 * a;
    const double max = axisMax(rows);
    const double e = yb - 12 * a;
    const auto yOf = [&](double v) { return yb - std::clamp(v / max, 0.0, 1.0) * e; };

    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(ptStroke(kBkInk, 1.2));
    p.drawLine(QPointF(x0, 12 * a), QPointF(x0, yb));
    p.drawLine(QPointF(x0, yb), QPointF(W - 4, yb));
    for (double v : {0.0, max / 2, max}) {
        p.setPen(ptStroke(kBkInk, 1.2));
        p.drawLine(QPointF(x0 - 3, yOf(v)), QPointF(x0, yOf(v)));
        ptText(p, QString::number(std::lround(v)), QPointF(x0 - 4, yOf(v)), 8.5 * a,
               {PtAlign::right});
    }
    if (rows.empty()) {
        p.restore();
        return;
    }

    const int n = int(rows.size());
    const double w = (W - 4 - x0 - 4) / std::max(3, n);
    const double g = std::min(0.62 * w, 34 * a);
    const QFont labelFont = bodyFont(8.5 * a, 800);
    const QFontMetricsF fm(labelFont);
    // A label's lines are as tall as its size, the baseline placed in each as the font's own
    // ascent and descent share it, so two lines fit the room under the axis.
    const double lineHeight = 8.5 * a;
    const double natural = fm.ascent() + fm.descent();
    const double baseline = natural > 0 ? fm.ascent() * lineHeight / natural : 0;
    for (int i = 0; i < n; ++i) {
        const PtRow& row = rows[std::size_t(i)];
        const double cx = x0 + 4 + (i + 0.5) * w;
        if (const std::optional<double> mean = row.meanExact()) {
            const double top = yOf(*mean);
            const QRectF bar(cx - g / 2, top, g, yb - top);
            const bool whole = int(row.readings.size()) >= kPtMaxReadings;
            p.setPen(ptStroke(kBkInk, selected == i ? 2 : 1.1));
            p.setBrush(QColor::fromRgba(whole ? kBlue : bkA(kBlue, 0.5)));
            p.drawRect(bar);
            p.setBrush(Qt::NoBrush);
            if (row.readings.size() > 1) {
                const auto [lo, hi] = std::minmax_element(row.readings.begin(), row.readings.end());
                p.setPen(ptStroke(kBkInk, 1.2));
                p.drawLine(QPointF(cx, yOf(*lo)), QPointF(cx, yOf(*hi)));
                p.drawLine(QPointF(cx - 3, yOf(*lo)), QPointF(cx + 3, yOf(*lo)));
                p.drawLine(QPointF(cx - 3, yOf(*hi)), QPointF(cx + 3, yOf(*hi)));
            }
            ptText(p, QString::number(row.mean().value_or(0)), QPointF(cx, top - 6 * a), 9 * a,
                   {PtAlign::centre, kBkInk, 900});
        }
        const QString label = i < labels.size() ? labels[i] : QString();
        const std::optional<QStringList> lines = wrapped(label, fm, w - 2);
        if (!label.isEmpty() && labelFits(label, w, a) && lines) {
            p.setFont(labelFont);
            p.setPen(QColor::fromRgba(kBkInk));
            double y = yb + 3;
            for (const QString& line : *lines) {
                p.drawText(QPointF(cx - fm.horizontalAdvance(line) / 2, y + baseline), line);
                y += lineHeight;
            }
        } else {
            ptText(p, QString::number(i + 1), QPointF(cx, yb + 9 * a), 9 * a,
                   {PtAlign::centre, kBkInk, 800});
        }
    }
    p.restore();
}

}  // namespace zirvel::plant
