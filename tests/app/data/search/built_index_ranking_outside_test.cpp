// Outside check of the global search over the index as the app builds it: the shipped catalogue
// of both subjects, the periodic table, the biology glossary and the fixed pages go through the
// index builder, the built entries are dumped as JSON, and a standard-library Python transcription
// of the scoring (tests/peers/search_ranking.py) ranks a list of queries over that dump. Both must
// agree hit for hit. The queries are titles, their first three letters and the Latin spelling of
// the Mongolian ones from ICU's Mongolian-Latin (BGN) transliteration.
#include "app/core/search/global_search.h"
#include "app/data/glossary/bio_glossary.h"
#include "app/data/glossary/glossary_search.h"
#include "app/data/search/search_index_builder.h"

#include "support/outside_peer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::search {
namespace {

QString run(const QString& program, const QStringList& args, const QByteArray& input)
{
    QProcess p;
    p.start(program, args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(240000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString asset(const char* path)
{
    QFile f(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/") + QString::fromLatin1(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(f.readAll());
}

std::string text(const QJsonArray& a)
{
    return QJsonDocument(a).toJson(QJsonDocument::Compact).toStdString();
}

template <typename Record>
void readRows(const char* path, const QString& subject, std::vector<Record>& out)
{
    const boost::json::value rows = boost::json::parse(asset(path).toStdString());
    for (const boost::json::value& row : rows.as_array())
        out.push_back(Record::fromJson(row.as_object(), subject));
}

TEST(SearchRankingOutside, PythonTranscriptionAgreesOverTheBuiltIndex)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString uconv = QStringLiteral("/usr/bin/uconv");
    ZIRVEL_REQUIRE_PEER(QFile::exists(python), "/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(QFile::exists(uconv), "uconv (icu-devtools)");

    const glossary::BioGlossary glossary = glossary::BioGlossary::parse(asset("bio/glossary.json"));
    ASSERT_GT(glossary.terms().size(), 30u);
    SearchIndexInputs in;
    in.language = QStringLiteral("mn");
    in.subjects = kSubjects;
    in.visibleSubjects = {QStringLiteral("chem"), QStringLiteral("bio")};
    in.multiSubject = true;
    in.currentSubject = QStringLiteral("chem");
    readRows("groups.json", QStringLiteral("chem"), in.groups);
    readRows("bio/groups.json", QStringLiteral("bio"), in.groups);
    readRows("topics.json", QStringLiteral("chem"), in.topics);
    readRows("bio/topics.json", QStringLiteral("bio"), in.topics);
    readRows("activities.json", QStringLiteral("chem"), in.activities);
    readRows("bio/activities.json", QStringLiteral("bio"), in.activities);
    readRows("simulators.json", QStringLiteral("chem"), in.simulators);
    in.elements =
        readPeriodicTableText(asset("periodic_table.json"), ElementReading::tolerant).elements;
    ASSERT_EQ(in.elements.size(), 118u);
    in.glossary = &glossary;
    in.examAvailable = [](const QString&) { return true; };
    keepSearchExtraWords(true);
    const std::vector<SearchEntry> entries = buildSearchEntries(in);
    keepSearchExtraWords(false);
    std::map<SearchKind, int> perKind;
    for (const SearchEntry& e : entries)
        ++perKind[e.kind];
    // Every kind is in the index, so every bonus and field is exercised.
    for (SearchKind kind : kSearchKinds)
        EXPECT_GT(perKind[kind], 0) << searchKindName(kind).toStdString();

    // Queries: every 4th title whole and cut to three letters, the Latin spelling of the
    // Cyrillic ones, and the numbers, symbols and punctuation the scoring treats on their own.
    QStringList titles;
    for (size_t i = 0; i < entries.size(); i += 4)
        titles << entries[i].title;
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    QStringList mongolian;
    for (const QString& t : titles)
        if (t.contains(cyrillic))
            mongolian << t.simplified();
    const QStringList latin =
        run(uconv, {QStringLiteral("-x"), QStringLiteral("mn-mn_Latn/BGN")},
            mongolian.join(QLatin1Char('\n')).toUtf8() + "\n")
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(latin.size(), mongolian.size());
    QStringList queries;
    for (const QString& t : titles)
        queries << t << t.left(3);
    queries << latin;
    queries << QStringLiteral("26") << QStringLiteral("Fe") << QStringLiteral("fe")
            << QStringLiteral("8") << QStringLiteral("na") << QString::fromUtf16(u"элемент")
            << QString::fromUtf16(u"эс") << QString::fromUtf16(u"лаб") << QStringLiteral("?!")
            << QString::fromUtf16(u"ба мо") << QString::fromUtf16(u"дуэль");
    queries.removeDuplicates();

    QJsonArray termJson;
    for (const glossary::GlossaryTerm& t : glossary.terms())
        termJson.append(QJsonObject{{"id", t.id}, {"term", t.term}, {"def", t.definition},
                                    {"also", QJsonArray::fromStringList(t.also)}});
    // The index goes to the peer exactly as dumped.
    const QJsonArray dumped = QJsonDocument::fromJson(searchEntriesJson(entries)).array();
    ASSERT_EQ(dumped.size(), qsizetype(entries.size()));
    const QJsonObject input{{"glossary", termJson}, {"entries", dumped},
                            {"queries", QJsonArray::fromStringList(queries)}};
    const QString output =
        run(python, {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/peers/search_ranking.py")},
            QJsonDocument(input).toJson(QJsonDocument::Compact));
    const QJsonObject peer = QJsonDocument::fromJson(output.toUtf8()).object();
    ASSERT_FALSE(peer.isEmpty());

    const SearchIndex index(entries);
    const glossary::GlossarySearchIndex terms(
        std::make_shared<const glossary::BioGlossary>(glossary));
    int compared = 0;
    int queriesWithHits = 0;
    for (const QString& query : queries) {
        SCOPED_TRACE(query.toStdString());
        QJsonArray ours;
        for (const SearchSection& s : index.search(query, std::nullopt)) {
            for (const SearchHit& h : s.hits)
                ours.append(QJsonArray{h.entry->id, h.score});
        }
        ASSERT_EQ(text(ours), text(peer.value("global").toObject().value(query).toArray()));
        QJsonArray glossaryHits;
        for (const glossary::GlossaryHit& h : terms.search(query, {}))
            glossaryHits.append(QJsonArray{h.term->id, h.score});
        ASSERT_EQ(text(glossaryHits),
                  text(peer.value("glossary").toObject().value(query).toArray()));
        compared += int(ours.size() + glossaryHits.size());
        queriesWithHits += ours.isEmpty() ? 0 : 1;
    }
    RecordProperty("entries", int(entries.size()));
    RecordProperty("queries", int(queries.size()));
    RecordProperty("hits", compared);
    EXPECT_GT(compared, 500);
    EXPECT_GT(queriesWithHits, queries.size() * 3 / 4);
}

}  // namespace
}  // namespace zirvel::search
