// zirvel_app: the desktop host. Creates the top-level window, embeds the engine view and hands
// control to the application library.
#include "host/app_host.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("Zirvel"));
    application.setOrganizationName(QStringLiteral("Zirvel"));
    application.setApplicationVersion(QStringLiteral(ZIRVEL_VERSION));

    zirvel::host::QtHostPlatform hostPlatform;
    hostPlatform.attachParentConsole();
    const auto arguments = zirvel::host::commandLineArguments(application.arguments());

    int exitCode = 1;
    {
        zirvel::host::AppHost host(hostPlatform);
        if (!host.start(arguments))
            return 1;
        exitCode = application.exec();
    }
    return exitCode;
}
