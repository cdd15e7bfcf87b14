#include "app/data/catalogue/static_data.h"
#include "app/features/activities/content/intro_video.h"
#include "platform/app/hashing.h"
#include "platform/media/reduce_motion.h"
#include "platform/media/video_item.h"
#include "platform/state/services.h"
#include "platform/storage/app_files.h"
#include "platform/time/fake_time.h"
#include "support/http/raw_peers.h"
#include "support/http/test_http_server.h"
#include "support/outside_peer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerResponse>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace platform::media;
using namespace test_support::http;

namespace {

const QByteArray kClip = QByteArray(4096, 'v');

class IntroVideoCacheTest : public ::testing::Test {
protected:
    IntroVideoCacheTest()
    {
        platform::storage::setAppFilesRoot(root.path());
        run.emplace();
        server.server().route("/v/intro.mp4", [this](const QHttpServerRequest&) {
            ++requests;
            if (failNext) {
                failNext = false;
                return QHttpServerResponse(QHttpServerResponse::StatusCode::InternalServerError);
            }
            return QHttpServerResponse("video/mp4", kClip);
        });
        setVideoPlayerFactory([this] {
            auto player = std::make_unique<FakeVideoPlayer>();
            players.push_back(player.get());
            return player;
        });
    }
    ~IntroVideoCacheTest() override
    {
        run.reset();
        setVideoPlayerFactory({});
    }

    // The next start of the app: its services, the loads of this run among them, begin anew.
    void nextRun()
    {
        run.reset();
        run.emplace();
    }

    QString url() const { return server.url("/v/intro.mp4"); }
    QString target() const
    {
        return IntroVideoCache::folder() + u'/' + IntroVideoCache::fileNameFor(url());
    }
    QStringList filesInFolder() const
    {
        return QDir(IntroVideoCache::folder()).entryList(QDir::Files);
    }
    void putFile(const QByteArray& bytes)
    {
        QDir().mkpath(IntroVideoCache::folder());
        QFile f(target());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static void spinUntil(const std::function<bool()>& done, int limitMs = 5000)
    {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < limitMs)
            QTest::qWait(5);
    }
    static std::optional<QString> wait(const IntroVideoCache::Result& f)
    {
        spinUntil([&] { return f.isDone(); });
        EXPECT_TRUE(f.isDone());
        return f.isDone() && f.hasValue() ? f.value() : std::nullopt;
    }

    platform::time::FakeTime time;
    QTemporaryDir root;
    TestHttpServer server;
    int requests = 0;
    bool failNext = false;
    std::vector<QPointer<FakeVideoPlayer>> players;
    std::optional<platform::state::ServiceScope> run;
};

JsonMap mapOf(const char* text)
{
    JsonMap map;
    map.doc = std::make_shared<const boost::json::value>(boost::json::parse(text));
    if (map.doc->is_object())
        map.object = &map.doc->get_object();
    return map;
}

}  // namespace

TEST_F(IntroVideoCacheTest, ConcurrentCallsShareOneRequestAndAFilledFileNeedsNone)
{
    const auto first = IntroVideoCache::file(url());
    const auto second = IntroVideoCache::file(url());
    IntroVideoCache::prefetch({url(), url()});
    EXPECT_EQ(wait(first), target());
    EXPECT_EQ(wait(second), target());
    EXPECT_EQ(requests, 1);
    QFile f(target());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), kClip);
    f.close();

    // A later run: the file on disk is used as it is, without a request.
    nextRun();
    putFile("not a video at all");
    EXPECT_EQ(wait(IntroVideoCache::file(url())), target());
    EXPECT_EQ(requests, 1);

    // An empty file is fetched again.
    nextRun();
    putFile({});
    EXPECT_EQ(wait(IntroVideoCache::file(url())), target());
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(QFileInfo(target()).size(), kClip.size());
}

TEST_F(IntroVideoCacheTest, DownloadLandsInAPartFileThatIsRenamedOntoTheTarget)
{
    std::vector<std::pair<QString, QString>> renames;
    IntroVideoCache::setRenameForTests([&](const QString& from, const QString& to) {
        renames.emplace_back(from, to);
        EXPECT_EQ(QFileInfo(from).size(), kClip.size());  // complete before it moves
        EXPECT_FALSE(QFile::exists(to));
        return QFile::rename(from, to);
    });
    EXPECT_EQ(wait(IntroVideoCache::file(url())), target());
    ASSERT_EQ(renames.size(), 1u);
    EXPECT_EQ(renames[0].first, target() + ".part");
    EXPECT_EQ(renames[0].second, target());
    EXPECT_EQ(filesInFolder(), QStringList{QFileInfo(target()).fileName()});
}

TEST_F(IntroVideoCacheTest, FailureThenSuccessLeavesExactlyOneFile)
{
    failNext = true;
    EXPECT_EQ(wait(IntroVideoCache::file(url())), std::nullopt);
    EXPECT_TRUE(filesInFolder().isEmpty());

    // The failed load was forgotten: the next request downloads again.
    EXPECT_EQ(wait(IntroVideoCache::file(url())), target());
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(filesInFolder(), QStringList{QFileInfo(target()).fileName()});
}

TEST_F(IntroVideoCacheTest, RenamesAreTriedThreeTimesHalfASecondApartThenCopied)
{
    int attempts = 0;
    IntroVideoCache::setRenameForTests([&](const QString&, const QString&) {
        ++attempts;
        return false;
    });
    const auto result = IntroVideoCache::file(url());
    spinUntil([&] { return attempts > 0; });
    ASSERT_EQ(attempts, 1);
    time.advanceMs(499);
    EXPECT_EQ(attempts, 1);
    time.advanceMs(1);
    EXPECT_EQ(attempts, 2);
    time.advanceMs(500);
    EXPECT_EQ(attempts, 3);
    time.advanceMs(499);
    EXPECT_FALSE(result.isDone());
    EXPECT_FALSE(QFile::exists(target()));
    time.advanceMs(1);
    EXPECT_EQ(wait(result), target());
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(QFileInfo(target()).size(), kClip.size());
    EXPECT_EQ(filesInFolder(), QStringList{QFileInfo(target()).fileName()});
}

TEST_F(IntroVideoCacheTest, AStalledDownloadGivesNothingAfterThirtySeconds)
{
    RawTcpServer stalled(RawTcpServer::silent());
    const QString stalledUrl = stalled.baseUrl() + "/v/intro.mp4";
    const auto result = IntroVideoCache::file(stalledUrl);
    spinUntil([&] { return stalled.connections() > 0; });
    QTest::qWait(100);
    time.advanceMs(29'900);
    QTest::qWait(50);
    EXPECT_FALSE(result.isDone());
    time.advanceMs(200);
    EXPECT_EQ(wait(result), std::nullopt);
    EXPECT_TRUE(filesInFolder().isEmpty());

    // Forgotten, so the next request connects again.
    IntroVideoCache::file(stalledUrl);
    spinUntil([&] { return stalled.connections() > 1; });
    EXPECT_EQ(stalled.connections(), 2);
}

TEST(IntroVideoNames, FileNamesAreTheUrlHashWithALettersAndDigitsExtension)
{
    struct Row {
        const char* name;
        QString url;
        QString extension;
    };
    const std::vector<Row> rows = {
        {"query and fragment ignored", "https://cdn.example/a/intro.MP4?v=2#t", ".mp4"},
        {"no extension", "https://cdn.example/a/intro", ""},
        {"escaped parent segments", "https://cdn.example/a/..%2F..%2F..%2Fescape.webm", ".webm"},
        {"punctuation dropped, long cut", "https://cdn.example/a/x.m-p4_abcdefghij", ".mp4abcde"},
        {"bare host", "https://cdn.example", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = IntroVideoCache::fileNameFor(row.url);
        EXPECT_EQ(name, platform::app::sha256Hex(row.url.toUtf8()) + row.extension);
        EXPECT_FALSE(name.contains(u'/'));
    }
    // The same last segment under two paths gives two files.
    EXPECT_NE(IntroVideoCache::fileNameFor("https://cdn.example/a/intro.mp4"),
              IntroVideoCache::fileNameFor("https://cdn.example/b/intro.mp4"));
}

TEST(IntroVideoList, TheSubjectReadLastWinsAClashAndNonListsAreIgnored)
{
    IntroVideoMap videos;
    mergeIntroVideos(videos, mapOf(R"({"shared": ["c1", "c2"], "chem": ["c3"], "bad": "x"})"));
    mergeIntroVideos(videos, mapOf(R"({"shared": ["b1", 7], "bio": []})"));
    mergeIntroVideos(videos, mapOf(R"([1, 2])"));
    EXPECT_EQ(videos.value("shared"), (QStringList{"b1", "7"}));
    EXPECT_EQ(videos.value("chem"), QStringList{"c3"});
    EXPECT_TRUE(videos.contains("bio"));
    EXPECT_FALSE(videos.contains("bad"));
    EXPECT_EQ(videos.size(), 3);
}

TEST_F(IntroVideoCacheTest, TheFallbackShowsUntilTheFirstFrameThenTheVideoAtItsAspect)
{
    putFile(kClip);
    auto* fallback = new QGraphicsWidget;
    IntroVideo view(url(), fallback);
    view.resize(400, 300);
    spinUntil([&] { return !players.empty(); });
    ASSERT_EQ(players.size(), 1u);
    FakeVideoPlayer* player = players[0];
    EXPECT_EQ(player->source(), target());
    EXPECT_TRUE(player->isLooping());
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(view.isReady());
    EXPECT_TRUE(fallback->isVisible());
    EXPECT_FALSE(view.video()->isVisible());
    EXPECT_EQ(fallback->geometry(), QRectF(0, 0, 400, 300));

    player->showFrame(QImage(320, 180, QImage::Format_RGB32));
    EXPECT_TRUE(view.isReady());
    EXPECT_TRUE(view.video()->isVisible());
    // A cross-fade of 250 ms, after which only the video is left.
    time.advanceMs(125);
    EXPECT_NEAR(view.video()->opacity(), 0.5, 0.1);
    EXPECT_NEAR(fallback->opacity(), 0.5, 0.1);
    EXPECT_TRUE(fallback->isVisible());
    time.advanceMs(150);
    EXPECT_FALSE(fallback->isVisible());
    EXPECT_DOUBLE_EQ(view.video()->opacity(), 1.0);
    EXPECT_EQ(view.video()->geometry(), QRectF(0, 37.5, 400, 225));
    EXPECT_EQ(view.acceptedMouseButtons(), Qt::NoButton);
    EXPECT_EQ(requests, 0);
}

TEST_F(IntroVideoCacheTest, WithReducedMotionTheVideoReplacesTheFallbackAtOnce)
{
    platform::media::setReduceMotion(true);
    const std::shared_ptr<void> restore(nullptr,
                                        [](void*) { platform::media::setReduceMotion(false); });
    putFile(kClip);
    auto* fallback = new QGraphicsWidget;
    IntroVideo view(url(), fallback);
    spinUntil([&] { return !players.empty(); });
    ASSERT_EQ(players.size(), 1u);
    players[0]->showFrame(QImage(320, 180, QImage::Format_RGB32));
    EXPECT_DOUBLE_EQ(view.video()->opacity(), 1.0);
    EXPECT_FALSE(fallback->isVisible());
}

TEST_F(IntroVideoCacheTest, AFailedPlayerIsReleasedAndTheFallbackStays)
{
    putFile("broken");
    auto* fallback = new QGraphicsWidget;
    IntroVideo view(url(), fallback);
    spinUntil([&] { return !players.empty(); });
    ASSERT_EQ(players.size(), 1u);
    players[0]->fail("cannot decode");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(players[0].isNull());
    EXPECT_EQ(view.video(), nullptr);
    EXPECT_FALSE(view.isReady());
    EXPECT_TRUE(fallback->isVisible());
}

TEST_F(IntroVideoCacheTest, AViewRemovedBeforeReadyNeverPlays)
{
    // Gone while the download runs: no player is ever made.
    {
        auto* view = new IntroVideo(url(), new QGraphicsWidget);
        const auto result = IntroVideoCache::file(url());
        delete view;
        EXPECT_EQ(wait(result), target());
        QTest::qWait(20);
        EXPECT_TRUE(players.empty());
    }
    // Gone after the player started but before its first frame: the player goes with it.
    {
        auto* view = new IntroVideo(url(), new QGraphicsWidget);
        ASSERT_EQ(players.size(), 1u);
        EXPECT_FALSE(view->isReady());
        delete view;
        EXPECT_TRUE(players[0].isNull());
    }
}

// The real player on a clip made by GStreamer: it plays past the clip's one second, so it loops,
// and the player has no audio output, so it is muted.
TEST(IntroVideoRealPlayer, ADownloadedClipPlaysAndLoops)
{
    const QString gst = QStandardPaths::findExecutable("gst-launch-1.0");
    ZIRVEL_REQUIRE_PEER(!gst.isEmpty(), "gst-launch-1.0 (gstreamer1.0-tools)");
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.ogv");
    const int made =
        QProcess::execute(gst, {"-q", "videotestsrc", "num-buffers=25", "!",
                                "video/x-raw,width=160,height=90,framerate=25/1", "!", "theoraenc",
                                "!", "oggmux", "!", "filesink", "location=" + clip});
    ASSERT_EQ(made, 0);
    QFile file(clip);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_GT(bytes.size(), 0);

    platform::storage::setAppFilesRoot(dir.filePath("app"));
    platform::state::ServiceScope run;
    TestHttpServer server;
    server.server().route("/clip.ogv", [&](const QHttpServerRequest&) {
        return QHttpServerResponse("video/ogg", bytes);
    });
    IntroVideo view(server.url("/clip.ogv"), new QGraphicsWidget);
    view.resize(320, 320);
    QElapsedTimer t;
    t.start();
    while (!view.isReady() && t.elapsed() < 15000 && !(view.video() && view.video()->hasFailed()))
        QTest::qWait(20);
    ASSERT_TRUE(view.isReady());
    EXPECT_NEAR(view.video()->aspectRatio(), 160.0 / 90.0, 0.01);

    // Frames keep coming after the clip's 25 have played (a loaded machine may be slow).
    int frames = 0;
    QObject::connect(view.video()->player(), &VideoPlayer::frameReady, [&] { ++frames; });
    t.restart();
    while (frames <= 30 && t.elapsed() < 10000)
        QTest::qWait(20);
    EXPECT_GT(frames, 30);
    // Well past the clip's second, a clip played once would have stopped.
    QTest::qWait(std::max<int>(0, 2000 - int(t.elapsed())));
    EXPECT_TRUE(view.video()->player()->isPlaying());
    EXPECT_FALSE(view.video()->hasFailed());
    EXPECT_FALSE(view.fallback()->isVisible());
}
