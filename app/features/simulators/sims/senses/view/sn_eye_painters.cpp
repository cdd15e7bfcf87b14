#include "app/features/simulators/sims/senses/view/sn_eye_painters.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/senses/model/sn_fits.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_target.h"
#include "platform/ui/paint/round_strokes.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::senses {

using namespace zirvel::bio;

namespace {

// The tree in tree units: base at the origin, top at (0, -50).
const BkShapes& snTree()
{
    static const BkShapes shapes(
        "sn-tree",
        {
            "R-2.6 -11 5.2 11 0 0",
            "M0,-50 C6.2,-21.5 12.5,-15 15,-9 Q0,-4 -15,-9 C-12.5,-15 -6.2,-21.5 0,-50 Z",
            "M0,-47.2 C4.9,-34.5 9.8,-28 11.7,-22 Q0,-17 -11.7,-22 C-9.8,-28 -4.9,-34.5 0,-47.2 Z",
            "M0,-44.4 C3.4,-46.5 6.9,-40 8.2,-34 Q0,-29 -8.2,-34 C-6.9,-40 -3.4,-46.5 0,-44.4 Z",
            "M-1,-45 C-4,-30 -6,-22.5 -9,-15",
        });
    return shapes;
}

// The eye in figure units: lens at the origin, x towards the retina, y down.
constexpr double kFigurePerMm = 118.0 / 17.0;
constexpr double kWindowRight = 30;  // mm behind the lens where the drawing ends

const BkShapes& snEyeFront()
{
    static const BkShapes shapes(
        "sn-eye-front",
        {
            "M-32.2,-44 A48.7,48.7 0 0 0 -32.2,44 L-27.2,40.7 A43.7,43.7 0 0 1 -27.2,-40.7 Z",
            "M-50,-24 A48.7,48.7 0 0 0 -56,8",
            "M-32.2,-44 A48.7,48.7 0 0 0 -32.2,44",
            "M-27.2,40.7 A43.7,43.7 0 0 1 -27.2,-40.7",
        });
    return shapes;
}

const BkShapes& snEyeBack()
{
    static const BkShapes shapes(
        "sn-eye-back",
        {
            "M70,14 C96,22 120,34 146,48 C152,52 150,62 142,64 C116,56 90,48 66,40 Z",
            "M84,30 C104,38 124,46 144,56",
            "M64,16 L90,26 L86,42 L60,33 Z",
            "T0.9397 0.342 -0.342 0.9397 12.8926 -23.1178;O72 25 4 9.5",
            "O75.5 -2 3.6 8.5",
        });
    return shapes;
}

double degrees(double y, double x)
{
    return std::atan2(y, x) * 180 / std::numbers::pi;
}

// The outlines of one eyeball kind, its back drawn `stretch` figure units longer than a normal
// eye's. Angles on the canvas (y down) are negated for Qt's arcs.
struct SnBall {
    double stretch = 0;
    QPainterPath sclera, choroid, retina, vitreous;
    QPainterPath scleraLine, choroidLine, retinaLine;

    explicit SnBall(double drawnRetina)
        : stretch((drawnRetina - kSnNormalRetina) * kFigurePerMm)
    {
        // The choroid and retina only show behind the ciliary ring.
        QPainterPath back;
        back.addRect(QRectF(QPointF(-14, -120), QPointF(400, 120)));
        sclera = egg(88);
        choroid = egg(82).intersected(back);
        retina = egg(79).intersected(back);
        vitreous = egg(74);
        scleraLine = backLine(88, degrees(44, -76.2));
        choroidLine = backLine(82, degrees(62, -110));
        retinaLine = backLine(79, degrees(56, -116));
    }

    QRectF circle(double r) const { return {44 - r, -r, 2 * r, 2 * r}; }
    QRectF ellipse(double r) const { return {44 - r - stretch, -r, 2 * (r + stretch), 2 * r}; }

    // The front half a circle about (44, 0), the back half an ellipse reaching the drawn retina.
    QPainterPath egg(double r) const
    {
        QPainterPath path;
        path.moveTo(44, -r);
        path.arcTo(circle(r), 90, 180);
        path.arcTo(ellipse(r), 270, 180);
        path.closeSubpath();
        return path;
    }

    // From the lower edge of the cornea at canvas angle `from` round the back to its upper edge.
    QPainterPath backLine(double r, double from) const
    {
        QPainterPath path;
        path.arcMoveTo(circle(r), -from);
        path.arcTo(circle(r), -from, from - 90);
        path.arcTo(ellipse(r), -90, 180);
        path.arcTo(circle(r), 90, from - 90);
        return path;
    }
};

// At most one outline set per eyeball kind, made on first use and kept for the run.
const SnBall& snBall(SnEyeball kind)
{
    static std::array<std::optional<SnBall>, kSnEyeballs> balls;
    std::optional<SnBall>& ball = balls[std::size_t(kind)];
    if (!ball)
        ball.emplace(snDrawRetina(SnEye{}.withEyeball(kind)));
    return *ball;
}

QString kindKey(SnEyeball kind)
{
    return QString::number(int(kind));
}

// The still parts behind the lens: the optic nerve, the coats of the eyeball, the blind and the
// yellow spot. None of them lies where the parts that follow the muscle are drawn.
void paintEyeBack(QPainter& p, const BioKitLook& look, const SnBall& ball)
{
    const BkShapes& s = snEyeBack();
    const double nerveShift = 44 + 0.945 * ball.stretch;
    p.save();
    p.translate(nerveShift, 0);
    bkFill(p, look, s[0], 0xFFF4D23C);
    bkGradFill(p, look, s[0], bkBallSheen(), QRectF(QPointF(66, 14), QPointF(149.5, 64)));
    bkInk(p, look, s[0], 2.4);
    bkStroke(p, look, s[1], 0xB2C9A21E, 1.6, bk_style::round);
    p.restore();
    bkFill(p, look, ball.sclera, 0xFFF2F0EC);
    bkFill(p, look, ball.choroid, 0xFF5E3A57);
    bkFill(p, look, ball.retina, 0xFFE98AB1);
    bkFill(p, look, ball.vitreous, 0xFFF2FAF4);
    p.save();
    p.translate(nerveShift, 0);
    bkFill(p, look, s[2], 0xFFF4D23C);
    bkFill(p, look, s[3], 0xFFFFFFFF);
    bkStroke(p, look, s[3], 0xFFC9A21E, 1.4);
    p.restore();
    p.save();
    p.translate(44 + ball.stretch, 0);
    bkFill(p, look, s[4], 0xFFF2C230);
    bkStroke(p, look, s[4], 0xFFB88A12, 1.2);
    p.restore();
}

// The cornea and the eyeball's outlines, over everything but the lens.
void paintEyeOutlines(QPainter& p, const BioKitLook& look, const SnBall& ball)
{
    const BkShapes& s = snEyeFront();
    bkFill(p, look, s[0], 0xFFCFE6F3);
    bkStroke(p, look, s[1], 0xB2FFFFFF, 3, bk_style::round);
    bkInk(p, look, ball.scleraLine, 2.4);
    bkInk(p, look, s[2], 2.4);
    bkStroke(p, look, s[3], 0xFF7FAFD0, 1.6, bk_style::round);
    bkStroke(p, look, ball.retinaLine, 0x99B5487A, 1.2, bk_style::round);
    bkStroke(p, look, ball.choroidLine, 0x805E3A57, 1.2, bk_style::round);
}

// The aqueous humour between the iris plane `x0` and the inner face of the cornea, bounded above
// and below by the choroid's circle.
QPainterPath aqueous(double x0)
{
    const double r = 82;
    const QRectF ring(44 - r, -r, 2 * r, 2 * r);
    const double yc = std::sqrt(std::max(r * r - (x0 - 44) * (x0 - 44), 0.0));
    // The inner cornea: an arc of radius 43.7 through (-27.2, ±40.7), bulging forward.
    const double cr = 43.7;
    const double cx = -27.2 + std::sqrt(cr * cr - 40.7 * 40.7);
    const QRectF cornea(cx - cr, -cr, 2 * cr, 2 * cr);
    const double atEdge = degrees(40.7, -27.2 - 44);  // on the ring, below the axis
    const double atStart = degrees(yc, x0 - 44);
    const double corneaFrom = degrees(40.7, -27.2 - cx);
    QPainterPath path;
    path.moveTo(x0, -yc);
    path.lineTo(x0, yc);
    path.arcTo(ring, -atStart, atStart - atEdge);
    path.arcTo(cornea, -corneaFrom, -2 * (180 - corneaFrom));
    path.arcTo(ring, atEdge, atStart - atEdge);
    path.closeSubpath();
    return path;
}

QPointF along(QPointF a, QPointF b, double f)
{
    return a + (b - a) * f;
}

// The parts the ciliary muscle moves: aqueous, suspensory fibres, ciliary body and iris.
void paintEyeMuscle(QPainter& p, const BioKitLook& look, double c)
{
    const double t = snLensThickness(c) / 2 * kFigurePerMm;
    const double h = snLensHalfHeight(c) * kFigurePerMm;
    const double q = snCiliaryInner(c) * kFigurePerMm;
    const double x0 = -t - 1.2;
    bkFill(p, look, aqueous(x0), 0xFFE8F4FA);

    // Taut while the muscle is relaxed, slack (a wavy line) once it contracts.
    const bool slack = c >= 0.05;
    QPainterPath fibres;
    for (double side : {-1.0, 1.0}) {
        for (double j : {-0.45, 0.0, 0.45}) {
            const QPointF a(j * t, side * h * std::sqrt(1 - j * j));
            const QPointF b(0.5 * j * t - 2, side * (q - 1.5));
            fibres.moveTo(a);
            if (!slack) {
                fibres.lineTo(b);
                continue;
            }
            for (int k = 1; k <= 4; ++k) {
                const QPointF bend = along(a, b, (k - 0.5) / 4) + QPointF(k % 2 ? 2.2 * c : -2.2 * c, 0);
                fibres.quadTo(bend, along(a, b, k / 4.0));
            }
        }
    }
    bkStroke(p, look, fibres, 0xFFB8A07E, 1.4, bk_style::round);

    const double Y = (66 - q) / 17;
    for (double side : {-1.0, 1.0}) {
        QPainterPath body;
        body.moveTo(-13, 66 * side);
        body.lineTo(-16, side * (66 - 16 * Y));
        body.quadTo(QPointF(-7, side * (66 - 22 * Y)), QPointF(0, side * q));
        body.quadTo(QPointF(-3, side * (66 - 7 * Y)), QPointF(-8, 66 * side));
        body.closeSubpath();
        bkFill(p, look, body, 0xFFE8735F);
        bkInk(p, look, body, 1.6, 0.7);

        QPainterPath iris;
        iris.addRect(QRectF(QPointF(x0 - 6, side * 17.7), QPointF(x0, side * 50)).normalized());
        bkFill(p, look, iris, 0xFF8A5A2E);
        bkInk(p, look, iris, 1.6, 0.7);
    }
}

void paintEyeLens(QPainter& p, const BioKitLook& look, double c)
{
    const double t = snLensThickness(c) / 2 * kFigurePerMm;
    const double h = snLensHalfHeight(c) * kFigurePerMm;
    const QRectF box(-t, -h, 2 * t, 2 * h);
    QPainterPath lens;
    lens.addEllipse(box);
    bkFill(p, look, lens, 0xFFEEF0B8);
    bkGradFill(p, look, lens, bkBallSheen(), box);
    QPainterPath shine;
    shine.moveTo(-0.44 * t, -0.6 * h);
    shine.quadTo(QPointF(-0.76 * t, 0), QPointF(-0.44 * t, 0.6 * h));
    bkStroke(p, look, shine, 0xB2FFFFFF, 2.4, bk_style::round);
    bkStroke(p, look, lens, 0xFFA7A65A, 2);
}

bool g_keepEyeParts = true;

void kept(QPainter& p, const BioKitLook& look, const QString& key, const BioKitFigure& figure)
{
    if (g_keepEyeParts)
        bkCached(p, look, key, figure);
    else
        figure(p, look);
}

void paintEyeLayers(QPainter& p, const BioKitLook& look, SnEyeball kind, double c)
{
    const SnBall& ball = snBall(kind);
    kept(p, look, QStringLiteral("sn-eye-back-") + kindKey(kind),
         [&ball](QPainter& q, const BioKitLook& l) { paintEyeBack(q, l, ball); });
    paintEyeMuscle(p, look, c);
    kept(p, look, QStringLiteral("sn-eye-outlines-") + kindKey(kind),
         [&ball](QPainter& q, const BioKitLook& l) { paintEyeOutlines(q, l, ball); });
    paintEyeLens(p, look, c);
}

// The parts the muscle moves (aqueous, fibres, ciliary body, iris, lens) lie inside this window,
// in figure units, whatever the contraction: from the inner cornea's front to the thickest lens's
// back, and to the ciliary body's base above and below, with room for their outlines.
QRectF movingWindow()
{
    return QRectF(QPointF(-58, -69), QPointF(19, 69));
}

// `window` on the painter's device, in whole device pixels. Computed alike for the still eye
// that leaves it out and for the moving parts drawn into it, whose painters differ by whole
// pixels, so the two meet without a seam.
QRect devicePixels(const QPainter& p, const QRectF& window)
{
    const QRectF r = p.deviceTransform().mapRect(window);
    constexpr double slack = 1e-6;
    const int left = int(std::floor(r.left() + slack));
    const int top = int(std::floor(r.top() + slack));
    const int right = int(std::ceil(r.right() - slack));
    const int bottom = int(std::ceil(r.bottom() - slack));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The moving parts of the last muscle states, each over the eyeball's coats and under its
// outlines as far as the window reaches. The muscle slider has 41 stops: a sweep comes back to
// every one of them from its image.
BkImageShelf& movingShelf()
{
    static BkImageShelf shelf(48);
    return shelf;
}

QRectF eyeBounds(SnEyeball kind)
{
    // From the cornea's front to the nerve's end or the eyeball's back, with room for outlines
    // widened on a small stage.
    const double stretch = snBall(kind).stretch;
    return QRectF(QPointF(-68, -98), QPointF(std::max(204 + 0.945 * stretch, 144 + stretch), 98));
}

// The eye is drawn as two images: the still eyeball (coats and outlines) without the window the
// muscle's parts move in, kept for each eyeball kind, and that window drawn in full for each muscle
// state. A frame that moves the muscle blits both. `window` is the moving parts' window (only a
// test gives another).
void paintEye(QPainter& p, const BioKitLook& look, SnEyeball kind, double c, const QRectF& window)
{
    if (!g_keepEyeParts) {
        paintEyeLayers(p, look, kind, c);
        return;
    }
    const SnBall& ball = snBall(kind);
    bool drewWhole = false;
    const std::array<double, 3> key{double(int(kind)), window.width(), window.height()};
    platform::ui::paintKeptPart(p, key, QPointF(), eyeBounds(kind), [&](QPainter& q) {
        if (&q == &p) {
            // Not kept (a recording, a turned view): the eye in full, once.
            drewWhole = true;
            paintEyeLayers(q, look, kind, c);
            return;
        }
        paintEyeBack(q, look, ball);
        paintEyeOutlines(q, look, ball);
        const QRect hole = devicePixels(q, window);
        q.save();
        q.resetTransform();
        q.setCompositionMode(QPainter::CompositionMode_Clear);
        q.fillRect(hole, Qt::transparent);
        q.restore();
    });
    if (drewWhole)
        return;
    const QString shelfKey = QStringLiteral("sn-eye-moving-%1-%2-%3x%4")
                                 .arg(kindKey(kind))
                                 .arg(c, 0, 'g', 17)
                                 .arg(window.width())
                                 .arg(window.height());
    bkShelved(p, look, movingShelf(), shelfKey, window, [&](QPainter& q, const BioKitLook& l) {
        const QRect pixels = devicePixels(q, window);
        q.save();
        q.setClipRect(q.deviceTransform().inverted().mapRect(QRectF(pixels)), Qt::IntersectClip);
        paintEyeLayers(q, l, kind, c);
        q.restore();
    });
}

constexpr QRgb kAxis = 0xFFB9AFA6;
constexpr QRgb kBreak = 0xFF4F3E38;
constexpr QRgb kGap = 0xFF2A1F1D;
constexpr QRgb kRay = 0xFFE8873A;
constexpr QRgb kRayDash = 0xBFE8873A;
constexpr QRgb kRayHalo = 0xB2FFFFFF;
constexpr QRgb kSharp = 0xFF2E9E4F;
constexpr QRgb kBlurred = 0xFFD9473B;

QPen pen(QRgb colour, double width, Qt::PenCapStyle cap = Qt::FlatCap,
         Qt::PenJoinStyle join = Qt::MiterJoin)
{
    return QPen(QBrush(QColor::fromRgba(colour)), width, Qt::SolidLine, cap, join);
}

QFont labelFont(double size)
{
    return AppText::body(size, {.color = kGap, .height = 1.0, .weight = 900}).font();
}

QString gapLabel(const SnEye& eye)
{
    return eye.focus() == SnFocus::front ? bioSay("торлогийн өмнө") : bioSay("торлогийн ард");
}

// The three rays, each over a pale halo: every halo first, then every ray, so a halo never pales
// another ray where they cross. Qt fills a long translucent stroke slowly (its rasteriser runs
// out of room on a nearly level line and starts again), so where the painter fills an image the
// strokes are laid on its pixels by distance instead.
void strokeRays(QPainter& p, const std::array<QPolygonF, 3>& rays, double w)
{
    // Each straight piece on its own: a ray bends sharply at the lens and the glasses, where a
    // joined stroke's rounding differs between the two ways of drawing it below.
    std::vector<QPolygonF> pieces;
    for (const QPolygonF& r : rays)
        for (qsizetype i = 1; i < r.size(); ++i)
            pieces.push_back(QPolygonF({r[i - 1], r[i]}));
    const QColor halo = QColor::fromRgba(kRayHalo);
    const QColor ray = QColor::fromRgba(kRay);
    QRectF reach;
    for (const QPolygonF& r : rays)
        reach |= r.boundingRect();
    reach.adjust(-2 * w, -2 * w, 2 * w, 2 * w);
    const auto layOn = [&](QPainter& target) {
      return platform::ui::paintOnPixelCopy(target, reach, [&](QPainter& q, QImage& image) {
        const QTransform t = q.deviceTransform();
        const double k = std::sqrt(std::abs(t.determinant()));
        std::vector<QPolygonF> onImage;
        for (const QPolygonF& piece : pieces)
            onImage.push_back(t.map(piece));
        for (const auto& stroke : {platform::ui::RoundStroke{halo, 2 * w * k}, platform::ui::RoundStroke{ray, w * k}})
            for (const QPolygonF& r : onImage)
                platform::ui::strokeRoundPolyline(image, std::span<const QPointF>(r.constData(), std::size_t(r.size())),
                                                  std::span<const platform::ui::RoundStroke>(&stroke, 1));
      });
    };
    // A painter recording a still face's steps has no pixels: the rays are laid on an image of
    // their own, which it takes as one step.
    if (layOn(p) || platform::ui::paintThroughImage(p, reach, [&](QPainter& q) { layOn(q); }))
        return;
    for (const auto& stroke : {pen(kRayHalo, 2 * w, Qt::RoundCap, Qt::RoundJoin), pen(kRay, w, Qt::RoundCap, Qt::RoundJoin)})
        for (const QPolygonF& r : pieces) {
            QPainterPath path;
            path.addPolygon(r);
            p.strokePath(path, stroke);
        }
}

// The label's white box under the gap: centred below it, kept 2 px inside either side.
QRectF gapLabelBox(const QLineF& gap, const QFontMetricsF& fm, const QString& text, QSizeF size)
{
    const double tw = fm.horizontalAdvance(text);
    const double th = fm.height();
    const double x = std::clamp((gap.x1() + gap.x2()) / 2 - tw / 2, 2.0, std::max(size.width() - tw - 2, 2.0));
    const double y = gap.y1() + 9;
    return QRectF(QPointF(x - 3, y - 1), QPointF(x + tw + 3, y + th + 2));
}

}  // namespace

void snKeepEyeParts(bool keep)
{
    g_keepEyeParts = keep;
}

int snEyeFiguresDrawn()
{
    return movingShelf().drawn();
}

void snPaintEyeFigure(QPainter& p, SnEyeball eyeball, double contraction)
{
    paintEye(p, BioKitLook::standard(), eyeball, std::clamp(contraction, 0.0, 1.0), movingWindow());
}

void snPaintEyeFigureMovingIn(QPainter& p, SnEyeball eyeball, double contraction, const QRectF& window)
{
    paintEye(p, BioKitLook::standard(), eyeball, std::clamp(contraction, 0.0, 1.0), window);
}

QRectF snEyeMovingWindow()
{
    return movingWindow();
}

SnEyeLayout SnEyeLayout::of(const SnEye& eye, QSizeF size)
{
    const SnEyeFit fit = SnEyeFit::of(size);
    SnEyeLayout out;
    out.scale = fit.scale;
    out.axis = fit.to(0, 0);
    out.retina = snDrawRetina(eye);
    out.image = snDrawImage(eye);
    const double b = out.retina;
    const double xi = out.image.x();
    const double yi = out.image.y();
    const double xe = std::min(xi, kWindowRight);
    out.treeBase = fit.to(kSnDrawTreeX, 0);
    const double treeMm = snDrawTreeHeight(eye.distance);
    out.treeTop = fit.to(kSnDrawTreeX, treeMm);
    // Just under the tip, inside the crown the tree is drawn over them with.
    out.rayStart = fit.to(kSnDrawTreeX, 0.75 * treeMm);
    const auto rays = eye.rays();
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const SnRay& r = rays[i];
        // Inside the eye each ray is aimed at the drawn image point; outside it leaves the drawn
        // tree's top (the distance is not to scale, so neither is the slope there).
        const auto inEye = [&r, xi, yi](double x) { return r.atEye + (yi - r.atEye) * x / xi; };
        QPolygonF& ray = out.rays[i];
        ray << out.rayStart;
        if (r.atGlasses)
            ray << fit.to(-kSnGlassesGapMm, *r.atGlasses);
        ray << fit.to(0, r.atEye) << fit.to(b, inEye(b));
        if (xi > b + 0.05)
            out.continuations[i] = QLineF(fit.to(b, inEye(b)), fit.to(xe, inEye(xe)));
    }
    if (!eye.sharp())
        out.gap = QLineF(fit.to(std::min(b, xe), yi), fit.to(std::max(b, xe), yi));
    if (xi <= kWindowRight)
        out.imagePoint = fit.to(xi, yi);
    out.imageRadius = std::max(0.5 * fit.scale, 3.4);
    return out;
}

void SnEyePainter::dashed(QPainter& p, QPointF from, QPointF to, const QPen& pen, double dash)
{
    const double length = QLineF(from, to).length();
    if (length < 1 || !(dash > 0))
        return;
    const int n = std::max(int(std::floor(length / dash)), 1);
    QPainterPath pieces;
    for (int i = 0; i < n; i += 2) {
        pieces.moveTo(along(from, to, double(i) / n));
        pieces.lineTo(along(from, to, std::min(double(i + 1) / n, 1.0)));
    }
    p.strokePath(pieces, pen);
}

std::optional<QRectF> SnEyePainter::labelBox(QSizeF size) const
{
    const SnEyeLayout layout = SnEyeLayout::of(m_eye, size);
    if (!layout.gap)
        return std::nullopt;
    return gapLabelBox(*layout.gap, QFontMetricsF(labelFont(m_labelSize)), gapLabel(m_eye), size);
}

void SnEyePainter::paint(QPainter& p, QSizeF size) const
{
    if (!(size.width() > 0) || !(size.height() > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const SnEyeLayout layout = SnEyeLayout::of(m_eye, size);
    const SnEyeFit fit = SnEyeFit::of(size);
    const double a = layout.scale;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(QRectF(QPointF(), size), Qt::IntersectClip);

    // The optical axis, dashed: a long level stroke, slow to fill, kept as an image per width.
    const double axisY = layout.axis.y();
    const double width = size.width();
    const auto drawAxis = [axisY, width](QPainter& q) {
        QPainterPath axis;
        for (double x = 0; x < width; x += 11) {
            axis.moveTo(x, axisY);
            axis.lineTo(std::min(x + 6, width), axisY);
        }
        q.strokePath(axis, pen(kAxis, 1.2));
    };
    if (g_keepEyeParts) {
        const std::array<double, 1> axisKey{width};
        platform::ui::paintKeptPart(p, axisKey, QPointF(0, axisY), QRectF(-1, axisY - 2, width + 2, 4), drawAxis);
    } else {
        drawAxis(p);
    }

    const double c = m_eye.contraction();
    const SnEyeball kind = m_eye.eyeball;
    bioKitPlace(p, look, layout.axis,
                [kind, c](QPainter& q, const BioKitLook& l) { paintEye(q, l, kind, c, movingWindow()); },
                a / kFigurePerMm);
    if (m_eye.glasses != SnGlasses::none)
        bioKitPlace(p, look, fit.to(-kSnGlassesGapMm, 0),
                    m_eye.glasses == SnGlasses::diverging ? paintBtLensConcave : paintBtLensConvex,
                    14 * a / 120);

    // Each ray over a pale halo that parts it from the figure beneath.
    strokeRays(p, layout.rays, std::max(0.28 * a, 1.4));
    const QPen rayDash = pen(kRayDash, std::max(0.2 * a, 1.1));
    for (const auto& line : layout.continuations)
        if (line)
            dashed(p, line->p1(), line->p2(), rayDash, 0.7 * a);

    if (layout.gap) {
        const QLineF gap = *layout.gap;
        const QPen gapPen = pen(kGap, 2, Qt::RoundCap);
        dashed(p, gap.p1(), gap.p2(), gapPen, 4);
        QPainterPath ticks;
        for (const QPointF end : {gap.p1(), gap.p2()}) {
            ticks.moveTo(end.x(), end.y() - 6);
            ticks.lineTo(end.x(), end.y() + 6);
        }
        p.strokePath(ticks, gapPen);

        const QFont font = labelFont(m_labelSize);
        const QFontMetricsF fm(font);
        const QString text = gapLabel(m_eye);
        const QRectF box = gapLabelBox(gap, fm, text, size);
        QPainterPath backing;
        backing.addRoundedRect(box, 5, 5);
        p.fillPath(backing, QColor::fromRgba(0xEBFFFFFF));
        p.setFont(font);
        p.setPen(QColor::fromRgba(kGap));
        p.drawText(QPointF(box.left() + 3, box.top() + 1 + fm.ascent()), text);
    }

    if (layout.imagePoint) {
        const QPointF at = *layout.imagePoint;
        const double r = layout.imageRadius;
        const QRgb colour = m_eye.sharp() ? kSharp : kBlurred;
        bkSoftOval(p, look, QRectF(at.x() - 1.5 * r, at.y() - 1.5 * r, 3 * r, 3 * r), bkA(colour, 0.3), 0.5 * r);
        QPainterPath dot;
        dot.addEllipse(at, r, r);
        p.fillPath(dot, QColor::fromRgba(colour));
        p.strokePath(dot, pen(0xFFFFFFFF, 1.6));
    }

    // The tree moves with the canvas size and its drawn size with the distance: kept as an image
    // for each.
    const QPointF treeBase = layout.treeBase;
    const double treeHeight = layout.treeBase.y() - layout.treeTop.y();
    kept(p, look,
         QStringLiteral("sn-eye-tree-%1x%2-%3").arg(size.width()).arg(size.height()).arg(treeHeight, 0, 'f', 2),
         [treeBase, treeHeight](QPainter& q, const BioKitLook&) { snPaintTree(q, treeBase, treeHeight, 1.3); });

    // "//" on the axis between tree and eye: the distance is not drawn to scale.
    const QPointF mark = fit.to(-29, 0);
    QPainterPath slashes;
    for (double k : {-3.0, 3.0}) {
        slashes.moveTo(mark.x() + k - 3, mark.y() + 6);
        slashes.lineTo(mark.x() + k + 3, mark.y() - 6);
    }
    p.strokePath(slashes, pen(kBreak, 1.6));
    p.restore();
}

bool SnEyePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SnEyePainter&>(old);
    return !o.m_eye.sameAs(m_eye) || o.m_labelSize != m_labelSize;
}

void snPaintTree(QPainter& p, QPointF base, double height, double outline, bool flip)
{
    if (!(height > 0))
        return;
    const BioKitLook& look = BioKitLook::standard();
    const BkShapes& s = snTree();
    const double k = height / 50;
    const double sw = std::max(outline, 1.1);
    p.save();
    p.translate(base);
    p.scale(k, flip ? -k : k);
    bkFill(p, look, s[0], 0xFF8A5A2E);
    bkStroke(p, look, s[0], 0xFF2A1F1D, 0.9 * sw / k, bk_style::round);
    for (int tier = 1; tier <= 3; ++tier) {
        bkFill(p, look, s[tier], 0xFF4F9E53);
        bkStroke(p, look, s[tier], 0xFF2F6E34, sw / k, bk_style::round);
    }
    bkStroke(p, look, s[4], 0x59FFFFFF, 2, bk_style::round);
    p.restore();
}

void SnRetinaImagePainter::paint(QPainter& p, QSizeF size) const
{
    const QRectF all(QPointF(), size);
    p.fillRect(all, QColor::fromRgba(0xFFF7DDE8));
    const QPointF base(size.width() / 2, 0.19 * size.height());
    const double height = 0.62 * size.height();
    const auto tree = [base, height](QPainter& q) { snPaintTree(q, base, height, 1.4, true); };
    if (const auto sigma = snRetinaSigma(m_blur, size)) {
        // The key holds the size: the tree's place and height follow the panel.
        const QString key =
            QStringLiteral("sn-retina-%1x%2").arg(size.width()).arg(size.height());
        // Every step of the muscle brings a new blur, so the blurred tree is made anew each
        // frame while it moves. A wide blur loses nothing drawn small first: the tree is drawn
        // and blurred at a scale that keeps σ within four of its pixels, then shown scaled up.
        const double q = platform::ui::quantiseSigma(*sigma);
        const QTransform t = p.deviceTransform();
        const double device = std::max(std::sqrt(std::abs(t.determinant())), 1e-6);
        constexpr double kMostPixels = 4;
        const double scale = q * device > kMostPixels ? kMostPixels / q : device;
        const platform::ui::BlurCache::Sprite sprite =
            platform::ui::BlurCache::blurred(key, all, *sigma, scale, tree);
        if (!sprite.image.isNull()) {
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(sprite.origin,
                               QSizeF(sprite.image.size()) / sprite.image.devicePixelRatio()),
                        sprite.image);
            p.restore();
        }
    } else {
        tree(p);
    }
}

bool SnRetinaImagePainter::shouldRepaint(const Painter& old) const
{
    return static_cast<const SnRetinaImagePainter&>(old).m_blur != m_blur;
}

}  // namespace zirvel::senses
