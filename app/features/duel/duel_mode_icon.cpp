#include "app/features/duel/duel_mode_icon.h"

#include "app/core/content/content_image.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/icons/equipment_picture.h"
#include "app/core/icons/icon_assets.h"

namespace zirvel {

QString DuelModeIcon::pictureOf(DuelMode mode)
{
    if (mode == DuelMode::rps)
        return QStringLiteral("assets/images/duel/rps-scissors.png");
    return {};
}

namespace {
// Whether a picture token draws a picture in this build: its table file is shipped, or the token
// is one the app paints itself. A table token without its file would show the warning sign.
bool drawsPicture(const QString& token)
{
    const IconResolution r = resolveIconToken(token);
    switch (r.kind) {
    case IconResolution::bioFigure:
        return true;
    case IconResolution::tablePicture:
        if (IconAssets::has(r.path) || isHazardToken(token))
            return true;
        return token.startsWith(QLatin1String("equip:")) && EquipmentPicture::draws(token.mid(6));
    default:
        return false;
    }
}
}  // namespace

QString DuelModeIcon::tokenOf(DuelMode mode)
{
    if (mode.picture() && drawsPicture(*mode.picture()))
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
        const QString token = tokenOf(mode);
        const bool emoji = token == mode.emoji();
        m_child = new EmojiIcon(token, size,
                                emoji ? std::optional<double>(0.85 * size) : std::nullopt);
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
