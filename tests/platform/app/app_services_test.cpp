#include "platform/app/hashing.h"
#include "platform/app/image_picker.h"
#include "platform/app/lifecycle.h"
#include "platform/app/random.h"
#include "platform/app/system.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

using namespace platform::app;

TEST(Hashing, KnownDigestsAndBase64Url)
{
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // RFC 7636 example: the S256 challenge of a known verifier.
    EXPECT_EQ(base64Url(sha256("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk")),
              "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    const QByteArray raw("\xfb\xff\x00\x01", 4);
    EXPECT_EQ(base64Url(raw), "-_8AAQ");
    EXPECT_EQ(fromBase64Url("-_8AAQ"), raw);
    EXPECT_EQ(secureRandomBytes(32).size(), 32);
}

TEST(Hashing, StreamInAnyPiecesMatchesTheWholeDigest)
{
    QByteArray bytes(1 << 20, Qt::Uninitialized);
    SeededRandom random(5);
    for (char& c : bytes)
        c = char(random.nextInt(256));
    const QString whole =
        QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    Sha256Stream stream;
    for (const qsizetype piece : {qsizetype(1), qsizetype(63), qsizetype(64), qsizetype(65536)}) {
        for (qsizetype at = 0; at < bytes.size(); at += piece)
            stream.add(bytes.constData() + at, std::min(piece, bytes.size() - at));
        EXPECT_EQ(stream.resultHex(), whole) << "pieces of " << piece;
    }
    // After a result the stream starts over.
    stream.add(QByteArray("abc"));
    EXPECT_EQ(stream.resultHex(), sha256Hex("abc"));
    EXPECT_EQ(stream.resultHex(), sha256Hex(""));
}

TEST(Random, SameSeedSameSequenceAndRangesHold)
{
    SeededRandom a(42), b(42), c(43);
    std::vector<std::uint64_t> va, vb, vc;
    for (int i = 0; i < 5; ++i) {
        va.push_back(a.nextU64());
        vb.push_back(b.nextU64());
        vc.push_back(c.nextU64());
    }
    EXPECT_EQ(va, vb);
    EXPECT_NE(va, vc);
    // Pinned so a change of algorithm is noticed: stored seeds must keep their meaning.
    SeededRandom pinned(1);
    EXPECT_EQ(pinned.nextU64(), 0xb3f2af6d0fc710c5ULL);

    SeededRandom r(7);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const double d = r.nextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const auto n = r.intInRange(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LE(n, 3);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 6u);

    std::vector<int> items{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector<int> again = items;
    SeededRandom s1(99), s2(99);
    s1.shuffle(items);
    s2.shuffle(again);
    EXPECT_EQ(items, again);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(Random, ScriptedAndInjectedGenerators)
{
    ScriptedRandom scripted({0.1, 0.9, 0.5, 0.74});
    EXPECT_TRUE(scripted.nextBool());
    EXPECT_FALSE(scripted.nextBool());
    EXPECT_EQ(scripted.nextInt(4), 2);
    EXPECT_EQ(scripted.intInRange(1, 4), 3);
    EXPECT_EQ(scripted.draws(), 4);
    std::vector<int> items{1, 2, 3};
    setUnseededRandom(std::make_shared<ScriptedRandom>(std::vector<double>{0.0}));
    unseededRandom().shuffle(items);  // always picks position 0: a rotation
    EXPECT_EQ(items, (std::vector<int>{2, 3, 1}));
    setUnseededRandom(nullptr);
    // 64-bit seeds keep all their bits.
    SeededRandom a(42ULL * 100003 + (1ULL << 40)), b(42ULL * 100003);
    EXPECT_NE(a.nextU64(), b.nextU64());
}

TEST(ImagePicker, ScalesToFitAndEncodesJpeg)
{
    QImage big(1200, 900, QImage::Format_ARGB32);
    big.fill(Qt::transparent);
    const QByteArray jpeg = encodeForUpload(big);
    QBuffer buffer(const_cast<QByteArray*>(&jpeg));
    QImageReader reader(&buffer, "jpg");
    EXPECT_EQ(reader.size(), QSize(600, 450));
    const QImage decoded = QImage::fromData(jpeg, "JPG");
    // Transparent areas come out white, not black.
    EXPECT_GT(qGray(decoded.pixel(10, 10)), 240);

    QImage small(100, 50, QImage::Format_RGB32);
    small.fill(Qt::red);
    EXPECT_EQ(QImage::fromData(encodeForUpload(small), "JPG").size(), QSize(100, 50));
}

TEST(ImagePicker, PicksThroughTheChooserAndHandlesCancelAndJunk)
{
    QTemporaryDir dir;
    const QString png = dir.filePath("me.png");
    QImage(800, 800, QImage::Format_RGB32).save(png);
    const QString junk = dir.filePath("junk.png");
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not an image");
    f.close();

    struct Case {
        std::optional<QString> chosen;
        bool picked;
    };
    for (const Case& c : {Case{png, true}, Case{std::nullopt, false}, Case{junk, false}}) {
        setImageFileChooser([&] { return c.chosen; });
        std::optional<std::optional<PickedImage>> result;
        auto run = [](std::optional<std::optional<PickedImage>>* out) -> QCoro::Task<void> {
            *out = co_await pickImage();
        };
        run(&result);
        ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 2000));
        EXPECT_EQ(result->has_value(), c.picked);
        if (c.picked) {
            EXPECT_EQ((*result)->fileName, "me.png");
            EXPECT_EQ(QImage::fromData((*result)->jpeg, "JPG").size(), QSize(600, 600));
        }
    }
    setImageFileChooser(nullptr);
}

TEST(System, VersionLinksProcessesAndShare)
{
    EXPECT_EQ(appVersion(), "2.1.9");
    EXPECT_EQ(appBuildNumber(), 96);
    EXPECT_FALSE(executablePath().isEmpty());
    EXPECT_FALSE(deviceLocales().isEmpty());
    EXPECT_TRUE(isTestHarness());

    QList<QUrl> opened;
    setOpenUrlHandler([&](const QUrl& u) {
        opened << u;
        return true;
    });
    EXPECT_TRUE(openUrl(QUrl("https://example.org/f/abc")));
    EXPECT_FALSE(openUrl(QUrl("not a url with no scheme")));
    EXPECT_EQ(opened.size(), 1);
    setOpenUrlHandler(nullptr);

    QStringList started;
    setStartDetachedHandler([&](const QString& p, const QStringList& a) {
        started << p << a;
        return true;
    });
    EXPECT_TRUE(startDetached("/tmp/setup.exe", {"/VERYSILENT"}));
    EXPECT_EQ(started, QStringList({"/tmp/setup.exe", "/VERYSILENT"}));
    setStartDetachedHandler(nullptr);

    EXPECT_EQ(share("https://x/f/1", "Invite"), ShareOutcome::Copied);
    EXPECT_EQ(clipboardText(), "Invite\nhttps://x/f/1");
}

TEST(Lifecycle, ReportsPauseAndResumeOnce)
{
    auto& lifecycle = Lifecycle::instance();
    QSignalSpy paused(&lifecycle, &Lifecycle::paused);
    QSignalSpy resumed(&lifecycle, &Lifecycle::resumed);
    lifecycle.setState(LifecycleState::Paused);
    lifecycle.setState(LifecycleState::Paused);
    lifecycle.setState(LifecycleState::Resumed);
    EXPECT_EQ(paused.count(), 1);
    EXPECT_EQ(resumed.count(), 1);
    EXPECT_EQ(lifecycle.state(), LifecycleState::Resumed);
}
