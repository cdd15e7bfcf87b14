#include "app/features/simulators/sims/digestion/view/dg_screen.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/digestion/model/dg_text.h"
#include "app/features/simulators/sims/digestion/view/dg_paint.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kMuted = 0xFF7A6B63;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kUnknown = 0xFFF4EEE6;
constexpr quint32 kHead = 0xFFFFF1DD;
constexpr quint32 kGood = 0xFF1A936F;

QString src(const char* text)
{
    return QString::fromUtf8(text);
}

QColor colour(quint32 c, double alpha = 1)
{
    QColor q = QColor::fromRgba(c);
    q.setAlphaF(alpha);
    return q;
}

QGraphicsWidget* boxed(QGraphicsWidget* child, const QColor& fill, const QColor& border,
                       double width, double radius, const QMarginsF& padding)
{
    return simCard(child, simBox(fill, border, width, radius), padding);
}

QGraphicsWidget* passThrough(QGraphicsWidget* w)
{
    w->setAcceptedMouseButtons(Qt::NoButton);
    w->setAcceptHoverEvents(false);
    for (QGraphicsItem* child : w->childItems())
        child->setAcceptedMouseButtons(Qt::NoButton);
    return w;
}

const char* mealLabel(DgMeal meal)
{
    static const char* const labels[] = {"Талх", "Мах", "Цөцгийн тос", "Цуйван"};
    return labels[int(meal)];
}

const char* offLabel(DgOff off, bool isOff)
{
    static const char* const on[] = {"Цөс", "Нойр булчирхайн шүүс", "Ходоодны хүчил", "Зажлах"};
    static const char* const missing[] = {"Цөсгүй", "Нойр булчирхайн шүүсгүй", "Ходоодны хүчилгүй",
                                          "Зажлаагүй"};
    return isOff ? missing[int(off)] : on[int(off)];
}

const char* poseLabel(DgPose pose)
{
    static const char* const labels[] = {"Босоо", "Хэвтээ", "Толгой дээрээ"};
    return labels[int(pose)];
}

QString poseMember(DgPose pose)
{
    static const char* const names[] = {"upright", "lying", "headDown"};
    return QString::fromLatin1(names[int(pose)]);
}

// The stations with a row in the table, and the stop each reads.
constexpr DgStation kTableRows[] = {DgStation::mouth, DgStation::oesophagus, DgStation::stomach,
                                    DgStation::small, DgStation::large};

}  // namespace

BioDigestionSimulator::BioDigestionSimulator(Simulator record, DgController::SoundSink sounds,
                                             QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<DgController>(m_record.slug, std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-digestion"));
    m_title = dgTitleFor(1000);
    m_frame = adopted(new BioSimFrame(m_title, header(), body()));
    ++m_builds;
    m_key = layoutKey();
    connect(m_controller.get(), &DgController::changed, this, [this] { sync(); });
}

BioDigestionSimulator::~BioDigestionSimulator() = default;

QSizeF BioDigestionSimulator::measureContent(QSizeF constraint) const
{
    return measure(m_frame, constraint);
}

void BioDigestionSimulator::arrange(const QRectF& content)
{
    const bool compact = dgCompactFor(content.width(), content.height());
    const QString title = dgTitleFor(content.width());
    if (title != m_title) {
        m_title = title;
        m_compact = compact;
        if (m_frame) {
            m_frame->hide();
            m_frame->setParentItem(nullptr);
            m_frame->deleteLater();
        }
        m_frame = adopted(new BioSimFrame(m_title, header(), body()));
        ++m_builds;
        m_frame->rebuilt();
    } else if (compact != m_compact) {
        m_compact = compact;
        build();
    }
    place(m_frame, content);
}

QString BioDigestionSimulator::layoutKey() const
{
    const DgController& c = *m_controller;
    const DgPeri& peri = c.peri();
    QStringList parts{QString::number(int(c.mode())), QString::number(m_compact),
                      QString::number(int(c.meal())), QString::number(c.station()),
                      QString::number(c.reached()),
                      c.off() ? QString::number(int(*c.off())) : QString(),
                      c.guess() ? QString::number(int(*c.guess())) : QString(),
                      QString::number(c.missTrip().has_value()), QString::number(c.running()),
                      QString::number(c.ran()), QString::number(int(peri.pose)),
                      QString::number(peri.bolus), QString::number(int(peri.outcome)),
                      QString::number(peri.squeezes), QString::number(c.waveOn()),
                      QString::number(c.tasksOn()), QString::number(c.taskIndex()),
                      QString::number(c.taskSolved()), QString::number(c.tasksFinished()),
                      QString::number(c.hintGood())};
    // The hint follows the stop that plays in a what-if run.
    if (c.mode() == DgMode::missing)
        parts << QString::number(c.missStation());
    return parts.join(QChar(0x1F));
}

void BioDigestionSimulator::sync()
{
    const QString key = layoutKey();
    if (key == m_key) {
        refreshStage();
        return;
    }
    m_key = key;
    build();
}

void BioDigestionSimulator::build()
{
    ++m_builds;
    m_frame->setContent(header(), body());
    m_frame->rebuilt();
}

void BioDigestionSimulator::refreshStage()
{
    if (!m_stageView)
        return;
    const DgController& c = *m_controller;
    if (c.mode() == DgMode::peristalsis) {
        DgPeriPainter::Inputs in;
        in.bolusAt = c.bolusAt();
        in.lastSqueeze = c.peri().lastSqueeze;
        in.squeezeGlow = c.squeezeGlow();
        in.pushGlow = c.pushGlow();
        in.pose = int(c.peri().pose);
        m_stageView->setPainter(std::make_shared<DgPeriPainter>(in));
        return;
    }
    const DgStageStop shown = c.stageStop();
    DgStagePainter::Inputs in;
    in.stop = shown.stop;
    in.off = shown.off;
    in.progress = shown.progress;
    in.phase = c.phase();
    // The walls are kept as an image; each frame repaints only the passage over them.
    m_stageView->setBackgroundPainter(
        std::make_shared<DgStageBackground>(shown.stop.station, c.phase(), shown.off));
    m_stageView->setPainter(std::make_shared<DgStagePainter>(std::move(in)));
}

QGraphicsWidget* BioDigestionSimulator::header()
{
    QStringList labels;
    for (DgMode m : {DgMode::journey, DgMode::missing, DgMode::peristalsis})
        labels << src(dgModeLabel(m));
    return bioModeHeader(
        labels, int(m_controller->mode()), [this](int i) { m_controller->setMode(DgMode(i)); },
        m_controller->taskPillText(), m_controller->tasksOn(),
        [this] { m_controller->toggleTasks(); }, QStringLiteral("dg"),
        m_title.contains(QLatin1Char('\n')) ? 4 : 6);
}

QGraphicsWidget* BioDigestionSimulator::title(const QString& text)
{
    if (m_compact)
        return bioFitText(text, 12.1, 900, kMuted, 2, 12.1);
    return new BioSlot(12, new BioPanelTitle(text, 12));
}

QGraphicsWidget* BioDigestionSimulator::pill(const QString& label, bool selected,
                                             std::function<void()> onTap, const QString& key,
                                             int maxLines)
{
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = selected ? AppColors::ink : AppColors::white,
                          .foreground = selected ? AppColors::white : AppColors::ink,
                          .fontSize = m_compact ? 12.1 : 10.5,
                          .maxLines = maxLines,
                          .key = key});
}

QGraphicsWidget* BioDigestionSimulator::body()
{
    m_stageView = nullptr;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    const auto [stageShare, controlsShare] = dgBodyShares(m_controller->mode(), m_compact);
    row->addFlex(new BioFootColumn(stage(), bottomBar(), 0.16, 46, 58), stageShare);
    row->addSpacing(7);
    row->addFlex(new BioCard(controls(), QMarginsF(7, 7, 7, 7)), controlsShare);
    return row;
}

QGraphicsWidget* BioDigestionSimulator::stage()
{
    DgController& c = *m_controller;
    auto* view = new ui::PainterView(nullptr);
    view->setPreferredPainterSize(QSizeF(60, 60));
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_stageView = view;
    refreshStage();
    auto* stack = new ui::Stack;
    const auto chip = [this, stack](const QString& text, const QString& key, Qt::Alignment align,
                                    const QMarginsF& at) {
        auto* w = m_compact ? static_cast<QGraphicsWidget*>(bioFitText(text, 12.1, 900, AppColors::ink, 2, 12.1))
                            : new BioChip(text, true);
        w->setObjectName(key);
        stack->add(passThrough(new ui::Padding(at, passThrough(w))), align);
    };
    if (c.mode() == DgMode::peristalsis) {
        view->setObjectName(QStringLiteral("dg-tube"));
        auto* area = new ui::GestureArea;
        area->setObjectName(QStringLiteral("dg-stage"));
        area->setContent(view);
        area->setOnTapUp([this, area](QPointF at) {
            if (const auto ring = dgSegmentAt(at, area->size()))
                m_controller->tapRing(*ring);
        });
        area->setOnTap([] {});
        stack->add(area);
        chip(zirvel::tr(src("Ам")), QStringLiteral("dg-peri-mouth"), Qt::AlignTop | Qt::AlignLeft,
             QMarginsF(8, 8, 0, 0));
        chip(zirvel::tr(src("Ходоод")), QStringLiteral("dg-peri-stomach"),
             Qt::AlignTop | Qt::AlignRight, QMarginsF(0, 8, 8, 0));
        if (c.squeezeGlow() > 0 || c.peri().squeezes > 0)
            chip(zirvel::tr(src("Цагираг булчин агшив")), QStringLiteral("dg-peri-squeeze"),
                 Qt::AlignBottom | Qt::AlignHCenter, QMarginsF(0, 0, 0, 8));
    } else {
        view->setObjectName(QStringLiteral("dg-stage"));
        stack->add(view);
        const DgStageStop shown = c.stageStop();
        chip(dgStationName(shown.stop.station), QStringLiteral("dg-station"),
             Qt::AlignTop | Qt::AlignLeft, QMarginsF(8, 8, 0, 0));
        const auto ph = dgStationPh(shown.stop.station, shown.off == DgOff::acid,
                                    shown.off == DgOff::pancreas);
        if (ph)
            chip(*ph, QStringLiteral("dg-ph"), Qt::AlignTop | Qt::AlignRight, QMarginsF(0, 8, 8, 0));
        if (shown.progress >= 0.15 && !shown.stop.cuts.isEmpty()) {
            QStringList cuts;
            for (const DgCut& cut : shown.stop.cuts)
                cuts << QString::fromUtf8("✂\u00A0") + dgEnzymeName(cut.enzyme);
            chip(cuts.join(QStringLiteral("  ")), QStringLiteral("dg-cuts"),
                 Qt::AlignBottom | Qt::AlignHCenter, QMarginsF(8, 0, 8, 8));
        }
    }
    auto* card = boxed(stack, colour(AppColors::white), colour(AppColors::ink), 2.5, 16,
                       QMarginsF(2.5, 2.5, 2.5, 2.5));
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return card;
}

QGraphicsWidget* BioDigestionSimulator::controls()
{
    switch (m_controller->mode()) {
    case DgMode::peristalsis:
        return periControls();
    case DgMode::missing:
        return missingControls();
    case DgMode::journey:
        break;
    }
    return journeyControls();
}

QGraphicsWidget* BioDigestionSimulator::journeyControls()
{
    DgController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(zirvel::tr(src("ХООЛ СОНГО"))));
    col->addSpacing(3);
    auto* meals = new ui::Row;
    meals->setSpacing(3);
    meals->setCrossAlign(ui::CrossAlign::Stretch);
    static const int weights[] = {10, 10, 13, 10};
    static const int compactWeights[] = {8, 8, 13, 11};
    for (DgMeal meal : kDgMeals)
        meals->addFlex(pill(src(mealLabel(meal)), c.meal() == meal,
                            [this, meal] { m_controller->selectMeal(meal); },
                            QStringLiteral("dg-meal-") + dgMember(meal)),
                       m_compact ? compactWeights[int(meal)] : weights[int(meal)]);
    col->add(new BioSlot(m_compact ? 32 : 28, meals));
    col->addSpacing(5);
    col->addFlex(table(), 1);
    col->addSpacing(5);
    // What the blood and the lymph took up so far.
    const DgAbsorbed& in = c.reached() >= int(DgStation::villi)
                               ? c.trip().stop(DgStation::villi).absorbedSoFar
                               : DgAbsorbed{};
    const QString blood = trArgs(src("Цусанд: {0} глюкоз, {1} амин хүчил"),
                                 {QString::number(in.glucose), QString::number(in.amino)});
    const QString lymph = trArgs(src("Тунгалагт: {0} глицерин, {1} тосны хүчил"),
                                 {QString::number(in.glycerol), QString::number(in.fattyAcid)});
    auto* absorbed = new ui::Column;
    absorbed->setCrossAlign(ui::CrossAlign::Stretch);
    auto* bloodText = bioFitText(blood, m_compact ? 12.1 : 10, 800, AppColors::ink, 1, 7);
    bloodText->setObjectName(QStringLiteral("dg-absorb-blood"));
    auto* lymphText = bioFitText(lymph, m_compact ? 12.1 : 10, 800, AppColors::ink, 1, 7);
    lymphText->setObjectName(QStringLiteral("dg-absorb-lymph"));
    absorbed->add(bloodText);
    absorbed->add(lymphText);
    col->add(new BioReadableTap([blood, lymph] { return simReadablePage({blood, lymph}); },
                                new BioSlot(m_compact ? 40 : 32, absorbed),
                                QStringLiteral("dg-absorb-open")));
    col->addSpacing(5);
    auto* buttons = new ui::Row;
    buttons->setSpacing(4);
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    const double size = m_compact ? 12.1 : 12;
    buttons->addFlex(new BioButton({.label = src("Дахин"),
                                    .onTap = [this] { m_controller->selectMeal(m_controller->meal()); },
                                    .fontSize = size,
                                    .key = QStringLiteral("dg-restart")}),
                     10);
    const bool last = c.station() >= kDgStationCount - 1;
    const QString next = last ? zirvel::tr(src("Дахин эхлэх"))
                              : trArgs(src("Цааш: {0}\u00A0›"),
                                       {dgStationShort(DgStation(c.station() + 1))});
    buttons->addFlex(new BioButton({.label = next,
                                    .onTap = [this] { m_controller->advance(); },
                                    .background = kOrange,
                                    .foreground = AppColors::white,
                                    .fontSize = size,
                                    .maxLines = 2,
                                    .key = QStringLiteral("dg-next")}),
                     22);
    col->add(new BioSlot(34, buttons));
    return col;
}

QGraphicsWidget* BioDigestionSimulator::table()
{
    const DgController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->setSpacing(1);
    const int w0 = m_compact ? 24 : 27, w1 = m_compact ? 32 : 31, w2 = m_compact ? 44 : 42;
    const double size = m_compact ? 12.1 : 10;
    const auto cell = [&](const QString& text, quint32 bg, quint32 fg, bool bold, const QString& key) {
        auto* t = bioFitText(text, size, bold ? 900 : 800, fg, 2, 7);
        if (!key.isEmpty())
            t->setObjectName(key);
        return boxed(t, colour(bg), colour(bg), 0, 0, QMarginsF(4, 1, 3, 1));
    };
    const auto row = [&](QGraphicsWidget* a, QGraphicsWidget* b, QGraphicsWidget* d) {
        auto* r = new ui::Row;
        r->setSpacing(1);
        r->setCrossAlign(ui::CrossAlign::Stretch);
        r->addFlex(a, w0);
        r->addFlex(b, w1);
        r->addFlex(d, w2);
        return r;
    };
    col->addFlex(row(cell(zirvel::tr(src("Эрхтэн")), kHead, AppColors::ink, true, {}),
                     cell(zirvel::tr(src("Задрав")), kHead, AppColors::ink, true, {}),
                     cell(zirvel::tr(src("Үүсэв")), kHead, AppColors::ink, true, {})),
                 m_compact ? 6 : 7);
    for (DgStation st : kTableRows) {
        const DgStop& stop = c.trip().stop(st);
        const bool reached = c.reached() >= int(st);
        const QString name = dgMember(st);
        const QString broken = reached ? dgTableBroken(stop) : QStringLiteral("?");
        const QString made = reached ? dgTableMade(stop) : QStringLiteral("?");
        auto* r = row(cell(dgTableOrgan(st), AppColors::white, AppColors::ink, true, {}),
                      cell(broken, reached ? AppColors::white : kUnknown,
                           reached ? AppColors::ink : kMuted, false,
                           QStringLiteral("dg-cell-%1-0").arg(name)),
                      cell(made, reached ? AppColors::white : kUnknown,
                           reached ? AppColors::ink : kMuted, false,
                           QStringLiteral("dg-cell-%1-1").arg(name)));
        const QString page = reached ? dgTableRowText(stop)
                                     : trArgs(src("{0}: хоол хараахан хүрээгүй — «Цааш» дарж явуулаарай."),
                                              {dgTableOrgan(st)});
        const bool tall = m_compact && reached && (broken.size() > 18 || made.size() > 18);
        col->addFlex(new BioReadableTap(
                         [page] {
                             SimReadableContent content = simReadablePage({page});
                             content.heading = zirvel::tr(src("ЭРХТЭН → ЮУ ЗАДРАВ → ЮУ ҮҮСЭВ"));
                             return content;
                         },
                         r, QStringLiteral("dg-row-%1-open").arg(name)),
                     tall ? 17 : 10);
    }
    auto* panel = boxed(col, colour(AppColors::ink), colour(AppColors::ink), 1.6, 8,
                        QMarginsF(1.6, 1.6, 1.6, 1.6));
    panel->setObjectName(QStringLiteral("dg-table"));
    panel->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return panel;
}

QGraphicsWidget* BioDigestionSimulator::missingControls()
{
    DgController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(zirvel::tr(src("1. ЮУГ УНТРААХ ВЭ? · ЦУЙВАН"))));
    col->addSpacing(3);
    for (int r = 0; r < 2; ++r) {
        auto* row = new ui::Row;
        row->setSpacing(3);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (DgOff off : {kDgOffs[2 * r], kDgOffs[2 * r + 1]}) {
            const bool isOff = c.off() == off;
            // Three lines: "pancreatic juice" and its "…гүй" form take them when zoomed.
            row->addFlex(pill(src(offLabel(off, isOff)), isOff,
                              [this, off] { m_controller->setOff(off); },
                              QStringLiteral("dg-off-") + dgMember(off), 3),
                         1);
        }
        if (r)
            col->addSpacing(3);
        col->add(new BioSlot(m_compact ? 44 : 38, row));
    }
    col->addSpacing(6);
    col->add(title(zirvel::tr(src("2. ТААМАГ: АЛЬ НЬ ӨӨРЧЛӨГДӨХ ВЭ?"))));
    col->addSpacing(3);
    const DgGuess guesses[] = {DgGuess::starch, DgGuess::protein, DgGuess::fat, DgGuess::all};
    const int perRow = m_compact ? 2 : 4;
    for (int r = 0; r < 4 / perRow; ++r) {
        auto* row = new ui::Row;
        row->setSpacing(3);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        for (int i = 0; i < perRow; ++i) {
            const DgGuess g = guesses[r * perRow + i];
            // A pill as wide as its word asks, short words no narrower than a seven-letter one:
            // "all three" is the longest in most languages.
            const QString label = dgGuessName(g);
            row->addFlex(pill(label, c.guess() == g, [this, g] { m_controller->setGuess(g); },
                              QStringLiteral("dg-guess-") + dgMember(g), 1),
                         std::max<int>(int(label.size()), 7) + 3);
        }
        if (r)
            col->addSpacing(3);
        col->add(new BioSlot(28, row));
    }
    col->addSpacing(6);
    col->add(title(zirvel::tr(src("3. ДҮН · ШИМЭГДСЭН / ЗАДРААГҮЙ ГАРСАН"))));
    col->addSpacing(3);
    auto* results = new ui::Column;
    results->setCrossAlign(ui::CrossAlign::Stretch);
    results->setSpacing(3);
    QStringList page;
    for (DgGuess g : {DgGuess::starch, DgGuess::protein, DgGuess::fat}) {
        QString value = QStringLiteral("— / —");
        if (c.ran() && c.missTrip()) {
            const DgNutrientResult r = c.missTrip()->result(g);
            value = QStringLiteral("%1 / %2").arg(r.absorbed).arg(r.undigested);
        }
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->addFlex(bioFitText(dgGuessName(g), m_compact ? 12.1 : 11, 900, AppColors::ink, 1, 7), 1);
        auto* v = bioFitText(value, m_compact ? 12.1 : 11, 900, AppColors::ink, 1, 7, Qt::AlignRight | Qt::AlignVCenter);
        v->setObjectName(QStringLiteral("dg-result-") + dgMember(g));
        row->addFlex(v, 1);
        results->add(new BioSlot(m_compact ? 18 : 16, row));
        page << dgGuessName(g) + QStringLiteral(": ") + value;
    }
    col->add(new BioReadableTap([page] { return simReadablePage(page); }, results,
                                QStringLiteral("dg-result-open")));
    col->addStretch(1);
    const QString run = c.running() ? zirvel::tr(src("Явж байна"))
                        : c.ran()   ? zirvel::tr(src("Дахин явуулах"))
                                    : zirvel::tr(src("Явуулах"));
    col->add(new BioSlot(34, new BioButton({.label = run,
                                            .onTap = c.canRun() ? std::function<void()>([this] {
                                                m_controller->runMissing();
                                            })
                                                                : std::function<void()>(),
                                            .background = kOrange,
                                            .foreground = AppColors::white,
                                            .fontSize = m_compact ? 12.1 : 12,
                                            .key = QStringLiteral("dg-run")})));
    return col;
}

QGraphicsWidget* BioDigestionSimulator::periControls()
{
    DgController& c = *m_controller;
    const DgPeri& peri = c.peri();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(zirvel::tr(src("ХҮН ЯАЖ БАЙНА?"))));
    col->addSpacing(3);
    for (DgPose pose : {DgPose::upright, DgPose::lying, DgPose::headDown}) {
        col->add(new BioSlot(28, pill(src(poseLabel(pose)), peri.pose == pose,
                                      [this, pose] { m_controller->setPose(pose); },
                                      QStringLiteral("dg-pose-") + poseMember(pose), 1)));
        col->addSpacing(3);
    }
    static const char* const gravity[] = {"хоолны чиглэлд", "хоолойн хажуу тийш", "хоолны эсрэг"};
    auto* g = bioFitText(trArgs(src("Хүндийн хүч: {0}"), {zirvel::tr(src(gravity[int(peri.pose)]))}),
                         m_compact ? 12.1 : 10.5, 800, kMuted, 2, 7);
    g->setObjectName(QStringLiteral("dg-gravity"));
    col->add(g);
    col->addSpacing(6);
    auto* bolusRow = new ui::Row;
    bolusRow->setCrossAlign(ui::CrossAlign::Center);
    bolusRow->addFlex(title(zirvel::tr(src("БӨӨН"))), 1);
    auto* where = bioFitText(peri.arrived() ? zirvel::tr(src("ходоодонд"))
                                            : QStringLiteral("%1 / 7").arg(peri.bolus),
                             m_compact ? 12.1 : 10.5, 900, peri.arrived() ? kGood : AppColors::ink, 1, 7,
                             Qt::AlignRight | Qt::AlignVCenter);
    where->setObjectName(QStringLiteral("dg-bolus"));
    bolusRow->add(where);
    col->add(new BioSlot(m_compact ? 30 : 18, bolusRow));
    col->addStretch(1);
    const double size = m_compact ? 12.1 : 12;
    col->add(new BioSlot(34, new BioButton({.label = c.waveOn() ? zirvel::tr(src("Зогсоох"))
                                                                : zirvel::tr(src("Долгион")),
                                            .onTap = c.canWave() ? std::function<void()>([this] {
                                                m_controller->toggleWave();
                                            })
                                                                 : std::function<void()>(),
                                            .background = c.waveOn() ? AppColors::white : kOrange,
                                            .foreground = c.waveOn() ? AppColors::ink : AppColors::white,
                                            .fontSize = size,
                                            .key = QStringLiteral("dg-wave")})));
    col->addSpacing(4);
    col->add(new BioSlot(30, new BioButton({.label = src("Дахин залгих"),
                                            .onTap = [this] { m_controller->swallowAgain(); },
                                            .fontSize = size,
                                            .key = QStringLiteral("dg-swallow")})));
    return col;
}

QGraphicsWidget* BioDigestionSimulator::bottomBar()
{
    DgController& c = *m_controller;
    if (c.tasksOn()) {
        const auto state = [this] {
            DgController& d = *m_controller;
            BioTaskState s;
            s.index = d.taskIndex();
            s.count = kDgTaskCount;
            s.done = d.tasksFinished();
            s.solved = d.taskSolved();
            if (s.done) {
                s.text = zirvel::tr(src("Бүх даалгаврыг гүйцэтгэлээ! Дахин эхлүүлж болно."));
            } else {
                const DgTask task = DgTask(d.taskIndex());
                s.text = s.solved ? dgTaskSuccess(task) : dgTaskText(task);
                if (!s.solved)
                    s.hint = d.check(task).hint;
                s.solvedText = dgTaskSuccess(task);
            }
            s.next = [this] { m_controller->nextTask(); };
            s.restart = [this] { m_controller->restartTasks(); };
            return s;
        };
        const BioTaskLook look{.label = m_compact ? 12.1 : 11,
                               .text = m_compact ? 12.1 : 11.5,
                               .textMin = m_compact ? 12.1 : 9,
                               .hint = m_compact ? 12.1 : 10,
                               .hintMin = m_compact ? 12.1 : 8.5};
        return bioBarMessageBox(bioTaskColumn(state, look, QStringLiteral("dg")), true, m_compact);
    }
    const QString hint = c.modeHint();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(kitIcon(c.hintGood() ? KitIcon::checkCircle : KitIcon::infoOutline, 18,
                     c.hintGood() ? kGood : AppColors::blue));
    row->addSpacing(7);
    row->addFlex(simBarText(hint, AppText::body(m_compact ? 12.1 : 11.5, {.color = AppColors::ink, .weight = 800}),
                            3, m_compact ? 12.1 : 8.5, 3, QStringLiteral("dg-hint")),
                 1);
    row->addSpacing(4);
    row->add(new SimReadableIcon(26));
    auto* panel = boxed(row, colour(AppColors::white), colour(AppColors::ink), 2.5, 14,
                        QMarginsF(m_compact ? 7 : 9, 2, m_compact ? 5 : 7, 2));
    const bool journey = c.mode() == DgMode::journey;
    const QString heading = journey ? dgStationName(c.stageStop().stop.station).toUpper() : QString();
    return new BioReadableTap(
        [hint, heading] {
            SimReadableContent page = simReadablePage({hint});
            if (!heading.isEmpty())
                page.heading = heading;
            return page;
        },
        panel, QStringLiteral("dg-hint-open"));
}

namespace {

class DgPreviewPainter : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        static const DgTrip trip = DgTrip::run(DgMeal::tsuivan);
        DgStagePainter::Inputs in;
        in.stop = trip.stop(DgStation::small);
        in.progress = 0.55;
        DgStagePainter(in).paintWhole(p, size);
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioDigestionPreview()
{
    return bioPreviewView(std::make_shared<DgPreviewPainter>(), QStringLiteral("dg-preview"));
}

}  // namespace zirvel
