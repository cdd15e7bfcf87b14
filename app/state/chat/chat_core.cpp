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

QString sendRefusalText(const AckResult& result)
{
    // The server words these in Mongolian whatever the learner reads; the app says them itself.
    static constexpr KnownRefusal kKnown[] = {
        {"BLOCKED", u"Энэ хэрэглэгчид бичих боломжгүй."},
        {"NOT_FRIENDS", u"Зөвхөн найздаа бичих боломжтой."},
        {"RATE_LIMITED", u"Хэт олон мессеж илгээлээ. Түр хүлээгээд дахин бичээрэй."},
        {"NOT_EARNED", u"Энэ шагналыг та аваагүй байна."},
    };
    if (auto text = refusalText(result.code, result.message, kKnown))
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
        if (error.body().is_object())
            if (const bj::value* text = error.body().as_object().if_contains("error");
                text && !text->is_null())
                return jsonf::textForm(*text);
    } catch (...) {
    }
    return tr(QStringLiteral("Ачаалж чадсангүй"));
}

}  // namespace zirvel
