#include "app/features/duel/duel_mode_icon.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"

namespace zirvel {

QString DuelModeIcon::pictureOf(DuelMode mode)
{
    if (mode == DuelMode::rps)
        return QStringLiteral("assets/images/duel/rps-scissors.png");
    return {};
}

QString DuelModeIcon::tokenOf(DuelMode mode)
{
    if (mode.picture())
        return *mode.picture();
    return mode.emoji();
}

DuelModeIcon::DuelModeIcon(DuelMode mode, double size, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_size(size)
{
    setObjectName(QStringLiteral("duel-mode-icon"));
    const QString picture = pictureOf(mode);
    if (!picture.isEmpty()) {
        m_child = new ContentImage(picture, size, size, ImageFit::contain);
    } else {
        const bool token = mode.picture().has_value();
        m_child = new EmojiIcon(tokenOf(mode), size,
                                token ? std::nullopt : std::optional<double>(0.85 * size));
    }
    m_child->setParentItem(this);
}

QSizeF DuelModeIcon::measureContent(QSizeF) const
{
    return {m_size, m_size};
}

void DuelModeIcon::arrange(const QRectF& content)
{
    m_child->setGeometry(content);
}

}  // namespace zirvel
