#include "app/features/simulators/sims/gas_collect/view/gas_collect_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace zirvel::gc {

namespace ui = platform::ui;

namespace {

QPainterPath jarPath(const Apparatus& a)
{
    const double l = a.left, r = a.right, t = a.top, b = a.bottom;
    QPainterPath path;
    if (a.closedAtTop) {
        path.moveTo(l, b);
        path.lineTo(l, t + 8);
        path.quadTo(QPointF(l, t), QPointF(l + 8, t));
        path.lineTo(r - 8, t);
        path.quadTo(QPointF(r, t), QPointF(r, t + 8));
        path.lineTo(r, b);
    } else {
        path.moveTo(l, t);
        path.lineTo(l, b - 8);
        path.quadTo(QPointF(l, b), QPointF(l + 8, b));
        path.lineTo(r - 8, b);
        path.quadTo(QPointF(r, b), QPointF(r, b - 8));
        path.lineTo(r, t);
    }
    return path;
}

void label(QPainter& painter, const QString& source, QPointF centre)
{
    const QString text = zirvel::tr(source);
    const QFont font = AppText::body(12, {.weight = 900}).font();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(ink());
    painter.drawText(QPointF(centre.x() - metrics.horizontalAdvance(text) / 2,
                             centre.y() + (metrics.ascent() - metrics.descent()) / 2),
                     text);
}

}  // namespace

void ApparatusPainter::paint(QPainter& painter, QSizeF size) const
{
    const Apparatus a = apparatusFor(m_method, m_progress, size);
    const QPen outline(ink(), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_method == GasMethod::overWater) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(0xFF9AD8F0));
        painter.drawRoundedRect(a.trough, 10, 10);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(outline);
        painter.drawRoundedRect(a.trough, 10, 10);
    }
    painter.save();
    painter.setClipRect(QRectF(QPointF(a.left, a.top), QPointF(a.right, a.bottom)));
    painter.fillRect(a.gas, m_gasColour);
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(outline);
    painter.drawPath(jarPath(a));
    const double m = size.width() / 2;
    switch (m_method) {
    case GasMethod::overWater:
        label(painter, QStringLiteral("Цуглуулсан хий"), QPointF(m, a.top + 16));
        label(painter, QStringLiteral("Ус"), QPointF(0.16 * size.width(), 0.55 * size.height() + 22));
        break;
    case GasMethod::downAir:
        label(painter, QStringLiteral("амсар ↓"), QPointF(m, a.bottom + 16));
        break;
    case GasMethod::upAir:
        label(painter, QStringLiteral("амсар ↑"), QPointF(m, a.top - 16));
        break;
    }
    painter.restore();
}

bool ApparatusPainter::shouldRepaint(const platform::ui::Painter& old) const
{
    const auto& o = static_cast<const ApparatusPainter&>(old);
    return o.m_progress != m_progress || o.m_method != m_method || o.m_gasColour != m_gasColour;
}

GasCollectSimulator::GasCollectSimulator(QGraphicsItem* parent)
    : LayoutBox(parent)
{
    setObjectName(QStringLiteral("gas-collect"));
    auto* header = new ui::Row;
    header->setSpacing(14);
    header->setCrossAlign(ui::CrossAlign::Center);
    auto* back = simLoneBackButton();
    header->add(new ui::SizedBox(QSizeF(54, 54), back));
    header->addFlex(simText(QStringLiteral("Хийг хураах арга"),
                            AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0),
                    1, ui::FlexFit::Tight);

    m_chips = new platform::ui::Slot;
    auto* chipScroll = simChipStrip(m_chips);

    m_apparatus = new ui::PainterView;
    m_apparatus->setObjectName(QStringLiteral("gc-apparatus"));
    m_info = new platform::ui::Slot;
    auto* main = new ui::Row;
    main->setSpacing(16);
    main->addFlex(m_apparatus, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    main->addFlex(m_info, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    auto* mainBox = new ui::SizedBox(QSizeF(-1, -1), main);
    mainBox->setMaxSize(QSizeF(960, 560));
    mainBox->setAlignment(Qt::AlignCenter);

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(16, 16, 16, 16));
    column->setSpacing(12);
    column->add(header, ui::CrossAlign::Stretch);
    column->add(chipScroll, ui::CrossAlign::Stretch);
    column->addFlex(mainBox, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    m_body = column;
    adopt(m_body);

    m_fill.addListener([this] { showApparatus(); });
    m_fill.setMuteQuery([this] { return !isVisible() || !scene(); });
    rebuild();
    m_fill.forward(0);
}

GasCollectSimulator::~GasCollectSimulator() = default;

QSizeF GasCollectSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void GasCollectSimulator::arrange(const QRectF& content)
{
    place(m_body, content);
}

void GasCollectSimulator::pick(int index)
{
    m_selected = std::clamp(index, 0, int(collectGases().size()) - 1);
    rebuild();
    m_fill.forward(0);
}

void GasCollectSimulator::showApparatus()
{
    const CollectGas& gas = collectGases()[size_t(m_selected)];
    m_apparatus->setPainter(
        std::make_shared<ApparatusPainter>(gas.method, m_fill.value(), apparatusGasColour(gas)));
}

void GasCollectSimulator::rebuild()
{
    auto* chips = new ui::Row;
    chips->setSpacing(8);
    for (int i = 0; i < int(collectGases().size()); ++i) {
        const CollectGas& gas = collectGases()[size_t(i)];
        const bool on = i == m_selected;
        chips->add(simChoiceChip({.key = QStringLiteral("gc-gas-%1").arg(i),
                                  .label = QString::fromUtf8(gas.formula),
                                  .selected = on,
                                  .accent = QColor::fromRgba(gas.color),
                                  .selectedAlpha = 0.7,
                                  .unselectedFillAlpha = 0.2,
                                  .borderWidth = 2,
                                  .selectedBorderWidth = 3.5,
                                  .accentBorder = false,
                                  .whiteOnSelected = false,
                                  .textSize = 15,
                                  .onTap = [this, i] { pick(i); }}));
    }
    m_chips->setChild(chips);

    const CollectGas& gas = collectGases()[size_t(m_selected)];
    auto* heading = simText(QString::fromUtf8(gas.formula) + QStringLiteral(" · ") +
                                zirvel::tr(QString::fromUtf8(gas.name)),
                            AppText::display(22, {.color = AppColors::ink, .weight = 900}), 2, 14.0);
    heading->setObjectName(QStringLiteral("gc-heading"));
    auto* method = simText(methodTitle(gas.method),
                           AppText::display(14, {.color = AppColors::ink, .weight = 900}), 2, 10.0);
    method->setObjectName(QStringLiteral("gc-method"));
    auto* pill = simCard(method,
                         simBox(ui::overWhite(QColor::fromRgba(gas.color), 0.35), ink(), 2, 999),
                         QMarginsF(14, 7, 14, 7));
    auto* reason = simText(gasReason(gas), AppText::body(14, {.color = AppColors::muted}), 5, 10.0);
    reason->setObjectName(QStringLiteral("gc-reason"));
    auto* info = new ui::Column;
    info->setSpacing(12);
    info->add(heading, ui::CrossAlign::Stretch);
    info->add(pill, ui::CrossAlign::Start);
    info->add(reason, ui::CrossAlign::Stretch);
    m_info->setChild(info);
    showApparatus();
}

}  // namespace zirvel::gc
