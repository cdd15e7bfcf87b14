#include "app/features/simulators/sims/states_of_matter_full/view/states_of_matter_full_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/states_of_matter/view/som_painter.h"
#include "app/features/simulators/sims/states_of_matter/view/som_screen_parts.h"
#include "app/features/simulators/sims/states_of_matter_full/view/phase_diagram_painter.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"

#include <cmath>

namespace zirvel::somf {

namespace ui = platform::ui;

namespace {

QString kpaText(double kpa)
{
    return trArgs(QStringLiteral("{0} кПа"), {numText(kpa, 0)});
}

FitText* label(const QString& source, double size, quint32 colour, int weight)
{
    return simText(source, AppText::display(size, {.color = colour, .weight = weight}), 1, 8.0);
}

QGraphicsWidget* readout(const QString& title, FitText* value, Qt::Alignment align)
{
    auto* column = new ui::Column;
    auto* name = label(title, 11, AppColors::inkSoft, 800);
    name->setTextAlign(align);
    value->setTextAlign(align);
    column->add(name, ui::CrossAlign::Stretch);
    column->add(value, ui::CrossAlign::Stretch);
    return column;
}

}  // namespace

StatesOfMatterFullSimulator::StatesOfMatterFullSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("states-of-matter-full"));
    const QColor accent = SimHeader::accent(m_record);

    m_box = new ui::PainterView;
    m_box->setObjectName(QStringLiteral("somf-box"));
    m_diagram = new ui::PainterView;
    m_diagram->setObjectName(QStringLiteral("somf-diagram"));
    auto* diagramColumn = new ui::Column;
    diagramColumn->setSpacing(2);
    auto* caption = simText(QStringLiteral("ФАЗЫН ДИАГРАМ"),
                            AppText::display(10, {.color = AppColors::muted,
                                                  .letterSpacing = 1.6,
                                                  .weight = 900}),
                            1, 8.0);
    diagramColumn->add(caption, ui::CrossAlign::Stretch);
    diagramColumn->addFlex(m_diagram, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* diagramCard = simCard(diagramColumn, simBox(Qt::white, ink(), 2.5, 24, 4),
                                QMarginsF(12, 8, 12, 6));

    m_thermometer = new ui::PainterView;
    m_thermometer->setObjectName(QStringLiteral("somf-thermometer"));
    m_pill = new ui::Slot;
    m_kelvin = label({}, 13, AppColors::ink, 900);
    m_kelvin->setObjectName(QStringLiteral("somf-kelvin"));
    m_kpa = label({}, 13, AppColors::ink, 900);
    m_kpa->setObjectName(QStringLiteral("somf-kpa"));
    auto* readouts = new ui::Row;
    readouts->setSpacing(6);
    readouts->addFlex(readout(QStringLiteral("Темп."), m_kelvin, Qt::AlignLeft | Qt::AlignVCenter), 1);
    readouts->addFlex(readout(QStringLiteral("Даралт"), m_kpa, Qt::AlignRight | Qt::AlignVCenter), 1);
    auto* statusText = new ui::Column;
    statusText->setSpacing(6);
    statusText->setMainAlign(ui::MainAlign::Center);
    statusText->add(m_pill, ui::CrossAlign::Stretch);
    statusText->add(readouts, ui::CrossAlign::Stretch);
    auto* status = new ui::Row;
    status->setSpacing(8);
    status->setCrossAlign(ui::CrossAlign::Stretch);
    status->add(new ui::SizedBox(QSizeF(46, -1), m_thermometer));
    status->addFlex(statusText, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);

    auto* right = new ui::Column;
    right->setSpacing(8);
    right->addFlex(diagramCard, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    right->add(new ui::SizedBox(QSizeF(-1, 86), status), ui::CrossAlign::Stretch);

    auto* middle = new ui::Row;
    middle->setSpacing(10);
    middle->setCrossAlign(ui::CrossAlign::Stretch);
    middle->addFlex(m_box, 1, ui::FlexFit::Tight);
    middle->add(new ui::SizedBox(QSizeF(236, -1), right));

    m_chips = new ui::Slot;
    m_tSlider = som::somSlider(QStringLiteral("somf-t"), m_model.t, som::somHeatSliderTheme(accent),
                               [this](double v) { setTemperature(v); });
    ui::SliderTheme pump;
    pump.trackHeight = 4;
    pump.activeTrack = accent;
    pump.inactiveTrack = ink(0.12);
    pump.thumb = accent;
    pump.thumbRadius = 8;
    pump.haloRadius = 12;
    m_pSlider = som::somSlider(QStringLiteral("somf-p"), m_model.p, pump,
                               [this](double v) { setPressure(v); });
    auto* tHalf = new ui::Row;
    tHalf->setSpacing(6);
    tHalf->setCrossAlign(ui::CrossAlign::Center);
    tHalf->add(label(QStringLiteral("❄"), 15, 0xFF4A90D9, 900));
    tHalf->addFlex(m_tSlider, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    tHalf->add(label(QStringLiteral("🔥"), 15, AppColors::ink, 900));
    m_pumpKpa = label({}, 13, AppColors::ink, 900);
    m_pumpKpa->setObjectName(QStringLiteral("somf-pump-kpa"));
    auto* pumpName = new ui::Column;
    pumpName->add(label(QStringLiteral("Шахуурга"), 11, AppColors::inkSoft, 800),
                  ui::CrossAlign::Stretch);
    pumpName->add(m_pumpKpa, ui::CrossAlign::Stretch);
    auto* pHalf = new ui::Row;
    pHalf->setSpacing(6);
    pHalf->setCrossAlign(ui::CrossAlign::Center);
    pHalf->add(new ui::SizedBox(QSizeF(66, -1), pumpName));
    pHalf->addFlex(m_pSlider, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    auto* sliders = new ui::Row;
    sliders->setSpacing(14);
    sliders->setCrossAlign(ui::CrossAlign::Center);
    sliders->addFlex(tHalf, 1);
    sliders->addFlex(pHalf, 1);
    auto* controls = new ui::Column;
    controls->setSpacing(6);
    controls->add(simChipStrip(m_chips), ui::CrossAlign::Stretch);
    controls->add(sliders, ui::CrossAlign::Stretch);
    auto* controlsCard = simCard(controls, simBox(Qt::white, ink(), 2.5, 24, 4),
                                 QMarginsF(14, 8, 14, 6));

    setHeaderBody(new SimHeader(m_record, [this] { reset(); }), middle, controlsCard);
    showAll();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

StatesOfMatterFullSimulator::~StatesOfMatterFullSimulator() = default;

void StatesOfMatterFullSimulator::setTemperature(double t)
{
    m_model.t = std::clamp(t, 0.0, 1.0);
    m_tSlider->setValue(m_model.t);
    showReadings();
}

void StatesOfMatterFullSimulator::setPressure(double p)
{
    m_model.p = std::clamp(p, 0.0, 1.0);
    m_pSlider->setValue(m_model.p);
    showReadings();
}

void StatesOfMatterFullSimulator::setSubstance(int sub)
{
    m_model.setSubstance(sub);
    showAll();
}

void StatesOfMatterFullSimulator::reset()
{
    m_model.reset();
    m_tSlider->setValue(m_model.t);
    m_pSlider->setValue(m_model.p);
    showAll();
}

void StatesOfMatterFullSimulator::tick(platform::time::Micros elapsed)
{
    if (m_model.tick(elapsed) > 0)
        showFrame();
}

void StatesOfMatterFullSimulator::showAll()
{
    rebuildChips();
    showReadings();
    showFrame();
}

void StatesOfMatterFullSimulator::rebuildChips()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* row = new ui::Row;
    row->setSpacing(8);
    for (int i = 0; i < som::kSomSubstanceCount; ++i)
        row->add(som::somSubstanceChip(i, i == m_model.sub, accent, 0.22,
                                       [this, i] { setSubstance(i); }));
    m_chips->setChild(row);
}

void StatesOfMatterFullSimulator::showReadings()
{
    m_diagram->setPainter(std::make_shared<PhaseDiagramPainter>(m_model.t, m_model.p));
    som::showSomPhase(m_thermometer, m_pill, m_model.t, m_model.phase(), 15, 0.16);
    m_kelvin->setText(som::somKelvinText(m_model.tempK()));
    const QString kpa = kpaText(m_model.pressureKpa());
    m_kpa->setText(kpa);
    m_pumpKpa->setText(kpa);
}

void StatesOfMatterFullSimulator::showFrame()
{
    m_box->setPainter(std::make_shared<som::SomPainter>(m_model.sim, m_model.sub));
}

QGraphicsWidget* statesOfMatterFullPreview()
{
    auto* view = new ui::PainterView(std::make_shared<PhaseDiagramPainter>(0.52, 0.72));
    view->setObjectName(QStringLiteral("states-of-matter-full-preview"));
    return view;
}

}  // namespace zirvel::somf
