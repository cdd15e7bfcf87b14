#include "app/features/simulators/sims/skeleton_muscle/view/sm_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_scroll.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "app/features/simulators/sims/skeleton_muscle/model/sm_body.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_body_painter.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_corner.h"
#include "app/features/simulators/sims/skeleton_muscle/view/sm_joint_painter.h"
#include "platform/ui/input/gesture_area.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/view/layer.h"
#include "platform/ui/view/positioned_stack.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace sm;

namespace {

constexpr quint32 kStageWhite = 0xFFFFFBF5;
constexpr quint32 kOrange = 0xFFF0662B;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kGrey = 0xFF8A7F78;
constexpr quint32 kCross = 0xFFD94B3D;
constexpr quint32 kBrown = 0xFF6B4F3F;

// The control card's content, built for the card's height: above 300 px the controls are taller
// and further apart. It is built again only when the card crosses that line, not on every pass.
class SmPanel final : public ui::LayoutBox {
public:
    explicit SmPanel(std::function<QGraphicsWidget*(double height, double gap)> build)
        : m_build(std::move(build))
    {
        setObjectName(QStringLiteral("sm-controls"));
    }
    double controlHeight() const { return m_height; }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return constraint; }
    void arrange(const QRectF& content) override
    {
        const double h = smControlHeight(content.height());
        if (!m_child || h != m_height) {
            delete m_child;
            m_height = h;
            // Rows that need more than the card's height (the joint names of the longer
            // languages, each on a row of its own, zoomed in) scroll, with their bar shown.
            m_child = adopted(bioScrollingControls(m_build(h, smControlGap(content.height())),
                                                   QStringLiteral("sm-controls-scroll")));
        }
        place(m_child, content);
    }

private:
    std::function<QGraphicsWidget*(double, double)> m_build;
    QGraphicsWidget* m_child = nullptr;
    double m_height = 0;
};

QString moveKey(SmMove move)
{
    static const char* names[] = {"flex", "side", "twist"};
    return QString::fromLatin1(names[int(move)]);
}

QString statusKey(SmMoveStatus status)
{
    static const char* names[] = {"untried", "moves", "little", "blocked"};
    return QString::fromLatin1(names[int(status)]);
}

QString jointKey(SmJoint type)
{
    static const char* names[] = {"ball", "hinge", "pivot", "gliding", "ellipsoid", "saddle", "disc", "suture"};
    return QString::fromLatin1(names[int(type)]);
}

}  // namespace

BioSkeletonMuscleSimulator::BioSkeletonMuscleSimulator(Simulator record, BioSoundSink sounds,
                                                       bool ticking, QGraphicsItem* parent)
    : BioTaskLabScreenOf(std::move(record), std::move(sounds), ticking, "Яс, үе мөч, булчин",
                         TextSizes{}, parent)
{
    setObjectName(QStringLiteral("bio-skeleton-muscle"));
    setEntryTitle(m_record.title);
    startFrame();
}

bool BioSkeletonMuscleSimulator::compactFor(double width, double) const
{
    const bool small = std::isfinite(width) && smCompact(width);
    m_controller->setBodyWidth(width);
    return small;
}

QString BioSkeletonMuscleSimulator::layoutKey() const
{
    const SmController& c = *m_controller;
    const BioTaskCycle& tasks = c.tasks();
    QStringList parts{QString::number(compact()),          QString::number(int(c.mode())),
                      QString::number(int(c.muscleScene())),
                      QString::number(int(c.jointScene())), QString::number(int(c.view())),
                      QString::number(int(c.joint().type())), QString::number(tasks.tasksOn()),
                      QString::number(tasks.taskIndex()),   QString::number(tasks.taskDone()),
                      QString::number(tasks.allDone()),     c.actionLabel()};
    if (tasks.tasksOn()) {
        parts << tasks.stripText();
        if (const auto check = tasks.check())
            parts << check->hint;
    }
    for (SmMove move : kSmMoves)
        parts << QString::number(int(c.joint().status(move)));
    // What the muscle and bone panels choose by a tap: a switch, a mass, a distance, a bone, a
    // preparation started or done. What moves under a finger is renewed in place.
    if (c.mode() == SmMode::muscle)
        parts << QString::number(c.arm().bicepsOn) << QString::number(c.arm().tricepsOn)
              << QString::number(c.lever().massKg) << QString::number(c.lever().insertionCm);
    if (c.mode() == SmMode::bone) {
        const SmBoneLab& lab = c.lab();
        parts << QString::number(int(lab.selected())) << QString::number(lab.soaking())
              << QString::number(lab.soakDone()) << QString::number(lab.heating())
              << QString::number(lab.heatDone());
    }
    return parts.join(QChar(0x1F));
}

void BioSkeletonMuscleSimulator::refresh()
{
    renewLive();
}

QGraphicsWidget* BioSkeletonMuscleSimulator::header()
{
    const BioTaskCycle& tasks = m_controller->tasks();
    const QStringList modes{bioSay("Үе мөч"), bioSay("Булчин"), bioSay("Яс")};
    return bioModeHeader(modes, int(m_controller->mode()), [this](int i) { m_controller->setMode(SmMode(i)); },
                         tasks.toggleText(), tasks.tasksOn(), [this] { m_controller->tasks().toggleTasks(); },
                         QStringLiteral("sm"), 6);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::body()
{
    clearLive();
    m_stage = nullptr;
    const bool small = compact();
    auto* column = new BioFootColumn(stage(), bottomBar(), 0.15, 46, 58);
    column->setObjectName(QStringLiteral("sm-main-column"));
    if (m_controller->tasks().tasksOn())
        column->setFootGrowsTo(0.4);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Stretch);
    row->addFlex(column, small ? 64 : 68);
    row->addSpacing(7);
    auto* panel = new SmPanel([this](double height, double gap) { return controls(height, gap); });
    row->addFlex(new BioCard(panel, QMarginsF(7, 7, 7, 7)), small ? 34 : 30);
    renewLive();
    return row;
}

// ---- Shared controls ----

QGraphicsWidget* BioSkeletonMuscleSimulator::chip(const QString& label, bool dark, const QString& key,
                                                  std::function<void()> onTap)
{
    auto* c = new BioChip(label, true, dark ? std::optional<quint32>(AppColors::white) : std::nullopt,
                          dark ? std::optional<quint32>(AppColors::ink) : std::nullopt);
    if (!onTap) {
        c->setObjectName(key);
        return c;
    }
    return bioTappable(c, key, std::move(onTap));
}

QGraphicsWidget* BioSkeletonMuscleSimulator::seg(const QString& label, bool on, std::function<void()> onTap,
                                                 const QString& key, double size,
                                                 std::optional<quint32> onColour)
{
    return new BioButton({.label = label,
                          .onTap = std::move(onTap),
                          .background = on ? onColour.value_or(AppColors::ink) : AppColors::white,
                          .foreground = on ? AppColors::white : AppColors::ink,
                          .fontSize = textSize(size),
                          .maxLines = 2,
                          .key = key,
                          .wholeWords = true,
                          // Read at the small window at no less than 9 px.
                          .leastSize = 8.5});
}

QGraphicsWidget* BioSkeletonMuscleSimulator::sectionTitle(const char* source)
{
    return new BioPanelTitle(bioSay(source), 12.0);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::sceneChips()
{
    const SmJointScene scene = m_controller->jointScene();
    auto* row = new ui::Row;
    row->add(chip(bioSay("Загвар"), scene == SmJointScene::model, QStringLiteral("sm-scene-model"),
                  [this] { m_controller->setJointScene(SmJointScene::model); }));
    row->addSpacing(4);
    row->add(chip(bioSay("Бие"), scene == SmJointScene::body, QStringLiteral("sm-scene-body"),
                  [this] { m_controller->setJointScene(SmJointScene::body); }));
    return row;
}

QGraphicsWidget* BioSkeletonMuscleSimulator::viewChips()
{
    const SmView view = m_controller->view();
    auto* row = new ui::Row;
    row->add(chip(bioSay("Хажуугаас"), view == SmView::side, QStringLiteral("sm-view-side"),
                  [this] { m_controller->setView(SmView::side); }));
    row->addSpacing(4);
    row->add(chip(bioSay("Урдаас"), view == SmView::front, QStringLiteral("sm-view-front"),
                  [this] { m_controller->setView(SmView::front); }));
    return row;
}

// ---- Stage ----

QGraphicsWidget* BioSkeletonMuscleSimulator::stage()
{
    switch (m_controller->mode()) {
    case SmMode::muscle:
        return m_controller->muscleScene() == SmMuscleScene::pair ? armStage() : leverStage();
    case SmMode::bone:
        return boneStage();
    case SmMode::joints:
        break;
    }
    return stageCard(m_controller->jointScene() == SmJointScene::model ? jointStage() : bodyStage());
}

// The card around every stage: rounded, ink-bordered, warm white, its content clipped to it.
QGraphicsWidget* BioSkeletonMuscleSimulator::stageCard(QGraphicsWidget* content)
{
    auto* clip = new ui::RoundedClip(16);
    clip->setBackground(bioColour(kStageWhite));
    clip->setBorder(2.5, bioColour(AppColors::ink));
    clip->add(content);
    clip->setObjectName(QStringLiteral("sm-picture"));
    return clip;
}


QGraphicsWidget* BioSkeletonMuscleSimulator::jointStage()
{
    auto* view = picture(
        [this] {
            const SmController& c = *m_controller;
            return std::make_shared<SmJointPainter>(SmJointPainter::of(c.joint(), c.view()));
        },
        QStringLiteral("sm-joint-picture"));
    view->setStillFaceCached(false);
    m_stage = view;
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("sm-stage"));
    area->setContent(view);
    area->setPanFromPress(true);
    // While the finger is down the stage stays as it is: a new layout (the movement table learning
    // a status) would take the stage, and the drag with it, from under the finger. The table
    // follows when the finger lifts.
    area->setOnPanStart([this, area](QPointF at) { m_controller->dragStart(at, area->size()); });
    area->setOnPanUpdate(
        [this, area](const ui::PanUpdate& u) { m_controller->dragUpdate(u.local, u.delta.x(), area->size()); });
    area->setOnPanEnd([this](const ui::PanEnd&) { m_controller->dragEnd(); });

    auto* stack = new ui::PositionedStack;
    stack->add(area);
    placeCorner(stack, sceneChips(), Qt::AlignLeft | Qt::AlignTop);
    placeCorner(stack, viewChips(), Qt::AlignRight | Qt::AlignTop);
    // The model's name opens a page on the joint type: what it does and where the body has one.
    placeCorner(stack,
                new BioReadableTap(
                    [this] {
                        const SmJoint type = m_controller->joint().type();
                        SimReadableContent page;
                        page.heading = smJointModelLabel(type);
                        page.paragraphs << smJointAbout(type)
                                        << bioSayArgs("Жишээ: {0}.", {smJointExample(type)});
                        return page;
                    },
                    chip(smJointModelLabel(m_controller->joint().type()), false,
                         QStringLiteral("sm-model-label")),
                    QStringLiteral("sm-model-open")),
                Qt::AlignLeft | Qt::AlignBottom);
    // The stop (red) or the hinge's angle, renewed in place as the bone moves.
    auto* corner = new BioChip(QString(), true);
    corner->setObjectName(QStringLiteral("sm-stop"));
    keepRenewed(corner, [this, corner] {
        const SmJointModel& j = m_controller->joint();
        const auto stop = j.currentStop();
        QString text;
        if (stop)
            text = stop->label();
        else if (j.type() == SmJoint::hinge)
            text = bioSayArgs("Нугалсан {0}°", {QString::number(std::lround(j.hingeAngle()))});
        corner->setVisible(!text.isEmpty());
        if (text.isEmpty())
            return;
        corner->setObjectName(stop ? QStringLiteral("sm-stop") : QStringLiteral("sm-hinge-angle"));
        corner->setColours(stop ? AppColors::white : AppColors::ink,
                           stop ? std::optional<quint32>(kCross) : std::nullopt);
        corner->setLabel(text);
    });
    placeRenewedCorner(stack, corner, Qt::AlignRight | Qt::AlignBottom);
    return stack;
}

QGraphicsWidget* BioSkeletonMuscleSimulator::bodyStage()
{
    auto* view = picture(
        [this] {
            const SmController& c = *m_controller;
            const SmBodyDot* picked = c.pickedDot();
            return std::make_shared<SmBodyPainter>(c.greenDots(), c.flashDot(),
                                                   picked ? std::optional<QString>(QString::fromLatin1(picked->id)) : std::nullopt);
        },
        QStringLiteral("sm-body-picture"));
    // The figure is one kept image and a tap repaints only the dots it changed, so a still face
    // of the whole map would only be made again on every tap.
    view->setStillFaceCached(false);
    m_stage = view;
    auto* area = new ui::GestureArea;
    area->setObjectName(QStringLiteral("sm-body"));
    area->setContent(view);
    area->setOnTapUp([this, area](QPointF at) { m_controller->tapBody(at, area->size()); });
    area->setOnTap([] {});  // the area takes taps only with a tap action; the tap-up does the work
    auto* stack = new ui::PositionedStack;
    stack->add(area);
    placeCorner(stack, sceneChips(), Qt::AlignLeft | Qt::AlignTop);
    placeRenewedCorner(stack, pickedChip(), Qt::AlignLeft | Qt::AlignBottom);
    return stack;
}

namespace {

QString pickedText(const SmBodyDot& dot)
{
    return bioSay(dot.name) + QStringLiteral(" — ") + smJointName(dot.type);
}

}  // namespace

// The tapped dot's place and joint type, shown once a dot is picked: red while a wrong dot
// flashes, green during the body task, plain otherwise. Each tap renews it in place. A tap on it
// opens the joint type's page.
QGraphicsWidget* BioSkeletonMuscleSimulator::pickedChip()
{
    auto* label = new BioChip(QString(), true);
    label->setObjectName(QStringLiteral("sm-picked"));
    auto* tap = new BioReadableTap(
        [this] {
            SimReadableContent page;
            if (const SmBodyDot* dot = m_controller->pickedDot()) {
                page.heading = pickedText(*dot);
                page.paragraphs << smJointAbout(dot->type);
            }
            return page;
        },
        label, QStringLiteral("sm-picked-open"));
    keepRenewed(tap, [this, tap, label] {
        const SmController& c = *m_controller;
        const SmBodyDot* dot = c.pickedDot();
        tap->setVisible(dot != nullptr);
        if (!dot)
            return;
        label->setLabel(pickedText(*dot));
        if (c.flashDot())
            label->setColours(AppColors::white, kCross);
        else if (c.bodyTask())
            label->setColours(AppColors::white, kGreen);
        else
            label->setColours(AppColors::ink, std::nullopt);
    });
    return tap;
}

QGraphicsWidget* BioSkeletonMuscleSimulator::bottomBar()
{
    const bool small = compact();
    return bioTaskBottomBar(
        m_controller->tasks(), small,
        {.compactTextSize = 12.5,
         .ownMessage = [this]() -> QGraphicsWidget* {
             auto* row = new ui::Row;
             row->setCrossAlign(ui::CrossAlign::Center);
             row->add(kitIcon(KitIcon::infoOutline, 18, AppColors::ink));
             row->addSpacing(6);
             auto* text =
                 simBarText(m_controller->hint(),
                            AppText::body(textSize(11.5), {.color = AppColors::ink, .weight = 800}),
                            3, minSize(8.5), 1, QStringLiteral("sm-hint"));
             live(text, [this] { return m_controller->hint(); });
             row->addFlex(text, 1);
             // A long hint in a small window keeps three lines; its page reads in full.
             row->addSpacing(4);
             row->add(new SimReadableIcon(26));
             return new BioReadableTap([this] { return simReadablePage({m_controller->hint()}); },
                                       row, QStringLiteral("sm-hint-open"));
         },
         .nextFontSize = small ? 12.5 : 12.0,
         .ownButton =
             [this] {
                 const QString label = m_controller->actionLabel();
                 return new BioButton({.label = label,
                                       .onTap = [this] { m_controller->action(); },
                                       .background = kOrange,
                                       .foreground = AppColors::white,
                                       .fontSize = 12.5,
                                       .maxLines = label.contains(QLatin1Char(' ')) ? 2 : 1,
                                       .key = QStringLiteral("sm-action"),
                                       .wholeWords = true,
                                       .leastSize = 7.5});
             },
         .buttonWidth = [](double width) { return std::min(width * 0.3, 112.0); }});
}

// ---- Control card ----

QGraphicsWidget* BioSkeletonMuscleSimulator::statusRow(SmMove move)
{
    const bool small = compact();
    const SmMoveStatus status = m_controller->joint().status(move);
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->addFlex(bioFitText(smMoveName(move), textSize(10.5), 800, AppColors::ink, 1, minSize(7)), 1);
    row->addSpacing(4);
    QGraphicsWidget* mark = nullptr;
    switch (status) {
    case SmMoveStatus::untried:
        mark = bioFitText(QStringLiteral("?"), 12, 900, kGrey, 1, 7, Qt::AlignRight | Qt::AlignVCenter);
        break;
    case SmMoveStatus::moves:
        mark = kitIcon(KitIcon::check, 16, kGreen);
        break;
    case SmMoveStatus::little:
        mark = bioFitText(bioSay("бага зэрэг"), textSize(10.5), 900, kGreen, 1, minSize(7),
                          Qt::AlignRight | Qt::AlignVCenter);
        break;
    case SmMoveStatus::blocked:
        mark = kitIcon(KitIcon::close, 16, kCross);
        break;
    }
    mark->setObjectName(QStringLiteral("sm-move-") + moveKey(move) + QLatin1Char('-') + statusKey(status));
    row->add(mark);
    return bioSized(row, -1, 17);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::controls(double height, double gap)
{
    switch (m_controller->mode()) {
    case SmMode::muscle:
        return m_controller->muscleScene() == SmMuscleScene::pair ? armControls(height, gap)
                                                                   : leverControls(height, gap);
    case SmMode::bone:
        return boneControls(height, gap);
    case SmMode::joints:
        break;
    }
    return jointControls(height, gap);
}

QGraphicsWidget* BioSkeletonMuscleSimulator::jointControls(double height, double gap)
{
    SmController& c = *m_controller;
    const bool small = compact();
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(sectionTitle("ҮЕИЙН ТӨРӨЛ"));
    col->addSpacing(3);
    std::vector<std::vector<QGraphicsWidget*>> rows;
    for (int i = 0; i < kSmJointCount; i += 2) {
        std::vector<QGraphicsWidget*> row;
        for (int k = i; k < i + 2; ++k) {
            const SmJoint type = kSmJoints[std::size_t(k)];
            row.push_back(seg(smJointShort(type), c.joint().type() == type,
                              [this, type] { m_controller->selectType(type); },
                              QStringLiteral("sm-type-") + jointKey(type), 10));
        }
        rows.push_back(std::move(row));
    }
    auto* grid = new BioSegmentRows(std::move(rows), small ? height + 2 : height - 2);
    // A name too long for half the row («Эллипсовидный») takes the row alone.
    grid->setKeepsWordsWhole(true);
    grid->setObjectName(QStringLiteral("sm-types"));
    col->add(grid);
    col->addSpacing(gap + 1);
    if (c.jointScene() == SmJointScene::model) {
        col->add(sectionTitle("ТЭНХЛЭГЭЭ ТОЙРЧ ЭРГҮҮЛЭХ"));
        const auto twist = [this] { return std::clamp(m_controller->joint().angle(SmMove::twist), -90.0, 90.0); };
        auto* slider = new BioSlider({.value = twist(),
                                      .min = -90,
                                      .max = 90,
                                      .onChanged = [this](double v) { m_controller->setTwist(v); },
                                      .keyText = QStringLiteral("sm-twist")});
        // A joint that does not turn about its axis, or not so far, refuses the rest: the thumb
        // springs back to the joint's angle and the stop says why.
        slider->setProperty("refusable", true);
        keepRenewed(slider, [slider, twist] { slider->setValue(twist(), {}); });
        col->add(bioSized(slider, -1, 26));
        col->addSpacing(gap);
        col->add(sectionTitle("ХӨДӨЛГӨӨН"));
        col->addSpacing(2);
        for (SmMove move : kSmMoves)
            col->add(statusRow(move));
        col->addFlex(new ui::Column, 1);
        auto* axes = bioFitText(smAxesText(c.joint()), textSize(12), 900, AppColors::ink, 1, minSize(7),
                                Qt::AlignCenter);
        axes->setObjectName(QStringLiteral("sm-axes"));
        live(axes, [this] { return smAxesText(m_controller->joint()); });
        auto* axesBox = bioSized(bioBoxed(axes, bioColour(AppColors::white),
                                          bioColour(AppColors::ink), 2, 9, QMarginsF(4, 2, 4, 2)),
                                 -1, height);
        axesBox->setObjectName(QStringLiteral("sm-axes-box"));
        col->add(axesBox);
        return col;
    }
    const bool task = c.bodyTask();
    col->add(sectionTitle(task ? "ОЛСОН" : "ЖИШЭЭ"));
    col->addSpacing(2);
    const auto found = [this] {
        return bioSayArgs("Бөмбөлөг-хонхор: {0}/4", {QString::number(m_controller->ballsFound())});
    };
    FitText* line =
        task ? bioFitText(found(), textSize(11), 900, AppColors::ink, small ? 2 : 1, minSize(7))
             : bioFitText(smJointExample(c.joint().type()), textSize(10.5), 900, AppColors::ink,
                          small ? 2 : 1, minSize(7));
    line->setObjectName(task ? QStringLiteral("sm-found") : QStringLiteral("sm-example"));
    // Each ball found counts up in place.
    if (task)
        live(line, found);
    col->add(line);
    col->addSpacing(gap);
    auto* about = simBarText(smJointAbout(c.joint().type()),
                             AppText::body(textSize(10.5), {.color = kBrown, .weight = 700}), 8, minSize(8), 1,
                             QStringLiteral("sm-about"));
    col->addFlex(about, 1);
    return col;
}

}  // namespace zirvel
