#include "app/features/chat/direct_chat_rules.h"

#include "app/core/format/formatting.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

#include <algorithm>

namespace zirvel {

platform::ui::TextFilter directComposerFilter()
{
    platform::ui::TextFilter filter;
    filter.maxLength = kDirectChatMaxGraphemes;
    return filter;
}

QString composerLimitText(const QString& text)
{
    if (platform::ui::TextFilter::graphemeCount(text) < kDirectChatMaxGraphemes)
        return {};
    return trCount(QStringLiteral("Мессеж {0} тэмдэгтээс урт байж болохгүй"), kDirectChatMaxGraphemes);
}

DirectPeer directPeer(const std::vector<Friend>& friends, const QString& peerId,
                      const std::optional<DirectPeer>& known)
{
    for (const Friend& f : friends) {
        if (f.id != peerId)
            continue;
        return DirectPeer{f.name, f.name, f.avatarUrl, f.online, f.statusLabel()};
    }
    if (known)
        return DirectPeer{known->name, known->avatarName, known->avatarUrl, false, {}};
    return DirectPeer{tr(QStringLiteral("Найз")), QStringLiteral("?"), std::nullopt, false, {}};
}

bool directPeerListed(const std::vector<Friend>& friends, const QString& peerId)
{
    return std::any_of(friends.begin(), friends.end(), [&](const Friend& f) { return f.id == peerId; });
}

QString chatTimeText(const std::optional<QDateTime>& at, const QDateTime& now)
{
    if (!at || !at->isValid())
        return {};
    const QDateTime local = at->toLocalTime();
    const QString time = local.toString(QStringLiteral("HH:mm"));
    if (local.date() == now.toLocalTime().date())
        return time;
    return dateShort(local) + QLatin1Char(' ') + time;
}

bool directChatCompact(bool keyboardOpen, bool tabletSized)
{
    return keyboardOpen && !tabletSized;
}

}  // namespace zirvel
