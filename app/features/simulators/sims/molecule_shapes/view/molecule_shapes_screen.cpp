#include "app/features/simulators/sims/molecule_shapes/view/molecule_shapes_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/molecule_shapes/view/vsepr_diagram.h"
#include "app/features/simulators/sims/molecule_shapes/view/vsepr_stepper.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>

namespace zirvel::ms {

namespace ui = platform::ui;

namespace {

constexpr quint32 kBondDot = 0xFFC7CBD2;  // the diagram's bond and lone-pair colours
constexpr quint32 kLoneDot = 0xFF9AA0A6;

struct OrderChip {
    int order;
    const char* key;
    const char* label;
};

}  // namespace

MoleculeShapesSimulator::MoleculeShapesSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("molecule-shapes"));
    const VseprBody body = vseprBody(QStringLiteral("ms-stage"));
    m_stage = body.stage;
    m_card = body.card;
    m_controls = body.controls;
    m_options = new ui::Slot;
    body.stageArea->add(new ui::Padding(10, m_options), Qt::AlignRight | Qt::AlignTop);
    setHeaderBody(new SimHeader(m_record, [this] { reset(); }), body.stageArea, body.controlsArea);
    rebuild();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

void MoleculeShapesSimulator::tick(platform::time::Micros sinceStart)
{
    const double dt =
        m_lastFrame < 0
            ? 0.0
            : double(std::max<platform::time::Micros>(0, sinceStart - m_lastFrame)) / 1e6;
    m_lastFrame = sinceStart;
    if (m_state.tick(dt))
        showFrame();
}

void MoleculeShapesSimulator::stepBonds(int delta)
{
    if (m_state.setBonds(delta))
        rebuild();
}

void MoleculeShapesSimulator::stepLones(int delta)
{
    if (m_state.setLones(delta))
        rebuild();
}

void MoleculeShapesSimulator::setBondOrder(int order)
{
    m_state.setBondOrder(order);
    rebuild();
}

void MoleculeShapesSimulator::toggleAngle()
{
    m_state.setShowAngle(!m_state.showAngle());
    rebuild();
}

void MoleculeShapesSimulator::reset()
{
    m_state.reset();
    rebuild();
}

void MoleculeShapesSimulator::rebuild()
{
    const QColor accent = SimHeader::accent(m_record);
    const VseprShape shape = m_state.shape();

    auto* card = vseprShapeCardColumn(shape.molecularShape, QStringLiteral("ms-shape"), 2);
    auto* geometry = simText(
        trArgs(QStringLiteral("Электрон геометр: {0}"), {zirvel::tr(shape.electronGeometry)}),
        AppText::body(12, {.color = AppColors::ink, .weight = 700}), 2, 9.0);
    geometry->setObjectName(QStringLiteral("ms-geometry"));
    card->add(geometry, ui::CrossAlign::Stretch);
    auto* angle =
        simText(trArgs(QStringLiteral("Холбооны өнцөг: {0}"), {numInText(zirvel::tr(shape.bondAngle))}),
                AppText::body(12, {.color = accent.rgba(), .weight = 900}), 1, 9.0);
    angle->setObjectName(QStringLiteral("ms-angle"));
    card->add(angle, ui::CrossAlign::Stretch);
    m_card->setChild(vseprShapeCard(card, 210));

    m_options->setChild(simChoiceChip({.key = QStringLiteral("ms-show-angle"),
                                       .label = QStringLiteral("Өнцөг харах"),
                                       .selected = m_state.showAngle(),
                                       .accent = accent,
                                       .selectedAlpha = 1,
                                       .borderAlpha = 0.2,
                                       .onTap = [this] { toggleAngle(); }}));

    const int free = kMaxDomains - m_state.bonds() - m_state.lones();
    auto* steppers = new ui::Flow;
    steppers->setSpacing(24);
    steppers->setRunSpacing(8);
    steppers->setRunAlign(ui::MainAlign::Center);
    steppers->add(vseprStepper({.key = QStringLiteral("ms-bonds"),
                                .label = QStringLiteral("Холбоо"),
                                .dot = QColor::fromRgba(kBondDot),
                                .value = m_state.bonds(),
                                .min = 0,
                                .max = m_state.bonds() + free,
                                .onStep = [this](int d) { stepBonds(d); }}));
    steppers->add(vseprStepper({.key = QStringLiteral("ms-lones"),
                                .label = QStringLiteral("Ганц хос"),
                                .dot = QColor::fromRgba(kLoneDot),
                                .value = m_state.lones(),
                                .min = 0,
                                .max = m_state.lones() + free,
                                .onStep = [this](int d) { stepLones(d); }}));

    auto* orders = new ui::Flow;
    orders->setSpacing(6);
    orders->setRunSpacing(6);
    orders->setRunAlign(ui::MainAlign::Center);
    orders->setCrossAlign(ui::CrossAlign::Center);
    orders->add(simText(QStringLiteral("Холбооны эрэмбэ:"),
                        AppText::display(14, {.color = AppColors::ink, .weight = 900})));
    static constexpr OrderChip kOrders[] = {
        {1, "ms-order-1", "Дан"}, {2, "ms-order-2", "Давхар"}, {3, "ms-order-3", "Гурвалсан"}};
    for (const OrderChip& chip : kOrders) {
        const int order = chip.order;
        orders->add(simChoiceChip({.key = QString::fromLatin1(chip.key),
                                   .label = QString::fromUtf8(chip.label),
                                   .selected = order == m_state.bondOrder(),
                                   .accent = accent,
                                   .onTap = [this, order] { setBondOrder(order); }}));
    }

    auto* panel = new ui::Column;
    panel->setSpacing(10);
    panel->add(steppers, ui::CrossAlign::Stretch);
    panel->add(orders, ui::CrossAlign::Stretch);
    m_controls->setChild(
        simCard(panel, simBox(Qt::white, ink(), 2.5, 20, 4), QMarginsF(14, 10, 14, 10)));
    showFrame();
}

void MoleculeShapesSimulator::showFrame()
{
    ++m_framesShown;
    m_stage->setPainter(std::make_shared<MsPainter>(
        m_state.bondAngles(), m_state.lonePairAngles(), m_state.bondOrder(), m_state.showAngle(),
        m_state.shape().bondAngle, m_state.bondDepths(), m_state.lonePairDepths()));
}

QGraphicsWidget* moleculeShapesPreview()
{
    auto* view = new ui::PainterView(moleculeShapesPreviewPainter());
    view->setObjectName(QStringLiteral("molecule-shapes-preview"));
    return view;
}

}  // namespace zirvel::ms
