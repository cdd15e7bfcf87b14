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
