// Whether a biology picture-puzzle duel can start depends on its twelve downloaded pictures.
#include "app/state/duel/duel_mode_offer.h"
#include "content_fixture.h"

using namespace zirvel;
using namespace content_test;

namespace {

class DuelPicturesTest : public ContentFixture {};

TEST_F(DuelPicturesTest, ABiologyPuzzleIsReadyOnlyOnceAllTwelvePicturesArePresent)
{
    writeBaseline("2026-01-01T00:00:00Z", {{"assets/data/topics.json", "built-in topics"}});
    auto store = start();
    const Subject bio = subjectById("bio");
    const QByteArray text =
        R"({"subject":"bio","schema":3,"publishedAt":"2026-03-01T00:00:00Z","base":"https://cdn.example/","files":{}})";
    SubjectPack pack = *SubjectPack::parse(boost::json::parse(text.toStdString()), bio);
    QStringList hashes;
    const QStringList ids = duelPuzzleImageIds("bio");
    ASSERT_EQ(ids.size(), 12);
    for (const QString& id : ids) {
        hashes << putBlob(id.toUtf8());
        pack.files.push_back({*puzzleAssetPath(id, "bio"), PackFile{hashes.back(), 10, id, false}});
    }
    for (int i = 0; i < 11; ++i)
        store->markBlob(hashes[i]);
    store->activatePack(bio, pack, text);
    EXPECT_TRUE(store->has("assets/images/bio/puzzles/bio-puzzle-01.jpg"));
    EXPECT_FALSE(duelAssetsReady(DuelMode::puzzle, "bio", *store)) << "one picture is missing";
    EXPECT_TRUE(duelAssetsReady(DuelMode::tug, "bio", *store));
    EXPECT_TRUE(duelAssetsReady(DuelMode::puzzle, "chem", *store));
    EXPECT_FALSE(duelAssetsReady(DuelMode::puzzle, "geo", *store)) << "no pictures known";

    store->markBlob(hashes[11]);
    store->activatePack(bio, pack, std::nullopt);
    EXPECT_TRUE(duelAssetsReady(DuelMode::puzzle, "bio", *store));
}

}  // namespace
