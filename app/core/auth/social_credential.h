#pragma once
// The outcome of signing in with an outside account, as the account operations send it on.
#include <QString>
#include <optional>

namespace zirvel {

// In this order; the member name is the provider's name on the wire.
enum class SocialProvider { apple, google, facebook };

inline QString wireName(SocialProvider p)
{
    switch (p) {
    case SocialProvider::apple:
        return QStringLiteral("apple");
    case SocialProvider::google:
        return QStringLiteral("google");
    case SocialProvider::facebook:
        break;
    }
    return QStringLiteral("facebook");
}

inline std::optional<SocialProvider> socialProviderFromWire(const QString& name)
{
    for (SocialProvider p :
         {SocialProvider::apple, SocialProvider::google, SocialProvider::facebook})
        if (wireName(p) == name)
            return p;
    return std::nullopt;
}

struct SocialCredential {
    SocialProvider provider = SocialProvider::google;
    QString token;                 // the provider's ID, identity or access token
    std::optional<QString> nonce;  // the raw nonce of an Apple or Facebook sign-in
    std::optional<QString> name;   // the user's name as Apple gives it
};

}  // namespace zirvel
