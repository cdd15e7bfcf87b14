#include "app/features/simulators/sims/ph_scale_basics/view/ph_scale_basics_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/ph_scale_basics/model/phb_model.h"
#include "app/features/simulators/sims/ph_scale_basics/view/phb_painter.h"
#include "platform/time/curves.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"
#include "platform/ui/scene/scaled_host.h"

#include <chrono>

namespace zirvel::phb {

namespace ui = platform::ui;
using namespace std::chrono_literals;

PhScaleBasicsSimulator::PhScaleBasicsSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_sel(kWaterIndex)
    , m_ph(phbLiquids()[kWaterIndex].ph, 520ms, platform::time::curves::easeOutCubic)
{
    setObjectName(QStringLiteral("ph-scale-basics"));
    m_ph.setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ph.onChanged([this] { showStage(); });
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("phb-stage"));
    m_stage->setMinimumHeight(130);
    m_chips = new ui::Slot;

    auto* controls = new ui::Column;
    controls->setSpacing(8);
    controls->add(simText(QStringLiteral("ШИНГЭН СОНГО"),
                          AppText::display(10, {.color = 0xFF7A6B63, .letterSpacing = 2, .weight = 900})),
                  ui::CrossAlign::Start);
    controls->add(m_chips, ui::CrossAlign::Stretch);

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(16, 12, 16, 12));
    column->setSpacing(10);
    column->add(new SimHeader(m_record, [this] { reset(); }), ui::CrossAlign::Stretch);
    column->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(simCard(controls, simBox(Qt::white, QColor::fromRgba(AppColors::ink), 2.5, 24, 4),
                        QMarginsF(14, 10, 14, 12)),
                ui::CrossAlign::Stretch);
    m_host = minLayoutSize(new FillOrScroll(column), 592, 360);
    adopt(m_host);
    rebuildChips();
    showStage();
}

PhScaleBasicsSimulator::~PhScaleBasicsSimulator() = default;

QSizeF PhScaleBasicsSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void PhScaleBasicsSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void PhScaleBasicsSimulator::selectLiquid(int index)
{
    if (index == m_sel || index < 0 || index >= int(phbLiquids().size()))
        return;
    m_sel = index;
    rebuildChips();
    m_ph.animateTo(phbLiquids()[size_t(m_sel)].ph);
    showStage();
}

void PhScaleBasicsSimulator::reset()
{
    selectLiquid(kWaterIndex);
}

void PhScaleBasicsSimulator::showStage()
{
    m_stage->setPainter(std::make_shared<PhScaleBasicsPainter>(m_ph.value(), phbLiquids()[size_t(m_sel)].name, false));
}

void PhScaleBasicsSimulator::rebuildChips()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* flow = new ui::Flow;
    flow->setSpacing(8);
    flow->setRunSpacing(8);
    for (int i = 0; i < int(phbLiquids().size()); ++i) {
        const PhLiquid& l = phbLiquids()[size_t(i)];
        flow->add(simChoiceChip({.key = QStringLiteral("phb-liquid-%1").arg(i),
                                 .label = zirvel::tr(l.name) + QStringLiteral("  pH ") + numText(l.ph, 1),
                                 .selected = m_sel == i,
                                 .accent = accent,
                                 .selectedAlpha = 0.16,
                                 .borderWidth = 2,
                                 .selectedBorderWidth = 2.5,
                                 .whiteOnSelected = false,
                                 .dot = QColor::fromRgba(l.color),
                                 .textSize = 12.5,
                                 .padding = QMarginsF(10, 6, 12, 6),
                                 .onTap = [this, i] { selectLiquid(i); }}));
    }
    m_chips->setChild(flow);
}

}  // namespace zirvel::phb
