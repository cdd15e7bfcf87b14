#include "app/features/simulators/sims/beers_law/view/beers_law_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/beers_law/model/beer_model.h"
#include "app/features/simulators/sims/beers_law/view/beer_painter.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>
#include <cmath>

namespace zirvel::beer {

namespace ui = platform::ui;

namespace {

constexpr quint32 kDetectorGreen = 0xFF1F8B3E;

const BeerSolute& soluteAt(int index)
{
    return beerSolutes()[size_t(std::clamp(index, 0, int(beerSolutes().size()) - 1))];
}

// "Долгионы урт: 504 нм", saying so when the light is not visible.
QString wavelengthLine(double nm)
{
    const QString n = QString::number(std::lround(nm));
    if (nm < kVisibleMin)
        return trArgs(QStringLiteral("Долгионы урт: {0} нм · хэт ягаан туяа"), {n});
    if (nm > kVisibleMax)
        return trArgs(QStringLiteral("Долгионы урт: {0} нм · хэт улаан туяа"), {n});
    return trArgs(QStringLiteral("Долгионы урт: {0} нм"), {n});
}

}  // namespace

double BeerState::wavelength() const
{
    return freeWl ? wl : soluteAt(soluteIndex).lambdaMax();
}

double BeerState::absorbance() const
{
    return beer::absorbance(soluteAt(soluteIndex), conc, width, wavelength());
}

QString BeerState::readout() const
{
    const double a = absorbance();
    if (showAbs)
        return numText(a, 3);
    return numText(100 * transmittance(a), 1) + u'%';
}

QColor BeerState::liquid() const
{
    const BeerSolute& s = soluteAt(soluteIndex);
    return ui::lerpColor(QColor::fromRgba(conc::kWaterColor), QColor::fromRgba(s.color()),
                         std::clamp(conc / s.maxConc, 0.0, 1.0));
}

double BeerState::widthFrac() const
{
    return std::clamp((width - 0.5) / 1.5, 0.0, 1.0);
}

void BeerState::selectSolute(int index)
{
    soluteIndex = std::clamp(index, 0, int(beerSolutes().size()) - 1);
    const BeerSolute& s = beerSolutes()[size_t(soluteIndex)];
    conc = std::clamp(conc, 0.0, s.maxConc);
    if (!freeWl)
        wl = s.lambdaMax();
}

BeersLawSimulator::BeersLawSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("beers-law"));
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("beer-stage"));
    m_readout = new platform::ui::Slot;
    auto* stage = new ui::Stack;
    stage->add(m_stage);
    stage->add(new ui::Padding(QMarginsF(0, 6, 6, 0), m_readout), Qt::AlignTop | Qt::AlignRight);

    m_controls = new platform::ui::Slot;
    m_body = simHeaderColumn(new SimHeader(m_record, [this] { reset(); }), stage,
                             simControlsPanel(m_controls));
    adopt(m_body);
    rebuild();
}

BeersLawSimulator::~BeersLawSimulator() = default;

QSizeF BeersLawSimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void BeersLawSimulator::arrange(const QRectF& content)
{
    place(m_body, content);
}

void BeersLawSimulator::update(const std::function<void(BeerState&)>& change)
{
    change(m_state);
    rebuild();
}

void BeersLawSimulator::reset()
{
    m_state = BeerState{};
    rebuild();
}

void BeersLawSimulator::rebuild()
{
    const QColor accent = SimHeader::accent(m_record);
    const BeerState& s = m_state;
    const BeerSolute& solute = soluteAt(s.soluteIndex);
    m_stage->setPainter(std::make_shared<BeerPainter>(
        wavelengthColor(s.wavelength()), s.liquid(), transmittance(s.absorbance()), s.widthFrac()));

    // The detector's display.
    auto* readout = new ui::Column;
    readout->setSpacing(6);
    auto* window = simText(s.readout(), AppText::display(22, {.color = AppColors::ink, .weight = 900}));
    window->setObjectName(QStringLiteral("beer-readout"));
    readout->add(simCard(new ui::Align(Qt::AlignCenter, window), simBox(Qt::white, ink(), 2, 10),
                         QMarginsF(12, 4, 12, 4)),
                 ui::CrossAlign::Stretch);
    const std::pair<const char*, QString> modes[] = {{"beer-trans", QStringLiteral("Нэвтрэлт")},
                                                     {"beer-abs", QStringLiteral("Шингээлт")}};
    for (int i = 0; i < 2; ++i) {
        const bool abs = i == 1;
        readout->add(simChoiceChip({.key = QString::fromLatin1(modes[i].first),
                                    .label = modes[i].second,
                                    .selected = s.showAbs == abs,
                                    .accent = Qt::white,
                                    .selectedAlpha = 0.25,
                                    .borderAlpha = 0,
                                    .borderWidth = 0,
                                    .selectedBorderWidth = 0,
                                    .whiteOnSelected = false,
                                    .dot = s.showAbs == abs ? QColor::fromRgba(kDetectorGreen)
                                                            : QColor(Qt::transparent),
                                    .textSize = 12,
                                    .padding = QMarginsF(6, 3, 8, 3),
                                    .onTap = [this, abs] { update([abs](BeerState& st) { st.showAbs = abs; }); }}),
                     ui::CrossAlign::Start);
    }
    m_readout->setChild(new ui::SizedBox(
        QSizeF(150, -1), simCard(readout, simBox(QColor::fromRgba(kDetectorGreen), ink(), 2, 14),
                                 QMarginsF(10, 8, 10, 8))));

    // Solute chips.
    auto* chips = new ui::Row;
    chips->setSpacing(6);
    for (int i = 0; i < int(beerSolutes().size()); ++i) {
        chips->add(simChoiceChip({.key = QStringLiteral("beer-solute-%1").arg(i),
                                  .label = beerSolutes()[size_t(i)].name(),
                                  .selected = s.soluteIndex == i,
                                  .accent = accent,
                                  .selectedAlpha = 0.16,
                                  .borderAlpha = 0.2,
                                  .whiteOnSelected = false,
                                  .dot = QColor::fromRgba(beerSolutes()[size_t(i)].color()),
                                  .textSize = 12,
                                  .padding = QMarginsF(10, 5, 10, 5),
                                  .onTap = [this, i] { update([i](BeerState& st) { st.selectSolute(i); }); }}));
    }
    auto* chipScroll = simChipStrip(chips);

    auto* sliders = new ui::Row;
    sliders->setSpacing(12);
    sliders->addFlex(simSliderRow({.key = QStringLiteral("beer-conc"),
                                   .label = QStringLiteral("Концентраци"),
                                   .valueLine = beerConcText(solute, s.conc),
                                   .value = s.conc,
                                   .min = 0,
                                   .max = solute.maxConc,
                                   .colour = accent,
                                   .onChanged = [this](double v) { update([v](BeerState& st) { st.conc = v; }); },
                                   .labelWidth = 110}),
                     1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    sliders->addFlex(simSliderRow({.key = QStringLiteral("beer-width"),
                                   .label = QStringLiteral("Зузаан"),
                                   .valueLine = trArgs(QStringLiteral("{0} см"), {numText(s.width, 2)}),
                                   .value = s.width,
                                   .min = 0.5,
                                   .max = 2,
                                   .colour = accent,
                                   .onChanged = [this](double v) { update([v](BeerState& st) { st.width = v; }); },
                                   .labelWidth = 110}),
                     1, ui::FlexFit::Tight, ui::CrossAlign::Center);

    auto* light = new ui::Row;
    light->setSpacing(8);
    light->setCrossAlign(ui::CrossAlign::Center);
    light->add(simText(wavelengthLine(s.wavelength()),
                       AppText::body(13, {.color = AppColors::ink, .weight = 800})));
    const std::pair<const char*, QString> lightModes[] = {{"beer-tuned", QStringLiteral("Тааруулсан")},
                                                          {"beer-free", QStringLiteral("Чөлөөт")}};
    for (int i = 0; i < 2; ++i) {
        const bool free = i == 1;
        light->add(simChoiceChip({.key = QString::fromLatin1(lightModes[i].first),
                                  .label = lightModes[i].second,
                                  .selected = s.freeWl == free,
                                  .accent = accent,
                                  .selectedAlpha = 0.16,
                                  .borderAlpha = 0.4,
                                  .whiteOnSelected = false,
                                  .dot = s.freeWl == free ? accent : QColor(Qt::transparent),
                                  .textSize = 12,
                                  .padding = QMarginsF(8, 4, 10, 4),
                                  .onTap = [this, free] { update([free](BeerState& st) { st.freeWl = free; }); }}));
    }
    std::function<void(double)> onWl;
    if (s.freeWl)
        onWl = [this](double v) { update([v](BeerState& st) { st.wl = v; }); };
    light->addFlex(simSliderRow({.key = QStringLiteral("beer-wl"),
                                 .value = s.wl,
                                 .min = kWavelengthMin,
                                 .max = kWavelengthMax,
                                 .colour = accent,
                                 .onChanged = onWl,
                                 .layout = SimSliderRowDef::Layout::sliderOnly}),
                   1, ui::FlexFit::Tight, ui::CrossAlign::Center);

    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(chipScroll, ui::CrossAlign::Stretch);
    column->add(sliders, ui::CrossAlign::Stretch);
    column->add(light, ui::CrossAlign::Stretch);
    m_controls->setChild(column);
}

QString beerConcText(const BeerSolute& solute, double molar)
{
    return trArgs(solute.unit == BeerUnit::micromolar ? QStringLiteral("{0} мкМ") : QStringLiteral("{0} мМ"),
                  {QString::number(solute.concCount(molar))});
}

QGraphicsWidget* beersLawPreview()
{
    auto* view = new ui::PainterView(std::make_shared<BeerPainter>(
        wavelengthColor(beerSolutes()[0].lambdaMax()),
        ui::lerpColor(QColor::fromRgba(conc::kWaterColor), QColor::fromRgba(0xFFE5342B), 0.7),
        0.32, 0.55));
    view->setObjectName(QStringLiteral("beers-law-preview"));
    return view;
}

}  // namespace zirvel::beer
