#include "app/features/simulators/sims/plant_growth/view/pg_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/plant_growth/model/pg_table.h"
#include "app/features/simulators/sims/plant_growth/view/pg_drawings.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/layout/steady_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace plant_growth;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kBody = 0xFF4F3E38;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kNotice = 0xFFE05A24;
constexpr quint32 kPlant = 0xFF4F9E53;

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

const char* solutionKey(PgSolution s)
{
    static const char* keys[] = {"full", "noN", "noP", "noK", "noMg", "noFe", "water", "excess"};
    return keys[int(s)];
}

// The strip's look for the pair as it stands: fill, border, text colour, and the mark before the
// text, which says the fairness without its colour: a ticked disc for a fair pair, a warning
// triangle for an unfair one, two opposed arrows while the pair is still to be chosen or alike.
struct StripLook {
    quint32 fill, border, text;
    KitIcon mark;
    quint32 markColour;
};

StripLook stripLook(const PgController& c)
{
    if (c.pair().size() == 2) {
        const std::size_t differs =
            c.isGerm() ? c.germ().pairDiff().size() : c.mineral().pairDiff().size();
        switch (pgFairness(int(differs))) {
        case PgFairness::fair:
            return {0xFFDFF2E6, 0xFF1A936F, 0xFF155F49, KitIcon::checkCircle, 0xFF1A936F};
        case PgFairness::unfair:
            return {0xFFFDEBD3, 0xFFC9771F, 0xFF7A4210, KitIcon::warning, 0xFFC9771F};
        case PgFairness::same:
            break;
        }
    }
    return {AppColors::white, 0x59000000u | (AppColors::ink & 0xFFFFFF), kBody, KitIcon::compare,
            kMuted};
}

}  // namespace

// In a compact window the frame is shrunk to 0.876 at the least: texts of 9.2 still read at 8 px.
BioPlantGrowthSimulator::BioPlantGrowthSimulator(Simulator record, BioSoundSink sounds, bool ticking,
                                                 QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking, "Ургамал ургуулах хүлэмж",
                         TextSizes{.compact = 12.5, .atLeast = true, .leastCompact = 9.2}, parent)
{
    setObjectName(QStringLiteral("bio-plant-growth"));
    setEntryTitle(m_record.title);
    startFrame();
}

bool BioPlantGrowthSimulator::compactFor(double width, double) const
{
    // The body is what the frame leaves between its side insets.
    return std::isfinite(width) && pgCompact(width - kBioInsetLeft - kBioInsetRight);
}

void BioPlantGrowthSimulator::arrange(const QRectF& content)
{
    // Below this width the cells' lines take their second line; a change of that alone lays the
    // screen out again here, as a change of compactness does in the frame.
    const bool narrow = !std::isfinite(content.width()) || content.width() < 900;
    const bool again = narrow != m_narrow && compactFor(content.width(), content.height()) == compact();
    m_narrow = narrow;
    if (again)
        build();
    BioTaskLabScreenOf::arrange(content);
}

QString BioPlantGrowthSimulator::layoutKey() const
{
    const PgController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),        QString::number(int(c.mode())),
                      QString::number(c.showTable()),     QString::number(c.selectedCup()),
                      QString::number(c.selectedJar()),   QString::number(c.fast()),
                      QString::number(c.editable()),      c.actionLabel(),
                      QString::number(c.germ().repeats),  QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()), QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone()),   c.notice()};
    QString pair;
    for (int i : c.pair())
        pair += QString::number(i);
    parts << pair;
    QString setUp;
    for (const PgCup& cup : c.germ().cups)
        setUp += QStringLiteral("%1%2%3").arg(int(cup.water)).arg(int(cup.warmth)).arg(cup.light);
    for (PgSolution s : c.mineral().jars)
        setUp += QString::number(int(s));
    parts << setUp;
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioPlantGrowthSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    return bioModeHeader(
        {pgModeName(PgMode::germ), pgModeName(PgMode::minerals)}, int(m_controller->mode()),
        [this](int i) { m_controller->setMode(PgMode(i)); }, tasks.toggleText(), tasks.tasksOn(),
        [this] { m_controller->tasks().toggleTasks(); }, QStringLiteral("pg"), 6);
}

QGraphicsWidget* BioPlantGrowthSimulator::body()
{
    clearLive();
    // A task takes two lines and its hint a third: on a compact screen the bar is at least as
    // tall as the three.
    const bool taskLines = compact() && m_controller->tasks().tasksOn();
    auto* column = new BioFootColumn(stageFrame(), bottomBar(), 0.15, taskLines ? 64 : 46,
                                     taskLines ? 66 : 58);
    column->setObjectName(QStringLiteral("pg-stage-column"));
    if (m_controller->tasks().tasksOn())
        column->setFootGrowsTo(0.4);
    QGraphicsWidget* panel = m_controller->isGerm() ? germControls() : mineralControls();
    auto* body = new ui::Row;
    body->setCrossAlign(ui::CrossAlign::Stretch);
    // The panel takes a third: its segments keep their words whole on rows of their own where
    // needed, and it scrolls on a short window; in a compact window the five jars' names need
    // the stage's width more.
    body->addFlex(column, compact() ? 67 : 64);
    body->addSpacing(7);
    // A short window scrolls the set-up rather than squeeze its two-line choices; when it fits,
    // the panel keeps its spread.
    auto* scroll = new ui::ScrollView;
    scroll->setFillViewport(true);
    scroll->setContent(panel);
    scroll->setObjectName(QStringLiteral("pg-panel-scroll"));
    scroll->setScrollBarPolicy(ui::ScrollBarPolicy::AlwaysOn);
    body->addFlex(new BioCard(scroll, QMarginsF(7, 7, 7, 7)), compact() ? 31 : 34);
    renewLive();
    return body;
}

// ---- Text parts ----

QGraphicsWidget* BioPlantGrowthSimulator::line(std::function<QString()> text, const QString& key,
                                               quint32 colour, bool display, double height,
                                               int lines, double size)
{
    if (compact()) {
        height = std::max(height, 14.0) * lines;
        size = std::max(size, 12.0);
    } else if (m_narrow) {
        height *= lines;
    } else {
        lines = 1;
    }
    FitText* t = bioFitText(text(), textSize(size), display ? 900 : 800, colour, lines, minSize(6),
                            Qt::AlignCenter);
    t->setWholeWords(true);
    if (!key.isEmpty())
        t->setObjectName(key);
    live(t, std::move(text));
    return bioSized(t, -1, height);
}

QGraphicsWidget* BioPlantGrowthSimulator::caption(std::function<QString()> text, const QString& key,
                                                  quint32 colour, double size)
{
    FitText* t = bioFitText(text(), textSize(size), 700, colour, 4, minSize(6.5),
                            Qt::AlignLeft | Qt::AlignTop);
    t->setWholeWords(true);
    t->setObjectName(key);
    live(t, std::move(text));
    return t;
}

QGraphicsWidget* BioPlantGrowthSimulator::seg(const QString& label, bool selected, bool editable,
                                              std::function<void()> onTap, const QString& key,
                                              double size)
{
    // A locked segment shows the disabled look; the picked one stays ink so the set-up reads.
    std::function<void()> tap;
    if (editable || selected)
        tap = editable ? std::move(onTap) : [] {};
    BioButton::Params params =
        BioButton::choice(label, selected, std::move(tap), key, textSize(size));
    params.leastSize = 8;
    return new BioButton(std::move(params));
}

QGraphicsWidget* BioPlantGrowthSimulator::segRows(std::vector<std::vector<QGraphicsWidget*>> rows)
{
    // Side by side while every label keeps its words, else each takes a row of its own; a row
    // of one-line labels is lower than one with a label on two lines.
    auto* segments = new BioSegmentRows(std::move(rows), compact() ? 36 : 34);
    segments->setKeepsWordsWhole(true);
    segments->setOneLineHeight(compact() ? 30 : 26);
    return segments;
}

// ---- Stage ----

QGraphicsWidget* BioPlantGrowthSimulator::stageFrame()
{
    auto* stack = new ui::PositionedStack;
    stack->setObjectName(QStringLiteral("pg-stage"));
    stack->addPlaced(stageCard(), [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    const QString notice = m_controller->notice();
    if (!notice.isEmpty()) {
        auto* badge = bioKeyed(new BioBadge(notice, kNotice, textSize(12), 2), QStringLiteral("pg-notice"));
        stack->addPlaced(bioPassThrough(badge), [badge](QSizeF size) {
            const double room = std::max(0.0, size.width() - 20);
            const double w = std::min(ui::LayoutBox::measure(badge, {-1, -1}).width(), room);
            const double h = ui::LayoutBox::measure(badge, {w, -1}).height();
            return QRectF((size.width() - w) / 2, std::min(60.0, std::max(0.0, size.height() - h)), w, h);
        });
    }
    return stack;
}

QGraphicsWidget* BioPlantGrowthSimulator::stageCard()
{
    const PgController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(bioSized(stageHeader(), -1, compact() ? 26 : 24));
    col->addSpacing(4);
    col->add(verdictStrip());
    col->addSpacing(4);
    if (c.showTable()) {
        col->addFlex(tableView(), 1);
    } else {
        col->addFlex(containers(), 1);
        if (!compact() || c.isGerm()) {
            col->addSpacing(4);
            auto* bars = picture(
                [this]() -> ui::PainterPtr {
                    const PgController& cc = *m_controller;
                    std::vector<double> values;
                    if (cc.isGerm()) {
                        for (int i = 0; i < kPgCups; ++i)
                            values.push_back(cc.germ().meanPercent(i) / 100);
                    } else {
                        for (int i = 0; i < kPgJars; ++i)
                            values.push_back(cc.mineral().stemMean(i) / 26);
                    }
                    return std::make_shared<PgBarPainter>(std::move(values), kPlant);
                },
                QStringLiteral("pg-bars"));
            col->add(bioSized(bars, -1, 30));
        }
    }
    auto* card = new BioCard(col, QMarginsF(8, 6, 8, 6), AppColors::white);
    card->setObjectName(QStringLiteral("pg-stage-card"));
    return card;
}

QGraphicsWidget* BioPlantGrowthSimulator::stageHeader()
{
    const PgController& c = *m_controller;
    const double size = compact() ? 12 : 10.5;
    const auto chip = [](FitText* text, bool dark, const QString& key) {
        text->setObjectName(key);
        return bioBoxed(text, dark ? bioColour(AppColors::ink) : QColor(255, 255, 255, 240),
                        bioColour(AppColors::ink), 1.6, 11, QMarginsF(8, 1, 8, 1));
    };
    auto* left = new ui::Row;
    left->setCrossAlign(ui::CrossAlign::Center);
    left->add(bioFitText(say("ХАРЬЦУУЛАХ"), textSize(compact() ? 12 : 10), 800, kMuted, 1, minSize(7)));
    left->addSpacing(5);
    const int count = c.isGerm() ? kPgCups : kPgJars;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            left->addSpacing(3);
        const bool in = std::find(c.pair().begin(), c.pair().end(), i) != c.pair().end();
        auto* number = bioFitText(QString::number(i + 1), textSize(compact() ? 12 : 11.5), 900,
                                  in ? AppColors::white : AppColors::ink, 1, minSize(7), Qt::AlignCenter);
        QColor border = bioColour(AppColors::ink);
        if (!in)
            border.setAlphaF(0.4);
        auto* box = bioBoxed(number, in ? bioColour(AppColors::ink) : QColor(Qt::white), border, 1.6, 11,
                             QMarginsF(0, 0, 0, 0));
        left->add(bioSized(bioTappable(box, QStringLiteral("pg-pair-%1").arg(i),
                                       [this, i] { m_controller->togglePair(i); }),
                           26, 22));
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(left, 1);
    row->addSpacing(4);
    auto* view = chip(bioFitText(say(c.showTable() ? "Зураг" : "Хүснэгт"), textSize(size), 900,
                                 AppColors::ink, 1, minSize(7), Qt::AlignCenter),
                      false, QStringLiteral("pg-view"));
    row->add(bioTappable(view, QStringLiteral("pg-view-btn"), [this] { m_controller->toggleTable(); }));
    if (!compact()) {
        row->addSpacing(4);
        const auto time = [this] {
            const PgController& cc = *m_controller;
            return cc.isGerm() ? pgDayText(cc.germ().day()) : pgWeekText(cc.mineral().day());
        };
        FitText* text = bioFitText(time(), textSize(size), 900, AppColors::white, 1, minSize(7),
                                   Qt::AlignCenter);
        QGraphicsWidget* timeChip = chip(text, true, QStringLiteral("pg-time"));
        // The chip is as wide as the widest day or week the run shows, so a new day renews its
        // words in place instead of laying the page out again.
        const QString now = text->text();
        double widest = 0;
        const int days = c.isGerm() ? int(kPgGermDays) : int(kPgMineralDays);
        for (int d = 0; d <= days; ++d) {
            for (const QString& words : {pgDayText(d), pgWeekText(d)}) {
                text->setText(words);
                widest = std::max(widest, std::ceil(ui::LayoutBox::measure(timeChip, {-1, -1}).width()));
            }
        }
        text->setText(now);
        live(text, time);
        auto* steady = new ui::SteadyBox(bioSized(timeChip, widest, -1));
        steady->setPlacedByParent(true);
        row->add(steady);
    }
    return row;
}

QGraphicsWidget* BioPlantGrowthSimulator::verdictStrip()
{
    const StripLook look = stripLook(*m_controller);
    FitText* text = bioFitText(m_controller->verdict(), textSize(compact() ? 12 : 10.5), 900,
                               look.text, 2, minSize(7), Qt::AlignLeft | Qt::AlignVCenter);
    text->setWholeWords(true);
    text->setObjectName(QStringLiteral("pg-verdict"));
    live(text, [this] { return m_controller->verdict(); });
    auto* mark = new KitIconView(look.mark, 15, look.markColour);
    mark->setObjectName(QStringLiteral("pg-verdict-mark"));
    keepRenewed(mark, [this, mark] {
        const StripLook now = stripLook(*m_controller);
        mark->setIcon(now.mark);
        mark->setColor(now.markColour);
    });
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(bioSized(mark, 15, 15));
    row->addSpacing(5);
    row->addFlex(text, 1);
    QColor border = bioColour(look.border);
    return bioSized(bioBoxed(row, bioColour(look.fill), border, 1.6, 10, QMarginsF(10, 1, 10, 1)), -1,
                    compact() ? 34 : 30);
}

QGraphicsWidget* BioPlantGrowthSimulator::containers()
{
    auto* r = new ui::Row;
    r->setCrossAlign(ui::CrossAlign::Stretch);
    const bool germ = m_controller->isGerm();
    const int count = germ ? kPgCups : kPgJars;
    // Five jars in a compact window: each as wide as its name's longest word asks, so that
    // "Дистиллированная вода" keeps its words beside the short names.
    const auto share = [this, germ](int i) {
        if (germ || !compact())
            return 1;
        qsizetype most = 10;
        const QString name = pgSolutionName(m_controller->mineral().jars[std::size_t(i)]);
        for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            most = std::max(most, word.size());
        return int(most);
    };
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            r->addSpacing(compact() ? 3 : 5);
        r->addFlex(germ ? cupCell(i) : jarCell(i), share(i));
    }
    return r;
}

QGraphicsWidget* BioPlantGrowthSimulator::numbered(int i, QGraphicsWidget* drawing)
{
    auto* stack = new ui::PositionedStack;
    stack->addPlaced(drawing, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    const double side = compact() ? 20 : 18;
    auto* number = bioFitText(QString::number(i + 1), textSize(compact() ? 12 : 10.5), 900,
                              AppColors::ink, 1, minSize(7), Qt::AlignCenter);
    auto* badge = bioBoxed(number, Qt::white, bioColour(AppColors::ink), 1.6, side / 2,
                           QMarginsF(0, 0, 0, 0));
    stack->addPlaced(bioPassThrough(badge), [side](QSizeF) { return QRectF(2, 2, side, side); });
    return stack;
}

namespace {

QGraphicsWidget* cellDeco(QGraphicsWidget* column, bool selected)
{
    QColor fill = bioColour(kPlant);
    fill.setAlphaF(selected ? 0.13 : 0);
    QColor border = bioColour(AppColors::ink);
    if (!selected)
        border.setAlphaF(0.25);
    return bioBoxed(column, fill, border, selected ? 2.2 : 1.4, 12, QMarginsF(3, 3, 3, 3));
}

}  // namespace

QGraphicsWidget* BioPlantGrowthSimulator::cupCell(int i)
{
    const PgController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* drawing = picture(
        [this, i]() -> ui::PainterPtr {
            const PgGermLab& lab = m_controller->germ();
            return std::make_shared<PgCupPainter>(lab.cups[std::size_t(i)], lab.seeds(i, 0), lab.day());
        },
        QStringLiteral("pg-cup-view-%1").arg(i));
    col->addFlex(numbered(i, drawing), 1);
    col->addSpacing(2);
    const PgCup& cup = c.germ().cups[std::size_t(i)];
    col->add(line([name = pgWaterName(cup.water)] { return name; }, QStringLiteral("pg-cup-name-%1").arg(i),
                  AppColors::ink, false, 13, 1, 10.5));
    col->add(line([text = pgCupCaption(cup)] { return text; }, QStringLiteral("pg-cup-cap-%1").arg(i), kMuted,
                  false, 12, compact() ? 2 : 1, 9.5));
    const bool several = c.germ().repeats > 1;
    if (several)
        col->add(line([this, i] { return pgCountLine(m_controller->germ(), i); },
                      QStringLiteral("pg-cup-reps-%1").arg(i), kBody, false, 12, 1, 9.5));
    col->addSpacing(1);
    col->add(line(
        [this, i, several] {
            const PgGermLab& lab = m_controller->germ();
            return several ? bioTextArgs(QStringLiteral("Дундаж {0}"), {pgPercent(lab.meanPercent(i))})
                           : pgCountLine(lab, i);
        },
        QStringLiteral("pg-count-%1").arg(i), AppColors::ink, true, 15, 1, 12.5));
    return bioTappable(cellDeco(col, i == c.selectedCup()), QStringLiteral("pg-cup-%1").arg(i),
                       [this, i] { m_controller->selectCup(i); });
}

QGraphicsWidget* BioPlantGrowthSimulator::jarCell(int i)
{
    const PgController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* drawing = picture(
        [this, i]() -> ui::PainterPtr {
            const PgMineralLab& lab = m_controller->mineral();
            return std::make_shared<PgJarPainter>(lab.jars[std::size_t(i)], jarDay(i), lab.plantU(i, 0));
        },
        QStringLiteral("pg-jar-view-%1").arg(i));
    // The jar keeps its bench, glass and lid as pictures itself and repaints where its plant
    // grew: no still face on top.
    drawing->setStillFaceCached(false);
    col->addFlex(numbered(i, drawing), 1);
    col->addSpacing(2);
    FitText* name = bioFitText(pgSolutionName(c.mineral().jars[std::size_t(i)]), textSize(compact() ? 12 : 10),
                               compact() ? 700 : 900, AppColors::ink, compact() ? 3 : 2,
                               // The longest names ("Дистиллированная вода") take the cell's width.
                               compact() ? minSize(6) : 6, Qt::AlignCenter);
    name->setWholeWords(true);
    name->setObjectName(QStringLiteral("pg-jar-name-%1").arg(i));
    col->add(bioSized(name, -1, compact() ? 36 : 23));
    if (compact()) {
        for (int plant = 0; plant < kPgPlantsPerJar; ++plant) {
            const QString key = plant == 0 ? QStringLiteral("pg-jar-reps-%1").arg(i)
                                           : QStringLiteral("pg-jar-reps-%1-%2").arg(i).arg(plant);
            col->add(line([this, i, plant] { return pgNum(m_controller->mineral().stems(i)[std::size_t(plant)]); },
                          key, kBody, false, 13, 1, 12));
        }
    } else {
        // Three stems of four weeks ("23,2 · 24,7 · 24,8") take a second line in a narrow cell.
        FitText* reps = bioFitText(pgStemLine(c.mineral(), i), textSize(9), 800, kBody, 2, minSize(7),
                                   Qt::AlignCenter);
        reps->setWholeWords(true);
        reps->setObjectName(QStringLiteral("pg-jar-reps-%1").arg(i));
        live(reps, [this, i] { return pgStemLine(m_controller->mineral(), i); });
        col->add(bioSized(reps, -1, 24));
    }
    col->addSpacing(1);
    col->add(line([this, i] { return pgCm(m_controller->mineral().stemMean(i)); },
                  QStringLiteral("pg-mean-%1").arg(i), AppColors::ink, true, compact() ? 17 : 15, 1,
                  compact() ? 14 : 12));
    return bioTappable(cellDeco(col, i == c.selectedJar()), QStringLiteral("pg-jar-%1").arg(i),
                       [this, i] { m_controller->selectJar(i); });
}

// While a run goes on, the jars take the new day in turn, each on every third frame (the first
// and fourth, then the second and fifth, then the third), so that a frame draws at most two of the
// five plants. A plant two frames behind stands under a pixel lower at the normal speed; a jar
// further behind, a stopped run or a day set back shows the lab's day at once.
double BioPlantGrowthSimulator::jarDay(int jar)
{
    const PgMineralLab& lab = m_controller->mineral();
    double& shown = m_jarDays[std::size_t(jar)];
    const double day = lab.day();
    const bool waits = lab.running() && (refreshCount() + jar) % 3 != 0 && day > shown && day - shown < 0.5;
    if (!waits)
        shown = day;
    return shown;
}

QGraphicsWidget* BioPlantGrowthSimulator::tableView()
{
    const bool germ = m_controller->isGerm();
    const auto table = [this, germ] {
        return germ ? pgGermTable(m_controller->germ()) : pgMineralTable(m_controller->mineral());
    };
    const PgTable now = table();
    const double small = compact() ? 12 : 10.5;
    const auto cell = [this, small](std::function<QString()> text, const QString& key, bool bold,
                                    Qt::Alignment align, quint32 colour = AppColors::ink) {
        FitText* t = bioFitText(text(), textSize(bold ? (compact() ? 12 : 11) : small), bold ? 900 : 800,
                                colour, 1, minSize(6), align | Qt::AlignVCenter);
        if (!key.isEmpty())
            t->setObjectName(key);
        live(t, std::move(text));
        return t;
    };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* cap = cell([table] { return table().caption; }, QStringLiteral("pg-table-caption"), false,
                     Qt::AlignLeft, kMuted);
    col->add(bioBoxed(bioSized(cap, -1, compact() ? 20 : 18), Qt::transparent, Qt::transparent, 0, 0,
                      QMarginsF(7, 3, 7, 1)));
    const auto addRow = [&](std::vector<QGraphicsWidget*> cells, QColor fill, bool flex) {
        auto* r = new ui::Row;
        r->setCrossAlign(ui::CrossAlign::Stretch);
        for (std::size_t j = 0; j < cells.size(); ++j)
            r->addFlex(cells[j], int(std::lround(now.flex[j])));
        QColor line = bioColour(AppColors::ink);
        line.setAlphaF(0.15);
        auto* box = bioBoxed(r, fill, line, 0.8, 0, QMarginsF(6, 1, 6, 1));
        if (flex)
            col->addFlex(box, 1);
        else
            col->add(bioSized(box, -1, compact() ? 22 : 20));
    };
    std::vector<QGraphicsWidget*> head;
    for (int j = 0; j < int(now.header.size()); ++j)
        head.push_back(cell([h = now.header[j]] { return h; }, QStringLiteral("pg-thead-%1").arg(j), true,
                            j == 0 ? Qt::AlignLeft : Qt::AlignHCenter));
    addRow(head, bioColour(kCream), false);
    for (int k = 0; k < int(now.rows.size()); ++k) {
        std::vector<QGraphicsWidget*> cells;
        auto* first = new ui::Column;
        first->setCrossAlign(ui::CrossAlign::Stretch);
        first->addFlex(cell([t = now.rows[std::size_t(k)].title] { return t; }, QStringLiteral("pg-trow-%1").arg(k), false,
                            Qt::AlignLeft), 3);
        if (!now.rows[std::size_t(k)].subtitle.isEmpty())
            first->addFlex(cell([t = now.rows[std::size_t(k)].subtitle] { return t; }, QStringLiteral("pg-tsub-%1").arg(k), false,
                                Qt::AlignLeft, kMuted),
                           2);
        cells.push_back(first);
        for (int j = 0; j < int(now.rows[std::size_t(k)].cells.size()); ++j)
            cells.push_back(cell([table, k, j] { return table().rows[std::size_t(k)].cells[j]; },
                                 QStringLiteral("pg-tcell-%1-%2").arg(k).arg(j), false, Qt::AlignHCenter));
        cells.push_back(cell([table, k] { return table().rows[std::size_t(k)].mean; },
                             QStringLiteral("pg-tmean-%1").arg(k), true, Qt::AlignHCenter));
        QColor fill = bioColour(0xFFDFF2E6);
        fill.setAlphaF(now.rows[std::size_t(k)].inPair ? 0.6 : 0);
        addRow(cells, fill, true);
    }
    QColor white(Qt::white);
    white.setAlphaF(0.85);
    auto* box = bioBoxed(col, white, bioColour(AppColors::ink), 1.6, 10, QMarginsF(1, 1, 1, 1));
    box->setObjectName(QStringLiteral("pg-table"));
    box->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return box;
}

// ---- Side panels ----

QGraphicsWidget* BioPlantGrowthSimulator::daySlider()
{
    const PgController& c = *m_controller;
    const int days = c.isGerm() ? int(kPgGermDays) : int(kPgMineralDays);
    QStringList texts;
    for (int d = 0; d <= days; ++d)
        texts << QString::number(d);
    const auto dayText = [](double day) { return QString::number(int(std::floor(day))); };
    // While the thumb is held the page is renewed in place (a day past 0 locks the set-up, which
    // lays the page out), so the drag goes on to either end; the release lays it out.
    auto* slider = new BioSlider({.label = say("Хоног"),
                                  .valueText = dayText(c.day()),
                                  .value = c.day(),
                                  .min = 0,
                                  .max = double(days),
                                  .divisions = days,
                                  .onChanged = [this](double v) { m_controller->setDay(v); },
                                  .keyText = QStringLiteral("pg-day"),
                                  .valueTexts = texts});
    keepRenewed(slider, [this, slider, dayText] {
        const double day = m_controller->day();
        slider->setValue(day, dayText(day));
    });
    return slider;
}

QGraphicsWidget* BioPlantGrowthSimulator::fastButton()
{
    const bool on = m_controller->fast();
    return bioSized(new BioButton({.label = say(on ? "×4 хурдан ✓" : "×4 хурдан"),
                                   .onTap = [this] { m_controller->toggleFast(); },
                                   .background = on ? kYellow : AppColors::white,
                                   .fontSize = textSize(compact() ? 12 : 11.5),
                                   .maxLines = 1,
                                   .key = QStringLiteral("pg-fast")}),
                    -1, 30);
}

QGraphicsWidget* BioPlantGrowthSimulator::germControls()
{
    const PgController& c = *m_controller;
    const bool editable = c.germ().editable();
    const PgCup& cup = c.germ().cups[std::size_t(c.selectedCup())];
    const double g = 4;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(bioTextArgs(QStringLiteral("АЯГА {0} · УС"), {QString::number(c.selectedCup() + 1)}), 12));
    col->addSpacing(3);
    const auto water = [&](PgWater w) {
        return seg(pgWaterName(w), cup.water == w, editable, [this, w] { m_controller->setWater(w); },
                   QStringLiteral("pg-water-%1").arg(int(w)));
    };
    col->add(segRows({{water(PgWater::dry), water(PgWater::moist), water(PgWater::flooded)}}));
    col->addSpacing(g);
    col->add(new BioPanelTitle(say("ДУЛААН"), 12));
    col->addSpacing(3);
    const auto warm = [&](PgWarmth w) {
        return seg(pgWarmthName(w), cup.warmth == w, editable, [this, w] { m_controller->setWarmth(w); },
                   QStringLiteral("pg-warm-%1").arg(int(w)), 10);
    };
    col->add(segRows({{warm(PgWarmth::room), warm(PgWarmth::fridge)}}));
    col->addSpacing(g);
    col->add(new BioPanelTitle(say("ГЭРЭЛ"), 12));
    col->addSpacing(3);
    col->add(segRows({{seg(say("Гэрэлтэй"), cup.light, editable, [this] { m_controller->setLight(true); },
                           QStringLiteral("pg-light-1")),
                       seg(say("Харанхуй"), !cup.light, editable, [this] { m_controller->setLight(false); },
                           QStringLiteral("pg-light-0"))}}));
    col->addSpacing(g);
    col->add(new BioPanelTitle(say("ДАВТАЛТ"), 12));
    col->addSpacing(3);
    const int reps = c.germ().repeats;
    col->add(segRows({{seg(say("1 удаа"), reps == 1, editable, [this] { m_controller->setRepeats(1); },
                           QStringLiteral("pg-rep-1")),
                       seg(say("3 удаа"), reps == 3, editable, [this] { m_controller->setRepeats(3); },
                           QStringLiteral("pg-rep-3"))}}));
    col->addSpacing(g);
    col->add(daySlider());
    col->addSpacing(2);
    col->addFlex(caption(
                     [this] {
                         const PgController& cc = *m_controller;
                         return cc.germ().editable()
                                    ? pgCupNote(cc.germ().cups[std::size_t(cc.selectedCup())])
                                    : say("Туршилт эхэлсэн — нөхцлийг солихын тулд хоногийг 0 болго.");
                     },
                     QStringLiteral("pg-note"), kBody, 9.5),
                 1);
    col->addSpacing(2);
    col->add(fastButton());
    return col;
}

QGraphicsWidget* BioPlantGrowthSimulator::mineralControls()
{
    const PgController& c = *m_controller;
    const bool editable = c.mineral().editable();
    const PgSolution chosen = c.mineral().jars[std::size_t(c.selectedJar())];
    const double g = 4;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioPanelTitle(bioTextArgs(QStringLiteral("САВ {0} · УУСМАЛ"), {QString::number(c.selectedJar() + 1)}), 12));
    col->addSpacing(3);
    const auto sol = [&](PgSolution s) {
        return seg(pgSolutionName(s), chosen == s, editable, [this, s] { m_controller->setSolution(s); },
                   QStringLiteral("pg-sol-%1").arg(QLatin1String(solutionKey(s))), 9.5);
    };
    col->add(segRows({{sol(PgSolution::full), sol(PgSolution::noN)},
                      {sol(PgSolution::noP), sol(PgSolution::noK)},
                      {sol(PgSolution::noMg), sol(PgSolution::noFe)},
                      {sol(PgSolution::water), sol(PgSolution::excess)}}));
    col->addSpacing(g);
    col->add(new BioPanelTitle(say("АЖИГЛАЛТ"), 12));
    col->addSpacing(2);
    col->addFlex(caption(
                     [this] {
                         const PgController& cc = *m_controller;
                         if (cc.mineral().editable())
                             return say("Уусмалаа сонгоод «Эхлүүлэх». Сав бүрийг хар цаасаар ороож, "
                                        "уусмалыг агааржуулна.");
                         return pgObservation(cc.mineral().jars[std::size_t(cc.selectedJar())],
                                              cc.mineral().day());
                     },
                     QStringLiteral("pg-observe"), AppColors::ink, 10),
                 1);
    col->add(daySlider());
    col->addSpacing(2);
    col->add(fastButton());
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioPlantGrowthSimulator::bottomBar()
{
    HintRow hint;
    hint.key = QStringLiteral("pg-hint");
    hint.text = [this] { return m_controller->hint(); };
    hint.good = [this] { return m_controller->hasFinding(); };
    hint.size = 11;
    return bioTaskBottomBar(
        m_controller->tasks(), compact(),
        {.compactTextSize = 12.5,
         .ownMessage = [this, hint] { return taskHintRow(hint); },
         .nextFontSize = textSize(12),
         .ownButton =
             [this] {
                 const PgController& c = *m_controller;
                 return new BioButton({.label = c.actionLabel(),
                                       .onTap = [this] { m_controller->action(); },
                                       .background = c.running() ? AppColors::white : kYellow,
                                       .fontSize = textSize(12.5),
                                       .maxLines = 2,
                                       .key = QStringLiteral("pg-action"),
                                       .wholeWords = true});
             },
         .buttonWidth = [](double width) { return std::min(width * 0.3, 128.0); }});
}

}  // namespace zirvel
