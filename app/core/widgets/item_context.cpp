#include "app/core/widgets/item_context.h"

#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/winter/winter_theme.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/layout/text_input.h"
#include "platform/ui/scene/messenger.h"
#include "platform/ui/scene/overlay_host.h"
#include <QCoreApplication>
#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace zirvel {

QSizeF windowSizeOf(const QGraphicsItem* item)
{
    if (auto* host = platform::ui::OverlayHost::of(item))
        return host->size();
    if (item && item->scene())
        return item->scene()->sceneRect().size();
    return {};
}

void showSnack(const QGraphicsItem* context, const QString& text)
{
    auto* messenger = platform::ui::Messenger::of(context);
    if (!messenger)
        return;
    platform::ui::SnackBarOptions options;
    options.text = text;
    options.background = QColor::fromRgba(AppColors::ink);
    messenger->showSnackBar(std::move(options));
}

}  // namespace zirvel
