#include "app/features/eesh/result/eesh_timing_bars.h"

#include "app/core/l10n/l10n_string.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/paint/path_ops.h"

#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace eesh_timing {

QRgb outcomeColor(EeshTimeStatus status)
{
    switch (status) {
    case EeshTimeStatus::ok: return kOk;
    case EeshTimeStatus::bad: return kBad;
    case EeshTimeStatus::none: break;
    }
    return kNone;
}

QRectF slotRect(size_t index, size_t count, QSizeF size)
{
    if (count == 0)
        return {};
    const double gap = barGap(count);
    const double slot = std::max(0.0, (size.width() - gap * static_cast<double>(count - 1)) /
                                          static_cast<double>(count));
    return {static_cast<double>(index) * (slot + gap), 0, slot, size.height()};
}

std::optional<size_t> slotAt(double x, size_t count, double width)
{
    if (count == 0)
        return std::nullopt;
    const double gap = barGap(count);
    const double pitch = (width + gap) / static_cast<double>(count);
    if (!(pitch > 0))
        return 0;
    // The gap after a slot belongs to it, so every x selects a bar.
    const double i = std::floor(x / pitch);
    return static_cast<size_t>(std::clamp(i, 0.0, static_cast<double>(count - 1)));
}

double averageY(const EeshTiming& timing, double height)
{
    const double top = chartTop(timing);
    const double fraction = top > 0 ? timing.avgSec() / top : 0;
    return height - (height - 2.0) * fraction;
}

}  // namespace eesh_timing

EeshTimingBarsPainter::EeshTimingBarsPainter(std::shared_ptr<const EeshTiming> timing,
                                             size_t selected)
    : m_timing(std::move(timing)), m_selected(selected)
{
}

bool EeshTimingBarsPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const EeshTimingBarsPainter&>(old);
    return !platform::ui::sameInput(m_timing, o.m_timing) || m_selected != o.m_selected;
}

void EeshTimingBarsPainter::paint(QPainter& p, QSizeF size) const
{
    using namespace eesh_timing;
    if (!m_timing)
        return;
    const EeshTiming& t = *m_timing;
    const double h = size.height();
    const double top = chartTop(t);
    const QColor ink = QColor::fromRgba(eesh_look::kInk);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    const size_t n = t.bars.size();
    for (size_t i = 0; i < n; ++i) {
        const QRectF slot = slotRect(i, n, size);
        const double bh = barHeight(t.bars[i].sec, top, h);
        const QRectF bar(slot.left(), h - 2.0 - bh, slot.width(), bh);
        // Round top corners only: a rounded rectangle whose bottom corners hide under the base.
        QPainterPath path;
        const double r = std::min({3.0, bar.width() / 2, bar.height() / 2});
        path.moveTo(bar.bottomLeft());
        path.lineTo(bar.left(), bar.top() + r);
        path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
        path.lineTo(bar.right() - r, bar.top());
        path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
        path.lineTo(bar.bottomRight());
        path.closeSubpath();
        p.setPen(QPen(ink, i == m_selected ? 3.0 : 1.2));
        p.setBrush(QColor::fromRgba(outcomeColor(t.bars[i].status)));
        p.drawPath(path);
    }
    p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QLineF(0, h - 1.25, size.width(), h - 1.25));

    // The average: 5 px dashes every 9 px from the left edge, the last one cut at the right.
    const double y = averageY(t, h);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::NoBrush);
    const QPainterPath dashes =
        platform::ui::dashedLine(QPointF(0, y), QPointF(size.width(), y), {5.0, 4.0});
    p.strokePath(dashes, QPen(QColor::fromRgba(eesh_look::kDisabled), 2.0, Qt::SolidLine, Qt::FlatCap));

    const QString label = EeshTimingBars::averageLabel(t);
    const QFont font = eeshText(11, eesh_look::kDisabled).font();
    const QRectF ground = EeshTimingBars::averageLabelRect(t, size);
    p.fillRect(ground, Qt::white);
    p.setFont(font);
    p.setPen(QColor::fromRgba(eesh_look::kDisabled));
    p.drawText(ground, Qt::AlignCenter, label);
    p.restore();
}

EeshTimingBars::EeshTimingBars(std::shared_ptr<const EeshTiming> timing, size_t selected,
                               std::function<void(size_t)> onSelect, QGraphicsItem* parent)
    : PainterView(std::make_shared<EeshTimingBarsPainter>(timing, selected), parent),
      m_timing(std::move(timing)), m_onSelect(std::move(onSelect))
{
    // The average label and line may stand above the tallest bar's slot.
    setOverflow(24);
    setAcceptedMouseButtons(Qt::LeftButton);
    if (!m_timing)
        return;
    // Each bar's slot and the average label as items of their own, so a reader walks the bars
    // and tests find them; they take no taps, the chart's own release picks the bar.
    const EeshTiming& t = *m_timing;
    for (size_t i = 0; i < t.bars.size(); ++i) {
        const EeshTimingBar& bar = t.bars[i];
        auto* slot = new QGraphicsWidget(this);
        slot->setObjectName(QStringLiteral("eesh-timing-bar-") + QString::number(i));
        slot->setAcceptedMouseButtons(Qt::NoButton);
        platform::ui::setSemantics(
            slot, {.label = trArgs(QStringLiteral("{0}-р даалгавар, {1}, {2}"),
                                   {bar.task.no, eeshDur(bar.sec), eeshTimeStatusWord(bar.status)}),
                   .role = platform::ui::SemanticsRole::Button,
                   .selected = i == selected});
        m_slots.push_back(slot);
    }
    m_average = new QGraphicsWidget(this);
    m_average->setObjectName(QStringLiteral("eesh-timing-avg"));
    m_average->setAcceptedMouseButtons(Qt::NoButton);
    platform::ui::setSemantics(m_average, {.label = averageLabel(t),
                                           .role = platform::ui::SemanticsRole::Text});
}

QString EeshTimingBars::averageLabel(const EeshTiming& timing)
{
    return trArgs(QStringLiteral("дундаж {0}"), {eeshDur(timing.avgSec())});
}

QRectF EeshTimingBars::averageLabelRect(const EeshTiming& timing, QSizeF size)
{
    const QFontMetricsF fm(eeshText(11, eesh_look::kDisabled).font());
    const double tw = fm.horizontalAdvance(averageLabel(timing));
    const double y = eesh_timing::averageY(timing, size.height());
    return {size.width() - tw - 8, y - 3 - fm.height(), tw + 8, fm.height()};
}

void EeshTimingBars::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    PainterView::resizeEvent(event);
    if (!m_timing)
        return;
    const QSizeF box = size();
    for (size_t i = 0; i < m_slots.size(); ++i)
        m_slots[i]->setGeometry(eesh_timing::slotRect(i, m_slots.size(), box));
    m_average->setGeometry(averageLabelRect(*m_timing, box));
}

void EeshTimingBars::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
}

void EeshTimingBars::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_timing || !m_onSelect || !boundingRect().contains(event->pos()))
        return;
    if (const auto i = eesh_timing::slotAt(event->pos().x(), m_timing->bars.size(), size().width()))
        m_onSelect(*i);
}

}  // namespace zirvel
