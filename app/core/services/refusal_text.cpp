#include "app/core/services/refusal_text.h"

#include "app/core/l10n/l10n_string.h"

namespace zirvel {

namespace {
// Codes any request may be refused with, whatever it asked.
constexpr KnownRefusal kAnyRequest[] = {
    {"STORAGE_FULL", u"Серверт хадгалах зай дууссан тул одоогоор хадгалж чадахгүй байна. Түр "
                     u"хүлээгээд дахин оролдоно уу."},
};
}  // namespace

std::optional<QString> refusalText(const std::optional<QString>& code,
                                   const std::optional<QString>& serverText,
                                   std::span<const KnownRefusal> known)
{
    if (code) {
        for (const KnownRefusal& k : known)
            if (*code == QLatin1String(k.code))
                return tr(QString::fromUtf16(k.text));
        for (const KnownRefusal& k : kAnyRequest)
            if (*code == QLatin1String(k.code))
                return tr(QString::fromUtf16(k.text));
    }
    return serverRefusalText(serverText);
}

std::optional<QString> serverRefusalText(const std::optional<QString>& serverText)
{
    // The server words its refusals in Mongolian: in any other language an unknown code leaves
    // the caller its general text rather than the server's words.
    if (L10n::current().languageCode() != QLatin1String("mn"))
        return std::nullopt;
    if (serverText && !serverText->trimmed().isEmpty())
        return *serverText;
    return std::nullopt;
}

} // namespace zirvel
