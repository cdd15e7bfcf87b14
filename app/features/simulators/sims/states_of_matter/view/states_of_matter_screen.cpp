#include "app/features/simulators/sims/states_of_matter/view/states_of_matter_screen.h"

#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/states_of_matter/view/som_painter.h"
#include "app/features/simulators/sims/states_of_matter/view/som_screen_parts.h"
#include "app/features/simulators/sims/common/view/sim_scroll_area.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/paint/colour.h"

namespace zirvel::som {

namespace ui = platform::ui;

namespace {

struct Preset {
    const char* key;
    const char* label;
    double heat;
};
constexpr Preset kPresetButtons[] = {
    {"som-preset-solid", "❄ Хатуу", kSomPresets[0]},
    {"som-preset-liquid", "💧 Шингэн", kSomPresets[1]},
    {"som-preset-gas", "☁ Хий", kSomPresets[2]},
};

QGraphicsWidget* presetButton(const Preset& preset, std::function<void()> onTap)
{
    auto* label = simText(QString::fromUtf8(preset.label),
                          AppText::display(14, {.color = AppColors::ink, .weight = 900}), 1, 9.0);
    label->setTextAlign(Qt::AlignCenter);
    auto* button = new StickerButton(label, std::move(onTap));
    button->setObjectName(QString::fromUtf8(preset.key));
    button->setBackground(0xFFF6E7B8);
    button->setRadius(999);
    button->setBorderWidth(2);
    button->setDepth(3);
    button->setPadding(QMarginsF(10, 7, 10, 7));
    return button;
}

}  // namespace

StatesOfMatterSimulator::StatesOfMatterSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("states-of-matter"));
    const QColor accent = SimHeader::accent(m_record);

    m_kelvin = simText({}, AppText::display(14, {.color = AppColors::ink, .weight = 900}), 1, 9.0);
    m_kelvin->setObjectName(QStringLiteral("som-kelvin"));
    m_kelvin->setTextAlign(Qt::AlignCenter);
    m_thermometer = new ui::PainterView;
    m_thermometer->setObjectName(QStringLiteral("som-thermometer"));
    m_pill = new ui::Slot;
    auto* thermo = new ui::Column;
    thermo->setSpacing(6);
    thermo->add(m_kelvin, ui::CrossAlign::Stretch);
    thermo->addFlex(m_thermometer, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    thermo->add(m_pill, ui::CrossAlign::Stretch);

    m_box = new ui::PainterView;
    m_box->setObjectName(QStringLiteral("som-box"));

    m_panel = new ui::Slot;
    auto* scroll = simScrollArea(m_panel);

    auto* middle = new ui::Row;
    middle->setSpacing(10);
    middle->setCrossAlign(ui::CrossAlign::Stretch);
    middle->add(new ui::SizedBox(QSizeF(72, -1), thermo));
    middle->addFlex(m_box, 1, ui::FlexFit::Tight);
    middle->add(new ui::SizedBox(QSizeF(172, -1), scroll));

    m_slider = somSlider(QStringLiteral("som-heat"), m_state.heat, somHeatSliderTheme(accent),
                         [this](double v) { setHeat(v); });
    auto* bar = new ui::Row;
    bar->setSpacing(8);
    bar->setCrossAlign(ui::CrossAlign::Center);
    bar->add(simText(QStringLiteral("❄ Хөргөх"),
                     AppText::display(13, {.color = 0xFF4A90D9, .weight = 800}), 1, 9.0));
    bar->addFlex(m_slider, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    bar->add(simText(QStringLiteral("Халаах 🔥"),
                     AppText::display(13, {.color = 0xFFE8863F, .weight = 800}), 1, 9.0));
    auto* heatCard = simCard(bar, simBox(Qt::white, ink(), 2.5, 24, 4), QMarginsF(16, 6, 16, 6));

    setHeaderBody(new SimHeader(m_record, [this] { reset(); }), middle, heatCard);
    showAll();
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

StatesOfMatterSimulator::~StatesOfMatterSimulator() = default;

void StatesOfMatterSimulator::setHeat(double heat)
{
    m_state.heat = std::clamp(heat, 0.0, 1.0);
    m_slider->setValue(m_state.heat);
    showReadings();
}

void StatesOfMatterSimulator::setSubstance(int sub)
{
    m_state.setSubstance(sub);
    showAll();
}

void StatesOfMatterSimulator::reset()
{
    m_state.reset();
    m_slider->setValue(m_state.heat);
    showAll();
}

void StatesOfMatterSimulator::tick(platform::time::Micros elapsed)
{
    if (m_state.tick(elapsed) > 0)
        showFrame();
}

void StatesOfMatterSimulator::showAll()
{
    rebuildPanel();
    showReadings();
    showFrame();
}

void StatesOfMatterSimulator::rebuildPanel()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* column = new ui::Column;
    column->setSpacing(8);
    for (int i = 0; i < kSomSubstanceCount; ++i)
        column->add(somSubstanceChip(i, i == m_state.sub, accent, 0.2, [this, i] { setSubstance(i); }),
                    ui::CrossAlign::Stretch);
    column->addSpacing(4);
    for (const Preset& preset : kPresetButtons)
        column->add(presetButton(preset, [this, heat = preset.heat] { setHeat(heat); }),
                    ui::CrossAlign::Stretch);
    column->setPadding(QMarginsF(0, 2, 4, 6));
    m_panel->setChild(column);
}

void StatesOfMatterSimulator::showReadings()
{
    m_kelvin->setText(somKelvinText(m_state.kelvin()));
    showSomPhase(m_thermometer, m_pill, m_state.heat, m_state.phase(), 12, 0.18);
}

void StatesOfMatterSimulator::showFrame()
{
    m_box->setPainter(std::make_shared<SomPainter>(m_state.sim, m_state.sub));
}

QGraphicsWidget* statesOfMatterPreview()
{
    SomSim sim;
    sim.init(48);
    auto* view = new ui::PainterView(std::make_shared<SomPainter>(sim, 0));
    view->setObjectName(QStringLiteral("states-of-matter-preview"));
    return view;
}

}  // namespace zirvel::som
