#include "app/features/simulators/sims/molecule_shapes_basics/view/basic_shapes_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/molecule_shapes/view/vsepr_stepper.h"
#include "app/features/simulators/sims/molecule_shapes_basics/view/basic_shapes_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>

namespace zirvel::msb {

namespace ui = platform::ui;

namespace {

constexpr platform::time::Micros kGlide = platform::time::Micros(kMsbEaseMillis) * 1000;
constexpr quint32 kMuted = 0xFF7A6B63;

QColor ink()
{
    return QColor::fromRgba(AppColors::ink);
}

}  // namespace

MoleculeShapesBasicsSimulator::MoleculeShapesBasicsSimulator(Simulator record,
                                                             QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
    , m_elapsed(kGlide)
{
    setObjectName(QStringLiteral("molecule-shapes-basics"));
    const ms::VseprBody body = ms::vseprBody(QStringLiteral("msb-stage"));
    m_stage = body.stage;
    m_card = body.card;
    m_controls = body.controls;
    msbStageViewSetUp(m_stage);
    setHeaderBody(new SimHeader(m_record, [this] { reset(); }), body.stageArea, body.controlsArea);
    rebuildPanels();
    showFrame();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

double MoleculeShapesBasicsSimulator::progress() const
{
    return std::clamp(double(m_elapsed) / double(kGlide), 0.0, 1.0);
}

void MoleculeShapesBasicsSimulator::tick(platform::time::Micros sinceStart)
{
    const platform::time::Micros step =
        std::max<platform::time::Micros>(0, sinceStart - m_lastFrame);
    m_lastFrame = sinceStart;
    if (m_elapsed >= kGlide)
        return;
    m_elapsed = std::min(kGlide, m_elapsed + step);
    showFrame();
}

void MoleculeShapesBasicsSimulator::stepBonds(int delta)
{
    changed(m_state.setBonds(delta, progress()));
}

void MoleculeShapesBasicsSimulator::stepLones(int delta)
{
    changed(m_state.setLones(delta, progress()));
}

void MoleculeShapesBasicsSimulator::choose(const MsbPreset& preset)
{
    changed(m_state.applyPreset(preset, progress()));
}

void MoleculeShapesBasicsSimulator::reset()
{
    changed(m_state.reset(progress()));
}

void MoleculeShapesBasicsSimulator::changed(bool animate)
{
    if (!animate)
        return;
    m_elapsed = 0;
    rebuildPanels();
    showFrame();
}

void MoleculeShapesBasicsSimulator::rebuildPanels()
{
    const QColor accent = SimHeader::accent(m_record);
    const MsbShape shape = m_state.shape();

    auto* card = ms::vseprShapeCardColumn(shape.name, QStringLiteral("msb-shape"), 1);
    auto* angleRow = new ui::Row;
    angleRow->add(simText(QStringLiteral("Холбооны өнцөг:  "),
                          AppText::body(13, {.color = AppColors::ink, .weight = 700})));
    auto* angle =
        simText(numInText(shape.angle), AppText::display(15, {.color = accent.rgba(), .weight = 900}));
    angle->setObjectName(QStringLiteral("msb-angle"));
    angleRow->add(angle);
    auto* angleFit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, angleRow);
    angleFit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    card->add(angleFit, ui::CrossAlign::Stretch);
    auto* counts =
        simText(trArgs(QStringLiteral("Холбоо {0} · Ганц хос {1}"),
                       {QString::number(m_state.bonds()), QString::number(m_state.lones())}),
                AppText::body(12, {.color = kMuted}), 1, 9.0);
    counts->setObjectName(QStringLiteral("msb-counts"));
    card->add(counts, ui::CrossAlign::Stretch);
    m_card->setChild(ms::vseprShapeCard(card, 214));

    auto* steppers = new ui::Flow;
    steppers->setSpacing(24);
    steppers->setRunSpacing(8);
    steppers->setRunAlign(ui::MainAlign::Center);
    steppers->add(ms::vseprStepper({.key = QStringLiteral("msb-bonds"),
                                    .label = QStringLiteral("Холбоо"),
                                    .dot = accent,
                                    .value = m_state.bonds(),
                                    .min = 2,
                                    .max = kMsbMaxDomains - m_state.lones(),
                                    .onStep = [this](int d) { stepBonds(d); }}));
    QColor lone = ink();
    lone.setAlphaF(0.28);
    steppers->add(ms::vseprStepper({.key = QStringLiteral("msb-lones"),
                                    .label = QStringLiteral("Ганц хос"),
                                    .dot = lone,
                                    .value = m_state.lones(),
                                    .min = 0,
                                    .max = std::min(2, kMsbMaxDomains - m_state.bonds()),
                                    .onStep = [this](int d) { stepLones(d); }}));

    auto* examples = new ui::Flow;
    examples->setSpacing(6);
    examples->setRunSpacing(6);
    examples->setRunAlign(ui::MainAlign::Center);
    examples->setCrossAlign(ui::CrossAlign::Center);
    examples->add(simText(QStringLiteral("Жишээ:"),
                          AppText::display(14, {.color = AppColors::ink, .weight = 900})));
    for (const MsbPreset& preset : msbPresets()) {
        const bool on = preset.bonds == m_state.bonds() && preset.lonePairs == m_state.lones();
        examples->add(simChoiceChip({.key = QStringLiteral("msb-example-") + preset.label,
                                     .label = preset.label,
                                     .selected = on,
                                     .accent = accent,
                                     .onTap = [this, preset] { choose(preset); }}));
    }

    auto* panel = new ui::Column;
    panel->setSpacing(10);
    panel->add(steppers, ui::CrossAlign::Stretch);
    panel->add(examples, ui::CrossAlign::Stretch);
    m_controls->setChild(panel);
}

void MoleculeShapesBasicsSimulator::showFrame()
{
    const std::vector<double> shown = shownAngles();
    const std::vector<double> depths = m_state.displayDepths(progress());
    const auto split = shown.begin() + std::min<std::ptrdiff_t>(m_state.bonds(), shown.size());
    const auto depthSplit =
        depths.begin() + std::min<std::ptrdiff_t>(m_state.bonds(), depths.size());
    m_stage->setPainter(std::make_shared<MoleculeShapesBasicsPainter>(
        std::vector<double>(shown.begin(), split), std::vector<double>(split, shown.end()),
        SimHeader::accent(m_record), m_state.bonds() > 1,
        std::vector<double>(depths.begin(), depthSplit),
        std::vector<double>(depthSplit, depths.end())));
}

QGraphicsWidget* moleculeShapesBasicsPreview()
{
    auto* view = new ui::PainterView(moleculeShapesBasicsPreviewPainter());
    view->setObjectName(QStringLiteral("molecule-shapes-basics-preview"));
    return view;
}

}  // namespace zirvel::msb
