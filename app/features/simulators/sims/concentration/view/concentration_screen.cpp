#include "app/features/simulators/sims/concentration/view/concentration_screen.h"

#include "app/core/format/unit_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/concentration/model/conc_text.h"
#include "app/features/simulators/sims/concentration/view/conc_painter.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::conc {

namespace ui = platform::ui;

namespace {

constexpr quint32 kMeter = 0xFF8E1B5B;

}  // namespace

class ConcentrationSimulator::Stage : public ui::LayoutBox {
public:
    Stage(ConcentrationSimulator* owner, QGraphicsWidget* readout, QGraphicsWidget* panel)
        : m_owner(owner), m_readout(readout), m_panel(panel)
    {
        setObjectName(QStringLiteral("conc-stage"));
        m_view = new ui::PainterView;
        m_area = new ui::PointerArea;
        m_area->setContent(m_view);
        m_area->setOnDown([this](const ui::PointerEvent& e) { m_owner->pressStage(e.local); });
        m_area->setOnMove([this](const ui::PointerEvent& e) { m_owner->dragStage(e.local); });
        adopt(m_area);
        adopt(m_readout);
        adopt(m_panel);
    }
    ui::PainterView* view() const { return m_view; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
    }
    void arrange(const QRectF& content) override
    {
        m_owner->m_state.layout(content.size());
        place(m_area, content);
        const double w = content.width(), h = content.height();
        const QSizeF r = m_readout->effectiveSizeHint(Qt::PreferredSize, QSizeF(160, -1));
        place(m_readout, QRectF(content.left() + w - 6 - 160, content.top() + 0.06 * h, 160, r.height()));
        // The solute panel starts under the readout card, never over its lower edge.
        const double top = std::max(0.34 * h, 0.06 * h + r.height() + 6), pw = 0.32 * w;
        place(m_panel, QRectF(content.left() + w - 6 - pw, content.top() + top, pw,
                              std::max(0.0, h - 6 - top)));
        m_owner->showFrame();
    }

private:
    ConcentrationSimulator* m_owner;
    QGraphicsWidget* m_readout;
    QGraphicsWidget* m_panel;
    ui::PainterView* m_view = nullptr;
    ui::PointerArea* m_area = nullptr;
};

ConcentrationSimulator::ConcentrationSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("concentration"));
    auto* readout = new ui::Column;
    readout->setSpacing(4);
    readout->add(simText(QStringLiteral("Концентраци"),
                         AppText::display(13, {.color = AppColors::white, .weight = 900})),
                 ui::CrossAlign::Center);
    // A longer unit («mol/dm³») shrinks the reading to the card rather than cutting it.
    m_meter = simText(concMeterText(m_state), AppText::display(18, {.color = AppColors::ink, .weight = 900}), 1,
                      12.0);
    m_meter->setObjectName(QStringLiteral("conc-meter"));
    readout->add(simCard(new ui::Align(Qt::AlignCenter, m_meter), simBox(Qt::white, ink(), 2, 10),
                         QMarginsF(8, 4, 8, 4)),
                 ui::CrossAlign::Stretch);
    // The saturations are the handbook's at 25 °C; the bench says so where its numbers are read.
    auto* temperature = simText(trArgs(QStringLiteral("Усны температур {0}"), {quantityText(25, 0, QStringLiteral("°C"))}),
                                AppText::body(11, {.color = AppColors::white, .weight = 800}), 2);
    temperature->setObjectName(QStringLiteral("conc-temperature"));
    readout->add(temperature, ui::CrossAlign::Center);
    auto* readoutCard = simCard(readout, simBox(QColor::fromRgba(kMeter), ink(), 2, 14),
                                QMarginsF(10, 8, 10, 8));
    m_solutes = new platform::ui::Slot;
    m_stage = new Stage(this, readoutCard, m_solutes);

    m_bottom = new platform::ui::Slot;
    setHeaderBody(new SimHeader(m_record, [this] { reset(); }), m_stage, m_bottom);
    rebuildPanels();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

ConcentrationSimulator::~ConcentrationSimulator() = default;

void ConcentrationSimulator::update(const std::function<void(ConcState&)>& change)
{
    change(m_state);
    rebuildPanels();
    showFrame();
}

void ConcentrationSimulator::tick(platform::time::Micros elapsed)
{
    m_state.onTick(elapsed);
    showFrame();
}

void ConcentrationSimulator::pressStage(QPointF at)
{
    const double half = 1.2 * 0.09 * m_state.beaker.height();
    if (QRectF(m_state.probe - QPointF(half, half), QSizeF(2 * half, 2 * half)).contains(at)) {
        m_dragFrom = at;
        return;
    }
    m_dragFrom.reset();
    if (m_state.addZone().contains(at)) {
        m_state.addSolute();
        showFrame();
    }
}

void ConcentrationSimulator::dragStage(QPointF at)
{
    if (!m_dragFrom)
        return;
    m_state.probe = m_state.clampToStage(m_state.probe + (at - *m_dragFrom));
    m_dragFrom = at;
    showFrame();
}

void ConcentrationSimulator::reset()
{
    m_state.reset();
    rebuildPanels();
    showFrame();
}

void ConcentrationSimulator::showFrame()
{
    m_stage->view()->setPainter(std::make_shared<ConcPainter>(concSceneOf(m_state)));
    const QString meter = concMeterText(m_state);
    if (m_meter->text() != meter)
        m_meter->setText(meter);
}

void ConcentrationSimulator::rebuildPanels()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* rows = new ui::Column;
    rows->setSpacing(4);
    for (int i = 0; i < int(concSolutes().size()); ++i) {
        rows->add(simChoiceChip({.key = QStringLiteral("conc-solute-%1").arg(i),
                                 .label = concSolutes()[size_t(i)].name,
                                 .selected = m_state.soluteIndex == i,
                                 .accent = accent,
                                 .selectedAlpha = 0.15,
                                 .borderAlpha = 0,
                                 .borderWidth = 0,
                                 .selectedBorderWidth = 1,
                                 .whiteOnSelected = false,
                                 .dot = QColor::fromRgba(concSolutes()[size_t(i)].color),
                                 .textSize = 12,
                                 .padding = QMarginsF(8, 4, 8, 4),
                                 .onTap = [this, i] { update([i](ConcState& s) { s.selectSolute(i); }); }}),
                  ui::CrossAlign::Stretch);
    }
    auto* scroll = simScrollArea(rows);
    auto* panel = new ui::Column;
    panel->setSpacing(6);
    panel->add(simText(QStringLiteral("УУССАН БОДИС"),
                       AppText::display(11, {.color = 0xFF7A6B63, .weight = 900})),
               ui::CrossAlign::Start);
    panel->addFlex(scroll, 1, ui::FlexFit::Loose, ui::CrossAlign::Stretch);
    auto* mode = new SimSegmented({QStringLiteral("Хатуу"), QStringLiteral("Уусмал")},
                                  m_state.solidMode ? 0 : 1, accent, [this](int i) {
                                      update([i](ConcState& s) { s.solidMode = i == 0; });
                                  });
    mode->setObjectName(QStringLiteral("conc-mode"));
    panel->add(mode, ui::CrossAlign::Stretch);
    m_solutes->setChild(simCard(panel, simBox(Qt::white, ink(), 2, 14), QMarginsF(8, 8, 8, 8)));

    auto* bar = new ui::Row;
    bar->setSpacing(10);
    bar->setCrossAlign(ui::CrossAlign::Center);
    // A hold never rebuilds the bar, so each button outlives its own press.
    bar->add(simHoldButton(QStringLiteral("conc-water"), QStringLiteral("💧 Ус"), 0xFF4DAEE5, 14,
                           [this](bool on) {
                               m_state.waterOn = on;
                               showFrame();
                           }));
    bar->add(simHoldButton(QStringLiteral("conc-drain"), QStringLiteral("Асгах"), 0xFF4F3E38, 14,
                           [this](bool on) {
                               m_state.drainOn = on;
                               showFrame();
                           }));
    bar->addFlex(simSliderRow({.key = QStringLiteral("conc-evaporation"),
                               .label = QStringLiteral("Ууршилт"),
                               .value = m_state.evaporation,
                               .min = 0,
                               .max = 1,
                               .colour = accent,
                               .onChanged = [this](double v) { m_state.evaporation = v; },
                               .labelWidth = 90}),
                 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    auto* remove = new StickerButton(
        simText(QStringLiteral("Бодис авах"), AppText::display(14, {.color = AppColors::ink, .weight = 900})),
        [this] { update([](ConcState& s) { s.removeSolute(); }); });
    remove->setObjectName(QStringLiteral("conc-remove"));
    remove->setPadding(QMarginsF(14, 8, 14, 8));
    remove->setRadius(999);
    remove->setBorderWidth(2.5);
    remove->setDepth(3);
    bar->add(remove);
    m_bottom->setChild(bar);
}

QGraphicsWidget* concentrationPreview()
{
    class Preview final : public ui::Painter {
    public:
        void paint(QPainter& painter, QSizeF size) const override
        {
            const double w = size.width(), h = size.height();
            if (w <= 0 || h <= 0)
                return;
            const QRectF beaker(0.07 * w, 0.24 * h, 0.55 * w, 0.58 * h);
            ConcPainter(ConcScene{.beaker = beaker,
                                  .fillTop = beaker.center().y(),
                                  .liquidColor = solutionColor(concSolutes()[0], 2.6),
                                  .crystals = {{0.40 * w, 0.34 * h}, {0.36 * w, 0.44 * h}, {0.43 * w, 0.40 * h}},
                                  .probe = {0.42 * w, beaker.bottom() - 0.3 * beaker.height()},
                                  .soluteColor = QColor::fromRgba(0xFFE5342B),
                                  .shaker = QRectF(0.38 * w - 0.035 * w, 0.12 * h - 0.09 * h, 0.07 * w, 0.18 * h),
                                  .tapAt = {0.16 * w, 0.16 * h},
                                  .drainAt = {beaker.right(), beaker.bottom() - 0.05 * h}})
                .paint(painter, size);
        }
        bool shouldRepaint(const ui::Painter&) const override { return false; }
    };
    auto* view = new ui::PainterView(std::make_shared<Preview>());
    view->setObjectName(QStringLiteral("concentration-preview"));
    return view;
}

}  // namespace zirvel::conc
