// Every topic of the shipped catalogue, in both subjects, as a learner meets it: each activity its
// page lists belongs to the topic's subject and opens a game, and once all of them are done the
// topic is done.
#include "activity_screen_fixture.h"

#include "app/core/widgets/fit_text.h"
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/features/activities/activity_list_screen.h"
#include "app/features/bio_figures/bio_figures.h"
#include "app/state/topic_providers.h"

#include <QDir>
#include <QFile>
#include "zirvel_source_dir.h"

namespace {

using namespace activity_test;
namespace json = boost::json;

// Games that only chemistry offers: a biology topic listing one has a misfiled activity.
const QStringList kChemistryKinds = {
    "atom_build", "phase_build", "bond_build", "covalent_build", "metallic_build",
    "reaction_build", "ion_build", "crystal_build", "valence_build", "neutralize_build",
    "diffuse_build", "isotope_build", "electrolysis_build", "mass_build", "discovery_build",
    "energy_build", "molecule", "balance", "formula_build", "formula_compose", "lewis_build",
    "ion_lewis", "element_passport", "solubility_curve", "precip_mix", "solvent_solute",
    "precip_colors", "ion_color_quiz", "solution_mix", "indicator_lab", "ph_ladder"};

void collectTexts(const json::value& v, QStringList& out)
{
    if (const auto* s = v.if_string())
        out << QString::fromUtf8(s->data(), int(s->size()));
    else if (const auto* a = v.if_array())
        for (const json::value& e : *a)
            collectTexts(e, out);
    else if (const auto* o = v.if_object())
        for (const auto& kv : *o)
            collectTexts(kv.value(), out);
}

// Why the content is biology's, or empty when nothing in it is.
QString biologyMark(const ActivityContent& content)
{
    if (content.kind == QLatin1String("genetics_cross"))
        return QStringLiteral("a genetics cross");
    if (const json::value* food = content.data.if_contains("food"); food && food->is_bool()
                                                                     && food->as_bool())
        return QStringLiteral("a food web");
    QStringList texts;
    collectTexts(content.data, texts);
    for (const QString& text : texts)
        if (bioFigureForToken(text))
            return QStringLiteral("the biology figure ") + text;
    return {};
}

class ShippedTopicsTest : public ActivityScreenTest {
protected:
    void SetUp() override
    {
        ActivityScreenTest::SetUp();
        installBioFigureRegistry();
        service(remoteConfigProvider).subjects.setValue({QStringLiteral("chem"), QStringLiteral("bio")});
        for (const auto& [folder, prefix] :
             {std::pair{QStringLiteral("/assets/data"), QString()},
              std::pair{QStringLiteral("/assets/data/bio"), QStringLiteral("bio/")}}) {
            const QDir dir(QStringLiteral(ZIRVEL_SOURCE_DIR) + folder);
            for (const QString& name : dir.entryList({QStringLiteral("*.json")}, QDir::Files)) {
                QFile file(dir.filePath(name));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
                catalogue.put(prefix + name, QString::fromUtf8(file.readAll()));
            }
        }
    }

    // The topic's page on its own route; the activity tiles it lists, in order.
    QStringList listedOn(const QString& slug)
    {
        closeWindow();
        platform::router::RouterConfig config;
        const auto plain = [](const platform::router::RouteMatch& m) {
            auto* w = new QGraphicsWidget;
            w->setObjectName(QStringLiteral("page:") + m.location.path());
            return w;
        };
        auto* container = &c();
        config.routes = {
            {"home", "/", plain, {}, {}},
            {"topic",
             "/topic/:topicSlug",
             [this, container](const platform::router::RouteMatch& m) {
                 return makeActivityListScreen(*container, router.get(), *m.param("topicSlug"));
             },
             {},
             {}},
            {"test", "/topic/:topicSlug/test", plain, {}, {}},
            {"activity", "/activity/:activityId", plain, {}, {}},
            {"login", "/login", plain, {}, {}},
        };
        config.initialLocation = "/";
        engine = std::make_unique<platform::ui::Engine>();
        overlays = new platform::ui::OverlayHost;
        screens = new platform::ui::ScreenHost;
        overlays->setContent(screens);
        engine->setRoot(overlays);
        engine->view()->resize(1000, 700);
        engine->view()->show();
        (void)QTest::qWaitForWindowExposed(engine->view());
        router = std::make_unique<platform::router::Router>(config);
        routerView = std::make_unique<platform::router::RouterView>(router.get(), screens);
        router->start();
        (void)router->push(QStringLiteral("/topic/") + slug);
        EXPECT_TRUE(until([&] { return find(QStringLiteral("topic-activity-count")); }))
            << slug.toStdString();
        settle();
        QStringList ids;
        for (QGraphicsItem* item : engine->scene()->items(Qt::AscendingOrder))
            if (auto* o = item->toGraphicsObject();
                o && o->objectName().startsWith(QStringLiteral("activity-tile:")))
                ids << o->objectName().mid(14);
        ids.removeDuplicates();
        return ids;
    }

    QString shownText(const QString& key) const
    {
        auto* t = qobject_cast<FitText*>(find(key));
        return t ? t->text() : QStringLiteral("<none>");
    }
};

TEST_F(ShippedTopicsTest, EveryListedActivityIsItsSubjectsAndOpensAndFinishingThemFinishesTheTopic)
{
    signIn();
    const CatalogueSource src{&catalogue.data, kSubjects, std::nullopt};
    std::map<QString, std::pair<Subject, QStringList>> topics;  // slug -> subject, listed ids
    for (const Subject& subject : kSubjects) {
        const auto list = zirvel::test::runTask(TopicRepository(src).listFor(subject));
        EXPECT_FALSE(list.empty()) << subject.id.toStdString();
        for (const Topic& topic : list) {
            SCOPED_TRACE(topic.slug.toStdString());
            const QStringList listed = listedOn(topic.slug);
            EXPECT_FALSE(listed.isEmpty());
            for (const QString& id : listed) {
                SCOPED_TRACE(id.toStdString());
                EXPECT_EQ(subjectOfId(id).id, subject.id);
                const auto content =
                    zirvel::test::runTask(ActivityContentRepository(src).byId(id));
                if (content && subject.idPrefix)
                    EXPECT_FALSE(kChemistryKinds.contains(content->kind)) << content->kind.toStdString();
                else if (content)
                    EXPECT_EQ(biologyMark(*content), QString());
            }
            topics[topic.slug] = {subject, listed};
        }
    }

    // Each opens a game: neither the page for missing content nor the one for content that
    // cannot be played.
    for (const auto& [slug, entry] : topics)
        for (const QString& id : entry.second) {
            SCOPED_TRACE(id.toStdString());
            open(QStringLiteral("/activity/") + id);
            ActivityDetailScreen* page = screen();
            ASSERT_TRUE(page && page->game());
            EXPECT_NE(page->game()->objectName(), QStringLiteral("activity-body"));
            EXPECT_NE(page->game()->objectName(), QStringLiteral("activity-broken"));
        }

    // All of them done: every topic reads done, on its page and in the tally of the lists.
    std::string completed;
    for (const auto& [slug, entry] : topics)
        for (const QString& id : entry.second)
            completed += (completed.empty() ? "" : ",") + ("{\"activityId\":\"" + id.toStdString()
                                                           + "\",\"completedAt\":\"2026-01-01T00:00:00Z\"}");
    progressJson = R"({"starsTotal":1,"activitiesCompleted":1,"streakDays":1,"completedActivities":[)"
                   + completed + "]}";
    c().invalidate(userProgressProvider);
    QSet<QString> skips;
    for (const auto& [slug, entry] : topics)
        skips << slug << QStringLiteral("post:") + slug;
    c().setState(topicTestSkipsProvider, skips);
    for (const auto& [slug, entry] : topics) {
        SCOPED_TRACE(slug.toStdString());
        const int count = int(entry.second.size());
        (void)listedOn(slug);
        EXPECT_TRUE(until([&] {
            return shownText(QStringLiteral("topic-progress-count"))
                   == QStringLiteral("%1 / %1").arg(count);
        })) << shownText(QStringLiteral("topic-progress-count")).toStdString();
        EXPECT_TRUE(find(QStringLiteral("topic-tape-done")));
    }
    const CompletedTopicsAndGroups done =
        zirvel::test::runTask(c().future(completedTopicsAndGroupsProvider));
    for (const Subject& subject : kSubjects)
        for (const Topic& topic : zirvel::test::runTask(TopicRepository(src).listFor(subject)))
            EXPECT_TRUE(done.topics.contains(topic.id)) << topic.id.toStdString();
}

}  // namespace
