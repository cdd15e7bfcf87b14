#include "app/features/simulators/sims/bio_common/view/bio_task_strip.h"

#include "app/features/simulators/sims/bio_common/view/bio_scroll.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/kit_icon.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_lab_screen.h"
#include "app/features/simulators/sims/bio_common/view/bio_parts.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/bio_common/view/bio_task_bar.h"
#include "app/features/simulators/sims/common/view/sim_controls.h"
#include "app/features/simulators/sims/common/view/sim_readable.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/scroll_view.h"

#include <algorithm>

namespace zirvel {

namespace ui = platform::ui;

namespace {

constexpr quint32 kYellow = 0xFFFFD166;
constexpr quint32 kGoodGreen = 0xFF1A936F;
constexpr quint32 kInfoBlue = 0xFF3D84C6;
constexpr quint32 kWarnOrange = 0xFFE05A24;
constexpr quint32 kBadRed = 0xFFD9534F;

}  // namespace

BioTaskState bioTaskStateOf(BioTaskCycle& cycle)
{
    BioTaskState s;
    s.index = cycle.taskIndex();
    s.count = BioTaskCycle::kCount;
    s.done = cycle.allDone();
    s.solved = cycle.taskDone();
    s.text = cycle.stripText();
    if (const std::optional<BioTaskCheck> check = cycle.check(); check && !check->ok)
        s.hint = check->hint;
    s.solvedText = cycle.successText();
    s.next = [&cycle] { cycle.nextTask(); };
    s.restart = [&cycle] { cycle.restartTasks(); };
    return s;
}

SimReadableContent bioTaskCycleReadable(BioTaskCycle& cycle)
{
    const BioTaskPage p = cycle.page();
    SimReadableContent page;
    if (!p.title.isEmpty())
        page.heading = p.title;
    page.paragraphs = p.paragraphs;
    if (!p.feedback.isEmpty())
        page.hint = p.feedback;
    if (!p.actionLabel.isEmpty()) {
        page.action = [&cycle] { cycle.pageAction(); };
        page.actionLabel = p.actionLabel;
    }
    return page;
}

QGraphicsWidget* bioTaskStrip(BioTaskCycle& cycle, const BioTaskLook& look, bool compact)
{
    if (!cycle.tasksOn())
        return nullptr;
    const QString prefix = QString::fromLatin1(cycle.look().prefix);
    if (!cycle.taskDone() || cycle.allDone()) {
        QGraphicsWidget* column = bioTaskColumn([&cycle] { return bioTaskStateOf(cycle); }, look, prefix);
        return bioBarMessageBox(column, true, compact);
    }
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    row->add(new KitIconView(KitIcon::checkCircle, 22, AppColors::white));
    row->addSpacing(7);
    row->addFlex(simBarText(cycle.successText(),
                            AppText::body(look.text, {.color = AppColors::white, .weight = 800}), 3,
                            look.textMin, 1, prefix + QLatin1String("-task-success")),
                 1);
    row->add(new SimReadableIcon(26));
    const double side = compact ? 7 : 9;
    auto* strip = simCard(row,
                          simBox(QColor::fromRgba(BioTaskCycle::kGoodColour),
                                 QColor::fromRgba(AppColors::ink), 2.5, 14),
                          QMarginsF(side, 2, side, 2));
    return new BioReadableTap([&cycle] { return bioTaskCycleReadable(cycle); }, strip,
                              prefix + QLatin1String("-task-open"));
}

QGraphicsWidget* bioTaskNextButton(BioTaskCycle& cycle, double fontSize)
{
    if (!cycle.current() || !cycle.taskDone())
        return nullptr;
    const BioTaskCycleLook& look = cycle.look();
    auto* button = new BioButton({.label = cycle.nextText(),
                                  .onTap = [&cycle] { cycle.nextTask(); },
                                  .background = kYellow,
                                  .fontSize = fontSize,
                                  .maxLines = 2,
                                  .key = QString::fromLatin1(look.prefix) + QLatin1String("-task-next"),
                                  .wholeWords = true});
    return bioSized(button, look.nextWidth > 0 ? look.nextWidth : -1, -1);
}

QGraphicsWidget* bioStageTaskBadge(BioTaskCycle& cycle, double textSize, double nextFontSize)
{
    if (!cycle.tasksOn())
        return nullptr;
    const QString prefix = QString::fromLatin1(cycle.look().prefix);
    if (cycle.allDone()) {
        QGraphicsWidget* badge = bioAllTasksDoneBadge(textSize, 1);
        badge->setObjectName(prefix + QLatin1String("-all-done"));
        return bioPassThrough(badge);
    }
    if (!cycle.current() || !cycle.taskDone())
        return nullptr;
    auto* column = new ui::Column;
    column->setCrossAlign(ui::CrossAlign::Center);
    auto* badge = new BioBadge(cycle.successText(), kGoodGreen, textSize, 6);
    badge->setObjectName(prefix + QLatin1String("-task-success"));
    column->add(badge);
    column->addSpacing(6);
    column->add(bioTaskNextButton(cycle, nextFontSize));
    return column;
}

QRectF bioStageTaskBadgePlace(QGraphicsWidget* badge, QSizeF stage, double side, double bottom)
{
    const double room = std::max(0.0, stage.width() - 2 * side);
    const double w = std::min(ui::LayoutBox::measure(badge, {-1, -1}).width(), room);
    const double h = ui::LayoutBox::measure(badge, {w, -1}).height();
    return QRectF((stage.width() - w) / 2, std::max(0.0, stage.height() - bottom - h), w, h);
}

void bioAddTaskStripKey(QStringList& parts, const BioTaskCycle& cycle)
{
    if (!cycle.tasksOn())
        return;
    parts << cycle.stripText();
    if (const std::optional<BioTaskCheck> check = cycle.check())
        parts << check->hint;
}

double bioTaskStripHeight(const BioTaskCycle& cycle, double columnHeight)
{
    const BioTaskCycleLook& look = cycle.look();
    return std::clamp(columnHeight * look.stripShare, look.stripMin, look.stripMax);
}

QGraphicsWidget* bioTaskBottomBar(BioTaskCycle& cycle, bool compact, const BioTaskBarParts& parts)
{
    QGraphicsWidget* message = nullptr;
    // The met task's success stands on the stage: the bar shows it neither in words nor by its
    // next button.
    const bool metElsewhere = parts.metOnStage && cycle.tasksOn() && cycle.taskDone() && !cycle.allDone();
    if (cycle.tasksOn()) {
        const double size = parts.compactTextSize;
        BioTaskLook look = parts.look.value_or(BioTaskLook{});
        if (compact)
            look.label = look.text = look.textMin = look.hint = look.hintMin = size;
        if (metElsewhere) {
            const QString prefix = QString::fromLatin1(cycle.look().prefix);
            message = bioBarMessageBox(
                bioTaskColumn([&cycle] { return bioTaskStateOf(cycle); }, look, prefix), true, compact);
        } else {
            message = bioTaskStrip(cycle, look, compact);
        }
    } else {
        message = bioBarMessageBox(parts.ownMessage(), false, compact);
    }
    QGraphicsWidget* button = metElsewhere ? nullptr : bioTaskNextButton(cycle, parts.nextFontSize);
    if (!button && parts.ownButton)
        button = parts.ownButton();
    if (!button)
        return message;
    auto* row = new BioBarRow(message, button, parts.buttonWidth);
    row->setFollowsMessage(parts.messageGrows && !cycle.tasksOn());
    return row;
}

QGraphicsWidget* BioTaskLabScreen::taskHintRow(const HintRow& hint)
{
    auto* row = new ui::Row;
    row->setCrossAlign(ui::CrossAlign::Center);
    const auto good = hint.good;
    const auto warn = hint.warn;
    const auto bad = hint.bad;
    // The mark and its colour for what the hint tells now.
    const auto mark = [good, warn, bad]() -> std::pair<KitIcon, quint32> {
        if (warn && warn())
            return {KitIcon::exclamation, kWarnOrange};
        if (good && good())
            return {KitIcon::checkCircle, kGoodGreen};
        if (bad && bad())
            return {KitIcon::cancelCircle, kBadRed};
        return {KitIcon::infoOutline, kInfoBlue};
    };
    const auto [shown, colour] = mark();
    auto* icon = new KitIconView(shown, 18, colour);
    if (!hint.key.isEmpty())
        icon->setObjectName(hint.key + QStringLiteral("-mark"));
    if (good || warn || bad) {
        keepRenewed(icon, [icon, mark] {
            const auto [now, tint] = mark();
            icon->setIcon(now);
            icon->setColor(tint);
        });
    }
    row->add(icon);
    row->addSpacing(6);
    auto* text = simBarText(
        hint.text(), AppText::body(textSize(hint.size), {.color = AppColors::ink, .weight = 800}),
        hint.lines, minSize(hint.least), 1, hint.key);
    live(text, hint.text);
    row->addFlex(text, 1);
    if (!hint.page)
        return row;
    row->addSpacing(4);
    row->add(new SimReadableIcon(26));
    return new BioReadableTap(hint.page, row, hint.pageKey);
}

QGraphicsWidget* BioTaskLabScreen::taskStageBody(const StageBody& parts, bool tasksOn)
{
    const bool taskLines = compact() && tasksOn;
    auto* column = new BioFootColumn(parts.stage, parts.bar, parts.barShare,
                                     taskLines ? 64 : parts.leastBar, taskLines ? 66 : 58);
    column->setObjectName(parts.prefix + QStringLiteral("-stage-column"));
    if (tasksOn)
        column->setFootGrowsTo(0.4);
    else if (parts.ownGrowsTo > 0)
        column->setFootGrowsTo(parts.ownGrowsTo);
    auto* body = new ui::Row;
    body->setCrossAlign(ui::CrossAlign::Stretch);
    body->addFlex(column, compact() ? parts.compactColumnShare : parts.columnShare);
    body->addSpacing(7);
    QGraphicsWidget* controlColumn = parts.controls;
    if (compact()) {
        // On a short window the controls scroll; when they fit they keep their spread.
        controlColumn = bioScrollingControls(controlColumn, parts.prefix + QStringLiteral("-controls-scroll"));
    }
    auto* card = new BioCard(controlColumn, QMarginsF(7, 7, 7, 7));
    card->setObjectName(parts.prefix + QStringLiteral("-controls"));
    body->addFlex(card, compact() ? parts.compactCardShare : parts.cardShare);
    return body;
}

}  // namespace zirvel
