#include "platform/app/assets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform::app {

QString assetsDir()
{
    static const QString dir = [] {
        const QString fromEnv = qEnvironmentVariable("ZIRVEL_ASSETS_DIR");
        if (!fromEnv.isEmpty())
            return QDir(fromEnv).absolutePath();
        QDir base(QCoreApplication::applicationDirPath());
        for (int up = 0; up < 3; ++up) {
            if (QFileInfo(base.filePath(QStringLiteral("assets/fonts"))).isDir())
                return base.filePath(QStringLiteral("assets"));
            if (!base.cdUp())
                break;
        }
        return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("assets"));
    }();
    return dir;
}

QString assetPath(const QString& relative)
{
    return QDir(assetsDir()).filePath(relative);
}

}  // namespace platform::app
