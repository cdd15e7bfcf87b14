#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/organic/model/org_local_name.h"

#include "org_test_print.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::org;

namespace {

struct LocalNames : ::testing::Test {
    ~LocalNames() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
    void use(const char* code, QHash<QString, QString> table = {})
    {
        L10n::current().setTable(QString::fromLatin1(code), std::move(table));
    }
};

}  // namespace

TEST_F(LocalNames, MongolianKeepsTheStoredNameAndCachesNothing)
{
    use("mn");
    EXPECT_EQ(orgCompoundLocalName("alk-methane", "C", QStringLiteral("метан")),
              QStringLiteral("метан"));
    EXPECT_EQ(orgLocalNameCacheSize(), 0);
}

TEST_F(LocalNames, GeneratedNamesPerLanguageAndFallbacks)
{
    use("en");
    EXPECT_EQ(orgCompoundLocalName("alk-methane", "C", QStringLiteral("метан")),
              QStringLiteral("methane"));
    EXPECT_EQ(orgLocalNameCacheSize(), 1);
    // Cached: a second request gives the same text without parsing again.
    EXPECT_EQ(orgLocalName("c:alk-methane", "not parsed", QStringLiteral("метан")),
              QStringLiteral("methane"));
    // An item without a structure, one that does not parse, and one the namer cannot name.
    EXPECT_EQ(orgLocalName("c:x", "", QStringLiteral("ус")), QStringLiteral("ус"));
    EXPECT_EQ(orgLocalName("c:y", "C(", QStringLiteral("юу")), QStringLiteral("юу"));
    EXPECT_EQ(orgSpeciesLocalName(QStringLiteral("метан"), "[CH4]"), QStringLiteral("метан"));
    EXPECT_EQ(orgLocalName("c:z", "C", QString()), QString());

    // Loading a table starts the cache over, so an early fallback does not stick.
    use("en", {{QStringLiteral("ус"), QStringLiteral("water")}});
    EXPECT_EQ(orgLocalName("c:x", "", QStringLiteral("ус")), QStringLiteral("water"));

    use("ru");
    EXPECT_EQ(orgCompoundLocalName("alk-methane", "C", QStringLiteral("метан")),
              QStringLiteral("метан"));
}

TEST_F(LocalNames, SpeciesPreferTheirTranslation)
{
    use("en", {{QStringLiteral("хлорметан"), QStringLiteral("methyl chloride")}});
    EXPECT_EQ(orgSpeciesLocalName(QStringLiteral("хлорметан"), "CCl"),
              QStringLiteral("methyl chloride"));
    EXPECT_EQ(orgSpeciesLocalName(QStringLiteral("этанол"), "CCO"), QStringLiteral("ethanol"));
    EXPECT_EQ(orgSpeciesLocalName(QString(), "CCO"), QString());
}
