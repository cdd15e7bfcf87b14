#pragma once
// File names for cached downloads: the SHA-256 hex of the address plus its extension (ASCII
// letters and digits only, at most 8, lower case), so any address gives a short, safe name and
// two addresses never share a file.
#include <QString>

namespace platform::storage {

QString hashedCacheName(const QString& address);

}  // namespace platform::storage
