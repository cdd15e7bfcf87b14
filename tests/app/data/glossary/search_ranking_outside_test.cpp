// Outside check of the search rankings: a standard-library Python transcription of the text
// forms, the glossary search and the global scoring (tests/peers/search_ranking.py) ranks a list
// of queries over the generated glossary and a sample global index, and must agree hit for hit.
// The queries are headwords, their first three letters and their Latin spelling from ICU's
// Mongolian-Latin (BGN) transliteration.
#include "app/core/search/global_search.h"
#include "app/data/glossary/glossary_search.h"

#include "support/generated_glossary.h"
#include "support/outside_peer.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::glossary {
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

TEST(SearchRankingOutside, PythonTranscriptionAgreesHitForHit)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    const QString uconv = QStringLiteral("/usr/bin/uconv");
    ZIRVEL_REQUIRE_PEER(QFile::exists(python), "/usr/bin/python3");
    ZIRVEL_REQUIRE_PEER(QFile::exists(uconv), "uconv (icu-devtools)");

    const auto glossary =
        std::make_shared<const BioGlossary>(BioGlossary::parse(test_support::generatedGlossaryJson()));
    const GlossarySearchIndex index(glossary);

    // The sample global index: every 10th term as a term entry, and pages and elements.
    std::vector<search::SearchEntry> entries;
    QJsonArray entryJson;
    const auto addEntry = [&](search::SearchKind kind, const char* kindName, const QString& id,
                              const QString& title, const QStringList& extra = {},
                              std::optional<QString> symbol = {}, std::optional<QString> number = {}) {
        search::SearchEntry e;
        e.kind = kind;
        e.id = id;
        e.title = title;
        e.symbol = symbol;
        e.number = number;
        e.derive(extra);
        entries.push_back(e);
        QJsonObject o{{"kind", kindName}, {"id", id}, {"title", title},
                      {"extra", QJsonArray::fromStringList(extra)}};
        if (symbol)
            o.insert("symbol", *symbol);
        if (number)
            o.insert("number", *number);
        entryJson.append(o);
    };
    addEntry(search::SearchKind::page, "page", "periodic", QString::fromUtf16(u"Үелэх хүснэгт"),
             {QString::fromUtf16(u"Элемент")});
    addEntry(search::SearchKind::element, "element", "el-26", QString::fromUtf16(u"Төмөр"), {},
             QStringLiteral("Fe"), QStringLiteral("26"));
    addEntry(search::SearchKind::element, "element", "el-11", QString::fromUtf16(u"Натри"), {},
             QStringLiteral("Na"), QStringLiteral("11"));
    QJsonArray termJson;
    QStringList headwords;
    int i = 0;
    for (const GlossaryTerm& t : glossary->terms()) {
        termJson.append(QJsonObject{{"id", t.id}, {"term", t.term}, {"def", t.definition},
                                    {"also", QJsonArray::fromStringList(t.also)}});
        if (i % 10 == 0)
            addEntry(search::SearchKind::term, "term", t.id, t.term, t.also);
        if (i % 60 == 0)
            headwords << t.headword;
        ++i;
    }
    const QStringList latin = run(uconv, {QStringLiteral("-x"), QStringLiteral("mn-mn_Latn/BGN")},
                                  headwords.join(QLatin1Char('\n')).toUtf8() + "\n")
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(latin.size(), headwords.size());
    QStringList queries;
    for (int k = 0; k < headwords.size(); ++k)
        queries << headwords[k] << headwords[k].left(3) << latin[k];
    queries << QStringLiteral("26") << QStringLiteral("Fe") << QStringLiteral("fe")
            << QString::fromUtf16(u"элемент") << QStringLiteral("?!") << QString::fromUtf16(u"ба мо");

    const QJsonObject input{{"glossary", termJson}, {"entries", entryJson},
                            {"queries", QJsonArray::fromStringList(queries)}};
    const QString output = run(python, {QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/peers/search_ranking.py")},
                               QJsonDocument(input).toJson(QJsonDocument::Compact));
    const QJsonObject peer = QJsonDocument::fromJson(output.toUtf8()).object();
    ASSERT_FALSE(peer.isEmpty());

    const search::SearchIndex global(entries);
    int compared = 0;
    for (const QString& query : queries) {
        SCOPED_TRACE(query.toStdString());
        QJsonArray ours;
        for (const GlossaryHit& h : index.search(query, {}))
            ours.append(QJsonArray{h.term->id, h.score});
        ASSERT_EQ(ours, peer.value("glossary").toObject().value(query).toArray());
        QJsonArray oursGlobal;
        for (const search::SearchSection& s : global.search(query, std::nullopt)) {
            for (const search::SearchHit& h : s.hits)
                oursGlobal.append(QJsonArray{h.entry->id, h.score});
        }
        ASSERT_EQ(oursGlobal, peer.value("global").toObject().value(query).toArray());
        compared += int(ours.size() + oursGlobal.size());
    }
    EXPECT_GT(compared, 1000);
}

}  // namespace
}  // namespace zirvel::glossary
