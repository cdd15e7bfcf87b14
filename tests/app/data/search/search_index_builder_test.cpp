#include "app/core/l10n/l10n_string.h"
#include "app/data/search/search_index_builder.h"
#include "app/data/search/search_pages.h"

#include <QFile>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

#include <algorithm>
#include <map>

namespace zirvel::search {
namespace {

QString q(const char16_t* s)
{
    return QString::fromUtf16(s);
}

const char16_t* kTerms = uR"([
    {"id": "chl", "term": "Хлорофилл", "def": "Ногоон пигмент.", "level": "S",
     "topics": ["bio-topic-6-1"], "also": ["Chlorophyll"]},
    {"id": "adult", "term": "Үр тогтолт", "def": "Эр, эм үр эс нийлэх.", "level": "G",
     "topics": ["bio-topic-15-1"], "minAge": 13}
])";

class SearchIndexBuild : public ::testing::Test {
protected:
    glossary::BioGlossary glossary = glossary::BioGlossary::parse(q(kTerms));

    SearchIndexInputs inputs(QStringList visible, const char* language = "mn") const
    {
        SearchIndexInputs in;
        in.language = QString::fromLatin1(language);
        in.visibleSubjects = std::move(visible);
        in.subjects = kSubjects;
        in.multiSubject = in.visibleSubjects.size() > 1;
        in.currentSubject = QStringLiteral("chem");
        Group g;
        g.id = QStringLiteral("g-bio");
        g.title = QStringLiteral("Эс");
        g.slug = QStringLiteral("es");
        g.subjectId = QStringLiteral("bio");
        in.groups.push_back(g);
        Topic t;
        t.id = QStringLiteral("t-bio");
        t.title = QStringLiteral("Эсийн бүтэц");
        t.slug = QStringLiteral("es-butets");
        t.groupId = g.id;
        t.subjectId = QStringLiteral("bio");
        in.topics.push_back(t);
        Topic c = t;
        c.id = QStringLiteral("t-chem");
        c.title = QStringLiteral("Атом");
        c.slug = QStringLiteral("atom");
        c.groupId = QStringLiteral("missing");
        c.subjectId = QStringLiteral("chem");
        in.topics.push_back(c);
        in.elements = {{26, QStringLiteral("Fe"), QStringLiteral("Төмөр"), 4, 8,
                        QStringLiteral("transition")}};
        in.glossary = &glossary;
        in.examAvailable = [](const QString&) { return false; };
        return in;
    }

    static const SearchEntry* find(const std::vector<SearchEntry>& entries, SearchKind kind,
                                   const char* id)
    {
        for (const SearchEntry& e : entries)
            if (e.kind == kind && e.id == QLatin1String(id))
                return &e;
        return nullptr;
    }
};

TEST_F(SearchIndexBuild, ExamPagesAndTheExamDuelOnlyInMongolian)
{
    const QStringList both{QStringLiteral("chem"), QStringLiteral("bio")};
    const std::vector<SearchEntry> en = buildSearchEntries(inputs(both, "en"));
    SearchIndexInputs withExam = inputs(both, "mn");
    withExam.examAvailable = [](const QString& s) { return s == QLatin1String("bio"); };
    const std::vector<SearchEntry> mn = buildSearchEntries(withExam);
    for (const char* id : {"eesh", "eesh-contest", "eesh-plan", "eesh-bio"}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(find(en, SearchKind::page, id), nullptr);
        ASSERT_NE(find(mn, SearchKind::page, id), nullptr);
    }
    EXPECT_EQ(find(en, SearchKind::duel, "eesh"), nullptr);
    EXPECT_NE(find(mn, SearchKind::duel, "eesh"), nullptr);
    // With several subjects an exam page names the subject to switch to.
    EXPECT_EQ(find(mn, SearchKind::page, "eesh")->subject, QStringLiteral("chem"));
    EXPECT_EQ(find(mn, SearchKind::page, "eesh-bio")->subject, QStringLiteral("bio"));
    // The biology exam needs biology's exam practice.
    EXPECT_EQ(find(buildSearchEntries(inputs(both, "mn")), SearchKind::page, "eesh-bio"), nullptr);
}

TEST_F(SearchIndexBuild, BiologyPagesGroupsAndTermsFollowTheVisibleSubjects)
{
    const std::vector<SearchEntry> chem = buildSearchEntries(inputs({QStringLiteral("chem")}));
    EXPECT_FALSE(std::any_of(chem.begin(), chem.end(), [](const SearchEntry& e) {
        return e.kind == SearchKind::term || e.id.startsWith(QLatin1String("bio")) ||
               e.id == QLatin1String("g-bio") || e.id == QLatin1String("t-bio");
    }));
    EXPECT_NE(find(chem, SearchKind::topic, "t-chem"), nullptr);
    EXPECT_NE(find(chem, SearchKind::element, "26"), nullptr);

    const std::vector<SearchEntry> bio = buildSearchEntries(inputs({QStringLiteral("bio")}));
    EXPECT_EQ(std::count_if(bio.begin(), bio.end(),
                            [](const SearchEntry& e) { return e.id.startsWith(QLatin1String("bio-")); }),
              7);  // six labs and the glossary page
    EXPECT_EQ(find(bio, SearchKind::topic, "t-bio")->subtitle, QStringLiteral("Эс"));
    const SearchEntry* term = find(bio, SearchKind::term, "chl");
    ASSERT_NE(term, nullptr);
    EXPECT_EQ(term->route, QStringLiteral("/glossary?t=chl"));
    EXPECT_EQ(term->subtitle, QStringLiteral("Ногоон пигмент."));
}

TEST_F(SearchIndexBuild, PagesWhoseRouteIsNotBuiltAreLeftOut)
{
    SearchIndexInputs in = inputs({QStringLiteral("chem"), QStringLiteral("bio")});
    in.pageBuilt = [](const QString& route) { return !route.startsWith(QLatin1String("/labs")); };
    const std::vector<SearchEntry> entries = buildSearchEntries(in);
    for (const char* id : {"labs", "soda-lab", "secret-ink-lab", "bio-yeast"})
        EXPECT_EQ(find(entries, SearchKind::page, id), nullptr) << id;
    EXPECT_NE(find(entries, SearchKind::page, "periodic"), nullptr);
    // A page that opens no route (the language sheet) is no link to a page.
    EXPECT_NE(find(entries, SearchKind::page, "language"), nullptr);
    EXPECT_NE(find(entries, SearchKind::page, "bio-glossary"), nullptr);
}

TEST_F(SearchIndexBuild, ActivitiesNoOneCanFinishAreLeftOut)
{
    SearchIndexInputs in = inputs({QStringLiteral("chem")});
    Activity quiz;
    quiz.id = QStringLiteral("act-quiz");
    quiz.title = QStringLiteral("Атомын сорил");
    quiz.topicId = QStringLiteral("t-chem");
    quiz.subjectId = QStringLiteral("chem");
    Activity notes = quiz;
    notes.id = QStringLiteral("act-notes");
    notes.title = QStringLiteral("Атомын тэмдэглэл");
    notes.playable = false;
    in.activities = {quiz, notes};
    const std::vector<SearchEntry> entries = buildSearchEntries(in);
    EXPECT_NE(find(entries, SearchKind::activity, "act-quiz"), nullptr);
    EXPECT_EQ(find(entries, SearchKind::activity, "act-notes"), nullptr);
}

TEST_F(SearchIndexBuild, AgeHiddenTermsAreLeftOut)
{
    SearchIndexInputs in = inputs({QStringLiteral("bio")});
    EXPECT_NE(find(buildSearchEntries(in), SearchKind::term, "adult"), nullptr);
    in.viewer = MinAgeViewer{AgeBand::under13, std::nullopt};
    EXPECT_EQ(find(buildSearchEntries(in), SearchKind::term, "adult"), nullptr);
    EXPECT_NE(find(buildSearchEntries(in), SearchKind::term, "chl"), nullptr);
}

TEST_F(SearchIndexBuild, SeveralSubjectsNameTheSubjectInSubtitles)
{
    const std::vector<SearchEntry> both =
        buildSearchEntries(inputs({QStringLiteral("chem"), QStringLiteral("bio")}));
    const QString bioTitle = tr(subjectById(QStringLiteral("bio")).title);
    const QString chemTitle = tr(subjectById(QStringLiteral("chem")).title);
    EXPECT_EQ(find(both, SearchKind::topic, "t-bio")->subtitle, bioTitle + QStringLiteral(" · Эс"));
    // A topic whose group is unknown shows the subject alone.
    EXPECT_EQ(find(both, SearchKind::topic, "t-chem")->subtitle, chemTitle);
    EXPECT_EQ(find(both, SearchKind::page, "groups")->image,
              subjectById(QStringLiteral("chem")).iconAsset);
}

// A hit without its picture shows a sign of its own subject: chemistry's topic the test tube,
// biology's topic and chapter the double helix (its chapter has only the default flask here),
// and the chapters page of the subject worked in that subject's own icon, its picture and the
// emoji standing in for it.
TEST_F(SearchIndexBuild, TopicsAndChaptersWearTheSignOfTheirSubject)
{
    SearchIndexInputs in = inputs({QStringLiteral("chem"), QStringLiteral("bio")});
    in.groups.front().emoji = QStringLiteral("\u2697\uFE0F");
    const std::vector<SearchEntry> all = buildSearchEntries(in);
    EXPECT_EQ(find(all, SearchKind::topic, "t-chem")->emoji, QStringLiteral("🧪"));
    EXPECT_EQ(find(all, SearchKind::topic, "t-bio")->emoji, QStringLiteral("🧬"));
    EXPECT_EQ(find(all, SearchKind::group, "g-bio")->emoji, QStringLiteral("🧬"));
    for (const char* current : {"chem", "bio"}) {
        SCOPED_TRACE(current);
        in.currentSubject = QString::fromLatin1(current);
        const Subject subject = subjectById(in.currentSubject);
        const std::vector<SearchEntry> entries = buildSearchEntries(in);
        const SearchEntry* chapters = find(entries, SearchKind::page, "groups");
        ASSERT_TRUE(chapters);
        EXPECT_EQ(chapters->image, subject.iconAsset);
        EXPECT_EQ(chapters->emoji, subject.sign);
    }
}

TEST_F(SearchIndexBuild, TheBuiltIndexRanksElementsAndPageKeywords)
{
    const SearchIndex index(buildSearchEntries(inputs({QStringLiteral("chem")})));
    const auto top = [&](const QString& text) -> std::pair<QString, int> {
        const std::vector<SearchSection> sections = index.search(text, std::nullopt);
        if (sections.empty())
            return {};
        return {sections.front().hits.front().entry->id, sections.front().hits.front().score};
    };
    EXPECT_EQ(top(QStringLiteral("26")), std::make_pair(QStringLiteral("26"), 103));
    EXPECT_EQ(top(QStringLiteral("Fe")), std::make_pair(QStringLiteral("26"), 103));
    // The periodic page is found through its keyword.
    int periodic = 0;
    for (const SearchSection& s : index.search(QStringLiteral("элемент"), std::nullopt))
        for (const SearchHit& h : s.hits)
            if (h.entry->id == QLatin1String("periodic"))
                periodic = h.score;
    EXPECT_EQ(periodic, 66);
}

// Who sees which page: guest, signed in, under 13, age restricted.
TEST(SearchPageVisibility, FlagsAgainstTheViewer)
{
    struct Row {
        const char* page;
        bool guest, signedIn, under13, restricted;
    };
    const Row rows[] = {
        {"login", true, false, false, false},
        {"parents", false, true, true, true},
        {"feedback", false, true, true, true},
        {"blocked", false, true, true, false},
        {"eesh", true, true, false, true},
        {"eesh-contest", true, true, false, true},
        {"leaderboard", true, true, true, false},
        {"friends", true, true, true, false},
        {"chats", true, true, true, false},
        {"me", true, true, true, true},
    };
    const SearchViewer guest{false, false, false};
    const SearchViewer signedIn{true, false, false};
    const SearchViewer under13{true, true, false};
    const SearchViewer restricted{true, false, true};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.page);
        ASSERT_NE(searchPageById(QString::fromLatin1(r.page)), nullptr);
        SearchEntry e;
        e.kind = SearchKind::page;
        e.id = QString::fromLatin1(r.page);
        EXPECT_EQ(searchEntryVisible(e, guest), r.guest);
        EXPECT_EQ(searchEntryVisible(e, signedIn), r.signedIn);
        EXPECT_EQ(searchEntryVisible(e, under13), r.under13);
        EXPECT_EQ(searchEntryVisible(e, restricted), r.restricted);
    }
    SearchEntry topic;
    topic.kind = SearchKind::topic;
    topic.id = QStringLiteral("login");
    EXPECT_TRUE(searchEntryVisible(topic, signedIn));
}

TEST(SearchPageList, GeneralThenLabsThenExamThenGlossary)
{
    const std::vector<SearchPage>& pages = searchPages();
    ASSERT_EQ(pages.size(), 28u + 6u + 2u);
    EXPECT_EQ(pages[0].id, QStringLiteral("groups"));
    EXPECT_EQ(pages[27].id, QStringLiteral("login"));
    EXPECT_EQ(pages[28].id, QStringLiteral("bio-blind-spot"));
    EXPECT_EQ(pages[33].keywords.size(), 3);
    EXPECT_EQ(pages[34].id, QStringLiteral("eesh-bio"));
    EXPECT_EQ(pages[35].id, QStringLiteral("bio-glossary"));
}

// A learner who types one word of a lab's own title, as its frame shows it, finds the lab among
// the simulators, and so does the name of one of its stages: the shipped biology catalogue in Mongolian
// and as written in a few other languages.
TEST(SearchShippedSimulators, EachWordOfALabsTitleFindsIt)
{
    const auto catalogue = [](const char* language) {
        const QString dir = QString::fromLatin1(language) == QLatin1String("mn")
                                ? QString()
                                : QString::fromLatin1(language) + QLatin1Char('/');
        QFile f(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/") + dir +
                QStringLiteral("bio/simulators.json"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << language;
        SearchIndexInputs in;
        in.language = QString::fromLatin1(language);
        in.subjects = kSubjects;
        in.visibleSubjects = {QStringLiteral("bio")};
        in.currentSubject = QStringLiteral("bio");
        const boost::json::value rows = boost::json::parse(f.readAll().toStdString());
        for (const boost::json::value& row : rows.as_array())
            in.simulators.push_back(Simulator::fromJson(row.as_object(), QStringLiteral("bio")));
        return SearchIndex(buildSearchEntries(in));
    };
    struct Row {
        const char* language;
        const char* id;
        const char16_t* words;  // the lab's title, and other words it is known by
    };
    const Row rows[] = {
        {"mn", "bio-sim-zoovorlolt", u"Ургамлын зөөвөрлөлт потометр навч амсар шим"},
        {"mn", "bio-sim-membran-zoovorlolt", u"Мембраны зөөвөрлөлт"},
        {"mn", "bio-sim-mikroskop", u"Виртуал микроскоп"},
        {"mn", "bio-sim-uushgi", u"Уушгины загвар спирометр"},
        {"mn", "bio-sim-toos-hurtelt", u"Цэцгээс үр хүртэл тоос хүртэлт тогтолт тархалт"},
        {"de", "bio-sim-toos-hurtelt", u"Von der Blüte zum Samen Bestäubung Befruchtung Samenverbreitung"},
        {"ky", "bio-sim-toos-hurtelt", u"Гүлдөн урукка чейин Чаңдашуу Уруктануу"},
        {"en", "bio-sim-zoovorlolt", u"Transport in plants potometer leaf stomata sap"},
        {"en", "bio-sim-membran-zoovorlolt", u"Membrane transport"},
        {"en", "bio-sim-mikroskop", u"Virtual microscope"},
        {"ru", "bio-sim-zoovorlolt", u"Транспорт у растений потометр"},
        {"ru", "bio-sim-populyats", u"Динамика популяции"},
    };
    std::map<std::string, SearchIndex> indexes;
    for (const Row& r : rows) {
        if (!indexes.count(r.language))
            indexes.emplace(r.language, catalogue(r.language));
        const SearchIndex& index = indexes.at(r.language);
        for (const QString& word : q(r.words).split(QLatin1Char(' '))) {
            if (word.size() < 3)
                continue;
            SCOPED_TRACE(std::string(r.language) + " " + r.id + " «" + word.toStdString() + "»");
            bool found = false;
            for (const SearchSection& s : index.search(word, SearchKind::simulator))
                for (const SearchHit& h : s.hits)
                    found = found || h.entry->id == QLatin1String(r.id);
            EXPECT_TRUE(found);
        }
    }
}

}  // namespace
}  // namespace zirvel::search
