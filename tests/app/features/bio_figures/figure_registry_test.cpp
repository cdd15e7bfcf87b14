#include "all_figures.h"
#include "app/core/icons/emoji_icon.h"
#include "app/features/bio_figures/bio_figure_view.h"
#include "app/features/bio_figures/bio_figures.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <boost/json/parse.hpp>
#include <functional>
#include <string_view>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace {

using namespace zirvel;

struct Installed {
    Installed() { installBioFigureRegistry(); }
    ~Installed()
    {
        setBioFigureHooks({});
        setBioFigureResolver({});
    }
};

TEST(FigureRegistry, ReadsPictureTokens)
{
    struct Case {
        const char* name;
        const char* token;
        const char* figure;  // nullptr: nothing
        std::optional<const char*> variant;
    };
    const Case cases[] = {
        {"spaces around", "  bio-cell-cycle  ", "bio-cell-cycle", std::nullopt},
        {"prefix and variant", "pic:bio-graticule@cell", "bio-graticule", "cell"},
        {"bare name", "bio-graticule", "bio-graticule", std::nullopt},
        {"default variant", "bio-cell-cycle@default", "bio-cell-cycle", "default"},
        {"space after prefix", "pic: bio-graticule", nullptr, std::nullopt},
        {"empty variant", "bio-cell-cycle@", nullptr, std::nullopt},
        {"variant not offered", "pic:bio-graticule@plant", nullptr, std::nullopt},
        {"other figure's variant", "bio-cell-cycle@cell", nullptr, std::nullopt},
        {"unknown name", "pic:bio-amoeba", nullptr, std::nullopt},
        {"prefix only once", "pic:pic:bio-graticule", nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto match = bioFigureForToken(QString::fromUtf8(c.token));
        if (!c.figure) {
            EXPECT_FALSE(match);
            continue;
        }
        ASSERT_TRUE(match);
        EXPECT_EQ(match->figure->id(), QLatin1String(c.figure));
        if (c.variant)
            EXPECT_EQ(match->variant, QString::fromUtf8(*c.variant));
        else
            EXPECT_FALSE(match->variant);
    }
}

TEST(FigureRegistry, TokensAreIdsInContentOrderAndEveryFigureIsListed)
{
    QStringList tokens;
    for (const auto& [token, figure] : bioFigureTable()) {
        EXPECT_EQ(token, figure->id());
        tokens << token;
    }
    EXPECT_EQ(
        tokens,
        (QStringList{
            "bio-dna-zoom",         "bio-double-helix", "bio-gene",         "bio-sticky-ends",
            "bio-chromosome-parts", "bio-karyotype",    "bio-cell-cycle",   "bio-mitosis-stages",
            "bio-meiosis-stages",   "bio-bivalent",     "bio-interphase",   "bio-prophase",
            "bio-metaphase",        "bio-anaphase",     "bio-telophase",    "bio-cytokinesis",
            "bio-metaphase-1",      "bio-anaphase-1",   "bio-anaphase-2",   "bio-gametes-four",
            "bio-capillary-bed",    "bio-atp",          "bio-atp-molecule", "bio-atp-hydrolysis",
            "bio-herd-immunity",    "bio-ab-block",     "bio-ab-mark",      "bio-graticule"}));
    // The same objects on every call: views hold plain pointers to them.
    EXPECT_EQ(bioFigureForToken(QStringLiteral("bio-atp"))->figure,
              bioFigureTable()[21].second.get());
    for (const auto& c : bio_figures_test::allFigureCases())
        EXPECT_TRUE(bioFigureForToken(c.figure->id() + QLatin1Char('@') + c.variant))
            << c.name().toStdString();
}

TEST(FigureRegistry, IconsShowFiguresAndOtherTokensKeepTheirPictures)
{
    Installed installed;
    EmojiIcon figure(QStringLiteral(" pic:bio-graticule@cell "), 48);
    EXPECT_EQ(figure.resolution().kind, IconResolution::bioFigure);
    ASSERT_EQ(figure.childItems().size(), 1);
    auto* view = dynamic_cast<BioFigureView*>(figure.childItems().first());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->size(), QSizeF(48, 48));

    EXPECT_EQ(EmojiIcon(QStringLiteral("pic:bio-amoeba"), 48).resolution().kind,
              IconResolution::tablePicture);
    EXPECT_NE(EmojiIcon(QStringLiteral("pic:bio-graticule@plant"), 48).resolution().kind,
              IconResolution::bioFigure);
}

TEST(FigureRegistry, DiagramReaderUsesTheRegisteredFigures)
{
    Installed installed;
    const auto map = boost::json::parse(R"({
        "bio-cell-cycle":{"figure":"bio-cell-cycle",
            "regions":{"g1":{},"cp-m":{"label":" Шалгах цэг "}}},
        "bio-graticule":{"figure":" bio-graticule ","variant":"cell","regions":{"cell":{}}}})")
                         .as_object();
    const auto cycle = Diagram::lookup(map, QStringLiteral("bio-cell-cycle"), std::nullopt);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->figure, QStringLiteral("bio-cell-cycle"));
    ASSERT_EQ(cycle->regions.size(), 2u);
    EXPECT_EQ(cycle->regions[0].key, QStringLiteral("g1"));
    EXPECT_EQ(cycle->regions[1].key, QStringLiteral("cp-m"));
    EXPECT_EQ(cycle->regions[1].label, QString::fromUtf8("Шалгах цэг"));  // l10n: source only

    const auto graticule = Diagram::lookup(map, QStringLiteral("bio-graticule"), std::nullopt);
    ASSERT_TRUE(graticule);
    EXPECT_EQ(graticule->figure, QStringLiteral("bio-graticule"));
    EXPECT_EQ(graticule->variant, QStringLiteral("cell"));
}

TEST(FigureRegistry, SampleCatalogueNamesFigures)
{
    Installed installed;
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/diagrams.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto map = boost::json::parse(file.readAll().toStdString()).as_object();
    const auto cycle = Diagram::lookup(map, QStringLiteral("bio-cell-cycle"), std::nullopt);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->figure, QStringLiteral("bio-cell-cycle"));
    ASSERT_EQ(cycle->regions.size(), 2u);
    EXPECT_EQ(cycle->regions[1].label,
              QString::fromUtf8("Метафазын шалгалт"));  // l10n: source only
    const auto graticule = Diagram::lookup(map, QStringLiteral("bio-graticule"), std::nullopt);
    ASSERT_TRUE(graticule);
    EXPECT_EQ(graticule->variant, QStringLiteral("cell"));
    EXPECT_EQ(graticule->regions.size(), 2u);
}

// Every figure the registry holds opens from the biology sample: some lesson card, quiz symbol or
// diagram in assets/data/bio/ (and so in each language's generated mirror) names it, either as a
// picture token ("pic:bio-atp", "pic:bio-graticule@calibrate") or as a diagram's "figure". Every
// figure the sample names is a registered one, in a variant it offers.
TEST(FigureRegistry, TheBiologySampleReachesEveryFigure)
{
    Installed installed;
    QSet<QString> reached;
    QStringList unknown;
    std::function<void(const boost::json::value&, std::string_view)> walk =
        [&](const boost::json::value& v, std::string_view key) {
            if (const auto* s = v.if_string()) {
                QString text = QString::fromUtf8(s->data(), qsizetype(s->size())).trimmed();
                const bool token = text.startsWith(QLatin1String("pic:bio-"));
                if (!token && key != "figure")
                    return;
                const auto match = bioFigureForToken(text);
                if (!match) {
                    unknown << text;
                    return;
                }
                reached.insert(match->figure->id());
            } else if (const auto* o = v.if_object()) {
                for (const auto& member : *o)
                    walk(member.value(), std::string_view(member.key().data(), member.key().size()));
            } else if (const auto* a = v.if_array()) {
                for (const auto& item : *a)
                    walk(item, key);
            }
        };
    const QString root = QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/");
    for (const QString& folder : {QStringLiteral("bio"), QStringLiteral("en/bio"),
                                  QStringLiteral("ru/bio"), QStringLiteral("kk/bio")}) {
        reached.clear();
        const QDir dir(root + folder);
        const QStringList files = dir.entryList({QStringLiteral("*.json")}, QDir::Files);
        ASSERT_FALSE(files.isEmpty()) << folder.toStdString();
        for (const QString& name : files) {
            QFile file(dir.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            walk(boost::json::parse(file.readAll().toStdString()), {});
        }
        for (const auto& [token, figure] : bioFigureTable())
            EXPECT_TRUE(reached.contains(token))
                << folder.toStdString() << ": no data file shows " << token.toStdString();
    }
    EXPECT_EQ(unknown, QStringList());
}

}  // namespace
