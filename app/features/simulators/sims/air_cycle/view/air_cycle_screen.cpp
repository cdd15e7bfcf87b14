#include "app/features/simulators/sims/air_cycle/view/air_cycle_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/air_cycle/view/air_city_painter.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/eco_common/model/eco_kit.h"
#include "app/features/simulators/sims/eco_common/view/eco_kit_views.h"
#include "platform/time/curves.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/drag_drop.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/motion/press_listener.h"
#include "platform/ui/motion/ticker_mode.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>
#include <cmath>

namespace zirvel::eco {

namespace ui = platform::ui;
namespace curves = platform::time::curves;
using namespace std::chrono_literals;

namespace {

constexpr quint32 kAmber = 0xFFEAB308;

// Header; then, beside the tray, the scene over the source row; then the note bar.
class AirBody : public ui::LayoutBox {
public:
    AirBody(QGraphicsWidget* header, QGraphicsWidget* scene, QGraphicsWidget* cells,
            QGraphicsWidget* tray, QGraphicsWidget* note, std::function<bool()> compact)
        : m_header(header), m_scene(scene), m_cells(cells), m_tray(tray), m_note(note)
        , m_compact(std::move(compact))
    {
        for (QGraphicsWidget* w : {header, scene, cells, tray, note})
            adopt(w);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max(0.0, constraint.width()), std::max(0.0, constraint.height())};
    }
    void arrange(const QRectF& c) override
    {
        const bool compact = m_compact();
        const double w = c.width();
        const double header = m_header->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
        const double note = m_note->effectiveSizeHint(Qt::PreferredSize, QSizeF(w, -1)).height();
        const double top = c.top() + header + (compact ? 14 : 8);
        const double rowHeight = std::max(0.0, c.bottom() - note - 6 - top);
        const double flexLeft = compact ? 64 : 68;
        const double left = std::max(0.0, (w - 10) * flexLeft / 100);
        const double cells =
            m_cells->effectiveSizeHint(Qt::PreferredSize, QSizeF(left, -1)).height();
        place(m_header, QRectF(c.left(), c.top(), w, header));
        place(m_scene, QRectF(c.left(), top, left, std::max(0.0, rowHeight - 7 - cells)));
        place(m_cells, QRectF(c.left(), top + std::max(0.0, rowHeight - cells), left, cells));
        place(m_tray, QRectF(c.left() + left + 10, top, std::max(0.0, w - left - 10), rowHeight));
        place(m_note, QRectF(c.left(), c.bottom() - note, w, note));
    }

private:
    QGraphicsWidget* m_header;
    QGraphicsWidget* m_scene;
    QGraphicsWidget* m_cells;
    QGraphicsWidget* m_tray;
    QGraphicsWidget* m_note;
    std::function<bool()> m_compact;
};

}  // namespace

AirCycleSimulator::AirCycleSimulator(QGraphicsItem* parent)
    : EcoScreen(parent)
    , m_ctl(4000ms)
    , m_fx(700ms)
    , m_pollution(1.0, 900ms, curves::easeInOutCubic)
{
    setObjectName(QStringLiteral("air-cycle"));
    const auto muted = ui::mutedWhileHidden(this);
    m_ctl.setMuteQuery(muted);
    m_fx.setMuteQuery(muted);
    m_pollution.setMuteQuery(muted);
    m_ctl.addListener([this] { showStage(); });
    m_fx.addListener([this] { showStage(); });
    m_pollution.onChanged([this] { showStage(); });
    m_ctl.repeat();

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("air-stage"));
    m_stage->setRepaintBoundary(true);
    m_stage->setPaintOnFillThread(true);
    m_banner = new EcoDoneBanner(QStringLiteral("Агаар цэвэр боллоо! AQI 50 ☀️"), false);
    m_banner->setObjectName(QStringLiteral("air-banner"));
    auto* sceneStack = new ui::Stack;
    sceneStack->add(m_stage);
    sceneStack->add(new ui::Padding(QMarginsF(0, 8, 0, 0), m_banner), Qt::AlignTop | Qt::AlignHCenter);
    auto* frame = simCard(sceneStack, simBox(Qt::transparent, QColor::fromRgba(kEcoInk), 2.5, 16),
                          QMarginsF());
    frame->setClipInner(true);
    frame->setObjectName(QStringLiteral("air-scene"));

    auto* cells = new ui::Row;
    cells->setSpacing(8);
    cells->setCrossAlign(ui::CrossAlign::Start);
    for (int i = 0; i < 4; ++i)
        cells->addFlex(buildCell(i), 1);

    m_meter = new EcoMeter(QStringLiteral("Агаарын бохирдол"), m_puzzle.pollution(),
                           QStringLiteral("AQI ") + QString::number(m_puzzle.aqi()));
    m_meter->setObjectName(QStringLiteral("air-meter"));
    m_header = new ui::Slot;
    auto* header = new ui::Row;
    header->setSpacing(8);
    header->setCrossAlign(ui::CrossAlign::Center);
    header->addFlex(m_header, 1);
    header->add(m_meter);
    m_note = new ui::Slot;
    m_steps = new EcoPill(QStringLiteral("air-steps"), 400ms, curves::easeOut);
    m_noteBar = new EcoNoteBar({.fillAlpha = 0.62, .textSize = 11, .key = QStringLiteral("air-note")},
                               {.duration = 260ms, .rise = 0.35, .out = curves::easeIn}, m_steps);
    m_note->setChild(m_noteBar);
    m_tray = new ui::Slot;
    auto* tray = new ui::LayoutBuilder([this](QSizeF space, QGraphicsWidget*) { return buildTray(space); });
    tray->setObjectName(QStringLiteral("air-tray-area"));
    m_tray->setChild(tray);
    auto* body = new AirBody(header, frame, cells, m_tray, m_note, [this] { return simCompactWidth(this); });
    setBody(body);
    changed();
}

AirCycleSimulator::~AirCycleSimulator() = default;

QGraphicsWidget* AirCycleSimulator::buildCell(int i)
{
    Cell& cell = m_cells[size_t(i)];
    cell.slot = new EcoSlot({}, [this, i](const EcoItem& item) { return accepts(i, item); },
                            [this, i](const EcoItem& item) { fix(i, item); });
    cell.slot->setObjectName(QStringLiteral("air-slot-") + QString::number(i));
    cell.dashed = new ui::PainterView(std::make_shared<AirDashedFrame>(QColor::fromRgba(kAmber)));
    ui::setPointerIgnored(cell.dashed, true);
    auto* stack = new ui::Stack;
    stack->add(new ui::Padding(QMarginsF(3, 3, 3, 3), cell.slot));
    stack->add(cell.dashed);
    auto* press = new ui::PressReact;
    press->setPressedScale(0.93);
    press->setDuration(110ms);
    press->setContent(stack);
    cell.name = simText(airSources()[size_t(i)].name, AppText::body(10, {.color = 0xFF7A6B63, .weight = 800}), 1, 6.0);
    cell.name->setTextAlign(Qt::AlignCenter);
    auto* column = new ui::Column;
    column->setSpacing(2);
    column->add(press, ui::CrossAlign::Stretch);
    column->add(cell.name, ui::CrossAlign::Stretch);
    cell.area = new ui::GestureArea;
    cell.area->setContent(column);
    cell.area->setObjectName(QStringLiteral("air-src-") + QString::number(i));
    cell.area->setOnTap([this, i] { stop(i); });
    return cell.area;
}

bool AirCycleSimulator::accepts(int i, const EcoItem& item)
{
    const EcoNote before = m_puzzle.note();
    const bool ok = m_puzzle.accepts(i, item);
    // A refusal changes only the note; the cells and chips stay (a chip may be in mid-drag).
    if (!(m_puzzle.note() == before))
        showNote();
    return ok;
}

void AirCycleSimulator::stop(int i)
{
    if (!m_puzzle.stop(i))
        return;
    changed();
}

void AirCycleSimulator::fix(int i, const EcoItem& item)
{
    if (!m_puzzle.fix(i, item))
        return;
    changed();
}

void AirCycleSimulator::showStage()
{
    AirCityInputs in;
    in.pollution = m_pollution.value();
    in.phase = m_ctl.value();
    for (int i = 0; i < 4; ++i)
        in.status[size_t(i)] = static_cast<int>(m_puzzle.status(i));
    in.fxIndex = m_puzzle.fxIndex();
    in.fxKind = m_puzzle.fxKind();
    in.fxProgress = m_fx.value();
    m_stage->setPainter(std::make_shared<AirCityPainter>(in));
}

int AirCycleSimulator::noteBuilds() const
{
    return m_noteBar->noteChanges();
}

void AirCycleSimulator::showNote()
{
    m_steps->setSteps(m_puzzle.steps(), m_puzzle.done(), QColor::fromRgba(0xFFFFF1DD));
    m_noteBar->setNote(m_puzzle.noteEmoji(), ecoNoteText(m_puzzle.note()), m_puzzle.done());
}

QGraphicsWidget* AirCycleSimulator::buildHeader()
{
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* title = simText(QStringLiteral("Агаарын бохирдлын эргэлт"),
                          AppText::display(17, {.color = kEcoInk, .weight = 900}), 1, 10.0);
    title->setObjectName(QStringLiteral("air-title"));
    row->addFlex(title, 1);
    m_grade = new EcoPill(QStringLiteral("air-grade"), 450ms, curves::easeOutCubic);
    row->add(m_grade);
    m_headerCompact = simCompactWidth(this);
    if (m_headerCompact)
        row->addSpacing(56);
    return row;
}

QGraphicsWidget* AirCycleSimulator::buildTray(QSizeF space)
{
    auto* flow = new ui::Flow;
    flow->setSpacing(6);
    flow->setRunSpacing(6);
    flow->setRunAlign(ui::MainAlign::Center);
    // Two chips a row; a chip whose label needs more room than the others widens the block, so
    // that the rows stay two by two and the label keeps its size.
    double blockWidth = kAirChipBlockWidth;
    double rowWidth = 0;
    for (int i = 0; i < 4; ++i) {
        const AirSource& s = airSources()[size_t(i)];
        const bool fixed = m_puzzle.status(i) == AirStatus::Fixed;
        const EcoChipOptions options{.item = s.solution,
                                     .size = 46,
                                     .draggable = !fixed,
                                     .key = QStringLiteral("air-sol-") + QString::number(i)};
        rowWidth = i % 2 == 0 ? ecoChipWidth(options) : rowWidth + 6 + ecoChipWidth(options);
        blockWidth = std::max(blockWidth, std::ceil(rowWidth));
        QGraphicsWidget* chip = ecoChip(options);
        if (fixed) {
            chip->setOpacity(0.32);
            chip->setAcceptedMouseButtons(Qt::NoButton);
            ui::setPointerIgnored(chip, true);
            flow->add(chip);
        } else {
            auto* press = new ui::PressReact;
            press->setPressedScale(0.93);
            press->setDuration(110ms);
            press->setContent(chip);
            flow->add(press);
        }
    }
    auto* block = new ui::SizedBox(QSizeF(blockWidth, -1), flow);
    const AirTrayLayout layout = airTrayLayout(space.height(), kAirChipBlockWidth, 0, 1e9);
    QGraphicsWidget* chips = nullptr;
    if (layout.tall) {
        auto* scaled = new ui::SizedBox(QSizeF(231, -1), new ui::FitBox(ui::FitBox::Fit::Contain, block));
        chips = scaled;
    } else {
        chips = new ui::FitBox(ui::FitBox::Fit::ScaleDown, block);
    }
    auto* column = new ui::Column;
    column->setSpacing(2);
    auto* title = simText(QStringLiteral("Цэвэр шийдлүүд"),
                          AppText::display(13, {.color = 0xFFE05A24, .weight = 900}), 1, 8.0);
    title->setTextAlign(Qt::AlignCenter);
    column->add(title, ui::CrossAlign::Stretch);
    column->add(simReadableText(zirvel::tr(QStringLiteral("харгалзах үүрэнд нь чир")),
                                AppText::body(10, {.color = 0xFF7A6B63, .weight = 800}),
                                {.maxLines = 2, .minFontSize = 7, .align = Qt::AlignHCenter}),
                ui::CrossAlign::Stretch);
    column->addSpacing(5);
    column->addFlex(new ui::Align(Qt::AlignCenter, chips), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    auto* panel = simCard(column, simBox(ui::withAlpha(Qt::white, 0.5), QColor::fromRgba(kEcoInk), 2, 16),
                          QMarginsF(8, 7, 8, 7));
    panel->setObjectName(layout.tall ? QStringLiteral("air-tray-tall") : QStringLiteral("air-tray"));
    if (layout.tall)
        return new ui::Align(Qt::AlignCenter, new ui::SizedBox(QSizeF(-1, 380), panel));
    return panel;
}

void AirCycleSimulator::changed()
{
    // The header is built again only for a change of width class; the grade pill changes in place.
    if (!m_grade || m_headerCompact != simCompactWidth(this))
        m_header->setChild(buildHeader());
    const AirGrade grade = airGrade(m_puzzle.aqi());
    m_grade->setLook(zirvel::tr(grade.label), QColor::fromRgba(grade.colour), Qt::white);
    m_meter->setValue(m_puzzle.pollution(), QStringLiteral("AQI ") + QString::number(m_puzzle.aqi()));
    m_pollution.animateTo(m_puzzle.pollution());
    m_banner->setShow(m_puzzle.done());
    const bool compact = simCompactWidth(this);
    for (int i = 0; i < 4; ++i) {
        Cell& cell = m_cells[size_t(i)];
        const AirStatus status = m_puzzle.status(i);
        const AirCellLook look = airCellLook(i, status);
        cell.slot->setInputs({airSources()[size_t(i)].slotLabel, look.emptyEmoji,
                              QColor::fromRgba(look.accent),
                              look.placed ? std::optional<EcoItem>(*look.placed) : std::nullopt,
                              false, compact});
        cell.dashed->setVisible(look.dashedFrame);
        cell.name->setStyle(AppText::body(
            10, {.color = status == AirStatus::Fixed ? kEcoGreen : 0xFF7A6B63u, .weight = 800}));
    }
    if (auto* builder = qobject_cast<ui::LayoutBuilder*>(m_tray->child()))
        builder->rebuild();
    if (m_puzzle.fxCount() != m_fxSeen) {
        m_fxSeen = m_puzzle.fxCount();
        m_fx.forward(0.0);
    }
    showNote();
    showStage();
    updateGeometry();
}

}  // namespace zirvel::eco
