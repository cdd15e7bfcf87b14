#include "app/features/simulators/sims/food_web/view/fw_stage_painter.h"

#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/bio_common/view/bio_halo_text.h"
#include "app/features/simulators/sims/food_web/model/fw_text.h"
#include "app/features/simulators/sims/food_web/model/fw_texts.h"
#include "app/features/simulators/sims/food_web/view/fw_chart_painters.h"
#include "app/features/simulators/sims/food_web/view/fw_figure_painter.h"
#include "app/features/simulators/sims/food_web/view/fw_web_painter.h"
#include "platform/ui/paint/part_images.h"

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

platform::ui::TextStyle labelStyle(bool compact)
{
    return AppText::body(compact ? 12.5 : 9.5, {.weight = 900}).toUi(Qt::AlignHCenter);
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
    return compact ? 84 : 2 * radius + 30;
}

QRectF fwNodeRect(QSizeF size, const QString& id, double radius, bool compact, bool toxin)
{
    const QPointF at = fwNodePos(size, id);
    const double d = fwNodeWidth(radius, compact);
    const double below = 1 + labelHeight(compact, toxin) + (compact ? 13 : 8);
    return {at.x() - d / 2, at.y() - radius, d, 2 * radius + below};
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

void FwStagePainter::paint(QPainter& p, QSizeF size) const
{
    const bool compact = m_look.compact, toxin = m_look.toxin;
    const double R = fwStageRadius(size, toxin, compact);
    std::optional<double> labelH;
    if (compact)
        labelH = toxin ? 29 : 24;
    FwWebPainter(m_sim, R, toxin ? std::nullopt : m_look.selected, toxin, labelH).paint(p, size);

    // The sun's name under the sun.
    const double sunW = compact ? 36 : 2 * R;
    const double sunLeft = kFwSunPos.x() * size.width() - (compact ? 18 : R);
    const QRectF sunBox(sunLeft, kFwSunPos.y() * size.height() + 0.7 * R, sunW, compact ? 16 : 12);
    const QString sun = fwText(QString::fromUtf8("Нар"));
    const std::array<double, 4> sunKey{R, sunW, double(compact), double(qHash(sun))};
    platform::ui::paintPart(p, sunKey, sunBox.topLeft(), sunBox.adjusted(-4, -4, 4, 4), [&](QPainter& q) {
        haloText(q, sunBox, sun, compact ? 12.5 : 9, compact ? 12.2 : 6, 1, kNote);
    });

    for (const FwSpecies& s : m_sim.web().species())
        paintNode(p, size, R, s.id);
}

void FwStagePainter::paintNode(QPainter& p, QSizeF size, double R, const QString& id) const
{
    const bool compact = m_look.compact, toxin = m_look.toxin;
    const QPointF at = fwNodePos(size, id);
    const bool absent = m_sim.isAbsent(id);
    const bool dotted = toxin && id != QLatin1String("decomposers");
    const bool selected = !toxin && m_look.selected == id;
    const int dots = dotted && !absent ? m_sim.dots(id) : 0;
    const double d = fwNodeWidth(R, compact);
    const double lh = labelHeight(compact, toxin);
    QString label = fwShortName(id);
    if (dotted && !absent)
        label += (compact ? QStringLiteral("\n") : QStringLiteral(" ")) + fwPpm(m_sim.conc(id));
    const QString word = absent ? fwAbsentWord(m_sim, id) : QString();
    const QRectF face(at.x() - R, at.y() - R, 2 * R, 2 * R);
    const QRectF labelBox(at.x() - d / 2, face.bottom() + 1, d, lh);

    // The face, its name and the word under it come back unchanged from frame to frame while the
    // years run: they are kept as one part of the picture, named by what they show.
    const std::array<double, 10> key{double(FwSim::indexOf(id)), R, d, lh, double(compact) + 2 * double(toxin),
                                     double(absent) + 2 * double(selected), double(dots),
                                     double(qHash(label)), double(qHash(word)), double(qHash(fwLanguage()))};
    const QRectF reach = QRectF(at.x() - d / 2, face.top(), d, face.height() + 1 + lh + (compact ? 13 : 8))
                             .adjusted(-6, -6, 6, 6);
    platform::ui::paintPart(p, key, at, reach, [&](QPainter& q) {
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
    if (absent)
        return;
    if (toxin)
        return;
    // The presence bar: 0 to 250 % of the reference amount, a mark where the reference lies.
    const QRectF bar(at.x() - R - 2, labelBox.bottom() + 2, 2 * R + 4, 5);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(kTrack));
    p.drawRoundedRect(bar, 2.5, 2.5);
    const double fill = fwPresenceFraction(m_sim.rel(id));
    if (fill > 0) {
        p.setBrush(QColor::fromRgba(fwColor(id)));
        p.drawRoundedRect(QRectF(bar.left(), bar.top(), bar.width() * fill, bar.height()), 2.5, 2.5);
    }
    p.fillRect(QRectF(bar.left() + 0.4 * bar.width() - 0.75, bar.top(), 1.5, bar.height()),
               withAlpha(kFwInk, 0.6));
    p.restore();
}

}  // namespace zirvel::foodweb
