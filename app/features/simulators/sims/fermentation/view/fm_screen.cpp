#include "app/features/simulators/sims/fermentation/view/fm_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/fermentation/view/fm_graph_paint.h"
#include "app/features/simulators/sims/fermentation/view/fm_vessel_paint.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace fm;

namespace {

using namespace bio_names;

constexpr quint32 kStage = 0xFFFFFBF4;
constexpr quint32 kTint = 0xFFFFF3C4;

QString fmTitle(double width)
{
    return width - 152 >= 760 ? src("Амьсгал ба исгэлтийн лаб") : src("Амьсгал ба\nисгэлтийн лаб");
}

// One row of segments: a label above, the choices below; the chosen one yellow.
struct Segment {
    QString label;  // source text, or a shown number
    bool on = false;
    std::function<void()> onTap;
    QString key;
};

// `perLine` (when set) puts that many segments on each line: three long choices take two lines
// instead of one line each.
QGraphicsWidget* segmentRow(const QString& title, const std::vector<Segment>& segments, bool compact,
                            bool enabled, int perLine = 0)
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(bioSized(bioFitText(zirvel::tr(title), compact ? 12.1 : 10, 900, kMuted, 1, 7), -1, compact ? 16 : 13));
    std::vector<std::vector<QGraphicsWidget*>> rows(1);
    for (const Segment& s : segments) {
        if (perLine > 0 && int(rows.back().size()) == perLine)
            rows.emplace_back();
        rows.back().push_back(new BioButton({.label = s.label,
                                     // A locked choice still answers a tap: the lab says why it does not change.
                                     .onTap = s.onTap,
                                     .background = s.on ? AppColors::yellow : (enabled ? AppColors::white : kCream),
                                     .foreground = enabled || s.on ? AppColors::ink : kMuted,
                                     .fontSize = compact ? 12.1 : 10.5,
                                     .key = s.key}));
    }
    col->add(new BioSegmentRows(rows, compact ? 30 : 24));
    return col;
}

}  // namespace

BioFermentationSimulator::BioFermentationSimulator(Simulator record, FmController::SoundSink sounds,
                                                   QGraphicsItem* parent)
    : BioLabScreen(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<FmController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-fermentation"));
    setEntryTitle(m_record.title);
    startFrame();
    follow(m_controller.get(), &FmController::changed);
}

BioFermentationSimulator::~BioFermentationSimulator() = default;

QString BioFermentationSimulator::titleFor(double width) const
{
    return fmTitle(width);
}

bool BioFermentationSimulator::compactFor(double width, double height) const
{
    return ccCompactFor(width, height);
}

QString BioFermentationSimulator::layoutKey() const
{
    const FmController& c = *m_controller;
    const FmLab& l = c.lab();
    QStringList parts{QString::number(int(c.mode())),
                      QString::number(compact()),
                      QString::number(int(c.view())),
                      QString::number(c.selected()),
                      QString::number(c.fast()),
                      QString::number(l.editable()),
                      QString::number(l.run),
                      QString::number(c.tasksOn()),
                      QString::number(c.taskIndex()),
                      QString::number(c.tasksDone()),
                      l.verdict()};
    for (int i : l.pair)
        parts << QString::number(i);
    // The settings of every vessel of the shown lab.
    for (int i = 0; i < kFmVessels; ++i)
        parts << c.cellData(i).name << c.cellData(i).cap << c.cellData(i).cap2;
    if (c.mode() == FmMode::yeast)
        parts << QString::number(c.yeast().repeats) << QString::number(c.yeast().tempNow(c.selected()));
    return parts.join(QChar(0x1F));
}

QString BioFermentationSimulator::barKey() const
{
    const FmController& c = *m_controller;
    QStringList parts{QString::number(c.limeEnabled()), QString::number(c.hasDiscovery()),
                      QString::number(c.taskSolved()), c.actionLabel()};
    if (c.tasksOn()) {
        if (!c.tasksDone()) {
            if (const auto task = c.currentTask())
                parts << c.check(*task).hint.value_or(QString());
        }
    }
    // The free hint is written in place: after a discovery its numbers run on with the lab.
    return parts.join(QChar(0x1F));
}

void BioFermentationSimulator::refresh()
{
    const FmController& c = *m_controller;
    if (m_bar && barKey() != m_barKey)
        m_bar->setChild(bottomBar());
    else if (m_hint)
        m_hint->setTextInPlace(c.freeHint());
    if (m_note && c.panelNote() != m_noteShown)
        m_note->setChild(note());
    if (m_notice && c.notice().value_or(QString()) != m_noticeShown)
        m_notice->setChild(notice());
    for (int i = 0; i < int(m_vessels.size()); ++i) {
        if (m_vessels[size_t(i)])
            m_vessels[size_t(i)]->setPainter(vesselPainter(i));
    }
    for (int i = 0; i < int(m_values.size()); ++i) {
        const FmCellData d = c.cellData(i);
        if (m_values[size_t(i)] && m_values[size_t(i)]->text() != d.value)
            m_values[size_t(i)]->setText(d.value);
        if (i < int(m_reps.size()) && m_reps[size_t(i)] && d.reps && m_reps[size_t(i)]->text() != *d.reps)
            m_reps[size_t(i)]->setText(*d.reps);
    }
    // The legend, table, chip and slider are renewed only when what they show has moved.
    QString shown;
    if (m_graph) {
        const FmGraphData data = c.graphData();
        m_graph->setPainter(std::make_shared<FmGraphPainter>(data.series, fmGraphAxes(data, c.lab().time, compact())));
        shown = data.values.join(QChar(0x1F)) + QChar(0x1F) + QString::number(data.marks.size());
    }
    if (m_legend && shown != m_legendShown) {
        m_legendShown = shown;
        m_legend->setChild(legend());
    }
    if (m_table)
        m_table->setChild(table());
    const QString time = c.timeText();
    if (m_time && time != m_timeShown) {
        m_timeShown = time;
        m_time->setChild(timeChip());
    }
    // The slider moves by whole steps of 1/400 of its length.
    const int step = int(std::lround(400 * c.lab().time / std::max(1.0, fmSliderSteps(c.mode()).max)));
    if (m_slider && (step != m_sliderStep || time != m_sliderTime)) {
        m_sliderStep = step;
        m_sliderTime = time;
        // The slider is renewed in place; a held thumb keeps its place under the pointer.
        if (holding() && m_timeSlider)
            m_timeSlider->setValueText(time);
        else if (m_timeSlider)
            m_timeSlider->setValue(c.lab().time, time);
        else
            m_slider->setChild(slider());
    }
}

QGraphicsWidget* BioFermentationSimulator::header()
{
    QStringList labels;
    for (FmMode m : kFmModes)
        labels << src(fmModeLabel(m));
    return bioModeHeader(
        labels, int(m_controller->mode()), [this](int i) { m_controller->setMode(kFmModes[size_t(i)]); },
        m_controller->taskPillText(), m_controller->tasksOn(), [this] { m_controller->toggleTasks(); },
        QStringLiteral("fm"));
}

QGraphicsWidget* BioFermentationSimulator::body()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* bar = new SimSlot;
    bar->setChild(bottomBar());
    m_bar = bar;
    auto* column = new BioFootColumn(stage(), bar, 0.15, 46, 58);
    column->setObjectName(QStringLiteral("fm-stage-column"));
    if (m_controller->tasksOn())
        column->setFootGrowsTo(0.4);
    row->addFlex(column, 68);
    row->addSpacing(7);
    // The panel scrolls where a zoomed or small window leaves it too little height; the note
    // then takes the room the controls leave.
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setObjectName(QStringLiteral("fm-controls"));
    scroll->setFillViewport(true);
    // Its bar stays shown while there is more below, so a learner sees that it scrolls.
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    scroll->setContent(controls());
    row->addFlex(new BioCard(scroll, QMarginsF(8, 8, 8, 8)), 30);
    return row;
}

QGraphicsWidget* BioFermentationSimulator::timeChip()
{
    return bioKeyed(new BioChip(m_controller->timeText(), true), QStringLiteral("fm-time"));
}

QGraphicsWidget* BioFermentationSimulator::stageHead()
{
    FmController& c = *m_controller;
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(bioFitText(zirvel::tr(src("ХАРЬЦУУЛАХ")), compact() ? 12.1 : 10, 900, kMuted, 1, 7));
    const std::vector<int>& pair = c.lab().pair;
    for (int i = 0; i < kFmVessels; ++i) {
        const bool on = std::find(pair.begin(), pair.end(), i) != pair.end();
        auto* chip = new BioChip(QString::number(i + 1), on, on ? AppColors::white : AppColors::ink,
                                 on ? AppColors::ink : AppColors::white);
        row->add(bioTappable(chip, QStringLiteral("fm-pair-%1").arg(i + 1), [this, i] { m_controller->togglePair(i); }));
    }
    row->addStretch(1);
    row->add(bioTappable(new BioChip(fmViewName(c.view()) + QStringLiteral(" ›")), QStringLiteral("fm-view"),
                      [this] { m_controller->cycleView(); }));
    auto* time = new SimSlot;
    time->setChild(timeChip());
    m_time = time;
    row->add(time);
    return bioSized(row, -1, compact() ? 30 : 24);
}

QGraphicsWidget* BioFermentationSimulator::verdictBox()
{
    const FmLab& l = m_controller->lab();
    const FmVerdictLook look = fmVerdictLook(l.fairness());
    const QString text = l.verdict();
    auto* label = simBarText(text, AppText::body(compact() ? 12.1 : 10.5, {.color = look.text, .weight = 800}), 2,
                             compact() ? 12.1 : 8, 1, QStringLiteral("fm-verdict"));
    // The mark says the fairness without its colour: a tick, an exclamation mark, or two arrows
    // while no pair is compared.
    KitIcon glyph = KitIcon::compare;
    switch (look.glyph) {
    case FmVerdictIcon::tick: glyph = KitIcon::checkCircle; break;
    case FmVerdictIcon::exclamation: glyph = KitIcon::exclamation; break;
    case FmVerdictIcon::compare: glyph = KitIcon::compare; break;
    }
    auto* mark = kitIcon(glyph, 15, look.icon);
    mark->setObjectName(QStringLiteral("fm-verdict-mark"));
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(mark);
    row->addSpacing(5);
    row->addFlex(label, 1);
    auto* box = bioBoxed(row, bioColour(look.fill), bioColour(look.border), 1.6, 10, QMarginsF(8, 2, 8, 2));
    return new BioReadableTap([text] { return simReadablePage({text}); }, box, QStringLiteral("fm-verdict-open"));
}

ui::PainterPtr BioFermentationSimulator::vesselPainter(int i) const
{
    const FmController& c = *m_controller;
    switch (c.mode()) {
    case FmMode::yeast: {
        const FmYeastLab& y = c.yeast();
        const auto lime = y.limeTests.find(i);
        return std::make_shared<FmFlaskPainter>(
            y.flasks[size_t(i)], y.mean(i), y.rate(i), y.tempNow(i),
            lime == y.limeTests.end() ? std::nullopt : std::optional<FmLimeTest>(lime->second), y.killed(i),
            c.bubbleClock());
    }
    case FmMode::thermos:
        return std::make_shared<FmThermosPainter>(c.thermos().jars[size_t(i)], c.thermos().temp(i));
    case FmMode::yogurt:
        return std::make_shared<FmMilkPainter>(c.yogurt().milks[size_t(i)], c.yogurt().ph(i));
    case FmMode::dough:
        return std::make_shared<FmDoughPainter>(c.dough().doughs[size_t(i)], c.dough().volume(i));
    }
    return {};
}

QGraphicsWidget* BioFermentationSimulator::cells()
{
    const FmController& c = *m_controller;
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Stretch);
    const double size = compact() ? 12.1 : 10;
    for (int i = 0; i < kFmVessels; ++i) {
        const FmCellData d = c.cellData(i);
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        auto* view = bioPainterView(vesselPainter(i), QStringLiteral("fm-vessel-view-%1").arg(i + 1));
        m_vessels.push_back(view);
        // The vessel's number, as the compare chips and the panel's picks name it.
        const double across = compact() ? 20 : 18;
        auto* number = bioSized(bioBoxed(bioFitText(QString::number(i + 1), compact() ? 12.1 : 10.5, 900,
                                                    AppColors::ink, 1, 7, Qt::AlignCenter),
                                         bioColour(AppColors::white), bioColour(AppColors::ink), 1.6, across / 2,
                                         {}),
                                across, across);
        number->setObjectName(QStringLiteral("fm-number-%1").arg(i + 1));
        auto* picture = new ui::Stack;
        picture->add(view);
        picture->add(number, Qt::AlignTop | Qt::AlignLeft);
        col->addFlex(picture, 1);
        col->add(bioSized(bioKeyed(bioFitText(d.name, size, 900, AppColors::ink, 1, 7, Qt::AlignCenter),
                             QStringLiteral("fm-name-%1").arg(i + 1)),
                       -1, size + 5));
        col->add(bioSized(bioKeyed(bioFitText(d.cap, size - 0.5, 800, kNote, 1, 7, Qt::AlignCenter),
                             QStringLiteral("fm-cap-%1").arg(i + 1)),
                       -1, size + 4));
        if (!d.cap2.isEmpty())
            col->add(bioSized(bioKeyed(bioFitText(d.cap2, size - 0.5, 800, kNote, 1, 7, Qt::AlignCenter),
                                 QStringLiteral("fm-cap2-%1").arg(i + 1)),
                           -1, size + 4));
        if (d.reps) {
            auto* reps = bioFitText(*d.reps, size - 0.5, 800, kNote, 1, 7, Qt::AlignCenter);
            reps->setObjectName(QStringLiteral("fm-reps-value-%1").arg(i + 1));
            m_reps.push_back(reps);
            col->add(bioSized(reps, -1, size + 4));
        } else {
            m_reps.push_back(nullptr);
        }
        auto* value = bioFitText(d.value, size + 1, 900, AppColors::ink, 1, 7, Qt::AlignCenter);
        value->setObjectName(QStringLiteral("fm-value-%1").arg(i + 1));
        m_values.push_back(value);
        col->add(bioSized(value, -1, size + 6));
        const bool selected = c.selected() == i;
        auto* card = bioBoxed(col, bioColour(selected ? AppColors::white : kStage),
                           bioColour(AppColors::ink, selected ? 1 : 0.25), selected ? 2.2 : 1.2, 10,
                           QMarginsF(3, 3, 3, 3));
        row->addFlex(bioTappable(card, QStringLiteral("fm-vessel-%1").arg(i + 1), [this, i] { m_controller->selectVessel(i); }),
                     1);
    }
    return row;
}

QGraphicsWidget* BioFermentationSimulator::legend()
{
    const FmController& c = *m_controller;
    const FmGraphData data = c.graphData();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const double size = compact() ? 12.1 : 9.5;
    col->add(bioSized(bioFitText(c.graphTitle(), size, 900, kMuted, 2, 7), -1, 2 * size + 6));
    for (int i = 0; i < int(data.labels.size()); ++i) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(bioSized(bioBoxed(new ui::SizedBox(QSizeF(1, 1)), bioColour(data.colors[size_t(i)]),
                             bioColour(data.colors[size_t(i)]), 0, 3, {}),
                       12, 6));
        row->addSpacing(4);
        row->addFlex(bioFitText(data.labels[i], size, 800, AppColors::ink, 2, 7), 1);
        row->addSpacing(3);
        if (i < data.values.size())
            row->add(bioKeyed(bioFitText(data.values[i], size, 900, AppColors::ink, 1, 7),
                           QStringLiteral("fm-legend-value-%1").arg(i + 1)));
        col->addSpacing(3);
        col->add(bioSized(row, -1, 2 * size + 4));
    }
    // A flask moved to another bath during the run is drawn dashed; the key says so.
    if (c.mode() == FmMode::yeast && !data.marks.empty()) {
        col->addSpacing(5);
        col->addFlex(simBarText(fmText("Тасархай шугам — температур сольсон колбо."),
                                AppText::body(compact() ? 12.1 : 10, {.color = kNote, .weight = 800}), 4,
                                compact() ? 12.1 : 7.5, 1, QStringLiteral("fm-graph-note")),
                     1);
        return col;
    }
    col->addStretch(1);
    return col;
}

QGraphicsWidget* BioFermentationSimulator::graph()
{
    const FmController& c = *m_controller;
    const FmGraphData data = c.graphData();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* view = bioPainterView(std::make_shared<FmGraphPainter>(data.series, fmGraphAxes(data, c.lab().time, compact())),
                             QStringLiteral("fm-graph"));
    m_graph = view;
    row->addFlex(view, 72);
    row->addSpacing(6);
    auto* slot = new SimSlot;
    slot->setChild(legend());
    m_legend = slot;
    row->addFlex(slot, 28);
    return row;
}

QGraphicsWidget* BioFermentationSimulator::table()
{
    const FmController& c = *m_controller;
    FmTableData data;
    switch (c.mode()) {
    case FmMode::yeast:
        data = fmTableData(c.yeast(), compact());
        break;
    case FmMode::thermos:
        data = fmTableData(c.thermos(), compact());
        break;
    case FmMode::yogurt:
        data = fmTableData(c.yogurt(), compact());
        break;
    case FmMode::dough:
        data = fmTableData(c.dough(), compact());
        break;
    }
    const double size = compact() ? 12.1 : 10;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const auto line = [&](const QStringList& cellsText, bool head, bool tint, int r) {
        auto* row = new ui::Row;
        row->setSpacing(4);
        row->setCrossAlign(ui::CrossAlign::Center);
        for (int k = 0; k < cellsText.size(); ++k) {
            const bool bold = head || k == cellsText.size() - 1;
            auto* text = bioFitText(cellsText[k], size, bold ? 900 : 800, head ? kMuted : AppColors::ink, 2, 7);
            if (!head && k == cellsText.size() - 1)
                text->setObjectName(QStringLiteral("fm-table-value-%1").arg(r + 1));
            row->addFlex(text, k < int(data.weights.size()) ? data.weights[size_t(k)] : 1);
        }
        col->add(bioSized(bioBoxed(row, bioColour(tint ? kTint : AppColors::white), bioColour(AppColors::ink, 0.15), 1, 6,
                             QMarginsF(6, 1, 6, 1)),
                       -1, 2 * size + 8));
        col->addSpacing(3);
    };
    line(data.header, true, false, -1);
    for (int r = 0; r < int(data.rows.size()); ++r)
        line(data.rows[size_t(r)], false, r < int(data.tinted.size()) && data.tinted[size_t(r)], r);
    col->addStretch(1);
    return col;
}

QGraphicsWidget* BioFermentationSimulator::stage()
{
    FmController& c = *m_controller;
    m_vessels.clear();
    m_values.clear();
    m_reps.clear();
    m_graph = nullptr;
    m_legend = nullptr;
    m_table = nullptr;
    m_legendShown.clear();
    m_timeShown = m_controller->timeText();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(stageHead());
    col->addSpacing(4);
    col->add(verdictBox());
    col->addSpacing(5);
    // A notice lies over the top of the pictures or the graph, where it covers no text, and
    // under the rows of the table.
    auto* result = new ui::Stack;
    Qt::Alignment noticeAt = Qt::AlignTop | Qt::AlignHCenter;
    switch (c.view()) {
    case FmView::picture:
        result->add(cells());
        break;
    case FmView::graph:
        result->add(graph());
        break;
    case FmView::table: {
        auto* slot = new SimSlot;
        slot->setChild(table());
        m_table = slot;
        result->add(slot);
        noticeAt = Qt::AlignBottom | Qt::AlignHCenter;
        break;
    }
    }
    auto* noticeSlot = new SimSlot;
    noticeSlot->setChild(notice());
    m_notice = noticeSlot;
    if (c.tasksOn() && c.tasksDone())
        result->add(new ui::Padding(QMarginsF(6, 4, 6, 4), bioAllTasksDoneBadge()), noticeAt);
    result->add(new ui::Padding(QMarginsF(6, 4, 6, 4), noticeSlot), noticeAt);
    col->addFlex(result, 1);
    auto* stack = new ui::Stack;
    stack->add(new ui::Padding(QMarginsF(8, 6, 8, 8), col));
    auto* card = bioBoxed(stack, bioColour(kStage), bioColour(AppColors::ink), 2.5, 16, QMarginsF(2.5, 2.5, 2.5, 2.5));
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return card;
}

QGraphicsWidget* BioFermentationSimulator::slider()
{
    const FmController& c = *m_controller;
    const FmSliderSteps steps = fmSliderSteps(c.mode());
    auto* item = new BioSlider({.label = steps.label,
                                .valueText = c.timeText(),
                                .value = c.lab().time,
                                .min = 0,
                                .max = steps.max,
                                .divisions = steps.divisions,
                                .onChanged = [this](double v) { m_controller->dragTime(v); },
                                .keyText = QStringLiteral("fm-time-slider")});
    m_timeSlider = item;
    return bioKeyed(item, QStringLiteral("fm-time-slider"));
}

QGraphicsWidget* BioFermentationSimulator::settings()
{
    FmController& c = *m_controller;
    const bool edit = c.lab().editable();
    const int i = c.selected();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const auto add = [&](const char* title, const std::vector<Segment>& segs, bool enabled, int perLine = 0) {
        col->add(segmentRow(src(title), segs, compact(), enabled, perLine));
        col->addSpacing(compact() ? 4 : 2);
    };
    const auto yesNo = [](bool on, const QString& key, std::function<void(bool)> set) {
        return std::vector<Segment>{{src("Тийм"), on, [set] { set(true); }, key + QStringLiteral("-yes")},
                                    {src("Үгүй"), !on, [set] { set(false); }, key + QStringLiteral("-no")}};
    };
    const auto temps = [](const auto& list, int now, const QString& key, std::function<void(int)> set) {
        std::vector<Segment> segs;
        for (int t : list)
            segs.push_back({fmDeg(t), t == now, [set, t] { set(t); }, key + QString::number(t)});
        return segs;
    };
    switch (c.mode()) {
    case FmMode::yeast: {
        const FmFlask& f = c.yeast().flasks[size_t(i)];
        std::vector<Segment> yeast;
        for (FmYeast y : {FmYeast::live, FmYeast::boiled, FmYeast::none})
            yeast.push_back({fmYeastLabel(y), f.yeast == y, [this, y] { m_controller->setYeast(y); },
                             QStringLiteral("fm-yeast-%1").arg(int(y))});
        add("Хөрөнгө мөөг", yeast, edit, 2);
        std::vector<Segment> sugar;
        for (FmSugar s : {FmSugar::none, FmSugar::little, FmSugar::more})
            sugar.push_back({fmSugarText(s), f.sugar == s, [this, s] { m_controller->setSugar(s); },
                             QStringLiteral("fm-sugar-%1").arg(int(s))});
        add("Элсэн чихэр", sugar, edit);
        add("Агаар",
            {{fmAirShort(FmAir::open), f.air == FmAir::open, [this] { m_controller->setAir(FmAir::open); },
              QStringLiteral("fm-air-open")},
             {fmAirShort(FmAir::oil), f.air == FmAir::oil, [this] { m_controller->setAir(FmAir::oil); },
              QStringLiteral("fm-air-oil")}},
            edit);
        // The bath can change while the lab runs: the flask moves to another bath.
        add("Температур",
            temps(kFmBathTemps, c.yeast().tempNow(i), QStringLiteral("fm-temp-"),
                  [this](int t) { m_controller->setYeastTemp(t); }),
            true);
        const int reps = c.yeast().repeats;
        add("Давталт",
            {{src("1 удаа"), reps == 1, [this] { m_controller->setRepeats(1); }, QStringLiteral("fm-reps-1")},
             {src("3 удаа"), reps == 3, [this] { m_controller->setRepeats(3); }, QStringLiteral("fm-reps-3")}},
            edit);
        break;
    }
    case FmMode::thermos: {
        const FmJar& j = c.thermos().jars[size_t(i)];
        add("Соёолж буй", yesNo(j.germinating, QStringLiteral("fm-seeds"), [this](bool on) { m_controller->setGerminating(on); }), edit);
        add("Ариутгасан", yesNo(j.sterile, QStringLiteral("fm-sterile"), [this](bool on) { m_controller->setSterile(on); }), edit);
        add("Сав",
            {{src("Термос"), j.thermos, [this] { m_controller->setThermos(true); }, QStringLiteral("fm-jar-thermos")},
             {src("Шил"), !j.thermos, [this] { m_controller->setThermos(false); }, QStringLiteral("fm-jar-glass")}},
            edit);
        break;
    }
    case FmMode::yogurt: {
        const FmMilk& m = c.yogurt().milks[size_t(i)];
        add("Тарагны хөрөнгө", yesNo(m.starter, QStringLiteral("fm-starter"), [this](bool on) { m_controller->setStarter(on); }), edit);
        add("Температур",
            temps(kFmMilkTemps, m.temp, QStringLiteral("fm-milk-"), [this](int t) { m_controller->setMilkTemp(t); }),
            edit);
        break;
    }
    case FmMode::dough: {
        const FmDough& d = c.dough().doughs[size_t(i)];
        add("Исгэгч", yesNo(d.yeast, QStringLiteral("fm-leaven"), [this](bool on) { m_controller->setLeaven(on); }), edit);
        add("Температур",
            temps(kFmBathTemps, d.temp, QStringLiteral("fm-dough-"), [this](int t) { m_controller->setDoughTemp(t); }),
            edit);
        break;
    }
    }
    return col;
}

QGraphicsWidget* BioFermentationSimulator::controls()
{
    FmController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    std::vector<QGraphicsWidget*> picks;
    for (int i = 0; i < kFmVessels; ++i)
        picks.push_back(new BioButton({.label = QString::number(i + 1),
                                       .onTap = [this, i] { m_controller->selectVessel(i); },
                                       .background = c.selected() == i ? AppColors::ink : AppColors::white,
                                       .foreground = c.selected() == i ? AppColors::white : AppColors::ink,
                                       .fontSize = compact() ? 12.1 : 11,
                                       .key = QStringLiteral("fm-pick-%1").arg(i + 1)}));
    col->add(new BioSlot(13, new BioPanelTitle(c.vesselWord() + QStringLiteral(" ") +
                                               QString::number(c.selected() + 1))));
    col->addSpacing(3);
    col->add(new BioSegmentRows({picks}, compact() ? 30 : 24));
    col->addSpacing(compact() ? 5 : 3);
    col->add(settings());
    auto* slot = new SimSlot;
    slot->setChild(slider());
    m_slider = slot;
    m_sliderTime = c.timeText();
    m_sliderStep = int(std::lround(400 * c.lab().time / std::max(1.0, fmSliderSteps(c.mode()).max)));
    // The speed-up stands beside the time slider, level with its track.
    auto* timeRow = new ui::Row;
    timeRow->setCrossAlign(ui::CrossAlign::End);
    timeRow->addFlex(slot, 1);
    timeRow->addSpacing(6);
    // The speed-up grows to its label's second line where the frame shrinks and the label
    // takes two («×4 быстрее» zoomed in).
    auto* fast = new ui::SizedBox(QSizeF(compact() ? 96 : 80, -1),
                                  new BioButton({.label = src("×4 хурдан"),
                                                 .onTap = [this] { m_controller->toggleFast(); },
                                                 .background = c.fast() ? AppColors::yellow : AppColors::white,
                                                 .fontSize = compact() ? 12.1 : 10.5,
                                                 .key = QStringLiteral("fm-fast"),
                                                 .wholeWords = true}));
    fast->setMinSize(QSizeF(-1, compact() ? 30 : 24));
    timeRow->add(fast);
    col->add(timeRow);
    col->addSpacing(compact() ? 5 : 3);
    auto* noteSlot = new SimSlot;
    noteSlot->setChild(note());
    m_note = noteSlot;
    // The note asks for two lines and takes what the panel has left.
    col->addFlex(bioSized(noteSlot, -1, compact() ? 30 : 26), 1);
    return col;
}

QGraphicsWidget* BioFermentationSimulator::note()
{
    const QString note = m_controller->panelNote();
    m_noteShown = note;
    auto* text = simBarText(note, AppText::body(compact() ? 12.1 : 10, {.color = kNote, .weight = 800}), 6,
                            compact() ? 12.1 : 7.5, 1, QStringLiteral("fm-note"));
    return new BioReadableTap([note] { return simReadablePage({note}); }, text, QStringLiteral("fm-note-open"));
}

QGraphicsWidget* BioFermentationSimulator::notice()
{
    const std::optional<QString>& notice = m_controller->notice();
    m_noticeShown = notice.value_or(QString());
    if (!notice)
        return nullptr;
    return bioKeyed(new BioBadge(*notice, AppColors::ink, compact() ? 12.1 : 11, 2), QStringLiteral("fm-notice"));
}

BioTaskState BioFermentationSimulator::taskState() const
{
    const FmController& c = *m_controller;
    BioTaskState s{.index = c.taskIndex(),
                   .count = kFmTaskCount,
                   .done = c.tasksDone(),
                   .solved = c.taskSolved(),
                   .next = [this] { m_controller->nextTask(); },
                   .restart = [this] { m_controller->restartTasks(); }};
    if (!s.done) {
        if (const auto task = c.currentTask()) {
            s.text = fmTaskText(*task);
            s.solvedText = fmTaskSuccess(*task);
            if (!s.solved) {
                const FmCheck check = c.check(*task);
                if (check.hint)
                    s.hint = *check.hint;
            }
        }
    }
    return s;
}

QGraphicsWidget* BioFermentationSimulator::bottomBar()
{
    FmController& c = *m_controller;
    m_barKey = barKey();
    m_hint = nullptr;
    QGraphicsWidget* left = nullptr;
    if (c.tasksOn()) {
        const BioTaskLook look = compact() ? BioTaskLook{12.1, 12.1, 12.1, 12.1, 12.1} : BioTaskLook{};
        left = bioTaskColumn([this] { return taskState(); }, look, QStringLiteral("fm"));
    } else {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(kitIcon(KitIcon::infoOutline, 18,
                         c.hasDiscovery() ? AppColors::green : AppColors::blue));
        row->addSpacing(6);
        auto* hint = simBarText(c.freeHint(), AppText::body(compact() ? 12.1 : 11, {.color = AppColors::ink, .weight = 800}),
                                3, compact() ? 12.1 : 8, 1, QStringLiteral("fm-hint"));
        m_hint = hint;
        row->addFlex(hint, 1);
        row->addSpacing(2);
        row->add(new SimReadableIcon(22));
        left = new BioReadableTap([this] { return simReadablePage({m_controller->freeHint()}); }, row,
                                  QStringLiteral("fm-hint-open"));
    }
    auto* box = bioBarMessageBox(left, c.tasksOn(), compact());

    auto* actions = new ui::Row;
    actions->setSpacing(4);
    actions->setCrossAlign(ui::CrossAlign::Stretch);
    BioButton* limeButton = nullptr;
    if (c.mode() == FmMode::yeast) {
        const bool lime = c.limeEnabled();
        limeButton = new BioButton({.label = src("Шохойн ус"),
                                        .onTap = lime ? std::function<void()>([this] { m_controller->testLime(); })
                                                      : std::function<void()>(),
                                        .background = lime ? AppColors::white : kCream,
                                        .foreground = lime ? AppColors::ink : kMuted,
                                        .fontSize = compact() ? 12.1 : 11,
                                        .maxLines = 2,
                                        .key = QStringLiteral("fm-lime"),
                                        .wholeWords = true});
        actions->addFlex(limeButton, limeButton->wordRoom());
    }
    auto* action = new BioButton({.label = c.actionLabel(),
                                    .onTap = [this] { m_controller->action(); },
                                    .background = AppColors::yellow,
                                    .fontSize = compact() ? 12.1 : 11.5,
                                    .maxLines = 2,
                                    .key = QStringLiteral("fm-action"),
                                    .wholeWords = true});
    // Each button takes its share by its label's longest word.
    actions->addFlex(action, limeButton ? action->wordRoom() : 1);
    const bool yeast = c.mode() == FmMode::yeast;
    const bool compact = this->compact();
    const QPointer<BioButton> limeShown(limeButton), actionShown(action);
    return new BioBarRow(box, actions, [yeast, compact, limeShown, actionShown](double width) {
        // The message keeps at least three fifths of the bar; a one-word label such as
        // «Үргэлжлүүлэх» keeps its word whole in a zoomed window, and so does the lime water
        // button's longest word («Известковая»), the message keeping half the bar then.
        const double one = compact ? 108 : 96;
        const double share = std::min(width * (yeast ? 0.4 : 0.22), yeast ? 2 * one + 4 : one);
        if (!limeShown || !actionShown)
            return share;
        const double words = limeShown->wordRoom() + actionShown->wordRoom() + 4;
        return std::max(share, std::min(words, 0.5 * width));
    });
}

namespace {

// Three vessels side by side on the catalogue card.
class FmPreviewPainter : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        static const FmYeastLab yeast = [] {
            FmYeastLab lab;
            lab.setTime(12);
            lab.testLime(0);
            return lab;
        }();
        const double w = size.width() / 3;
        const auto part = [&](int k, const ui::Painter& painter) {
            p.save();
            p.translate(k * w, 0);
            painter.paint(p, QSizeF(w, size.height()));
            p.restore();
        };
        const auto lime = yeast.limeTests.find(0);
        part(0, FmFlaskPainter(yeast.flasks[0], yeast.mean(0), yeast.rate(0), yeast.tempNow(0),
                               lime == yeast.limeTests.end() ? std::nullopt : std::optional<FmLimeTest>(lime->second),
                               false, 0.4));
        const FmJar jar;
        part(1, FmThermosPainter(jar, fmJarTemp(jar, 72)));
        const FmMilk milk;
        part(2, FmMilkPainter(milk, fmMilkPh(milk, 5)));
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioFermentationPreview()
{
    return bioPreviewView(std::make_shared<FmPreviewPainter>(), QStringLiteral("fm-preview"));
}

}  // namespace zirvel
