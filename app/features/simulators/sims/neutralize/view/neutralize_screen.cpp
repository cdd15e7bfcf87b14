#include "app/features/simulators/sims/neutralize/view/neutralize_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/indicator_color/view/indicator_color_screen.h"
#include "app/features/simulators/sims/neutralize/model/neutralize_model.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"

#include <algorithm>
#include <chrono>

namespace zirvel::neutralize {

namespace ui = platform::ui;

NeutralizeSimulator::NeutralizeSimulator(QGraphicsItem* parent)
    : SimBareScreen(parent)
{
    setObjectName(QStringLiteral("neutralize"));
    m_title = simText({}, AppText::display(20, {.color = AppColors::ink, .weight = 900}), 1, 12.0);
    m_title->setTextAlign(Qt::AlignHCenter);
    m_title->setObjectName(QStringLiteral("nz-title"));
    auto* subtitle = simText(QStringLiteral("Хүчилд суурь (шүлт) нэмэхэд pH 7 рүү шилжиж саармагжина."),
                             AppText::body(12, {.color = AppColors::muted}), 2, 9.0);
    subtitle->setTextAlign(Qt::AlignHCenter);
    m_message = simText({}, AppText::display(16, {.weight = 900}), 2, 10.0);
    m_message->setTextAlign(Qt::AlignHCenter);
    m_message->setObjectName(QStringLiteral("nz-message"));
    m_vessel = new ic::IndicatorVessel(QColor::fromRgba(neutralizeVesselColor(neutralizePh(0))));
    m_vessel->setDuration(std::chrono::milliseconds(250));

    auto* slider = new ui::Row;
    slider->setSpacing(10);
    slider->setCrossAlign(ui::CrossAlign::Center);
    slider->add(simText(QStringLiteral("🧪"), AppText::display(20, {})));
    slider->addFlex(simSliderRow({.key = QStringLiteral("nz-base"),
                                  .value = 0,
                                  .min = 0,
                                  .max = 1,
                                  .colour = QColor::fromRgba(0xFFFFD166),
                                  .onChanged = [this](double v) { setBase(v); },
                                  .layout = SimSliderRowDef::Layout::sliderOnly,
                                  .large = true}),
                    1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    slider->add(simText(QStringLiteral("Шүлт нэмэх"), AppText::body(12, {.color = AppColors::muted, .weight = 800})));
    auto* sliderBox = new ui::SizedBox(QSizeF(-1, -1), slider);
    sliderBox->setMaxSize(QSizeF(820, -1));

    auto* column = new ui::Column;
    column->setSpacing(8);
    column->setMainAlign(ui::MainAlign::Center);
    column->add(m_title, ui::CrossAlign::Stretch);
    column->add(subtitle, ui::CrossAlign::Stretch);
    column->addFlex(m_vessel, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(m_message, ui::CrossAlign::Stretch);
    column->add(sliderBox, ui::CrossAlign::Stretch);
    setBody(minLayoutSize(column, 552, 270));
    show();
}

NeutralizeSimulator::~NeutralizeSimulator() = default;

void NeutralizeSimulator::setBase(double base)
{
    m_base = std::clamp(base, 0.0, 1.0);
    show();
}

QString NeutralizeSimulator::title() const
{
    return m_title->text();
}

QString NeutralizeSimulator::message() const
{
    return m_message->text();
}

void NeutralizeSimulator::show()
{
    const double ph = neutralizePh(m_base);
    m_title->setText(trArgs(QStringLiteral("Саармагжих — pH {0}"), {numText(ph, 1)}));
    m_message->setText(neutralizeMessage(ph));
    m_message->setStyle(AppText::display(16, {.color = neutralizeMessageColor(ph), .weight = 900}));
    m_vessel->setColour(QColor::fromRgba(neutralizeVesselColor(ph)));
}

}  // namespace zirvel::neutralize
