#include "app/core/services/refusal_text.h"

#include "app/core/l10n/l10n_string.h"

namespace zirvel {

std::optional<QString> refusalText(const std::optional<QString>& code,
                                   const std::optional<QString>& serverText,
                                   std::span<const KnownRefusal> known)
{
    if (code)
        for (const KnownRefusal& k : known)
            if (*code == QLatin1String(k.code))
                return tr(QString::fromUtf16(k.text));
    if (serverText && !serverText->trimmed().isEmpty())
        return *serverText;
    return std::nullopt;
}

} // namespace zirvel
