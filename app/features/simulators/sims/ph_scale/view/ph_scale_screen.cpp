#include "app/features/simulators/sims/ph_scale/view/ph_scale_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/ph_scale/view/ph_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/input/pointer_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::ph {

namespace ui = platform::ui;

namespace {

constexpr quint32 kGrey = 0xFF7A6B63;

// A row of the liquid list: the swatch and the name on up to two lines (it shrinks to 9 pt
// before it would be cut); the chosen row is tinted and rimmed in the accent.
QGraphicsWidget* liquidRow(const QString& key, const Liquid& liquid, bool chosen, const QColor& accent,
                           std::function<void()> onTap)
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(simCard(new ui::SizedBox(QSizeF(16, 16)), simBox(QColor::fromRgba(liquid.color), ink(), 1.4, 4),
                     QMarginsF()));
    FitText* name = simText(liquid.name, AppText::body(11.5, {.color = AppColors::ink, .height = 1.1, .weight = 800}),
                            2, 9.0);
    name->setWholeWords(true);
    name->setObjectName(key + QStringLiteral("-text"));
    row->addFlex(name, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    const QColor fill = chosen ? ui::lerpColor(Qt::white, accent, 0.15) : QColor(Qt::transparent);
    const QColor rim = chosen ? accent : QColor(Qt::transparent);
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(simCard(row, simBox(fill, rim, chosen ? 1.6 : 0, 8), QMarginsF(8, 4, 8, 4)));
    area->setOnTap(std::move(onTap));
    return area;
}

}  // namespace

class PhScaleSimulator::Stage : public ui::LayoutBox {
public:
    Stage(PhScaleSimulator* owner, QGraphicsWidget* panel)
        : m_owner(owner), m_panel(panel)
    {
        setObjectName(QStringLiteral("ph-stage"));
        m_view = new ui::PainterView;
        m_view->setObjectName(QStringLiteral("ph-stage-view"));
        m_area = new ui::PointerArea;
        m_area->setObjectName(QStringLiteral("ph-stage-area"));
        m_area->setContent(m_view);
        m_area->setOnDown([this](const ui::PointerEvent& e) { m_owner->pressStage(e.local); });
        m_area->setOnMove([this](const ui::PointerEvent& e) { m_owner->dragStage(e.local); });
        m_area->setOnUp([this](const ui::PointerEvent&) { m_owner->releaseStage(); });
        adopt(m_area);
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
        const double w = content.width(), h = content.height(), pw = 0.26 * w;
        const double ph = m_panel->effectiveSizeHint(Qt::PreferredSize, QSizeF(pw, -1)).height();
        place(m_panel, QRectF(content.left() + w - 6 - pw, content.top() + 0.04 * h, pw,
                              std::min(ph, std::max(0.0, 0.92 * h))));
        m_owner->showFrame();
    }

private:
    PhScaleSimulator* m_owner;
    QGraphicsWidget* m_panel;
    ui::PainterView* m_view = nullptr;
    ui::PointerArea* m_area = nullptr;
};

PhScaleSimulator::PhScaleSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("ph-scale"));
    m_list = new ui::Slot;
    auto* panel = new ui::Column;
    panel->setSpacing(6);
    panel->add(simText(QStringLiteral("ШИНГЭНҮҮД"),
                       AppText::display(10, {.color = kGrey, .letterSpacing = 2, .weight = 900})),
               ui::CrossAlign::Start);
    auto* scroll = new ui::ScrollView;
    scroll->setObjectName(QStringLiteral("ph-liquids"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(m_list);
    scroll->setMinimumHeight(168);
    scroll->setMaximumHeight(168);
    panel->add(scroll, ui::CrossAlign::Stretch);
    auto* card = simCard(panel, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(10, 10, 10, 10));
    m_stage = new Stage(this, card);

    auto* bar = new ui::Row;
    bar->setSpacing(10);
    bar->setCrossAlign(ui::CrossAlign::Center);
    bar->add(simHoldButton(QStringLiteral("ph-water"), QStringLiteral("💧 Ус нэмэх"), 0xFF4DAEE5,
                           12.5, [this](bool on) { setWater(on); }));
    bar->add(simHoldButton(QStringLiteral("ph-drain"), QStringLiteral("Асгах"), 0xFF4F3E38, 12.5,
                           [this](bool on) { setDrain(on); }));
    bar->addFlex(simReadableText(zirvel::tr(QStringLiteral("Дусаагуур дээр дарж шингэн нэм · мэдрэгчийг уусмалд чир")),
                                 AppText::body(12, {.color = kGrey}),
                                 {.maxLines = 2, .minFontSize = 9.0, .tapKey = QStringLiteral("ph-hint")}),
                 1, ui::FlexFit::Tight, ui::CrossAlign::Center);

    setHeaderBody(new SimHeader(m_record, [this] { reset(); }), m_stage, bar);
    rebuildList();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

PhScaleSimulator::~PhScaleSimulator() = default;

ui::PainterView* PhScaleSimulator::stageView() const
{
    return m_stage->view();
}

void PhScaleSimulator::tick(platform::time::Micros elapsed)
{
    m_state.onTick(elapsed);
    showFrame();
}

void PhScaleSimulator::pressStage(QPointF at)
{
    m_dragFrom.reset();
    if (m_state.probeZone().contains(at)) {
        m_dragFrom = at;
        return;
    }
    if (m_state.dropperZone().contains(at)) {
        m_state.addLiquid();
        showFrame();
    }
}

void PhScaleSimulator::dragStage(QPointF at)
{
    if (!m_dragFrom)
        return;
    m_state.moveProbe(at - *m_dragFrom);
    m_dragFrom = at;
    showFrame();
}

void PhScaleSimulator::releaseStage()
{
    m_dragFrom.reset();
}

void PhScaleSimulator::selectLiquid(int index)
{
    m_state.selectLiquid(index);
    rebuildList();
    showFrame();
}

void PhScaleSimulator::setWater(bool on)
{
    m_state.waterOn = on;
    showFrame();
}

void PhScaleSimulator::setDrain(bool on)
{
    m_state.drainOn = on;
    showFrame();
}

void PhScaleSimulator::reset()
{
    m_state.reset();
    m_dragFrom.reset();
    rebuildList();
    showFrame();
}

void PhScaleSimulator::showFrame()
{
    PhScene scene = phSceneOf(m_state);
    scene.withStill = false;
    auto still = std::make_shared<PhStillPainter>(scene);
    if (!m_stage->view()->backgroundPainter() || still->shouldRepaint(*m_stage->view()->backgroundPainter()))
        m_stage->view()->setBackgroundPainter(still);
    m_stage->view()->setPainter(std::make_shared<PhScalePainter>(std::move(scene)));
}

void PhScaleSimulator::rebuildList()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* rows = new ui::Column;
    rows->setSpacing(4);
    for (int i = 0; i < int(phLiquids().size()); ++i) {
        const Liquid& l = phLiquids()[size_t(i)];
        rows->add(liquidRow(QStringLiteral("ph-liquid-%1").arg(i), l, m_state.sel == i, accent,
                            [this, i] { selectLiquid(i); }),
                  ui::CrossAlign::Stretch);
    }
    m_list->setChild(rows);
}

}  // namespace zirvel::ph
