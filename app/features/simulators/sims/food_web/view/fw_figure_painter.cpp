#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"

#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_animals.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_cells.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_plants.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace zirvel::foodweb {

using namespace zirvel::bio;

namespace {

using AnimalFigure = void (*)(QPainter&, const BioKitLook&, QRgb);
using PlainFigure = void (*)(QPainter&, const BioKitLook&);

// One kit figure of a badge: offset from the centre and scale in badge units (31 to the disc's
// radius), rotation in degrees. An animal takes its species colour as its body colour.
struct BadgeFigure {
    const char* name;
    AnimalFigure animal = nullptr;
    PlainFigure plain = nullptr;
    double dx = 0, dy = 0, scale = 1, rotation = 0;
};

void bacillus(QPainter& p, const BioKitLook& look)
{
    paintBcBacillus(p, look);
}

const QHash<QString, std::vector<BadgeFigure>>& badgeFigures()
{
    static const QHash<QString, std::vector<BadgeFigure>> table{
        {"kestrel", {{"paintBaKestrelFly", paintBaKestrelFly, nullptr, 0, 0, 0.34}}},
        {"lark", {{"paintBaLark", paintBaLark, nullptr, 3, 14, 0.56}}},
        {"corsac", {{"paintBaCorsac", paintBaCorsac, nullptr, 3, 17, 0.36}}},
        {"eagle", {{"paintBaEagle", paintBaEagle, nullptr, 4, 24, 0.37}}},
        {"wolf", {{"paintBaWolf", paintBaWolf, nullptr, 3, 16, 0.27}}},
        {"grasshopper", {{"paintBaGrasshopper", paintBaGrasshopper, nullptr, 1, 13, 0.5}}},
        {"vole", {{"paintBaVole", paintBaVole, nullptr, 3, 12, 0.56}}},
        {"marmot", {{"paintBaMarmot", paintBaMarmot, nullptr, 3, 14, 0.38}}},
        {"gazelle", {{"paintBaGazelle", paintBaGazelle, nullptr, 2, 24, 0.27}}},
        {"grass", {{"paintBpStipa", nullptr, paintBpStipa, 0, 24, 0.27}}},
        {"wormwood", {{"paintBpArtemisia", nullptr, paintBpArtemisia, 0, 20, 0.42}}},
        {"decomposers",
         {{"paintBpLitter", nullptr, paintBpLitter, 0, 15, 0.38},
          {"paintBpMushroom", nullptr, paintBpMushroom, -9, 13, 0.42},
          {"paintBpMushroom", nullptr, paintBpMushroom, 11, 13, 0.32},
          {"paintBcBacillus", nullptr, bacillus, -10, 21, 0.2, -20},
          {"paintBcBacillus", nullptr, bacillus, 6, 24, 0.2, 15},
          {"paintBcBacillus", nullptr, bacillus, 16, 19, 0.18, -60}}},
    };
    return table;
}

// The outline of a badge of radius R in device pixels.
double inkPx(double R)
{
    return std::clamp(0.045 * R, 0.6, 1.1);
}

void paintBadge(QPainter& p, double R, const QString& id, bool grey)
{
    const double u = (R - 1) / 31;  // one badge unit: the clipped disc is 31 units in radius
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath disc;
    disc.addEllipse(QPointF(), R - 1, R - 1);
    p.setClipPath(disc, Qt::IntersectClip);
    const QRectF square(-R, -R, 2 * R, 2 * R);
    if (id == QLatin1String("kestrel")) {
        // In flight: all sky.
        p.fillRect(square, QColor(0xFFEEF4F8));
    } else {
        const bool soil = id == QLatin1String("decomposers");
        const double horizon = (soil ? 12 : 9) * u;
        p.fillRect(QRectF(-R, -R, 2 * R, R + horizon), QColor(0xFFF4F8FA));
        p.fillRect(QRectF(-R, horizon, 2 * R, R - horizon), QColor(soil ? 0xFF6B5444 : 0xFFEFE5C9));
        p.setPen(QPen(QColor(soil ? 0xFF5A4636 : 0xFFD8C9A2), (soil ? 1.6 : 1.4) * u));
        p.drawLine(QPointF(-R, horizon), QPointF(R, horizon));
    }
    const double ink = inkPx(R);
    const QRgb body = fwColor(id);
    const BioKitLook& look = BioKitLook::standard();
    for (const BadgeFigure& fig : badgeFigures().value(id)) {
        // The kit's outline is 2.4 units; it comes out no thinner than `ink` device pixels.
        const BioKitFigure figure = [&fig, ink, body](QPainter& q, const BioKitLook& l) {
            const double s = bioKitCanvasScale(q);
            const BioKitLook outlined =
                l.withInkScale(s > 0 ? std::max(1.0, ink / (2.4 * s)) : 1.0);
            if (fig.animal)
                fig.animal(q, outlined, body);
            else
                fig.plain(q, outlined);
        };
        bioKitPlace(p, look, QPointF(fig.dx * u, fig.dy * u), figure, fig.scale * u, false,
                    fig.rotation * std::numbers::pi / 180, 1.0);
    }
    if (grey)
        p.fillRect(square, QColor::fromRgba(0xB8EDE7E1));
    p.restore();
}

}  // namespace

QRgb fwColor(const QString& id)
{
    static const QHash<QString, QRgb> colors{
        {"grass", 0xFFA5C46A},   {"wormwood", 0xFF9DB7A0}, {"grasshopper", 0xFF7CB342},
        {"vole", 0xFF9C8A78},    {"marmot", 0xFFA0703C},   {"gazelle", 0xFFE0B072},
        {"lark", 0xFFB98B5B},    {"corsac", 0xFFD9A066},   {"kestrel", 0xFFC77D2E},
        {"wolf", 0xFF8D8D8D},    {"eagle", 0xFF6D4C2F},    {"decomposers", 0xFFC9A27E},
    };
    return colors.value(id, kBkInk);
}

QStringList fwBadgeFigures(const QString& id)
{
    QStringList out;
    for (const BadgeFigure& fig : badgeFigures().value(id))
        out << QString::fromLatin1(fig.name);
    return out;
}

void fwPaintFigure(QPainter& p, const QRectF& rect, const QString& id, bool grey)
{
    // Quarter-pixel sides keep a badge that grows by a hair from being recorded again.
    const double a = std::round(4 * std::min(rect.width(), rect.height())) / 4;
    if (a <= 2)
        return;
    const double R = a / 2;
    p.save();
    p.translate(rect.center());
    const QString key = QStringLiteral("fw-fig|%1|%2|%3").arg(id).arg(a).arg(grey ? 1 : 0);
    bkCached(p, BioKitLook::standard(), key,
             [R, id, grey](QPainter& q, const BioKitLook&) { paintBadge(q, R, id, grey); });
    p.restore();
}

void FwFigurePainter::paint(QPainter& painter, QSizeF size) const
{
    fwPaintFigure(painter, QRectF(QPointF(), size), m_id, m_grey);
}

bool FwFigurePainter::shouldRepaint(const Painter& old) const
{
    const auto& before = static_cast<const FwFigurePainter&>(old);
    return before.m_id != m_id || before.m_grey != m_grey;
}

}  // namespace zirvel::foodweb
