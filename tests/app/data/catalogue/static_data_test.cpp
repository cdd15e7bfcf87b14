#include "app/core/json/json_errors.h"
#include "app/data/catalogue/catalogue_repositories.h"
#include "catalogue_fixture.h"

using namespace zirvel;
using catalogue_test::Catalogue;

namespace {

QStringList ids(const JsonRows& rows)
{
    QStringList out;
    for (const auto* row : rows)
        out << QString::fromStdString(std::string(row->at("_id").as_string()));
    return out;
}

}  // namespace

TEST(StaticData, FallsBackToMongolianAndPrefersTheLanguageFile)
{
    Catalogue c;
    c.language = QStringLiteral("ru");
    c.put(QStringLiteral("topics.json"), QStringLiteral(R"([{"_id":"mn"}])"));
    EXPECT_EQ(ids(c.run(c.data.list(QStringLiteral("topics.json")))), QStringList{"mn"});

    c.put(QStringLiteral("ru/topics.json"), QStringLiteral(R"([{"_id":"ru"}])"));
    c.data.invalidate();
    EXPECT_EQ(ids(c.run(c.data.list(QStringLiteral("topics.json")))), QStringList{"ru"});

    // Mongolian never looks into a language folder.
    c.language = QStringLiteral("mn");
    EXPECT_EQ(ids(c.run(c.data.list(QStringLiteral("topics.json")))), QStringList{"mn"});
    EXPECT_FALSE(c.files->reads.contains(QStringLiteral("assets/data/mn/topics.json")));
}

TEST(StaticData, ConcurrentCallersShareOneReadAndInvalidateReadsAgain)
{
    Catalogue c;
    c.put(QStringLiteral("groups.json"), QStringLiteral(R"([{"_id":"g"}, 3, null, {"_id":"h"}])"));
    platform::state::SharedFuture<void> gate;
    c.files->gate = gate;
    auto first = c.data.list(QStringLiteral("groups.json"));
    auto second = c.data.list(QStringLiteral("groups.json"));
    gate.complete();
    const QStringList expected{"g", "h"};
    EXPECT_EQ(ids(c.run(std::move(first))), expected);
    EXPECT_EQ(ids(c.run(std::move(second))), expected);
    EXPECT_EQ(c.files->reads.value(QStringLiteral("assets/data/groups.json")), 1);

    c.run(c.data.list(QStringLiteral("groups.json")));
    EXPECT_EQ(c.files->reads.value(QStringLiteral("assets/data/groups.json")), 1);
    c.data.invalidate();
    c.run(c.data.list(QStringLiteral("groups.json")));
    EXPECT_EQ(c.files->reads.value(QStringLiteral("assets/data/groups.json")), 2);
}

TEST(StaticData, WrongShapesReadEmptyAndSubjectsDifferOnFailure)
{
    Catalogue c;
    c.put(QStringLiteral("groups.json"), QStringLiteral(R"({"a":1})"));
    c.put(QStringLiteral("intro_videos.json"), QStringLiteral("[1,2]"));
    EXPECT_TRUE(c.run(c.data.list(QStringLiteral("groups.json"))).empty());
    EXPECT_EQ(c.run(c.data.mapOf(QStringLiteral("intro_videos.json"))).size(), 0u);

    const Subject chem = kSubjects[0];
    const Subject bio = kSubjects[1];
    EXPECT_TRUE(c.run(c.data.subjectList(bio, QStringLiteral("activities.json"))).empty());
    EXPECT_ANY_THROW(c.run(c.data.subjectList(chem, QStringLiteral("activities.json"))));
    c.put(QStringLiteral("broken.json"), QStringLiteral("[{"));
    EXPECT_ANY_THROW(c.run(c.data.list(QStringLiteral("broken.json"))));
    EXPECT_EQ(c.run(c.data.subjectMap(bio, QStringLiteral("broken.json"))).size(), 0u);
}

TEST(StaticData, APackActivationShowsNewFilesWithoutARestart)
{
    Catalogue c;
    const Subject bio = kSubjects[1];
    EXPECT_TRUE(c.run(c.data.subjectList(bio, QStringLiteral("groups.json"))).empty());

    // The pack lands: a failed read was not kept, and the revision drops what was cached.
    c.put(QStringLiteral("bio/groups.json"), QStringLiteral(R"([{"_id":"bio-g"}])"));
    EXPECT_EQ(ids(c.run(c.data.subjectList(bio, QStringLiteral("groups.json")))),
              QStringList{"bio-g"});

    c.put(QStringLiteral("bio/groups.json"), QStringLiteral(R"([{"_id":"bio-g2"}])"));
    c.revision.setValue(1);
    EXPECT_EQ(ids(c.run(c.data.subjectList(bio, QStringLiteral("groups.json")))),
              QStringList{"bio-g2"});
}

TEST(StaticData, ADownloadedFileThatDoesNotDecodeGivesWayToTheBuiltInOne)
{
    Catalogue c;
    const Subject chem = kSubjects[0];
    const QString contents = QStringLiteral("activity_content.json");
    struct Case {
        const char* name;
        QString downloaded;
    };
    const std::vector<Case> cases{
        {"cut short", R"({"a1":{"kind":"quiz"},"a2":{"kind":)"},
        {"emptied", ""},
        {"garbage after the document", R"({"a1":{"kind":"quiz"}} ])"},
    };
    c.putBuiltIn(contents, R"({"a1":{"kind":"lesson"},"a2":{"kind":"quiz"}})");
    c.putBuiltIn("ru/" + contents, R"({"a1":{"kind":"flashcard"}})");
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.name);
        c.put(contents, cs.downloaded);
        c.put("ru/" + contents, cs.downloaded);
        c.language = QStringLiteral("mn");
        c.data.invalidate();
        const JsonMap map = c.run(c.data.subjectMap(chem, contents));
        EXPECT_EQ(map.size(), 2u);
        ASSERT_TRUE(map.find("a2"));
        EXPECT_EQ(map.find("a2")->at("kind").as_string(), "quiz");
        // The language's own built-in file, as a download in that language would have been.
        c.language = QStringLiteral("ru");
        EXPECT_EQ(c.run(c.data.subjectMap(chem, contents)).find("a1")->at("kind").as_string(),
                  "flashcard");
    }
    // Without a built-in file the failure stands, as before.
    c.put("broken.json", "[{");
    EXPECT_ANY_THROW(c.run(c.data.list(QStringLiteral("broken.json"))));
}

TEST(CatalogueRepositories, ADamagedContentEntryTakesTheBuiltInOneAndTheOthersStay)
{
    Catalogue c;
    c.put("activity_content.json",
          R"({"a1":{"kind":"quiz","v":"downloaded"},"a2":[1],"a3":{"kind":7},"a4":"x","a5":{"v":1}})");
    c.putBuiltIn("activity_content.json",
                 R"({"a1":{"kind":"quiz","v":"built-in"},"a2":{"kind":"lesson"},"a3":{"kind":"flashcard"}})");
    CatalogueSource src{&c.data, kSubjects, std::nullopt};
    const ActivityContentRepository repo(src);
    struct Case {
        const char* id;
        std::optional<QString> kind;
    };
    const std::vector<Case> cases{
        {"a1", "quiz"},       // readable: the download's own entry
        {"a2", "lesson"},     // not an object: the built-in entry
        {"a3", "flashcard"},  // a kind that is no text: the built-in entry
        {"a5", QString()},    // an object without a kind and none built in: kept as it is
        {"a6", std::nullopt}, // in neither file
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(cs.id);
        const auto content = c.run(repo.byId(cs.id));
        ASSERT_EQ(content.has_value(), cs.kind.has_value());
        if (content)
            EXPECT_EQ(content->kind, *cs.kind);
    }
    EXPECT_EQ(c.run(repo.byId("a1"))->data.at("v").as_string(), "downloaded");
    // Nothing built in to stand in: content that is there but cannot be read, not none.
    EXPECT_THROW(c.run(repo.byId("a4")), zirvel::DataTypeError);
}
