#include "app/features/simulators/sims/chromosome_lab/view/cl_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/chromosome_lab/view/cl_paint.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>
#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

constexpr quint32 kOrange = AppColors::orange;
constexpr quint32 kCentromere = 0xFFF9C744;

QGraphicsWidget* boxed(QGraphicsWidget* child, quint32 fill, double border, double radius,
                       const QMarginsF& padding)
{
    return simCard(child, simBox(QColor::fromRgba(fill), QColor::fromRgba(AppColors::ink), border, radius),
                   padding);
}

// The stage picture: asks the controller for the scene at paint time, so a drag or a morph frame
// repaints without a new layout.
class ClStagePainter : public ui::Painter {
public:
    ClStagePainter(const ClController* controller, int half, double minText)
        : m_controller(controller)
        , m_half(half)
        , m_minText(minText)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        const auto scene = m_half < 0 ? m_controller->shownScene(size)
                                      : m_controller->compareScene(m_half, size);
        clPaintScene(p, *scene, true, m_minText);
    }
    bool shouldRepaint(const ui::Painter&) const override { return true; }

private:
    const ClController* m_controller;
    int m_half;
    double m_minText;
};

// Which homologue faces the first pole: blue then red, or red then blue for a turned pair.
class ClOrientationPainter : public ui::Painter {
public:
    ClOrientationPainter(bool flipped, bool dim)
        : m_flipped(flipped)
        , m_dim(dim)
    {
    }
    void paint(QPainter& p, QSizeF size) const override
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(m_dim ? 0.45 : 1);
        p.setPen(QPen(QColor::fromRgba(AppColors::ink), 0.8));
        const double top = (size.height() - 13) / 2;
        for (int i = 0; i < 2; ++i) {
            const bool paternal = (i == 0) != m_flipped;
            p.setBrush(QColor::fromRgba(paternal ? kClPaternal : kClMaternal));
            p.drawRoundedRect(QRectF(i * 6.5, top, 6, 13), 3, 3);
        }
    }
    bool shouldRepaint(const ui::Painter& old) const override
    {
        const auto& o = static_cast<const ClOrientationPainter&>(old);
        return o.m_flipped != m_flipped || o.m_dim != m_dim;
    }

private:
    bool m_flipped;
    bool m_dim;
};

class ClPreviewPainter : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        ClConfigOptions o;
        o.process = ClProcess::meiosis;
        o.crossovers = {{0, 0.8}};
        const ClRun run = clRun(ClConfig(2, o));
        const auto& stages = run.stages();
        const auto it = std::find(stages.begin(), stages.end(), ClStage::metaphase1);
        const int index = it == stages.end() ? 0 : int(it - stages.begin());
        clPaintScene(p, clScene(run, index, size), false, 0);
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

// One legend row: a bar (or a dot) in the colour, then the label.
QGraphicsWidget* legendRow(quint32 colour, const char* label, bool dot, bool compact)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* swatch = boxed(new ui::SizedBox(QSizeF(1, 1)), colour, 1.3, dot ? 5 : 3.5, {});
    if (dot)
        row->addSpacing(4);
    row->add(bioSized(swatch, dot ? 10 : (compact ? 12 : 18), dot ? 10 : 7));
    row->addSpacing(dot ? 4 + (compact ? 5 : 6) : (compact ? 5 : 6));
    row->addFlex(bioFitText(zirvel::tr(src(label)), compact ? 12.1 : 10, 800, AppColors::ink, 1, 7), 1);
    return bioSized(row, -1, compact ? 16 : 14);
}

ui::PainterView* stageView(ui::PainterPtr painter, const QString& key, ui::RepaintNotifier* repaint)
{
    auto* view = new ui::PainterView(std::move(painter));
    view->setObjectName(key);
    view->setPreferredPainterSize(QSizeF(60, 60));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (repaint)
        view->setRepaintNotifier(repaint);
    return view;
}

}  // namespace

BioChromosomeLabSimulator::BioChromosomeLabSimulator(Simulator record,
                                                     ClController::SoundSink sounds,
                                                     QGraphicsItem* parent)
    : BioLabScreen("Хромосомын лаб", {}, parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<ClController>(std::move(sounds)))
    , m_repaint(std::make_unique<ui::RepaintNotifier>())
{
    setObjectName(QStringLiteral("bio-chromosome-lab"));
    m_controller->applyStart(clStartForSlug(m_record.slug));
    setEntryTitle(m_record.title);
    startFrame();
    connect(m_controller.get(), &ClController::changed, this, [this] { changed(); });
    connect(m_controller.get(), &ClController::morphed, m_repaint.get(),
            [this] { m_repaint->notify(); });
}

BioChromosomeLabSimulator::~BioChromosomeLabSimulator() = default;

bool BioChromosomeLabSimulator::compactFor(double width, double height) const
{
    return ccCompactFor(width, height);
}

QString BioChromosomeLabSimulator::layoutKey() const
{
    const ClController& c = *m_controller;
    QStringList crosses;
    for (const auto& [pair, x] : c.meiosisConfig().crossovers)
        crosses << QStringLiteral("%1:%2").arg(pair).arg(x);
    QStringList flips;
    for (int i = 0; i < c.pairs(); ++i)
        flips << QString::number(c.meiosisConfig().isFlipped(i));
    return QStringList{QString::number(int(c.mode())), QString::number(c.pairs()),
                       QString::number(c.mitosisStage()), QString::number(c.meiosisStage()),
                       QString::number(c.compareStage()), QString::number(c.compareCrossover()),
                       QString::number(int(c.meiosisConfig().nondisjunction)),
                       crosses.join(QLatin1Char(',')), flips.join(QString()),
                       QString::number(c.combos().size()), QString::number(c.tasksOn()),
                       QString::number(c.taskIndex()), QString::number(c.taskSolved()),
                       QString::number(c.tasksDone()), QString::number(c.aligned().size()),
                       QString::number(c.userAligned()), QString::number(c.userPulled()),
                       QString::number(c.alleles())}
        .join(QChar(0x1F));
}

void BioChromosomeLabSimulator::refresh()
{
    m_repaint->notify();
}

QGraphicsWidget* BioChromosomeLabSimulator::header()
{
    QStringList labels;
    for (ClMode m : {ClMode::mitosis, ClMode::meiosis, ClMode::compare})
        labels << clModeLabel(m);
    return bioModeHeader(
        labels, int(m_controller->mode()), [this](int i) { m_controller->setMode(ClMode(i)); },
        m_controller->taskPillText(), m_controller->tasksOn(),
        [this] { m_controller->toggleTasks(); }, QStringLiteral("cl"));
}

QGraphicsWidget* BioChromosomeLabSimulator::body()
{
    const bool compare = m_controller->mode() == ClMode::compare;
    const bool wide = compact() && !compare;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(new BioCard(compare ? compareLeft() : leftPanel(), QMarginsF(7, 7, 7, 7)),
                 wide ? 34 : 27);
    row->addSpacing(7);
    row->addFlex(new BioFootColumn(compare ? compareArea() : stageCard(), bottomBar(), 0.15, 44, 54),
                 wide ? 66 : 73);
    return row;
}

QGraphicsWidget* BioChromosomeLabSimulator::title(const QString& source)
{
    // A long head («МАТЕРИНСКАЯ КЛЕТКА · МИТОЗ») takes a second line rather than shrinking past
    // what a learner reads.
    if (!compact())
        return new BioPanelTitle(source, std::nullopt, 2);
    auto* t = bioFitText(zirvel::tr(source), 12.1, 900, kMuted);
    return bioSized(t, -1, 15);
}

QGraphicsWidget* BioChromosomeLabSimulator::seg(const QString& label, bool selected,
                                                std::function<void()> onTap, const QString& key,
                                                double height)
{
    // A chip of the run settings: orange tint when chosen, cream and grey while locked.
    const bool enabled = bool(onTap);
    const QColor ink = QColor::fromRgba(AppColors::ink);
    const QColor fill = !enabled ? QColor::fromRgba(kCream)
                        : selected ? QColor(0xF0, 0x66, 0x2B, 56)
                                   : QColor(Qt::white);
    QColor border = !enabled ? QColor::fromRgba(kMuted) : ink;
    if (enabled && !selected)
        border.setAlphaF(0.4);
    const double width = selected ? 2.2 : 1.6;
    auto* t = bioFitText(label, compact() ? 12.1 : 11, 900, enabled ? AppColors::ink : kMuted, 1, 7,
                   Qt::AlignCenter);
    auto* card = simCard(t, simBox(fill, border, width, 9), QMarginsF(compact() ? 2 : 3, 0, compact() ? 2 : 3, 0));
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(card);
    if (enabled)
        area->setOnTap(std::move(onTap));
    return bioSized(area, -1, height);
}

QGraphicsWidget* BioChromosomeLabSimulator::nChips()
{
    const bool column = compact() && m_controller->mode() == ClMode::compare;
    ui::LinearBox* box = column ? static_cast<ui::LinearBox*>(new ui::Column)
                                : static_cast<ui::LinearBox*>(new ui::Row);
    box->setSpacing(3);
    box->setCrossAlign(ui::CrossAlign::Stretch);
    for (const int d : {4, 6, 8}) {
        auto* chip = seg(QStringLiteral("2n = %1").arg(d), 2 * m_controller->pairs() == d,
                         [this, d] { m_controller->setN(d / 2); },
                         QStringLiteral("cl-n-%1").arg(d), column ? 24 : 26);
        if (column)
            box->add(chip);
        else
            box->addFlex(chip, 1);
    }
    return box;
}

QGraphicsWidget* BioChromosomeLabSimulator::leftPanel()
{
    const ClController& c = *m_controller;
    const bool meiosis = c.mode() == ClMode::meiosis;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(meiosis ? src("ЭХ ЭС · МЕЙОЗ") : src("ЭХ ЭС · МИТОЗ")));
    col->addSpacing(3);
    col->add(nChips());
    col->addSpacing(5);
    col->add(bioSized(bioFitText(c.cellsHeading(), compact() ? 12.1 : 11, 900, kMuted), -1, 15));
    col->addSpacing(3);
    col->addFlex(counters(), meiosis ? 2 : 3);
    if (meiosis) {
        col->add(meiosisControls());
        return col;
    }
    col->addSpacing(5);
    col->add(
        bioFitText(zirvel::tr(src("Хроматид бүр нэг ДНХ молекул. c — нэг гаплоид бүрдлийн ДНХ.")),
                   compact() ? 12.1 : 9.5, 700, kNote, compact() ? 7 : 3));
    col->addStretch(1);
    col->add(legendRow(kClPaternal, "эцгийн хромосом", false, compact()));
    col->addSpacing(3);
    col->add(legendRow(kClMaternal, "эхийн хромосом", false, compact()));
    col->addSpacing(3);
    col->add(legendRow(kCentromere, "центромер", true, compact()));
    return col;
}

QGraphicsWidget* BioChromosomeLabSimulator::counters()
{
    const ClController& c = *m_controller;
    const ClRun run = c.run();
    const ClSnapshot& snapshot = run.at(c.stage());
    const auto counts = clCounts(snapshot, c.pairs());
    QStringList chr, ctd;
    for (const ClCount& k : counts) {
        chr << QString::number(k.chromosomes);
        ctd << QString::number(k.chromatids);
    }
    const bool twoNuclei = c.mode() == ClMode::mitosis && snapshot.stage == ClStage::telophase;
    const auto box = [this](const QString& value, const QString& label, const char* key) {
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->addStretch(1);
        auto* v = bioFitText(value, 18, 900, AppColors::ink, 1, 8, Qt::AlignCenter);
        v->setObjectName(QString::fromLatin1(key));
        col->add(v);
        col->add(bioFitText(label, compact() ? 12.1 : 9.5, 800, kNote, 1, 7, Qt::AlignCenter));
        col->addStretch(1);
        return boxed(col, AppColors::white, 2, 10, QMarginsF(3, 1, 3, 1));
    };
    const auto pairRow = [](QGraphicsWidget* a, QGraphicsWidget* b) {
        auto* row = new ui::Row;
        row->setSpacing(4);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(a, 1);
        row->addFlex(b, 1);
        return row;
    };
    auto* col = new ui::Column;
    col->setSpacing(4);
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->addFlex(pairRow(box(QString::number(counts.size()),
                             twoNuclei ? zirvel::tr(src("эс (2 бөөм)")) : zirvel::tr(src("эс")),
                             "cl-count-cells"),
                         box(clCellList(chr), zirvel::tr(src("хромосом")), "cl-count-chr")),
                 1);
    col->addFlex(pairRow(box(clCellList(ctd), zirvel::tr(src("хроматид")), "cl-count-ctd"),
                         box(clDnaText(counts), zirvel::tr(src("ДНХ")), "cl-count-dna")),
                 1);
    return col;
}

QGraphicsWidget* BioChromosomeLabSimulator::meiosisControls()
{
    ClController& c = *m_controller;
    const bool open = c.meiosisOpen();
    const int n = c.pairs();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const auto chipRow = [this](const std::vector<std::pair<QGraphicsWidget*, double>>& chips) {
        auto* row = new ui::Row;
        row->setSpacing(compact() ? 2 : 3);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (const auto& [chip, share] : chips)
            row->addFlex(chip, share);
        return bioSized(row, -1, 25);
    };
    col->addSpacing(5);
    col->add(title(src("КРОССИНГОВЕР · ХОС")));
    col->addSpacing(2);
    std::vector<std::pair<QGraphicsWidget*, double>> cross, flip;
    for (int i = 0; i < n; ++i) {
        const bool set = c.meiosisConfig().crossovers.count(i) > 0;
        cross.push_back({seg(QString::number(i + 1) + (set ? src(" ✓") : QString()), set,
                             open ? std::function<void()>([this, i] { m_controller->toggleCross(i); })
                                  : std::function<void()>(),
                             QStringLiteral("cl-cross-%1").arg(i)),
                         1});
        // The orientation: which homologue faces the first pole.
        const bool flipped = c.meiosisConfig().isFlipped(i);
        auto* chip = new ui::Stack;
        chip->add(seg(QStringLiteral("   ") + QString::number(i + 1), false,
                      open ? std::function<void()>([this, i] { m_controller->flip(i); })
                           : std::function<void()>(),
                      QStringLiteral("cl-flip-%1").arg(i)));
        auto* mark = new ui::PainterView(std::make_shared<ClOrientationPainter>(flipped, !open));
        mark->setAcceptedMouseButtons(Qt::NoButton);
        chip->add(new ui::Padding(QMarginsF(5, 0, 0, 0), bioSized(mark, 13, 15)),
                  Qt::AlignLeft | Qt::AlignVCenter);
        flip.push_back({chip, 1});
    }
    col->add(chipRow(cross));
    col->addSpacing(4);
    col->add(title(src("ЧИГЛЭЛ (МЕТАФАЗ I)")));
    col->addSpacing(2);
    col->add(chipRow(flip));
    col->addSpacing(4);
    col->add(bioSized(bioFitText(trArgs(src("САЛАХГҮЙ БАЙХ · ХОС {0}"), {QString::number(n)}),
                        compact() ? 12.1 : 11, 900, kMuted),
                   -1, 15));
    col->addSpacing(2);
    std::vector<std::pair<QGraphicsWidget*, double>> nd;
    const char* labels[] = {"Үгүй", "Мейоз I", "Мейоз II"};
    const double shares[2][3] = {{5, 7, 8}, {6, 9, 10}};
    for (int i = 0; i < 3; ++i)
        nd.push_back({seg(zirvel::tr(src(labels[i])), int(c.meiosisConfig().nondisjunction) == i,
                          open ? std::function<void()>(
                                     [this, i] { m_controller->setNd(ClNondisjunction(i)); })
                               : std::function<void()>(),
                          QStringLiteral("cl-nd-%1").arg(i)),
                      shares[compact() ? 1 : 0][i]});
    col->add(chipRow(nd));
    col->addStretch(1);
    auto* combos = bioFitText(c.combosLine(), compact() ? 12.1 : 10.5, 900, AppColors::ink);
    combos->setObjectName(QStringLiteral("cl-combos"));
    col->add(bioSized(combos, -1, compact() ? 16 : 15));
    return col;
}

QGraphicsWidget* BioChromosomeLabSimulator::stageCard()
{
    ClController& c = *m_controller;
    const ClRun run = c.run();
    const auto& stages = run.stages();
    const int current = c.stage();
    const ClStage stage = stages[std::size_t(std::clamp(current, 0, int(stages.size()) - 1))];

    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    auto* name = bioFitText(clStageName(stage), 15, 900, AppColors::ink, 1, 8);
    name->setObjectName(QStringLiteral("cl-stage"));
    head->addFlex(name, 3);
    head->addSpacing(7);
    QString counter = QStringLiteral("%1 / %2").arg(current + 1).arg(stages.size());
    if (!clStagePart(stage).isEmpty() && !compact())
        counter += QStringLiteral(" · ") + clStagePart(stage);
    head->addFlex(bioFitText(counter, compact() ? 12.1 : 10, 800, kMuted), 2);
    head->addStretch(1);
    for (int i = 0; i < int(stages.size()); ++i) {
        head->addSpacing(3);
        const quint32 fill = i < current ? AppColors::ink : i == current ? kOrange : AppColors::white;
        head->add(bioSized(boxed(new ui::SizedBox(QSizeF(1, 1)), fill, 1.3, 4, {}), 8, 8));
    }

    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("cl-stage-area"));
    area->setContent(stageView(std::make_shared<ClStagePainter>(m_controller.get(), -1,
                                                                compact() ? 12.1 : 0),
                               QStringLiteral("cl-stage-view"), m_repaint.get()));
    area->setPanSlop(4);
    area->setPanFromPress(true);
    area->setOnTapUp([this, area](QPointF at) { m_controller->tap(at, area->size()); });
    area->setOnTap([] {});
    area->setOnPanStart([this, area](QPointF at) { m_controller->panStart(at, area->size()); });
    area->setOnPanUpdate([this](const ui::PanUpdate& u) { m_controller->panUpdate(u.delta); });
    area->setOnPanEnd([this, area](const ui::PanEnd&) { m_controller->panEnd(area->size()); });

    auto* stack = new ui::Stack;
    stack->add(area);
    const QString hint = c.interactionHint();
    if (!hint.isEmpty()) {
        QGraphicsWidget* chip = nullptr;
        if (compact()) {
            chip = simCard(bioFitText(hint, 12.1, 700, kHint, 2, 7),
                           simBox(QColor(255, 255, 255, 217), QColor(0x2A, 0x1F, 0x1D, 102), 1.2, 12),
                           QMarginsF(8, 3, 8, 3));
        } else {
            chip = new BioChip(hint, false, kHint);
        }
        chip->setObjectName(QStringLiteral("cl-hint-chip"));
        auto* tap = new BioReadableTap([hint] { return simReadablePage({hint}); }, chip,
                                       QStringLiteral("cl-hint-chip-open"));
        auto* row = new ui::Row;
        row->addFlex(tap, 62);
        row->addStretch(compact() ? 38 : 50);
        stack->add(new ui::Padding(QMarginsF(6, 0, 6, 6), row), Qt::AlignBottom);
    }

    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(bioSized(head, -1, 20));
    col->addSpacing(2);
    col->addFlex(boxed(stack, 0xFFFFFBF4, 2, 12, QMarginsF(2, 2, 2, 2)), 1);
    if (c.tasksOn() && !c.tasksDone() && c.taskSolved()) {
        col->addSpacing(4);
        col->add(successPanel());
    }
    return new BioCard(col, QMarginsF(7, 7, 7, 7));
}

QGraphicsWidget* BioChromosomeLabSimulator::successPanel(bool overCompare)
{
    ClController& c = *m_controller;
    // Below the stage the badge says what a fresh check says now; once the stage has moved on
    // (a reset, another run) and a fresh check no longer passes, and over the compare mode, which
    // checks no task, it keeps what the check said when the task was solved.
    QString text = c.solvedText();
    if (!overCompare) {
        const ClCheck check = c.currentCheck();
        if (check.done && !check.success.isEmpty())
            text = check.success;
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    auto* badge = new BioBadge(text, kGreen, overCompare ? 11.5 : 11, overCompare ? 4 : 3);
    badge->setObjectName(QStringLiteral("cl-task-success"));
    row->addFlex(badge, 1);
    row->addSpacing(overCompare ? 5 : 6);
    const bool last = c.taskIndex() == kClTaskCount - 1;
    const QString label = last          ? src("Дуусгах")
                          : overCompare ? src("Дараагийн даалгавар ›")
                                        : src("Дараагийн ›");
    row->add(bioSized(new BioButton({.label = label,
                                  .onTap = [this] { m_controller->nextTask(); },
                                  .fontSize = compact() ? 12.1 : 11.5,
                                  .key = QStringLiteral("cl-task-next")}),
                   overCompare ? (compact() ? 140 : 150) : 92,
                   overCompare ? (compact() ? 40 : 30) : 34));
    return row;
}

QGraphicsWidget* BioChromosomeLabSimulator::compareLeft()
{
    ClController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(src("НЭГ ЭХ ЭС")));
    col->addSpacing(3);
    col->add(nChips());
    col->addSpacing(6);
    col->add(title(src("МЕЙОЗД")));
    col->addSpacing(3);
    const bool on = c.compareCrossover();
    col->add(seg(on ? zirvel::tr(src("Кроссинговертэй ✓")) : zirvel::tr(src("Кроссинговергүй")), on,
                 [this] { m_controller->toggleCompareCross(); }, QStringLiteral("cl-cmp-cross"), 28));
    col->addSpacing(4);
    col->add(
        bioFitText(zirvel::tr(on ? src("Хос 1-д нэг кроссинговер. Унтраавал дөрвөн гамет хос "
                                       "хосоороо ижил гарна.")
                                 : src("Кроссинговергүй: дөрвөн гамет хос хосоороо ижил. Асаавал "
                                       "бүгд ялгаатай.")),
                   compact() ? 12.1 : 9.5, 700, kNote, compact() ? 7 : 3));
    col->addStretch(1);
    col->add(legendRow(kClPaternal, "эцгийн хромосом", false, compact()));
    col->addSpacing(3);
    col->add(legendRow(kClMaternal, "эхийн хромосом", false, compact()));
    return col;
}

QGraphicsWidget* BioChromosomeLabSimulator::compareArea()
{
    ClController& c = *m_controller;
    const ClRun mit = c.mitosisRun();
    const ClRun mei = c.compareMeiosisRun();
    const int step = std::clamp(c.compareStage(), 0, 2);
    const auto half = [&](int which) {
        const ClRun& run = which == 0 ? mit : mei;
        const int index = which == 0 ? kClCompareMitosis[step] : kClCompareMeiosis[step];
        auto* head = new ui::Row;
        head->setCrossAlign(ui::CrossAlign::Center);
        head->add(bioFitText(which == 0 ? clModeLabel(ClMode::mitosis) : clModeLabel(ClMode::meiosis), 13,
                       900, which == 0 ? kGreen : kPurple));
        head->addSpacing(6);
        auto* name = bioFitText(clStageName(run.stages()[std::size_t(index)]), compact() ? 12.1 : 10, 800,
                          kMuted);
        name->setObjectName(QStringLiteral("cl-cmp-stage-%1").arg(which));
        head->addFlex(name, 1);
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->add(bioSized(head, -1, compact() ? 17 : 16));
        col->addFlex(stageView(std::make_shared<ClStagePainter>(m_controller.get(), which,
                                                                compact() ? 12.1 : 0),
                               QStringLiteral("cl-cmp-view-%1").arg(which), m_repaint.get()),
                     1);
        // Two lines in the compact layout, where one would shrink the summary past reading.
        auto* sum = bioFitText(clCompareSummary(run, index), compact() ? 12.1 : 10.5, 900,
                               AppColors::ink, compact() ? 2 : 1);
        sum->setObjectName(QStringLiteral("cl-cmp-sum-%1").arg(which));
        col->add(bioSized(sum, -1, compact() ? 28 : 14));
        return new BioCard(col, QMarginsF(6, 5, 6, 5));
    };
    auto* halves = new ui::Row;
    halves->setSpacing(6);
    halves->setCrossAlign(ui::CrossAlign::Stretch);
    halves->addFlex(half(0), 1);
    halves->addFlex(half(1), 1);

    auto* table = new ui::Column;
    table->setCrossAlign(ui::CrossAlign::Stretch);
    std::vector<ClCompareRow> rows = {{QString(), clModeLabel(ClMode::mitosis),
                                       clModeLabel(ClMode::meiosis)}};
    for (const ClCompareRow& r : clCompareRows(mit, mei))
        rows.push_back(r);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ClCompareRow& r = rows[i];
        const bool head = i == 0;
        const double size = compact() ? (head ? 12.1 : 11) : 10.5;
        const int weight = compact() ? 800 : 900;
        auto* row = new ui::Row;
        row->setSpacing(compact() ? 3 : 6);
        row->setCrossAlign(ui::CrossAlign::Center);
        row->addFlex(bioFitText(r.label, size, 800, kNote, 1, 6.5), compact() ? 31 : 26);
        row->addFlex(bioFitText(r.mitosis, size, weight, head ? kGreen : AppColors::ink, 1, 6.5),
                     compact() ? 31 : 37);
        row->addFlex(bioFitText(r.meiosis, size, weight, head ? kPurple : AppColors::ink, 1, 6.5),
                     compact() ? 38 : 37);
        QGraphicsWidget* cell = row;
        if (compact() && !head) {
            const QString label = r.label, a = r.mitosis, b = r.meiosis;
            cell = new BioReadableTap(
                [label, a, b] {
                    SimReadableContent page = simReadablePage(
                        {trArgs(src("Митоз: {0}."), {a}), trArgs(src("Мейоз: {0}."), {b})});
                    page.heading = label;
                    return page;
                },
                row, QStringLiteral("cl-cmp-row-%1-open").arg(label));
        }
        table->addFlex(cell, 1);
    }
    auto* tableBox = boxed(table, AppColors::white, 2.5, 14, QMarginsF(8, 2, 8, 2));
    tableBox->setObjectName(QStringLiteral("cl-cmp-table"));

    auto* col = new BioFootColumn(halves, tableBox, 0.46, 96, 150);
    // The task overlays lie over the foot of the compare area: the all-done badge, or a task
    // solved in another mode, which stays solved here, with its way on.
    QGraphicsWidget* overlay = nullptr;
    Qt::Alignment align = Qt::AlignBottom;
    if (c.tasksOn() && c.tasksDone()) {
        overlay = bioAllTasksDoneBadge();
        align |= Qt::AlignHCenter;
    } else if (c.tasksOn() && c.taskSolved()) {
        overlay = successPanel(true);
    }
    if (!overlay)
        return col;
    auto* stack = new ui::Stack;
    stack->add(col);
    stack->add(new ui::Padding(QMarginsF(10, 0, 10, 10), overlay), align);
    return stack;
}

BioTaskState BioChromosomeLabSimulator::taskState()
{
    ClController& c = *m_controller;
    BioTaskState s{.index = c.taskIndex(),
                   .count = kClTaskCount,
                   .done = c.tasksDone(),
                   .solved = c.taskSolved(),
                   .next = [this] { m_controller->nextTask(); },
                   .restart = [this] { m_controller->restartTasks(); }};
    if (!s.done) {
        s.text = clTaskText(*c.currentTask());
        s.hint = c.currentCheck().hint;
    }
    return s;
}

QGraphicsWidget* BioChromosomeLabSimulator::taskPanel()
{
    return bioTaskColumn([this] { return taskState(); },
                         {.label = compact() ? 12.1 : 11, .hint = compact() ? 12.1 : 10},
                         QStringLiteral("cl"));
}

QGraphicsWidget* BioChromosomeLabSimulator::bottomBar()
{
    ClController& c = *m_controller;
    QGraphicsWidget* left = nullptr;
    if (c.tasksOn()) {
        left = taskPanel();
    } else {
        const QString caption = c.caption();
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(kitIcon(KitIcon::infoOutline, 18, AppColors::blue));
        row->addSpacing(7);
        if (compact()) {
            QString shown = caption;
            shown.replace(QStringLiteral(" = "), QStringLiteral("\u00A0=\u00A0"));
            row->addFlex(simBarText(shown, AppText::body(12.1, {.color = AppColors::ink, .weight = 800}),
                                    3, 12.1, 3, QStringLiteral("cl-caption")),
                         1);
            row->addSpacing(2);
            row->add(new SimReadableIcon(26));
            left = new BioReadableTap([caption] { return simReadablePage({caption}); }, row,
                                      QStringLiteral("cl-caption-open"));
        } else {
            auto* t = bioFitText(caption, 11, 800, AppColors::ink, 3, 7);
            t->setObjectName(QStringLiteral("cl-caption"));
            row->addFlex(t, 1);
            left = row;
        }
    }
    auto* leftBox = bioBarMessageBox(left, c.tasksOn(), compact());

    const double icon = compact() ? 32 : 40;
    auto* buttons = new ui::Row;
    buttons->setSpacing(4);
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    buttons->add(bioSized(new BioButton({.label = QString(),
                                      .onTap = c.canPrev() ? std::function<void()>([this] { m_controller->prev(); })
                                                           : std::function<void()>(),
                                      .background = c.canPrev() ? AppColors::white : kCream,
                                      .foreground = c.canPrev() ? AppColors::ink : kMuted,
                                      .icon = KitIcon::arrowBack,
                                      .key = QStringLiteral("cl-prev")}),
                       icon, -1));
    auto* next = new BioButton({.label = src("Дараах ›"),
                                    .onTap = c.canNext() ? std::function<void()>([this] { m_controller->next(); })
                                                         : std::function<void()>(),
                                    .background = c.canNext() ? AppColors::yellow : kCream,
                                    .foreground = c.canNext() ? AppColors::ink : kMuted,
                                    .fontSize = compact() ? 12.1 : 13,
                                    .key = QStringLiteral("cl-next")});
    buttons->addFlex(next, 1);
    buttons->add(bioSized(new BioButton({.label = QString(),
                                      .onTap = [this] { m_controller->reset(); },
                                      .icon = KitIcon::refresh,
                                      .key = QStringLiteral("cl-reset")}),
                       icon, -1));

    // The step button keeps room for the longest word of its label («Кийинки» in Kyrgyz) beside
    // the two icon buttons, so it never breaks it.
    const QPointer<BioButton> step(next);
    return new BioBarRow(leftBox, buttons, [compact = compact(), icon, step](double width) {
        const double share = compact ? std::clamp(0.40 * width, 156.0, 184.0)
                                     : std::clamp(0.36 * width, 140.0, 184.0);
        return step ? std::max(share, 2 * icon + 8 + step->wordRoom()) : share;
    });
}

QGraphicsWidget* bioChromosomeLabPreview()
{
    return bioPreviewView(std::make_shared<ClPreviewPainter>(), QStringLiteral("cl-preview"));
}

}  // namespace zirvel
