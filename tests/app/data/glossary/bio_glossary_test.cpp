#include "app/data/glossary/bio_glossary.h"

#include "app/core/json/json_errors.h"

#include <QFile>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::glossary {
namespace {

QString q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

QStringList ids(const BioGlossary& g)
{
    QStringList out;
    for (const GlossaryTerm& t : g.terms())
        out << t.id;
    return out;
}

// One small file with one of each content problem; the warnings come in the order found.
TEST(BioGlossaryParse, EveryContentProblemIsCorrectedAndReported)
{
    const QString glossary = q(uR"([
        "not an object",
        {"id": "a", "term": "Алим", "def": "жимс", "level": "S", "topics": ["bio-topic-1-1"]},
        {"id": "", "term": "b", "def": "x"},
        {"id": "a", "term": "Алим 2", "def": "давхар", "level": "S", "topics": ["bio-topic-1-1"]},
        {"id": 42, "term": "Бөөм", "def": "d", "level": "s",
         "topics": [" bio-topic-3-12 ", "", 5]},
        {"id": 42.0, "term": "Ангилал", "def": "d", "topics": ["bio-topic-9-9"], "minAge": 12.9},
        {"id": "c", "term": "Вакуоль", "def": "d", "level": "D", "see": ["a", "c", "a", "zz"],
         "minAge": "12"}
    ])");
    const QString topics = q(uR"([{"_id": "bio-topic-1-1"}, {"id": "bio-topic-3-12", "title": "Эс"}])");
    const BioGlossary g = BioGlossary::parse(glossary, std::nullopt, topics);
    const QStringList expected = {
        q(u"#0: объект биш"),
        q(u"#2 (): id, term эсвэл def хоосон — алгассан"),
        q(u"a: давхардсан id — хоёр дахийг алгассан"),
        q(u"42: танихгүй түвшин «s» — Дунд гэж үзэв"),
        q(u"42.0: танихгүй түвшин «null» — Дунд гэж үзэв"),
        q(u"c: сэдэвгүй"),
        q(u"c: see → c, zz (байхгүй эсвэл өөрөө) — хассан"),
        q(u"файлын дараалал монгол цагаан толгойноос 2 байрлалд зөрсөн (дэлгэц дахин эрэмбэлнэ)"),
        q(u"42.0: сэдэв bio-topic-9-9 topics.json-д алга"),
    };
    EXPECT_EQ(g.warnings(), expected);
    EXPECT_EQ(ids(g), (QStringList{"a", "42.0", "42", "c"}));

    const GlossaryTerm* first = g.find(QStringLiteral("a"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->term, q(u"Алим"));  // the first of two equal ids stays
    const GlossaryTerm* number = g.find(QStringLiteral("42"));
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->level, GlossaryLevel::medium);
    EXPECT_EQ(number->topics, QStringList{"bio-topic-3-12"});
    EXPECT_EQ(number->groupNumbers, std::vector<int>{3});
    const GlossaryTerm* whole = g.find(QStringLiteral("42.0"));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->minAge, 12);
    const GlossaryTerm* c = g.find(QStringLiteral("c"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->minAge, std::nullopt);  // a text is no age
    EXPECT_EQ(c->see, (QStringList{"a", "a"}));
    EXPECT_EQ(c->debugText(), q(u"GlossaryTerm(c, Вакуоль)"));
}

TEST(BioGlossaryParse, TopLevelAndBrokenTexts)
{
    const BioGlossary object = BioGlossary::parse(QStringLiteral("{}"));
    EXPECT_TRUE(object.isEmpty());
    EXPECT_EQ(object.warnings(), QStringList{q(u"glossary.json: дээд түвшин нь жагсаалт биш")});
    EXPECT_THROW(BioGlossary::parse(QStringLiteral("[")), DataFormatError);
    EXPECT_THROW(BioGlossary::parse(QStringLiteral("[]"), QStringLiteral("{"), std::nullopt),
                 DataFormatError);
    EXPECT_THROW(BioGlossary::parse(QStringLiteral("[]"), std::nullopt, QStringLiteral("nope")),
                 DataFormatError);
}

TEST(BioGlossaryParse, HeadwordAndQualifier)
{
    struct Case {
        const char16_t* term;
        const char16_t* headword;
        std::optional<QString> qualifier;
    };
    const Case cases[] = {
        {u"Эс (ургамал)", u"Эс", q(u"ургамал")},
        {u"Эс\u00A0(ургамал)", u"Эс", q(u"ургамал")},  // a no-break space is white space
        {u"Эс  ( амьтан )  ", u"Эс", q(u"амьтан")},
        {u"A (b) (c)", u"A (b)", QStringLiteral("c")},
        {u"A ()", u"A", QString()},
        {u"Эс", u"Эс", std::nullopt},
        {u"(эс)", u"(эс)", std::nullopt},
        {u"Эс (а(б))", u"Эс (а(б))", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.term).toStdString());
        const GlossaryTerm t = GlossaryTerm::make("x", q(c.term), "d", GlossaryLevel::basic, {}, {},
                                                  {}, std::nullopt, false);
        EXPECT_EQ(t.headword, q(c.headword));
        EXPECT_EQ(t.qualifier, c.qualifier);
    }
}

TEST(BioGlossaryParse, EqualKeysOrderByTextThenFile)
{
    const BioGlossary g = BioGlossary::parse(q(uR"([
        {"id": "low", "term": "эс", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]},
        {"id": "up", "term": "Эс", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]},
        {"id": "same2", "term": "ус", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]},
        {"id": "same1", "term": "ус", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]}
    ])"));
    EXPECT_EQ(ids(g), (QStringList{"same2", "same1", "up", "low"}));
}

QString fixture(const char* name)
{
    QFile f(QStringLiteral(ZIRVEL_SOURCE_DIR "/tests/app/data/glossary/fixtures/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

TEST(BioGlossaryParse, SampleGlossaryOrderSensesTopicsAndGroups)
{
    const BioGlossary g =
        BioGlossary::parse(fixture("glossary.json"), fixture("groups.json"), fixture("topics.json"));
    ASSERT_EQ(g.terms().size(), 43u);
    EXPECT_FALSE(g.isLatin());
    const QStringList order = ids(g);
    const auto before = [&](const char* a, const char* b) {
        return order.indexOf(QLatin1String(a)) < order.indexOf(QLatin1String(b));
    };
    EXPECT_TRUE(before("es-hana", "es-huvaagdal"));
    EXPECT_TRUE(before("us", "us-hair"));
    EXPECT_TRUE(before("us-hair", "phage"));
    EXPECT_TRUE(before("ovog", "uvs"));
    EXPECT_TRUE(before("uvs", "parenchyma"));
    EXPECT_TRUE(before("parenchyma", "red-book"));  // Cyrillic, then the guillemet,
    EXPECT_TRUE(before("red-book", "3d"));          // then digits
    EXPECT_TRUE(before("3d", "dna"));               // then Latin letters
    EXPECT_EQ(g.find("dna")->letter, q(u"Латин үсэг, тоо"));
    EXPECT_EQ(g.find("yos")->letter, q(u"Ё"));
    EXPECT_EQ(g.find("uvs")->letter, q(u"Ө"));

    // Three senses of "Эс", in glossary order, for each of them; a lone headword has itself.
    const auto senses = g.sensesOf(*g.find("es-plant"));
    QStringList senseIds;
    for (const GlossaryTerm* t : senses)
        senseIds << t->id;
    EXPECT_EQ(senseIds, (QStringList{"es-animal", "es-micro", "es-plant"}));
    EXPECT_EQ(g.sensesOf(*g.find("es-animal")).size(), 3u);
    ASSERT_EQ(g.sensesOf(*g.find("us")).size(), 1u);
    EXPECT_EQ(g.sensesOf(*g.find("us"))[0]->id, QStringLiteral("us"));

    EXPECT_EQ(g.topicLabel("bio-topic-3-1"), q(u"3.1 Эсийн бүтэц"));
    EXPECT_EQ(g.topicLabel("bio-topic-03-12"), q(u"Сэдэв 3.12"));
    EXPECT_EQ(g.topicLabel("bio-top-growth"), QStringLiteral("bio-top-growth"));
    EXPECT_EQ(g.topics().at("bio-topic-3-1").slug, QStringLiteral("bio-3-1"));
    EXPECT_EQ(g.groups().at(15).minAge, 13);
    EXPECT_EQ(g.groups().size(), 21u);
    // The one topic the topics file lacks is reported, once per term that names it.
    EXPECT_EQ(g.warnings().filter(QStringLiteral("topics.json")),
              QStringList{q(u"yos: сэдэв bio-topic-20-2 topics.json-д алга")});
}

// Where a language writes the Latin abbreviation as its own word, the entry for the abbreviation
// is spelled as the term it points to: the list shows the word once, and links lead to the one
// kept. Terms spelled alike that do not point to each other stay apart.
TEST(BioGlossaryParse, AnEntrySpelledAsTheTermItPointsToGivesWayToIt)
{
    const BioGlossary g = BioGlossary::parse(q(uR"([
        {"id": "dna", "term": "DNA", "def": "abbreviation", "level": "D", "topics": ["bio-topic-1-1"], "see": ["dnh"]},
        {"id": "dnh", "term": "DNA ", "def": "the molecule", "level": "D", "topics": ["bio-topic-1-1"], "see": ["dna", "gene"]},
        {"id": "gene", "term": "gene", "def": "d", "level": "S", "topics": ["bio-topic-1-1"], "see": ["dna"]},
        {"id": "key1", "term": "key", "def": "one", "level": "S", "topics": ["bio-topic-1-1"]},
        {"id": "key2", "term": "key", "def": "two", "level": "S", "topics": ["bio-topic-1-1"]}
    ])"));
    EXPECT_EQ(ids(g), (QStringList{"dnh", "gene", "key1", "key2"}));
    EXPECT_EQ(g.find("dnh")->see, QStringList{"gene"});
    EXPECT_EQ(g.find("gene")->see, QStringList{"dnh"});

    for (const char* code : {"en", "de", "pl", "sv", "ru"}) {
        SCOPED_TRACE(code);
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/%1/bio/glossary.json").arg(QLatin1String(code)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const BioGlossary shipped = BioGlossary::parse(QString::fromUtf8(file.readAll()));
        QStringList terms;
        for (const GlossaryTerm& t : shipped.terms())
            terms << t.term.trimmed().toLower();
        EXPECT_EQ(terms.size(), QSet<QString>(terms.begin(), terms.end()).size()) << terms.join(", ").toStdString();
    }
}

// A plural of the term's own word ("alleles", «аллели», "Allele", «аллельдер»): the term, or the
// term without its soft sign, followed by a plural ending of one of the app's languages.
bool isPluralOfTerm(const QString& also, const QString& term)
{
    static const QStringList endings{QStringLiteral("s"),   QStringLiteral("es"),  QStringLiteral("e"),
                                     QStringLiteral("er"),  QStringLiteral("en"),  QStringLiteral("lar"),
                                     QStringLiteral("ler"), q(u"и"),               q(u"ы"),
                                     q(u"дер"),             q(u"дар"),             q(u"тер"),
                                     q(u"тар"),             q(u"лер"),             q(u"лар"),
                                     q(u"ууд"),             q(u"үүд")};
    const QString a = also.trimmed().toLower();
    const QString t = term.trimmed().toLower();
    QStringList stems{t};
    if (t.endsWith(u'ь'))
        stems << t.chopped(1);
    for (const QString& stem : stems)
        for (const QString& ending : endings)
            if (a == stem + ending)
                return true;
    return false;
}

// "Also written" names other spellings of a term; a plural is the same spelling in another form.
TEST(BioGlossaryParse, NoShippedOtherSpellingIsThePluralOfTheTerm)
{
    EXPECT_TRUE(isPluralOfTerm(QStringLiteral("alleles"), QStringLiteral("Allele")));
    EXPECT_TRUE(isPluralOfTerm(q(u"аллели"), q(u"Аллель")));
    EXPECT_FALSE(isPluralOfTerm(QStringLiteral("chlorophyll a"), QStringLiteral("Chlorophyll")));
    EXPECT_FALSE(isPluralOfTerm(QStringLiteral("mitosis"), QStringLiteral("Mitos")));
    for (const char* code : {"", "ru/", "kk/", "uz/", "ky/", "en/", "de/", "fr/", "es/", "pl/", "sv/"}) {
        SCOPED_TRACE(code);
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/%1bio/glossary.json").arg(QLatin1String(code)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const BioGlossary shipped = BioGlossary::parse(QString::fromUtf8(file.readAll()));
        for (const GlossaryTerm& t : shipped.terms())
            for (const QString& also : t.also)
                EXPECT_FALSE(isPluralOfTerm(also, t.term)) << t.term.toStdString() << " / " << also.toStdString();
    }
}

TEST(BioGlossaryParse, CompanionFiles)
{
    const QString one = q(uR"([{"id": "a", "term": "эс", "def": "d", "level": "S",
                                "topics": ["bio-topic-1-1", "x"]}])");
    EXPECT_TRUE(BioGlossary::parse(one).warnings().isEmpty());  // no topics file, no check
    EXPECT_EQ(BioGlossary::parse(one, std::nullopt, QStringLiteral("{}")).warnings().size(), 2);
    const BioGlossary g = BioGlossary::parse(
        one,
        q(uR"([{"order": "3", "title": "text"}, {"_id": null, "id": "g3", "order": 3, "title": "A"},
               {"order": 3.7, "title": "B", "minAge": 12.5}, 7])"),
        q(uR"([{"_id": "bio-topic-1-1", "slug": "s"}, {"_id": "bio-topic-1-1", "title": "T"},
               {"id": "bio-topic-2-1", "slug": {"current": "c"}}, {"_id": "bad"}])"));
    ASSERT_EQ(g.groups().size(), 1u);
    EXPECT_EQ(g.groups().at(3).title, QStringLiteral("B"));  // the later one wins
    EXPECT_EQ(g.groups().at(3).minAge, 12);
    EXPECT_EQ(g.topics().at("bio-topic-1-1").slug, std::nullopt);
    EXPECT_EQ(g.topics().at("bio-topic-2-1").slug, QStringLiteral("c"));
    EXPECT_EQ(g.topics().size(), 2u);
}

TEST(BioGlossaryParse, LatinGlossaryIsNotReportedAsOutOfOrder)
{
    const BioGlossary g = BioGlossary::parse(q(uR"([
        {"id": "z", "term": "zygote", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]},
        {"id": "a", "term": "allele", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]},
        {"id": "n", "term": "3D", "def": "d", "level": "S", "topics": ["bio-topic-1-1"]}
    ])"));
    EXPECT_TRUE(g.isLatin());
    EXPECT_TRUE(g.warnings().isEmpty());
    EXPECT_EQ(ids(g), (QStringList{"n", "a", "z"}));  // digits rank before Latin letters
    EXPECT_EQ(g.find("n")->letter, q(u"Тоо, тэмдэг"));
    EXPECT_EQ(g.find("a")->letter, QStringLiteral("A"));
}

}  // namespace
}  // namespace zirvel::glossary
