#include "app/features/simulators/sims/ionic_lattice/view/ionic_lattice_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/ionic_lattice/model/lattices.h"
#include "app/features/simulators/sims/ionic_lattice/view/crystal_painter.h"
#include "platform/ui/layout/layout_builder.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <algorithm>

namespace zirvel::lat {

namespace ui = platform::ui;

namespace {

constexpr platform::time::Micros kLoop = 4'000'000;

QString subtitleOf(const Lattice& lattice)
{
    return zirvel::tr(lattice.name) + QStringLiteral(" — ") + zirvel::tr(lattice.formula);
}

// A family caption: translated, in capitals, and asked of the table once more; a long one takes
// a second line rather than shrinking past what a learner reads.
QGraphicsWidget* familyCaption(const QString& family)
{
    auto* caption = simText(
        zirvel::tr(zirvel::tr(family).toUpper()),
        AppText::body(8.5, {.color = AppColors::muted, .letterSpacing = 1.2, .weight = 900}), 2,
        8.5);
    caption->setWholeWords(true);
    caption->setObjectName(QStringLiteral("lat-family"));
    return caption;
}

QGraphicsWidget* latticeRow(const Lattice& lattice)
{
    // The name stands beside the formula, or under it where a word of it would not fit beside
    // it («Гранецентрированный», «борборлоштурулган» in a narrow picker).
    return new ui::LayoutBuilder([&lattice](QSizeF space, QGraphicsWidget*) -> QGraphicsWidget* {
        const QColor tint = QColor::fromRgba(lattice.colour);
        auto* chip = simCard(
            simText(lattice.formula, AppText::display(10, {.color = AppColors::ink, .weight = 900})),
            simBox(ui::withAlpha(tint, 0.2), ui::withAlpha(tint, 0.7), 1.4, 8), QMarginsF(6, 3, 6, 3));
        FitText* name =
            simText(lattice.name, AppText::body(10, {.color = AppColors::ink, .weight = 800}), 3, 8.5);
        name->setWholeWords(true);
        constexpr double kGap = 8;
        const double beside = space.width() - ui::LayoutBox::measure(chip).width() - kGap;
        if (space.width() < 0 || !name->breaksAWordAt(QSizeF(beside, -1))) {
            auto* row = new ui::Row;
            row->setSpacing(kGap);
            row->setCrossAlign(ui::CrossAlign::Center);
            row->add(chip);
            row->addFlex(name, 1);
            return row;
        }
        auto* column = new ui::Column;
        column->setSpacing(3);
        column->add(chip, ui::CrossAlign::Start);
        column->add(name, ui::CrossAlign::Stretch);
        return column;
    });
}

}  // namespace

IonicLatticeSimulator::IonicLatticeSimulator(Simulator record, QGraphicsItem* parent)
    : SimBareScreen(parent)
    , m_record(std::move(record))
    , m_drift(kLatticeElectrons, kLatticeDriftWalls, m_rng)
{
    setObjectName(QStringLiteral("ionic-lattice"));
    const auto& table = lattices();
    m_header = new SimHeader(m_record, {},
                             {.subject = SimHeaderOptions::Subject::none,
                              .fixedTitle = QStringLiteral("Талст орон торын бүтэц"),
                              .titleSize = 21,
                              .titleSpacing = -0.6,
                              .subtitle = subtitleOf(table[0]),
                              .reset = false,
                              .discGap = 12,
                              .endSpace = 90});

    SimPickerDef def{.title = QStringLiteral("ТАЛСТ ТОРОО СОНГО"),
                     .titleKey = QStringLiteral("lat-picker-title"),
                     .accent = SimHeader::accent(m_record)};
    for (int i = 0; i < int(table.size()); ++i) {
        const Lattice& lattice = table[size_t(i)];
        def.items.push_back(
            {latticeRow(lattice), QStringLiteral("lat-row-%1").arg(i), [this, i] { select(i); },
             i == 0 || lattice.family != table[size_t(i - 1)].family ? familyCaption(lattice.family)
                                                                     : nullptr});
    }
    m_picker = simPicker(def);

    m_stage = new ui::PainterView;
    m_stage->setObjectName(QStringLiteral("lat-stage"));
    // Many middling discs a frame: one hand-off to the fill thread instead of one each.
    m_stage->setPaintOnFillThread(true);
    m_fact = simText({}, AppText::display(13.5, {.color = AppColors::ink, .weight = 900}), 1, 9.0);
    m_fact->setTextAlign(Qt::AlignCenter);
    m_fact->setObjectName(QStringLiteral("lat-fact"));
    m_note = simText({}, AppText::body(11, {.color = AppColors::muted, .weight = 700}), 2, 8.0);
    m_note->setTextAlign(Qt::AlignCenter);
    m_note->setObjectName(QStringLiteral("lat-note"));
    auto* lines = new ui::Column;
    lines->setSpacing(2);
    lines->add(m_fact, ui::CrossAlign::Stretch);
    lines->add(m_note, ui::CrossAlign::Stretch);
    auto* card = simCard(lines, simBox(Qt::white, ink(), 2.5, 18, 4), QMarginsF(12, 8, 12, 8));

    auto* stageColumn = new ui::Column;
    stageColumn->setSpacing(10);
    stageColumn->addFlex(m_stage, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    stageColumn->add(card, ui::CrossAlign::Stretch);

    auto* row = new ui::Row;
    row->setSpacing(12);
    row->addFlex(m_picker.panel, 3, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    row->addFlex(stageColumn, 7, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    // At most 700 high, at the top of the room.
    auto* bounded = new ui::SizedBox({-1, -1}, row);
    bounded->setMaxSize({-1, 700});
    auto* top = new ui::Column;
    top->addFlex(bounded, 1, ui::FlexFit::Loose, ui::CrossAlign::Stretch);

    setHeaderBody(m_header, top, nullptr);
    select(0);
    startTicker([this](platform::time::Micros elapsed) { tick(elapsed); });
}

IonicLatticeSimulator::~IonicLatticeSimulator() = default;

void IonicLatticeSimulator::select(int index)
{
    const auto& table = lattices();
    m_selected = std::clamp(index, 0, int(table.size()) - 1);
    const Lattice& lattice = table[size_t(m_selected)];
    m_picker.choose(m_selected, SimHeader::accent(m_record));
    if (FitText* line = m_header->subtitleLine())
        line->setText(subtitleOf(lattice));
    m_fact->setText(lattice.fact);
    m_note->setText(lattice.note);
    showFrame();
}

void IonicLatticeSimulator::tick(platform::time::Micros elapsed)
{
    m_drift.tick(elapsed);
    m_value = double(elapsed % kLoop) / double(kLoop);
    showFrame();
}

void IonicLatticeSimulator::showFrame()
{
    m_stage->setPainter(std::make_shared<CrystalPainter>(lattices()[size_t(m_selected)].mode,
                                                         m_value, m_drift.positions()));
}

}  // namespace zirvel::lat
