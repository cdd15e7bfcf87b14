#include "app/features/simulators/sim_guide.h"

#include "app/core/l10n/app_locale.h"
#include "platform/app/system.h"
#include "platform/http/percent_encoding.h"

#include <optional>

namespace zirvel {

namespace {
const char* const kGuideDefault = "https://zirvel.example";
std::optional<QString> g_host;

bool tryOpen(const QUrl& url)
{
    try {
        return platform::app::openUrl(url);
    } catch (...) {
        return false;
    }
}
}  // namespace

QString simGuideHost()
{
    if (g_host)
        return *g_host;
    QString url = qEnvironmentVariable("ZIRVEL_GUIDE_URL").trimmed();
    if (url.isEmpty())
        url = QString::fromLatin1(kGuideDefault);
    while (url.endsWith(u'/'))
        url.chop(1);
    return url;
}

void setSimGuideHostForTest(const QString& origin)
{
    if (origin.isEmpty())
        g_host.reset();
    else
        g_host = origin;
}

QUrl simGuideUri(const QString& slug, const QString& lang)
{
    const QString text = simGuideHost() + QStringLiteral("/g/")
                         + platform::http::percentEncoded(slug) + QLatin1Char('/')
                         + platform::http::percentEncoded(lang)
                         + QStringLiteral("?c=app-guide");
    return QUrl(text, QUrl::StrictMode);
}

QString simGuideLang(const Simulator&)
{
    return service(appLocaleProvider).current();
}

void openSimGuide(const Simulator& simulator)
{
    const QUrl url = simGuideUri(simulator.slug, simGuideLang(simulator));
    if (!tryOpen(url))
        tryOpen(url);
}

}  // namespace zirvel
