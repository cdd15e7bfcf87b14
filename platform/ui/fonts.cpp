#include "platform/ui/fonts.h"

#include <QDir>
#include <QFontDatabase>

namespace platform::ui {

int registerFontsIn(const QString& dir)
{
    int loaded = 0;
    const QDir folder(dir);
    const QStringList files =
        folder.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        if (QFontDatabase::addApplicationFont(folder.filePath(name)) >= 0)
            ++loaded;
    }
    return loaded;
}

}  // namespace platform::ui
