// Structure strings of any kind, up to a little past the reader's length limit: the parser either
// throws its format error or gives a molecule that the formulas and the namer (in every language)
// handle without a fault, and whose name does not change when the molecule is read again.
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic/model/org_condensed.h"
#include "app/features/simulators/sims/organic/model/org_namer.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace zirvel;
    static const char* codes[] = {"mn", "ru", "kk", "ky", "uz", "en", "de", "fr", "es", "pl", "sv"};
    if (size == 0 || size > size_t(org::kOrgMaxStructureLength) + 20)
        return 0;
    L10n::current().setTable(QString::fromLatin1(codes[data[0] % 11]), {});
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        const org::OrgMol mol = org::orgParse(text);
        if (text.trimmed().size() > org::kOrgMaxStructureLength)
            __builtin_trap();
        (void)mol.molecularFormula();
        (void)org::orgCondensed(mol);
        const QString name = org::orgName(mol);
        if (org::orgName(org::orgParse(text)) != name)
            __builtin_trap();
    } catch (const org::OrgParseException& e) {
        if (e.message.isEmpty() || e.offset < 0 || e.offset > text.trimmed().size())
            __builtin_trap();
    }
    return 0;
}
