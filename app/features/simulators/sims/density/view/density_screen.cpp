#include "app/features/simulators/sims/density/view/density_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_bare_screen.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/density/view/density_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::dn {

namespace ui = platform::ui;

namespace {

QString fixed(double value, int decimals)
{
    return numText(value, decimals);
}

QString litresText(double litres)
{
    return zirvel::trArgs(QStringLiteral("{0} Л"), {fixed(litres, 1)});
}

QGraphicsWidget* floatBadge(bool sinks)
{
    const QColor colour = QColor::fromRgba(sinks ? 0xFFE0453B : 0xFF2FA84F);
    auto* text = simText(sinks ? QStringLiteral("⬇  Живж байна") : QStringLiteral("⬆  Хөвж байна"),
                         AppText::display(15, {.color = colour.rgba(), .weight = 900}));
    auto* card = simCard(text, simBox(ui::blendToward(Qt::white, colour, 0.16), colour, 2, 999),
                         QMarginsF(12, 6, 12, 6));
    card->setObjectName(sinks ? QStringLiteral("dn-badge-sinks") : QStringLiteral("dn-badge-floats"));
    return card;
}

// A material chip: the material's colour swatch and its name.
QGraphicsWidget* materialChip(int index, bool selected, const QColor& accent,
                              std::function<void()> onTap)
{
    const DensityMaterial& m = densityMaterials()[size_t(index)];
    return simChoiceChip({.key = QStringLiteral("dn-material-%1").arg(index),
                          .label = m.name,
                          .selected = selected,
                          .accent = accent,
                          .selectedAlpha = 0.16,
                          .borderAlpha = 0.2,
                          .whiteOnSelected = false,
                          .dot = QColor::fromRgba(m.color),
                          .textSize = 12,
                          .onTap = std::move(onTap)});
}

}  // namespace

QString densityMassText(double kg)
{
    return zirvel::trArgs(QStringLiteral("{0} кг"), {fixed(kg, 1)});
}

QString densityHeadingText(double density)
{
    return zirvel::trArgs(QStringLiteral("Нягт: {0} кг/л"), {fixed(density, 2)});
}

DensitySimulator::DensitySimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("density"));

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("dn-stage"));

    m_heading = simText({}, AppText::display(14, {.color = AppColors::ink, .weight = 900}));
    m_heading->setObjectName(QStringLiteral("dn-heading"));
    m_scale = new ui::PainterView;
    m_scale->setObjectName(QStringLiteral("dn-scale"));
    auto* scaleColumn = new ui::Column;
    scaleColumn->setSpacing(4);
    scaleColumn->add(m_heading, ui::CrossAlign::Stretch);
    scaleColumn->add(new ui::SizedBox(QSizeF(-1, DensityScalePainter::height), m_scale),
                     ui::CrossAlign::Stretch);
    auto* scaleCard = m_scaleCard = new ui::SizedBox(
        QSizeF(220, -1), simCard(scaleColumn, simBox(ui::withAlpha(Qt::white, 0.92), ink(), 2, 14),
                                 QMarginsF(10, 8, 10, 6)));

    m_badge = new platform::ui::Slot;
    auto* over = new ui::Stack;
    over->add(m_stage);
    scaleCard->setObjectName(QStringLiteral("dn-scale-card"));
    over->add(scaleCard, Qt::AlignTop | Qt::AlignLeft);
    auto* badgeBox = new ui::Column;
    badgeBox->setPadding(QMarginsF(0, 4, 0, 0));
    badgeBox->add(m_badge);
    over->add(badgeBox, Qt::AlignTop | Qt::AlignRight);

    m_controls = new platform::ui::Slot;
    m_body = simHeaderColumn(new SimHeader(m_record, [this] { reset(); }), over,
                             simControlsPanel(m_controls));
    adopt(m_body);
    m_badge->setChild(floatBadge(false));
    rebuildControls();
    refresh();
}

DensitySimulator::~DensitySimulator() = default;

QSizeF DensitySimulator::measureContent(QSizeF constraint) const
{
    return {std::max(constraint.width(), 0.0), std::max(constraint.height(), 0.0)};
}

void DensitySimulator::arrange(const QRectF& content)
{
    place(m_body, content);
    // The tank keeps clear of the scale card laid over the stage's corner.
    const QRectF clear = m_scaleCard->mapRectToItem(m_stage, m_scaleCard->rect());
    if (clear != m_stageClear) {
        m_stageClear = clear;
        showStage();
    }
}

void DensitySimulator::showStage()
{
    m_stage->setPainter(std::make_shared<DensityPainter>(m_state.cubeColor(), m_state.volumeL,
                                                         submergedFraction(m_state.density()),
                                                         m_state.sinks(), densityMassText(m_state.massKg()),
                                                         m_stageClear));
}

void DensitySimulator::selectMaterial(int index)
{
    m_state.select(index);
    rebuildControls();
    refresh();
}

void DensitySimulator::setVolume(double litres)
{
    m_state.volumeL = std::clamp(litres, 1.0, 10.0);
    if (auto* value = ui::findByKey<FitText>(m_controls, QStringLiteral("dn-volume-value")))
        value->setText(litresText(m_state.volumeL));
    refresh();
}

void DensitySimulator::setCustomMass(double kg)
{
    if (!densityMaterials()[size_t(m_state.materialIndex)].isCustom)
        return;
    m_state.customMassKg = std::clamp(kg, 0.5, 10.0);
    if (auto* value = ui::findByKey<FitText>(m_controls, QStringLiteral("dn-mass-value")))
        value->setText(densityMassText(m_state.customMassKg));
    refresh();
}

void DensitySimulator::reset()
{
    m_state = DensityState{};
    rebuildControls();
    refresh();
}

void DensitySimulator::refresh()
{
    const double d = m_state.density();
    const bool sinks = m_state.sinks();
    const QString mass = densityMassText(m_state.massKg());
    showStage();
    m_scale->setPainter(std::make_shared<DensityScalePainter>(d));
    const QString heading = densityHeadingText(d);
    if (m_heading->text() != heading)
        m_heading->setText(heading);
    if (auto* readout = ui::findByKey<FitText>(m_controls, QStringLiteral("dn-mass-readout")))
        readout->setText(mass);
    if (sinks != m_badgeSinks) {
        m_badgeSinks = sinks;
        m_badge->setChild(floatBadge(sinks));
    }
}

void DensitySimulator::rebuildControls()
{
    const QColor accent = SimHeader::accent(m_record);
    auto* chips = new ui::Row;
    chips->setSpacing(6);
    chips->setCrossAlign(ui::CrossAlign::Center);
    for (int i = 0; i < kDensityMaterialCount; ++i)
        chips->add(materialChip(i, i == m_state.materialIndex, accent,
                                [this, i] { selectMaterial(i); }));
    auto* strip = simChipStrip(chips);

    auto* volume = simSliderRow({.key = QStringLiteral("dn-volume"),
                                 .label = QStringLiteral("Эзлэхүүн"),
                                 .valueLine = litresText(m_state.volumeL),
                                 .value = m_state.volumeL,
                                 .min = 1,
                                 .max = 10,
                                 .colour = accent,
                                 .onChanged = [this](double v) { setVolume(v); },
                                 .labelWidth = 82});
    QGraphicsWidget* right = nullptr;
    if (densityMaterials()[size_t(m_state.materialIndex)].isCustom) {
        right = simSliderRow({.key = QStringLiteral("dn-mass"),
                              .label = QStringLiteral("Масс"),
                              .valueLine = densityMassText(m_state.customMassKg),
                              .value = m_state.customMassKg,
                              .min = 0.5,
                              .max = 10,
                              .colour = accent,
                              .onChanged = [this](double v) { setCustomMass(v); },
                              .labelWidth = 82});
    } else {
        auto* row = new ui::Row;
        row->setSpacing(2);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(simText(zirvel::tr(QStringLiteral("Масс")) + QStringLiteral(": "),
                         AppText::body(13, {.color = 0xFF4F3E38, .weight = 800})));
        auto* value = simText(densityMassText(m_state.massKg()),
                              AppText::display(15, {.color = AppColors::ink, .weight = 900}));
        value->setObjectName(QStringLiteral("dn-mass-readout"));
        row->addFlex(value, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
        right = row;
    }
    auto* halves = new ui::Row;
    halves->setSpacing(12);
    halves->setCrossAlign(ui::CrossAlign::Center);
    halves->addFlex(volume, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    halves->addFlex(right, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);

    auto* column = new ui::Column;
    column->setSpacing(6);
    column->add(new ui::SizedBox(QSizeF(-1, 38), strip), ui::CrossAlign::Stretch);
    column->add(halves, ui::CrossAlign::Stretch);
    m_controls->setChild(column);
}

QGraphicsWidget* densityPreview()
{
    auto* view = new ui::PainterView(std::make_shared<DensityPainter>(
        0xFF9C6636, 5, submergedFraction(0.5), false, densityMassText(2.5)));
    view->setObjectName(QStringLiteral("density-preview"));
    return view;
}

}  // namespace zirvel::dn
