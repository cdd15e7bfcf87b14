#include "app/core/l10n/app_locale.h"
#include "app/core/subjects/subject.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace zirvel;

TEST(Subjects, RegistryLookupsFallBackToChemistry)
{
    ASSERT_EQ(kSubjects.size(), 2u);
    EXPECT_EQ(kSubjects[0].id, "chem");
    EXPECT_EQ(kSubjects[1].id, "bio");
    EXPECT_EQ(kSubjects[1].dataFile("topics.json"), "bio/topics.json");
    EXPECT_EQ(kSubjects[0].dataFile("topics.json"), "topics.json");
    EXPECT_EQ(kSubjects[1].toString(), "Subject(bio)");

    struct Case {
        const char* text;
        const char* byId;
        const char* ofId;
    };
    for (const Case& c : {Case{"", "chem", "chem"}, Case{"bio", "bio", "chem"},
                          Case{"bio-cell", "chem", "bio"}, Case{"atoms-1", "chem", "chem"},
                          Case{"biology", "chem", "chem"}, Case{"chem", "chem", "chem"}}) {
        EXPECT_EQ(subjectById(c.text).id, c.byId) << c.text;
        EXPECT_EQ(subjectOfId(c.text).id, c.ofId) << c.text;
    }
    EXPECT_EQ(baseSubject({kSubjects[1]}).id, "chem");
}

TEST(Subjects, VisibilityKeepsRegistryOrder)
{
    auto ids = [](const std::vector<Subject>& list) {
        QStringList out;
        for (const auto& s : list)
            out << s.id;
        return out;
    };
    EXPECT_EQ(ids(visibleSubjectsFor(kSubjects, {}, {})), QStringList{"chem"});
    EXPECT_EQ(ids(visibleSubjectsFor(kSubjects, {"bio"}, {"chem"})), (QStringList{"chem", "bio"}));
    EXPECT_EQ(ids(visibleSubjectsFor(kSubjects, {}, {"bio", "chem", "geo"})),
              (QStringList{"chem", "bio"}));
}

TEST(Subjects, DecimalCommaFollowsTheLanguage)
{
    const test_support::TestEnv env;
    EXPECT_TRUE(kSubjects[1].decimalCommaNow());
    EXPECT_FALSE(kSubjects[0].decimalCommaNow());
}
