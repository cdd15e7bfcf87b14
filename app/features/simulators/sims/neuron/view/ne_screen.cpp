#include "app/features/simulators/sims/neuron/view/ne_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/bio_common/model/bio_format.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/neuron/model/ne_screen_texts.h"
#include "app/features/simulators/sims/neuron/model/ne_stage_geom.h"
#include "app/features/simulators/sims/neuron/view/ne_chart_painter.h"
#include "app/features/simulators/sims/neuron/view/ne_stage_painter.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/text/text_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace neuron;

namespace {

using namespace bio_names;

constexpr quint32 kAtpFill = 0xFFFFF3C4;
constexpr quint32 kCardFill = 0xFFFFFBF4;

SimReadableContent pageOf(const NeReadingPage& page)
{
    SimReadableContent content = simReadablePage(page.paragraphs);
    if (!page.heading.isEmpty())
        content.heading = page.heading;
    return content;
}

// A chip whose words are renewed in place; wide enough for the longest voltage it shows.
QGraphicsWidget* liveChip(FitText* text, double width)
{
    return bioSized(bioBoxed(text, bioColour(AppColors::white, 0.94), bioColour(AppColors::ink, 0.9), 1.5, 9,
                             QMarginsF(8, 3, 8, 3)),
                    width, -1);
}

// A legend mark: a dot for an ion, a small upright bar for a channel or the pump.
class NeLegendMark final : public QGraphicsWidget {
public:
    NeLegendMark(quint32 colour, bool bar)
        : m_colour(colour)
        , m_bar(bar)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(bioColour(AppColors::ink, 0.7), 1));
        p->setBrush(QColor::fromRgba(m_colour));
        const QSizeF mark = m_bar ? QSizeF(6, 11) : QSizeF(9, 9);
        const QRectF r(QPointF((size().width() - mark.width()) / 2, (size().height() - mark.height()) / 2), mark);
        if (m_bar)
            p->drawRoundedRect(r, 2, 2);
        else
            p->drawEllipse(r);
    }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override
    {
        if (which == Qt::MinimumSize || which == Qt::PreferredSize)
            return {10, 12};
        return QGraphicsWidget::sizeHint(which, constraint);
    }

private:
    quint32 m_colour;
    bool m_bar;
};

}  // namespace

namespace neuron {

// The trials, newest first: as many rows as the room below the title holds, each renewed in
// place; "Одоохондоо алга" while there are none.
class NeTrialList final : public ui::LayoutBox {
public:
    explicit NeTrialList(bool compact)
        : m_compact(compact)
    {
        const double size = compact ? 12.1 : 10;
        m_empty = adopted(bioFitText(bioText(src("Одоохондоо алга")), size, 800, kMuted, 1, compact ? 12.1 : 7));
        for (int i = 0; i < kNeTrialsKept; ++i) {
            auto* text = bioFitText(QString(), size, 800, AppColors::ink, 2, 8);
            text->setObjectName(QStringLiteral("ne-trial-%1").arg(i));
            m_texts.push_back(text);
            m_rows.push_back(adopted(bioBoxed(text, bioColour(AppColors::white), bioColour(AppColors::ink, 0.18), 1,
                                              6, QMarginsF(6, 1, 6, 1))));
        }
    }
    void setLines(const QStringList& lines)
    {
        if (lines == m_lines)
            return;
        const bool countChanged = lines.size() != m_lines.size();
        m_lines = lines;
        for (int i = 0; i < int(m_texts.size()); ++i) {
            const QString now = i < lines.size() ? lines[i] : QString();
            if (m_texts[size_t(i)]->text() != now)
                m_texts[size_t(i)]->setText(now);
        }
        if (countChanged)
            relayout();
    }
    int shownRows() const { return m_shown; }

protected:
    // The list asks for no height of its own: it takes the room the controls leave it and shows
    // the rows that fit there whole, so that it never makes the controls outgrow their scroll
    // area (the title above it opens every trial).
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {constraint.width() > 0 ? constraint.width() : 120.0, 0.0};
    }
    void arrange(const QRectF& content) override
    {
        const double h = m_compact ? 32 : 27;
        const int fit = neTrialRows(content.height(), m_compact);
        m_shown = std::min(fit, int(m_lines.size()));
        place(m_empty, QRectF(content.left(), content.top(), content.width(), h));
        m_empty->setVisible(m_lines.isEmpty() && fit > 0);
        for (int i = 0; i < int(m_rows.size()); ++i) {
            const bool shown = i < m_shown;
            m_rows[size_t(i)]->setVisible(shown);
            if (shown)
                place(m_rows[size_t(i)], QRectF(content.left(), content.top() + i * (h + 2), content.width(), h));
        }
    }

private:
    bool m_compact;
    QGraphicsWidget* m_empty = nullptr;
    std::vector<QGraphicsWidget*> m_rows;
    std::vector<FitText*> m_texts;
    QStringList m_lines;
    int m_shown = 0;
};

}  // namespace neuron

BioNeuronSimulator::BioNeuronSimulator(Simulator record, NeController::SoundSink sounds, bool ticking,
                                       QGraphicsItem* parent)
    : BioLabScreen("Үйлдлийн потенциал", {.compact = 12.1, .leastCompact = 12.1, .leastRegular = 7}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<NeController>(m_record.slug, std::move(sounds), ticking))
{
    setObjectName(QStringLiteral("bio-neuron"));
    setEntryTitle(m_record.title);
    startFrame();
    // Every frame ends in a rebuild: the same layout key renews the live parts in place.
    follow(m_controller.get(), &NeController::rebuilt);
}

QString BioNeuronSimulator::layoutKey() const
{
    const NeController& c = *m_controller;
    const NeLab& lab = c.lab();
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),
                      QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()),
                      QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone()),
                      QString::number(lab.longStim),
                      QString::number(lab.pumpOn),
                      QString::number(lab.strength),
                      tasks.notice(),
                      QString::number(tasks.noticeGood())};
    if (tasks.tasksOn()) {
        parts << tasks.stripText();
        if (const auto check = tasks.check())
            parts << check->hint;
    }
    return parts.join(QChar(0x1F));
}

void BioNeuronSimulator::refresh()
{
    renewLive();
}

QGraphicsWidget* BioNeuronSimulator::toggle()
{
    BioTaskCycle& tasks = m_controller->tasks();
    return new ui::SizedBox(QSizeF(-1, compact() ? 34 : 32),
                            new BioButton({.label = tasks.toggleText(),
                                           .onTap = [this] { m_controller->tasks().toggleTasks(); },
                                           .background = tasks.tasksOn() ? AppColors::ink : AppColors::white,
                                           .foreground = tasks.tasksOn() ? AppColors::white : AppColors::ink,
                                           .fontSize = 12,
                                           .key = QStringLiteral("ne-task")}));
}

QGraphicsWidget* BioNeuronSimulator::header()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    if (!compact()) {
        row->add(toggle());
        row->addSpacing(4);
    }
    return row;
}

QGraphicsWidget* BioNeuronSimulator::body()
{
    clearLive();
    m_strength = nullptr;
    m_phaseShown = -1;

    auto* cards = new ui::Column;
    cards->setCrossAlign(ui::CrossAlign::Stretch);
    cards->addFlex(stageCard(), 57);
    cards->addSpacing(6);
    cards->addFlex(chartCard(), 43);
    auto* column = new BioFootColumn(cards, bottomBar(), 0.16, 48, 58);
    column->setObjectName(QStringLiteral("ne-stage-column"));
    // The foot grows to the lines its task or hint takes (a longer hint in a small window).
    column->setFootGrowsTo(0.4);

    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, compact() ? 65 : 68);
    row->addSpacing(7);
    auto* scroll = new ui::ScrollView(Qt::Vertical);
    scroll->setObjectName(QStringLiteral("ne-controls"));
    scroll->setFillViewport(true);
    scroll->setContent(controls());
    row->addFlex(new BioCard(scroll, QMarginsF(8, 8, 8, 8)), compact() ? 35 : 30);
    // The trials list starts empty and takes its rows from its first renewal.
    renewParts();
    return row;
}

QGraphicsWidget* BioNeuronSimulator::panelTitle(const char* text)
{
    return bioSized(bioFitText(bioText(src(text)), textSize(10), 900, kMuted, 1, 7), -1,
                    compact() ? 17 : 15);
}

QGraphicsWidget* BioNeuronSimulator::seg(const char* label, bool on, std::function<void()> onTap, const QString& key)
{
    return new BioButton({.label = src(label),
                          .onTap = std::move(onTap),
                          .background = on ? AppColors::ink : AppColors::white,
                          .foreground = on ? AppColors::white : AppColors::ink,
                          .fontSize = textSize(10.5),
                          .maxLines = 2,
                          .key = key});
}

QGraphicsWidget* BioNeuronSimulator::controls()
{
    NeController& c = *m_controller;
    const NeLab& lab = c.lab();
    const bool compact = this->compact();
    const double segHeight = compact ? 34 : 30;
    // The compact controls stand closer, to leave the trials a row.
    const auto gap = [compact](double wide) { return compact ? wide / 2 : wide; };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (compact) {
        col->add(toggle());
        col->addSpacing(gap(6));
    }
    col->add(panelTitle("ЦОЧРОЛ"));
    m_strength = new BioSlider({.label = src("Хүч @stimulus"),
                                .valueText = bioTextArgs(src("+{0} мВ"), {QString::number(std::lround(lab.strength))}),
                                .value = lab.strength,
                                .min = 5,
                                .max = 40,
                                .divisions = 7,
                                .onChanged =
                                    [this](double v) {
                                        m_controller->setStrength(v);
                                        if (m_strength)
                                            m_strength->setValueText(bioTextArgs(
                                                src("+{0} мВ"),
                                                {QString::number(std::lround(m_controller->lab().strength))}));
                                    },
                                .keyText = QStringLiteral("ne-strength")});
    col->add(m_strength.data());
    col->addSpacing(gap(4));
    col->add(panelTitle("ҮРГЭЛЖЛЭХ ХУГАЦАА"));
    col->add(new BioSegmentRows({{seg("Богино", !lab.longStim, [this] { m_controller->setLong(false); },
                                      QStringLiteral("ne-dur-short")),
                                  seg("Удаан, 10 мс", lab.longStim, [this] { m_controller->setLong(true); },
                                      QStringLiteral("ne-dur-long"))}},
                                segHeight));
    col->addSpacing(gap(6));
    col->add(bioSized(new BioButton({.label = src("Цочроох"),
                                     .onTap = [this] { m_controller->stimulate(); },
                                     .background = kYellow,
                                     .icon = KitIcon::bolt,
                                     .fontSize = compact ? 13 : 12.5,
                                     .maxLines = 1,
                                     .key = QStringLiteral("ne-stim")}),
                      -1, 38));
    col->addSpacing(gap(6));
    col->add(panelTitle("Na⁺/K⁺ ШАХУУРГА"));
    col->add(new BioSegmentRows({{seg("Ажиллана", lab.pumpOn, [this] { m_controller->setPump(true); },
                                      QStringLiteral("ne-pump-on")),
                                  seg("Зогсоох", !lab.pumpOn, [this] { m_controller->setPump(false); },
                                      QStringLiteral("ne-pump-off"))}},
                                segHeight));
    col->addSpacing(2);
    auto* note = simBarText(bioText(src("Загвар: шахуургыг хурдасгав")),
                            AppText::body(textSize(9.5), {.color = kMuted, .weight = 800}), 2, minSize(7), 1,
                            QStringLiteral("ne-pump-note-text"));
    col->add(new BioReadableTap([] { return pageOf(nePumpNotePage()); }, note, QStringLiteral("ne-pump-note")));
    col->addSpacing(gap(6));
    auto* trials = new NeTrialList(compact);
    trials->setObjectName(QStringLiteral("ne-trial-list"));
    keepRenewed(trials, [this, trials] { trials->setLines(neTrialLines(m_controller->lab(), kNeTrialsKept)); });
    auto* titled = new ui::Column;
    titled->setCrossAlign(ui::CrossAlign::Stretch);
    titled->add(panelTitle("ТУРШИЛТ"));
    titled->addFlex(trials, 1);
    col->addFlex(new BioReadableTap([this] { return pageOf(neTrialsPage(m_controller->lab())); }, titled,
                                    QStringLiteral("ne-trials")),
                 1);
    return col;
}

QGraphicsWidget* BioNeuronSimulator::phaseChip()
{
    const NePhase phase = m_controller->lab().phase();
    m_phaseShown = int(phase);
    return bioKeyed(new BioChip(nePhaseText(phase), true, AppColors::ink, nePhaseFill(phase)),
                    QStringLiteral("ne-phase"));
}

QGraphicsWidget* BioNeuronSimulator::chartCard()
{
    const NeController& c = *m_controller;
    const bool compact = this->compact();
    auto* head = new ui::Row;
    head->setSpacing(5);
    head->setCrossAlign(ui::CrossAlign::Center);
    head->addFlex(bioFitText(neChartTitle(compact), textSize(10), 900, kMuted, 1, 7), 1);
    if (!compact)
        head->add(bioKeyed(new BioChip(bioTextArgs(src("1 мс = {0} с"), {bioNum(kNeSecondsPerMs, 1)})),
                           QStringLiteral("ne-scale")));
    auto* phase = new SimSlot;
    phase->setChild(phaseChip());
    keepRenewed(phase, [this, phase] {
        if (int(m_controller->lab().phase()) != m_phaseShown)
            phase->setChild(phaseChip());
    });
    head->add(new ui::SteadyBox(phase));
    const double size = textSize(10.5);
    const ui::TextStyle style = AppText::body(size, {.color = AppColors::ink, .height = 1.05, .weight = 900}).toUi();
    double width = 0;
    for (double mV : {-88.0, 88.0})
        width = std::max(width, ui::textBoxSize(neVoltText(mV), style).width());
    auto* readout = live(bioFitText(c.readout(), size, 900, AppColors::ink, 1, 7, Qt::AlignCenter),
                         [this] { return m_controller->readout(); });
    readout->setObjectName(QStringLiteral("ne-readout-text"));
    head->add(bioKeyed(liveChip(readout, std::ceil(width) + 22), QStringLiteral("ne-readout")));

    auto* stack = new ui::PositionedStack;
    auto* chart = picture(
        [this, compact] {
            const NeLab& lab = m_controller->lab();
            return std::make_shared<NeChartPainter>(lab.sweep, lab.prevSweep, neChartTextSize(compact));
        },
        QStringLiteral("ne-chart"));
    m_chart = chart;
    stack->add(chart);
    const BioTaskCycle& tasks = c.tasks();
    if (!tasks.notice().isEmpty()) {
        auto* badge = bioKeyed(new BioBadge(tasks.notice(),
                                            tasks.noticeGood() ? BioTaskCycle::kGoodColour : BioTaskCycle::kWarnColour,
                                            11.5, 2),
                               QStringLiteral("ne-notice"));
        stack->addPlaced(bioPassThrough(badge), [badge](QSizeF size) {
            const double band = std::max(0.0, size.width() - 50);
            const QSizeF natural = LayoutBox::measure(badge, {-1, -1});
            const double w = std::min(band, natural.width());
            const double h = LayoutBox::measure(badge, {w, -1}).height();
            return QRectF(40 + (band - w) / 2, 2, w, h);
        });
    }

    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(4);
    col->add(bioSized(head, -1, compact ? 30 : 26));
    col->addFlex(stack, 1);
    return new BioCard(col, QMarginsF(8, 6, 8, 6), kCardFill);
}

QGraphicsWidget* BioNeuronSimulator::legend()
{
    const bool compact = this->compact();
    const double size = textSize(9.5);
    // The items keep their whole words: where they do not fit on one line they wrap to a second.
    auto* flow = new ui::Flow;
    flow->setSpacing(compact ? 6 : 8);
    flow->setRunSpacing(1);
    flow->setCrossAlign(ui::CrossAlign::Center);
    int index = 0;
    const auto text = [&](const QString& label, int weight, quint32 colour) {
        auto* t = bioFitText(label, size, weight, colour, 1, minSize(size));
        t->setObjectName(QStringLiteral("ne-legend-%1").arg(index++));
        return t;
    };
    if (!compact)
        flow->add(text(bioText(src("АКСОНЫ МЕМБРАН")), 900, kMuted));
    const auto item = [&](quint32 colour, const QString& label, bool bar) {
        auto* r = new ui::Row;
        r->setSpacing(3);
        r->setCrossAlign(ui::CrossAlign::Center);
        r->add(new NeLegendMark(colour, bar));
        r->add(text(label, 800, kNote));
        flow->add(r);
    };
    item(kNeNaIon, QStringLiteral("Na⁺"), false);
    item(kNeKIon, QStringLiteral("K⁺"), false);
    item(kNeNaChannel, bioText(src("Na⁺-ийн суваг")), true);
    item(kNeKChannel, bioText(src("K⁺-ийн суваг")), true);
    item(kNePump, bioText(src("шахуурга")), true);
    return bioPassThrough(flow);
}

QGraphicsWidget* BioNeuronSimulator::stageCard()
{
    const bool compact = this->compact();
    auto* stack = new ui::PositionedStack;
    auto* stage = picture(
        [this, compact] {
            const NeController& c = *m_controller;
            return std::make_shared<NeStagePainter>(neStageInputs(c.lab()), c.stageTime(), neStageTextSize(compact));
        },
        QStringLiteral("ne-stage"));
    m_stage = stage;
    stack->add(stage);
    stack->add(bioPassThrough(bioKeyed(new BioChip(bioText(src("Гадна тал"))), QStringLiteral("ne-outside"))),
               ui::Position::at(4, 4));
    stack->add(bioPassThrough(bioKeyed(new BioChip(neInsideLabel(compact)), QStringLiteral("ne-inside"))),
               ui::Position{.left = 4, .bottom = 4});
    if (!compact) {
        auto* atp = bioKeyed(bioPassThrough(new BioChip(bioText(src("ГФА → ХФА + фосфат")), false, AppColors::ink,
                                                        kAtpFill)),
                             QStringLiteral("ne-atp"));
        stack->addPlaced(atp, [atp](QSizeF size) {
            const NeStageGeom g(size);
            const double h = LayoutBox::measure(atp, {160, -1}).height();
            return QRectF(g.pump.x() - 80, 4, 160, h);
        });
        atp->setVisible(m_controller->showsAtp());
        keepRenewed(atp, [this, atp] { atp->setVisible(m_controller->showsAtp()); });
    }
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(4);
    col->add(legend());
    col->addFlex(stack, 1);
    return new BioCard(col, QMarginsF(8, 6, 8, 6), kCardFill);
}

QGraphicsWidget* BioNeuronSimulator::hintIcon(bool success)
{
    m_hintSuccess = success;
    return kitIcon(success ? KitIcon::checkCircle : KitIcon::infoOutline, 18, success ? kGreen : kBlue);
}

QGraphicsWidget* BioNeuronSimulator::bottomBar()
{
    NeController& c = *m_controller;
    BioTaskCycle& tasks = c.tasks();
    const bool compact = this->compact();
    QGraphicsWidget* message = nullptr;
    if (tasks.tasksOn()) {
        const BioTaskLook look = compact ? BioTaskLook{12.1, 12.1, 12.1, 12.1, 12.1} : BioTaskLook{};
        message = bioTaskStrip(tasks, look, compact);
    } else {
        const NeHint hint = c.hint();
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        auto* icon = new SimSlot;
        icon->setChild(hintIcon(hint.success));
        keepRenewed(icon, [this, icon] {
            if (const bool success = m_controller->hint().success; success != m_hintSuccess)
                icon->setChild(hintIcon(success));
        });
        row->add(new ui::SteadyBox(icon));
        row->addSpacing(6);
        auto* text = simBarText(hint.text, AppText::body(textSize(11), {.color = AppColors::ink, .weight = 800}), 3,
                                minSize(8), 1, QStringLiteral("ne-hint"));
        // The foot grows to the hint's lines: a hint that needs more lines than the last one lays
        // the foot out again rather than shrinking into the old lines.
        keepRenewed(text, [this, text] { text->setText(m_controller->hint().text); });
        row->addFlex(text, 1);
        row->addSpacing(2);
        row->add(new SimReadableIcon(22));
        message = bioBarMessageBox(
            new BioReadableTap([this] { return pageOf(neHintPage(m_controller->hint().text)); }, row,
                               QStringLiteral("ne-hint-open")),
            false, compact);
    }
    QGraphicsWidget* next = bioTaskNextButton(tasks, textSize(11));
    // Alone, the strip is the foot itself, so that the column can grow it to the lines its task
    // and hint take.
    if (!next)
        return message;
    return new BioBarRow(message, next, [compact](double width) {
        return std::min(width * 0.26, compact ? 120.0 : 112.0);
    });
}

// ---- Preview ----

namespace {

class NePreviewPainter final : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        NeStagePainter stage(neStageInputs(nePreviewLab()), 0, 10);
        stage.setSpaced(true);
        stage.paint(p, size);
    }
    bool shouldRepaint(const Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioNeuronPreview()
{
    return bioPreviewView(std::make_shared<NePreviewPainter>(), QStringLiteral("ne-preview"));
}

}  // namespace zirvel
