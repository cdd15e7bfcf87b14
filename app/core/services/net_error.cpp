#include "app/core/services/net_error.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/http/http_error.h"

namespace zirvel {

using platform::http::HttpErrorKind;

std::optional<NetErrorKind> netErrorKind(const platform::http::HttpError& error)
{
    if (error.hasResponse())
        return std::nullopt;
    switch (error.kind()) {
    case HttpErrorKind::tls:
        return NetErrorKind::certificate;
    case HttpErrorKind::connectTimeout:
    case HttpErrorKind::sendTimeout:
    case HttpErrorKind::receiveTimeout:
    case HttpErrorKind::deadline:
        return NetErrorKind::timeout;
    case HttpErrorKind::hostLookup:
        return NetErrorKind::dns;
    case HttpErrorKind::connectionRefused:
    case HttpErrorKind::connectionReset:
    case HttpErrorKind::badAddress:
    case HttpErrorKind::other:
        if (error.detail().contains(QLatin1String("host lookup"), Qt::CaseInsensitive))
            return NetErrorKind::dns;
        return NetErrorKind::offline;
    case HttpErrorKind::cancelled:
    case HttpErrorKind::tooLarge:
    case HttpErrorKind::badStatus:
    case HttpErrorKind::badBody:
        return std::nullopt;
    }
    return std::nullopt;
}

QString netErrorMessage(NetErrorKind kind)
{
    switch (kind) {
    case NetErrorKind::certificate:
        return tr(QStringLiteral("Аюулгүй холболт тогтоож чадсангүй. Төхөөрөмжийн огноо, цаг зөв "
                                 "эсэхийг шалгаад дахин оролдоно уу."));
    case NetErrorKind::timeout:
        return tr(QStringLiteral("Сервер хариу өгөхгүй удаж байна. Дахин оролдоно уу."));
    case NetErrorKind::dns:
        return tr(QStringLiteral("Серверийн хаягийг олж чадсангүй. Интернэт холболтоо шалгаарай."));
    case NetErrorKind::offline:
        return tr(QStringLiteral("Интернэт холболтоо шалгаад дахин оролдоно уу."));
    }
    return {};
}

} // namespace zirvel
