#pragma once
// The one shared way to act against another user: the action sheet (report, block, unfriend),
// the confirmations of blocking and unfriending, and the report form. Callers pass their own
// view (for the overlays and the snack bars), the view's alive guard and the provider container.
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QGraphicsItem>
#include <QGraphicsWidget>
#include <QString>
#include <functional>
#include <optional>

namespace platform::state {
class ProviderContainer;
}

namespace zirvel {

// A white card with a coloured icon square, a title and a greyer one-line subtitle; the whole
// card takes the tap. Also the report row of the reaction sheet.
QGraphicsWidget* moderationActionRow(const QString& key, const QString& icon, quint32 colour,
                                     const QString& title, const QString& subtitle,
                                     std::function<void()> onTap);

struct ModerationSheetOptions {
    bool isFriend = false;  // offers the unfriend row
    std::function<void()> onBlocked;
    std::function<void()> onRemoved;
};

// The action sheet for one user; a row closes the sheet and then runs its action from the
// caller's view. Completes when the chosen action is over.
QCoro::Task<void> showModerationSheet(QGraphicsItem* context, platform::ui::AliveToken::Guard alive,
                                      platform::state::ProviderContainer& container, QString name,
                                      QString userId, ModerationSheetOptions options = {});
// Ask, then block or unfriend; a dismissed dialog sends nothing.
QCoro::Task<void> confirmBlock(QGraphicsItem* context, platform::ui::AliveToken::Guard alive,
                               platform::state::ProviderContainer& container, QString name,
                               std::function<void()> onBlocked, QString userId);
QCoro::Task<void> confirmRemove(QGraphicsItem* context, platform::ui::AliveToken::Guard alive,
                                platform::state::ProviderContainer& container, QString name,
                                std::function<void()> onRemoved, QString userId);
// The report form in a sheet, fresh at every opening; a chat message passes its id.
QCoro::Task<void> showReportDialog(QGraphicsItem* context, platform::ui::AliveToken::Guard alive,
                                   platform::state::ProviderContainer& container, QString name,
                                   QString userId, std::optional<QString> messageId = std::nullopt);

}  // namespace zirvel
