#include "app/features/simulators/sims/molecules_light/view/ml_stage_painter.h"

#include "app/features/simulators/sims/balancing/view/bce_painters.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/part_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

namespace zirvel::ml {

namespace ui = platform::ui;

namespace {

const QColor kInk = QColor::fromRgba(0xFF2A1F1D);
const QColor kStage = QColor::fromRgba(0xFF232A47);
const QColor kLampBody = QColor::fromRgba(0xFFC3C7CE);

// A disc fading from the colour at `opacity` in its middle to nothing at its rim.
void glowDisc(QPainter& painter, QPointF centre, double radius, const QColor& colour,
              double opacity)
{
    QRadialGradient g(centre, radius);
    g.setColorAt(0, ui::withAlpha(colour, opacity));
    g.setColorAt(1, ui::withAlpha(colour, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(g);
    painter.drawEllipse(centre, radius, radius);
}

QRectF around(QPointF centre, double radius)
{
    return QRectF(centre - QPointF(radius + 2, radius + 2), QSizeF(2 * radius + 4, 2 * radius + 4));
}

// The glows, photons, atoms and lamp come back frame after frame with the same look: each is
// drawn once and then blitted from its kept image (`paintPart`), the moving ones at the nearest
// eighth of a device pixel.
void keptGlow(QPainter& painter, QPointF centre, double radius, const QColor& colour,
              double opacity)
{
    const QPointF at = ui::nearestEighth(painter, centre);
    const double key[] = {1, radius, double(colour.rgba()), opacity};
    ui::paintPart(painter, key, at, around(at, radius),
                  [&](QPainter& p) { glowDisc(p, at, radius, colour, opacity); });
}

void keptPhoton(QPainter& painter, QPointF centre, const QColor& colour)
{
    const QPointF at = ui::nearestEighth(painter, centre);
    const double key[] = {2, double(colour.rgba())};
    ui::paintPart(painter, key, at, around(at, 12), [&](QPainter& p) {
        glowDisc(p, at, 12, colour, 0.6);
        p.setBrush(colour);
        p.drawEllipse(at, 5.5, 5.5);
        p.setBrush(ui::withAlpha(Qt::white, 0.8));
        p.drawEllipse(at - QPointF(1.5, 1.5), 2, 2);
    });
}

// One atom of the molecule, drawn as `paintBceMolecule` draws it.
void keptAtom(QPainter& painter, QPointF centre, const BceAtom& atom, double scale)
{
    const QPointF at = ui::nearestEighth(painter, centre + QPointF(atom.x * scale, atom.y * scale));
    const double key[] = {3, double(qHash(atom.symbol)), atom.r, scale};
    const double reach = atom.r * scale * 1.2 + 4;
    ui::paintPart(painter, key, at, around(at, reach), [&](QPainter& p) {
        paintBceMolecule(p, at, BceMolecule{QString(), {BceAtom{atom.symbol, 0, 0, atom.r}}},
                         scale);
    });
}

}  // namespace

MlPainter MlPainter::of(const MoleculesLightRun& run)
{
    std::vector<double> photons;
    photons.reserve(run.photons().size());
    for (const MlPhoton& p : run.photons())
        photons.push_back(p.progress);
    return MlPainter(QColor::fromRgba(bandColor(run.band())), std::move(photons), run.groups(),
                     run.glows());
}

void MlPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF stage = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QPainterPath outline;
    outline.addRoundedRect(stage, 24, 24);
    painter.fillPath(outline, kStage);
    // Everything inside keeps clear of the rounded corners (the beam runs through the middle),
    // so the stage's rectangle clips as its outline would.
    painter.setClipRect(stage);

    const double y = beamY(size);
    const double s = moleculeScale(size);
    painter.setPen(Qt::NoPen);
    for (double progress : m_photons)
        keptPhoton(painter, QPointF(photonX(size, progress), y), m_color);
    for (const MlGroup& group : m_groups) {
        const QPointF centre = groupCentre(size, group.offset);
        if (m_glow && m_groups.size() == 1)
            keptGlow(painter, centre, 1.5 * s, m_color, 0.55);
        for (const BceAtom& atom : group.atoms)
            keptAtom(painter, centre, atom, s);
    }

    const QPointF lamp(0.17 * size.width(), y);
    const QPolygonF body({lamp + QPointF(-1.5 * s, -0.55 * s), lamp + QPointF(-0.3 * s, -0.825 * s),
                          lamp + QPointF(-0.3 * s, 0.825 * s), lamp + QPointF(-1.5 * s, 0.55 * s)});
    painter.setBrush(kLampBody);
    painter.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(body);
    const QPointF lens = lamp - QPointF(0.525 * s, 0);
    keptGlow(painter, lens, 0.9 * s, m_color, 0.5);
    painter.setBrush(m_color);
    painter.setPen(QPen(kInk, 2));
    painter.drawEllipse(lens, 0.42 * s, 0.42 * s);

    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 3));
    painter.drawPath(outline);
    painter.restore();
}

ui::PainterPtr moleculesLightPreviewPainter()
{
    MlGroup co2{{{QStringLiteral("C"), 0, 0, 0.6},
                 {QStringLiteral("O"), -0.95, 0, 0.6},
                 {QStringLiteral("O"), 0.95, 0, 0.6}},
                QPointF(0, 0)};
    return std::make_shared<MlPainter>(QColor::fromRgba(0xFFE23B2E), std::vector<double>{0.35, 0.7},
                                       std::vector<MlGroup>{co2}, false);
}

}  // namespace zirvel::ml
