#include "app/features/simulators/sims/energy_forms/view/energy_forms_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/energy_forms/view/energy_forms_painter.h"
#include "platform/time/clock.h"
#include "platform/time/ticker.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/motion/find_item.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

namespace zirvel::ef {

namespace ui = platform::ui;

namespace {

FitText* label(const QString& source, quint32 colour = AppColors::inkSoft)
{
    return simText(source, AppText::body(11, {.color = colour, .weight = 800}), 1, 9.0);
}

EnergyFormsPainter::Values valuesOf(const EnergyFormsModel& m, double phase)
{
    return {.tempA = m.blockA.temperature,
            .tempB = m.blockB.temperature,
            .colorA = QColor::fromRgba(m.blockA.material->color),
            .colorB = QColor::fromRgba(m.blockB.material->color),
            .nameA = QString::fromUtf8(m.blockA.material->name),
            .nameB = QString::fromUtf8(m.blockB.material->name),
            .inContact = m.inContact,
            .burnerUnder = m.burnerUnder,
            .burnerLevel = m.burnerLevel,
            .phase = phase};
}

}  // namespace

EnergyFormsSimulator::EnergyFormsSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
{
    setObjectName(QStringLiteral("energy-forms"));
    const QColor accent = SimHeader::accent(m_record);
    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("ef-stage"));
    m_chips = new platform::ui::Slot;

    m_status = simText({}, AppText::display(12, {.color = AppColors::inkSoft, .weight = 900}));
    m_status->setObjectName(QStringLiteral("ef-status"));
    auto* statusColumn = new ui::Column;
    statusColumn->add(label(QStringLiteral("Шатаагч")), ui::CrossAlign::Stretch);
    statusColumn->add(m_status, ui::CrossAlign::Stretch);
    auto* sliderRow = simSliderRow({.key = QStringLiteral("ef-burner"),
                                    .value = 0,
                                    .min = -1,
                                    .max = 1,
                                    .divisions = 40,
                                    .colour = accent,
                                    .onChanged = [this](double v) { setBurnerLevel(v); },
                                    .layout = SimSliderRowDef::Layout::sliderOnly});
    m_slider = ui::findByKey<ui::Slider>(sliderRow, QStringLiteral("ef-burner-slider"));
    auto* second = new ui::Row;
    second->setSpacing(8);
    second->setCrossAlign(ui::CrossAlign::Center);
    second->add(new ui::SizedBox(QSizeF(210, -1), statusColumn));
    second->add(label(QStringLiteral("Хөргөх"), 0xFF3D9BE0));
    second->addFlex(sliderRow, 1, ui::FlexFit::Tight, ui::CrossAlign::Center);
    second->add(label(QStringLiteral("Халаах"), 0xFFE0553B));

    auto* rows = new ui::Column;
    rows->setSpacing(8);
    rows->add(m_chips, ui::CrossAlign::Stretch);
    rows->add(second, ui::CrossAlign::Stretch);
    auto* panel = simCard(rows, simBox(Qt::white, ink(), 2.5, 18), QMarginsF(12, 8, 12, 8));
    auto* panelBox = new ui::SizedBox(QSizeF(-1, -1), panel);
    panelBox->setMaxSize(QSizeF(980, -1));
    panelBox->setAlignment(Qt::AlignHCenter);

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(16, 12, 16, 12));
    column->setSpacing(8);
    column->add(new SimHeader(m_record, [this] { reset(); }), ui::CrossAlign::Stretch);
    column->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(panelBox, ui::CrossAlign::Stretch);
    m_host = minLayoutSize(column, 592, 360);
    adopt(m_host);
    rebuildChips();
    showStatus();
    showStage();

    m_clock.frame(m_model, platform::time::monotonicUs());
    m_ticker = std::make_unique<platform::time::Ticker>([this](platform::time::Micros) { frame(); });
    m_ticker->setMuteQuery([this] { return !isVisible() || !scene(); });
    m_ticker->start();
}

EnergyFormsSimulator::~EnergyFormsSimulator() = default;

QSizeF EnergyFormsSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 592 : constraint.width(),
            constraint.height() < 0 ? 360 : constraint.height()};
}

void EnergyFormsSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
}

void EnergyFormsSimulator::pickMaterial(int index)
{
    const EnergyMaterial& material = energyMaterials()[size_t(std::clamp(index, 0, 2))];
    if (m_model.blockA.material == &material)
        return;
    m_model.setMaterialA(material);
    rebuildChips();
    showStatus();
    showStage();
}

void EnergyFormsSimulator::setBurnerUnder(int block)
{
    if (m_model.burnerUnder == block)
        return;
    m_model.burnerUnder = block;
    rebuildChips();
    showStatus();
    showStage();
}

void EnergyFormsSimulator::toggleContact()
{
    m_model.inContact = !m_model.inContact;
    rebuildChips();
    showStage();
}

void EnergyFormsSimulator::setBurnerLevel(double level)
{
    m_model.burnerLevel = level;
    showStatus();
    showStage();
}

void EnergyFormsSimulator::reset()
{
    m_model.reset();
    if (m_slider)
        m_slider->setValue(0);
    rebuildChips();
    showStatus();
    showStage();
}

void EnergyFormsSimulator::frame()
{
    m_clock.frame(m_model, platform::time::monotonicUs());
    showStage();
}

QString EnergyFormsSimulator::statusLine() const
{
    return m_status->text();
}

void EnergyFormsSimulator::showStatus()
{
    const BurnerStatus status = burnerStatus(m_model.burnerLevel);
    const EnergyBlock& heated = m_model.burnerUnder == 0 ? m_model.blockA : m_model.blockB;
    m_status->setText(trArgs(status.text, {zirvel::tr(QString::fromUtf8(heated.material->name))}));
    m_status->setStyle(AppText::display(12, {.color = status.color, .weight = 900}));
}

void EnergyFormsSimulator::showStage()
{
    m_stage->setPainter(std::make_shared<EnergyFormsPainter>(valuesOf(m_model, m_clock.phase())));
}

void EnergyFormsSimulator::rebuildChips()
{
    const QColor accent = SimHeader::accent(m_record);
    auto chip = [&](const QString& key, const QString& text, bool selected,
                    std::optional<QColor> dot, std::function<void()> onTap) {
        return simChoiceChip({.key = key,
                              .label = text,
                              .selected = selected,
                              .accent = accent,
                              .selectedAlpha = 0.92,
                              .dot = dot,
                              .padding = QMarginsF(10, 6, 10, 6),
                              .onTap = std::move(onTap)});
    };
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(label(QStringLiteral("Блок А")));
    for (int i = 0; i < 3; ++i) {
        const EnergyMaterial& m = energyMaterials()[size_t(i)];
        row->add(chip(QStringLiteral("ef-material-%1").arg(i), QString::fromUtf8(m.name),
                      m_model.blockA.material == &m, QColor::fromRgba(m.color),
                      [this, i] { pickMaterial(i); }));
    }
    row->addStretch();
    row->add(label(QStringLiteral("Шатаагч")));
    row->add(chip(QStringLiteral("ef-burner-a"), QStringLiteral("А"), m_model.burnerUnder == 0,
                  std::nullopt, [this] { setBurnerUnder(0); }));
    row->add(chip(QStringLiteral("ef-burner-b"), QStringLiteral("Б"), m_model.burnerUnder == 1,
                  std::nullopt, [this] { setBurnerUnder(1); }));
    // The chip names what a tap does; its fill shows that the blocks touch.
    row->add(chip(QStringLiteral("ef-contact"),
                  m_model.inContact ? QStringLiteral("✂ Салгах") : QStringLiteral("🔗 Нийлүүлэх"),
                  m_model.inContact, std::nullopt, [this] { toggleContact(); }));
    m_chips->setChild(row);
}

QGraphicsWidget* energyFormsPreview()
{
    auto* view = new ui::PainterView(std::make_shared<EnergyFormsPainter>(EnergyFormsPainter::Values{
        .tempA = 18,
        .tempB = 150,
        .colorA = QColor::fromRgba(ironMaterial().color),
        .colorB = QColor::fromRgba(brickMaterial().color),
        .nameA = QString::fromUtf8(ironMaterial().name),
        .nameB = QString::fromUtf8(brickMaterial().name),
        .inContact = false,
        .burnerUnder = 1,
        .burnerLevel = 0.7,
        .phase = 0}));
    view->setObjectName(QStringLiteral("energy-forms-preview"));
    return view;
}

}  // namespace zirvel::ef
