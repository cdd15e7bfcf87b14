#include "app/core/content/content_analytics.h"
#include "app/core/content/content_state_json.h"
#include "content_fixture.h"
#include "platform/time/fake_time.h"

#include <QImage>
#include "zirvel_source_dir.h"

using namespace zirvel;
using namespace content_test;

namespace {
const QString kBuiltAt = "2026-01-01T00:00:00Z";
const QString kTopics = "assets/data/topics.json";

boost::json::object baseVersion(const QString& publishedAt, const QString& path,
                                const QString& hash)
{
    return content_state::versionRecord(publishedAt, {{path, hash}});
}

class ContentStoreTest : public ContentFixture {
protected:
    void SetUp() override { writeBaseline(kBuiltAt, {{kTopics, "built-in topics"}}); }

    // A pack of biology with the given files stored as packs/<id>.json; returns the reference.
    boost::json::object storePack(const QString& publishedAt,
                                  const std::vector<std::pair<QString, QByteArray>>& files,
                                  int schema = 3)
    {
        boost::json::object map;
        for (const auto& [path, bytes] : files)
            map[str(path)] = boost::json::array{str(sha256sum(bytes)), bytes.size(), "f"};
        boost::json::object doc{{"subject", "bio"},
                                {"schema", schema},
                                {"publishedAt", str(publishedAt)},
                                {"base", "https://cdn.example/"},
                                {"files", map}};
        const QByteArray text = QByteArray::fromStdString(boost::json::serialize(doc));
        const QString id = sha256sum(text).left(24);
        writeFile(contentDir() + "/packs/" + id + ".json", text);
        return content_state::packRefRecord(publishedAt, id);
    }
};
}  // namespace

TEST_F(ContentStoreTest, BaseVersionIsCountedThreeTimesThenRejected)
{
    const QString hash = putBlob("new topics");
    writeState({{"pending", baseVersion("2026-03-01T00:00:00Z", kTopics, hash)}});

    for (int count = 1; count <= 3; ++count) {
        auto store = start();
        EXPECT_EQ(loadString(*store, kTopics), "new topics") << count;
        const auto doc = stateDoc();
        EXPECT_FALSE(doc.contains("pending"));
        EXPECT_EQ(doc.at("boot").at("count").as_int64(), count);
    }
    auto store = start();
    EXPECT_FALSE(store->has(kTopics));
    EXPECT_EQ(loadString(*store, kTopics), "built-in topics");
    const auto doc = stateDoc();
    EXPECT_FALSE(doc.contains("active"));
    EXPECT_FALSE(doc.contains("boot"));
    EXPECT_EQ(doc.at("bad"), boost::json::array{"2026-03-01T00:00:00Z"});
    EXPECT_TRUE(store->isBad("2026-03-01T00:00:00Z"));
}

TEST_F(ContentStoreTest, BootCountEdgeCases)
{
    const QString hash = putBlob("new topics");
    const auto active = baseVersion("2026-03-01T00:00:00Z", kTopics, hash);
    // A fractional count is truncated; another version's record restarts the count.
    writeState(
        {{"active", active}, {"boot", {{"publishedAt", "2026-03-01T00:00:00Z"}, {"count", 2.7}}}});
    start();
    EXPECT_EQ(stateDoc().at("boot").at("count").as_int64(), 3);
    writeState(
        {{"active", active}, {"boot", {{"publishedAt", "2025-12-01T00:00:00Z"}, {"count", 3}}}});
    auto store = start();
    EXPECT_EQ(stateDoc().at("boot").at("count").as_int64(), 1);

    // Confirmation resets the count.
    test_support::runTask(store->markHealthy());
    EXPECT_FALSE(stateDoc().contains("boot"));
    start();
    EXPECT_EQ(stateDoc().at("boot").at("count").as_int64(), 1);
}

TEST_F(ContentStoreTest, VersionNotNewerThanTheBaselineIsDroppedAtOnce)
{
    writeState({{"pending", baseVersion(kBuiltAt, kTopics, putBlob("same age"))}});
    auto store = start();
    const auto doc = stateDoc();
    EXPECT_FALSE(doc.contains("pending"));
    EXPECT_FALSE(doc.contains("active"));
    EXPECT_EQ(loadString(*store, kTopics), "built-in topics");
}

TEST_F(ContentStoreTest, ClosedStoreServesBuiltInFilesAndTouchesNothing)
{
    writeBaseline(kBuiltAt, {{kTopics, "built-in topics"}}, /*schema=*/2);
    const boost::json::object state{
        {"pending", baseVersion("2026-03-01T00:00:00Z", kTopics, putBlob("x"))}};
    writeState(state);
    auto store = start();
    EXPECT_FALSE(store->isOpen());
    EXPECT_EQ(stateDoc(), state);
    EXPECT_EQ(loadString(*store, kTopics), "built-in topics");
    EXPECT_FALSE(store->isReady(subjectById("bio")));
    EXPECT_TRUE(store->isReady(subjectById("chem")));
    EXPECT_THROW(store->blobFile(QString(64, 'a')), std::logic_error);
    store->setEtag("mn", QString("tag"));  // does nothing
    EXPECT_EQ(stateDoc(), state);
}

TEST_F(ContentStoreTest, InitAfterSealAssignsNothing)
{
    writeState({{"pending", baseVersion("2026-03-01T00:00:00Z", kTopics, putBlob("new"))}});
    ContentStore store(options());
    store.seal();
    test_support::runTask(store.init());
    EXPECT_FALSE(store.isOpen());
    EXPECT_FALSE(store.has(kTopics));
    EXPECT_TRUE(stateDoc().contains("pending"));  // nothing written either
}

TEST_F(ContentStoreTest, PackHittingTheLimitStaysButStopsOverridingBuiltIns)
{
    const QString ownPath = "assets/data/bio/topics.json";
    const QString overridePath = "assets/data/bio/shared.json";
    writeBaseline(kBuiltAt, {{kTopics, "built-in topics"}, {overridePath, "built-in shared"}});
    putBlob("bio topics");
    putBlob("pack shared");
    const auto ref =
        storePack("2026-03-01T00:00:00Z", {{ownPath, "bio topics"}, {overridePath, "pack shared"}});
    writeState({{"subjects", {{"bio", {{"pending", ref}}}}}});

    for (int count = 1; count <= 3; ++count) {
        auto store = start();
        EXPECT_EQ(loadString(*store, overridePath), "pack shared") << count;
        EXPECT_EQ(stateDoc().at("subjects").at("bio").at("boot").at("count").as_int64(), count);
    }
    auto store = start();
    const auto bio = stateDoc().at("subjects").at("bio").as_object();
    EXPECT_EQ(bio.at("safe"), "2026-03-01T00:00:00Z");
    EXPECT_EQ(bio.at("bad"), boost::json::array{"2026-03-01T00:00:00Z"});
    EXPECT_FALSE(bio.contains("boot"));
    ASSERT_NE(store->packOf("bio"), nullptr);
    EXPECT_TRUE(store->isReady(subjectById("bio")));
    EXPECT_EQ(loadString(*store, overridePath), "built-in shared");
    EXPECT_EQ(loadString(*store, ownPath), "bio topics");

    // A safe version is no longer counted.
    start();
    EXPECT_FALSE(stateDoc().at("subjects").at("bio").as_object().contains("boot"));
}

TEST_F(ContentStoreTest, HealthyPackBecomesTrustedAndMissingPackFileDropsIt)
{
    putBlob("bio topics");
    const auto ref =
        storePack("2026-03-01T00:00:00Z", {{"assets/data/bio/topics.json", "bio topics"}});
    writeState({{"subjects", {{"bio", {{"active", ref}, {"boot", {{"publishedAt", 5}}}}}}}});
    auto store = start();
    test_support::runTask(store->markHealthy());
    auto bio = stateDoc().at("subjects").at("bio").as_object();
    EXPECT_FALSE(bio.contains("boot"));
    EXPECT_EQ(bio.at("trusted"), "2026-03-01T00:00:00Z");
    start();
    EXPECT_FALSE(stateDoc().at("subjects").at("bio").as_object().contains("boot"));

    // A boot record without a text publishedAt is removed without trust.
    writeState({{"subjects", {{"bio", {{"active", ref}, {"boot", {{"count", 1}}}}}}}});
    store = start();
    writeState({});
    auto& live = const_cast<boost::json::object&>(store->state());
    live["subjects"].as_object()["bio"].as_object()["boot"] = {{"count", 1}};
    live["subjects"].as_object()["bio"].as_object().erase("trusted");
    test_support::runTask(store->markHealthy());
    bio = stateDoc().at("subjects").at("bio").as_object();
    EXPECT_FALSE(bio.contains("boot"));
    EXPECT_FALSE(bio.contains("trusted"));

    QFile::remove(contentDir() + "/packs/"
                  + QString::fromStdString(std::string(ref.at("m").as_string())) + ".json");
    store = start();
    EXPECT_EQ(store->packOf("bio"), nullptr);
    EXPECT_FALSE(stateDoc().at("subjects").at("bio").as_object().contains("active"));
}

TEST_F(ContentStoreTest, LookupsOfPackPictures)
{
    auto store = start();
    const QString bioPicture = "assets/images/bio/diagrams/cell.webp";
    EXPECT_TRUE(store->isMissingRemote(bioPicture));
    const auto placeholder = store->image(bioPicture);
    ASSERT_TRUE(placeholder.isMemory());
    EXPECT_EQ(placeholder.bytes.size(), 70);
    const QImage pixel = placeholder.load();
    ASSERT_EQ(pixel.size(), QSize(1, 1));
    EXPECT_EQ(pixel.pixelColor(0, 0), QColor(0, 0, 255, 127));

    const auto chemPicture = store->image("assets/images/atom.png");
    EXPECT_EQ(chemPicture.file, assetsDir() + "/images/atom.png");
    EXPECT_FALSE(store->isMissingRemote("assets/images/atom.png"));
    EXPECT_FALSE(store->has(kTopics));
    EXPECT_THROW(loadString(*store, "assets/data/none.json"), std::runtime_error);
}

// Biology's pictures live under its pack's root, but the app ships some of them (the lab and
// home icons). Those are there from the start, and stay served built in when a pack names them
// with the same bytes (no blob is mapped then); a pack picture the app lacks stays missing.
TEST_F(ContentStoreTest, PicturesShippedUnderAPacksRootAreServedBuiltIn)
{
    const QString icon = "assets/images/bio/icons/labs/bio-mimosa.png";
    const QString diagram = "assets/images/bio/diagrams/cell.png";
    const QByteArray png = solidPng({8, 8}, Qt::green);
    writeBaseline(kBuiltAt, {{kTopics, "built-in topics"}, {icon, png}});
    for (const bool withPack : {false, true}) {
        if (withPack)
            writeState({{"subjects",
                         {{"bio", {{"active", storePack("2026-03-01T00:00:00Z", {{icon, png}, {diagram, "cell"}})}}}}}});
        auto store = start();
        ASSERT_EQ(store->packOf("bio") != nullptr, withPack);
        EXPECT_FALSE(store->isMissingRemote(icon)) << withPack;
        const auto shipped = store->image(icon);
        EXPECT_EQ(shipped.file, assetsDir() + "/images/bio/icons/labs/bio-mimosa.png") << withPack;
        EXPECT_EQ(shipped.load().pixelColor(3, 3), QColor(Qt::green)) << withPack;
        EXPECT_TRUE(store->isMissingRemote(diagram)) << withPack;
        EXPECT_TRUE(store->image(diagram).isMemory()) << withPack;
    }
}

TEST_F(ContentStoreTest, ActivatePackMapsPresentBlobsAndRaisesRevision)
{
    auto store = start();
    const Subject bio = subjectById("bio");
    const QByteArray text =
        R"({"subject":"bio","schema":3,"publishedAt":"2026-03-01T00:00:00Z","base":"https://cdn.example/","files":{}})";
    SubjectPack pack = *SubjectPack::parse(boost::json::parse(text.toStdString()), bio);
    const QString hash = putBlob("bio topics");
    pack.files.push_back({"assets/data/bio/topics.json", PackFile{hash, 10, "t", false}});
    pack.files.push_back(
        {"assets/data/bio/later.json", PackFile{QString(64, 'b'), 10, "l", false}});
    store->markBlob(hash);
    EXPECT_FALSE(store->isReady(bio));

    int revisions = 0;
    auto sub = store->revision().listen([&](int) { ++revisions; });
    store->activatePack(bio, pack, text);
    EXPECT_EQ(revisions, 1);
    EXPECT_TRUE(store->has("assets/data/bio/topics.json"));
    EXPECT_FALSE(store->has("assets/data/bio/later.json"));
    const QString id = sha256sum(text).left(24);
    EXPECT_EQ(stateDoc().at("subjects").at("bio").at("active").at("m").as_string(), str(id));
    EXPECT_EQ(readFile(contentDir() + "/packs/" + id + ".json"), text);

    // Again without text: no state write, newly present blobs mapped, revision raised.
    const auto before = stateDoc();
    const QString later = putBlob("later");
    pack.files[1].second.hash = later;
    store->markBlob(later);
    store->activatePack(bio, pack, std::nullopt);
    EXPECT_EQ(revisions, 2);
    EXPECT_EQ(stateDoc(), before);
    EXPECT_FALSE(store->has("assets/data/bio/later.json"));  // the active pack names the old hash
}

TEST_F(ContentStoreTest, ToDownloadSkipsBuiltInsUnlessThePackIsNewer)
{
    auto store = start();
    const Subject bio = subjectById("bio");
    SubjectPack pack;
    pack.publishedAt = kBuiltAt;
    pack.files = {{kTopics, PackFile{QString(64, 'c'), 1, "a", false}},
                  {"assets/data/bio/x.json", PackFile{QString(64, 'd'), 1, "b", false}}};
    auto paths = [](const PackFiles& files) {
        QStringList out;
        for (const auto& f : files)
            out << f.first;
        return out;
    };
    EXPECT_EQ(paths(store->toDownload(pack)), QStringList{"assets/data/bio/x.json"});
    pack.publishedAt = "2026-03-01T00:00:00Z";
    EXPECT_EQ(paths(store->toDownload(pack)), (QStringList{kTopics, "assets/data/bio/x.json"}));
    store->markBlob(QString(64, 'd'));
    EXPECT_EQ(paths(store->toDownload(pack)), QStringList{kTopics});
}

TEST_F(ContentStoreTest, EtagIsBoundToLanguageAndBaseline)
{
    auto store = start();
    store->setEtag("mn", QString("\"v1\""));
    store->setPackEtag(subjectById("bio"), "mn", QString("\"p1\""));
    EXPECT_EQ(store->etagFor("mn"), QString("\"v1\""));
    EXPECT_EQ(store->etagFor("en"), std::nullopt);
    EXPECT_EQ(store->packEtag(subjectById("bio"), "mn"), QString("\"p1\""));

    writeBaseline("2026-06-01T00:00:00Z", {{kTopics, "built-in topics"}});
    store = start();
    EXPECT_EQ(store->etagFor("mn"), std::nullopt);
    EXPECT_EQ(store->packEtag(subjectById("bio"), "mn"), std::nullopt);
}

TEST_F(ContentStoreTest, GarbageOlderThan48HoursGoes)
{
    platform::time::FakeTime time;
    auto store = start();
    const QDateTime now(QDate(2026, 5, 10), QTime(8, 0), Qt::UTC);
    time->setWallClock(now);
    auto age = [&](const QString& path, qint64 hours) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(
            file.setFileTime(now.addSecs(-hours * 3600), QFileDevice::FileModificationTime));
    };
    const QString blobs = contentDir() + "/blobs/";
    const QString old = putBlob("48 hours");
    const QString young = putBlob("47 hours");
    const QString kept = putBlob("referenced");
    writeFile(blobs + kept.left(10) + ".part", "partial");
    writeFile(contentDir() + "/packs/0123456789abcdef01234567.json.tmp", "{}");
    age(blobs + old, 48);
    age(blobs + young, 47);
    age(blobs + kept, 100);
    age(blobs + kept.left(10) + ".part", 49);
    age(contentDir() + "/packs/0123456789abcdef01234567.json.tmp", 49);
    store->setPending("2026-03-01T00:00:00Z", {{kTopics, kept}});

    test_support::runTask(store->collectGarbage());
    EXPECT_FALSE(QFile::exists(blobs + old));
    EXPECT_TRUE(QFile::exists(blobs + young));
    EXPECT_TRUE(QFile::exists(blobs + kept));
    EXPECT_FALSE(QFile::exists(blobs + kept.left(10) + ".part"));
    EXPECT_FALSE(QFile::exists(contentDir() + "/packs/0123456789abcdef01234567.json.tmp"));
}

TEST_F(ContentStoreTest, PartFilesAreNotPresentBlobs)
{
    const QByteArray bytes = "bio topics";
    const QString hash = sha256sum(bytes);
    writeFile(contentDir() + "/blobs/" + hash + ".part", bytes);
    const auto ref = storePack("2026-03-01T00:00:00Z", {{"assets/data/bio/topics.json", bytes}});
    writeState({{"subjects", {{"bio", {{"active", ref}}}}}});
    auto store = start();
    ASSERT_NE(store->packOf("bio"), nullptr);
    EXPECT_FALSE(store->isReady(subjectById("bio")));
    EXPECT_FALSE(store->has("assets/data/bio/topics.json"));
}

TEST(ContentBaseline, ShippedAssetsAreHashedIntoTheProgram)
{
    const QByteArray bytes = ContentFixture::readBuiltIn(ContentStore::defaultOptions().baselinePath);
    ASSERT_FALSE(bytes.isEmpty());
    const auto doc = boost::json::parse(bytes.toStdString()).as_object();
    EXPECT_EQ(doc.at("schema").as_int64(), 3);
    EXPECT_TRUE(content_rules::parseDateTime(QString::fromStdString(std::string(doc.at("builtAt").as_string()))));
    const auto& files = doc.at("files").as_object();
    ASSERT_FALSE(files.empty());
    // Spot-check one entry against the file beside the sources.
    const auto& first = *files.begin();
    const QString path = QString::fromStdString(std::string(first.key()));
    EXPECT_TRUE(path.startsWith("assets/"));
    QFile file(QString(ZIRVEL_SOURCE_DIR) + "/" + path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(std::string(first.value().as_string()), str(sha256sum(file.readAll())));
}

namespace {
class BlobCheckTest : public ContentStoreTest {
protected:
    void SetUp() override
    {
        ContentStoreTest::SetUp();
        setContentEventHook([this](const QString& name, const boost::json::object& params) {
            events.push_back(name + " " + QString::fromStdString(boost::json::serialize(params)));
        });
    }
    void TearDown() override { setContentEventHook({}); }

    QStringList events;
};

void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}
}  // namespace

TEST_F(BlobCheckTest, ABlobThatFailsItsCheckGivesWayToTheBuiltInFile)
{
    const QByteArray good = R"([{"_id":"t1","title":"Хүчил ба суурь"}])";
    const QString outside = root() + "/elsewhere.json";
    struct Case {
        const char* name;
        std::function<void(const QString& blob)> damage;
        const char* reason;
    };
    const std::vector<Case> cases{
        {"cut short", [&](const QString& blob) { overwrite(blob, good.left(good.size() / 2)); },
         "hash-mismatch"},
        {"emptied", [&](const QString& blob) { overwrite(blob, {}); }, "empty"},
        {"one byte changed",
         [&](const QString& blob) {
             QByteArray changed = good;
             changed[10] = 'X';
             overwrite(blob, changed);
         },
         "hash-mismatch"},
        {"a link to a file elsewhere, even with the right bytes",
         [&](const QString& blob) {
             writeFile(outside, good);
             QFile::remove(blob);
             ASSERT_TRUE(QFile::link(outside, blob));
         },
         "not-a-file"},
        {"a folder under its name",
         [&](const QString& blob) {
             QFile::remove(blob);
             ASSERT_TRUE(QDir().mkpath(blob + "/inside"));
         },
         "not-a-file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        QDir(contentDir()).removeRecursively();
        const QString hash = putBlob(good);
        const QString blob = contentDir() + "/blobs/" + hash;
        writeState({{"active", baseVersion("2026-03-01T00:00:00Z", kTopics, hash)}});
        auto store = start();
        store->setEtag("mn", QString("\"v7\""));
        ASSERT_EQ(loadString(*store, kTopics), QString::fromUtf8(good));

        c.damage(blob);
        EXPECT_EQ(loadString(*store, kTopics), "built-in topics");
        EXPECT_FALSE(store->has(kTopics));
        EXPECT_EQ(events, QStringList{QString(R"(content_blob_dropped {"path":"%1","reason":"%2"})")
                                          .arg(kTopics, c.reason)});
        // Gone from the folder unless it is not a file of ours; what a link pointed at stays.
        EXPECT_EQ(QFileInfo(blob).isDir(), QString(c.reason) == "not-a-file"
                                               && !QString(c.name).startsWith("a link"));
        EXPECT_FALSE(QFileInfo(blob).isFile() && !QFileInfo(blob).isSymLink());
        if (QString(c.name).startsWith("a link"))
            EXPECT_EQ(readFile(outside), good);
        // The tag is forgotten, so the next update asks for the manifest again.
        EXPECT_EQ(store->etagFor("mn"), std::nullopt);
        EXPECT_FALSE(stateDoc().contains("etag"));
        EXPECT_EQ(loadString(*store, kTopics), "built-in topics");
        EXPECT_EQ(events.size(), 1);
        QFile::remove(outside);
    }
}

TEST_F(BlobCheckTest, NamesInTheStateThatAreNotBlobNamesAreNeverFollowed)
{
    // Files a path built from the state's text would reach.
    writeFile(supportDir() + "/secret.json", "secret");
    const QString good = putBlob("downloaded groups");
    writeFile(contentDir() + "/blobs/" + good.toUpper(), "downloaded groups");
    writeFile(root() + "/assets/data/outside.json", "outside");
    boost::json::object files{
        {str(kTopics), "../../secret.json"},
        {"assets/data/groups.json", str(good.toUpper())},
        {"assets/data/short.json", str(good.left(63))},
        {"assets/data/long.json", str(good + "/")},
        {"assets/data/../outside.json", str(good)},
        {"assets/data/chapters.json", str(good)},
    };
    writeState({{"active", {{"publishedAt", "2026-03-01T00:00:00Z"}, {"files", files}}}});
    auto store = start();
    EXPECT_EQ(store->activeFiles().keys(), QStringList{"assets/data/chapters.json"});
    EXPECT_EQ(loadString(*store, kTopics), "built-in topics");
    EXPECT_EQ(loadString(*store, "assets/data/chapters.json"), "downloaded groups");
    EXPECT_THROW(store->blobFile("../../secret.json"), std::invalid_argument);
    EXPECT_THROW(store->blobFile(good.toUpper()), std::invalid_argument);
    EXPECT_EQ(store->blobFile(good), contentDir() + "/blobs/" + good);
    EXPECT_EQ(readFile(supportDir() + "/secret.json"), "secret");
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(BlobCheckTest, AnUnchangedBlobIsHashedOnceAndAChangedOneAgain)
{
    const QString hash = putBlob("downloaded topics");
    writeState({{"active", baseVersion("2026-03-01T00:00:00Z", kTopics, hash)}});
    auto store = start();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loadString(*store, kTopics), "downloaded topics");
    EXPECT_EQ(store->blobs().hashings(), 1);

    // Written again (a restore from a backup, another program): the stamp changed, so the bytes
    // are looked at once more, and still pass.
    overwrite(contentDir() + "/blobs/" + hash, "downloaded topics");
    EXPECT_EQ(loadString(*store, kTopics), "downloaded topics");
    EXPECT_EQ(store->blobs().hashings(), 2);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(BlobCheckTest, ADamagedPackPictureShowsThePlaceholderAndThePackIsFetchedAgain)
{
    const QString picture = "assets/images/bio/diagrams/cell.png";
    const QByteArray png = solidPng(QSize(4, 4), Qt::red);
    const QString hash = putBlob(png);
    putBlob("bio topics");
    const auto ref = storePack("2026-03-01T00:00:00Z",
                               {{"assets/data/bio/topics.json", "bio topics"}, {picture, png}});
    writeState({{"subjects", {{"bio", {{"active", ref}}}}}});
    auto store = start();
    const Subject bio = subjectById("bio");
    ASSERT_TRUE(store->isReady(bio));
    EXPECT_EQ(store->image(picture).load().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(store->image(picture).load().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(store->blobs().hashings(), 1);

    overwrite(contentDir() + "/blobs/" + hash, png.left(png.size() - 8));
    const ContentImageSource shown = store->image(picture);
    ASSERT_TRUE(shown.isMemory());
    EXPECT_EQ(shown.bytes, transparentPlaceholderPng());
    EXPECT_FALSE(store->isReady(bio));
    ASSERT_EQ(store->toDownload(*store->packOf("bio")).size(), 1u);
    EXPECT_EQ(store->toDownload(*store->packOf("bio"))[0].first, picture);
    EXPECT_EQ(loadString(*store, "assets/data/bio/topics.json"), "bio topics");
    EXPECT_EQ(events, QStringList{QString(R"(content_blob_dropped {"path":"%1","reason":"hash-mismatch"})")
                                      .arg(picture)});
}
