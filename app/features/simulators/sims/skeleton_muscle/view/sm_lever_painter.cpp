#include "app/features/simulators/sims/skeleton_muscle/view/sm_lever_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_apparatus.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_arm.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_stage_layout.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_arm_steps.h"

#include "platform/ui/paint/part_images.h"

#include <QHash>
#include <QPainter>
#include <array>
#include <functional>
#include <span>
#include <algorithm>
#include <cmath>
#include <map>

namespace zirvel::sm {

namespace {

using namespace zirvel::bio;

constexpr QRgb kBlue = 0xFF3D6F99;
constexpr QRgb kFulcrum = 0xFF7A6B63;

struct EdgeCache {
    std::map<int, double> edges;
    int computed = 0;
};

bool keepParts = true;

// A part through its kept image, or drawn in full when keeping is off.
void keptOrDrawn(QPainter& p, std::span<const double> key, QPointF origin, const QRectF& reach,
                 const std::function<void(QPainter&)>& draw)
{
    if (keepParts)
        platform::ui::paintKeptPart(p, key, origin, reach, draw);
    else
        draw(p);
}

EdgeCache& edgeCache()
{
    static EdgeCache cache;
    return cache;
}

void arrow(QPainter& p, QPointF from, QPointF to, QRgb colour, double head)
{
    const QColor c = QColor::fromRgba(colour);
    QPen pen(c, std::max(2.5, 0.55 * head));
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(from, to);
    const double l = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (!(l > 0))
        return;
    const QPointF v = (to - from) / l;
    const QPointF across(-v.y(), v.x());
    QPainterPath tip;
    tip.moveTo(to + v * head);
    tip.lineTo(to + across * 0.8 * head);
    tip.lineTo(to - across * 0.8 * head);
    tip.closeSubpath();
    p.fillPath(tip, c);
}

}  // namespace

void smKeepLeverParts(bool keep)
{
    keepParts = keep;
}

SmLeverPainter::SmLeverPainter(int massKg, int insertionCm, double loadCm, double force, double textSize)
    : massKg(massKg)
    , insertionCm(insertionCm)
    , loadCm(loadCm)
    , force(force)
    , textSize(textSize)
{
}

SmLeverPainter SmLeverPainter::of(const SmLever& lever, bool compact)
{
    return {lever.massKg, lever.insertionCm, lever.loadCm, lever.force(), compact ? 12.5 : 0};
}

double SmLeverPainter::skinEdgeCm(double cm)
{
    EdgeCache& cache = edgeCache();
    const int key = int(std::lround(cm));
    if (const auto found = cache.edges.find(key); found != cache.edges.end())
        return found->second;
    ++cache.computed;
    const QPainterPath& sil = bhArmForeSil();
    const double x = key * 5 / arm::kForearmScale;
    double edge = -2.0;
    if (sil.contains(QPointF(x, 0))) {
        double outside = -40;
        double inside = 0;
        for (int i = 0; i < 22; ++i) {
            const double mid = (outside + inside) / 2;
            (sil.contains(QPointF(x, mid)) ? inside : outside) = mid;
        }
        edge = inside * arm::kForearmScale / 5;
    }
    cache.edges.emplace(key, edge);
    return edge;
}

int SmLeverPainter::skinEdgeComputations()
{
    return edgeCache().computed;
}

double SmLeverPainter::rulerTextSize() const
{
    return std::max(9.5, textSize);
}

double SmLeverPainter::forceTextSize() const
{
    return std::max(11.5, textSize);
}

double SmLeverPainter::loadTextSize() const
{
    return std::max(11.0, textSize);
}

void SmLeverPainter::paint(QPainter& p, QSizeF size) const
{
    const SmLeverLayout layout = SmLeverLayout::of(size);
    const double k = layout.scale;
    if (!(k > 0) || insertionCm <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The upper arm rises out of the top of the picture.
    p.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    const QPointF e = layout.elbow;
    const double ex = e.x();
    const double ey = e.y();
    const double h = size.height();
    const double s = k / 5;

    // The arm, the biceps at its insertion, the fulcrum and the ruler stay as they are while the
    // book moves: they come back as an image of their pixels.
    static const double stillTag = double(qHash(QStringLiteral("sm-lever-still")));
    const std::array<double, 5> still{stillTag, size.width(), size.height(), double(insertionCm), textSize};
    keptOrDrawn(p, still, QPointF(), QRectF(QPointF(0, 0), size), [&](QPainter& into) {
        arm::armSkin(into, e, s, 90);
        bioKitPlace(into, BioKitLook::standard(), e, [&](QPainter& q, const BioKitLook& look) {
            arm::armBones(q, look, 90);
            arm::Muscle biceps;
            biceps.origin = QPointF(1.5, 2);
            biceps.insertion = QPointF(insertionCm, 29.6);
            biceps.originTendon = 4;
            biceps.insertionTendon = 3;
            biceps.restBelly = smBicepsBelly(0);
            biceps.width = 4.6;
            biceps.active = true;
            biceps.anchor = QPointF(0.6, -2.5);
            arm::muscle(q, look, biceps);
        }, s, false, 0, arm::inkScaleFor(s));

        // The fulcrum under the elbow.
        QPainterPath fulcrum;
        fulcrum.moveTo(ex, ey + 0.4 * k);
        fulcrum.lineTo(ex - 0.9 * k, ey + 1.8 * k);
        fulcrum.lineTo(ex + 0.9 * k, ey + 1.8 * k);
        fulcrum.closeSubpath();
        into.fillPath(fulcrum, QColor::fromRgba(kFulcrum));
        QPen ink(QColor::fromRgba(arm::kInk), 2);
        ink.setCapStyle(Qt::RoundCap);
        ink.setJoinStyle(Qt::RoundJoin);
        into.strokePath(fulcrum, ink);

        // The ruler, raised towards the forearm when its numbers would not fit below.
        const double c = rulerTextSize();
        const double yr = ey + std::clamp(3.9 * k, 2.5 * k, std::max(2.5 * k, h - ey - 1.3 * c - 8));
        ink.setWidthF(1.4);
        into.setPen(ink);
        into.drawLine(QPointF(ex, yr), QPointF(layout.x(30), yr));
        arm::Label number;
        number.alignment = QPointF(0, -1);
        number.halo = false;
        number.size = c;
        for (int cm = 0; cm <= 30; cm += 5) {
            into.setPen(ink);
            into.drawLine(QPointF(layout.x(cm), yr - 4), QPointF(layout.x(cm), yr + 4));
            arm::label(into, QString::number(cm), QPointF(layout.x(cm), yr + 6), number);
        }
        arm::Label unit = number;
        unit.alignment = QPointF(-1, -1);
        arm::label(into, tr(QStringLiteral("см")), QPointF(layout.x(30) + 1.1 * k, yr + 6), unit);

    });

    // The muscle's pull: 150 N or more reaches 0.8 cm below the top, never shorter than 8 %.
    const double q = layout.x(insertionCm);
    const QPointF base(q, ey - 0.4 * k);
    const double r = std::clamp(force / 150, 0.08, 1.0);
    const QPointF tip(q, ey - 0.4 * k - r * (ey - 1.2 * k));
    arrow(p, base, tip, arm::kRed, 0.42 * k);
    p.setPen(QPen(QColor::fromRgba(arm::kInk), 1.4));
    p.setBrush(QColor::fromRgba(arm::kDeepRed));
    p.drawEllipse(base, 0.32 * k, 0.32 * k);
    p.setBrush(Qt::NoBrush);
    arm::Label forceText;
    forceText.colour = arm::kRed;
    forceText.size = forceTextSize();
    arm::label(p, trArgs(QStringLiteral("F = {0} Н"), {smNum(force)}), QPointF(q + 0.7 * k, tip.y() + 2), forceText);

    // The books, each 1.3 cm thick and 0.15 cm further out than the one below, on the skin.
    const double l = layout.x(loadCm);
    const double edge = skinEdgeCm(loadCm);
    const double b = 0.05 * k;
    // The books are the same drawing at every mark: an image of them moves with the book.
    static const double booksTag = double(qHash(QStringLiteral("sm-lever-books")));
    const QPointF books(l, ey + edge * k);
    const std::array<double, 3> booksKey{booksTag, b, double(massKg)};
    const QRectF booksReach(books - QPointF(250 * b, (26 * massKg + 250) * b), books + QPointF(250 * b, 250 * b));
    keptOrDrawn(p, booksKey, books, booksReach, [&](QPainter& into) {
        for (int i = 0; i < massKg; ++i)
            bioKitPlace(into, BioKitLook::standard(), books + QPointF(3 * i * b, -26 * i * b), paintBtBook, b);
    });

    arrow(p, QPointF(l, ey + 0.2 * k), QPointF(l, ey + 0.2 * k + 0.8 * k * massKg + 0.6 * k), kBlue, 0.4 * k);
    arm::Label loadText;
    loadText.colour = kBlue;
    loadText.size = loadTextSize();
    arm::label(p, trArgs(QStringLiteral("{0} Н"), {smNum(massKg * 10.0)}), QPointF(l + 0.6 * k, ey + 0.5 * k), loadText);
    p.restore();
}

bool SmLeverPainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const SmLeverPainter&>(old);
    return o.massKg != massKg || o.insertionCm != insertionCm || o.loadCm != loadCm || o.force != force
           || o.textSize != textSize;
}

}  // namespace zirvel::sm
