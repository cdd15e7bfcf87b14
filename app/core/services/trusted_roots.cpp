#include "app/core/services/trusted_roots.h"

#include "platform/app/assets.h"

#include <QDir>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace zirvel {

int installTrustedRoots()
{
    static bool installed = false;
    if (installed)
        return 0;
    installed = true;
    try {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        // Setting the list turns off the on-demand loading of the system's roots, so the
        // system's roots go into it explicitly.
        QList<QSslCertificate> roots = config.caCertificates();
        for (const QSslCertificate& system : QSslConfiguration::systemCaCertificates()) {
            if (!roots.contains(system))
                roots.append(system);
        }
        int added = 0;
        const QDir dir(platform::app::assetPath(QStringLiteral("certs")));
        const QStringList files = dir.entryList({QStringLiteral("*.pem")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            const auto certs = QSslCertificate::fromPath(dir.filePath(file), QSsl::Pem);
            for (const QSslCertificate& cert : certs) {
                if (cert.isNull() || roots.contains(cert))
                    continue;
                roots.append(cert);
                ++added;
            }
        }
        config.setCaCertificates(roots);
        QSslConfiguration::setDefaultConfiguration(config);
        return added;
    } catch (...) {
        return 0;
    }
}

} // namespace zirvel
