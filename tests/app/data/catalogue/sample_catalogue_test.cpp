// The shipped sample catalogue reads cleanly and hangs together: every record parses, every
// reference resolves, and every quiz has questions. On purpose it also holds one activity without
// content and one whose kind no game plays, so the activity page's stand-ins can be seen.
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/data/catalogue/daily_challenge.h"
#include "app/data/catalogue/rewards.h"
#include "catalogue_fixture.h"

#include <QDir>
#include <QFile>

using namespace zirvel;
using catalogue_test::Catalogue;

TEST(SampleCatalogue, ReadsCleanlyAndHangsTogether)
{
    Catalogue c;
    const QDir dir(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data"));
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        c.put(name, QString::fromUtf8(file.readAll()));
    }
    const Subject chem = kSubjects[0];
    const CatalogueSource src{&c.data, kSubjects, std::nullopt};
    const auto groups = c.run(GroupRepository(src).listFor(chem));
    const auto topics = c.run(TopicRepository(src).listFor(chem));
    const auto activities = c.run(ActivityRepository(src).listFor(chem));
    EXPECT_EQ(groups.size(), 3u);
    EXPECT_EQ(topics.size(), 6u);
    ASSERT_FALSE(activities.empty());

    QSet<QString> groupIds, topicIds;
    for (const Group& g : groups)
        groupIds.insert(g.id);
    for (const Topic& t : topics) {
        topicIds.insert(t.id);
        EXPECT_TRUE(groupIds.contains(t.groupId)) << t.id.toStdString();
        EXPECT_FALSE(t.slug.isEmpty());
    }
    QStringList withoutContent, otherKinds;
    for (const Activity& a : activities) {
        EXPECT_TRUE(topicIds.contains(a.topicId)) << a.id.toStdString();
        const auto content = c.run(ActivityContentRepository(src).byId(a.id));
        if (!content) {
            withoutContent << a.id;
            continue;
        }
        if (content->kind != QLatin1String("quiz")) {
            otherKinds << a.id;
            continue;
        }
        EXPECT_FALSE(content->data.at("questions").as_array().empty()) << a.id.toStdString();
    }
    // The matching and sorting sets with these ids are built into the app, so they have no
    // content entry.
    EXPECT_EQ(withoutContent,
              (QStringList{
                  "act-states-notes", "c29795da-d04f-4460-b092-a2ea34d9c9f5",
                  "8169ccfa-e041-428a-9704-7f0189c87557", "9280cbad-4c9b-4a77-b399-f6d653e10ea9",
                  "d91b5681-94de-4881-be43-63a601942008", "4af06aa4-37d6-4f7c-b2a6-c7e7adb40f0b",
                  "6907c311-f80d-4762-8361-584d624bd74b", "106cbd10-91a5-4cf5-8e76-715dffe13ecd"}));
    EXPECT_EQ(otherKinds,
              (QStringList{"act-states-lesson", "act-states-cards", "act-particles-sim",
                           "act-mixtures-lab", "act-particles-match", "act-states-sort",
                           "act-equations-order", "act-particles-label", "act-mixtures-home-lab",
                           "act-states-arrows", "act-states-cycle", "act-states-foodweb"}));
    const auto sims = c.run(SimulatorRepository(src).listFor(chem));
    ASSERT_EQ(sims.size(), 1u);
    EXPECT_EQ(sims[0].kind, QStringLiteral("virtual_lab"));
    EXPECT_FALSE(sims[0].slug.isEmpty());
    EXPECT_FALSE(c.run(RewardsRepository(&c.data).listBadges(kSubjects)).empty());
    EXPECT_FALSE(c.run(RewardsRepository(&c.data).listStickers(kSubjects)).empty());
    EXPECT_EQ(c.run(c.data.mapOf(QStringLiteral("intro_videos.json"))).size(), 0u);
    EXPECT_TRUE(c.run(DailyRepository(&c.data).today(chem)));
}
