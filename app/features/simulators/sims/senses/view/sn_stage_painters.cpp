#include "app/features/simulators/sims/senses/view/sn_stage_painters.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_eye_ear.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_organs.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/senses/model/sn_fits.h"
#include "app/features/simulators/sims/senses/model/sn_model.h"
#include "platform/time/curves.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace zirvel::senses {

using namespace zirvel::bio;

namespace {

struct SnWave {
    QPointF centre;
    double rx, ry, alpha;
};
constexpr SnWave kWaves[] = {{{11.7, 136.3}, 12.2, 17.4, 0.45},
                             {{22.0, 136.3}, 19.9, 28.4, 0.65},
                             {{32.2, 136.3}, 27.7, 39.5, 0.85}};

double eased(double phase)
{
    return platform::time::curves::easeInOut(std::clamp(phase, 0.0, 1.0));
}

QString scaledKey(const char* name, double scale)
{
    return QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(std::lround(100 * scale));
}

}  // namespace

void SnEarPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const SnEarFit fit = SnEarFit::of(size);
    const double a = fit.scale;
    p.fillRect(QRectF(QPointF(), size), QColor::fromRgba(0xFFFBEFE4));
    p.save();
    p.setClipRect(QRectF(QPointF(), size));

    if (m_step > 0) {
        for (const SnWave& w : kWaves) {
            const QPointF c = fit.to(w.centre);
            const QRectF box(c.x() - w.rx * a, c.y() - w.ry * a, 2 * w.rx * a, 2 * w.ry * a);
            QPainterPath half;
            half.arcMoveTo(box, 90);
            half.arcTo(box, 90, -180);
            bkStroke(p, look, half, bkA(0xFF3D84C6, w.alpha), 2.4 * a, bk_style::round);
        }
    }

    const int step = m_step;
    const double phase = m_phase;
    const std::optional<double> place = m_place;
    const auto figure = [a, step, phase, place](QPainter& q, const BioKitLook& l) {
        bkCached(q, l, scaledKey("sn-ear-section", a), paintBoEarSection);
        if (step == 3 || step == 4) {
            q.save();
            q.translate(1.5 * (step == 3 ? eased(phase) : 1.0), 0);
            paintBoOssicles(q, l);
            q.restore();
        }
        QPainterPath nerve(QPointF(132, -16));
        nerve.cubicTo(141, -32, 145, -50, 146.5, -66);
        bkInk(q, l, nerve, 5.7, 1, bk_style::round);
        bkStroke(q, l, nerve, 0xFFF4C430, 3.3, bk_style::round);
        bioKitPlace(q, l, QPointF(143.4, -91.8),
                    [a](QPainter& r, const BioKitLook& m) {
                        bkCached(r, m, scaledKey("sn-ear-brain", a), paintBoBrain);
                    },
                    0.295);
        if (place) {
            const QPointF c = snCochleaKit(1 - *place);
            QPainterPath dot;
            dot.addEllipse(c, 4.6, 4.6);
            bkFill(q, l, dot, 0xFFFFFFFF);
            bkInk(q, l, dot, 1.8);
            QPainterPath inner;
            inner.addEllipse(c, 2.2, 2.2);
            bkFill(q, l, inner, 0xFF3D84C6);
        }
        if (step >= 1) {
            const int s = std::min(step, kSnEarStepCount);
            const QPointF from = kSnEarStations[static_cast<std::size_t>(s - 1)];
            const QPointF to = kSnEarStations[static_cast<std::size_t>(s)];
            const QPointF m = from + (to - from) * eased(phase);
            bkSoftOval(q, l, QRectF(m.x() - 10.7, m.y() - 10.7, 21.4, 21.4), 0x8CFFD166, 3.3);
            QPainterPath ring;
            ring.addEllipse(m, 7.4, 7.4);
            bkStroke(q, l, ring, 0xFF3D84C6, 2);
        }
    };
    bioKitPlace(p, look, fit.to(kSnEarFigureX, kSnEarFigureY), figure, kSnEarFigureScale * a);
    p.restore();
}

bool SnEarPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SnEarPainter&>(old);
    return o.m_step != m_step || o.m_phase != m_phase || o.m_place != m_place;
}

QPointF SnPupilChartPainter::at(QSizeF size, double light, double pupilMm)
{
    const double h = size.height() - 23;
    const double l = std::clamp(light, 0.0, 1.0);
    const double d = std::clamp(pupilMm, 2.0, 8.0);
    return {40 + l * (size.width() - 47), 7 + (8 - d) / 6 * h};
}

void SnPupilChartPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const double h = size.height() - 23;
    for (int i = 0; i <= 3; ++i) {
        const double y = 7 + i * h / 3;
        QPainterPath grid(QPointF(40, y));
        grid.lineTo(size.width() - 7, y);
        bkStroke(p, look, grid, bkA(kBkInk, 0.12), 1);
    }
    QPainterPath steady(at(size, 0, snPupilFor(0)));
    steady.lineTo(at(size, 1, snPupilFor(1)));
    bkStroke(p, look, steady, 0xFF3D84C6, 2.5);
    QPainterPath point;
    point.addEllipse(at(size, m_light, m_pupil), 5, 5);
    bkFill(p, look, point, 0xFFE8873A);
    bkStroke(p, look, point, kBkInk, 1.3);
}

bool SnPupilChartPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SnPupilChartPainter&>(old);
    return o.m_light != m_light || o.m_pupil != m_pupil;
}

std::optional<std::vector<QRectF>> SnPupilChartPainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& o = static_cast<const SnPupilChartPainter&>(old);
    // The point's disc of 5 and its outline, with a pixel for the edge's smoothing.
    const auto around = [size](double light, double pupil) {
        const QPointF c = at(size, light, pupil);
        return QRectF(c - QPointF(8, 8), QSizeF(16, 16));
    };
    return std::vector<QRectF>{around(o.m_light, o.m_pupil), around(m_light, m_pupil)};
}

namespace {

const BkShapes& snReceptor()
{
    static const BkShapes shapes("sn-receptor", {
                                                    "O0 0 7 10",
                                                    "M-5,-4 Q0,-7 5,-4 M-6,1 Q0,-2 6,1 M-5,6 Q0,3 5,6",
                                                    "M0,9 C-3,40 4,70 0,100",
                                                });
    return shapes;
}

// One leg of the divider hanging along +y from the hinge, its tip `length` units down.
void snDividerLeg(QPainter& p, const BioKitLook& look, double length)
{
    static const BkGradient steel{.radial = false,
                                  .x1 = 0, .y1 = 0, .x2 = 1, .y2 = 0,
                                  .colors = {0xFFE3E7EB, 0xFFAEB6BE, 0xFF7B848D},
                                  .stops = {0, 0.45, 1}};
    QPainterPath bar(QPointF(-4.4, 2));
    bar.lineTo(-1.4, length - 3);
    bar.lineTo(1.4, length - 3);
    bar.lineTo(4.4, 2);
    bar.closeSubpath();
    bkGradFill(p, look, bar, steel, QRectF(QPointF(-4.4, 2), QPointF(4.4, length - 3)));
    bkInk(p, look, bar, 1.8);
    QPainterPath tip;
    tip.addEllipse(QPointF(0, length), 3.2, 3.2);
    bkFill(p, look, tip, 0xFFE8873A);
    bkInk(p, look, tip, 1.4);
}

}  // namespace

std::vector<double> SnSkinPainter::receptorsX(SnSkin part, QSizeF size)
{
    const double a = size.height() / 300;
    const double perMm = size.width() / 26;
    std::vector<double> out;
    for (double mm : snReceptorsMm(part)) {
        const double x = size.width() / 2 + mm * perMm;
        if (x >= -7 * a && x <= size.width() + 7 * a)
            out.push_back(x);
    }
    return out;
}

std::vector<int> SnSkinPainter::lit(SnSkin part, int mm, bool touched, QSizeF size)
{
    const std::vector<double> xs = receptorsX(part, size);
    if (!touched || xs.empty())
        return {};
    const double g = mm * (size.width() / 26) / 2;
    const int left = snNearestReceptor(xs, size.width() / 2 - g);
    const int right = snNearestReceptor(xs, size.width() / 2 + g);
    return left == right ? std::vector<int>{left} : std::vector<int>{left, right};
}

void SnSkinPainter::paint(QPainter& p, QSizeF size) const
{
    const BioKitLook& look = BioKitLook::standard();
    const double w = size.width();
    const double a = size.height() / 300;
    const double surface = 166 * a;
    p.save();
    p.setClipRect(QRectF(QPointF(), size));

    p.fillRect(QRectF(0, surface, w, size.height() - surface), QColor::fromRgba(0xFFF0B49A));
    QPainterPath edge(QPointF(-20 * a, 192 * a));
    for (double d = -20; d * a < w + 40 * a; d += 40) {
        edge.quadTo((d + 10) * a, 190 * a, (d + 20) * a, 192 * a);
        edge.quadTo((d + 30) * a, 200 * a, (d + 40) * a, 192 * a);
    }
    QPainterPath epidermis = edge;
    epidermis.lineTo(w + 60 * a, surface);
    epidermis.lineTo(-20 * a, surface);
    epidermis.closeSubpath();
    bkFill(p, look, epidermis, 0xFFF6C9AE);
    bkStroke(p, look, edge, bkA(0xFFB9776A, 0.7), 1.2);
    QPainterPath line(QPointF(0, surface));
    line.lineTo(w, surface);
    bkStroke(p, look, line, 0xFFB9776A, 2.4);
    QPainterPath shine(QPointF(0, surface + 3 * a));
    shine.lineTo(w, surface + 3 * a);
    bkStroke(p, look, shine, 0x73FFFFFF, 2);

    const std::vector<double> xs = receptorsX(m_part, size);
    const std::vector<int> on = lit(m_part, m_mm, m_touched, size);
    const BkShapes& r = snReceptor();
    for (int i = 0; i < int(xs.size()); ++i) {
        p.save();
        p.translate(xs[std::size_t(i)], 210 * a);
        p.scale(a, a);
        bkStroke(p, look, r[2], 0xFF1F4E80, 3.6);
        bkStroke(p, look, r[2], 0xFFF4C430, 1.8);
        if (std::find(on.begin(), on.end(), i) != on.end())
            bkSoftOval(p, look, QRectF(-16, -18, 32, 36), bkA(0xFFE8873A, 0.35), 4);
        bkFill(p, look, r[0], 0xFF3D84C6);
        bkStroke(p, look, r[1], bkA(0xFFFFFFFF, 0.6), 1);
        bkStroke(p, look, r[0], 0xFF1F4E80, 1.8);
        p.restore();
    }

    const QPointF hinge(w / 2, 27.9 * a);
    const double o = 0.92 * a;
    const double tipY = m_touched ? surface - 2.2 * o : surface - 0.1 * size.height();
    const double g = m_mm * (w / 26) / 2;
    if (m_touched) {
        for (double x : {w / 2 - g, w / 2 + g}) {
            QPainterPath mark;
            mark.addEllipse(QPointF(x, surface + a), 9 * a, 3 * a);
            bkFill(p, look, mark, bkA(0xFFB9776A, 0.35));
        }
    }
    for (double x : {w / 2 - g, w / 2 + g}) {
        const QPointF v(x - w / 2, tipY - hinge.y());
        const double length = std::hypot(v.x(), v.y()) / o;
        bioKitPlace(p, look, hinge,
                    [length](QPainter& q, const BioKitLook& l) { snDividerLeg(q, l, length); }, o,
                    false, std::atan2(v.y(), v.x()) - M_PI / 2);
    }
    bioKitPlace(p, look, hinge, paintBtDividersHead, o);
    p.restore();
}

bool SnSkinPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SnSkinPainter&>(old);
    return o.m_part != m_part || o.m_mm != m_mm || o.m_touched != m_touched;
}

namespace {

QRgb mixed(QRgb from, QRgb to, double t)
{
    const double k = std::clamp(t, 0.0, 1.0);
    const auto ch = [k](int a, int b) { return int(std::lround(a + (b - a) * k)); };
    return qRgba(ch(qRed(from), qRed(to)), ch(qGreen(from), qGreen(to)), ch(qBlue(from), qBlue(to)),
                 ch(qAlpha(from), qAlpha(to)));
}

constexpr QRgb kRelaxed = 0xFFF2B7B4;
constexpr QRgb kContracted = 0xFFC8283A;

bool g_keepPupilParts = true;

// A pupil is drawn to the nearest twentieth of a millimetre (the chips read tenths).
double shownMm(double mm)
{
    return std::round(mm * 20) / 20;
}

// An iris of 12 mm drawn 34 units in radius, with a pupil of `pupilMm`. The parts that stay as
// the pupil moves (the iris's disc and sheen, its rim, the glint) are kept as images, the muscles
// and the pupil drawn between them.
void snIris(QPainter& p, const BioKitLook& look, double pupilMm, const QString& size)
{
    static const BkShapes shapes("sn-iris", {"O0 0 34 34", "O0 0 33 33"});
    const auto part = [&p, &look, &size](const QString& key, const BioKitFigure& figure) {
        if (g_keepPupilParts)
            bkCached(p, look, key + size, figure);
        else
            figure(p, look);
    };
    const double v = std::clamp((8 - pupilMm) / 6, 0.0, 1.0);
    part(QStringLiteral("sn-iris-disc-"), [](QPainter& q, const BioKitLook& l) {
        bkFill(q, l, shapes[0], 0xFF8A5A2E);
        bkGradFill(q, l, shapes[0], bkBallSheen(), QRectF(-34, -34, 68, 68));
    });
    const double r = pupilMm * 34 / 12;
    const double k = (0.12 * v + 0.08) * 34;
    QPainterPath fibres;
    for (int i = 0; i < 28; ++i) {
        const double angle = 2 * M_PI * i / 28;
        const QPointF dir(std::cos(angle), std::sin(angle));
        fibres.moveTo(dir * (r + k + 1));
        fibres.lineTo(dir * 30.8);
    }
    bkStroke(p, look, fibres, mixed(kRelaxed, kContracted, 1 - v), 1.2 + 1.8 * (1 - v),
             bk_style::round);
    QPainterPath ring;
    ring.addEllipse(QPointF(), r + k / 2, r + k / 2);
    bkStroke(p, look, ring, mixed(kRelaxed, kContracted, v), k);
    part(QStringLiteral("sn-iris-rim-"),
         [](QPainter& q, const BioKitLook& l) { bkStroke(q, l, shapes[1], 0xFF5B3A1E, 3); });
    QPainterPath pupil;
    pupil.addEllipse(QPointF(), r, r);
    bkFill(p, look, pupil, 0xFF121014);
    part(QStringLiteral("sn-iris-glint-"), paintBoEyeGlint);
}

// The iris of a pupil of `mm`, cut to the eye's opening, in the eye's units. Kept as a small image
// per twentieth of a millimetre of pupil (the chips read tenths): a narrowing pupil shows the
// same still eye with a new iris laid in, and never draws a whole eye again.
void snOpenIris(QPainter& p, const BioKitLook& look, double mm, const QString& size)
{
    const auto clipped = [&look, mm, &size](QPainter& q) {
        q.save();
        q.setClipPath(boEyeOpenClip(), Qt::IntersectClip);
        q.translate(2, -6);
        snIris(q, look, mm, size);
        q.restore();
    };
    if (!g_keepPupilParts) {
        clipped(p);
        return;
    }
    const std::array<double, 1> key{mm};
    const QRectF reach = QRectF(-34, -34, 68, 68).translated(2, -6).adjusted(-2, -2, 2, 2);
    platform::ui::paintKeptPart(p, key, QPointF(), reach, [&](QPainter& q) {
        if (&q == &p) {
            clipped(q);
            return;
        }
        // Into the iris's own image: drawn whole, then everything outside the opening taken
        // away, as the opening's clip would.
        q.save();
        q.translate(2, -6);
        snIris(q, look, mm, size);
        q.restore();
        QPainterPath outside;
        outside.setFillRule(Qt::OddEvenFill);
        outside.addRect(reach.adjusted(-4, -4, 4, 4));
        outside.addPath(boEyeOpenClip());
        q.save();
        q.setRenderHint(QPainter::Antialiasing);
        q.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        q.fillPath(outside, Qt::black);
        q.restore();
    });
}

void snFrontEye(QPainter& p, QPointF centre, double scale, double pupilMm)
{
    const double mm = shownMm(pupilMm);
    // On whole device pixels, so that both eyes share the kept white, lids and irises.
    const QPointF at = platform::ui::nearestPixel(p, centre);
    const BioKitLook& look = BioKitLook::standard();
    const QString size = QString::number(std::lround(100 * scale));
    bioKitPlace(
        p, look, at,
        [&size, mm](QPainter& q, const BioKitLook& l) {
            bkCached(q, l, QStringLiteral("sn-eye-front-back-") + size, paintBoEyeFrontBack);
            snOpenIris(q, l, mm, size);
            bkCached(q, l, QStringLiteral("sn-eye-front-lids-") + size, paintBoEyeFrontLids);
        },
        scale);
}

}  // namespace

void snKeepPupilParts(bool keep)
{
    g_keepPupilParts = keep;
}

double SnPupilPainter::eyeScale(QSizeF size)
{
    return std::min(size.width() / 2 * 0.84 / 226, size.height() * 0.8 / 142);
}

QPointF SnPupilPainter::eyeCentre(QSizeF size, int eye)
{
    return {(eye == 1 ? 0.25 : 0.75) * size.width(), 0.5 * size.height() + 7 * eyeScale(size)};
}

void SnPupilPainter::paint(QPainter& p, QSizeF size) const
{
    // The room, rounded as the stage's frame is inside its border.
    const double corner = kSnStageRadius - kSnStageBorder;
    QPainterPath room;
    room.addRoundedRect(QRectF(QPointF(), size), corner, corner);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(room, QColor::fromRgba(mixed(0xFF4A4560, 0xFFFFF4D6, m_room)));
    const double s = eyeScale(size);
    snFrontEye(p, eyeCentre(size, 1), s, m_left);
    snFrontEye(p, eyeCentre(size, 2), s, m_right);
    if (!m_torch) {
        p.restore();
        return;
    }
    const BioKitLook& look = BioKitLook::standard();
    p.setClipRect(QRectF(QPointF(), size));
    const QPointF target = eyeCentre(size, 2) + QPointF(2, -6) * s;
    const QPointF pen = target + QPointF(74, 76) * s;
    const QPointF d = target - pen;
    const double angle = std::atan2(d.y(), d.x());
    // The torch and its beam stand still while the pupils move: kept as one image per size.
    const std::array<double, 3> key{size.width(), size.height(), 1};
    const QRectF reach =
        QRectF(target, pen).normalized().adjusted(-45 * s, -45 * s, 70 * s, 70 * s) & QRectF(QPointF(), size);
    const auto torch = [&](QPainter& q) {
        q.save();
        q.translate(pen);
        q.rotate(angle * 180 / M_PI);
        q.scale(std::hypot(d.x(), d.y()) * 1.1 / 220, 32 * s / 43.4);
        paintBtPenBeam(q);
        q.restore();
        bioKitPlace(q, look, pen, [](QPainter& r, const BioKitLook& l) { paintBtPenlightOn(r, l); }, 0.62 * s,
                    false, angle);
    };
    if (g_keepPupilParts)
        platform::ui::paintKeptPart(p, key, QPointF(), reach, torch);
    else
        torch(p);
    p.restore();
}

bool SnPupilPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SnPupilPainter&>(old);
    return o.m_left != m_left || o.m_right != m_right || o.m_room != m_room || o.m_torch != m_torch;
}

std::optional<std::vector<QRectF>> SnPupilPainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& o = static_cast<const SnPupilPainter&>(old);
    if (o.m_room != m_room || o.m_torch != m_torch)
        return std::nullopt;
    const double s = eyeScale(size);
    std::vector<QRectF> areas;
    for (int eye : {1, 2}) {
        const double was = eye == 1 ? o.m_left : o.m_right;
        const double now = eye == 1 ? m_left : m_right;
        if (shownMm(was) == shownMm(now))
            continue;
        // The iris, 34 units about its centre, with room for the eye's move to a whole pixel.
        const QPointF c = eyeCentre(size, eye) + QPointF(2, -6) * s;
        areas.push_back(QRectF(c - QPointF(36, 36) * s, QSizeF(72, 72) * s).adjusted(-2, -2, 2, 2));
    }
    return areas;
}

}  // namespace zirvel::senses
