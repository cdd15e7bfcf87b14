#include "app/features/simulators/sims/gas_properties/view/gas_properties_screen.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/gas_properties/view/gas_painter.h"
#include "app/features/simulators/sims/gas_properties/view/gas_screen_parts.h"
#include "platform/time/ticker.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/colour.h"

namespace zirvel::gp {

namespace ui = platform::ui;

namespace {

constexpr int kStartCount = 40;
constexpr int kBatch = 8;

}  // namespace

QString gasCountText(int count)
{
    return trCount(QStringLiteral("⚛ {0} бөөм"), count);
}

GasPropertiesSimulator::GasPropertiesSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("gas-properties"));
    m_sim.pump(kStartCount, 0.5);

    auto* readouts = new ui::Column;
    readouts->setSpacing(6);
    auto* kelvin = simReadoutChip({}, QColor::fromRgba(0xFFE8863F), QStringLiteral("gp-kelvin"));
    auto* count = simReadoutChip({}, QColor::fromRgba(GasPainter::heavyColour),
                                 QStringLiteral("gp-count"));
    readouts->add(kelvin, ui::CrossAlign::Start);
    readouts->add(count, ui::CrossAlign::Start);
    m_kelvin = ui::findByKey<FitText>(kelvin, QStringLiteral("gp-kelvin-text"));
    m_count = ui::findByKey<FitText>(count, QStringLiteral("gp-count-text"));
    m_gauge = new GasGaugePanel;
    m_stage = new GasStage(readouts, m_gauge);

    m_controls = new platform::ui::Slot;
    m_body = simHeaderColumn(new SimHeader(m_record, [this] { reset(); }), m_stage,
                             simControlsPanel(m_controls));
    adopt(m_body);
    rebuildControls();
    showFrame();

    m_ticker = std::make_unique<platform::time::Ticker>(
        [this](platform::time::Micros elapsed) { tick(elapsed); });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

GasPropertiesSimulator::~GasPropertiesSimulator() = default;

QSizeF GasPropertiesSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void GasPropertiesSimulator::arrange(const QRectF& content)
{
    place(m_body, content);
}

void GasPropertiesSimulator::pump()
{
    if (m_sim.count() < kGasPumpLimit)
        m_sim.pump(kBatch, m_heat);
    showFrame();
}

void GasPropertiesSimulator::removeSome()
{
    m_sim.removeSome(kBatch);
    showFrame();
}

void GasPropertiesSimulator::setHeat(double heat)
{
    m_heat = heat;
    m_sim.setHeat(heat);
    if (auto* word = ui::findByKey<FitText>(m_controls, QStringLiteral("gp-heat-value")))
        word->setText(zirvel::tr(gasHeatWord(heat)));
    showFrame();
}

void GasPropertiesSimulator::setVolume(double wall)
{
    m_wall = wall;
    m_sim.setWall(wall);
    showFrame();
}

void GasPropertiesSimulator::reset()
{
    m_sim.clear();
    m_heat = 0.5;
    m_wall = kGasStartWall;
    m_sim.pump(kStartCount, 0.5);
    rebuildControls();
    showFrame();
}

void GasPropertiesSimulator::tick(platform::time::Micros elapsed)
{
    m_frames.tick(m_sim, elapsed);
    showFrame();
}

void GasPropertiesSimulator::showFrame()
{
    m_stage->show(m_sim);
    m_gauge->show(m_sim.gaugeReading(), m_sim.pressureKPa());
    const QString kelvin = gasKelvinText(temperatureK(m_sim));
    if (m_kelvin && m_kelvin->text() != kelvin)
        m_kelvin->setText(kelvin);
    const QString count = gasCountText(m_sim.count());
    if (m_count && m_count->text() != count)
        m_count->setText(count);
}

void GasPropertiesSimulator::rebuildControls()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* first = new ui::Row;
    first->setSpacing(10);
    first->setCrossAlign(ui::CrossAlign::Center);
    first->add(gasPumpPill(QStringLiteral("gp-pump"), QStringLiteral("Шахуурга"), accent,
                           [this] { pump(); }));
    first->add(gasRemoveButton(QStringLiteral("gp-remove"), [this] { removeSome(); }));
    first->addFlex(gasHeatRow(QStringLiteral("gp-heat"), m_heat, [this](double v) { setHeat(v); },
                              false),
                   1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    auto* volume = simSliderRow({.key = QStringLiteral("gp-volume"),
                                 .label = QStringLiteral("Эзлэхүүн (◄ том · жижиг ►)"),
                                 .value = m_wall,
                                 .min = kGasMinWall,
                                 .max = kGasMaxWall,
                                 .colour = accent,
                                 .onChanged = [this](double v) { setVolume(v); },
                                 .labelWidth = 200});
    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(first, ui::CrossAlign::Stretch);
    column->add(volume, ui::CrossAlign::Stretch);
    m_controls->setChild(column);
}

QGraphicsWidget* gasPropertiesPreview()
{
    GasSim sim;
    sim.pump(30, 0.5);
    for (int i = 0; i < 40; ++i)
        sim.step(0.03);
    auto* view = new ui::PainterView(std::make_shared<GasPainter>(sim));
    view->setObjectName(QStringLiteral("gas-properties-preview"));
    return view;
}

}  // namespace zirvel::gp
