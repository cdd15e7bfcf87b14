#include "app/features/simulators/sims/food_web/view/fw_stage_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/view/bio_halo_text.h"
#include "app/features/simulators/sims/food_web/model/fw_text.h"
#include "app/features/simulators/sims/food_web/model/fw_texts.h"
#include "app/features/simulators/sims/food_web/view/fw_chart_painters.h"
#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"
#include "app/features/simulators/sims/food_web/view/fw_web_painter.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/paint/raster_target.h"

#include <QPainter>
#include <algorithm>
#include <array>

namespace zirvel::foodweb {

namespace {

constexpr QRgb kMuted = 0xFF7A6B63;
constexpr QRgb kNote = 0xFF4F3E38;
constexpr QRgb kTrack = 0xFFEFE6DA;

QColor withAlpha(QRgb c, double a)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(a);
    return q;
}

double labelHeight(bool compact, bool toxin)
{
    return compact ? 13.5 * (toxin ? 2 : 1) : 11;
}

void haloText(QPainter& p, const QRectF& box, const QString& text, double size, double minSize,
              int lines, QRgb colour)
{
    const platform::ui::TextStyle style = AppText::body(size, {.weight = 900}).toUi(Qt::AlignHCenter);
    const BioHaloLayout layout = bioHaloLayout(text, style, box.width(), lines, minSize);
    bioPaintHaloText(p, box, layout, style.withSize(layout.size), QColor::fromRgba(colour));
}

}  // namespace

double fwStageRadius(QSizeF size, bool toxin, bool compact)
{
    const double r = std::clamp(std::min(0.04 * size.width(), 0.065 * size.height()), 12.0, 22.0);
    return toxin ? r * (compact ? 1.1 : 1.22) : r;
}

double fwNodeWidth(double radius, bool compact)
{
    // In the small layout the names are large: two words («Golden eagle», «Feather grass») need
    // the room the nodes' spacing leaves.
    return compact ? 96 : 2 * radius + 30;
}

namespace {

// The left edge of a node's column: centred under the face, but kept inside the stage, so that
// the names of the nodes at the edges are not cut by its frame.
double columnLeft(QSizeF size, QPointF at, double width)
{
    return std::max(1.0, std::min(at.x() - width / 2, size.width() - 1 - width));
}

}  // namespace

QRectF fwNodeRect(QSizeF size, const QString& id, double radius, bool compact, bool toxin)
{
    const QPointF at = fwNodePos(size, id);
    const double d = fwNodeWidth(radius, compact);
    const double below = 1 + labelHeight(compact, toxin) + (compact ? 13 : 8);
    return {columnLeft(size, at, d), at.y() - radius, d, 2 * radius + below};
}

void fwPaintFace(QPainter& p, const QRectF& rect, const QString& id, bool absent, bool selected)
{
    const double d = std::min(rect.width(), rect.height());
    const QRectF face(rect.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(kFwTeal, 0.35));
        p.drawEllipse(face.adjusted(-3, -3, 3, 3));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(absent ? QColor::fromRgba(kFwAbsentDisc) : QColor(Qt::white));
    p.drawEllipse(face);
    const double rim = absent ? 0 : selected ? 3 : 2;
    fwPaintFigure(p, face.adjusted(rim, rim, -rim, -rim), id, absent);
    if (absent) {
        p.translate(face.topLeft());
        FwDashedCirclePainter().paint(p, face.size());
    } else {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor::fromRgba(selected ? kFwTeal : kFwInk), rim));
        p.drawEllipse(face.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2));
    }
    p.restore();
}

void FwFacePainter::paint(QPainter& painter, QSizeF size) const
{
    fwPaintFace(painter, QRectF(QPointF(), size), m_id, m_absent, m_selected);
}

bool FwFacePainter::shouldRepaint(const Painter& old) const
{
    const auto& o = static_cast<const FwFacePainter&>(old);
    return o.m_id != m_id || o.m_absent != m_absent || o.m_selected != m_selected;
}

FwStagePainter::FwStagePainter(const FwSim& sim, FwStageLook look)
    : m_sim(sim)
    , m_look(std::move(look))
    , m_sun(fwText(QString::fromUtf8("Нар")))
    , m_mineralLoop(!sim.isAbsent(QStringLiteral("decomposers")))
{
    if (!m_look.toxin)
        m_widths = fwArrowWidths(sim);
    const bool compact = m_look.compact, toxin = m_look.toxin;
    for (const FwSpecies& s : sim.web().species()) {
        Node n{.id = s.id, .label = fwShortName(s.id), .absent = sim.isAbsent(s.id)};
        const bool dotted = toxin && s.id != QLatin1String("decomposers");
        if (dotted && !n.absent) {
            n.dots = sim.dots(s.id);
            n.label += (compact ? QStringLiteral("\n") : QStringLiteral(" ")) + fwPpm(sim.conc(s.id));
        }
        if (n.absent)
            n.word = fwAbsentWord(sim, s.id);
        else if (!toxin)
            n.fill = std::round(fwPresenceFraction(sim.rel(s.id)) * 64) / 64;
        m_nodes.push_back(std::move(n));
    }
}

FwWebPainter FwStagePainter::web(double radius) const
{
    std::optional<double> labelH;
    if (m_look.compact)
        labelH = m_look.toxin ? 29 : 24;
    return FwWebPainter(m_sim, radius, m_look.toxin ? std::nullopt : m_look.selected, m_look.toxin, labelH,
                        m_widths, m_look.corner);
}

void FwStagePainter::paint(QPainter& p, QSizeF size) const
{
    const bool compact = m_look.compact, toxin = m_look.toxin;
    const double R = fwStageRadius(size, toxin, compact);
    web(R).paint(p, size);

    // The sun's name under the sun.
    const double sunW = compact ? 36 : 2 * R;
    const double sunLeft = kFwSunPos.x() * size.width() - (compact ? 18 : R);
    const QRectF sunBox(sunLeft, kFwSunPos.y() * size.height() + 0.7 * R, sunW, compact ? 16 : 12);
    const std::array<double, 4> sunKey{R, sunW, double(compact), double(qHash(m_sun))};
    if (platform::ui::repaintMeets(p, sunBox.adjusted(-4, -4, 4, 4)))
        platform::ui::paintKeptPart(p, sunKey, sunBox.topLeft(), sunBox.adjusted(-4, -4, 4, 4), [&](QPainter& q) {
            haloText(q, sunBox, m_sun, compact ? 12.5 : 9, compact ? 12.2 : 6, 1, kNote);
        });

    for (const Node& n : m_nodes)
        if (platform::ui::repaintMeets(p, nodeReach(size, R, n.id)))
            paintNode(p, size, R, n);
}

QRectF FwStagePainter::nodeReach(QSizeF size, double R, const QString& id) const
{
    const bool compact = m_look.compact, toxin = m_look.toxin;
    const QPointF at = fwNodePos(size, id);
    const double d = fwNodeWidth(R, compact);
    // The face (with a selected one's glow), the name, the word under it or the presence bar.
    const double left = std::min(at.x() - R, columnLeft(size, at, d));
    const double right = std::max(at.x() + R, columnLeft(size, at, d) + d);
    return QRectF(left, at.y() - R, right - left, 2 * R + 1 + labelHeight(compact, toxin) + (compact ? 13 : 8))
        .adjusted(-6, -6, 6, 6);
}

QRectF FwStagePainter::barRect(QSizeF size, double R, const QString& id) const
{
    const QPointF at = fwNodePos(size, id);
    return {at.x() - R - 2, at.y() + R + 1 + labelHeight(m_look.compact, m_look.toxin) + 2, 2 * R + 4, 5};
}

std::optional<std::vector<QRectF>> FwStagePainter::changedAreas(const Painter& old, QSizeF size) const
{
    const auto& o = static_cast<const FwStagePainter&>(old);
    if (&o.m_sim != &m_sim || o.m_look.toxin != m_look.toxin || o.m_look.compact != m_look.compact
        || o.m_look.selected != m_look.selected
        || o.m_look.corner != m_look.corner || o.m_sun != m_sun || o.m_mineralLoop != m_mineralLoop
        || o.m_widths.size() != m_widths.size() || o.m_nodes.size() != m_nodes.size())
        return std::nullopt;
    for (size_t i = 0; i < m_nodes.size(); ++i)
        if (o.m_nodes[i].id != m_nodes[i].id || o.m_nodes[i].absent != m_nodes[i].absent)
            return std::nullopt;
    const double R = fwStageRadius(size, m_look.toxin, m_look.compact);
    std::vector<QRectF> areas;
    const FwWebPainter arrows = web(R);
    for (size_t i = 0; i < m_widths.size(); ++i)
        if (o.m_widths[i] != m_widths[i]) {
            const QRectF reach = arrows.arrowReach(size, int(i), std::max(o.m_widths[i], m_widths[i]));
            if (!reach.isEmpty())
                areas.push_back(reach);
        }
    for (size_t i = 0; i < m_nodes.size(); ++i) {
        const Node& was = o.m_nodes[i];
        const Node& now = m_nodes[i];
        if (was.label != now.label || was.word != now.word || was.dots != now.dots)
            areas.push_back(nodeReach(size, R, now.id));
        else if (was.fill != now.fill)
            areas.push_back(barRect(size, R, now.id).adjusted(-1, -1, 1, 1));
    }
    return areas;
}

void FwStagePainter::paintNode(QPainter& p, QSizeF size, double R, const Node& n) const
{
    const bool compact = m_look.compact, toxin = m_look.toxin;
    const QString& id = n.id;
    const QPointF at = fwNodePos(size, id);
    const bool absent = n.absent;
    const bool dotted = toxin && id != QLatin1String("decomposers");
    const bool selected = !toxin && m_look.selected == id;
    const int dots = n.dots;
    const double d = fwNodeWidth(R, compact);
    const double lh = labelHeight(compact, toxin);
    const QString& label = n.label;
    const QString& word = n.word;
    const QRectF face(at.x() - R, at.y() - R, 2 * R, 2 * R);
    const QRectF labelBox(columnLeft(size, at, d), face.bottom() + 1, d, lh);

    // The face, its name and the word under it come back unchanged from frame to frame while the
    // years run: they are kept as one part of the picture, named by what they show.
    const std::array<double, 10> key{double(FwSim::indexOf(id)), R, d, lh, double(compact) + 2 * double(toxin),
                                     double(absent) + 2 * double(selected), double(dots),
                                     double(qHash(label)), double(qHash(word)), double(qHash(fwLanguage()))};
    const QRectF reach = nodeReach(size, R, id);
    platform::ui::paintKeptPart(p, key, at, reach, [&](QPainter& q) {
        if (dotted) {
            q.save();
            q.translate(face.topLeft());
            FwDotsPainter(dots, fwColor(id), absent).paint(q, face.size());
            q.restore();
        } else {
            fwPaintFace(q, face, id, absent, selected);
        }
        haloText(q, labelBox, label, compact ? 12.5 : 9.5, compact ? 12.2 : 6, compact && toxin ? 2 : 1,
                 absent ? kMuted : kFwInk);
        if (absent)
            haloText(q, QRectF(labelBox.left(), labelBox.bottom(), d, compact ? 13 : 8), word, compact ? 12.5 : 8,
                     compact ? 12.2 : 5.5, 1, kMuted);
    });
    if (absent || toxin)
        return;
    // The presence bar: 0 to 250 % of the reference amount, a mark where the reference lies.
    const QRectF bar = barRect(size, R, id);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kTrack));
    p.drawRoundedRect(bar, 2.5, 2.5);
    if (n.fill > 0) {
        p.setBrush(QColor::fromRgba(fwColor(id)));
        p.drawRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * n.fill, bar.height()), 2.5, 2.5);
    }
    p.fillRect(QRectF(bar.left() + 0.4 * bar.width() - 0.75, bar.top(), 1.5, bar.height()),
               withAlpha(kFwInk, 0.6));
    p.restore();
}

}  // namespace zirvel::foodweb
