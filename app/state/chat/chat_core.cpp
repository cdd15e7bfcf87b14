#include "app/state/chat/chat_core.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/refusal_text.h"
#include "platform/http/http_error.h"

#include <boost/json/serialize.hpp>

namespace zirvel {

namespace bj = boost::json;

QString sendFailedText()
{
    return tr(QStringLiteral("Илгээж чадсангүй. Холболтоо шалгаарай."));
}

namespace {
// Every refusal of the chats, of a send, a reaction, a challenge or a load. The server words
// them in Mongolian whatever the learner reads; the app says them itself.
constexpr KnownRefusal kKnown[] = {
    {"BLOCKED", u"Энэ хэрэглэгчид бичих боломжгүй."},
    {"NOT_FRIENDS", u"Зөвхөн найздаа бичих боломжтой."},
    {"RATE_LIMITED", u"Хэт олон мессеж илгээлээ. Түр хүлээгээд дахин бичээрэй."},
    {"NOT_EARNED", u"Энэ шагналыг та аваагүй байна."},
    {"INVALID", u"Мессеж хоосон эсвэл хэт урт байна."},
    {"TOO_LONG", u"Мессеж хоосон эсвэл хэт урт байна."},
    {"PROFANITY", u"Хараалын үг хориотой."},
    {"MUTED", u"Та түр хугацаанд чатлах эрхгүй байна."},
    {"NOT_MEMBER", u"Та энэ чатын гишүүн биш байна."},
    {"NOT_FOUND", u"Мессеж олдсонгүй."},
    {"USER_NOT_FOUND", u"Хэрэглэгч олдсонгүй."},
    {"CHALLENGE_CLOSED", u"Энэ урилга хаагдсан байна."},
    {"ALREADY_IN_DUEL", u"Та дуэлд орчихсон байна."},
    {"ALREADY_IN_RACE", u"Та шоо уралдаанд байна."},
    {"BAD_MODE", u"Энэ тоглоом одоогоор боломжгүй байна."},
};
}  // namespace

std::optional<QString> chatRefusalText(const AckResult& result)
{
    return refusalText(result.code, result.message, kKnown);
}

QString sendRefusalText(const AckResult& result)
{
    // A muted learner reads when they may write again, as the room's banner says it.
    if (result.code == QLatin1String("MUTED") && result.mute && result.mute->active())
        return result.mute->bannerText();
    if (auto text = chatRefusalText(result))
        return *text;
    if (!result.code)
        return result.message ? tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоорой."))
                              : sendFailedText();
    return tr(QStringLiteral("Алдаа гарлаа. Дахин оролдоорой.")) + QStringLiteral(" (")
        + *result.code + QLatin1Char(')');
}

bool refusalHasOwnPath(const AckResult& result)
{
    return result.code == QLatin1String("PROFANITY") || result.code == QLatin1String("MUTED")
        || result.code == QLatin1String("NOT_MEMBER");
}

QString loadFailedText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const platform::http::HttpError& error) {
        if (const bj::object* body = error.body().if_object()) {
            const auto field = [&](const char* key) -> std::optional<QString> {
                const bj::value* v = body->if_contains(key);
                return v && !v->is_null() ? std::optional<QString>(jsonf::textForm(*v))
                                          : std::nullopt;
            };
            if (auto text = refusalText(field("code"), field("error"), kKnown))
                return *text;
        }
    } catch (...) {
    }
    return tr(QStringLiteral("Ачаалж чадсангүй"));
}

}  // namespace zirvel
