#include "app/features/simulators/sims/microbe_culture/view/mc_screen.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_fill_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_geom.h"
#include "app/features/simulators/sims/microbe_culture/model/mc_texts.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_curve_paint.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_disc_plate_paint.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_flask_paint.h"
#include "app/features/simulators/sims/microbe_culture/view/mc_plate_paint.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/view/positioned_stack.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace microbe;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kNotice = 0xFFE05A24;
constexpr quint32 kPicked = 0xFFFFF1DD;
constexpr quint32 kColonyBar = 0xFFF0662B;
constexpr quint32 kFaint = 0xFFD9CFC7;
constexpr quint32 kFoodMeter = 0xFF4F9E53;
constexpr quint32 kWasteMeter = 0xFF9E6B3A;

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

class McPlatePainter final : public ui::Painter {
public:
    explicit McPlatePainter(McPlateView plate)
        : m_plate(std::move(plate))
    {
    }
    void paint(QPainter& p, QSizeF size) const override { paintMcPlate(p, size, m_plate); }
    bool shouldRepaint(const Painter& old) const override
    {
        return mcPlateChanged(static_cast<const McPlatePainter&>(old).m_plate, m_plate);
    }

private:
    McPlateView m_plate;
};

class McFlaskPainter final : public ui::Painter {
public:
    explicit McFlaskPainter(McFlaskView flask)
        : m_flask(flask)
    {
    }
    void paint(QPainter& p, QSizeF size) const override { paintMcFlask(p, size, m_flask); }
    bool shouldRepaint(const Painter& old) const override
    {
        const McFlaskView& was = static_cast<const McFlaskPainter&>(old).m_flask;
        return was.turbidity != m_flask.turbidity || was.time != m_flask.time;
    }

private:
    McFlaskView m_flask;
};

class McDiscPlatePainter final : public ui::Painter {
public:
    explicit McDiscPlatePainter(McDiscPlateView plate)
        : m_plate(std::move(plate))
    {
    }
    void paint(QPainter& p, QSizeF size) const override { paintMcDiscPlate(p, size, m_plate); }
    bool shouldRepaint(const Painter& old) const override
    {
        const McDiscPlateView& was = static_cast<const McDiscPlatePainter&>(old).m_plate;
        return was.slots != m_plate.slots || was.lawn != m_plate.lawn ||
               was.measured != m_plate.measured || was.highlight != m_plate.highlight ||
               was.lid != m_plate.lid;
    }

private:
    McDiscPlateView m_plate;
};

// The flask clouds with the log of the count: clear at one million per mL, full at 800.
double turbidityOf(const McCurveLab& lab)
{
    if (!lab.run)
        return 0;
    return std::clamp(std::log(std::max(lab.run->now().n, 1.0)) / std::log(800.0), 0.0, 1.0);
}

// The hours of the run in the flask: none yet reads 0.
QString curveHours(const McCurveLab& lab)
{
    return mcHours(lab.run ? lab.run->t : 0);
}

QString phaseKey(McPhase phase)
{
    static const char* names[] = {"lag", "exp", "stationary", "death"};
    return QString::fromLatin1(names[int(phase)]);
}

QString discKey(McDisc disc)
{
    static const char* names[] = {"penicillin", "tetracycline", "erythromycin", "vancomycin", "water"};
    return QString::fromLatin1(names[int(disc)]);
}

quint32 verdictColour(McVerdict verdict)
{
    switch (verdict) {
    case McVerdict::sensitive:
        return 0xFF1A7F5F;
    case McVerdict::weak:
        return 0xFF8A5E0E;
    case McVerdict::resistant:
        return 0xFFB23A2E;
    case McVerdict::control:
        break;
    }
    return kMuted;
}

// The disc whose zone was measured last, while its slot still holds it.
std::optional<McDisc> lastMeasuredDisc(const McDiscLab& lab)
{
    if (!lab.lastMeasured || *lab.lastMeasured < 0 || *lab.lastMeasured >= kMcDiscCount ||
        !lab.measured.count(*lab.lastMeasured))
        return std::nullopt;
    return lab.slots[size_t(*lab.lastMeasured)];
}

}  // namespace

BioMicrobeCultureSimulator::BioMicrobeCultureSimulator(Simulator record, BioSoundSink sounds,
                                                       bool ticking, QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking,
                         TextSizes{.compact = 12.5, .atLeast = true, .leastCompact = 12.2}, parent)
{
    setObjectName(QStringLiteral("bio-microbe-culture"));
    setEntryTitle(m_record.title);
    startFrame();
}

QString BioMicrobeCultureSimulator::titleFor(double) const
{
    return mcTitle();
}

bool BioMicrobeCultureSimulator::compactFor(double width, double) const
{
    return std::isfinite(width) && mcCompactFor(width);
}

QString BioMicrobeCultureSimulator::layoutKey() const
{
    const McController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),
                      QString::number(int(c.mode())),
                      QString::number(c.fast()),
                      QString::number(c.notice().has_value()),
                      QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()),
                      QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone())};
    switch (c.mode()) {
    case McMode::culture: {
        const McPlate& p = c.plate();
        parts << QString::number(c.plateIndex()) << QString::number(int(c.culture().stage))
              << QString::number(c.culture().running) << QString::number(int(p.sample))
              << QString::number(p.moist) << QString::number(int(c.culture().plates.size()));
        break;
    }
    case McMode::curve: {
        const McCurveLab& lab = c.curve();
        parts << QString::number(int(lab.params.gen)) << QString::number(int(lab.params.food))
              << QString::number(lab.log) << QString::number(lab.running)
              << QString::number(lab.run.has_value()) << QString::number(lab.prev.has_value());
        break;
    }
    case McMode::discs: {
        const McDiscLab& lab = c.discs();
        QString placed;
        for (const auto& slot : lab.slots)
            placed += slot ? QString::number(int(*slot)) : QStringLiteral("-");
        QString measured;
        for (int i : lab.measured)
            measured += QString::number(i);
        parts << placed << QString::number(int(lab.stage)) << QString::number(lab.running)
              << QString::number(c.discActionEnabled()) << measured
              << QString::number(lab.lastMeasured.value_or(-1));
        break;
    }
    }
    parts << mcCultureActionLabel(c.culture()) << mcCurveActionLabel(c.curve())
          << mcDiscActionLabel(c.discs());
    bioAddTaskStripKey(parts, tasks);
    return parts.join(QChar(0x1F));
}

QGraphicsWidget* BioMicrobeCultureSimulator::header()
{
    BioTaskCycle& tasks = m_controller->tasks();
    return bioModeHeader(
        {mcModeName(McMode::culture), mcModeName(McMode::curve), mcModeName(McMode::discs)},
        int(m_controller->mode()), [this](int i) { m_controller->setMode(McMode(i)); },
        tasks.toggleText(), tasks.tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
        QStringLiteral("mc"), 6);
}

QGraphicsWidget* BioMicrobeCultureSimulator::body()
{
    clearLive();
    QGraphicsWidget* body = taskStageBody({.prefix = QStringLiteral("mc"),
                                           .stage = stage(),
                                           .bar = bottomBar(),
                                           .controls = controls(),
                                           .barShare = 0.16,
                                           .leastBar = 48,
                                           .columnShare = 68,
                                           .cardShare = 32,
                                           .compactColumnShare = 64,
                                           .compactCardShare = 36,
                                           .ownGrowsTo = compact() ? 0.4 : 0},
                                          m_controller->tasks().tasksOn());
    renewLive();
    return body;
}

// ---- Shared helpers ----

QGraphicsWidget* BioMicrobeCultureSimulator::title(const QString& text)
{
    return new BioPanelTitle(text, 12);
}

QGraphicsWidget* BioMicrobeCultureSimulator::seg(const QString& label, bool selected,
                                                 std::function<void()> onTap, const QString& key,
                                                 int maxLines)
{
    BioButton::Params params =
        BioButton::choice(label, selected, std::move(onTap), key, textSize(10.5), maxLines);
    // A choice that can no longer change still shows which one was made.
    params.settled = selected && !params.onTap;
    return new BioButton(std::move(params));
}

QGraphicsWidget* BioMicrobeCultureSimulator::segRows(std::vector<std::vector<QGraphicsWidget*>> rows)
{
    auto* grid = new BioSegmentRows(std::move(rows), compact() ? 34 : 30);
    grid->setKeepsWordsWhole(true);
    grid->setOneLineHeight(compact() ? 26 : 24);
    return grid;
}

QGraphicsWidget* BioMicrobeCultureSimulator::note(std::function<QString()> value,
                                                  const QString& key, int lines, double size,
                                                  Qt::Alignment align)
{
    FitText* text = bioFitText(value(), textSize(size), 700, kMuted, lines, minSize(7), align);
    text->setWholeWords(true);
    text->setObjectName(key);
    live(text, std::move(value));
    return text;
}

void BioMicrobeCultureSimulator::addNote(platform::ui::Column* col, QGraphicsWidget* note, int flex) const
{
    // A compact screen's controls scroll, so a note takes the height its lines need; otherwise
    // the notes share what the controls leave.
    if (compact())
        col->add(note);
    else
        col->addFlex(note, flex);
}

QGraphicsWidget* BioMicrobeCultureSimulator::fastButton()
{
    const bool on = m_controller->fast();
    return new BioButton({.label = mcFastLabel(on),
                          .onTap = [this] { m_controller->toggleFast(); },
                          .background = on ? AppColors::ink : AppColors::white,
                          .foreground = on ? AppColors::white : AppColors::ink,
                          .fontSize = textSize(10.5),
                          .maxLines = 1,
                          .key = QStringLiteral("mc-fast"),
                          .wholeWords = true});
}

// ---- Stage ----

QGraphicsWidget* BioMicrobeCultureSimulator::stage()
{
    QGraphicsWidget* content = nullptr;
    switch (m_controller->mode()) {
    case McMode::culture:
        content = cultureStage();
        break;
    case McMode::curve:
        content = curveStage();
        break;
    case McMode::discs:
        content = discStage();
        break;
    }
    auto* stack = new ui::PositionedStack;
    stack->addPlaced(content, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    if (m_controller->notice()) {
        auto* badge = bioKeyed(new BioBadge(mcDisposedNotice(), kNotice, textSize(12), 3),
                               QStringLiteral("mc-notice"));
        stack->addPlaced(bioPassThrough(badge), [badge](QSizeF size) {
            const double w = std::min(ui::LayoutBox::measure(badge, {-1, -1}).width(),
                                      std::max(0.0, size.width() - 24));
            const double h = ui::LayoutBox::measure(badge, {w, -1}).height();
            return QRectF((size.width() - w) / 2, 8, w, h);
        });
    }
    auto* card = new BioCard(stack, QMarginsF(6, 6, 6, 6), AppColors::white);
    card->setObjectName(QStringLiteral("mc-stage"));
    return card;
}

QGraphicsWidget* BioMicrobeCultureSimulator::cultureStage()
{
    const McController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // setup, sealed, incubating, done
    col->add(steps(mcCultureSteps(), int(c.culture().stage),
                   [this] { return m_controller->culture().hours; }));
    col->addSpacing(4);
    auto* dishes = new ui::Row;
    dishes->setCrossAlign(ui::CrossAlign::Stretch);
    const int count = int(c.culture().plates.size());
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            dishes->addSpacing(4);
        auto* dish = new ui::Column;
        dish->setCrossAlign(ui::CrossAlign::Stretch);
        auto* view = picture(
            [this, i]() -> ui::PainterPtr {
                return std::make_shared<McPlatePainter>(
                    McPlateView::of(m_controller->culture(), i));
            },
            QStringLiteral("mc-plate-view-%1").arg(i));
        const bool picked = i == c.plateIndex();
        auto* framed = new BioCard(view, QMarginsF(2, 2, 2, 2),
                                   picked ? kPicked : AppColors::white);
        dish->addFlex(bioTappable(framed, QStringLiteral("mc-plate-%1").arg(i),
                                  [this, i] { m_controller->selectPlate(i); }),
                      1);
        dish->addSpacing(3);
        // Which sample lies on the dish, read whole while the lid is on. Four dishes share a narrow
        // stage's width, so there the name may take a third line and shrink below the screen's
        // other small texts rather than break a long word («Ополоснутый»).
        auto* name = bioFitText(mcSampleName(c.culture().plates[size_t(i)].sample), textSize(10), 900,
                                AppColors::ink, compact() ? 3 : 2, compact() ? 9 : minSize(6.5),
                                Qt::AlignCenter);
        name->setWholeWords(true);
        name->setObjectName(QStringLiteral("mc-plate-name-%1").arg(i));
        dish->add(bioSized(name, -1, compact() ? 36 : 24));
        auto* caption =
            bioFitText(mcPlateCaption(c.culture().plates[size_t(i)]), textSize(9.5), 800,
                       kMuted, 2, minSize(6.5), Qt::AlignCenter);
        caption->setWholeWords(true);
        caption->setObjectName(QStringLiteral("mc-plate-cap-%1").arg(i));
        dish->add(bioSized(caption, -1, compact() ? 30 : 26));
        dish->add(bioSized(note([this, i] { return mcPlateCount(m_controller->culture(), i); },
                                QStringLiteral("mc-count-%1").arg(i), 2, 9.5,
                                Qt::AlignHCenter | Qt::AlignTop),
                           -1, compact() ? 30 : 26));
        // The colonies against the 56 bacteria laid on the dish.
        dish->add(bioSized(picture(
                               [this, i]() -> ui::PainterPtr {
                                   const double grown =
                                       double(m_controller->culture().colonies(i).size());
                                   return std::make_shared<BioFillBarPainter>(
                                       std::clamp(grown / kMcMostBacteria, 0.0, 1.0), kColonyBar);
                               },
                               QStringLiteral("mc-colony-bar-%1").arg(i)),
                           -1, 6));
        dishes->addFlex(dish, 1);
    }
    col->addFlex(dishes, 1);
    if (c.culture().anyAboveSchool() && c.culture().stage != McStage::setup) {
        col->addSpacing(4);
        auto* warning = bioKeyed(new BioChip(mcSchoolWarning(), true, AppColors::ink, 0xFFFBE3DA),
                                 QStringLiteral("mc-warning"));
        col->add(warning);
    }
    return col;
}

QGraphicsWidget* BioMicrobeCultureSimulator::steps(const QStringList& names, int current,
                                                   std::function<double()> hoursNow)
{
    auto* pills = new ui::Row;
    pills->setSpacing(4);
    pills->setCrossAlign(ui::CrossAlign::Center);
    for (int i = 0; i < int(names.size()); ++i) {
        const bool on = i == current;
        // A narrow stage names only the step the culture is at; the others keep their numbers.
        const QString label = on || !compact() ? QString::number(i + 1) + u' ' + names[i]
                                               : QString::number(i + 1);
        auto* pill = new BioChip(label, on, on ? AppColors::white : kMuted,
                                 on ? std::optional<quint32>(AppColors::ink) : std::nullopt);
        pill->setObjectName(QStringLiteral("mc-step-%1").arg(i) + (on ? QStringLiteral("-on") : QString()));
        pills->add(pill);
    }
    auto* fit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, pills);
    fit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto* hours = new BioChip(mcHours(hoursNow()), true, AppColors::ink, kPicked);
    hours->setObjectName(QStringLiteral("mc-time"));
    // The hours run on every frame of the incubation: the chip renews its words where it stands.
    keepRenewed(hours, [hours, hoursNow] { hours->setLabel(mcHours(hoursNow())); });
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(fit, 1);
    row->addSpacing(6);
    row->add(hours);
    return bioSized(row, -1, compact() ? 30 : 26);
}

QGraphicsWidget* BioMicrobeCultureSimulator::curveStage()
{
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* top = new ui::Row;
    top->setCrossAlign(ui::CrossAlign::Center);
    top->addFlex(title(say("БАКТЕРИЙН ТОО")), 1);
    top->addSpacing(4);
    auto* chip = bioKeyed(new BioChip(mcPhaseChip(m_controller->curve()), true),
                          QStringLiteral("mc-phase-chip"));
    keepRenewed(chip, [this, chip] { chip->setLabel(mcPhaseChip(m_controller->curve())); });
    top->add(chip);
    top->addSpacing(4);
    // The hours the flask has grown, ticking through the run in place.
    auto* hours = bioKeyed(new BioChip(curveHours(m_controller->curve()), true, AppColors::ink, kPicked),
                           QStringLiteral("mc-ctime"));
    keepRenewed(hours, [this, hours] { hours->setLabel(curveHours(m_controller->curve())); });
    top->add(hours);
    col->add(bioSized(top, -1, 22));
    if (!compact()) {
        // Which scale the graph is drawn on, under its title: beside it the title would have to
        // shrink below a readable size in the longer languages.
        auto* scale = bioFitText(mcScaleNote(m_controller->curve().log), textSize(9.5), 700, kMuted, 1,
                                 minSize(8), Qt::AlignRight | Qt::AlignVCenter);
        scale->setObjectName(QStringLiteral("mc-scale-note"));
        col->add(bioSized(scale, -1, 13));
    }
    col->addSpacing(4);

    auto* pictures = new ui::Row;
    pictures->setCrossAlign(ui::CrossAlign::Stretch);
    const double labelSize = textSize(8.5);
    // The flask fills its panel; the two meters stand one above the other over its foot.
    auto* flask = new ui::PositionedStack;
    flask->addPlaced(picture(
                         [this]() -> ui::PainterPtr {
                             return std::make_shared<McFlaskPainter>(McFlaskView{
                                 turbidityOf(m_controller->curve()), m_controller->clock()});
                         },
                         QStringLiteral("mc-flask")),
                     [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    // What is left of the food and how much waste has gathered in the closed flask: the two
    // reasons the curve levels off and falls.
    auto* meters = new ui::Column;
    meters->setCrossAlign(ui::CrossAlign::Stretch);
    const auto meter = [&](const QString& name, quint32 colour, const char* key, bool food) {
        meters->addSpacing(3);
        meters->add(title(name));
        meters->addSpacing(2);
        meters->add(bioSized(picture(
                                 [this, colour, food]() -> ui::PainterPtr {
                                     const McCurveLab& lab = m_controller->curve();
                                     const double value = !lab.run ? (food ? 1.0 : 0.0)
                                                          : food   ? lab.run->now().foodLeft
                                                                   : lab.run->now().waste;
                                     return std::make_shared<BioFillBarPainter>(
                                         std::clamp(value, 0.0, 1.0), colour);
                                 },
                                 QString::fromLatin1(key)),
                             -1, 6));
    };
    meter(say("ТЭЖЭЭЛ"), kFoodMeter, "mc-food-meter", true);
    meter(say("ХАЯГДАЛ"), kWasteMeter, "mc-waste-meter", false);
    flask->addPlaced(meters, [meters](QSizeF size) {
        const double h = std::min(size.height(), ui::LayoutBox::measure(meters, {size.width(), -1}).height());
        return QRectF(0, size.height() - h, size.width(), h);
    });
    pictures->addFlex(flask, compact() ? 24 : 26);
    pictures->addSpacing(6);
    pictures->addFlex(picture(
                          [this, labelSize]() -> ui::PainterPtr {
                              const McCurveLab& lab = m_controller->curve();
                              return std::make_shared<McCurvePainter>(
                                  McCurveGraph{lab.run, lab.prev, lab.log, labelSize});
                          },
                          QStringLiteral("mc-graph")),
                      compact() ? 76 : 74);
    col->addFlex(pictures, 1);
    col->addSpacing(3);
    col->add(phaseLegends());
    col->addSpacing(3);
    auto* legend = new ui::Row;
    legend->setCrossAlign(ui::CrossAlign::Center);
    legend->addFlex(note([this] { return mcLegendNow(m_controller->curve()); },
                         QStringLiteral("mc-legend-now"), 1, 9.5),
                    1);
    if (m_controller->curve().prev) {
        legend->addSpacing(8);
        legend->addFlex(note([this] { return mcLegendPrev(m_controller->curve()); },
                             QStringLiteral("mc-legend-prev"), 1, 9.5),
                        1);
    }
    col->add(bioSized(legend, -1, 16));
    return col;
}

QGraphicsWidget* BioMicrobeCultureSimulator::phaseLegends()
{
    // The four phases in the colours the graph shades them with; the phase the run is in now is
    // outlined in ink. The run moves through them frame by frame, so each legend renews in place.
    auto* row = new ui::Row;
    row->setSpacing(4);
    row->setCrossAlign(ui::CrossAlign::Center);
    for (McPhase phase : {McPhase::lag, McPhase::exp, McPhase::stationary, McPhase::death}) {
        const quint32 colour = mcPhaseColour(phase);
        const quint32 tint = (colour & 0x00FFFFFF) | (quint32(0.28 * 255) << 24);
        auto* legend = new BioChip(mcPhaseShort(phase), false, kMuted, tint);
        const auto renew = [this, legend, phase, colour] {
            const McCurveLab& lab = m_controller->curve();
            const bool on = lab.run && lab.run->phase() == phase;
            legend->setBorder(on ? std::nullopt : std::optional<quint32>(colour), on ? 2.5 : 1.5);
            legend->setColours(on ? AppColors::ink : kMuted, legend->background());
            legend->setObjectName(QStringLiteral("mc-phase-legend-") + phaseKey(phase) +
                                  (on ? QStringLiteral("-on") : QString()));
        };
        renew();
        keepRenewed(legend, renew);
        row->add(legend);
    }
    auto* fit = new ui::FitBox(ui::FitBox::Fit::ScaleDown, row);
    fit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return bioSized(fit, -1, compact() ? 26 : 20);
}

QGraphicsWidget* BioMicrobeCultureSimulator::discStage()
{
    const McDiscLab& lab = m_controller->discs();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // placing, incubating, done
    col->add(steps(mcDiscSteps(), int(lab.stage), [this] { return m_controller->discs().hours; }));
    col->addSpacing(4);
    auto* stack = new ui::PositionedStack;
    auto* view = picture(
        [this]() -> ui::PainterPtr {
            return std::make_shared<McDiscPlatePainter>(
                McDiscPlateView::of(m_controller->discs()));
        },
        QStringLiteral("mc-disc-plate"));
    stack->addPlaced(view, [](QSizeF size) { return QRectF(QPointF(0, 0), size); });
    // A tap square over each slot: it measures the zone once the plate has grown.
    for (int i = 0; i < kMcDiscCount; ++i) {
        auto* tap = bioTappable(new QGraphicsWidget, QStringLiteral("mc-slot-%1").arg(i),
                                [this, i] { m_controller->tapSlot(i); });
        stack->addPlaced(tap, [i](QSizeF size) {
            const double side = std::max(24.0, mmToPx(size, 14));
            const QPointF at = slotCenter(size, i);
            return QRectF(at.x() - side / 2, at.y() - side / 2, side, side);
        });
    }
    // The ruler's reading stands just above the zone measured last, kept inside the dish's box.
    if (const std::optional<McDisc> measured = lastMeasuredDisc(lab)) {
        const int slot = *lab.lastMeasured;
        const double zone = mcZoneMm(*measured);
        auto* ruler = bioKeyed(new BioChip(bioSayArgs("{0} мм", {QString::number(std::lround(zone))}),
                                           true, AppColors::white, AppColors::ink),
                               QStringLiteral("mc-ruler"));
        stack->addPlaced(bioPassThrough(ruler), [ruler, slot, zone](QSizeF size) {
            const QSizeF chip = ui::LayoutBox::measure(ruler, {-1, -1});
            const QPointF at = slotCenter(size, slot);
            const double top = at.y() - mmToPx(size, zone) / 2 - 2 - chip.height();
            const double x = std::clamp(at.x() - chip.width() / 2, 0.0,
                                        std::max(0.0, size.width() - chip.width()));
            const double y = std::clamp(top, 0.0, std::max(0.0, size.height() - chip.height()));
            return QRectF(QPointF(x, y), chip);
        });
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    // A narrow stage gives the table the larger share: its words read at the larger size there.
    row->addFlex(stack, compact() ? 28 : 42);
    row->addSpacing(compact() ? 4 : 6);
    row->addFlex(discTable(), compact() ? 72 : 58);
    col->addFlex(row, 1);
    // A narrow stage keeps its height for the table's rows: there the caption joins the controls.
    if (!compact()) {
        col->addSpacing(3);
        col->add(bioSized(discCaption(), -1, 28));
    }
    return col;
}

QGraphicsWidget* BioMicrobeCultureSimulator::discCaption()
{
    return note([this] { return mcDiscCaption(m_controller->discs()); }, QStringLiteral("mc-disc-caption"),
                compact() ? 4 : 2, 10);
}

QGraphicsWidget* BioMicrobeCultureSimulator::discTable()
{
    // The discs in the order of their slots, each zone and verdict once measured, then empty
    // rows, so the table always has its five rows.
    const McDiscLab& lab = m_controller->discs();
    const int nameShare = compact() ? 11 : 14;
    const int zoneShare = compact() ? 5 : 7;
    const int verdictShare = 11;
    // A long name or verdict takes a second line rather than break a word.
    const int lines = 2;
    const auto cell = [&](const QString& text, quint32 colour, Qt::Alignment align, const QString& key) {
        FitText* t = bioFitText(text, textSize(10), 800, colour, lines, minSize(6.5), align | Qt::AlignVCenter);
        t->setWholeWords(true);
        if (!key.isEmpty())
            t->setObjectName(key);
        return t;
    };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    // The heads are small titles, as the panels' are, and shrink rather than break a word in
    // the narrow columns.
    const auto heading = [&](const QString& text, Qt::Alignment align) {
        FitText* t = bioFitText(text, 9.5, 900, kMuted, 2, 8, align | Qt::AlignBottom);
        t->setWholeWords(true);
        return t;
    };
    head->addFlex(heading(say("ДУГУЙ"), Qt::AlignLeft), nameShare);
    head->addFlex(heading(say("БҮС, ММ"), Qt::AlignHCenter), zoneShare);
    head->addFlex(heading(say("ДҮГНЭЛТ @verdict"), Qt::AlignLeft), verdictShare);
    col->add(bioSized(head, -1, compact() ? 34 : 26));
    int shown = 0;
    for (int i = 0; i < kMcDiscCount; ++i) {
        const std::optional<McDisc>& disc = lab.slots[size_t(i)];
        if (!disc)
            continue;
        ++shown;
        const QString name = discKey(*disc);
        const bool measured = lab.measured.count(i) > 0;
        const McVerdict verdict = mcVerdict(*disc);
        auto* cells = new ui::Row;
        cells->setCrossAlign(ui::CrossAlign::Stretch);
        cells->addFlex(cell(mcDiscLetter(*disc) + QStringLiteral(" · ") + mcDiscName(*disc), AppColors::ink,
                            Qt::AlignLeft, {}),
                       nameShare);
        cells->addFlex(cell(measured ? QString::number(std::lround(mcZoneMm(*disc))) : QStringLiteral("—"),
                            AppColors::ink, Qt::AlignHCenter, QStringLiteral("mc-zone-") + name),
                       zoneShare);
        cells->addFlex(cell(measured ? mcVerdictName(verdict) : QStringLiteral("—"),
                            measured ? verdictColour(verdict) : kMuted, Qt::AlignLeft,
                            QStringLiteral("mc-verdict-") + name),
                       verdictShare);
        const bool picked = lab.lastMeasured == i;
        auto* card = new BioCard(cells, compact() ? QMarginsF(3, 0, 3, 0) : QMarginsF(4, 1, 4, 1),
                                 picked ? kPicked : AppColors::white);
        card->setObjectName(QStringLiteral("mc-row-") + name + (picked ? QStringLiteral("-on") : QString()));
        col->addSpacing(compact() ? 2 : 3);
        col->addFlex(card, 1);
    }
    for (; shown < kMcDiscCount; ++shown) {
        col->addSpacing(compact() ? 2 : 3);
        col->addFlex(new BioCard(new QGraphicsWidget, QMarginsF(4, 1, 4, 1), AppColors::white, kFaint), 1);
    }
    return col;
}

// ---- Controls ----

QGraphicsWidget* BioMicrobeCultureSimulator::controls()
{
    switch (m_controller->mode()) {
    case McMode::culture:
        return cultureControls();
    case McMode::curve:
        return curveControls();
    case McMode::discs:
        break;
    }
    return discControls();
}

QGraphicsWidget* BioMicrobeCultureSimulator::cultureControls()
{
    const McController& c = *m_controller;
    const double gap = compact() ? 3 : 4;
    const bool editable = c.platesEditable();
    const McPlate& plate = c.plate();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(mcPlateTitle(c.plateIndex())));
    col->addSpacing(gap);
    addNote(col, note([this] { return mcCultureNote(m_controller->culture(),
                                                    m_controller->plateIndex()); },
                      QStringLiteral("mc-plate-note"), 6, 9.5),
            1);
    col->addSpacing(gap);
    col->add(title(say("ДЭЭЖ")));
    col->addSpacing(gap);
    const auto sample = [&](McSample s, const char* key) {
        return seg(mcSampleName(s), plate.sample == s,
                   editable ? std::function<void()>([this, s] { m_controller->setSample(s); })
                            : std::function<void()>(),
                   QStringLiteral("mc-sample-%1").arg(QLatin1String(key)));
    };
    col->add(segRows({{sample(McSample::control, "control"), sample(McSample::unwashed, "unwashed")},
                      {sample(McSample::rinsed, "rinsed"), sample(McSample::soap, "soap")}}));
    col->addSpacing(gap);
    col->add(title(say("ОРЧИН")));
    col->addSpacing(gap);
    const auto agar = [&](bool moist) {
        return seg(say(moist ? "Чийглэг @agar" : "Хуурай"), plate.moist == moist,
                   editable ? std::function<void()>([this, moist] { m_controller->setMoist(moist); })
                            : std::function<void()>(),
                   moist ? QStringLiteral("mc-moist") : QStringLiteral("mc-dry"), 1);
    };
    col->add(segRows({{agar(true), agar(false)}}));
    col->addSpacing(gap);
    auto* slider = new BioSlider(
        {.label = say("Температур"),
         .valueText = mcTempText(plate.temp),
         .value = plate.temp,
         .min = 0,
         .max = 60,
         .divisions = 12,
         .onChanged = editable ? std::function<void(double)>(
                                     [this](double v) { m_controller->setPlateTemperature(v); })
                               : std::function<void(double)>(),
         .keyText = QStringLiteral("mc-temp")});
    keepRenewed(slider, [this, slider] {
        const double t = m_controller->plate().temp;
        slider->setValue(t, mcTempText(t));
    });
    col->add(slider);
    col->addSpacing(gap);
    col->add(bioSized(new BioButton({.label = mcSameForAllLabel(),
                                     .onTap = editable ? std::function<void()>(
                                                             [this] { m_controller->sameForAll(); })
                                                       : std::function<void()>(),
                                     .fontSize = textSize(10.5),
                                     .maxLines = 2,
                                     .key = QStringLiteral("mc-same"),
                                     .wholeWords = true}),
                      -1, compact() ? 34 : 28));
    col->addSpacing(gap);
    col->add(bioSized(fastButton(), -1, compact() ? 30 : 26));
    return col;
}

QGraphicsWidget* BioMicrobeCultureSimulator::curveControls()
{
    const McController& c = *m_controller;
    const McCurveParams params = c.curve().params;
    const double gap = compact() ? 3 : 4;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(say("ҮЕИЙН ХУГАЦАА (g)")));
    col->addSpacing(gap);
    const auto gen = [&](McGen g, const char* key) {
        McCurveParams next = params;
        next.gen = g;
        return seg(mcGenName(g), params.gen == g,
                   [this, next] { m_controller->setCurveParams(next); },
                   QStringLiteral("mc-gen-%1").arg(QLatin1String(key)), 1);
    };
    col->add(segRows({{gen(McGen::min20, "20"), gen(McGen::min30, "30"), gen(McGen::hour1, "60")}}));
    col->addSpacing(gap);
    // The law the doublings follow, over what it gives for the chosen generation time.
    auto* formula = bioFitText(QStringLiteral("N = N₀ × 2ⁿ"), textSize(10.5), 900, AppColors::ink, 1,
                               minSize(7));
    formula->setObjectName(QStringLiteral("mc-formula"));
    col->add(formula);
    col->addSpacing(2);
    addNote(col, note([this] { return mcDoublingText(m_controller->curve().params); },
                      QStringLiteral("mc-doubling"), 4, 9.5),
            3);
    col->addSpacing(gap);
    auto* slider = new BioSlider(
        {.label = say("Температур"),
         .valueText = mcTempText(params.temp),
         .value = params.temp,
         .min = 5,
         .max = 50,
         .divisions = 9,
         .onChanged =
             [this](double v) {
                 McCurveParams next = m_controller->curve().params;
                 next.temp = McController::snapTemperature(v);
                 if (next != m_controller->curve().params)
                     m_controller->setCurveParams(next);
             },
         .keyText = QStringLiteral("mc-curve-temp")});
    keepRenewed(slider, [this, slider] {
        const double t = m_controller->curve().params.temp;
        slider->setValue(t, mcTempText(t));
    });
    col->add(slider);
    addNote(col, note([this] { return mcCurveNote(m_controller->curve().params.temp); },
                      QStringLiteral("mc-curve-note"), 4, 9.5),
            3);
    col->addSpacing(gap);
    col->add(title(say("ТЭЖЭЭЛ")));
    col->addSpacing(gap);
    const auto food = [&](McFood f, const char* key) {
        McCurveParams next = params;
        next.food = f;
        return seg(mcFoodName(f), params.food == f,
                   [this, next] { m_controller->setCurveParams(next); },
                   QStringLiteral("mc-food-%1").arg(QLatin1String(key)), 1);
    };
    col->add(segRows({{food(McFood::low, "low"), food(McFood::mid, "mid"), food(McFood::high, "high")}}));
    col->addSpacing(gap);
    col->add(title(say("ХУВААРЬ")));
    col->addSpacing(gap);
    const auto scale = [&](bool log) {
        return seg(mcScaleName(log), c.curve().log == log,
                   [this, log] { m_controller->setLogScale(log); },
                   log ? QStringLiteral("mc-log") : QStringLiteral("mc-linear"), 1);
    };
    col->add(segRows({{scale(false), scale(true)}}));
    col->addSpacing(gap);
    col->add(bioSized(new BioButton({.label = say("Дахин эхлүүлэх"),
                                     .onTap = [this] { m_controller->resetCurve(); },
                                     .fontSize = textSize(10.5),
                                     .maxLines = 2,
                                     .key = QStringLiteral("mc-reset"),
                                     .wholeWords = true}),
                      -1, compact() ? 30 : 26));
    col->addSpacing(gap);
    col->add(bioSized(fastButton(), -1, compact() ? 30 : 26));
    return col;
}

QGraphicsWidget* BioMicrobeCultureSimulator::discControls()
{
    const McDiscLab& lab = m_controller->discs();
    const double gap = compact() ? 3 : 4;
    const bool placing = lab.stage == McDiscStage::placing;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(say("ДУГУЙ ТАВИХ")));
    col->addSpacing(gap);
    std::vector<std::vector<QGraphicsWidget*>> rows;
    for (McDisc disc : {McDisc::penicillin, McDisc::tetracycline, McDisc::erythromycin,
                        McDisc::vancomycin, McDisc::water}) {
        const bool placed = std::find(lab.slots.begin(), lab.slots.end(), disc) != lab.slots.end();
        rows.push_back({seg(mcDiscPickName(disc), placed,
                            placing ? std::function<void()>(
                                          [this, disc] { m_controller->toggleDisc(disc); })
                                    : std::function<void()>(),
                            QStringLiteral("mc-disc-%1").arg(int(disc)), 2)});
    }
    col->add(segRows(std::move(rows)));
    col->addSpacing(gap);
    if (compact()) {
        col->add(discCaption());
        col->addSpacing(gap);
    }
    addNote(col, note([this] { return mcDiscFootnote(m_controller->discs()); },
                      QStringLiteral("mc-disc-footnote"), 6, 9.5),
            1);
    col->addSpacing(gap);
    col->add(bioSized(fastButton(), -1, compact() ? 30 : 26));
    return col;
}

// ---- Bottom bar ----

QGraphicsWidget* BioMicrobeCultureSimulator::bottomBar()
{
    HintRow hint;
    hint.key = QStringLiteral("mc-hint");
    hint.text = [this] {
        const McController& c = *m_controller;
        switch (c.mode()) {
        case McMode::culture:
            return mcCultureHint(c.culture());
        case McMode::curve:
            return mcCurvePhaseNote(c.curve());
        case McMode::discs:
            break;
        }
        return mcDiscHint(c.discs());
    };
    // A ticked mark once there is a result to read: the dishes grown, or a zone measured.
    hint.good = [this] {
        const McController& c = *m_controller;
        switch (c.mode()) {
        case McMode::culture:
            return c.culture().stage == McStage::done;
        case McMode::curve:
            return false;
        case McMode::discs:
            break;
        }
        return lastMeasuredDisc(c.discs()).has_value();
    };
    hint.size = 11.5;
    // The compact bar grows to six lines of its larger letters; the reading page opens the
    // hint whole.
    hint.lines = compact() ? 6 : 3;
    hint.page = [this] {
        const McController& c = *m_controller;
        QStringList paragraphs;
        switch (c.mode()) {
        case McMode::culture:
            paragraphs << mcCultureHint(c.culture()) << mcCultureSteps();
            break;
        case McMode::curve:
            paragraphs << mcCurvePhaseNote(c.curve()) << mcScaleNote(c.curve().log);
            break;
        case McMode::discs:
            paragraphs << mcDiscHint(c.discs()) << mcDiscSteps();
            break;
        }
        return simReadablePage(paragraphs);
    };
    hint.pageKey = QStringLiteral("mc-hint-open");
    return bioTaskBottomBar(
        m_controller->tasks(), compact(),
        {.compactTextSize = 12.5,
         .ownMessage = [this, hint] { return taskHintRow(hint); },
         .nextFontSize = textSize(11),
         .ownButton =
             [this] {
                 const McController& c = *m_controller;
                 QString label;
                 bool enabled = true;
                 switch (c.mode()) {
                 case McMode::culture:
                     label = mcCultureActionLabel(c.culture());
                     break;
                 case McMode::curve:
                     label = mcCurveActionLabel(c.curve());
                     break;
                 case McMode::discs:
                     label = mcDiscActionLabel(c.discs());
                     enabled = c.discActionEnabled();
                     break;
                 }
                 return new BioButton(
                     {.label = label,
                      .onTap = enabled ? std::function<void()>([this] { m_controller->action(); })
                                       : std::function<void()>(),
                      .background = kYellow,
                      .fontSize = textSize(12),
                      .maxLines = label.contains(QLatin1Char(' ')) ? 2 : 1,
                      .key = QStringLiteral("mc-action"),
                      .wholeWords = true,
                      .leastSize = 7.5});
             },
         .buttonWidth = [](double width) { return std::min(width * 0.3, 120.0); },
         .messageGrows = compact()});
}

}  // namespace zirvel
