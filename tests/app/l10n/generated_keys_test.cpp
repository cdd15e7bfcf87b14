#include "app/features/simulators/sims/formula_builder/model/fb_ions.h"
#include "app/features/simulators/sims/reaction_lab/model/rl_model.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

using namespace zirvel;

namespace {

QSet<QString> readKeys(const char* name)
{
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/l10n/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> keys;
    for (const auto& v : QJsonDocument::fromJson(file.readAll()).array())
        keys.insert(v.toString());
    return keys;
}

}  // namespace

// Substance names the reaction engine composes from its ion tables reach tr() as a whole, and the
// formula builder's ion lists and compounds show the names of its tables; each must be a key of the tables,
// listed in keys_generated.json when no literal in the code has it. ZIRVEL_L10N_WRITE=1 rewrites
// that list.
TEST(L10nKeys, EveryComposedSubstanceNameIsListed)
{
    const QSet<QString> literal = readKeys("keys.json");
    const QSet<QString> generated = readKeys("keys_generated.json");
    QSet<QString> composed;
    for (const auto& [formula, name] : rl::rlNames())
        if (!literal.contains(name))
            composed.insert(name);
    const auto addIons = [&](const auto& ions) {
        for (const FbIon& ion : ions)
            if (!literal.contains(ion.name.toString()))
                composed.insert(ion.name.toString());
    };
    addIons(kFbCations);
    addIons(kFbNonMetalCations);
    addIons(kFbAnions);
    for (const QString& name : fbAcidNames())
        if (!literal.contains(name))
            composed.insert(name);
    for (const QString& name : fbNames())
        if (!literal.contains(name))
            composed.insert(name);
    QStringList missing;
    for (const QString& name : composed)
        if (!generated.contains(name))
            missing << name;
    QStringList stale;
    for (const QString& name : generated)
        if (!composed.contains(name))
            stale << name;
    missing.sort();
    stale.sort();
    if (qEnvironmentVariableIsSet("ZIRVEL_L10N_WRITE")) {
        // Refreshes the list after a change of the ion tables.
        QStringList all(composed.begin(), composed.end());
        all.sort();
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/l10n/keys_generated.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QJsonDocument(QJsonArray::fromStringList(all)).toJson());
        return;
    }
    EXPECT_TRUE(missing.isEmpty()) << "run this test with ZIRVEL_L10N_WRITE=1; not in keys_generated.json: "
                                   << missing.join(u'|').toStdString();
    EXPECT_TRUE(stale.isEmpty()) << "no longer composed: " << stale.join(u'|').toStdString();
}
