// The shipped sample catalogue reads cleanly and hangs together: every record parses, every
// reference resolves, and every quiz has questions. On purpose it also holds one activity without
// content and one whose kind no game plays, so the activity page's stand-ins can be seen.
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/data/catalogue/catalogue_visibility.h"
#include "app/data/catalogue/daily_challenge.h"
#include "app/data/catalogue/rewards.h"
#include "catalogue_fixture.h"

#include <QDir>
#include <QFile>
#include "zirvel_source_dir.h"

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
    // The matching and sorting sets, the molecule and chalk builds and the materials scene with
    // these ids (and the periodic table) are built into the app, so they have no content entry.
    EXPECT_EQ(withoutContent,
              (QStringList{
                  "act-states-notes", "c29795da-d04f-4460-b092-a2ea34d9c9f5",
                  "8169ccfa-e041-428a-9704-7f0189c87557", "9280cbad-4c9b-4a77-b399-f6d653e10ea9",
                  "d91b5681-94de-4881-be43-63a601942008", "4af06aa4-37d6-4f7c-b2a6-c7e7adb40f0b",
                  "6907c311-f80d-4762-8361-584d624bd74b", "106cbd10-91a5-4cf5-8e76-715dffe13ecd",
                  "986a6309-953b-4353-8662-ff87668abb96", "aaec3e55-4a9d-4083-82a6-ab2ae04f87b2",
                  "3af5b427-ba51-4489-a914-7ffe83e6a02e", "65c87957-36a7-4a3d-b6ff-0832a5a8e0c7",
                  "ea2d3137-2442-4590-8bea-98331b132c43", "9d31615e-075f-46d0-9608-fa1201733d33",
                  "0bbf6850-aa8c-4ad7-b908-5397b18fb2f9"}));
    EXPECT_EQ(otherKinds,
              (QStringList{"act-states-lesson", "act-states-cards", "act-particles-sim",
                           "act-mixtures-lab", "act-particles-match", "act-states-sort",
                           "act-equations-order", "act-particles-label", "act-mixtures-home-lab",
                           "act-particles-ammonia", "act-particles-duel", "act-states-fill",
                           "act-states-table-fill", "act-states-mass-fill", "act-states-arrows", "act-states-cycle",
                           "act-types-graph-read", "act-types-plot-bars", "act-types-plot-lines",
                           "act-types-plan",
                           "act-shells-passport", "act-shells-lewis", "act-shells-ion",
                           "act-shells-formula", "act-shells-compose",
                           "act-equations-balance", "act-equations-calc", "act-equations-volume",
                           "act-equations-curve", "act-equations-solubility",
                           "act-equations-solvent", "act-equations-calc-broken",
                           "act-mixtures-ion-quiz", "act-mixtures-precip-colors",
                           "act-mixtures-ph-ladder", "act-mixtures-indicator-lab",
                           "act-mixtures-precip-mix", "act-mixtures-solution-mix",
                           "act-particles-explainer", "act-particles-intro",
                           "act-particles-atom-build", "act-particles-covalent-build",
                           "act-particles-metallic-build", "act-particles-bond-build",
                           "act-particles-phase-build",
                           "act-shells-neutralize-build",
                           "act-shells-isotope-build",
                           "act-shells-valence-build",
                           "act-shells-ion-build",
                           "act-shells-diffuse-build",
                           "act-shells-mass-build",
                           "act-shells-reaction-build",
                           "act-shells-crystal-build",
                           "act-shells-electrolysis-build",
                           "act-shells-energy-build",
                           "act-shells-discovery-build",
                           "act-shells-nomenclature",
                           "act-shells-lewis-dots"}));
    QStringList simulatorKinds;
    for (const Simulator& s : c.run(SimulatorRepository(src).listFor(chem))) {
        simulatorKinds << s.kind;
        EXPECT_FALSE(s.slug.isEmpty()) << s.kind.toStdString();
    }
    EXPECT_EQ(simulatorKinds.mid(0, 3), (QStringList{"virtual_lab", "reaction_lab", "titration_lab"}));
    EXPECT_TRUE(simulatorKinds.contains("build_an_atom"));
    EXPECT_TRUE(simulatorKinds.contains("build_a_nucleus"));
    EXPECT_TRUE(simulatorKinds.contains("electron_config"));
    EXPECT_TRUE(simulatorKinds.contains("element_atoms"));
    EXPECT_TRUE(simulatorKinds.contains("atom_models"));
    for (const char* kind : {"balancing_equations", "balance_practice", "formula_builder", "redox_balance"})
        EXPECT_TRUE(simulatorKinds.contains(kind)) << kind;
    EXPECT_TRUE(simulatorKinds.contains("atomic_interactions"));
    EXPECT_TRUE(simulatorKinds.contains("coulombs_law"));
    EXPECT_TRUE(simulatorKinds.contains("balloons_static"));
    EXPECT_TRUE(simulatorKinds.contains("gas_properties"));
    EXPECT_TRUE(simulatorKinds.contains("gases_intro"));
    EXPECT_TRUE(simulatorKinds.contains("gas_pressure"));
    EXPECT_TRUE(simulatorKinds.contains("gas_collect"));
    EXPECT_TRUE(simulatorKinds.contains("energy_forms"));
    for (const char* kind : {"hydrocarbon_chain", "functional_group", "electron_transfer",
                             "build_a_molecule", "bond_assembler"})
        EXPECT_TRUE(simulatorKinds.contains(QString::fromUtf8(kind))) << kind;
    EXPECT_TRUE(simulatorKinds.contains("beers_law"));
    EXPECT_TRUE(simulatorKinds.contains("concentration"));
    EXPECT_TRUE(simulatorKinds.contains("diffusion"));
    EXPECT_TRUE(simulatorKinds.contains("diffusion_mini"));
    EXPECT_TRUE(simulatorKinds.contains("diffusion_rate"));
    EXPECT_TRUE(simulatorKinds.contains("density"));
    EXPECT_TRUE(simulatorKinds.contains("equilibrium_mini"));
    EXPECT_TRUE(simulatorKinds.contains("acid_base"));
    EXPECT_TRUE(simulatorKinds.contains("acid_base_test"));
    EXPECT_TRUE(simulatorKinds.contains("indicator_color"));
    // Rewards of both subjects, a streak badge, and an all-topics badge of no subject, which
    // counts the topics of every subject.
    QSet<QString> badgeSubjects, stickerSubjects;
    bool streak = false, allTopicsOfEverySubject = false;
    for (const BadgeDef& b : c.run(RewardsRepository(&c.data).listBadges(kSubjects))) {
        badgeSubjects.insert(b.subject.value_or(QStringLiteral("chem")));
        streak = streak || b.criteria == BadgeCriteria::streakMilestone;
        if (b.criteria == BadgeCriteria::allTopics && !b.subject)
            allTopicsOfEverySubject = true;
    }
    for (const StickerDef& s : c.run(RewardsRepository(&c.data).listStickers(kSubjects)))
        stickerSubjects.insert(s.subject.value_or(QStringLiteral("chem")));
    EXPECT_EQ(badgeSubjects, (QSet<QString>{"chem", "bio"}));
    EXPECT_EQ(stickerSubjects, (QSet<QString>{"chem", "bio"}));
    EXPECT_TRUE(streak);
    EXPECT_TRUE(allTopicsOfEverySubject);
    // One group is kept from the youngest learners.
    MinAgeViewer child;
    child.band = AgeBand::under13;
    EXPECT_EQ(c.run(ageHiddenGroups(c.data, chem, child)), QSet<QString>{"grp-reaction"});
    EXPECT_EQ(c.run(c.data.mapOf(QStringLiteral("intro_videos.json"))).size(), 0u);
    EXPECT_TRUE(c.run(DailyRepository(&c.data).today(chem)));
}

// The biology sample: plants (plant growth with the two games that show decimal commas and the
// leaf's parts, and a grassland food web) and cells and the body (three topics: lessons, a quiz,
// genetics crosses and diagram games drawn from the figure kit). Its
// slugs carry the subject's prefix too, since a route's slug alone decides which subject's lists
// it reads.
TEST(SampleCatalogue, BiologyListsReadCleanlyAndHangTogether)
{
    Catalogue c;
    const QDir dir(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/bio"));
    for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        c.put(QStringLiteral("bio/") + name, QString::fromUtf8(file.readAll()));
    }
    const Subject bio = subjectById(QStringLiteral("bio"));
    const CatalogueSource src{&c.data, kSubjects, std::nullopt};
    const auto groups = c.run(GroupRepository(src).listFor(bio));
    const auto topics = c.run(TopicRepository(src).listFor(bio));
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(topics.size(), 5u);
    QStringList topicIds;
    for (const auto& t : topics) {
        EXPECT_TRUE(std::any_of(groups.begin(), groups.end(),
                                [&](const auto& g) { return g.id == t.groupId; }))
            << t.id.toStdString();
        topicIds << t.id;
        for (const QString& routed : {t.id, t.slug})
            EXPECT_EQ(subjectOfId(routed, kSubjects).id, bio.id) << routed.toStdString();
    }
    size_t listed = 0;
    for (const auto& g : groups) {
        for (const QString& routed : {g.id, g.slug})
            EXPECT_EQ(subjectOfId(routed, kSubjects).id, bio.id) << routed.toStdString();
        listed += c.run(TopicRepository(src).listByGroupSlug(g.slug)).size();
    }
    EXPECT_EQ(listed, topics.size());

    QStringList kinds;
    for (const Activity& a : c.run(ActivityRepository(src).listFor(bio))) {
        EXPECT_TRUE(topicIds.contains(a.topicId)) << a.id.toStdString();
        EXPECT_EQ(subjectOfId(a.id, kSubjects).id, bio.id) << a.id.toStdString();
        const auto content = c.run(ActivityContentRepository(src).byId(a.id));
        ASSERT_TRUE(content) << a.id.toStdString();
        kinds << content->kind;
    }
    kinds.sort();
    EXPECT_EQ(kinds, (QStringList{"arrow_map", "calc", "data_plot", "diagram_label", "diagram_label",
                                  "diagram_tap", "diagram_tap", "diagram_tap", "genetics_cross",
                                  "genetics_cross", "genetics_cross", "genetics_cross", "lesson",
                                  "lesson", "lesson", "quiz"}));
}

// An activity is found in the topic whose matter it teaches: electrolysis, a reaction driven by
// a current, sits with the kinds of reactions and not with the electron shells; the table of the
// atom's particles with the atom's particles and the mass kept in a reaction with the equations,
// not with the states of matter.
TEST(SampleCatalogue, ActivitiesSitInTheTopicTheyTeach)
{
    Catalogue c;
    for (const char* name : {"groups.json", "topics.json", "activities.json"}) {
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        c.put(QString::fromLatin1(name), QString::fromUtf8(file.readAll()));
    }
    const CatalogueSource src{&c.data, kSubjects, std::nullopt};
    QHash<QString, QString> slugOf;
    for (const Topic& t : c.run(TopicRepository(src).listFor(kSubjects[0])))
        slugOf.insert(t.id, t.slug);
    QHash<QString, QString> topicOf;
    for (const Activity& a : c.run(ActivityRepository(src).listFor(kSubjects[0])))
        topicOf.insert(a.id, slugOf.value(a.topicId));
    const std::pair<const char*, const char*> rows[] = {
        {"act-shells-electrolysis-build", "urvalyn-turluud"},
        {"act-shells-valence-build", "elektron-burhuul"},
        {"act-shells-lewis-dots", "elektron-burhuul"},
        {"act-states-table-fill", "atomyn-hesguud"},
        {"act-states-mass-fill", "urvalyn-tegshitgel"},
        {"act-states-fill", "bodisyn-tuluv"},
    };
    for (const auto& [activity, topic] : rows)
        EXPECT_EQ(topicOf.value(QString::fromLatin1(activity)).toStdString(), topic) << activity;
}
