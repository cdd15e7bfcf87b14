#include "app/features/simulators/sims/exercise/view/ex_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/exercise/model/ex_chart_geometry.h"
#include "app/features/simulators/sims/exercise/model/ex_screen_texts.h"
#include "app/features/simulators/sims/exercise/model/ex_stage_values.h"
#include "app/features/simulators/sims/exercise/model/ex_texts.h"
#include "app/features/simulators/sims/exercise/view/ex_cell_painter.h"
#include "app/features/simulators/sims/exercise/view/ex_chart_painters.h"
#include "app/features/simulators/sims/exercise/view/ex_track_painter.h"
#include "app/features/simulators/sims/exercise/view/ex_wrist_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/text/text_scale.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace exercise;

namespace {

using namespace bio_names;

constexpr quint32 kGuess = 0xFFE05A24;

constexpr ExMode kModes[] = {ExMode::exercise, ExMode::muscle, ExMode::pulse};

struct Segment {
    QString label;  // source text, or a shown number
    bool on = false;
    std::function<void()> onTap;
    QString key;
    quint32 onColour = AppColors::ink;
};

QGraphicsWidget* segments(const QString& title, const std::vector<std::vector<Segment>>& rows, bool compact,
                          double rowHeight)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (!title.isEmpty())
        col->add(bioSized(bioFitText(zirvel::tr(title), compact ? 12.1 : 10, 900, kMuted, 1, 7), -1,
                          compact ? 16 : 14));
    std::vector<std::vector<QGraphicsWidget*>> parts;
    for (const auto& row : rows) {
        parts.emplace_back();
        for (const Segment& s : row)
            parts.back().push_back(new BioButton({.label = s.label,
                                                  .onTap = s.onTap,
                                                  .background = s.on ? s.onColour : (s.onTap ? AppColors::white : kCream),
                                                  .foreground = s.on ? AppColors::white : (s.onTap ? AppColors::ink : kMuted),
                                                  .fontSize = compact ? 12.1 : 10.5,
                                                  .maxLines = 2,
                                                  .key = s.key}));
    }
    col->add(new BioSegmentRows(parts, rowHeight));
    col->addSpacing(4);
    return col;
}

std::function<void()> when(bool on, std::function<void()> fn)
{
    return on ? std::move(fn) : std::function<void()>();
}

QString durLabel(int seconds)
{
    return seconds > 59 ? trArgs(src("{0} мин"), {QString::number(seconds / 60)})
                        : trArgs(src("{0} с"), {QString::number(seconds)});
}

QString countText(const std::optional<ExCount>& count)
{
    if (!count)
        return QStringLiteral("–");
    return QStringLiteral("%1 × 4 = %2").arg(count->counted).arg(count->counted * 4);
}

ExRecoverySeries recoverySeries(const ExPulseLab& lab, quint32 colour)
{
    ExRecoverySeries s;
    s.restBpm = lab.restBpm();
    for (const auto& [minute, count] : lab.afterCounts)
        s.minutes[minute] = count.counted * 4;
    s.colour = colour;
    return s;
}

}  // namespace

BioExerciseSimulator::BioExerciseSimulator(Simulator record, ExController::SoundSink sounds, bool ticking,
                                           QGraphicsItem* parent)
    : BioLabScreen(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<ExController>(m_record.slug, std::move(sounds), ticking))
{
    setObjectName(QStringLiteral("bio-exercise"));
    setEntryTitle(m_record.title);
    startFrame();
    connect(m_controller.get(), &ExController::changed, this, [this] { changed(); });
    connect(m_controller.get(), &ExController::frameDone, this, [this] { changed(); });
    connect(&ui::TextScale::instance(), &ui::TextScale::changed, this, [this] { changed(); });
}

BioExerciseSimulator::~BioExerciseSimulator() = default;

QString BioExerciseSimulator::titleFor(double width) const
{
    return exTitleFor(width);
}

bool BioExerciseSimulator::compactFor(double width, double height) const
{
    if (!std::isfinite(width) || !std::isfinite(height))
        return false;
    return std::min((width - 152) / 588, (height - 18) / 342) < 0.82;
}

QString BioExerciseSimulator::layoutKey() const
{
    // The stage's tile rows and equation cards are sized by the text scale.
    return QString::number(m_controller->layoutKey()) + QChar(0x1F) + QString::number(compact()) + QChar(0x1F) +
           QString::number(ui::TextScale::at(this));
}

QString BioExerciseSimulator::barKey() const
{
    const ExController& c = *m_controller;
    QStringList parts{exActionLabel(c), QString::number(c.actionEnabled()), QString::number(c.playing()),
                      QString::number(c.taskSolved()), QString::number(c.allTasksDone()),
                      QString::number(c.goalReached())};
    if (c.tasksOn() && !c.allTasksDone()) {
        if (const auto check = c.check())
            parts << exCheckHint(*check);
    }
    return parts.join(QChar(0x1F));
}

QString BioExerciseSimulator::controlsKey() const
{
    // The choices the controls show; the slider and the values are renewed in place.
    const ExController& c = *m_controller;
    QStringList parts{QString::number(int(c.mode()))};
    switch (c.mode()) {
    case ExMode::pulse:
        parts << QString::number(int(c.who())) << QString::number(c.canStartRun())
              << QString::number(c.canAutoCount()) << QString::number(c.canResetLab());
        break;
    case ExMode::muscle:
        break;
    case ExMode::exercise:
        parts << QString::number(int(c.activity())) << QString::number(c.durIndex())
              << QString::number(int(c.person())) << QString::number(c.guessWhich() ? int(*c.guessWhich()) : -1)
              << QString::number(c.guessWhy() ? int(*c.guessWhy()) : -1);
        break;
    }
    return parts.join(QChar(0x1F));
}

QString BioExerciseSimulator::valuesKey() const
{
    const ExController& c = *m_controller;
    QStringList parts;
    if (c.mode() == ExMode::pulse) {
        parts << countText(c.lab().lastCount) << QString::number(c.lab().restBpm().value_or(-1));
    } else if (c.mode() == ExMode::muscle) {
        const ExCell& cell = c.cell();
        for (int v : {cell.aerobicCount, cell.anaerobicCount, cell.atp, cell.lactic, cell.cleared})
            parts << QString::number(v);
    }
    return parts.join(QChar(0x1F));
}

void BioExerciseSimulator::refresh()
{
    if (m_bar && barKey() != m_barKey)
        m_bar->setChild(bottomBar());
    else if (m_hint)
        m_hint->setTextInPlace(exInfoText(*m_controller));
    if (m_step)
        m_step->setLabel(exStepLabel(*m_controller));
    if (m_controls && controlsKey() != m_controlsShown)
        m_controls->setChild(controls());
    else if (m_values && valuesKey() != m_valuesShown)
        m_values->setChild(values());
    if (m_o2)
        m_o2->setValueText(QStringLiteral("%1%").arg(std::lround(m_controller->cell().o2 * 100)));
    if (m_note && m_note->fullText() != exBodyNote(*m_controller))
        m_note->setTextInPlace(exBodyNote(*m_controller));
    renewPictures();
    renewStage();
}

void BioExerciseSimulator::renewPictures()
{
    const ExController& c = *m_controller;
    const ui::TextStyle label = AppText::body(compact() ? 12.1 : 11, {.color = AppColors::ink, .weight = 800}).toUi();
    const ui::TextStyle cellLabel = AppText::body(11, {.color = AppColors::ink, .weight = 900}).toUi();
    switch (c.mode()) {
    case ExMode::exercise: {
        if (m_top) {
            auto track = std::make_shared<ExTrackPainter>();
            track->activity = c.activityInForce();
            track->stride = c.stride();
            track->breath = c.breath();
            track->sweat = c.run().sweat;
            track->br = c.run().br;
            track->distance = c.distance();
            m_top->setPainter(track);
        }
        if (m_energy) {
            auto bar = std::make_shared<ExEnergyNowPainter>();
            const ExShares shares = c.run().shares();
            bar->segments = exEnergySegments(shares.pc, shares.anaerobic, shares.aerobic);
            m_energy->setPainter(bar);
        }
        if (m_bottom) {
            const ExRun& run = c.run();
            auto chart = std::make_shared<ExChartPainter>();
            chart->samples = run.samples;
            chart->span = exChartSpan(run.duration, run.time);
            chart->restHr = run.profile().restHr;
            if (run.phase != ExPhase::ready) {
                chart->exStart = 0;
                chart->exEnd = run.stopAt.value_or(run.time);
            }
            chart->style = label;
            m_bottom->setPainter(chart);
        }
        break;
    }
    case ExMode::muscle:
        // The ATP labels are 11 units of the board and never below 11 px on the screen (12.1 in
        // the compact layout): they are the numbers the learner reads off the picture.
        if (m_top)
            m_top->setPainter(std::make_shared<ExCellPainter>(c.cell(), cellLabel, compact() ? 12.1 : 11));
        break;
    case ExMode::pulse:
        if (m_top)
            m_top->setPainter(std::make_shared<ExWristPainter>(c.lab().clock, c.lab().beatTimes));
        if (m_bottom) {
            auto chart = std::make_shared<ExRecoveryPainter>();
            chart->series = {recoverySeries(c.lab(ExPerson::trained), kExPersonAColour),
                             recoverySeries(c.lab(ExPerson::untrained), kExPersonBColour)};
            chart->style = label;
            m_bottom->setPainter(chart);
        }
        break;
    }
}

QGraphicsWidget* BioExerciseSimulator::header()
{
    const ExController& c = *m_controller;
    QStringList labels;
    for (ExMode m : kModes)
        labels << exModeName(m);
    int current = 0;
    for (int i = 0; i < 3; ++i) {
        if (kModes[i] == c.mode())
            current = i;
    }
    const QString pill = c.tasksOn() ? trArgs(src("Даалгавар {0}/{1}"),
                                              {QString::number(c.allTasksDone() ? kExTaskCount : c.taskIndex() + 1),
                                               QString::number(kExTaskCount)})
                                     : zirvel::tr(src("Даалгаврууд"));
    return bioModeHeader(
        labels, current, [this](int i) { m_controller->setMode(kModes[size_t(i)]); }, pill, c.tasksOn(),
        [this] { m_controller->toggleTasks(); }, QStringLiteral("ex"), title().contains('\n') ? 4 : 10);
}

QGraphicsWidget* BioExerciseSimulator::body()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* bar = new SimSlot;
    bar->setChild(bottomBar());
    m_bar = bar;
    auto* column = new BioFootColumn(stage(), bar, 0.17, 48, 60);
    column->setObjectName(QStringLiteral("ex-stage-column"));
    if (m_controller->tasksOn())
        column->setFootGrowsTo(0.4);
    row->addFlex(column, 68);
    row->addSpacing(7);
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setObjectName(QStringLiteral("ex-controls"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setFillViewport(true);
    auto* controlsSlot = new SimSlot;
    controlsSlot->setChild(controls());
    m_controls = controlsSlot;
    scroll->setContent(controlsSlot);
    row->addFlex(new BioCard(scroll, QMarginsF(8, 8, 8, 8)), 30);
    return row;
}

double BioExerciseSimulator::stageText(double size) const
{
    return compact() ? std::max(size, 12.1) : size;
}

double BioExerciseSimulator::stageLeast() const
{
    // Long words (Russian "Молочная кислота" in a tile, a zoomed window's key line) shrink further
    // rather than lose their end; the compact layout keeps every text at 12.1.
    return compact() ? 12.1 : 7;
}

FitText* BioExerciseSimulator::liveText(std::function<QString()> value, double size, int weight, quint32 colour,
                                        const QString& key, int lines, Qt::Alignment align)
{
    FitText* text = bioFitText(value(), stageText(size), weight, colour, lines, stageLeast(), align);
    if (!key.isEmpty())
        text->setObjectName(key);
    m_renew.push_back([text, value = std::move(value)] {
        const QString now = value();
        if (text->text() != now)
            text->setText(now);
    });
    return text;
}

QGraphicsWidget* BioExerciseSimulator::legendRow(const std::vector<std::pair<quint32, const char*>>& items,
                                                 bool boxes, const QString& key)
{
    // The items stand side by side while they fit at their size, else one above the other; only
    // an item wider than the whole row shrinks.
    auto* row = new ui::Flow;
    row->setObjectName(key);
    row->setSpacing(10);
    row->setCrossAlign(ui::CrossAlign::Center);
    for (const auto& [colour, label] : items) {
        auto* item = new ui::Row;
        item->setSpacing(4);
        item->setCrossAlign(ui::CrossAlign::Center);
        const ui::BoxStyle marker = boxes ? simBox(bioColour(colour), bioColour(AppColors::ink), 1, 2)
                                          : simBox(bioColour(colour), Qt::transparent, 0, 1.75);
        item->add(bioSized(simCard(nullptr, marker, {}), boxes ? 9 : 12, boxes ? 9 : 3.5));
        item->addFlex(bioFitText(zirvel::tr(src(label)), stageText(11), 800, kNote, 1, compact() ? 12.1 : 7), 1);
        row->add(bioSized(item, -1, stageText(11) + 6));
    }
    return row;
}

QGraphicsWidget* BioExerciseSimulator::chartBox()
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(2);
    col->add(legendRow({{kExHeartColour, "Цохилт"}, {kExBreathColour, "Амьсгал"}}, false,
                       QStringLiteral("ex-legend")));
    m_bottom = bioPainterView(std::make_shared<ExChartPainter>(), QStringLiteral("ex-chart"));
    col->addFlex(m_bottom.data(), 1);
    col->add(legendRow({{kExLacticColour, "Сүүний хүчил"}, {kExAnaerobicColour, "Анаэроб"}}, true,
                       QStringLiteral("ex-legend-energy")));
    col->add(legendRow({{kExPcColour, "Креатинфосфат"}, {kExBreathColour, "Аэроб"}}, true,
                       QStringLiteral("ex-legend-energy-2")));
    return bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink, 0.3), 1, 8, QMarginsF(6, 4, 6, 4));
}

QGraphicsWidget* BioExerciseSimulator::exerciseStage()
{
    const double rowHeight = 33 * ui::TextScale::at(this);
    auto* left = new ui::Column;
    left->setCrossAlign(ui::CrossAlign::Stretch);
    left->setSpacing(4);
    m_top = bioPainterView(std::make_shared<ExTrackPainter>(), QStringLiteral("ex-scene"));
    // Breath puffs and sweat drops of a tall runner reach past the scene's top; they are cut at
    // its edge, where the next frame's repaint reaches.
    m_top->setFlag(QGraphicsItem::ItemClipsToShape);
    m_energy = bioPainterView(std::make_shared<ExEnergyNowPainter>(), QStringLiteral("ex-energy-now"), {40, 9});
    auto* scene = new ui::Stack;
    scene->add(m_top.data());
    scene->add(new ui::Padding(QMarginsF(4, 0, 4, 4), bioSized(m_energy.data(), -1, 9)), Qt::AlignBottom);
    left->addFlex(scene, 1);
    const std::array<ExTile, 6> tiles = exTiles(m_controller->run());
    for (size_t r = 0; r < 3; ++r) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->setSpacing(4);
        for (size_t i = 2 * r; i < 2 * r + 2; ++i) {
            const ExTile& tile = tiles[i];
            auto* box = new ui::Column;
            box->setCrossAlign(ui::CrossAlign::Stretch);
            box->addFlex(bioFitText(zirvel::tr(src(tile.label)), stageText(10.6), 800, kNote, 1, stageLeast(),
                                    Qt::AlignLeft | Qt::AlignVCenter),
                         1);
            box->addFlex(new ui::SteadyBox(liveText([this, i] { return exTiles(m_controller->run())[i].value; },
                                                    11, 900, AppColors::ink, QString::fromLatin1(tile.key), 1,
                                                    Qt::AlignLeft | Qt::AlignVCenter)),
                         1);
            row->addFlex(bioBoxed(box, bioColour(AppColors::white), bioColour(tile.colour), 1.3, 6,
                                  QMarginsF(5, 0, 5, 1)),
                         1);
        }
        // A tile's value changes its width every few frames: the row keeps that to itself.
        left->add(new ui::SteadyBox(bioSized(row, -1, rowHeight)));
    }
    auto* cols = new ui::Row;
    cols->setCrossAlign(ui::CrossAlign::Stretch);
    cols->setSpacing(6);
    // A compact window gives the tiles the larger half: their words keep their size there, while
    // the chart and its legends can shrink.
    cols->addFlex(left, compact() ? 3 : 1);
    cols->addFlex(chartBox(), compact() ? 2 : 1);
    return cols;
}

QGraphicsWidget* BioExerciseSimulator::muscleStage()
{
    const double cardHeight = 33 * ui::TextScale::at(this);
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(4);
    m_top = bioPainterView(std::make_shared<ExCellPainter>(m_controller->cell(), ui::TextStyle{}, std::nullopt),
                           QStringLiteral("ex-cell"));
    col->addFlex(m_top.data(), 1);
    col->add(legendRow({{kExLacticColour, "Глюкоз"},
                        {kExLacticColour, "Сүүний хүчил"},
                        {AppColors::white, "Хүчилтөрөгч"},
                        {0xFFF4C59A, "Митохондри"}},
                       true, QStringLiteral("ex-cell-legend")));
    const auto card = [&](const char* text, ExFate fate, const char* key) {
        const auto lit = [this, fate] { return exLitEquation(m_controller->cell()) == fate; };
        const auto look = [](bool on) {
            return on ? simBox(bioColour(kCream), bioColour(AppColors::ink), 1.5, 8)
                      : simBox(bioColour(AppColors::white), bioColour(AppColors::ink, 0.25), 1.5, 8);
        };
        FitText* label = bioFitText(zirvel::tr(src(text)), stageText(11), 800, lit() ? AppColors::ink : kMuted, 2,
                                    stageLeast(), Qt::AlignLeft | Qt::AlignVCenter);
        label->setObjectName(QString::fromLatin1(key) + QStringLiteral("-text"));
        DecoratedBox* box = simCard(new ui::SteadyBox(label), look(lit()), QMarginsF(7, 1, 7, 1));
        box->setObjectName(QString::fromLatin1(key));
        m_renew.push_back([box = QPointer<DecoratedBox>(box), label, lit, look] {
            if (!box)
                return;
            const bool on = lit();
            if (box->boxStyle() != look(on))
                box->setBoxStyle(look(on));
            const quint32 colour = on ? AppColors::ink : kMuted;
            if (label->style().color != colour)
                label->setStyle(label->style().withColor(colour));
        });
        col->add(bioSized(box, -1, cardHeight));
    };
    card("Аэроб (30–32\u00A0ГФА): глюкоз + хүчилтөрөгч → нүүрсхүчлийн хий + ус", ExFate::aerobic, "ex-eq-aer");
    card("Анаэроб (2\u00A0ГФА): глюкоз → сүүний хүчил", ExFate::anaerobic, "ex-eq-ana");
    return col;
}

QGraphicsWidget* BioExerciseSimulator::pulseTableAndChart()
{
    const double size = stageText(11);
    const double cellHeight = size + 9;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(2);
    const auto cellBox = [&](QGraphicsWidget* content) {
        return simCard(content, simBox(Qt::transparent, Qt::transparent, 0, 4), QMarginsF(1, 0, 1, 0));
    };
    // Head: the rest column and minutes 0 to 8 after the run.
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Stretch);
    head->add(bioSized(new ui::Column, size + 8, -1));
    // The rest column is twice a minute's: its head is a word, not a digit.
    head->addFlex(cellBox(bioFitText(zirvel::tr(src("Тайв.")), size, 800, kMuted, 1, stageLeast(), Qt::AlignCenter)),
                  2);
    for (int m = 0; m < kExLabMinutes; ++m)
        head->addFlex(cellBox(bioFitText(QString::number(m), size, 800, kMuted, 1, stageLeast(), Qt::AlignCenter)),
                      1);
    col->add(bioSized(head, -1, cellHeight));
    const auto row = [&](ExPerson person, const char* label, quint32 colour, const QString& key) {
        auto* r = new ui::Row;
        r->setCrossAlign(ui::CrossAlign::Stretch);
        r->add(bioSized(bioFitText(zirvel::tr(src(label)), size, 900, colour, 1, stageLeast(), Qt::AlignCenter),
                        size + 8, -1));
        const auto values = [this, person] {
            return exTableRow(m_controller->lab(person), m_controller->who() == person);
        };
        r->addFlex(bioKeyed(cellBox(new ui::SteadyBox(
                                liveText([values] { return values().rest; }, 11, 900, AppColors::ink, {}))),
                            key + QStringLiteral("-rest")),
                   2);
        for (int m = 0; m < kExLabMinutes; ++m) {
            DecoratedBox* cell = cellBox(new ui::SteadyBox(
                liveText([values, m] { return values().minutes[size_t(m)]; }, 11, 900, AppColors::ink, {})));
            cell->setObjectName(key + QStringLiteral("-%1").arg(m));
            const auto look = [](bool hi) {
                return simBox(hi ? bioColour(kCream) : QColor(Qt::transparent),
                              hi ? bioColour(AppColors::ink, 0.35) : QColor(Qt::transparent), 1, 4);
            };
            cell->setBoxStyle(look(values().next == m));
            m_renew.push_back([cell = QPointer<DecoratedBox>(cell), values, m, look] {
                if (cell && cell->boxStyle() != look(values().next == m))
                    cell->setBoxStyle(look(values().next == m));
            });
            r->addFlex(cell, 1);
        }
        col->add(bioSized(r, -1, cellHeight));
    };
    row(ExPerson::trained, "А", kExPersonAColour, QStringLiteral("ex-a"));
    row(ExPerson::untrained, "Б", kExPersonBColour, QStringLiteral("ex-b"));
    col->add(bioSized(bioKeyed(bioFitText(trArgs(src("Тайв. — тайван · 0–{0} — минут · удаа/мин"),
                                                 {QString::number(kExLabMinutes - 1)}),
                                          stageText(10.6), 700, kMuted, 1, stageLeast()),
                               QStringLiteral("ex-table-key")),
                      -1, stageText(10.6) + 6));
    m_bottom = bioPainterView(std::make_shared<ExRecoveryPainter>(), QStringLiteral("ex-recovery-chart"));
    col->addFlex(m_bottom.data(), 1);
    return bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink, 0.3), 1, 8, QMarginsF(6, 4, 6, 4));
}

QGraphicsWidget* BioExerciseSimulator::pulseStage()
{
    auto* left = new ui::Column;
    left->setCrossAlign(ui::CrossAlign::Stretch);
    left->setSpacing(4);
    left->add(bioKeyed(bioBoxed(new ui::SteadyBox(liveText([this] { return exWindowChip(*m_controller); }, 11, 900,
                                                           AppColors::ink, QStringLiteral("ex-window-text"))),
                                bioColour(AppColors::white, 0.92), bioColour(AppColors::ink, 0.45), 1.3, 12,
                                QMarginsF(6, 2, 6, 2)),
                       QStringLiteral("ex-window")));
    m_top = bioPainterView(std::make_shared<ExWristPainter>(0.0, std::vector<double>{}), QStringLiteral("ex-wrist-picture"));
    // The wrist and the button count a beat as the finger lands, not when it lifts: a learner
    // tapping along with a pulse keeps time with the press.
    auto* wrist = new ui::GestureArea;
    wrist->setObjectName(QStringLiteral("ex-wrist"));
    wrist->setContent(m_top.data());
    wrist->setTapOnPointerDown(true);
    wrist->setOnTapDown([this](QPointF) { m_controller->tapBeat(); });
    wrist->setOnTap([] {});
    left->addFlex(wrist, 1);

    const auto counting = [this] { return m_controller->lab().counting; };
    const auto look = [](bool on) {
        return on ? simBox(bioColour(kGuess), bioColour(AppColors::ink), 1.5, 10, 3)
                  : simBox(bioColour(kCream), bioColour(kMuted, 0.6), 1.5, 10);
    };
    FitText* plusText = bioFitText(QStringLiteral("+1"), 15, 900, kMuted, 1, stageLeast(), Qt::AlignCenter);
    plusText->setStyle(AppText::display(stageText(15), {.color = kMuted, .weight = 900}));
    plusText->setObjectName(QStringLiteral("ex-plus-text"));
    DecoratedBox* plusBox = simCard(new ui::SteadyBox(plusText), look(false), QMarginsF(4, 2, 4, 2));
    const auto renewPlus = [this, counting, look, plusBox = QPointer<DecoratedBox>(plusBox), plusText] {
        if (!plusBox)
            return;
        const bool on = counting();
        if (plusBox->boxStyle() != look(on))
            plusBox->setBoxStyle(look(on));
        const QString text = on ? QStringLiteral("+1 · %1").arg(m_controller->lab().taps) : QStringLiteral("+1");
        if (plusText->text() != text)
            plusText->setText(text);
        const quint32 colour = on ? AppColors::white : kMuted;
        if (plusText->style().color != colour)
            plusText->setStyle(plusText->style().withColor(colour));
    };
    renewPlus();
    m_renew.push_back(renewPlus);
    auto* plus = new ui::GestureArea;
    plus->setObjectName(QStringLiteral("ex-plus"));
    plus->setContent(plusBox);
    plus->setTapOnPointerDown(true);
    plus->setOnTapDown([this](QPointF) { m_controller->tapBeat(); });
    plus->setOnTap([] {});
    left->add(bioSized(plus, -1, compact() ? 40 : 36));

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->setSpacing(6);
    row->addFlex(left, compact() ? 27 : 30);
    row->addFlex(pulseTableAndChart(), compact() ? 73 : 70);
    return row;
}

QGraphicsWidget* BioExerciseSimulator::stage()
{
    const ExController& c = *m_controller;
    m_renew.clear();
    m_top = nullptr;
    m_bottom = nullptr;
    m_energy = nullptr;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(4);
    auto* head = new ui::Row;
    head->setSpacing(6);
    head->setCrossAlign(ui::CrossAlign::Center);
    // The title stands first: the step chip's clock changes its width every second, and a title
    // after it would slide along. The chip's label is renewed in place, and the steady box keeps
    // its change of width to this row.
    if (compact())
        head->addStretch(1);
    else
        head->addFlex(bioFitText(exStageTitle(c), 11, 900, AppColors::ink, 2, 7), 1);
    auto* step = new BioChip(exStepLabel(c), true);
    m_step = step;
    head->add(bioKeyed(step, QStringLiteral("ex-step")));
    auto* example = new BioChip(zirvel::tr(src("тоо — загварын жишээ")), false, kMuted);
    example->setDashed(true);
    head->add(bioKeyed(example, QStringLiteral("ex-example")));
    col->add(new ui::SteadyBox(bioSized(head, -1, compact() ? 28 : 24)));
    switch (c.mode()) {
    case ExMode::exercise:
        col->addFlex(exerciseStage(), 1);
        break;
    case ExMode::muscle:
        col->addFlex(muscleStage(), 1);
        break;
    case ExMode::pulse:
        col->addFlex(pulseStage(), 1);
        break;
    }
    renewPictures();
    return bioKeyed(new BioCard(col, QMarginsF(8, 6, 8, 6), 0xFFFFFBF4), QStringLiteral("ex-stage"));
}

void BioExerciseSimulator::renewStage()
{
    for (const auto& renew : m_renew)
        renew();
}

QGraphicsWidget* BioExerciseSimulator::values()
{
    const ExController& c = *m_controller;
    m_valuesShown = valuesKey();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const double size = compact() ? 12.1 : 10.5;
    const auto row = [&](const char* label, const QString& value, const QString& key) {
        auto* r = new ui::Row;
        r->setCrossAlign(ui::CrossAlign::Center);
        r->addFlex(bioFitText(zirvel::tr(src(label)), size, 800, kNote, 1, 7), 1);
        r->add(bioKeyed(bioFitText(value, size, 900, AppColors::ink, 1, 7, Qt::AlignRight | Qt::AlignVCenter), key));
        col->add(bioSized(r, -1, size + 7));
    };
    if (c.mode() == ExMode::pulse) {
        row("Сүүлд", countText(c.lab().lastCount), QStringLiteral("ex-pulse-values-0"));
        const auto rest = c.lab().restBpm();
        row("Тайван", rest ? QString::number(*rest) : QStringLiteral("–"), QStringLiteral("ex-pulse-values-1"));
    } else {
        const ExCell& cell = c.cell();
        row("Глюкоз: аэроб", QString::number(cell.aerobicCount), QStringLiteral("ex-cell-values-0"));
        row("Глюкоз: анаэроб", QString::number(cell.anaerobicCount), QStringLiteral("ex-cell-values-1"));
        row("ГФА үүссэн", QString::number(cell.atp), QStringLiteral("ex-cell-values-2"));
        row("Сүүний хүчил", QString::number(cell.lactic), QStringLiteral("ex-cell-values-3"));
        row("Зайлуулсан", QString::number(cell.cleared), QStringLiteral("ex-cell-values-4"));
    }
    return bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink, 0.3), 1, 8, QMarginsF(6, 3, 6, 3));
}

QGraphicsWidget* BioExerciseSimulator::controls()
{
    ExController& c = *m_controller;
    const bool compact = this->compact();
    const double rowHeight = compact ? 30 : 27;
    m_controlsShown = controlsKey();
    m_o2 = nullptr;
    m_values = nullptr;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    QString note;
    const auto addValues = [&](const char* title) {
        if (title)
            col->add(bioSized(bioFitText(zirvel::tr(src(title)), compact ? 12.1 : 10, 900, kMuted, 1, 7), -1,
                              compact ? 16 : 14));
        auto* slot = new SimSlot;
        slot->setChild(values());
        m_values = slot;
        col->add(slot);
        col->addSpacing(4);
    };
    switch (c.mode()) {
    case ExMode::pulse: {
        col->add(segments(src("ХЭНИЙГ ХЭМЖИХ"),
                          {{{src("А: дасгалтай"), c.who() == ExPerson::trained,
                             [this] { m_controller->setWho(ExPerson::trained); }, QStringLiteral("ex-who-a")},
                            {src("Б: дасгалгүй"), c.who() == ExPerson::untrained,
                             [this] { m_controller->setWho(ExPerson::untrained); }, QStringLiteral("ex-who-b")}}},
                          compact, rowHeight));
        // The step buttons are enabled by the lab's state; their rows are renewed with the values.
        col->add(segments(src("АЛХАМ"),
                          {{{src("4\u00A0минут гүйх"), false, when(c.canStartRun(), [this] { m_controller->startRun(); }),
                             QStringLiteral("ex-run")}},
                           {{src("Найз тоолно"), false, when(c.canAutoCount(), [this] { m_controller->autoCount(); }),
                             QStringLiteral("ex-auto")}},
                           {{src("Шинээр"), false, when(c.canResetLab(), [this] { m_controller->resetLab(); }),
                             QStringLiteral("ex-pulse-reset")}}},
                          compact, rowHeight));
        addValues(nullptr);
        note = src("Бугуйн дотор талд эрхий хурууны харалдаа долоовор, дунд хуруугаа зөөлөн дарж тоолно.");
        break;
    }
    case ExMode::muscle: {
        const double o2 = c.cell().o2;
        m_o2 = new BioSlider({.label = src("Хүчилтөрөгч"),
                                .valueText = QStringLiteral("%1%").arg(std::lround(o2 * 100)),
                                .value = o2 * 100,
                                .min = 0,
                                .max = 100,
                                .divisions = 10,
                                .onChanged = [this](double v) { m_controller->setOxygen(v / 100); },
                                .keyText = QStringLiteral("ex-o2")});
        col->add(m_o2.data());
        col->addSpacing(4);
        addValues("ТООЛУУР");
        col->add(segments({}, {{{src("Эхнээс"), false, [this] { m_controller->resetCell(); },
                                 QStringLiteral("ex-cell-reset")}}},
                          compact, rowHeight));
        note = src("Хүний эсэд спирт үүсдэггүй — сүүний хүчил. Тоолуур аэроб глюкоз бүрд 32\u00A0ГФА нэмнэ.");
        break;
    }
    case ExMode::exercise: {
        const auto act = [&](ExActivity a, const char* key) {
            return Segment{exActivityName(a), c.activity() == a, [this, a] { m_controller->setActivity(a); },
                           QString::fromLatin1(key)};
        };
        col->add(segments(src("ҮЙЛДЭЛ"),
                          {{act(ExActivity::walk, "ex-act-walk"), act(ExActivity::jog, "ex-act-jog")},
                           {act(ExActivity::fast, "ex-act-fast"), act(ExActivity::sprint, "ex-act-sprint")}},
                          compact, rowHeight));
        std::vector<Segment> durs;
        const std::vector<int> list = exDurations(c.activity());
        for (int i = 0; i < int(list.size()); ++i)
            durs.push_back({durLabel(list[size_t(i)]), c.durIndex() == i, [this, i] { m_controller->setDurIndex(i); },
                            QStringLiteral("ex-dur-%1").arg(i)});
        col->add(segments(src("ХУГАЦАА"), {durs}, compact, rowHeight));
        col->add(segments(src("ХҮН"),
                          {{{exPersonName(ExPerson::untrained), c.person() == ExPerson::untrained,
                             [this] { m_controller->setPerson(ExPerson::untrained); },
                             QStringLiteral("ex-person-untrained")},
                            {exPersonName(ExPerson::trained), c.person() == ExPerson::trained,
                             [this] { m_controller->setPerson(ExPerson::trained); },
                             QStringLiteral("ex-person-trained")}}},
                          compact, rowHeight));
        const auto which = [&](ExGuessWhich w, const char* key) {
            return Segment{exGuessWhichName(w), c.guessWhich() == w, [this, w] { m_controller->setGuessWhich(w); },
                           QString::fromLatin1(key), kGuess};
        };
        const auto why = [&](ExGuessWhy w, const char* key) {
            return Segment{exGuessWhyName(w), c.guessWhy() == w, [this, w] { m_controller->setGuessWhy(w); },
                           QString::fromLatin1(key), kGuess};
        };
        col->add(segments(src("ТААМАГ: ИХ ХЭВЭЭР?"),
                          {{which(ExGuessWhich::breathing, "ex-which-breathing"),
                            which(ExGuessWhich::demand, "ex-which-demand")}},
                          compact, rowHeight));
        col->add(segments(src("ЯАГААД?"),
                          {{why(ExGuessWhy::repay, "ex-why-repay"), why(ExGuessWhy::working, "ex-why-working")}},
                          compact, rowHeight));
        break;
    }
    }
    // The note takes what the controls leave, at the foot of the card.
    col->addStretch(1);
    // The exercise note follows the runner and is renewed in place.
    const bool followsRun = c.mode() == ExMode::exercise;
    const QString shown = followsRun ? exBodyNote(c) : zirvel::tr(note);
    auto* text = simBarText(shown, AppText::body(compact ? 12.1 : 10, {.color = kNote, .weight = 800}), 6,
                            compact ? 12.1 : 8, 1, QStringLiteral("ex-note"));
    m_note = followsRun ? text : nullptr;
    QPointer<SimFittedText> read = text;
    col->add(new BioReadableTap([read, shown] { return simReadablePage({read ? read->fullText() : shown}); }, text,
                                QStringLiteral("ex-note-open")));
    return col;
}

BioTaskState BioExerciseSimulator::taskState() const
{
    const ExController& c = *m_controller;
    BioTaskState s{.index = c.taskIndex(),
                   .count = kExTaskCount,
                   .done = c.allTasksDone(),
                   .solved = c.taskSolved(),
                   .next = [this] { m_controller->nextTask(); },
                   .restart = [this] { m_controller->restartTasks(); }};
    if (!s.done) {
        if (const auto task = c.currentTask()) {
            s.text = exTaskText(*task);
            s.solvedText = exSuccessText(c, *task);
            if (!s.solved) {
                if (const auto check = c.check())
                    s.hint = exCheckHint(*check);
            }
        }
    }
    return s;
}

QGraphicsWidget* BioExerciseSimulator::bottomBar()
{
    ExController& c = *m_controller;
    m_barKey = barKey();
    m_hint = nullptr;
    QGraphicsWidget* left = nullptr;
    if (c.tasksOn()) {
        const BioTaskLook look = compact() ? BioTaskLook{12.1, 12.1, 12.1, 12.1, 12.1} : BioTaskLook{};
        left = bioTaskColumn([this] { return taskState(); }, look, QStringLiteral("ex"));
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(kitIcon(c.goalReached() ? KitIcon::check : KitIcon::infoOutline, 18,
                         c.goalReached() ? kGreen : kBlue));
        row->addSpacing(6);
        auto* hint = simBarText(exInfoText(c), AppText::body(compact() ? 12.1 : 11, {.color = AppColors::ink, .weight = 800}),
                                3, compact() ? 12.1 : 8, 1, QStringLiteral("ex-hint"));
        m_hint = hint;
        row->addFlex(hint, 1);
        row->addSpacing(2);
        row->add(new SimReadableIcon(22));
        left = new BioReadableTap(
            [this] {
                SimReadableContent page = simReadablePage({exInfoText(*m_controller)});
                page.heading = zirvel::tr(src("ЯВЦ"));
                return page;
            },
            row, QStringLiteral("ex-hint-open"));
    }
    auto* box = bioBarMessageBox(left, c.tasksOn(), compact());

    auto* actions = new ui::Row;
    actions->setCrossAlign(ui::CrossAlign::Stretch);
    if (c.tasksOn() && c.taskSolved() && !c.allTasksDone()) {
        const bool last = c.taskIndex() + 1 >= kExTaskCount;
        actions->addFlex(new BioButton({.label = last ? src("Дуусгах") : src("Дараагийн даалгавар ›"),
                                        .onTap = [this] { m_controller->nextTask(); },
                                        .background = AppColors::yellow,
                                        .fontSize = compact() ? 12.1 : 11,
                                        .maxLines = 2,
                                        .key = QStringLiteral("ex-task-next"),
                                        .wholeWords = true}),
                         1);
    } else {
        const QString label = exActionLabel(c);
        actions->addFlex(new BioButton({.label = label,
                                        .onTap = when(c.actionEnabled(), [this] { m_controller->action(); }),
                                        .background = c.playing() ? AppColors::white
                                                                  : (c.actionEnabled() ? AppColors::yellow : kCream),
                                        .foreground = c.actionEnabled() ? AppColors::ink : kMuted,
                                        .fontSize = compact() ? 12.1 : 11.5,
                                        .maxLines = label.contains(' ') ? 2 : 1,
                                        .key = QStringLiteral("ex-action"),
                                        .wholeWords = true}),
                         1);
    }
    const bool compact = this->compact();
    return new BioBarRow(box, actions, [compact](double width) {
        return std::min(width * 0.24, compact ? 112.0 : 104.0);
    });
}

QGraphicsWidget* bioExercisePreview()
{
    return bioPreviewView(std::make_shared<ExPreviewPainter>(), QStringLiteral("ex-preview"));
}

}  // namespace zirvel
