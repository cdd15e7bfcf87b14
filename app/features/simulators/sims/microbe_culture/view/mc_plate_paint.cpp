#include "app/features/simulators/sims/microbe_culture/view/mc_plate_paint.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_labglass.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel::microbe {

using namespace ::zirvel::bio;

namespace {

constexpr double kAgarUnits = 70;

QPointF polar(double a, double r)
{
    return {r * std::cos(a), r * std::sin(a)};
}

const QPainterPath& fingerprintPath()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        for (int i = 1; i <= 5; ++i)
            p.addEllipse(QPointF(2, 4), 12.6 * i / 2, 16.8 * i / 2);
        return p;
    }();
    return path;
}

const QPainterPath& cracksPath()
{
    static const QPainterPath path = [] {
        QPainterPath p;
        for (double a : {0.3, 1.9, 3.6, 5.0}) {
            p.moveTo(polar(a, 14));
            p.lineTo(polar(a + 0.2, 38.5));
            p.lineTo(polar(a - 0.05, 59.5));
        }
        return p;
    }();
    return path;
}

const QPainterPath& cracksShinePath()
{
    static const QPainterPath path = cracksPath().translated(0.8, 0.8);
    return path;
}

struct ColonyColours {
    QRgb body;
    QRgb edge;
};

ColonyColours coloursOf(McColonyKind kind)
{
    switch (kind) {
    case McColonyKind::cream:
        return {0xFFF8F2DE, 0xFFBFA77A};
    case McColonyKind::yellow:
        return {0xFFF2CC4B, 0xFFB88E1E};
    case McColonyKind::white:
        return {0xFFFFFFFF, 0xFFA9A39A};
    }
    return {0xFFF8F2DE, 0xFFBFA77A};
}

}  // namespace

McPlateView McPlateView::of(const McCulture& culture, int i)
{
    McPlateView view;
    if (i < 0 || i >= int(culture.plates.size()))
        return view;
    const McPlate& plate = culture.plates[size_t(i)];
    view.colonies = culture.colonies(i);
    view.moist = plate.moist;
    view.sealed = culture.stage != McStage::setup;
    if (view.sealed && plate.sample != McSample::control)
        view.fingerprint = std::clamp(1 - culture.hours / 20, 0.0, 1.0);
    return view;
}

double mcPlateRadiusPx(QSizeF size)
{
    return std::min(size.width(), size.height()) / 2 - 2;
}

double mcPlateScale(QSizeF size)
{
    return mcPlateRadiusPx(size) * 0.89 / kAgarUnits;
}

void paintMcPlate(QPainter& p, QSizeF size, const McPlateView& plate)
{
    if (mcPlateRadiusPx(size) <= 4)
        return;
    const double s = mcPlateScale(size);
    const double tapeAt = std::min(size.width() / 2 / s - 12.5, 75.0);
    const double smallest = 1.2 / s;
    bioKitPlace(
        p, BioKitLook::standard(), QPointF(size.width() / 2, size.height() / 2),
        [&](QPainter& q, const BioKitLook& look) {
            paintBgPtBack(q, look);
            q.save();
            q.setClipPath(bgPtClip(), Qt::IntersectClip);
            paintBgPtAgar(q, look, BgAgarColours{plate.moist ? 0xFFF3E3C3 : 0xFFE2CFA4});
            if (!plate.moist) {
                bkStroke(q, look, cracksShinePath(), 0x80FFFFFF, 2.4, bk_style::round);
                bkStroke(q, look, cracksPath(), 0xFFB59A66, 1.3, bk_style::round);
            }
            if (plate.fingerprint > 0.01) {
                const int alpha = int(std::lround(255 * plate.fingerprint * 0.45));
                bkStroke(q, look, fingerprintPath(), qRgba(0xC9, 0xB0, 0x86, alpha), 1.5);
            }
            for (const McColony& c : plate.colonies) {
                const double d = std::max(c.radius * kAgarUnits, smallest);
                const ColonyColours colours = coloursOf(c.kind);
                bioKitPlace(
                    q, look, QPointF(c.x * kAgarUnits, c.y * kAgarUnits),
                    [&](QPainter& r, const BioKitLook& l) {
                        paintBgColonyTop(r, l, colours.body, colours.edge);
                    },
                    d / 6);
            }
            q.restore();
            paintBgPtFront(q, look);
            if (plate.sealed) {
                paintBgPtLid(q, look);
                for (double x : {-tapeAt, tapeAt})
                    bioKitPlace(q, look, QPointF(x, 0), paintBgTape, 0.6, false, M_PI / 2);
            }
        },
        s);
}

bool mcPlateChanged(const McPlateView& before, const McPlateView& after)
{
    if (before.moist != after.moist || before.sealed != after.sealed
        || before.fingerprint != after.fingerprint
        || before.colonies.size() != after.colonies.size())
        return true;
    for (size_t i = 0; i < before.colonies.size(); ++i) {
        if (before.colonies[i].radius != after.colonies[i].radius)
            return true;
    }
    return false;
}

}  // namespace zirvel::microbe
