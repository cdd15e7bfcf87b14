#include "app/core/format/unit_text.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_string.h"

#include <array>
#include <utility>

namespace zirvel {

namespace {

// Each unit's Mongolian form and the Latin spellings content uses for it. Litres and millilitres
// are matched without regard to case (ml, mL, ML; l, L); the others as written, so "S" or "M"
// never turns into a second or a minute.
struct Spelling {
    const char* source;
    std::array<const char*, 2> latin;
    bool anyCase;
};
const std::array<Spelling, 9> kUnits{{
    {"мл", {"ml", nullptr}, true},
    {"л", {"l", nullptr}, true},
    {"г", {"g", nullptr}, false},
    {"моль", {"mol", nullptr}, false},
    {"с", {"s", "sec"}, false},
    {"мин", {"min", nullptr}, false},
    {"см", {"cm", nullptr}, false},
    // Days and a growth rate: content writes them in Mongolian only.
    {"хоног", {nullptr, nullptr}, false},
    {"см/хоног", {nullptr, nullptr}, false},
}};

}  // namespace

QString unitSource(const QString& unit)
{
    const QString trimmed = unit.trimmed();
    for (const Spelling& s : kUnits) {
        const QString source = QString::fromUtf8(s.source);
        if (trimmed.compare(source, Qt::CaseInsensitive) == 0)
            return source;
        for (const char* latin : s.latin)
            if (latin
                && trimmed.compare(QLatin1String(latin),
                                   s.anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive)
                       == 0)
                return source;
    }
    return trimmed;
}

QString unitText(const QString& unit)
{
    return zirvel::tr(unitSource(unit));
}

QString quantityText(double value, int decimals, const QString& unit)
{
    return numText(value, decimals) + QChar(0x00A0) + unitText(unit);
}

}  // namespace zirvel
