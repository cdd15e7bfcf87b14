#include "app/features/simulators/sims/microbe_culture/view/mc_disc_plate_paint.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_geom.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_plate_paint.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel::microbe {

using namespace ::zirvel::bio;

namespace {

constexpr double kAgarUnits = 70;
constexpr double kUnitsPerMm = kAgarUnits / 45;
constexpr QRgb kInk = 0xFF2A1F1D;

const QPointF kSlots[kMcDiscCount] = {
    {0.0, -0.62}, {0.6, -0.18}, {0.38, 0.52}, {-0.38, 0.52}, {-0.6, -0.18}};

const QPainterPath& discShadow()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        p.addEllipse(QPointF(0.5, 0.9), 5.2, 5.2);
        return p;
    }();
    return path;
}

const QPainterPath& emptySlot()
{
    static const QPainterPath path = [] {
        QPainterPath ring;
        ring.addEllipse(QPointF(0, 0), 14.0 / 3, 14.0 / 3);
        return bkDashed(ring, {1.47, 0.98});
    }();
    return path;
}

QRgb withAlpha(QRgb colour, double factor)
{
    return qRgba(qRed(colour), qGreen(colour), qBlue(colour),
                 int(std::lround(qAlpha(colour) * std::clamp(factor, 0.0, 1.0))));
}

}  // namespace

McDiscPlateView McDiscPlateView::of(const McDiscLab& lab)
{
    McDiscPlateView view;
    view.slots = lab.slots;
    view.lawn = lab.lawn();
    view.measured = lab.measured;
    view.highlight = lab.lastMeasured;
    view.lid = lab.stage != McDiscStage::placing;
    return view;
}

QString mcDiscLetter(McDisc disc)
{
    // One text for all five, so that each language picks letters that stay apart (in several
    // the water's initial is that of an antibiotic).
    const QStringList letters = bioSay("П Т Э В У").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const int i = int(disc);
    return i < letters.size() ? letters[i] : QString();
}

void paintMcDiscPlate(QPainter& p, QSizeF size, const McDiscPlateView& plate)
{
    const double r = mcPlateRadiusPx(size);
    if (r <= 6)
        return;
    const double s = mcPlateScale(size);
    const BioKitLook& standard = BioKitLook::standard();
    const QPointF centre(size.width() / 2, size.height() / 2);
    bioKitPlace(
        p, standard, centre,
        [&](QPainter& q, const BioKitLook& look) {
            paintBgPtBack(q, look);
            q.save();
            q.setClipPath(bgPtClip(), Qt::IntersectClip);
            paintBgPtAgar(q, look);
            if (plate.lawn > 0.01) {
                const BioKitLook faded = look.faded(plate.lawn);
                paintBgPtLawn(q, faded);
                for (int i = 0; i < kMcDiscCount; ++i) {
                    const auto& disc = plate.slots[size_t(i)];
                    if (!disc || mcZoneMm(*disc) <= kMcDiscMm)
                        continue;
                    const double k = mcZoneMm(*disc) / 2 * kUnitsPerMm / 10;
                    bioKitPlace(
                        q, faded, kSlots[i] * kAgarUnits,
                        [&](QPainter& z, const BioKitLook& l) {
                            bkFill(z, l, bgZoneShapes()[0], 0xFFF1E6C2);
                            bkStroke(z, l, bgZoneShapes()[1], 0xCCC9B57A, 1);
                        },
                        k, false, 0, look.inkScale());
                }
            }
            for (int i = 0; i < kMcDiscCount; ++i) {
                const auto& disc = plate.slots[size_t(i)];
                const QPointF at = kSlots[i] * kAgarUnits;
                if (!disc) {
                    q.save();
                    q.translate(at);
                    bkStroke(q, look, emptySlot(), withAlpha(look.ink(), 0.28), 1 / s);
                    q.restore();
                    continue;
                }
                q.save();
                q.translate(at);
                bkFill(q, look, discShadow(), withAlpha(look.ink(), 0.16));
                q.restore();
                const double thick = plate.highlight == i ? 1.6 : 1.0;
                bioKitPlace(q, look, at, paintBgDisc, 14.0 / 15, false, 0,
                            look.inkScale() * thick);
            }
            q.restore();
            paintBgPtFront(q, look);
            if (plate.lid)
                paintBgPtLid(q, look);
        },
        s);

    const double b = mmToPx(size, kMcDiscMm) / 2;
    QFont font = AppText::display(1.15 * b, {.height = 1.0, .weight = 900}).font();
    const QFontMetricsF fm(font);
    p.save();
    p.setFont(font);
    p.setPen(QColor::fromRgba(kInk));
    for (int i = 0; i < kMcDiscCount; ++i) {
        const auto& disc = plate.slots[size_t(i)];
        if (!disc)
            continue;
        const QString letter = mcDiscLetter(*disc);
        const QPointF c = slotCenter(size, i);
        p.drawText(QPointF(c.x() - fm.horizontalAdvance(letter) / 2,
                           c.y() - fm.height() / 2 + fm.ascent()),
                   letter);
    }

    if (plate.highlight && plate.measured.count(*plate.highlight)) {
        const int i = *plate.highlight;
        if (const auto& disc = plate.slots[size_t(std::clamp(i, 0, kMcDiscCount - 1))]) {
            const QPointF c = slotCenter(size, i);
            const double f = mmToPx(size, mcZoneMm(*disc)) / 2;
            const double g = f > 1.6 * b ? 0.9 * b : 0;
            const double t = std::max(0.6 * b, 4.0);
            const double y = c.y() + 1.375 * b;
            static QPainterPath ruler;
            ruler.clear();
            ruler.moveTo(c.x() - f, y);
            ruler.lineTo(c.x() - g, y);
            ruler.moveTo(c.x() + g, y);
            ruler.lineTo(c.x() + f, y);
            ruler.moveTo(c.x() - f, y - t);
            ruler.lineTo(c.x() - f, y + t);
            ruler.moveTo(c.x() + f, y - t);
            ruler.lineTo(c.x() + f, y + t);
            QPen pen(QColor::fromRgba(kInk), 2);
            pen.setCapStyle(Qt::RoundCap);
            p.setRenderHint(QPainter::Antialiasing);
            p.strokePath(ruler, pen);
        }
    }
    p.restore();
}

}  // namespace zirvel::microbe
