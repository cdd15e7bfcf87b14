// zirvel_app: the desktop host. Creates the top-level window, embeds the engine view and hands
// control to the application library.
#include "app/app.h"
#include "host/host_platform.h"
#include "host/host_window.h"
#include "platform/app/single_instance.h"
#include "platform/storage/app_files.h"
#include "platform/time/pending_work.h"
#include "platform/ui/engine.h"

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

    // A second start on the same profile brings the running window forward and leaves.
    platform::app::SingleInstance instance(platform::storage::appFiles().root());
    if (!instance.claim())
        return 0;

    int exitCode = 1;
    {
        platform::ui::Engine engine;
        zirvel::host::HostWindow window(hostPlatform, engine);
        const auto placement = zirvel::host::initialPlacement(hostPlatform.primaryMonitor());
        if (!window.open(QStringLiteral("Zirvel chem"), placement))
            return 1;
        QObject::connect(&instance, &platform::app::SingleInstance::activationRequested, &window,
                         [&window] {
                             if (!window.isVisible())
                                 return;  // still starting: it shows itself on its first frame
                             window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
                             window.raise();
                             window.activateWindow();
                         });
        if (zirvel::appMain(arguments) != 0)
            return 1;
        engine.forceRedraw();
        exitCode = application.exec();
        // Work still waiting (sleeps, requests) ends now, while the scene it may touch exists.
        platform::time::cancelPendingWork();
    }
    return exitCode;
}
