#include "app/core/content/content_files.h"
#include "app/core/content/content_manifest.h"
#include "app/core/content/content_state_json.h"
#include "app/core/content/subject_pack.h"
#include "content_fixture.h"

#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {
const std::string kHash(64, 'a');

boost::json::value baseManifest(const std::string& files)
{
    return boost::json::parse(R"({"schema":3,"publishedAt":"2026-02-01T00:00:00Z",)"
                              R"("base":"https://cdn.example/c/","files":)"
                              + files + "}");
}

boost::json::value packManifest(const std::string& subject, const std::string& files,
                                const std::string& publishedAt = "2026-02-01T00:00:00Z",
                                int schema = 3)
{
    return boost::json::parse(R"({"subject":")" + subject + R"(","schema":)"
                              + std::to_string(schema) + R"(,"publishedAt":")" + publishedAt
                              + R"(","base":"https://cdn.example/c/","files":)" + files + "}");
}

std::string entry(const std::string& key, const std::string& value)
{
    return "{\"" + key + "\":" + value + "}";
}
}  // namespace

TEST(ContentManifest, OneBadEntryRejectsTheWholeManifest)
{
    const std::string ok = "[\"" + kHash + "\",10,\"a.json\"]";
    EXPECT_TRUE(ContentManifest::parse(baseManifest(entry("assets/data/a.json", ok))));

    struct Case {
        const char* why;
        std::string files;
    };
    const std::vector<Case> rejected = {
        {"key outside assets/", entry("data/a.json", ok)},
        {"key with ..", entry("assets/../secret", ok)},
        {"hash in upper case", entry("assets/a", "[\"" + std::string(64, 'A') + "\",1,\"a\"]")},
        {"short hash", entry("assets/a", "[\"" + std::string(63, 'a') + "\",1,\"a\"]")},
        {"negative size", entry("assets/a", "[\"" + kHash + "\",-1,\"a\"]")},
        {"fractional size", entry("assets/a", "[\"" + kHash + "\",1.5,\"a\"]")},
        {"name with /", entry("assets/a", "[\"" + kHash + "\",1,\"x/a\"]")},
        {"empty name", entry("assets/a", "[\"" + kHash + "\",1,\"\"]")},
        {"two elements", entry("assets/a", "[\"" + kHash + "\",1]")},
        {"size above the download limit",
         entry("assets/a",
               "[\"" + kHash + "\"," + std::to_string(kMaxDownloadBytes + 1) + ",\"a\"]")},
        {"size near INT64_MAX", entry("assets/a", "[\"" + kHash + "\",9223372036854775807,\"a\"]")},
        {"size above INT64_MAX",
         entry("assets/a", "[\"" + kHash + "\",18446744073709551615,\"a\"]")},
        {"size as a huge fraction", entry("assets/a", "[\"" + kHash + "\",1e300,\"a\"]")},
    };
    for (const auto& c : rejected)
        EXPECT_FALSE(ContentManifest::parse(baseManifest(c.files))) << c.why;

    EXPECT_FALSE(ContentManifest::parse(boost::json::parse(
        R"({"schema":2,"publishedAt":"2026-02-01T00:00:00Z","base":"x","files":{}})")));
    EXPECT_FALSE(ContentManifest::parse(
        boost::json::parse(R"({"schema":3,"publishedAt":"soon","base":"x","files":{}})")));
}

TEST(ContentManifest, SizesSumWithoutWrapping)
{
    const std::string atLimit =
        "[\"" + kHash + "\"," + std::to_string(kMaxDownloadBytes) + ",\"a.json\"]";
    const auto one = ContentManifest::parse(baseManifest(entry("assets/a", atLimit)));
    ASSERT_TRUE(one);
    EXPECT_EQ(totalSize(one->files), kMaxDownloadBytes);

    // Files a caller puts together itself: the sum saturates instead of wrapping negative.
    PackFiles files;
    for (int i = 0; i < 3; ++i)
        files.emplace_back(QString::number(i), PackFile{QString(), INT64_MAX / 2, "f", false});
    EXPECT_EQ(totalSize(files), INT64_MAX);
    EXPECT_GT(totalSize(files), kMaxDownloadBytes);
}

TEST(ContentState, BootCountsAreBroughtIntoRange)
{
    const struct {
        const char* count;
        qint64 expected;
    } rows[] = {
        {"3", 3},           {"-4", 0},     {"2.7", 2},        {"-2.7", 0},
        {"1e300", 1 << 30}, {"-1e300", 0}, {"1e32", 1 << 30}, {"18446744073709551615", 1 << 30},
        {"\"7\"", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        const auto state = boost::json::parse(
            std::string(R"({"boot":{"publishedAt":"2026-02-01T00:00:00Z","count":)") + row.count
            + "}}");
        EXPECT_EQ(content_state::previousCount(state.as_object(), "2026-02-01T00:00:00Z"),
                  row.expected);
    }
}

TEST(ContentManifest, GzipFlagOnlyForOne)
{
    const auto m = ContentManifest::parse(baseManifest(R"({"assets/a":[")" + kHash
                                                       + R"(",1,"a"],"assets/b":[")" + kHash
                                                       + R"(",1,"b",1,"x"],)"
                                                         R"("assets/c":[")"
                                                       + kHash + R"(",1,"c",2]})"));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->files.size(), 3u);
    EXPECT_FALSE(m->files[0].second.gzip);
    EXPECT_TRUE(m->files[1].second.gzip);
    EXPECT_FALSE(m->files[2].second.gzip);
    EXPECT_EQ(m->files[0].first, "assets/a");  // manifest order
}

TEST(SubjectPack, ScopeOfBiology)
{
    const Subject bio = subjectById("bio");
    const std::string e = "[\"" + kHash + "\",5,\"f\"]";
    const auto pack = SubjectPack::parse(
        packManifest("bio", "{\"assets/data/bio/topics.json\":" + e
                                + ",\"assets/images/bio/d.webp\":" + e
                                + ",\"assets/data/ru/bio/topics.json\":" + e
                                + ",\"assets/data/topics.json\":" + e
                                + ",\"assets/data/eng/bio/topics.json\":" + e + "}"),
        bio);
    ASSERT_TRUE(pack);
    std::vector<QString> paths;
    for (const auto& [path, file] : pack->files)
        paths.push_back(path);
    EXPECT_EQ(paths,
              (std::vector<QString>{"assets/data/bio/topics.json", "assets/images/bio/d.webp",
                                    "assets/data/ru/bio/topics.json"}));

    EXPECT_FALSE(SubjectPack::parse(packManifest("chem", "{}"), bio));
    EXPECT_FALSE(SubjectPack::parse(packManifest("bio", "{}", "not a date"), bio));
    // An invalid entry rejects the pack even outside the scope.
    EXPECT_FALSE(SubjectPack::parse(
        packManifest("bio", "{\"assets/data/x.json\":[\"" + kHash + "\",-1,\"f\"]}"), bio));
    const auto schema4 =
        SubjectPack::parse(packManifest("bio", "{}", "2026-02-01T00:00:00Z", 4), bio);
    ASSERT_TRUE(schema4);
    EXPECT_EQ(schema4->schema, 4);
    // The base subject has no scope.
    const auto chem = SubjectPack::parse(
        packManifest("chem", "{\"assets/data/bio/topics.json\":" + e + "}"), subjectById("chem"));
    ASSERT_TRUE(chem);
    EXPECT_TRUE(chem->files.empty());
}

TEST(SubjectPack, IdIsTheStartOfTheTextDigest)
{
    const QByteArray text = R"({"subject":"bio"})";
    const QString id = packIdOf(text);
    EXPECT_EQ(id, content_test::sha256sum(text).left(24));
    EXPECT_TRUE(isValidPackId(id));
    EXPECT_FALSE(isValidPackId(id.left(15)));
    EXPECT_FALSE(isValidPackId(id.toUpper()));
    EXPECT_FALSE(isValidPackId("../../etc/passwd"));
}

TEST(ContentManifest, BaseMustLieUnderTheCdnPrefix)
{
    setContentCdnPrefix("https://cdn.example/c/");
    EXPECT_TRUE(baseAllowed("https://cdn.example/c/v1/"));
    EXPECT_FALSE(baseAllowed("https://cdn.example/c/v1"));
    EXPECT_FALSE(baseAllowed("https://evil.example/c/v1/"));
    EXPECT_FALSE(baseAllowed("https://cdn.example/"));
}

TEST(ContentManifest, QueryNamesOnlyBundledNonBaseSubjects)
{
    auto query = manifestQuery("en", kSubjects);
    EXPECT_EQ(query,
              (platform::http::QueryParams{{"subject", "chem"}, {"schema", "3"}, {"lang", "en"}}));
    Subject geo = subjectById("bio");
    geo.id = "geo";
    geo.downloadable = false;
    geo.packSchema = 2;
    query = manifestQuery("mn", {kSubjects[0], geo, kSubjects[1]});
    ASSERT_EQ(query.size(), 4u);
    EXPECT_EQ(query[3], (std::pair<QString, QString>{"with", "geo:2"}));
}

TEST(ContentFiles, GunzipIsCappedAtTheDeclaredSize)
{
    const QByteArray plain(5000, 'q');
    const QByteArray packed = content_test::gzipped(plain);
    EXPECT_EQ(gunzip(packed, plain.size()), plain);
    try {
        gunzip(packed, plain.size() - 1);
        ADD_FAILURE() << "inflated past its size";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "hash mismatch");
    }
    EXPECT_THROW(gunzip(packed.left(packed.size() / 2), plain.size()), std::runtime_error);
    EXPECT_THROW(gunzip("not gzip at all", 100), std::runtime_error);
}
