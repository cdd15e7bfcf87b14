#include "app/features/duel/duel_mode_icon.h"

namespace zirvel {

namespace {

bool isPicture(DuelMode mode)
{
    return mode != DuelMode::rps && mode.picture().has_value();
}

}  // namespace

QString DuelModeIcon::tokenOf(DuelMode mode)
{
    if (mode == DuelMode::rps)
        return QString::fromUtf8("✂️");
    if (isPicture(mode))
        return *mode.picture();
    return mode.emoji();
}

DuelModeIcon::DuelModeIcon(DuelMode mode, double size, QGraphicsItem* parent)
    : EmojiIcon(tokenOf(mode), size,
                isPicture(mode) ? std::nullopt : std::optional<double>(0.85 * size), parent)
{
    setObjectName(QStringLiteral("duel-mode-icon"));
}

}  // namespace zirvel
