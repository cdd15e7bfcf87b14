#include "platform/ui/text/font_fallback.h"

namespace platform::ui {

const QStringList& symbolFallbackFamilies()
{
    static const QStringList families{QStringLiteral("DejaVu Sans"),
                                      QStringLiteral("Noto Color Emoji")};
    return families;
}

QFont withFallbackChain(QFont font)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families.append(font.family());
    for (const QString& family : symbolFallbackFamilies()) {
        if (!families.contains(family, Qt::CaseInsensitive))
            families.append(family);
    }
    font.setFamilies(families);
    return font;
}

void installFontFallbackChain(const QStringList& appFamilies)
{
    for (const QString& family : appFamilies) {
        QStringList missing;
        const QStringList present = QFont::substitutes(family);
        for (const QString& fallback : symbolFallbackFamilies()) {
            if (!present.contains(fallback, Qt::CaseInsensitive))
                missing.append(fallback);
        }
        if (!missing.isEmpty())
            QFont::insertSubstitutions(family, missing);
    }
}

}  // namespace platform::ui
