#include "app/shell/realtime_banner.h"

#include "app/core/icons/emoji_icon.h"
#include "app/core/theme/app_theme.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/scene/messenger.h"

#include <algorithm>

namespace zirvel {

platform::ui::SnackBarOptions realtimeBanner(const QString& emoji, const QString& title,
                                             const QString& line, const QString& actionLabel,
                                             std::function<void()> action, int titleLines,
                                             int durationMs)
{
    const auto text = [](const QString& value, const TextStyle& style, int lines) {
        auto* block = new platform::ui::TextBlock(value);
        block->setFont(style.font());
        block->setColor(AppColors::color(AppColors::white));
        block->setMaxLines(lines);
        return block;
    };
    auto* texts = new platform::ui::Column;
    texts->setSpacing(2);
    texts->add(text(title, AppText::body(14, {.weight = 800}), std::max(1, titleLines)),
               platform::ui::CrossAlign::Stretch);
    if (!line.isEmpty())
        texts->add(text(line, AppText::body(13, {.weight = 500}), 1),
                   platform::ui::CrossAlign::Stretch);
    auto* row = new platform::ui::Row;
    row->setSpacing(10);
    row->setCrossAlign(platform::ui::CrossAlign::Center);
    if (!emoji.isEmpty())
        row->add(new EmojiIcon(emoji, 26));
    row->addFlex(texts);

    platform::ui::SnackBarOptions options;
    options.content = row;
    options.text = line.isEmpty() ? title : title + QLatin1Char('\n') + line;
    options.background = AppColors::color(AppColors::ink);
    options.textColor = AppColors::color(AppColors::white);
    options.actionColor = AppColors::color(AppColors::yellow);
    options.key = QStringLiteral("realtime-banner");
    options.actionLabel = actionLabel;
    options.onAction = std::move(action);
    options.showClose = true;
    options.durationMs = durationMs;
    return options;
}

}  // namespace zirvel
