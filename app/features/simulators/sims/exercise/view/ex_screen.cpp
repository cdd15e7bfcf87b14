#include "app/features/simulators/sims/exercise/view/ex_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sim_list_items.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/exercise/model/ex_chart_geometry.h"
#include "app/features/simulators/sims/exercise/model/ex_screen_texts.h"
#include "app/features/simulators/sims/exercise/model/ex_texts.h"
#include "app/features/simulators/sims/exercise/view/ex_cell_painter.h"
#include "app/features/simulators/sims/exercise/view/ex_chart_painters.h"
#include "app/features/simulators/sims/exercise/view/ex_track_painter.h"
#include "app/features/simulators/sims/exercise/view/ex_wrist_painter.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace exercise;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kNote = 0xFF4F3E38;
constexpr quint32 kCream = 0xFFFFF1DD;
constexpr quint32 kGuess = 0xFFE05A24;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kBlue = 0xFF3D84C6;
constexpr quint32 kPersonA = 0xFF1A936F;
constexpr quint32 kPersonB = 0xFFE05A24;

QString src(const char* text)
{
    return QString::fromUtf8(text);
}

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
    startFrame();
    connect(m_controller.get(), &ExController::changed, this, [this] { changed(); });
    connect(m_controller.get(), &ExController::frameDone, this, [this] { changed(); });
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
    return QString::number(m_controller->layoutKey()) + QChar(0x1F) + QString::number(compact());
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
    if (m_step && exStepLabel(*m_controller) != m_stepShown)
        m_step->setChild(stepChip());
    if (m_controls && controlsKey() != m_controlsShown)
        m_controls->setChild(controls());
    else if (m_values && valuesKey() != m_valuesShown)
        m_values->setChild(values());
    if (m_o2)
        m_o2->setValueText(QStringLiteral("%1%").arg(std::lround(m_controller->cell().o2 * 100)));
    renewPictures();
}

void BioExerciseSimulator::renewPictures()
{
    const ExController& c = *m_controller;
    const ui::TextStyle label = AppText::body(compact() ? 12.1 : 9.5, {.color = AppColors::ink, .weight = 800}).toUi();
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
        if (m_top)
            m_top->setPainter(std::make_shared<ExCellPainter>(c.cell(), label, compact() ? 12.1 : 9.5));
        break;
    case ExMode::pulse:
        if (m_top)
            m_top->setPainter(std::make_shared<ExWristPainter>(c.lab().clock, c.lab().beatTimes));
        if (m_bottom) {
            auto chart = std::make_shared<ExRecoveryPainter>();
            chart->series = {recoverySeries(c.lab(ExPerson::trained), kPersonA),
                             recoverySeries(c.lab(ExPerson::untrained), kPersonB)};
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
                                     : zirvel::tr(src("Даалгавар"));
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
    scroll->setFillViewport(true);
    auto* controlsSlot = new SimSlot;
    controlsSlot->setChild(controls());
    m_controls = controlsSlot;
    scroll->setContent(controlsSlot);
    row->addFlex(new BioCard(scroll, QMarginsF(8, 8, 8, 8)), 30);
    return row;
}

QGraphicsWidget* BioExerciseSimulator::stepChip()
{
    m_stepShown = exStepLabel(*m_controller);
    return bioKeyed(new BioChip(m_stepShown, true), QStringLiteral("ex-step"));
}

QGraphicsWidget* BioExerciseSimulator::stage()
{
    const ExController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(4);
    auto* head = new ui::Row;
    head->setSpacing(6);
    head->setCrossAlign(ui::CrossAlign::Center);
    head->addFlex(bioFitText(exStageTitle(c), compact() ? 12.1 : 11, 900, AppColors::ink, 1, 8), 1);
    if (c.mode() == ExMode::pulse)
        head->add(bioKeyed(new BioChip(exWindowChip(c)), QStringLiteral("ex-window")));
    auto* step = new SimSlot;
    step->setChild(stepChip());
    m_step = step;
    head->add(step);
    col->add(bioSized(head, -1, compact() ? 28 : 24));

    m_top = bioPainterView(std::make_shared<ExTrackPainter>(), QStringLiteral("ex-picture"));
    m_bottom = nullptr;
    switch (c.mode()) {
    case ExMode::exercise:
        col->addFlex(m_top.data(), 5);
        m_bottom = bioPainterView(std::make_shared<ExChartPainter>(), QStringLiteral("ex-chart"));
        col->addFlex(m_bottom.data(), 4);
        break;
    case ExMode::muscle:
        col->addFlex(m_top.data(), 1);
        break;
    case ExMode::pulse: {
        auto* wrist = new ui::Row;
        wrist->setSpacing(6);
        wrist->setCrossAlign(ui::CrossAlign::Center);
        wrist->addFlex(m_top.data(), 1);
        wrist->add(bioSized(new BioButton({.label = QStringLiteral("+1"),
                                           .onTap = [this] { m_controller->tapBeat(); },
                                           .background = AppColors::yellow,
                                           .fontSize = compact() ? 16.0 : 15.0,
                                           .key = QStringLiteral("ex-plus")}),
                            compact() ? 64 : 56, compact() ? 64 : 56));
        col->addFlex(wrist, 5);
        m_bottom = bioPainterView(std::make_shared<ExRecoveryPainter>(), QStringLiteral("ex-recovery"));
        col->addFlex(m_bottom.data(), 4);
        break;
    }
    }
    renewPictures();
    return new BioCard(col, QMarginsF(8, 6, 8, 6), 0xFFFFFBF4);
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
        note = src("Биеийн температур 37\u00A0°C орчим: илүүдэл дулааныг хөлс ууршиж гаргана.");
        break;
    }
    }
    // The note takes what the controls leave, at the foot of the card.
    col->addStretch(1);
    const QString shown = zirvel::tr(note);
    auto* text = simBarText(shown, AppText::body(compact ? 12.1 : 10, {.color = kNote, .weight = 800}), 6,
                            compact ? 12.1 : 8, 1, QStringLiteral("ex-note"));
    col->add(new BioReadableTap([shown] { return simReadablePage({shown}); }, text, QStringLiteral("ex-note-open")));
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
        left = new BioReadableTap([this] { return simReadablePage({exInfoText(*m_controller)}); }, row,
                                  QStringLiteral("ex-hint-open"));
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
