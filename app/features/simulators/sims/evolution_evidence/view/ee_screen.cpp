#include "app/features/simulators/sims/evolution_evidence/view/ee_screen.h"

#include "app/features/simulators/sims/bio_common/model/bio_names.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_layout.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_sim_kit.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/evolution_evidence/model/ee_text.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_dig_paint.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_limb_paint.h"
#include "app/features/simulators/sims/evolution_evidence/view/ee_stage_paint.h"
#include "platform/ui/input/slider.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/paint/painter_view.h"

#include <QPainter>

namespace zirvel {

namespace ui = platform::ui;

namespace {

using namespace bio_names;

constexpr quint32 kPinkPanel = 0xFFFDE3E1;

constexpr EeFind kChipOrder[] = {EeFind::archaeopteryx, EeFind::stromatolite, EeFind::eohippus,
                                 EeFind::fish,          EeFind::protoceratops, EeFind::tiktaalik};

// The name of a find and its layer, as the card and the reading page head it.
QString cardName(EeFind f)
{
    return eeTextArgs("{0} · давхарга {1}", {eeFindName(f), QString::number(eeLayerNumber(f))});
}

QString ageText(EeFind f)
{
    return eeFindAge(f);
}


// A label along the bottom of a limb stage, one per half.
QGraphicsWidget* stageLabels(QGraphicsWidget* left, QGraphicsWidget* right)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(bioPassThrough(left), 1);
    row->addFlex(bioPassThrough(right), 1);
    return bioPassThrough(new ui::SizedBox(QSizeF(-1, 20), row));
}

}  // namespace

BioEvolutionEvidenceSimulator::BioEvolutionEvidenceSimulator(Simulator record,
                                                             EeController::SoundSink sounds,
                                                             QGraphicsItem* parent)
    : BioLabScreen(parent)
    , m_record(std::move(record))
    , m_controller(std::make_unique<EeController>(std::move(sounds)))
{
    setObjectName(QStringLiteral("bio-evolution-evidence"));
    m_controller->begin(eeStartForSlug(m_record.slug));
    setEntryTitle(m_record.title);
    startFrame();
    // A brush stroke or a drag of the timeline renews the stage in place: the frame keeps its
    // layout while the drag is on and lays out for what changed once it ends.
    connect(m_controller.get(), &EeController::changed, this, [this] { changed(); });
}

BioEvolutionEvidenceSimulator::~BioEvolutionEvidenceSimulator() = default;

QString BioEvolutionEvidenceSimulator::titleFor(double width) const
{
    return eeTitleFor(width);
}

bool BioEvolutionEvidenceSimulator::compactFor(double width, double height) const
{
    return ccCompactFor(width, height);
}

QString BioEvolutionEvidenceSimulator::layoutKey() const
{
    const EeController& c = *m_controller;
    const EeDig& d = c.dig();
    const EeLimbLab& l = c.limbs();
    const EeTimeline& t = c.timeline();
    QStringList sorted;
    for (const EeOrganPair& p : eeOrganPairs())
        sorted << QString::number(c.sort().isRight(p));
    // What the controls and labels show; the scroll of the timeline, the morph and the brush only
    // give their stage a new picture.
    return QStringList{QString::number(int(c.mode())), QString::number(compact()),
                       QString::number(d.found().size()),
                       c.selectedFind() ? QString::number(int(*c.selectedFind())) : QString(),
                       QString::number(d.ordering()), QString::number(d.seeking()),
                       QString::number(d.order().size()), QString::number(d.transFound().size()),
                       c.notice().value_or(QString()), QString::number(c.noticeOk()),
                       QString::number(int(c.scene())), QString::number(int(l.animal())),
                       l.group() ? QString::number(int(*l.group())) : QString(),
                       QString::number(l.paintedNow().size()), QString::number(l.done(l.animal())),
                       sorted.join(QString()), QString::number(c.dnaVersion()),
                       t.selected().value_or(QString()),
                       t.answer() ? QString::number(*t.answer()) : QString(),
                       QString::number(t.reachedKpg()), QString::number(c.tasksOn()),
                       QString::number(c.taskIndex()), QString::number(c.taskDone()),
                       QString::number(c.allDone()), c.tasksOn() ? c.currentCheck().hint : QString()}
        .join(QChar(0x1F));
}

void BioEvolutionEvidenceSimulator::refresh()
{
    refreshDig();
    refreshStages();
}

void BioEvolutionEvidenceSimulator::refreshDig()
{
    if (!m_digView)
        return;
    const EeController& c = *m_controller;
    EeDigPainter::Inputs in;
    in.dig = &c.dig();
    in.version = c.digVersion();
    in.selected = c.selectedFind();
    in.flagged = c.wrongFind();
    in.brushPoint = c.brushPoint();
    in.ordered = c.dig().ordered();
    in.labelSize = compact() ? 12.1 : 0;
    m_digView->setPainter(std::make_shared<EeDigPainter>(in));
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::header()
{
    QStringList labels;
    for (int i = 0; i < kEeModeCount; ++i)
        labels << src(eeModeLabel(EeMode(i)));
    const bool oneLine = !title().contains(u'\n');
    return bioModeHeader(labels, int(m_controller->mode()), [this](int i) { m_controller->setMode(EeMode(i)); },
                         m_controller->taskPillText(), m_controller->tasksOn(),
                         [this] { m_controller->toggleTasks(); }, QStringLiteral("ee"), oneLine ? 6 : 4);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::stageCard(QGraphicsWidget* child, quint32 fill)
{
    auto* card = bioBoxed(child, bioColour(fill), bioColour(AppColors::ink), 2.5, 16, QMarginsF(2.5, 2.5, 2.5, 2.5));
    card->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    return card;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::body()
{
    m_digView = nullptr;
    m_digArea = nullptr;
    m_limbView = nullptr;
    m_limbName = nullptr;
    m_timeView = nullptr;
    m_timeArea = nullptr;
    const EeController& c = *m_controller;
    const EeMode mode = c.mode();
    QGraphicsWidget* stage = nullptr;
    QGraphicsWidget* controls = nullptr;
    switch (mode) {
    case EeMode::dig:
        stage = digStage();
        controls = digControls();
        break;
    case EeMode::limbs:
        if (c.scene() == EeLimbScene::homologous) {
            stage = limbStage();
            controls = limbControls();
        } else {
            stage = analogStage();
            controls = sortControls();
        }
        break;
    case EeMode::dna:
        stage = c.dna().phase() == EeDnaPhase::count ? alignStage() : treeStage();
        controls = dnaControls();
        break;
    case EeMode::time:
        stage = timeStage();
        controls = timeControls();
        break;
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    const auto [stageShare, controlsShare] = eeBodyShares(mode, compact());
    row->addFlex(new BioFootColumn(stage, bottomBar(), 0.17, 46, 58), stageShare);
    row->addSpacing(7);
    row->addFlex(new BioCard(controls, QMarginsF(7, 7, 7, 7)), controlsShare);
    return row;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::digStage()
{
    EeController& c = *m_controller;
    auto* view = bioPainterView(nullptr, QStringLiteral("ee-dig-view"), {60, 60});
    m_digView = view;
    refreshDig();
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ee-stage"));
    area->setContent(view);
    area->setPanSlop(4);
    area->setOnTapUp([this, area](QPointF at) { m_controller->digTapUp(at, area->size()); });
    area->setOnTap([] {});
    area->setOnPanStart([this, area](QPointF at) { m_controller->brushStart(at, area->size()); });
    area->setOnPanUpdate([this, area](const ui::PanUpdate& u) {
        m_controller->brushUpdate(u.local, area->size());
    });
    area->setOnPanEnd([this](const ui::PanEnd&) { m_controller->brushEnd(); });
    m_digArea = area;

    auto* stack = new ui::Stack;
    stack->add(area);
    // Chips over the cut; taps go through them to the cut.
    const auto chip = [stack](QGraphicsWidget* w, const QString& key, const QMarginsF& at,
                              Qt::Alignment align) {
        w->setObjectName(key);
        stack->add(bioPassThrough(new ui::Padding(at, bioPassThrough(w))), align);
    };
    chip(new BioChip(src("Загварын зүсэлт")), QStringLiteral("ee-dig-model"), QMarginsF(26, 5, 0, 0),
         Qt::AlignTop | Qt::AlignLeft);
    chip(new BioChip(c.foundChip(), true), QStringLiteral("ee-found-count"), QMarginsF(0, 5, 6, 0),
         Qt::AlignTop | Qt::AlignRight);
    if (!c.dig().ordered())
        chip(new BioChip(src("Доод давхарга — хуучин")), QStringLiteral("ee-dig-rule"),
             QMarginsF(26, 0, 0, 5), Qt::AlignBottom | Qt::AlignLeft);
    return stageCard(stack, 0xFFD5EAF4);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::findChip(EeFind f)
{
    const EeController& c = *m_controller;
    const EeDig& d = c.dig();
    const bool exposed = d.isFound(f);
    const bool selected = c.selectedFind() == f;
    const bool trans = d.isTransFound(f);
    const QColor fill = selected ? bioColour(AppColors::ink) : exposed ? bioColour(AppColors::white) : bioColour(kCream);
    const QColor border = trans ? bioColour(kBlue) : exposed ? bioColour(AppColors::ink) : bioColour(AppColors::ink, 0.3);
    const double width = trans || selected ? 2.2 : 1.4;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    if (const int n = d.placeOf(f)) {
        const double dsz = compact() ? 17 : 15;
        auto* num = bioFitText(QString::number(n), compact() ? 12.1 : 9.5, 900, AppColors::white, 1, 7,
                               Qt::AlignCenter);
        row->add(bioSized(bioBoxed(num, bioColour(kGreen), bioColour(kGreen), 0, dsz / 2, {}), dsz, dsz));
        row->addSpacing(3);
    }
    const quint32 ink = selected ? AppColors::white : exposed ? AppColors::ink : kMuted;
    auto* label = compact() ? bioFitText(exposed ? eeFindName(f) : QStringLiteral("?"), 12.1, 900, ink, 2, 12.1)
                            : bioFitText(exposed ? eeFindName(f) : QStringLiteral("?"), 10.5, 900, ink, 1, 7);
    row->addFlex(label, 1);
    auto* card = bioBoxed(row, fill, border, width, 9, QMarginsF(5, 0, 4, 0));
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ee-find-") + eeFindMember(f));
    area->setContent(card);
    if (exposed)
        area->setOnTap([this, f] { m_controller->tapFind(f); });
    return area;
}

SimReadableContent BioEvolutionEvidenceSimulator::findReadable(EeFind f) const
{
    const EeDig& d = m_controller->dig();
    SimReadableContent page;
    page.heading = cardName(f);
    page.paragraphs << eeText(eeFind(f).fact);
    if (eeFind(f).place)
        page.paragraphs << eeTextArgs("Олдсон газар: {0}.", {eeText(eeFind(f).place)});
    if (d.ordered())
        page.paragraphs << eeTextArgs("Нас: {0}ийн өмнө.", {ageText(f)});
    return page;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::findCard(EeFind f)
{
    const EeDig& d = m_controller->dig();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Center);
    auto* name = bioFitText(cardName(f), compact() ? 12.1 : 11.5, 900, AppColors::ink, 1, 7);
    name->setObjectName(QStringLiteral("ee-card-name"));
    head->addFlex(name, 1);
    head->add(new SimReadableIcon(20));
    col->add(bioSized(head, -1, 22));
    if (d.ordered()) {
        auto* age = bioFitText(eeTextArgs("Нас: {0}ийн өмнө", {ageText(f)}), compact() ? 12.1 : 11, 900,
                               kGreen, 1, 7);
        age->setObjectName(QStringLiteral("ee-card-age"));
        col->add(bioSized(age, -1, compact() ? 17 : 16));
    }
    const double size = compact() ? 12.1 : 11;
    col->addFlex(simBarText(eeText(eeFind(f).fact),
                            AppText::body(size, {.color = kNote, .weight = 800}), 8, compact() ? 12.1 : 8,
                            1, QStringLiteral("ee-card-fact")),
                 1);
    auto* card = bioBoxed(col, bioColour(AppColors::white), bioColour(AppColors::ink), 2, 12, QMarginsF(8, 4, 6, 6));
    return new BioReadableTap([this, f] { return findReadable(f); }, card, QStringLiteral("ee-card-open"));
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::emptyCard()
{
    const QString text = eeText("Үлдэгдэл ил гарахад энд тайлбар нь гарна. Эвдрээгүй хаданд доод "
                                "давхарга хуучин, дээд нь шинэ.");
    auto* note = simBarText(text, AppText::body(compact() ? 12.1 : 11, {.color = kNote, .weight = 800}), 8,
                            compact() ? 12.1 : 8, 1, QStringLiteral("ee-card-empty"));
    auto* card = bioBoxed(note, bioColour(AppColors::white), bioColour(AppColors::ink, 0.35), 1.6, 12,
                       QMarginsF(8, 6, 8, 6));
    return new BioReadableTap([text] { return simReadablePage({text}); }, card,
                              QStringLiteral("ee-card-empty-open"));
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::digControls()
{
    EeController& c = *m_controller;
    const EeDig& d = c.dig();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(new BioSlot(13, new BioPanelTitle(c.digTitle())));
    col->addSpacing(3);
    const double rowH = compact() ? 30 : 26;
    for (int r = 0; r < 3; ++r) {
        auto* row = new ui::Row;
        row->setSpacing(3);
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(findChip(kChipOrder[2 * r]), 1);
        row->addFlex(findChip(kChipOrder[2 * r + 1]), 1);
        if (r)
            col->addSpacing(3);
        col->add(new BioSlot(rowH, row));
    }
    col->addSpacing(5);
    const auto sel = c.selectedFind();
    col->addFlex(sel && d.isFound(*sel) ? findCard(*sel) : emptyCard(), 1);
    col->addSpacing(5);
    auto* buttons = new ui::Row;
    buttons->setSpacing(4);
    buttons->setCrossAlign(ui::CrossAlign::Stretch);
    const bool ready = d.allFound();
    const double size = compact() ? 12.1 : 10.5;
    // The two share the row by their longest words, so that a long one («Übergangsformen»)
    // stands whole beside a short one.
    auto* order = new BioButton({.label = src("Насаар эрэмбэлэх"),
                                    .onTap = ready ? std::function<void()>([this] { m_controller->startOrdering(); })
                                                   : std::function<void()>(),
                                    .background = d.ordering() ? AppColors::yellow : AppColors::white,
                                    .foreground = AppColors::ink,
                                    .fontSize = size,
                                    .maxLines = 3,
                                    .key = QStringLiteral("ee-order"),
                                    .wholeWords = true,
                                    .leastSize = 8.5});
    auto* seek = new BioButton({.label = src("Завсрын хэлбэр хайх"),
                                    .onTap = ready ? std::function<void()>([this] { m_controller->startSeeking(); })
                                                   : std::function<void()>(),
                                    .background = d.seeking() ? AppColors::yellow : AppColors::white,
                                    .foreground = AppColors::ink,
                                    .fontSize = size,
                                    .maxLines = 3,
                                    .key = QStringLiteral("ee-seek"),
                                    .wholeWords = true,
                                    .leastSize = 8.5});
    buttons->addFlex(order, order->wordRoom());
    buttons->addFlex(seek, seek->wordRoom());
    // A strip that grows with its buttons when the frame's shrink raises their text; it holds
    // two lines of their labels at a readable size.
    col->add(new BioSlot(compact() ? 34 : 36, buttons));
    return col;
}

QString BioEvolutionEvidenceSimulator::hintText() const
{
    return m_controller->hint();
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::hintPanel()
{
    const EeController& c = *m_controller;
    const bool correcting = c.correcting();
    const QString hint = hintText();
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(kitIcon(KitIcon::infoOutline, 18, correcting ? AppColors::red : AppColors::blue));
    row->addSpacing(6);
    // Four lines: the first hint of the dig takes them in the longer languages at 1280 × 720.
    row->addFlex(simBarText(hint, AppText::body(compact() ? 12.1 : 11.5, {.color = AppColors::ink, .weight = 800}),
                            4, compact() ? 12.1 : 8.5, 3, QStringLiteral("ee-hint")),
                 1);
    row->addSpacing(4);
    row->add(new SimReadableIcon(26));
    auto* panel = bioBoxed(row, bioColour(correcting ? kPinkPanel : AppColors::white), bioColour(AppColors::ink), 2.5, 14,
                        QMarginsF(compact() ? 7 : 9, 2, compact() ? 5 : 7, 2));
    return new BioReadableTap([hint] { return simReadablePage({hint}); }, panel, QStringLiteral("ee-hint-open"));
}

BioTaskState BioEvolutionEvidenceSimulator::taskState()
{
    EeController& c = *m_controller;
    BioTaskState s{.index = c.taskIndex(),
                   .count = kEeTaskCount,
                   .done = c.allDone(),
                   .solved = c.taskDone(),
                   .next = [this] { m_controller->nextTask(); },
                   .restart = [this] { m_controller->restartTasks(); }};
    if (!s.done && c.currentTask()) {
        s.text = eeTaskText(*c.currentTask());
        s.hint = c.taskHintLine();
        s.solvedText = eeTaskSuccess(*c.currentTask());
    }
    return s;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::taskPanel()
{
    return bioTaskColumn([this] { return taskState(); },
                         {.label = compact() ? 12.1 : 11,
                          .text = compact() ? 12.1 : 11.5,
                          .textMin = compact() ? 12.1 : 9,
                          .hint = compact() ? 12.1 : 10.5,
                          .hintMin = compact() ? 12.1 : 8},
                         QStringLiteral("ee"));
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::successPanel()
{
    const EeController& c = *m_controller;
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(kitIcon(KitIcon::checkCircle, 20, AppColors::white));
    row->addSpacing(7);
    row->addFlex(simBarText(eeTaskSuccess(EeTask(c.taskIndex())),
                            AppText::body(compact() ? 12.1 : 11.5, {.color = AppColors::white, .weight = 900}), 3,
                            compact() ? 12.1 : 8.5, 1, QStringLiteral("ee-task-success")),
                 1);
    row->add(new SimReadableIcon(26));
    auto* panel = bioBoxed(row, bioColour(kGreen), bioColour(AppColors::ink), 2.5, 14, QMarginsF(8, 2, 5, 2));
    return new BioReadableTap([this] { return taskReadable(); }, panel, QStringLiteral("ee-task-open"));
}

SimReadableContent BioEvolutionEvidenceSimulator::taskReadable()
{
    if (!m_controller->tasksOn())
        return {};
    return bioTaskReadable(taskState());
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::bottomBar()
{
    const EeController& c = *m_controller;
    QGraphicsWidget* left = nullptr;
    QGraphicsWidget* button = nullptr;
    if (c.tasksOn() && c.taskDone() && !c.allDone()) {
        left = successPanel();
        const bool last = c.taskIndex() == kEeTaskCount - 1;
        button = new BioButton({.label = src(last ? "Дуусгах" : "Дараагийн даалгавар"),
                                .onTap = [this] { m_controller->nextTask(); },
                                .background = AppColors::yellow,
                                .fontSize = 12.5,
                                .maxLines = 2,
                                .key = QStringLiteral("ee-task-next"),
                                .wholeWords = true});
    } else {
        left = c.tasksOn() ? taskPanel() : hintPanel();
        const QString label = src(c.actionSource());
        button = new BioButton({.label = label,
                                .onTap = [this] { m_controller->action(); },
                                .background = AppColors::yellow,
                                .fontSize = 12.5,
                                .maxLines = 2,
                                .key = QStringLiteral("ee-action"),
                                .wholeWords = true});
    }
    // The message panel fills the row; the button column beside it is 112 wide, or as wide as
    // the label's longest word asks («Распределить»), so that it shrinks rather than breaks.
    const QPointer<BioButton> shown(static_cast<BioButton*>(button));
    return new BioBarRow(left, button, [shown](double width) {
        return shown ? std::clamp(shown->wordRoom(), 112.0, std::max(112.0, 0.4 * width)) : 112.0;
    });
}

// ---- Shared small controls of the modes ----

QGraphicsWidget* BioEvolutionEvidenceSimulator::seg(const QString& source, bool selected, std::function<void()> onTap,
                                                    const QString& key, double size, int lines, quint32 onColour)
{
    auto* label = bioFitText(zirvel::tr(source), ls(size), 900, selected ? AppColors::white : AppColors::ink, lines,
                             compact() ? 12.1 : 7, Qt::AlignCenter);
    auto* box = selected ? bioBoxed(label, bioColour(onColour), bioColour(AppColors::ink), 2.0, 9, QMarginsF(4, 1, 4, 1))
                         : bioBoxed(label, bioColour(AppColors::white), bioColour(AppColors::ink, 0.4), 1.6, 9,
                                 QMarginsF(4, 1, 4, 1));
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(box);
    area->setOnTap(std::move(onTap));
    return area;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::title(const QString& shown, QGraphicsWidget* trailing)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(new BioPanelTitle(shown), 1);
    if (trailing)
        row->add(trailing);
    return new BioSlot(13, row);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::noteText(const QString& shown, const QString& key, double size,
                                                         quint32 hue, int weight)
{
    return simBarText(shown, AppText::body(ls(size), {.color = hue, .height = 1.15, .weight = weight}), 4, 8, 1, key);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::chip(const QString& shown, bool dark, const QString& key)
{
    auto* c = dark ? new BioChip(shown, true, AppColors::white, AppColors::ink) : new BioChip(shown, true);
    c->setObjectName(key);
    return c;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::sceneChips()
{
    auto* row = new ui::Row;
    row->setSpacing(4);
    for (EeLimbScene scene : {EeLimbScene::homologous, EeLimbScene::analogous}) {
        const QString key = QStringLiteral("ee-scene-") + QLatin1String(eePairKindKey(EePairKind(int(scene))));
        auto* area = new ui::GestureArea;
        area->setObjectName(key);
        area->setContent(chip(src(eePairKindName(EePairKind(int(scene)))), m_controller->scene() == scene, key + "-chip"));
        area->setOnTap([this, scene] { m_controller->setScene(scene); });
        row->add(area);
    }
    return row;
}

// ---- Limbs: the homologous scene ----

QGraphicsWidget* BioEvolutionEvidenceSimulator::limbStage()
{
    const EeController& c = *m_controller;
    const EeLimbLab& l = c.limbs();
    auto* view = bioPainterView(nullptr, QStringLiteral("ee-limb-view"), {60, 60});
    // The human arm is a kept picture already and the bones are written straight into the
    // window's pixels, which a recorded frame would hand back to Qt.
    view->setStillFaceCached(false);
    m_limbView = view;
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ee-stage"));
    area->setContent(view);
    area->setOnTapUp([this, area](QPointF at) { m_controller->limbTap(at, area->size()); });
    area->setOnTap([] {});
    const double size = compact() ? 12.1 : 11;
    auto* human = bioFitText(eeText("Хүний гар"), size, 900, AppColors::ink, 1, compact() ? 12.1 : 8, Qt::AlignCenter);
    const QString limbName = l.progress() >= 0.999 ? eeLimbName(l.animal()) : eeText("Хувирч буй мөч");
    auto* name = bioFitText(limbName, size, 900, AppColors::ink, 1, compact() ? 12.1 : 8, Qt::AlignCenter);
    name->setObjectName(QStringLiteral("ee-limb-name"));
    m_limbName = name;
    auto* stack = new ui::Stack;
    stack->add(area);
    stack->add(new ui::Padding(QMarginsF(0, 0, 0, 4), stageLabels(human, name)), Qt::AlignBottom);
    stack->add(new ui::Padding(QMarginsF(6, 5, 0, 0), sceneChips()), Qt::AlignTop | Qt::AlignLeft);
    stack->add(bioPassThrough(new ui::Padding(QMarginsF(0, 5, 6, 0),
                                           bioPassThrough(chip(eeTextArgs("Будсан {0}/5", {QString::number(l.paintedNow().size())}),
                                                            false, QStringLiteral("ee-painted"))))),
               Qt::AlignTop | Qt::AlignRight);
    refreshStages();
    return stageCard(stack, 0xFFFFFDF8);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::limbControls()
{
    EeController& c = *m_controller;
    const EeLimbLab& l = c.limbs();
    const bool tall = !compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(eeText("АМЬТАН")));
    col->addSpacing(3);
    auto* animals = new ui::Row;
    animals->setSpacing(3);
    animals->setCrossAlign(ui::CrossAlign::Stretch);
    for (EeAnimal a : {EeAnimal::bat, EeAnimal::whale, EeAnimal::horse}) {
        static const char* const keys[] = {"human", "bat", "whale", "horse"};
        const bool selected = l.animal() == a;
        animals->addFlex(seg(eeAnimalName(a), selected, [this, a] { m_controller->selectAnimal(a); },
                             QStringLiteral("ee-animal-") + QLatin1String(keys[int(a)]), 10, 2,
                             selected && l.done(a) ? kGreen : AppColors::ink),
                         a == EeAnimal::bat ? 4 : 3);
    }
    col->add(new BioSlot(tall ? 32 : 30, animals));
    col->addSpacing(5);
    col->add(title(eeText("ӨНГӨ СОНГО")));
    col->addSpacing(3);
    static const char* const groupKeys[] = {"humerus", "forearm", "carpus", "metacarpal", "phalanx"};
    for (int g = 0; g < kEeGroupCount; ++g) {
        const EeBoneGroup group = EeBoneGroup(g);
        auto* pick = new BioPickRow(eeBoneGroupName(group), eeBoneGroupColour(group), false, l.group() == group,
                                    [this, group] { m_controller->chooseColour(group); }, compact() ? 12.1 : 10.5);
        pick->setObjectName(QStringLiteral("ee-color-") + QLatin1String(groupKeys[g]));
        col->add(new BioSlot(tall ? 23 : 21, pick));
        col->addSpacing(3);
    }
    col->addSpacing(2);
    col->add(title(eeText("ХУВИРГАХ")));
    auto* slider = new ui::Slider;
    slider->setObjectName(QStringLiteral("ee-morph"));
    slider->setRange(0, 1);
    slider->setValue(l.progress());
    slider->setOnChanged([this](double v) { m_controller->setProgress(v); });
    col->add(new ui::SizedBox(QSizeF(-1, 26), slider));
    auto* ends = new ui::Row;
    ends->setCrossAlign(ui::CrossAlign::Center);
    ends->addFlex(bioFitText(eeText("Хүний гар"), compact() ? 12.1 : 10.5, 900, AppColors::ink, 1, 7), 1);
    ends->add(bioFitText(eeLimbShort(l.animal()), compact() ? 12.1 : 10.5, 900, AppColors::ink, 1, 7,
                         Qt::AlignRight | Qt::AlignVCenter));
    col->add(new BioSlot(16, ends));
    col->addStretch(1);
    auto* order = bioFitText(eeText("Яс: бугалга → шуу → бугуй → алга → хуруу"), compact() ? 12.1 : 10, 900,
                             AppColors::ink, compact() ? 3 : 2, compact() ? 12.1 : 7, Qt::AlignCenter);
    order->setObjectName(QStringLiteral("ee-bone-order"));
    col->add(bioBoxed(order, bioColour(AppColors::white), bioColour(AppColors::ink), 2, 10, QMarginsF(6, 4, 6, 4)));
    return col;
}

void BioEvolutionEvidenceSimulator::refreshStages()
{
    const EeController& c = *m_controller;
    if (m_limbView) {
        const EeLimbLab& l = c.limbs();
        m_limbView->setPainter(std::make_shared<EeLimbPainter>(l.animal(), l.progress(), l.paintedNow(),
                                                               c.flashGroup(), c.flashOk()));
    }
    if (m_limbName) {
        const EeLimbLab& l = c.limbs();
        const QString name = l.progress() >= 0.999 ? eeLimbName(l.animal()) : eeText("Хувирч буй мөч");
        if (m_limbName->text() != name)
            m_limbName->setText(name);
    }
    if (m_timeView) {
        const EeTimeline& t = c.timeline();
        m_timeView->setPainter(std::make_shared<EeTimelinePainter>(t.scroll(), t.selected(), t.answer() == 1,
                                                                   compact() ? 12.1 : 0));
    }
}

// ---- Limbs: the analogous scene ----

QGraphicsWidget* BioEvolutionEvidenceSimulator::analogStage()
{
    auto* view = bioPainterView(std::make_shared<EeAnalogPainter>(), QStringLiteral("ee-analog-view"), {60, 60});
    const double size = compact() ? 12.1 : 11;
    const int lines = compact() ? 2 : 1;
    auto* bird = bioFitText(eeText("Шувууны далавч — ястай"), size, 900, AppColors::ink, lines, compact() ? 12.1 : 8,
                            Qt::AlignCenter);
    auto* fly = bioFitText(eeText("Эрвээхэйн далавч — ясгүй"), size, 900, AppColors::ink, lines, compact() ? 12.1 : 8,
                           Qt::AlignCenter);
    auto* stack = new ui::Stack;
    stack->add(bioPassThrough(view));
    stack->add(new ui::Padding(QMarginsF(0, 0, 0, 4), stageLabels(bird, fly)), Qt::AlignBottom);
    stack->add(new ui::Padding(QMarginsF(6, 5, 0, 0), sceneChips()), Qt::AlignTop | Qt::AlignLeft);
    return stageCard(stack, 0xFFFFFDF8);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::sortControls()
{
    const EeSortLab& sort = m_controller->sort();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(eeTextArgs("ГОМОЛОГ УУ, АНАЛОГ УУ? {0}/4", {QString::number(sort.correct())})));
    col->addSpacing(4);
    for (int i = 0; i < kEeOrganPairCount; ++i) {
        const EeOrganPair& pair = eeOrganPairs()[std::size_t(i)];
        const bool right = sort.isRight(pair);
        auto* inner = new ui::Column;
        inner->setCrossAlign(ui::CrossAlign::Stretch);
        auto* label = bioFitText(eeText(pair.title), compact() ? 12.1 : 10.5, 800, AppColors::ink, 2,
                                 compact() ? 12.1 : 7);
        label->setObjectName(QStringLiteral("ee-pair-") + QLatin1String(pair.id) + QStringLiteral("-label"));
        inner->addFlex(label, 11);
        inner->addSpacing(2);
        auto* buttons = new ui::Row;
        buttons->setSpacing(4);
        buttons->setCrossAlign(ui::CrossAlign::Stretch);
        for (EePairKind kind : {EePairKind::homologous, EePairKind::analogous})
            buttons->addFlex(seg(src(eePairKindName(kind)), right && pair.kind == kind,
                                 [this, i, kind] { m_controller->sortAnswer(i, kind); },
                                 QStringLiteral("ee-pair-") + QLatin1String(pair.id) + u'-'
                                     + QLatin1String(eePairKindKey(kind)),
                                 10.5, 1, kGreen),
                             1);
        inner->addFlex(buttons, 10);
        auto* box = right ? bioBoxed(inner, bioColour(kGreen, 0.14), bioColour(kGreen), 1.6, 10, QMarginsF(6, 3, 6, 4))
                          : bioBoxed(inner, bioColour(AppColors::white), bioColour(AppColors::ink, 0.35), 1.6, 10,
                                  QMarginsF(6, 3, 6, 4));
        col->addFlex(box, 1);
        col->addSpacing(4);
    }
    return col;
}

// ---- DNA ----

QGraphicsWidget* BioEvolutionEvidenceSimulator::dnaControls()
{
    EeController& c = *m_controller;
    const EeDnaLab& dna = c.dna();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(title(eeText("АМЬТАД")));
    col->addSpacing(3);
    auto* sets = new ui::Row;
    sets->setSpacing(3);
    sets->setCrossAlign(ui::CrossAlign::Stretch);
    for (EeDnaSet set : {EeDnaSet::whales, EeDnaSet::dogs})
        sets->addFlex(seg(src(set == EeDnaSet::whales ? "Хөхтөн, загас" : "Махчин амьтад"), dna.set() == set,
                          [this, set] { m_controller->dnaSelectSet(set); },
                          QStringLiteral("ee-set-") + QLatin1String(eeDnaSetKey(set)), 9.5),
                      1);
    col->add(new BioSlot(30, sets));
    col->addSpacing(5);
    static const char* const heads[] = {"ЯЛГААНЫ ХҮСНЭГТ", "ХОСЫГ НИЙЛҮҮЛ", "МОД БЭЛЭН"};
    auto* open = new BioReadableTap([this] { return tableReadable(); }, new SimReadableIcon(13),
                                    QStringLiteral("ee-table-open"));
    col->add(title(eeText(heads[int(dna.phase())]), open));
    col->addSpacing(3);
    col->addFlex(dna.phase() == EeDnaPhase::count ? countTable() : clusterTable(), 1);
    col->addSpacing(3);
    col->add(new BioSlot(30, noteText(eeText("Ялгаа бага байх тусам ойр хамаатан."), QStringLiteral("ee-dna-rule"), 10.5)));
    return col;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::tableGrid(const std::function<QGraphicsWidget*(int, int)>& cell,
                                                          const QStringList& columns, const QStringList& rows)
{
    const auto label = [this](const QString& shown, Qt::Alignment align) {
        return bioFitText(shown, ls(10), 900, kMuted, compact() ? 2 : 1, compact() ? 12.1 : 6, align);
    };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    auto* head = new ui::Row;
    head->setCrossAlign(ui::CrossAlign::Stretch);
    head->addFlex(new ui::SizedBox(QSizeF(-1, -1), nullptr), 5);
    for (const QString& c : columns)
        head->addFlex(label(c, Qt::AlignCenter), 4);
    col->add(new BioSlot(compact() ? 30 : 22, head));
    for (int r = 0; r < rows.size(); ++r) {
        col->addSpacing(2);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        row->addFlex(label(rows[r], Qt::AlignLeft | Qt::AlignVCenter), 5);
        for (int c = 0; c < columns.size(); ++c) {
            QGraphicsWidget* w = cell(r, c);
            row->addFlex(w ? static_cast<QGraphicsWidget*>(new ui::Padding(QMarginsF(1, 1, 1, 1), w))
                           : new ui::SizedBox(QSizeF(-1, -1), nullptr),
                         4);
        }
        col->add(new BioSlot(30, row));
    }
    col->addStretch(1);
    return col;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::numCell(const QString& shown, bool dark, const QString& key,
                                                        bool selected, std::function<void()> onTap)
{
    auto* text = new FitText(shown, AppText::display(13, {.color = dark ? AppColors::ink : kMuted, .weight = 900}));
    text->setMaxLines(1);
    text->setTextAlign(Qt::AlignCenter);
    auto* box = selected ? bioBoxed(text, bioColour(AppColors::yellow), bioColour(AppColors::ink), 2.0, 6, {})
                         : bioBoxed(text, bioColour(AppColors::white), bioColour(AppColors::ink, 0.4), 1.3, 6, {});
    auto* area = new ui::GestureArea;
    area->setObjectName(key);
    area->setContent(box);
    area->setOnTap(std::move(onTap));
    return area;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::countTable()
{
    const EeDnaLab& dna = m_controller->dna();
    QStringList columns, rows;
    for (int i = 0; i < 3; ++i)
        columns << eeText(dna.taxa()[std::size_t(i)].shortName);
    for (int i = 1; i < 4; ++i)
        rows << eeText(dna.taxa()[std::size_t(i)].shortName);
    return tableGrid(
        [this, &dna](int r, int c) -> QGraphicsWidget* {
            if (c > r)
                return nullptr;
            int p = 0;
            for (; p < kEeDnaPairCount; ++p)
                if (eeDnaPairs()[std::size_t(p)] == std::pair{c, r + 1})
                    break;
            const bool counted = dna.isCounted(p);
            return numCell(counted ? QString::number(dna.counts().at(p)) : QStringLiteral("?"), counted,
                           QStringLiteral("ee-cell-%1").arg(p), p == dna.pair(),
                           [this, p] { m_controller->dnaSelectPair(p); });
        },
        columns, rows);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::clusterTable()
{
    const EeDnaLab& dna = m_controller->dna();
    if (dna.phase() == EeDnaPhase::done) {
        auto* box = bioBoxed(noteText(eeDnaConclusion(dna.set()), QStringLiteral("ee-dna-conclusion"), 11, AppColors::ink),
                          bioColour(kGreen, 0.14), bioColour(kGreen), 1.8, 10, QMarginsF(8, 6, 8, 6));
        auto* col = new ui::Column;
        col->setCrossAlign(ui::CrossAlign::Stretch);
        col->add(box);
        col->addStretch(1);
        return col;
    }
    const int n = int(dna.clusters().size());
    QStringList columns, rows;
    for (int i = 0; i < n - 1; ++i)
        columns << dna.clusterName(dna.clusters()[std::size_t(i)]);
    for (int i = 1; i < n; ++i)
        rows << dna.clusterName(dna.clusters()[std::size_t(i)]);
    return tableGrid(
        [this, &dna](int r, int c) -> QGraphicsWidget* {
            if (c > r)
                return nullptr;
            const int a = c, b = r + 1;
            return numCell(eeDist(dna.clusterDist(a, b)), true, QStringLiteral("ee-join-%1-%2").arg(a).arg(b), false,
                           [this, a, b] { m_controller->dnaJoin(a, b); });
        },
        columns, rows);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::alignStage()
{
    const EeDnaLab& dna = m_controller->dna();
    const auto [ti, tj] = eeDnaPairs()[std::size_t(dna.pair())];
    const EeTaxon& a = dna.taxa()[std::size_t(ti)];
    const EeTaxon& b = dna.taxa()[std::size_t(tj)];
    const double h = compact() ? 16 : 14;
    const double rh = compact() ? 34 : 40;
    const auto block = [&](int from) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Stretch);
        auto* names = new ui::Column;
        names->setCrossAlign(ui::CrossAlign::Stretch);
        names->add(new ui::SizedBox(QSizeF(-1, h), nullptr));
        for (const EeTaxon* t : {&a, &b})
            names->add(new ui::SizedBox(QSizeF(-1, rh), bioFitText(eeText(t->name), compact() ? 12.1 : 11.5, 900,
                                                                  AppColors::ink, 1, 7)));
        row->add(new ui::SizedBox(QSizeF(88, -1), names));
        for (int pos = from; pos < from + 6; ++pos) {
            const bool marked = dna.marks().count(pos) > 0;
            auto* cells = new ui::Column;
            cells->setCrossAlign(ui::CrossAlign::Stretch);
            cells->add(new ui::SizedBox(QSizeF(-1, h), bioFitText(QString::number(pos + 1), compact() ? 12.1 : 10, 900,
                                                                 kMuted, 1, 7, Qt::AlignCenter)));
            for (const EeTaxon* t : {&a, &b}) {
                auto* letter = new FitText(zirvel::tr(t->seq.mid(pos, 1)),
                                           AppText::display(16, {.color = AppColors::ink, .weight = 900}));
                letter->setMaxLines(1);
                letter->setTextAlign(Qt::AlignCenter);
                auto* base = marked ? bioBoxed(letter, bioColour(AppColors::yellow), bioColour(AppColors::ink), 2.0, 7, {})
                                    : bioBoxed(letter, bioColour(0xFFDCEFFA), bioColour(AppColors::ink, 0.18), 1.0, 7, {});
                cells->add(new ui::SizedBox(QSizeF(-1, rh), new ui::Padding(QMarginsF(2, 2, 2, 2), base)));
            }
            auto* area = new ui::GestureArea;
            area->setObjectName(QStringLiteral("ee-col-%1").arg(pos));
            area->setContent(cells);
            area->setOnTap([this, pos] { m_controller->dnaToggleMark(pos); });
            row->addFlex(area, 1);
        }
        return row;
    };
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(block(0));
    col->addSpacing(8);
    col->add(block(6));
    col->addStretch(1);
    auto* pairLabel = bioFitText(eeTextArgs("{0} — {1}: тэмдэглэсэн {2}",
                                            {eeText(a.name), eeText(b.name), QString::number(dna.marks().size())}),
                                 compact() ? 12.1 : 10.5, 900, AppColors::ink, 1, compact() ? 12.1 : 7, Qt::AlignCenter);
    auto* pill = bioBoxed(pairLabel, bioColour(kCream), bioColour(AppColors::ink), 1.6, 12, QMarginsF(10, 3, 10, 3));
    pill->setObjectName(QStringLiteral("ee-pair-label"));
    auto* pillRow = new ui::Row;
    pillRow->addStretch(1);
    pillRow->add(pill);
    pillRow->addStretch(1);
    col->add(pillRow);
    auto* stack = new ui::Stack;
    stack->add(new ui::Padding(QMarginsF(6, 30, 6, 6), col));
    stack->add(bioPassThrough(new ui::Padding(QMarginsF(6, 5, 0, 0),
                                           bioPassThrough(chip(eeText("Загварын жишээ"), false, QStringLiteral("ee-dna-model"))))),
               Qt::AlignTop | Qt::AlignLeft);
    return stageCard(stack, AppColors::white);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::treeStage()
{
    const EeController& c = *m_controller;
    auto* view = bioPainterView(std::make_shared<EeTreePainter>(&c.dna(), c.dnaVersion(), compact() ? 12.1 : 0),
                             QStringLiteral("ee-tree-view"), {60, 60});
    auto* stack = new ui::Stack;
    stack->add(bioPassThrough(view));
    stack->add(bioPassThrough(new ui::Padding(QMarginsF(6, 5, 0, 0),
                                           bioPassThrough(chip(eeText("Загварын жишээ"), false, QStringLiteral("ee-dna-model"))))),
               Qt::AlignTop | Qt::AlignLeft);
    stack->add(bioPassThrough(new ui::Padding(QMarginsF(0, 5, 6, 0),
                                           bioPassThrough(chip(eeTextArgs("Нийлсэн {0}/3", {QString::number(c.dna().joins().size())}),
                                                            false, QStringLiteral("ee-joins"))))),
               Qt::AlignTop | Qt::AlignRight);
    return stageCard(stack, AppColors::white);
}

SimReadableContent BioEvolutionEvidenceSimulator::tableReadable() const
{
    const EeDnaLab& dna = m_controller->dna();
    SimReadableContent page;
    if (dna.phase() == EeDnaPhase::count) {
        page.heading = eeText("Ялгааны хүснэгт");
        for (int p = 0; p < kEeDnaPairCount; ++p) {
            const auto [i, j] = eeDnaPairs()[std::size_t(p)];
            const QString what = dna.isCounted(p)
                                     ? eeTextCount("{0} ялгаа", dna.counts().at(p))
                                     : eeText("хараахан тоолоогүй");
            page.paragraphs << eeText(dna.taxa()[std::size_t(i)].name) + QStringLiteral(" — ")
                                   + eeText(dna.taxa()[std::size_t(j)].name) + QStringLiteral(": ") + what
                                   + QStringLiteral(".");
        }
        page.paragraphs << eeText("Ялгаа бага байх тусам нийтлэг өвөг нь саяхан амьдарсан — ойр хамаатан.");
        return page;
    }
    page.heading = eeText("Бүлгүүдийн ялгаа");
    const int n = int(dna.clusters().size());
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            page.paragraphs << eeTextArgs("{0} — {1}: {2} ялгаа.",
                                          {dna.clusterName(dna.clusters()[std::size_t(i)]),
                                           dna.clusterName(dna.clusters()[std::size_t(j)]), eeDist(dna.clusterDist(i, j))});
    page.paragraphs << (n >= 2 ? eeText("Нийлсэн бүлгийн ялгаа нь гишүүдийн ялгааны дундаж.")
                               : eeDnaConclusion(dna.set()));
    return page;
}

// ---- The timeline ----

QGraphicsWidget* BioEvolutionEvidenceSimulator::timeStage()
{
    auto* view = bioPainterView(nullptr, QStringLiteral("ee-time-view"), {60, 60});
    m_timeView = view;
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("ee-stage"));
    area->setContent(view);
    area->setPanSlop(4);
    area->setPanFromPress(true);
    area->setOnTapUp([this, area](QPointF at) { m_controller->timeTap(at, area->size()); });
    area->setOnTap([] {});
    area->setOnPanStart([](QPointF) {});
    // Only the horizontal part of a drag moves the timeline.
    area->setOnPanUpdate([this, area](const ui::PanUpdate& u) { m_controller->timeDrag(u.delta.x(), area->size().width()); });
    area->setOnPanEnd([](const ui::PanEnd&) {});
    m_timeArea = area;
    refreshStages();
    return stageCard(area, 0xFFFFFDF8);
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::timeControls()
{
    const EeTimeline& t = m_controller->timeline();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    // Free to take a second line where one would not stand whole («EXTINCTIONS DE MASSE · …»).
    col->add(new BioPanelTitle(eeText("ИХ МӨХӨЛ · САЯ ЖИЛ")));
    col->addSpacing(3);
    for (const EeEvent& e : eeExtinctions()) {
        const bool sel = t.selected() == QLatin1String(e.id);
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(bioSized(bioBoxed(new ui::SizedBox(QSizeF(4, 1), nullptr), bioColour(0xFFD94B3D), bioColour(0xFFD94B3D), 0, 1, {}),
                       4, compact() ? 13 : 15));
        row->addSpacing(6);
        row->addFlex(bioFitText(eeText(e.name), compact() ? 12.1 : 10.5, 900, AppColors::ink, 1, compact() ? 12.1 : 7), 1);
        auto* mya = new FitText(QString::number(std::lround(e.mya)),
                                AppText::display(compact() ? 12.1 : 11, {.color = 0xFFD94B3D, .weight = 900}));
        mya->setMaxLines(1);
        row->add(mya);
        auto* box = sel ? bioBoxed(row, bioColour(kCream), bioColour(kCream), 0, 7, QMarginsF(3, 0, 4, 0))
                        : bioBoxed(row, QColor(Qt::transparent), QColor(Qt::transparent), 0, 7, QMarginsF(3, 0, 4, 0));
        auto* area = new ui::GestureArea;
        area->setObjectName(QStringLiteral("ee-ext-") + QLatin1String(e.id));
        area->setContent(box);
        const QString id = QLatin1String(e.id);
        area->setOnTap([this, id] { m_controller->timeCenter(id); });
        col->add(new BioSlot(compact() ? 19 : 21, area));
        col->addSpacing(1);
    }
    col->addSpacing(4);
    col->add(title(eeText("ТААМАГЛАЛ")));
    col->addSpacing(2);
    if (t.reachedKpg())
        col->addFlex(question(), 1);
    else
        col->addFlex(noteText(eeText("66 сая жилийн өмнөх мөхөл хүртэл гүйлгээд асуултад хариул."),
                              QStringLiteral("ee-q-wait"), 11),
                     1);
    return col;
}

QGraphicsWidget* BioEvolutionEvidenceSimulator::question()
{
    const EeTimeline& t = m_controller->timeline();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    if (t.answer() == 1) {
        col->add(bioBoxed(noteText(eeText("Их мөхлийн дараа амьд үлдсэн бүлгүүд хоосорсон орон зайг эзэлж олон шинэ зүйл "
                                       "болно — үлэг гүрвэлийн дараа хөхтөн олон янз болж салбарласан."),
                                QStringLiteral("ee-explain"), 11, AppColors::ink),
                       bioColour(kGreen, 0.14), bioColour(kGreen), 1.8, 10, QMarginsF(8, 6, 8, 6)));
        col->addStretch(1);
        return col;
    }
    col->add(new BioSlot(32, noteText(eeText("Үлэг гүрвэл мөхсөний дараа тэдний орон зайг хэн эзэлсэн бэ?"),
                                      QStringLiteral("ee-question"), 11, AppColors::ink, 900)));
    static const char* const options[] = {"Шинэ үлэг гүрвэлүүд", "Хөхтөн салбарласан", "Хэн ч эзлээгүй"};
    for (int i = 0; i < 3; ++i) {
        col->addSpacing(3);
        col->add(new BioSlot(28, seg(src(options[i]), t.answer() == i, [this, i] { m_controller->timeChoose(i); },
                                     QStringLiteral("ee-opt-%1").arg(i), 11.5, 1, 0xFFD94B3D)));
    }
    col->addStretch(1);
    return col;
}

namespace {

class EePreviewDig : public ui::Painter {
public:
    void paint(QPainter& p, QSizeF size) const override
    {
        static const EeDig dug = [] {
            EeDig d;
            d.clearAll();
            return d;
        }();
        EeDigPainter::Inputs in;
        in.dig = &dug;
        EeDigPainter(in).paint(p, size);
    }
    bool shouldRepaint(const ui::Painter&) const override { return false; }
};

}  // namespace

QGraphicsWidget* bioEvolutionEvidencePreview()
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    auto* dig = bioPainterView(std::make_shared<EePreviewDig>(), QStringLiteral("ee-preview-dig"), {60, 60});
    dig->setClipToBounds(true);
    row->addFlex(dig, 1);
    std::set<EeBoneGroup> all{EeBoneGroup::humerus, EeBoneGroup::forearm, EeBoneGroup::carpus,
                              EeBoneGroup::metacarpal, EeBoneGroup::phalanx};
    auto* limb = bioPainterView(std::make_shared<EeLimbPainter>(EeAnimal::bat, 1.0, all, std::nullopt, false),
                             QStringLiteral("ee-preview-limb"), {60, 60});
    row->addFlex(bioBoxed(limb, QColor::fromRgba(0xFFFFFDF8), QColor::fromRgba(0xFFFFFDF8), 0, 0, {}), 1);
    return row;
}

}  // namespace zirvel
