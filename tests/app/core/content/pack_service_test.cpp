#include "app/core/content/content_analytics.h"
#include "app/core/content/content_files.h"
#include "app/core/content/subject_pack_service.h"
#include "content_fixture.h"
#include "platform/http/http_error.h"
#include "platform/state/container.h"

#include <QUrlQuery>
#include <boost/json/serialize.hpp>

using namespace zirvel;
using namespace content_test;

namespace {
const QString kBuiltAt = "2026-01-01T00:00:00Z";

class PackServiceTest : public ContentFixture {
protected:
    void SetUp() override
    {
        writeBaseline(kBuiltAt, {{"assets/data/topics.json", "built-in topics"},
                                 {"assets/images/bio/shared.png", "built-in picture"}});
        store = start();
        service = std::make_unique<SubjectPackService>(store.get());
        service->language = [] { return QStringLiteral("mn"); };
        setContentEventHook([this](const QString& name, const boost::json::object& params) {
            events.push_back(name.toStdString() + " " + boost::json::serialize(params));
        });
    }
    void TearDown() override { setContentEventHook({}); }

    void servePack(const QString& publishedAt, const boost::json::object& files, int schema = 3)
    {
        boost::json::object doc{{"subject", "bio"},
                                {"schema", schema},
                                {"publishedAt", str(publishedAt)},
                                {"base", str(server.cdnBase())},
                                {"files", files}};
        server.manifestBody = QByteArray::fromStdString(boost::json::serialize(doc));
    }
    // n files of `size` bytes each under assets/data/bio/.
    boost::json::object manyFiles(int n, int size = 1000)
    {
        boost::json::object files;
        for (int i = 0; i < n; ++i) {
            const QString name = QString("f%1").arg(i);
            files[str("assets/data/bio/" + name + ".json")] =
                server.addFile(name, QByteArray(size, char('a' + i)));
        }
        return files;
    }

    PackProgress finish(const std::shared_ptr<SubjectPackJob>& job)
    {
        return test_support::runTask(job->completion().wait());
    }

    ContentServer server;
    std::unique_ptr<ContentStore> store;
    std::unique_ptr<SubjectPackService> service;
    std::vector<std::string> events;
    const Subject bio = subjectById("bio");
};
}  // namespace

TEST_F(PackServiceTest, FirstDownloadActivatesAtOnceWithProgress)
{
    auto files = manyFiles(6);
    files["assets/images/bio/copy.png"] = server.addFile("f0", QByteArray(1000, 'a'));  // same hash
    files["assets/images/bio/shared.png"] = server.addFile("shared", "built-in picture");
    files["assets/data/chem.json"] = server.addFile("outside", "not biology");
    servePack("2026-03-01T00:00:00Z", files);

    int revisions = 0;
    auto revisionSub = store->revision().listen([&](int) { ++revisions; });
    auto job = service->ensure(bio, PackTier::free, /*background=*/true);
    EXPECT_EQ(service->jobFor("bio"), job);
    std::vector<std::pair<qint64, int>> seen;
    auto progressSub = job->progress().listen(
        [&](const PackProgress& p) { seen.emplace_back(p.received, p.percent()); });
    const PackProgress final = finish(job);

    EXPECT_TRUE(final.done);
    EXPECT_EQ(final.total, 6000);
    EXPECT_EQ(final.received, 6000);
    EXPECT_EQ(server.cdnHits["f0"], 1);
    EXPECT_EQ(server.cdnHits["shared"], 0);
    EXPECT_EQ(server.cdnHits["outside"], 0);
    ASSERT_EQ(seen.size(), 8u);  // 0 of total, each of the six files, the final state
    EXPECT_EQ(seen[0], (std::pair<qint64, int>{0, 0}));
    for (std::size_t i = 1; i <= 6; ++i)
        EXPECT_EQ(seen[i], (std::pair<qint64, int>{qint64(i) * 1000, int(i * 1000 * 100 / 6000)}));
    EXPECT_EQ(seen[7].second, 100);

    EXPECT_TRUE(store->isReady(bio));
    EXPECT_TRUE(store->isReady(bio, PackTier::full));
    EXPECT_EQ(revisions, 1);
    EXPECT_EQ(loadString(*store, "assets/data/bio/f2.json"), QString(1000, 'c'));
    EXPECT_FALSE(service->jobFor("bio"));
    const auto state = stateDoc().at("subjects").at("bio").as_object();
    EXPECT_TRUE(state.contains("active"));
    EXPECT_FALSE(state.contains("draft"));
    const QUrlQuery query(server.queries[0]);
    EXPECT_EQ(query.queryItemValue("subject"), "bio");
    EXPECT_EQ(query.queryItemValue("schema"), "3");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0],
              R"(subject_download {"subject":"bio","tier":"free","result":"done","mb":1})");

    // Ready now: a new job is done at once, fetches nothing and logs nothing.
    const PackProgress again = finish(service->ensure(bio));
    EXPECT_TRUE(again.done);
    EXPECT_EQ(again.total, 0);
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(server.queries.size(), 1);

    // The next start counts the pack and serves the same files.
    auto next = start();
    EXPECT_TRUE(next->isReady(bio));
    EXPECT_EQ(loadString(*next, "assets/data/bio/f5.json"), QString(1000, 'f'));
}

TEST_F(PackServiceTest, BaseSubjectIsReadyWithoutEvents)
{
    const PackProgress p = finish(service->ensure(subjectById("chem")));
    EXPECT_TRUE(p.done);
    EXPECT_EQ(p.total, 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(PackServiceTest, SecondEnsureReturnsTheRunningJob)
{
    servePack("2026-03-01T00:00:00Z", manyFiles(2));
    auto job = service->ensure(bio, /*background=*/true);
    EXPECT_EQ(service->ensure(bio, true), job);
    EXPECT_TRUE(job->background());
    EXPECT_EQ(service->ensure(bio, false), job);
    EXPECT_FALSE(job->background());
    EXPECT_TRUE(finish(job).done);
}

TEST_F(PackServiceTest, CancelLeavesNoActivePackAndKeepsTheDraft)
{
    servePack("2026-03-01T00:00:00Z", manyFiles(12));
    auto job = service->ensure(bio);
    auto sub = job->progress().listen([&](const PackProgress& p) {
        if (p.received > 0)
            job->cancel();
    });
    const PackProgress final = finish(job);
    EXPECT_TRUE(final.cancelled);
    EXPECT_FALSE(final.done);
    EXPECT_LT(final.received, final.total);
    EXPECT_EQ(store->packOf("bio"), nullptr);
    EXPECT_FALSE(store->isReady(bio));
    EXPECT_TRUE(stateDoc().at("subjects").at("bio").as_object().contains("draft"));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(R"("result":"cancel")"), std::string::npos);

    // A later job fetches the manifest again and only the missing files.
    const int fetched = server.totalCdnHits();
    const PackProgress resumed = finish(service->ensure(bio));
    EXPECT_TRUE(resumed.done);
    EXPECT_EQ(resumed.total, 12000 - final.received);
    EXPECT_EQ(server.totalCdnHits(), 12);
    EXPECT_GT(fetched, 0);
}

TEST_F(PackServiceTest, FailuresEndInTheFinalProgress)
{
    server.manifestStatus = 404;
    PackProgress p = finish(service->ensure(bio));
    EXPECT_EQ(p.failure, PackFailure::unavailable);
    EXPECT_NE(events.back().find(R"("reason":"unavailable")"), std::string::npos);

    server.manifestStatus = 200;
    servePack("2026-03-01T00:00:00Z", manyFiles(1), /*schema=*/4);
    EXPECT_EQ(finish(service->ensure(bio)).failure, PackFailure::failed);

    // 600 MiB plus one byte fails before anything is fetched.
    boost::json::object big;
    big["assets/data/bio/a.json"] = boost::json::array{std::string(64, 'a'), 600 * 1048576, "a"};
    big["assets/data/bio/b.json"] = boost::json::array{std::string(64, 'b'), 1, "b"};
    servePack("2026-03-01T00:00:00Z", big);
    p = finish(service->ensure(bio));
    EXPECT_EQ(p.failure, PackFailure::failed);
    EXPECT_EQ(p.total, 629145601);
    EXPECT_EQ(server.totalCdnHits(), 0);
    EXPECT_NE(events.back().find(R"("mb":601)"), std::string::npos);

    // Nobody listening on the API port: offline.
    platform::http::HttpClientOptions options =
        platform::state::service(apiClientProvider).http().options();
    options.baseUrl = "http://127.0.0.1:1";
    platform::state::service(apiClientProvider).http().setOptions(options);
    EXPECT_EQ(finish(service->ensure(bio)).failure, PackFailure::offline);
}

TEST_F(PackServiceTest, FullDiskIsAStorageFailure)
{
    auto files = manyFiles(1);
    servePack("2026-03-01T00:00:00Z", files);
    const QString hash =
        QString::fromStdString(std::string(files.begin()->value().as_array()[0].as_string()));
    ASSERT_TRUE(QFile::link("/dev/full", store->blobFile(hash) + ".part"));
    const PackProgress p = finish(service->ensure(bio));
    EXPECT_EQ(p.failure, PackFailure::storage);
    EXPECT_NE(events.back().find(R"("reason":"storage")"), std::string::npos);
}

TEST(PackFailures, Classification)
{
    using platform::http::HttpError;
    using platform::http::HttpErrorKind;
    auto classify = [](auto error) {
        return SubjectPackService::classify(std::make_exception_ptr(error));
    };
    const QUrl url("http://x/");
    EXPECT_EQ(classify(HttpError(HttpErrorKind::receiveTimeout, "GET", url)), PackFailure::offline);
    EXPECT_EQ(classify(HttpError(HttpErrorKind::connectionRefused, "GET", url)),
              PackFailure::offline);
    EXPECT_EQ(classify(HttpError(HttpErrorKind::hostLookup, "GET", url)), PackFailure::offline);
    EXPECT_EQ(classify(HttpError(HttpErrorKind::tls, "GET", url)), PackFailure::failed);
    EXPECT_EQ(classify(HttpError::fromResponse("GET", url, 503, {}, {})), PackFailure::failed);
    EXPECT_EQ(classify(ContentFileError("full", 28)), PackFailure::storage);
    EXPECT_EQ(classify(ContentFileError("denied", 13)), PackFailure::failed);
    EXPECT_EQ(classify(std::runtime_error("hash mismatch")), PackFailure::failed);
}

TEST_F(PackServiceTest, UpdateStagesNewerPackForTheNextStart)
{
    servePack("2026-03-01T00:00:00Z", manyFiles(2));
    ASSERT_TRUE(finish(service->ensure(bio)).done);

    server.etag = "\"p2\"";
    boost::json::object files;
    files["assets/data/bio/f0.json"] = server.addFile("v2", "second version");
    servePack("2026-04-01T00:00:00Z", files);
    test_support::runTask(service->updateInstalled(kSubjects));
    EXPECT_EQ(loadString(*store, "assets/data/bio/f0.json"), QString(1000, 'a'));  // unchanged now
    ASSERT_NE(store->pendingOf("bio"), nullptr);
    EXPECT_EQ(store->packEtag(bio, "mn"), QString("\"p2\""));

    // Known bad: nothing is fetched, the tag is still stored.
    auto next = start();
    EXPECT_EQ(loadString(*next, "assets/data/bio/f0.json"), "second version");
    writeState([&] {
        auto doc = stateDoc();
        doc["subjects"].as_object()["bio"].as_object()["bad"] =
            boost::json::array{"2026-05-01T00:00:00Z"};
        return doc;
    }());
    store = start();
    service = std::make_unique<SubjectPackService>(store.get());
    service->language = [] { return QStringLiteral("mn"); };
    server.etag = "\"p3\"";
    files["assets/data/bio/f0.json"] = server.addFile("v3", "third version");
    servePack("2026-05-01T00:00:00Z", files);
    test_support::runTask(service->updateInstalled(kSubjects));
    EXPECT_EQ(server.cdnHits["v3"], 0);
    EXPECT_EQ(store->packEtag(bio, "mn"), QString("\"p3\""));
    EXPECT_EQ(store->pendingOf("bio"), nullptr);

    // A 304 changes nothing.
    server.manifestStatus = 304;
    const auto before = stateDoc();
    test_support::runTask(service->updateInstalled(kSubjects));
    EXPECT_EQ(server.ifNoneMatch.last(), "\"p3\"");
    EXPECT_EQ(stateDoc(), before);
}

TEST_F(PackServiceTest, RevisionProviderFollowsActivation)
{
    platform::state::ProviderContainer container(
        {contentStoreProvider.overrideWithValue(store.get())});
    std::vector<int> revisions;
    auto sub = container.listen(
        contentRevisionProvider, [&](int r) { revisions.push_back(r); }, true);
    servePack("2026-03-01T00:00:00Z", manyFiles(1));
    ASSERT_TRUE(finish(service->ensure(bio)).done);
    container.flush();
    EXPECT_EQ(revisions, (std::vector<int>{0, 1}));
    sub.close();
    container.dispose();
    EXPECT_EQ(store->revision().listenerCount(), 0);
}
