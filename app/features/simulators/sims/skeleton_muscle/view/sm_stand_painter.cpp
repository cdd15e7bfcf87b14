#include "app/features/simulators/sims/skeleton_muscle/view/sm_stand_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_scene.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_tissues.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_station_painter.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/path_measure.h"

#include <QHash>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace zirvel::sm {

namespace {

using namespace zirvel::bio;

constexpr QRgb kShade = 0xFFE2D6AE;
constexpr QRgb kCrack = 0xFF8A8A86;
constexpr QRgb kAsh = 0xFFE3E3E0;
constexpr QRgb kRodRed = 0xFFD9363A;
constexpr double kTip = SmStandPainter::kTipDegrees * std::numbers::pi / 180;
const QRectF kBoneBounds(QPointF(-20.363, -81.1343), QPointF(24.2219, 78.2516));

QPainterPath parsed(const char* data)
{
    return bkParsePath(QString::fromLatin1(data));
}

const QPainterPath& shade()
{
    static const QPainterPath path = parsed("M 3 -40 L 3 44");
    return path;
}

const QPainterPath& shine()
{
    static const QPainterPath path = parsed("M -3 -42 L -3 40");
    return path;
}

const QPainterPath& cracksTop()
{
    static const QPainterPath path = parsed("M -2 -22 L 1 -17 L -1 -12 M 2 -6 L -1 -2 L 1 1");
    return path;
}

const QPainterPath& cracksBottom()
{
    static const QPainterPath path = parsed("M 1 16 L -2 21 L 1 26 M -2 34 L 1 38 L -1 42");
    return path;
}

const QPainterPath& crumbs()
{
    static const QPainterPath path =
        parsed("M -30 0 L -26 -4 L -22 0 Z M -16 0 L -14 -3 L -11 -2 L -10 0 Z M -4 0 L -1 -5 L 3 -1 L 2 0 Z "
               "M 8 0 L 10 -3 L 13 0 Z M 17 0 L 20 -4 L 24 -2 L 23 0 Z M 28 0 L 30 -2 L 32 0 Z "
               "M -8 -1 L -6 -3 L -4 -1 Z");
    return path;
}

// The warped outlines of the whole bone, per stage size and sag; emptied when full.
struct Warped {
    QPainterPath outline, shade, shine, cracks;
};

QHash<QString, Warped>& warpStore()
{
    static QHash<QString, Warped> store;
    static const platform::ui::CacheRegistry::Id registered =
        platform::ui::CacheRegistry::add([] { store.clear(); });
    (void)registered;
    return store;
}

struct Halves {
    QPainterPath top, bottom;
};

std::optional<Halves>& halvesStore()
{
    static std::optional<Halves> halves;
    static const platform::ui::CacheRegistry::Id registered =
        platform::ui::CacheRegistry::add([] { halves.reset(); });
    (void)registered;
    return halves;
}

const Halves& halves()
{
    std::optional<Halves>& kept = halvesStore();
    if (!kept)
        kept = Halves{boCboneClip().intersected(boCboneTopClip()), boCboneClip().intersected(boCboneBotClip())};
    return *kept;
}

const Warped& warped(QSizeF size, double sag)
{
    QHash<QString, Warped>& store = warpStore();
    const QString key = QStringLiteral("%1x%2/%3").arg(size.width()).arg(size.height()).arg(sag);
    if (const auto found = store.constFind(key); found != store.constEnd())
        return *found;
    if (store.size() >= 96)
        store.clear();
    const SmBoneWarp warp{SmStandLayout::of(size), sag};
    return *store.insert(key, Warped{smWarpPath(warp, boCboneClip(), true), smWarpPath(warp, shade(), false),
                                     smWarpPath(warp, shine(), false), smWarpPath(warp, smBoneCracks(), false)});
}

}  // namespace

QPainterPath smWarpPath(const SmBoneWarp& warp, const QPainterPath& path, bool closed)
{
    QPainterPath out;
    const platform::ui::PathMeasure measure(path);
    for (const platform::ui::PathMeasure::Contour& contour : measure.contours()) {
        const double length = contour.length();
        const int n = std::max(2, int(std::ceil(length / 1.5)));
        out.moveTo(warp.map(contour.pointAt(0)));
        for (int i = 1; i <= n; ++i)
            out.lineTo(warp.map(contour.pointAt(i * length / n)));
        if (closed && contour.isClosed())
            out.closeSubpath();
    }
    return out;
}

SmStandPainter::SmStandPainter(const SmBone& bone, double force)
    : bone(bone)
    , force(force)
{
}

double SmStandPainter::sagOn(const SmStandLayout& layout) const
{
    if (bone.broken)
        return 0;
    return std::round(bone.bend * 0.33 * (layout.right.x() - layout.left.x()));
}

double SmStandPainter::contactY(const SmStandLayout& layout) const
{
    if (bone.broken)
        return layout.left.y() + (layout.right.x() - layout.left.x()) / 2 * std::sin(kTip);
    return layout.left.y() + sagOn(layout);
}

QPainterPath SmStandPainter::warpedOutline(QSizeF size, double sag)
{
    return warped(size, sag).outline;
}

const QPainterPath& SmStandPainter::topHalf()
{
    return halves().top;
}

const QPainterPath& SmStandPainter::bottomHalf()
{
    return halves().bottom;
}

int SmStandPainter::keptWarps()
{
    return int(warpStore().size());
}

void SmStandPainter::paint(QPainter& p, QSizeF size) const
{
    const SmStandLayout layout = SmStandLayout::of(size);
    // A stage too low for the stand draws nothing (the warp would divide by zero).
    if (!layout.drawable())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double s = layout.scale;
    const double b = s / 1.3;
    const double foot = SmStandLayout::footOf(size);
    const double span = layout.right.x() - layout.left.x();
    const QRgb colour = smBoneColor(bone);
    const BioKitLook& look = BioKitLook::standard();

    bkBench(p, look, QRectF(0, foot - 12 * b, size.width(), size.height() - (foot - 12 * b)), 13.5);
    bioKitPlace(p, look, QPointF(layout.left.x(), foot), paintBtVsupport, 1.4 * b);
    bioKitPlace(p, look, QPointF(layout.right.x(), foot), paintBtVsupport, 1.4 * b);

    if (bone.broken) {
        const Halves& h = halves();
        for (int side : {-1, 1}) {
            const QPainterPath& half = side < 0 ? h.top : h.bottom;
            const QPainterPath& cracks = side < 0 ? cracksTop() : cracksBottom();
            p.save();
            p.translate(side < 0 ? layout.left : layout.right);
            p.rotate(-side * kTipDegrees);
            p.translate(-side * span / 2, 0);
            p.scale(s, s);
            p.setTransform(QTransform(0, 1, 1, 0, 0, 0), true);
            const BioKitLook halfLook = look.withInkScale(bioKitInkScale(s));
            bkFill(p, halfLook, half, colour);
            bkGradFill(p, halfLook, half, bkBallSheen(), kBoneBounds);
            p.save();
            p.setClipPath(half, Qt::IntersectClip);
            bkStroke(p, halfLook, shade(), bkA(kShade, 0.9), 3.4, bk_style::round);
            bkStroke(p, halfLook, shine(), bkA(0xFFFFFFFF, 0.65), 3, bk_style::round);
            bkStroke(p, halfLook, cracks, bkA(kCrack, 0.8), 1.2, bk_style::round);
            p.restore();
            bkInk(p, halfLook, half, 2.4);
            p.restore();
        }
        bioKitPlace(p, look, QPointF(layout.middle().x() + 10 * b, foot), [](QPainter& q, const BioKitLook& l) {
            bkFill(q, l, crumbs(), kAsh);
            bkInk(q, l, crumbs(), 1.2, 1.0, bk_style::butt);
        }, 1.3 * b);
    } else {
        const Warped& w = warped(size, sagOn(layout));
        const BioKitLook boneLook = look.withInkScale(std::max(s, 1.1 / 2.4));
        bkFill(p, boneLook, w.outline, colour);
        bkGradFill(p, boneLook, w.outline, bkBallSheen(), w.outline.boundingRect());
        bkStroke(p, boneLook, w.shade, bkA(kShade, 0.9), 3.4 * s, bk_style::round);
        bkStroke(p, boneLook, w.shine, bkA(0xFFFFFFFF, 0.65), 3 * s, bk_style::round);
        if (bone.collagen < 0.5)
            bkStroke(p, boneLook, w.cracks, bkA(kCrack, 0.8), std::max(1.0, 1.4 * s), bk_style::round);
        bkInk(p, boneLook, w.outline, 2.4);
    }

    // The press rod and its head.
    const double x = layout.middle().x();
    const double t = rodTipY(layout);
    const QColor rod = QColor::fromRgba(rodRed() ? kRodRed : bkA(kBkInk, 0.5));
    QPen pen(rod, 4 * force + 2.5);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(QPointF(x, 0.04 * size.height()), QPointF(x, t - 9));
    QPainterPath head;
    head.moveTo(x, t);
    head.lineTo(x - 8 - 3 * force, t - 12);
    head.lineTo(x + 8 + 3 * force, t - 12);
    head.closeSubpath();
    p.fillPath(head, rod);
    p.restore();
}

}  // namespace zirvel::sm
