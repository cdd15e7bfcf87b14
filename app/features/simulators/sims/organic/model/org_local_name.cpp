#include "app/features/simulators/sims/organic/model/org_local_name.h"

#include "app/features/simulators/sims/organic/model/org_model.h"
#include "app/features/simulators/sims/organic/model/org_namer.h"
#include "app/features/simulators/sims/organic/model/org_text.h"

#include <QHash>

namespace zirvel::org {

namespace {

struct Cache {
    QHash<QString, QString> names;
    quint64 generation = 0;
};

Cache& cache()
{
    static Cache c;
    // A name cached before a translation table was loaded or changed may hold a fallback that the
    // new table translates, so the cache starts over with each table.
    const quint64 now = orgTextGeneration();
    if (c.generation != now) {
        c.names.clear();
        c.generation = now;
    }
    return c;
}

QString generate(const QString& structure, const QString& mnName)
{
    if (!structure.isEmpty()) {
        try {
            const QString name = orgName(orgParse(structure));
            if (!name.isEmpty())
                return name;
        } catch (const std::exception&) {
        }
    }
    return orgText(mnName);
}

}  // namespace

QString orgLocalName(const QString& key, const QString& structure, const QString& mnName)
{
    const QString& code = orgLanguageCode();
    if (code == QLatin1String("mn") || mnName.isEmpty())
        return mnName;
    Cache& c = cache();
    const QString cacheKey = code + QLatin1Char('|') + key;
    auto it = c.names.constFind(cacheKey);
    if (it != c.names.constEnd())
        return *it;
    const QString name = generate(structure, mnName);
    c.names.insert(cacheKey, name);
    return name;
}

QString orgCompoundLocalName(const QString& id, const QString& smiles, const QString& mnName)
{
    return orgLocalName(QStringLiteral("c:") + id, smiles, mnName);
}

QString orgSpeciesLocalName(const QString& mnName, const QString& structure)
{
    if (orgLanguageCode() == QLatin1String("mn") || mnName.isEmpty())
        return mnName;
    const QString translated = orgText(mnName);
    if (translated != mnName)
        return translated;
    return orgLocalName(QStringLiteral("s:") + mnName, structure, mnName);
}

int orgLocalNameCacheSize()
{
    return int(cache().names.size());
}

}  // namespace zirvel::org
