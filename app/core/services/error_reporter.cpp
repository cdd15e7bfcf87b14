#include "app/core/services/error_reporter.h"

#include "app/core/json/json_fields.h"
#include "app/core/services/analytics.h"
#include "platform/state/services.h"

#include <QRegularExpression>
#include <QSet>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace zirvel {

namespace {
bool g_installed = false;
std::terminate_handler g_previousTerminate = nullptr;
QtMessageHandler g_previousMessages = nullptr;

// What this run reported.
struct Reported {
    QSet<QString> seen;
    int sent = 0;
};
const platform::state::ServiceProvider<Reported>
    reportedProvider("reportedErrors",
                     [](platform::state::Ref&) { return std::make_shared<Reported>(); });

QString clip(const QString& text, int n)
{
    return text.size() > n ? text.left(n) : text;
}

QString demangle(const char* name)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const QString out = QString::fromUtf8(status == 0 && readable ? readable : name);
    std::free(readable);
    return out;
}

[[noreturn]] void onTerminate()
{
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& error) {
            ErrorReporter::report(error, {}, QStringLiteral("platform"));
        } catch (...) {
            ErrorReporter::report(QStringLiteral("unknown"), {}, {}, QStringLiteral("platform"));
        }
        // The process ends here: keep the report for the next run's first send.
        try {
            if (service(analyticsProvider).started())
                service(analyticsProvider).persist();
        } catch (...) {
        }
    }
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_previousMessages)
        g_previousMessages(type, context, message);
    if (type != QtCriticalMsg && type != QtFatalMsg)
        return;
    QString place;
    if (context.file && context.line > 0)
        place = QStringLiteral("(%1:%2)").arg(QString::fromUtf8(context.file)).arg(context.line);
    ErrorReporter::report(type == QtFatalMsg ? QStringLiteral("QtFatalMsg")
                                             : QStringLiteral("QtCriticalMsg"),
                          message, place, QStringLiteral("qt"));
}
} // namespace

void ErrorReporter::install()
{
    if (g_installed)
        return;
    g_installed = true;
    g_previousMessages = qInstallMessageHandler(onMessage);
    g_previousTerminate = std::set_terminate(onTerminate);
}

QString ErrorReporter::typeNameOf(const std::exception& error)
{
    return demangle(typeid(error).name());
}

void ErrorReporter::report(const std::exception& error, const QString& stackTrace,
                           const QString& kind)
{
    try {
        report(typeNameOf(error), QString::fromUtf8(error.what()), stackTrace, kind);
    } catch (...) {
    }
}

void ErrorReporter::report(const QString& typeName, const QString& message,
                           const QString& stackTrace, const QString& kind)
{
    try {
        if (isNoise(typeName, message))
            return;
        const QString place = topFrame(stackTrace);
        Reported& reported = service(reportedProvider);
        if (reported.sent >= kMaxReports)
            return;
        const QString key = typeName + u'|' + place;
        if (reported.seen.contains(key))
            return;
        reported.seen.insert(key);
        ++reported.sent;
        service(analyticsProvider)
            .log(QStringLiteral("app_error"), {{"kind", jsonf::jstr(kind)},
                                               {"type", jsonf::jstr(clip(typeName, 80))},
                                               {"reason", jsonf::jstr(scrub(message))},
                                               {"place", jsonf::jstr(place)}});
    } catch (...) {
    }
}

bool ErrorReporter::isNoise(const QString& typeName, const QString& message)
{
    // The error types of the network stack: the HTTP client's (time-outs, TLS and refused or
    // lost connections included), the realtime socket's and picture loads'.
    static const char* const networkTypes[] = {"HttpError", "SocketError",  "SslError",
                                               "TlsError",  "TimeoutError", "ImageLoadError"};
    for (const char* name : networkTypes) {
        if (typeName.contains(QLatin1String(name)))
            return true;
    }
    static const char* const networkMessages[] = {"Failed host lookup", "Connection closed",
                                                  "Connection reset", "HTTP request failed"};
    for (const char* text : networkMessages) {
        if (message.contains(QLatin1String(text)))
            return true;
    }
    return false;
}

QString ErrorReporter::scrub(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression email(QStringLiteral("[\\w.+-]+@[\\w-]+\\.[\\w.-]+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression bearer(QStringLiteral("Bearer\\s+\\S+"));
    static const QRegularExpression jwt(QStringLiteral("eyJ[\\w-]{10,}\\.[\\w-]{10,}\\.[\\w-]{5,}"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression digits(QStringLiteral("\\d{6,}"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    QString out = text;
    out.replace(space, QStringLiteral(" "));
    out = out.trimmed();
    out.replace(email, QStringLiteral("<email>"));
    out.replace(bearer, QStringLiteral("Bearer <token>"));
    out.replace(jwt, QStringLiteral("<token>"));
    out.replace(digits, QStringLiteral("#"));
    return clip(out, 200);
}

QString ErrorReporter::topFrame(const QString& stackTrace)
{
    if (stackTrace.trimmed().isEmpty())
        return {};
    // Our own sources: a path with an "app/" folder, a C++ file and a line number.
    static const QRegularExpression own(
        QStringLiteral("(?:^|[\\s(/\\\\])(app/[^\\s:()]+\\.(?:cpp|h|hpp)):(\\d+)"));
    // Any file with a line number, in parentheses or after " at " (debugger traces).
    static const QRegularExpression anyFile(
        QStringLiteral("(?:\\(([^()\\s]+?):(\\d+)(?::\\d+)?\\)|\\bat\\s+([^\\s()]+?):(\\d+))"));
    const QStringList lines = stackTrace.split(QRegularExpression(QStringLiteral("\\r?\\n")));
    for (const QString& line : lines) {
        const auto m = own.match(QString(line).replace(u'\\', u'/'));
        if (m.hasMatch())
            return m.captured(1) + u':' + m.captured(2);
    }
    for (const QString& line : lines) {
        const auto m = anyFile.match(line);
        if (m.hasMatch()) {
            const QString file = m.captured(1).isEmpty() ? m.captured(3) : m.captured(1);
            const QString number = m.captured(1).isEmpty() ? m.captured(4) : m.captured(2);
            return clip(file + u':' + number, 120);
        }
    }
    return clip(lines.first().trimmed(), 120);
}

} // namespace zirvel
