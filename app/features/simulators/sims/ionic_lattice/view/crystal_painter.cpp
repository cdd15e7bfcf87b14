#include "app/features/simulators/sims/ionic_lattice/view/crystal_painter.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/simulators/sims/common/view/disc_box_paint.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/disc_sprites.h"
#include "platform/ui/paint/text_sprites.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirvel::lat {

namespace ui = platform::ui;

namespace {

QColor inkAt(double alpha)
{
    return ui::withAlpha(QColor::fromRgba(kLatticeInk), alpha);
}

// White at 50 % with electron blue at 7 % laid over it, as one colour.
QColor seaFill()
{
    const double white = 0.5, blue = 0.07;
    const double alpha = blue + (1 - blue) * white;
    const QColor b = QColor::fromRgba(kLatticeElectronBlue);
    auto mix = [&](int c) { return (blue * c + (1 - blue) * white * 255) / alpha / 255; };
    return QColor::fromRgbF(float(mix(b.red())), float(mix(b.green())), float(mix(b.blue())),
                            float(alpha));
}

// Whether `p`, grown by `reach` each way, lies inside the rounded card.
bool insideCard(const QRectF& card, double corner, QPointF p, double reach)
{
    const QRectF box(p.x() - reach, p.y() - reach, 2 * reach, 2 * reach);
    if (!card.contains(box))
        return false;
    const QRectF core = card.adjusted(corner, corner, -corner, -corner);
    for (const QPointF c : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const QPointF nearest(std::clamp(c.x(), core.left(), core.right()),
                              std::clamp(c.y(), core.top(), core.bottom()));
        if (std::hypot(c.x() - nearest.x(), c.y() - nearest.y()) > corner)
            return false;
    }
    return true;
}

}  // namespace

CrystalPainter::CrystalPainter(LatticeMode mode, double value, std::vector<QPointF> electrons)
    : m_mode(mode)
    , m_value(value)
    , m_electrons(std::move(electrons))
{
    // Translated here, on the GUI thread: the stage may paint on the fill thread.
    for (const char* label : {"O", "C", "H", "I", "+", "\u2212"}) {
        const QString source = QString::fromUtf8(label);
        m_labels.insert(source, zirvel::tr(source));
    }
}

void CrystalPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    const bool metallic = latticeIsMetallic(m_mode);
    if (!paintDiscBoxCard(painter, size, metallic ? seaFill() : ui::withAlpha(Qt::white, 0.5))) {
        painter.restore();
        return;
    }
    const double w = size.width(), h = size.height(), s = latticeUnit(size);
    const auto marks = latticeMarks(m_mode, size, 2 * std::numbers::pi * m_value);
    const double electronRadius = 0.017 * s;

    // The card's rounded clip costs every disc its blit; it is kept only when something reaches
    // the card's edge (the card is convex, so a mark whose box is inside is inside).
    const QRectF card = QRectF(QPointF(), size).adjusted(2, 2, -2, -2);
    bool reaches = false;
    for (const LatticeMark& m : marks) {
        const double reach = m.kind == LatticeMark::Kind::ball ? m.radius + m.width : m.width;
        reaches =
            reaches || !insideCard(card, kDiscBoxRadius, m.a, reach)
            || (m.kind != LatticeMark::Kind::ball && !insideCard(card, kDiscBoxRadius, m.b, reach));
    }
    if (metallic)
        for (const QPointF& e : m_electrons)
            reaches = reaches
                      || !insideCard(card, kDiscBoxRadius, QPointF(e.x() * w, e.y() * h),
                                     electronRadius + 1.2);
    if (!reaches)
        painter.setClipping(false);

    if (metallic) {
        const ui::DiscLook look{electronRadius,
                                ui::withAlpha(QColor::fromRgba(kLatticeElectronBlue), 0.9),
                                inkAt(0.6), 1.2};
        for (const QPointF& e : m_electrons)
            ui::paintDisc(painter, QPointF(e.x() * w, e.y() * h), look);
    }
    // Most labels of a drawing share one size: their font is made once.
    double fontSize = -1;
    QFont font;
    for (const LatticeMark& m : marks) {
        switch (m.kind) {
        case LatticeMark::Kind::ball:
            ui::paintDisc(painter, m.a, {m.radius, QColor::fromRgba(m.colour), inkAt(1), m.width});
            if (!m.label.isEmpty() && m.labelSize > 0) {
                const TextStyle style =
                    AppText::display(m.labelSize, {.color = m.labelColour, .weight = 900});
                if (m.labelSize != fontSize) {
                    font = style.font();
                    fontSize = m.labelSize;
                }
                ui::paintCentredText(painter, m.a, m_labels.value(m.label, m.label), font,
                                     QColor::fromRgba(style.color));
            }
            break;
        case LatticeMark::Kind::line: {
            // As a path: a line that stays where it was (a cell's frame) is blitted from the
            // stroke's kept pixels instead of stroked again.
            QPainterPath line(m.a);
            line.lineTo(m.b);
            painter.setPen(QPen(inkAt(m.alpha), m.width));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(line);
            break;
        }
        case LatticeMark::Kind::dashed:
            painter.setPen(QPen(inkAt(m.alpha), m.width));
            for (const auto& [from, to] : latticeDashes(m.a, m.b))
                painter.drawLine(from, to);
            break;
        }
    }
    painter.restore();
}

}  // namespace zirvel::lat
