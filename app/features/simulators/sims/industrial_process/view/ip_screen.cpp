#include "app/features/simulators/sims/industrial_process/view/ip_screen.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/theme/ink.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/activities/content/kit/answer_game_parts.h"
#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_header.h"
#include "app/features/simulators/sims/common/view/sim_quiz.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/industrial_process/view/ip_flow_painter.h"
#include "app/features/simulators/sims/industrial_process/view/ip_gauge_painter.h"
#include "platform/time/clock.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/slot.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/item_motion.h"
#include "platform/ui/paint/colour.h"
#include "platform/ui/paint/painter_view.h"

#include <cmath>

namespace zirvel::ip {

namespace ui = platform::ui;

namespace {

constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kRed = 0xFFD94B3D;

QColor tint(const QColor& colour, double amount)
{
    return ui::lerpColor(Qt::white, colour, amount);
}

FitText* text(const QString& source, const TextStyle& style, int lines = 1, double minSize = 8)
{
    return simText(source, style, lines, minSize);
}

QGraphicsWidget* card(QGraphicsWidget* child, const QColor& fill = Qt::white, double border = 2.2,
                      QMarginsF padding = QMarginsF(10, 8, 10, 8), double radius = 14)
{
    return simCard(child, simBox(fill, ink(), border, radius), padding);
}

QGraphicsWidget* pill(const QString& label, const QColor& fill, quint32 colour = AppColors::ink,
                      double maxWidth = -1, int lines = 1)
{
    auto* t = text(label, AppText::display(12, {.color = colour, .weight = 900}), lines, 8);
    t->setTextAlign(Qt::AlignHCenter);
    // A second line starts at a space only: «Цемент» or «H₂SO₄» shrinks rather than splitting.
    t->setWholeWords(true);
    QGraphicsWidget* box = simCard(t, simBox(fill, ink(), 2, 999), QMarginsF(9, 3, 9, 3));
    if (maxWidth > 0) {
        auto* sized = new ui::SizedBox(QSizeF(-1, -1), box);
        sized->setMaxSize(QSizeF(maxWidth, -1));
        return sized;
    }
    return box;
}

// A button of any content: a sticker with the action, keyed and read as a button.
StickerButton* button(const QString& key, QGraphicsWidget* child, std::function<void()> onTap,
                      quint32 fill, const QString& spoken)
{
    auto* b = new StickerButton(child, std::move(onTap));
    b->setBackground(fill);
    b->setRadius(12);
    b->setBorderWidth(2.2);
    b->setDepth(3);
    b->setPadding(QMarginsF(8, 6, 8, 6));
    b->setObjectName(key);
    ui::setSemantics(b, {.label = spoken, .role = ui::SemanticsRole::Button});
    return b;
}

QString percent(double fraction)
{
    return numTextMnPoint(fraction * 100, 1) + QStringLiteral(" %");
}

// The two sides of an equation around its arrow, in display characters.
struct EquationSides {
    QString left;
    QString right;
    bool reversible = false;
};

EquationSides splitEquation(const QString& equation)
{
    EquationSides sides;
    sides.reversible = equation.contains(QStringLiteral("<=>"));
    const QString arrow = sides.reversible ? QStringLiteral("<=>") : QStringLiteral("->");
    const qsizetype at = equation.indexOf(arrow);
    if (at < 0) {
        sides.left = ipEquationDisplay(equation.trimmed());
        return sides;
    }
    sides.left = ipEquationDisplay(equation.left(at).trimmed());
    sides.right = ipEquationDisplay(equation.mid(at + arrow.size()).trimmed());
    return sides;
}

}  // namespace

IndustrialProcessSimulator::IndustrialProcessSimulator(Simulator record, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_accent(SimHeader::accent(m_record))
    , m_state(std::make_unique<IpState>(m_record.slug))
{
    setObjectName(QStringLiteral("industrial-process"));
    if (m_record.emoji.isEmpty())
        m_record.emoji = QStringLiteral("🏭");

    m_header = new ui::Slot;
    m_processes = new ui::Slot;
    m_stepper = new ui::Slot;
    m_readout = new ui::Slot;
    m_bottom = new ui::Slot;
    m_flowView = new ui::PainterView;
    m_flowView->setObjectName(QStringLiteral("ip-flow"));
    m_flowView->setClipToBounds(true);

    auto* stage = new ui::Column;
    stage->setSpacing(6);
    stage->addFlex(card(m_flowView, ui::withAlpha(Qt::white, 0.6), 2.2, QMarginsF(2, 2, 2, 2), 16),
                   1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    stage->add(new ui::SizedBox(QSizeF(-1, 34), m_stepper), ui::CrossAlign::Stretch);

    auto* panels = new ui::Row;
    panels->setSpacing(10);
    panels->addFlex(m_processes, 23, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    panels->addFlex(stage, 41, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    panels->addFlex(m_readout, 36, ui::FlexFit::Tight, ui::CrossAlign::Stretch);

    auto* column = new ui::Column;
    column->setPadding(QMarginsF(16, 10, 16, 10));
    column->setSpacing(8);
    column->add(m_header, ui::CrossAlign::Stretch);
    column->addFlex(panels, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    column->add(new ui::SizedBox(QSizeF(-1, 52), m_bottom), ui::CrossAlign::Stretch);
    m_host = minLayoutSize(column, 592, 360);
    adopt(m_host);

    m_state->onChanged = [this] { rebuild(); };
    m_flow.setMuteQuery([this] { return !isVisible() || !scene(); });
    m_flow.addListener([this] { showFlow(); });
    m_flowStart = platform::time::monotonicUs();
    m_flow.repeat();
    m_header->setChild(buildHeader());
    rebuild();
}

IndustrialProcessSimulator::~IndustrialProcessSimulator()
{
    // The pending quiz step goes with the state, before the loop stops.
    m_state.reset();
    m_flow.stop();
}

QSizeF IndustrialProcessSimulator::measureContent(QSizeF constraint) const
{
    return {constraint.width() < 0 ? 592 : constraint.width(),
            constraint.height() < 0 ? 360 : constraint.height()};
}

void IndustrialProcessSimulator::arrange(const QRectF& content)
{
    place(m_host, content);
    const bool compact = simCompactWidth(this);
    if (compact != m_compact) {
        m_compact = compact;
        rebuild();
    }
}

double IndustrialProcessSimulator::flowPhase() const
{
    // Read off the clock rather than counted in ticks, so a moment shows the same frame at any
    // frame rate (the loop's own value starts on its first tick, a frame late).
    const double elapsed = double(platform::time::monotonicUs() - m_flowStart);
    return std::fmod(elapsed / (kIpFlowLoopMs * 1000.0), 1.0);
}

void IndustrialProcessSimulator::showFlow()
{
    m_flowView->setPainter(std::make_shared<IpFlowPainter>(&m_state->stage(), flowPhase(), m_accent));
}

void IndustrialProcessSimulator::rebuild()
{
    ++m_builds;
    if (m_state->mode() != m_headerMode) {
        m_headerMode = m_state->mode();
        m_header->setChild(buildHeader());
    }
    m_processes->setChild(buildProcesses());
    m_stepper->setChild(buildStepper());
    m_readout->setChild(buildReadout());
    m_bottom->setChild(buildBottom());
    showFlow();
    simReadableSimRebuilt();
}

QGraphicsWidget* IndustrialProcessSimulator::buildHeader()
{
    std::vector<QGraphicsWidget*> chips;
    const struct {
        IpMode mode;
        const char* key;
        QString label;
    } modes[] = {
        {IpMode::study, "ip-mode-study", QStringLiteral("Судлах")},
        {IpMode::tune, "ip-mode-tune", QStringLiteral("Тохируул")},
        {IpMode::quiz, "ip-mode-quiz", QStringLiteral("Сорил")},
    };
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    for (const auto& m : modes) {
        const IpMode mode = m.mode;
        row->add(simChoiceChip({.key = QString::fromLatin1(m.key),
                                .label = m.label,
                                .selected = m_state->mode() == mode,
                                .accent = m_accent,
                                .textSize = 13,
                                .padding = QMarginsF(12, 6, 12, 6),
                                .onTap = [this, mode] { m_state->setMode(mode); }}));
    }
    chips.push_back(row);
    // The title shrinks beside the mode chips rather than being cut (a large text scale, a long
    // title in another language).
    const QString title = m_record.title.trimmed().isEmpty() ? QStringLiteral("Үйлдвэрийн процессууд")
                                                             : m_record.title;
    SimHeaderOptions options{.subject = SimHeaderOptions::Subject::chemistryWhenEmpty,
                             .fixedTitle = title,
                             .titleSize = 20,
                             .titleMinSize = 9,
                             .reset = false,
                             .buttonSize = 44,
                             .beforeReset = chips};
    return new SimHeader(m_record, {}, options);
}

QGraphicsWidget* IndustrialProcessSimulator::buildProcesses()
{
    auto* column = new ui::Column;
    column->setSpacing(6);
    auto* caption = text(trArgs(QStringLiteral("Үйлдвэрлэл ({0})"),
                                {QString::number(m_state->pool().size())}),
                         AppText::display(13, {.color = m_accent.rgba(), .weight = 900}),
                         m_compact ? 2 : 1, 9);
    caption->setObjectName(QStringLiteral("ip-process-caption"));
    column->add(caption, ui::CrossAlign::Stretch);

    auto* list = new ui::Column;
    list->setSpacing(6);
    for (int i = 0; i < int(m_state->pool().size()); ++i) {
        const IpProcess& p = *m_state->pool()[size_t(i)];
        const bool selected = i == m_state->processIndex();
        auto* body = new ui::Column;
        body->setSpacing(4);
        auto* title = text(p.title, AppText::display(12, {.weight = 900}), m_compact ? 4 : 3, 8);
        body->add(title, ui::CrossAlign::Stretch);
        auto* foot = new ui::Row;
        foot->setSpacing(4);
        foot->setCrossAlign(ui::CrossAlign::Center);
        // The product's pill gives way to the stage count when both do not fit.
        foot->setMainAlign(ui::MainAlign::SpaceBetween);
        foot->addFlex(pill(numInText(p.product), tint(m_accent, 0.22), AppColors::ink, -1, 2), 1, ui::FlexFit::Loose);
        auto* stages = text(trCount(QStringLiteral("{0} шат"), qint64(p.stages.size())),
                            AppText::body(10.5, {.color = AppColors::inkSoft, .weight = 800}), 1, 7);
        stages->setTextAlign(Qt::AlignRight);
        foot->add(stages);
        body->add(foot, ui::CrossAlign::Stretch);
        auto* row = new PaperCard(body, [this, i] { m_state->pickProcess(i); });
        row->setPadding(QMarginsF(12, 8, 12, 8));
        row->setColor(selected ? tint(m_accent, 0.2).rgba() : AppColors::white);
        row->setRadius(12);
        row->setObjectName(QStringLiteral("ip-proc-") + p.id);
        ui::setSemantics(row, {.label = zirvel::tr(p.title),
                               .role = ui::SemanticsRole::Button,
                               .selected = selected});
        auto* framed = simCard(row, simBox(Qt::transparent, selected ? m_accent : ink(0.0),
                                           selected ? 2.4 : 0, 14),
                               QMarginsF(0, 0, 0, 0));
        list->add(framed, ui::CrossAlign::Stretch);
    }
    auto* scroll = new ui::ScrollView;
    scroll->setObjectName(QStringLiteral("ip-process-list"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(list);
    column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* IndustrialProcessSimulator::buildStepper()
{
    const int index = m_state->stageIndex();
    const int count = int(m_state->process().stages.size());
    auto arrow = [this](KitIcon icon, const char* key, int delta, bool enabled) {
        StickerButton* b = kitIconButton(icon, enabled ? std::function<void()>([this, delta] {
            m_state->step(delta);
        })
                                                       : std::function<void()>(),
                                         AppColors::white, AppColors::ink, 30);
        b->setObjectName(QString::fromLatin1(key));
        b->setOpacity(enabled ? 1 : 0.35);
        b->setEnabled(enabled);
        return b;
    };
    auto* row = new ui::Row;
    row->setSpacing(6);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(arrow(KitIcon::arrowBack, "ip-prev", -1, index > 0));
    auto* counter = pill(QStringLiteral("%1/%2").arg(index + 1).arg(count), tint(m_accent, 0.22));
    counter->setObjectName(QStringLiteral("ip-stage-counter"));
    row->add(counter);
    auto* title = text(m_state->stage().title, AppText::display(12.5, {.weight = 900}), 2, 8);
    title->setObjectName(QStringLiteral("ip-stage-title"));
    row->addFlex(title, 1, ui::FlexFit::Tight);
    row->add(arrow(KitIcon::arrowForward, "ip-next", 1, index < count - 1));
    return row;
}

QGraphicsWidget* IndustrialProcessSimulator::buildReadout()
{
    switch (m_state->mode()) {
    case IpMode::study:
        return buildStudy();
    case IpMode::tune:
        return buildTune();
    case IpMode::quiz:
        return buildQuiz();
    }
    return buildStudy();
}

QGraphicsWidget* IndustrialProcessSimulator::buildStudy()
{
    const IpProcess& process = m_state->process();
    const IpStage& stage = m_state->stage();
    auto* column = new ui::Column;
    column->setSpacing(8);

    auto* eq = new ui::Column;
    eq->setSpacing(3);
    eq->setCrossAlign(ui::CrossAlign::Center);
    const TextStyle conditionsStyle = AppText::body(11, {.color = AppColors::inkSoft, .weight = 700});
    if (!stage.equation.trimmed().isEmpty()) {
        auto* conditions = text(stage.conditions.shown(), conditionsStyle, 2, 8);
        conditions->setTextAlign(Qt::AlignHCenter);
        eq->add(conditions, ui::CrossAlign::Stretch);
        const EquationSides sides = splitEquation(stage.equation);
        const QString arrow = sides.reversible ? QStringLiteral("⇌") : QStringLiteral("→");
        auto* line = text(sides.left + QStringLiteral("  ") + arrow + QStringLiteral("  ") + sides.right,
                          AppText::display(15, {.weight = 900}), 1, 8);
        line->setTextAlign(Qt::AlignHCenter);
        line->setObjectName(QStringLiteral("ip-equation"));
        eq->add(line, ui::CrossAlign::Stretch);
    } else {
        auto* label = text(QStringLiteral("Физик үе шат"),
                           AppText::display(13, {.color = m_accent.rgba(), .weight = 900}), 1, 8);
        label->setTextAlign(Qt::AlignHCenter);
        label->setObjectName(QStringLiteral("ip-equation"));
        eq->add(label, ui::CrossAlign::Stretch);
        auto* conditions = text(stage.conditions.shown(), conditionsStyle, 2, 8);
        conditions->setTextAlign(Qt::AlignHCenter);
        eq->add(conditions, ui::CrossAlign::Stretch);
    }
    // At least 64 high; a large text scale makes it taller rather than cutting it.
    auto* eqCard = new ui::SizedBox(QSizeF(-1, -1), card(eq, tint(m_accent, 0.12)));
    eqCard->setMinSize(QSizeF(-1, 64));
    column->add(eqCard, ui::CrossAlign::Stretch);

    const bool hasTable = process.equilibrium && !process.equilibrium->table.rows.empty();
    if (m_state->tableShown() && hasTable) {
        column->addFlex(buildTable(process.equilibrium->table), 1, ui::FlexFit::Tight,
                        ui::CrossAlign::Stretch);
    } else {
        auto* caption = simReadableText(stage.caption.shown(),
                                        AppText::body(12, {.height = 1.35, .weight = 600}),
                                        {.maxLines = 10, .minFontSize = 8.5,
                                         .tapKey = QStringLiteral("ip-caption")});
        caption->setObjectName(QStringLiteral("ip-caption-text"));
        column->addFlex(card(caption), 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    }

    if (process.equilibrium) {
        auto* row = new ui::Row;
        row->setSpacing(6);
        row->setCrossAlign(ui::CrossAlign::Center);
        QGraphicsWidget* hint =
            m_compact ? simReadableText(zirvel::tr(process.equilibrium->optimum),
                                        AppText::body(11, {.weight = 800}), {.maxLines = 3})
                      : static_cast<QGraphicsWidget*>(
                            text(process.equilibrium->optimum, AppText::body(11, {.weight = 800}), 2, 8));
        row->addFlex(card(hint, tint(QColor::fromRgba(0xFFFFD166), 0.5), 2, QMarginsF(10, 4, 10, 4), 999),
                     1, ui::FlexFit::Tight);
        if (hasTable) {
            const bool shown = m_state->tableShown();
            auto* label = text(shown ? QStringLiteral("📝") : QStringLiteral("📊"),
                               AppText::display(15, {.weight = 900}), 1, 8);
            auto* toggle = button(QStringLiteral("ip-table"), label, [this] { m_state->toggleTable(); },
                                  shown ? m_accent.rgba() : AppColors::white,
                                  zirvel::tr(process.equilibrium->table.title));
            row->add(toggle);
        }
        column->add(row, ui::CrossAlign::Stretch);
    }
    return column;
}

QGraphicsWidget* IndustrialProcessSimulator::buildTable(const IpDataTable& table)
{
    auto* column = new ui::Column;
    column->setSpacing(4);
    column->add(text(table.title, AppText::display(12, {.weight = 900}), 2, 8), ui::CrossAlign::Stretch);
    auto strip = [](const QStringList& cells, bool header) {
        auto* row = new ui::Row;
        row->setSpacing(6);
        for (int i = 0; i < cells.size(); ++i) {
            auto* cell = text(cells[i], AppText::body(12, {.weight = header ? 900 : 600}), 1, 8);
            cell->setTextAlign(i == 0 ? Qt::AlignLeft : Qt::AlignRight);
            row->addFlex(cell, 1, ui::FlexFit::Tight);
        }
        return row;
    };
    column->add(card(strip(table.headers, true), tint(m_accent, 0.25), 2, QMarginsF(10, 4, 10, 4), 10),
                ui::CrossAlign::Stretch);
    auto* rows = new ui::Column;
    rows->setSpacing(3);
    for (const QStringList& r : table.rows)
        rows->add(card(strip(r, false), Qt::white, 1.4, QMarginsF(10, 3, 10, 3), 10),
                  ui::CrossAlign::Stretch);
    auto* scroll = new ui::ScrollView;
    scroll->setObjectName(QStringLiteral("ip-table-rows"));
    // The rows may run past the card: the bar says so before a learner scrolls.
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(rows);
    column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return column;
}

QGraphicsWidget* IndustrialProcessSimulator::buildTune()
{
    const IpProcess& process = m_state->process();
    if (!process.equilibrium) {
        auto* column = new ui::Column;
        column->setSpacing(8);
        column->setCrossAlign(ui::CrossAlign::Center);
        column->setMainAlign(ui::MainAlign::Center);
        column->add(text(QStringLiteral("🎛️"), AppText::display(30), 1, 12));
        auto* message = simReadableText(
            trArgs(QStringLiteral("«{0}» нь эргэх урвалгүй тул нөхцөл тохируулах боломжгүй. Контактын "
                                  "арга эсвэл Хаберийн процессыг сонгоод температур, даралтыг "
                                  "өөрчилж үзээрэй."),
                   {zirvel::tr(process.title)}),
            AppText::body(12, {.weight = 700}), {.maxLines = 6, .align = Qt::AlignHCenter});
        message->setObjectName(QStringLiteral("ip-tune-none"));
        column->add(message, ui::CrossAlign::Stretch);
        return card(column);
    }
    const IpEquilibrium& eq = *process.equilibrium;
    const double y = *m_state->yield();
    const double r = *m_state->rate();
    const double best = *m_state->optimumYield();
    auto* column = new ui::Column;
    column->setSpacing(6);
    auto slider = [&](const char* key, const QString& label, double value, double lo, double hi,
                      const QString& unit, std::function<void(double)> onChanged) {
        return simSliderRow({.key = QString::fromLatin1(key),
                             .label = label,
                             .valueLine = QString::number(std::lround(std::clamp(value, lo, hi))) +
                                          QLatin1Char(' ') + zirvel::tr(unit),
                             .value = value,
                             .min = lo,
                             .max = hi,
                             .colour = m_accent,
                             .onChanged = std::move(onChanged),
                             .layout = SimSliderRowDef::Layout::nameAbove});
    };
    column->add(slider("ip-t", QStringLiteral("Температур"), m_state->temperature(), eq.tMin, eq.tMax,
                       QStringLiteral("°C"), [this](double v) { m_state->setTemperature(v); }),
                ui::CrossAlign::Stretch);
    column->add(slider("ip-p", QStringLiteral("Даралт"), m_state->pressure(), eq.pMin, eq.pMax,
                       eq.pUnit, [this](double v) { m_state->setPressure(v); }),
                ui::CrossAlign::Stretch);

    auto* toggles = new ui::Row;
    toggles->setSpacing(6);
    const bool cat = m_state->catalyst();
    const QString catLabel = cat ? trArgs(QStringLiteral("{0} катализатортой"), {zirvel::tr(eq.catalyst)})
                                 : zirvel::tr(QStringLiteral("Катализаторгүй"));
    auto* catText = text(catLabel, AppText::display(12, {.color = cat ? AppColors::white : AppColors::ink,
                                                         .weight = 900}),
                         2, 8);
    catText->setTextAlign(Qt::AlignHCenter);
    toggles->addFlex(button(QStringLiteral("ip-cat"), catText, [this] { m_state->toggleCatalyst(); },
                            cat ? kGreen : AppColors::white, catLabel),
                     1, ui::FlexFit::Tight);
    auto* optimumText = text(QStringLiteral("Оновчтой"), AppText::display(12, {.weight = 900}), 1, 8);
    toggles->add(button(QStringLiteral("ip-optimum"), optimumText, [this] { m_state->optimum(); },
                        0xFFFFD166, zirvel::tr(QStringLiteral("Оновчтой"))));
    column->add(toggles, ui::CrossAlign::Stretch);

    auto* readings = new ui::Row;
    readings->setSpacing(8);
    readings->setCrossAlign(ui::CrossAlign::End);
    auto* yieldColumn = new ui::Column;
    yieldColumn->setSpacing(3);
    auto* yieldLine = new ui::Row;
    yieldLine->add(text(QStringLiteral("Гарц"), AppText::display(12, {.weight = 900})));
    yieldLine->addStretch();
    auto* yieldValue = text(percent(y), AppText::display(13, {.color = kGreen, .weight = 900}));
    yieldValue->setObjectName(QStringLiteral("ip-yield"));
    yieldLine->add(yieldValue);
    yieldColumn->add(yieldLine, ui::CrossAlign::Stretch);
    auto* bar = new ui::PainterView(std::make_shared<IpYieldBarPainter>(y, best));
    bar->setObjectName(QStringLiteral("ip-yield-bar"));
    yieldColumn->add(new ui::SizedBox(QSizeF(-1, 16), bar), ui::CrossAlign::Stretch);
    readings->addFlex(yieldColumn, 1, ui::FlexFit::Tight);
    auto* rateColumn = new ui::Column;
    rateColumn->setCrossAlign(ui::CrossAlign::Center);
    auto* gauge = new ui::PainterView(std::make_shared<IpGaugePainter>(r, ipGaugeColor(r)));
    gauge->setObjectName(QStringLiteral("ip-gauge"));
    rateColumn->add(new ui::SizedBox(QSizeF(68, 38), gauge));
    rateColumn->add(text(QStringLiteral("Хурд"), AppText::display(11, {.weight = 900})));
    readings->add(rateColumn);
    column->add(readings, ui::CrossAlign::Stretch);

    auto* why = simReadableText(zirvel::tr(eq.why), AppText::body(11, {.weight = 600}),
                                {.maxLines = 6, .minFontSize = 8, .tapKey = QStringLiteral("ip-why-tap")});
    why->setObjectName(QStringLiteral("ip-why"));
    column->addFlex(why, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return card(column);
}

QGraphicsWidget* IndustrialProcessSimulator::buildQuiz()
{
    if (m_state->questions().empty())
        return new ui::SizedBox(QSizeF(-1, -1));
    if (m_state->quizDone()) {
        const int score = m_state->score();
        const int total = int(m_state->questions().size());
        const bool all = score == total;
        return simQuizResultCard(
            {.title = all ? QStringLiteral("Гайхалтай! Бүх асуултад зөв хариуллаа.")
                          : QStringLiteral("Сорил дууслаа. Дахин үзээд оноогоо ахиулаарай."),
             .scoreLine = QStringLiteral("%1 / %2").arg(score).arg(total),
             .picture = all ? QStringLiteral("🏆") : QStringLiteral("✅"),
             .again = {.key = QStringLiteral("ip-quiz-restart"),
                       .label = QStringLiteral("Дахин эхлэх"),
                       .active = true,
                       .onTap = [this] {
                           m_state->startQuiz();
                           rebuild();
                       }}});
    }
    const IpQuestion& q = *m_state->question();
    auto* column = new ui::Column;
    column->setSpacing(6);
    if (q.kind == IpQKind::order) {
        const int count = int(q.process->stages.size());
        column->add(text(trArgs(QStringLiteral("Дараалуулах — {0}/{1}"),
                                {QString::number(m_state->tapped().size()), QString::number(count)}),
                         AppText::display(13, {.color = m_accent.rgba(), .weight = 900})),
                    ui::CrossAlign::Stretch);
        auto* rows = new ui::Column;
        rows->setSpacing(5);
        for (const int s : q.order) {
            const auto& tapped = m_state->tapped();
            const auto at = std::find(tapped.begin(), tapped.end(), s);
            const bool done = at != tapped.end();
            auto* line = new ui::Row;
            line->setSpacing(8);
            line->setCrossAlign(ui::CrossAlign::Center);
            auto* badgeText = text(done ? QString::number(at - tapped.begin() + 1) : QStringLiteral("?"),
                                   AppText::display(12, {.color = done ? AppColors::white : AppColors::ink,
                                                         .weight = 900}));
            badgeText->setTextAlign(Qt::AlignHCenter);
            line->add(new ui::SizedBox(
                QSizeF(26, 26), simCard(new ui::Align(Qt::AlignCenter, badgeText),
                                        simBox(done ? QColor::fromRgba(kGreen) : Qt::white, ink(), 2, 13),
                                        QMarginsF(0, 0, 0, 0))));
            line->addFlex(text(ipStripIndex(zirvel::tr(q.process->stages[size_t(s)].title)),
                               AppText::body(12, {.weight = 800}), 2, 8),
                          1, ui::FlexFit::Tight);
            auto* row = new PaperCard(line, [this, s] { m_state->tapStage(s); });
            row->setPadding(QMarginsF(10, 6, 10, 6));
            row->setColor(done ? tint(QColor::fromRgba(kGreen), 0.25).rgba() : AppColors::white);
            row->setRadius(12);
            row->setObjectName(QStringLiteral("ip-order-stage-%1").arg(s));
            ui::setSemantics(row, {.label = zirvel::tr(q.process->stages[size_t(s)].title),
                                   .role = ui::SemanticsRole::Button});
            rows->add(row, ui::CrossAlign::Stretch);
        }
        auto* scroll = new ui::ScrollView;
        scroll->setContent(rows);
        column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
        QGraphicsWidget* orderCard = card(column);
        orderCard->setObjectName(QStringLiteral("ip-shake-%1").arg(m_state->shakeCount()));
        if (m_state->shakeCount() != m_shownShakes) {
            m_shownShakes = m_state->shakeCount();
            ui::shake(orderCard, {.duration = std::chrono::milliseconds(420), .amplitude = 7, .swings = 6});
        }
        return orderCard;
    }
    column->add(text(q.kind == IpQKind::conditions ? QStringLiteral("Нөхцөлийг сонго")
                                                   : QStringLiteral("Урвалыг сонго"),
                     AppText::display(13, {.color = m_accent.rgba(), .weight = 900})),
                ui::CrossAlign::Stretch);
    auto* options = new ui::Column;
    options->setSpacing(6);
    for (int i = 0; i < q.options.size(); ++i) {
        auto* choice = new ChoicePill(q.options[i], AppText::body(12, {.weight = 800}), 2, 12,
                                      QMarginsF(10, 6, 10, 6));
        choice->label()->setMinFontSize(8);
        const bool answered = m_state->answered();
        choice->setLook(simChoiceLook(simChoiceState(answered, i == q.answer, m_state->picked() == i)));
        choice->setObjectName(QStringLiteral("ip-opt-%1").arg(i));
        ui::setSemantics(choice, {.label = zirvel::tr(q.options[i]),
                                  .role = ui::SemanticsRole::Button,
                                  .enabled = !answered});
        if (!answered)
            choice->setOnTap([this, i] { m_state->pickOption(i); });
        options->add(choice, ui::CrossAlign::Stretch);
    }
    auto* scroll = new ui::ScrollView;
    scroll->setContent(options);
    column->addFlex(scroll, 1, ui::FlexFit::Tight, ui::CrossAlign::Stretch);
    return card(column);
}

QGraphicsWidget* IndustrialProcessSimulator::buildBottom()
{
    const IpProcess& process = m_state->process();
    auto* row = new ui::Row;
    row->setSpacing(8);
    row->setCrossAlign(ui::CrossAlign::Center);
    const TextStyle lineStyle = AppText::body(11.5, {.weight = 700});
    if (m_state->mode() == IpMode::quiz && !m_state->questions().empty()) {
        const auto total = m_state->questions().size();
        // Named as the score: a bare «0 / 6» under an order question's «0/5» reads as a second
        // count of the same stages.
        auto* score = pill(trArgs(QStringLiteral("Оноо: {0} / {1}"),
                                  {QString::number(m_state->score()), QString::number(total)}),
                           tint(m_accent, 0.25));
        score->setObjectName(QStringLiteral("ip-quiz-score"));
        row->add(score);
        QString message;
        quint32 colour = AppColors::ink;
        if (const auto& fb = m_state->feedback()) {
            message = zirvel::tr(*fb);
            colour = m_state->feedbackRight() ? kGreen : kRed;
        } else if (m_state->quizDone()) {
            message = zirvel::tr(QStringLiteral("Сорил дууслаа — «Дахин эхлэх» дарж давтаж болно."));
        } else {
            message = m_state->question()->prompt;
        }
        auto* line = text(message, AppText::body(12, {.color = colour, .weight = 800}), 2, 8);
        line->setObjectName(QStringLiteral("ip-quiz-line"));
        row->addFlex(line, 1, ui::FlexFit::Tight);
    } else if (m_state->mode() == IpMode::tune && process.equilibrium) {
        row->add(pill(QStringLiteral("Оновчтой"), QColor::fromRgba(0xFFFFD166), AppColors::ink, 116));
        auto* line = text(zirvel::tr(process.equilibrium->optimum) + QStringLiteral(". ") +
                              m_state->tuneCompare(),
                          lineStyle, 2, 8);
        line->setObjectName(QStringLiteral("ip-compare"));
        row->addFlex(line, 1, ui::FlexFit::Tight);
        row->add(text(process.equilibrium->deltaH.shown(), AppText::body(10.5, {.color = AppColors::inkSoft,
                                                                        .weight = 800})));
    } else {
        row->add(pill(numInText(process.product), tint(m_accent, 0.25), AppColors::ink, 116));
        auto* summary = simReadableText(zirvel::tr(process.summary), lineStyle,
                                        {.maxLines = 2, .minFontSize = 8,
                                         .tapKey = QStringLiteral("ip-summary")});
        row->addFlex(summary, 1, ui::FlexFit::Tight);
    }
    return card(row, Qt::white, 2.2, QMarginsF(10, 4, 10, 4));
}

QGraphicsWidget* industrialProcessPreview()
{
    auto* column = new ui::Column;
    column->setSpacing(8);
    column->setCrossAlign(ui::CrossAlign::Center);
    column->setMainAlign(ui::MainAlign::Center);
    column->add(text(QStringLiteral("N₂ + 3H₂ ⇌ 2NH₃"), AppText::display(24, {.weight = 900}), 1, 10));
    auto* pills = new ui::Row;
    pills->setSpacing(6);
    for (const QString& label : {QStringLiteral("450 °C"), QStringLiteral("300 бар"), QStringLiteral("Fe")})
        pills->add(pill(label, QColor::fromRgba(0xFFFFF4D6)));
    column->add(pills);
    column->add(text(QStringLiteral("Хаберийн процесс"), AppText::display(14, {.weight = 900}), 1, 8));
    auto* fit = new ui::SizedBox(QSizeF(-1, -1), column);
    fit->setObjectName(QStringLiteral("industrial-process-preview"));
    return fit;
}

}  // namespace zirvel::ip
