// The numbers of the shipped catalogue's texts read in the reader's language wherever a screen
// takes them from the catalogue: an activity's problem, a simulator's summary and description,
// and the search built from them. Mongolian writes each subject's own separator, as its screens
// and keypads do: the point in chemistry, the comma in biology.
#include "app/data/catalogue/catalogue_repositories.h"
#include "app/data/search/search_index_builder.h"
#include "app/features/activities/content/content_readers.h"
#include "catalogue_fixture.h"
#include "zirvel_source_dir.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <functional>

using namespace zirvel;
using catalogue_test::Catalogue;

namespace number_marks_test {

const QString kData = QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/");

// Every shipped data file, in every language, served as the app's store serves it.
void putShipped(Catalogue& c)
{
    QDirIterator it(kData, {QStringLiteral("*.json")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        c.put(f.fileName().mid(kData.size()), QString::fromUtf8(f.readAll()));
    }
}

QString str(const boost::json::value& v)
{
    return QString::fromStdString(std::string(v.as_string()));
}

// The molar-mass problem as the calc game reads it.
content::CalcProblem saltProblem(Catalogue& c)
{
    const ActivityContentRepository repo(CatalogueSource{&c.data, kSubjects, std::nullopt});
    const auto content = c.run(repo.byId(QStringLiteral("act-equations-calc")));
    EXPECT_TRUE(content.has_value());
    if (!content)
        return {};
    const auto& problems = content->data.at("problems").as_array();
    return content::CalcProblem::fromMap(problems.at(1).as_object());
}

Simulator simulator(Catalogue& c, const char* id)
{
    const SimulatorRepository repo(CatalogueSource{&c.data, kSubjects, std::nullopt});
    const auto sim = c.run(repo.byId(QString::fromLatin1(id)));
    EXPECT_TRUE(sim.has_value()) << id;
    return sim.value_or(Simulator{});
}

}  // namespace number_marks_test

using namespace number_marks_test;

TEST(CatalogueNumberMarks, TheShippedTextsReadInTheReadersLanguage)
{
    Catalogue c;
    putShipped(c);
    const auto acidRain = [](Catalogue& c) {
        return simulator(c, "sim-acid-rain-cycle").description;
    };
    const auto lifeTimeline = [](Catalogue& c) {
        return simulator(c, "bio-sim-evolyutsiin-tsagiin-shugam").summary;
    };
    const struct {
        const char* language;
        std::function<QString(Catalogue&)> text;
        const char* expected;  // the whole text, or the part of a long one that holds the numbers
    } cases[] = {
        {"ru", [](Catalogue& c) { return saltProblem(c).prompt; }, "Сколько граммов в 0,5 моль NaCl?"},
        {"ru", [](Catalogue& c) { return saltProblem(c).given.value(0); }, "M(NaCl) = 58,5 г/моль"},
        {"en", [](Catalogue& c) { return saltProblem(c).prompt; }, "How many grams are in 0.5 mol of NaCl?"},
        {"en", [](Catalogue& c) { return saltProblem(c).given.value(0); }, "M(NaCl) = 58.5 g/mol"},
        {"sv", [](Catalogue& c) { return saltProblem(c).prompt; }, "Hur många gram är 0,5 mol NaCl?"},
        {"mn", [](Catalogue& c) { return saltProblem(c).prompt; }, "0.5 моль NaCl хэдэн грамм вэ?"},
        {"mn", [](Catalogue& c) { return saltProblem(c).given.value(0); }, "M(NaCl) = 58.5 г/моль"},
        {"fr", acidRain, "le pH de la pluie passe de 3,5 à 5,6."},
        {"kk", acidRain, "pH-ы 3,5-тен 5,6-ға дейін"},
        {"en", acidRain, "the rain’s pH climbs from 3.5 to 5.6."},
        {"mn", acidRain, "борооны pH 3.5-аас 5.6 хүртэл өснө."},
        {"ru", lifeTimeline, "3,5 млрд лет эволюции жизни и пять массовых вымираний."},
        {"en", lifeTimeline, "3.5 billion years of the evolution of life and the five mass extinctions."},
        {"mn", lifeTimeline, "Амьдралын 3,5 тэрбум жилийн эволюц ба таван их мөхөл."},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(std::string(cs.language) + ": " + cs.expected);
        c.language = QString::fromLatin1(cs.language);
        c.data.invalidate();
        const QString text = cs.text(c);
        EXPECT_TRUE(text.contains(QString::fromUtf8(cs.expected))) << text.toStdString();
    }
    // The answer stays a number: the game checks what is typed against it, with either separator.
    c.language = QStringLiteral("ru");
    c.data.invalidate();
    EXPECT_DOUBLE_EQ(saltProblem(c).answer, 29.25);
}

// No file of any language shows a mark as it is written, whichever reader takes it.
TEST(CatalogueNumberMarks, NoShippedFileShowsAMarkRaw)
{
    Catalogue c;
    putShipped(c);
    QStringList files;
    for (auto it = c.files->text.cbegin(); it != c.files->text.cend(); ++it) {
        const QString file = it.key().mid(QStringLiteral("assets/data/").size());
        if (!QRegularExpression(QStringLiteral("^[a-z]{2}/")).match(file).hasMatch())
            files << file;
    }
    ASSERT_GT(files.size(), 10);
    int marked = 0;
    for (const char* language : {"mn", "en", "ru", "kk", "ky", "uz", "de", "fr", "es", "pl", "sv"}) {
        c.language = QString::fromLatin1(language);
        c.data.invalidate();
        for (const QString& file : files) {
            marked += c.files->text.value(StaticData::pathFor(c.language, file)).contains(u"{=");
            EXPECT_FALSE(c.run(c.data.loadString(file)).contains(u"{=")) << language << " " << file.toStdString();
        }
    }
    EXPECT_GT(marked, 0) << "the shipped files carry marks";
}

// A learner who types the number as the card shows it finds the simulator, and the hit's subtitle
// reads it so too.
TEST(CatalogueNumberMarks, SearchFindsTheNumberAsTheCardShowsIt)
{
    Catalogue c;
    putShipped(c);
    const struct {
        const char* language;
        const char* query;
        const char* subtitle;
    } cases[] = {
        {"ru", "3,5 млрд", "3,5 млрд лет"},
        {"en", "3.5 billion", "3.5 billion years"},
        {"mn", "3,5 тэрбум", "Амьдралын 3,5 тэрбум"},
    };
    for (const auto& cs : cases) {
        SCOPED_TRACE(std::string(cs.language) + " «" + cs.query + "»");
        c.language = QString::fromLatin1(cs.language);
        c.data.invalidate();
        search::SearchIndexInputs in;
        in.language = c.language;
        in.subjects = kSubjects;
        in.visibleSubjects = {QStringLiteral("bio")};
        in.currentSubject = QStringLiteral("bio");
        const SimulatorRepository repo(CatalogueSource{&c.data, kSubjects, std::nullopt});
        in.simulators = c.run(repo.listFor(kSubjects[1]));
        const search::SearchIndex index(search::buildSearchEntries(in));
        const search::SearchEntry* found = nullptr;
        for (const search::SearchSection& s :
             index.search(QString::fromUtf8(cs.query), search::SearchKind::simulator))
            for (const search::SearchHit& h : s.hits)
                if (h.entry->id == QLatin1String("bio-sim-evolyutsiin-tsagiin-shugam"))
                    found = h.entry;
        ASSERT_TRUE(found);
        const QString subtitle = found->subtitle.value_or(QString());
        EXPECT_TRUE(subtitle.contains(QString::fromUtf8(cs.subtitle))) << subtitle.toStdString();
    }
}
