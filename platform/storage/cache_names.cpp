#include "platform/storage/cache_names.h"

#include "platform/app/hashing.h"

#include <QUrl>

namespace platform::storage {

QString hashedCacheName(const QString& address)
{
    const QString path = QUrl(address).path();
    const QString last = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = last.lastIndexOf(u'.');
    QString extension;
    if (dot >= 0)
        for (const QChar c : last.mid(dot + 1))
            if (extension.size() < 8 && c.unicode() < 128 && c.isLetterOrNumber())
                extension += c.toLower();
    const QString hash = platform::app::sha256Hex(address.toUtf8());
    return extension.isEmpty() ? hash : hash + u'.' + extension;
}

}  // namespace platform::storage
