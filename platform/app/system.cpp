#include "platform/app/system.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QSysInfo>

namespace platform::app {

namespace {
std::function<bool(const QUrl&)>& openUrlHandler()
{
    static std::function<bool(const QUrl&)> handler;
    return handler;
}
std::function<bool(const QString&, const QStringList&)>& startHandler()
{
    static std::function<bool(const QString&, const QStringList&)> handler;
    return handler;
}
}  // namespace

bool openUrl(const QUrl& url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return false;
    if (auto& handler = openUrlHandler())
        return handler(url);
    return QDesktopServices::openUrl(url);
}

void setClipboardText(const QString& text)
{
    if (auto* clipboard = QGuiApplication::clipboard())
        clipboard->setText(text);
}

QString clipboardText()
{
    auto* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->text() : QString();
}

ShareOutcome share(const QString& text, const QString& subject)
{
    setClipboardText(subject.isEmpty() ? text : subject + QLatin1Char('\n') + text);
    return ShareOutcome::Copied;
}

bool startDetached(const QString& program, const QStringList& arguments)
{
    if (auto& handler = startHandler())
        return handler(program, arguments);
    return QProcess::startDetached(program, arguments);
}

void exitApp(int code)
{
    QCoreApplication::exit(code);
}

QString executablePath()
{
    return QCoreApplication::applicationFilePath();
}

QString appVersion()
{
    return QStringLiteral(ZIRVEL_VERSION);
}

int appBuildNumber()
{
    return ZIRVEL_BUILD_NUMBER;
}

QStringList deviceLocales()
{
    return QLocale::system().uiLanguages();
}

QString osVersion()
{
    return QSysInfo::prettyProductName();
}

QString osFamily()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QSysInfo::productType();
#endif
}

bool isTestHarness()
{
    return qEnvironmentVariableIsSet("ZIRVEL_TEST_HARNESS");
}

void setOpenUrlHandler(std::function<bool(const QUrl&)> handler)
{
    openUrlHandler() = std::move(handler);
}

void setStartDetachedHandler(std::function<bool(const QString&, const QStringList&)> handler)
{
    startHandler() = std::move(handler);
}

}  // namespace platform::app
