#include "lab_kit_fixture.h"

#include "app/core/content/content_image.h"
#include "app/core/content/content_store.h"
#include "app/data/catalogue/fun_labs.h"
#include "app/core/services/built_pages.h"
#include "app/core/services/desktop_zoom.h"
#include "app/core/widgets/scroll_header_page.h"
#include "app/core/widgets/sticker_button.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/search_pill.h"
#include "app/data/search/search_index_builder.h"
#include "app/features/home/home_tile_grid.h"
#include "app/features/labs/kit/lab_progress.h"
#include "app/features/labs/soda/view/soda_lab_screen.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/ui/layout/scroll_view.h"

#include <QTemporaryDir>

using namespace zirvel;
using namespace zirvel::search;
using lab_kit_test::LabPageTest;
using lab_kit_test::findKey;
using lab_kit_test::keysWithPrefix;

namespace {

// The corner tag of each card, "soda:new" or the stars of a finished lab ("soda:3" for three
// filled stars … "soda:0"), joined by spaces.
std::string cornerTags(QGraphicsItem* root)
{
    QStringList tags;
    for (const QString& key : keysWithPrefix(root, QStringLiteral("lab-card-"))) {
        const QString id = key.mid(9);
        if (findKey(root, QStringLiteral("lab-new-") + id)) {
            tags << id + QStringLiteral(":new");
            continue;
        }
        if (!findKey(root, QStringLiteral("lab-done-") + id)) {
            tags << id + QStringLiteral(":none");
            continue;
        }
        int filled = 0;
        for (int i = 0; i < 3; ++i)
            filled += findKey(root, QStringLiteral("lab-done-%1-star-%2-true").arg(id).arg(i)) != nullptr;
        tags << id + QLatin1Char(':') + QString::number(filled);
    }
    return tags.join(QLatin1Char(' ')).toStdString();
}

QStringList cardIds(QGraphicsItem* root)
{
    QStringList ids;
    for (const QString& key : keysWithPrefix(root, QStringLiteral("lab-card-")))
        ids << key.mid(9);
    return ids;
}

}  // namespace

TEST(LabsGrid, ColumnsAndCardHeightFollowTheWidth)
{
    struct Case {
        double width;
        int columns;
        double height;
    } cases[] = {
        {400, 2, 146}, {691, 2, (691.0 - 56 - 18) / 2 * 0.56}, {692, 3, 146}, {1000, 3, 908.0 / 3 * 0.56}, {1280, 3, 220},
        {2400, 3, 220},
    };
    for (const Case& c : cases) {
        const LabsGridMetrics m = labsGridMetrics(c.width);
        EXPECT_EQ(m.columns, c.columns) << c.width;
        EXPECT_NEAR(m.cardHeight, c.height, 1e-9) << c.width;
    }
    // The header's search slot.
    EXPECT_EQ(HeaderSearch::widthFor(599.9), 54);
    EXPECT_EQ(HeaderSearch::widthFor(759.9), 220);
    EXPECT_EQ(HeaderSearch::widthFor(760), 300);
}

TEST(LabsGrid, OnlySafeReelLinksCount)
{
    const std::map<QString, QString> reels = {
        {"soda", "https://video.example/soda"}, {"cabbage", "http://video.example/c"},
        {"volcano", "not a url"},               {"soap", "javascript:alert(1)"},
        {"dry-ice", "https://"},                {"secret-ink", "HTTPS://video.example/ink"},
    };
    EXPECT_EQ(labReelUrl(reels, "soda"), QUrl("https://video.example/soda"));
    EXPECT_EQ(labReelUrl(reels, "secret-ink"), QUrl("https://video.example/ink"));
    for (const char* id : {"cabbage", "volcano", "soap", "dry-ice", "bio-yeast"})
        EXPECT_EQ(labReelUrl(reels, id), std::nullopt) << id;
}

// Every lab card's picture and the header's loads as the app shows them: from the files the app
// ships with, through a content store opened on the app's own baseline, biology being a subject
// whose pack is downloaded and whose pictures lie under that pack's root.
TEST(LabPictures, EveryLabCardAndTheHeaderShowTheirPicture)
{
    QTemporaryDir support;
    ContentStoreOptions options = ContentStore::defaultOptions();
    options.supportDir = support.path();
    ContentStore store(options);
    test::runTask(store.init());
    store.seal();
    ASSERT_TRUE(subjectById("bio").downloadable);

    QStringList pictures;
    for (const char* subject : {"chem", "bio"})
        for (const FunLab& lab : funLabsFor(subject))
            pictures << lab.iconAsset;
    pictures << *funLabsIconFor("bio") << "assets/images/icons/pics/soda-vinegar-fizz.png";
    for (const QString& path : pictures) {
        ContentImage picture(path, 40, 40, ImageFit::contain, {}, &store);
        const QImage image = picture.image().convertToFormat(QImage::Format_ARGB32);
        ASSERT_GE(image.width(), 64) << path.toStdString() << ": no picture, or the placeholder";
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                opaque += qAlpha(image.pixel(x, y)) > 128;
        EXPECT_GT(opaque, image.width() * image.height() / 16) << path.toStdString();
    }
}

class LabsScreenTest : public LabPageTest {};

TEST_F(LabsScreenTest, ShowsTheSubjectsLabsAndSwapsThemWithTheSubject)
{
    open("/labs");
    EXPECT_EQ(cardIds(top()),
              (QStringList{"soda", "cabbage", "volcano", "soap", "dry-ice", "secret-ink"}));
    EXPECT_EQ(keysWithPrefix(top(), "lab-try-").size(), 6);
    auto* picture = find("labs-badge-picture");
    ASSERT_TRUE(picture);
    EXPECT_EQ(static_cast<ContentImage*>(picture)->path(),
              "assets/images/icons/pics/soda-vinegar-fizz.png");

    setSubject("bio");
    EXPECT_EQ(cardIds(top()), (QStringList{"bio-blind-spot", "bio-yeast", "bio-mimosa",
                                           "bio-roots", "bio-leaf-colors", "bio-yogurt"}));
    EXPECT_EQ(static_cast<ContentImage*>(find("labs-badge-picture"))->path(),
              "assets/images/bio/icons/labs/bio-yeast.png");
}

TEST_F(LabsScreenTest, CardAndTryButtonOpenTheLabAndBackReturnsToTheGrid)
{
    open("/labs");
    const auto clicks = [] { return service(clickSoundProvider).log().size(); };
    tap("lab-card-cabbage");
    EXPECT_EQ(path(), "/labs/cabbage");
    back();
    EXPECT_EQ(path(), "/labs");
    tap("lab-try-volcano");
    EXPECT_EQ(path(), "/labs/volcano");
    EXPECT_EQ(clicks(), 2u) << "the card and the button click";
}

TEST_F(LabsScreenTest, BackButtonGoesHomeWhenNothingIsBelow)
{
    open("/labs", {1280, 720}, false);
    ASSERT_FALSE(router->canPop());
    auto* page = dynamic_cast<LabsScreen*>(top());
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->page()->backButton());
    page->page()->backButton()->setObjectName("labs-back");
    tap("labs-back");
    EXPECT_EQ(path(), "/");
}

// Escape does what the back button does: home when nothing is below (a lab's "other labs" puts
// the screen first), one page back when something is.
TEST_F(LabsScreenTest, EscapeGoesBackLikeTheBackButton)
{
    open("/labs", {1280, 720}, false);
    ASSERT_FALSE(router->canPop());
    EXPECT_TRUE(back());
    EXPECT_EQ(path(), "/");

    open("/labs");
    ASSERT_TRUE(router->canPop());
    EXPECT_TRUE(back());
    EXPECT_EQ(path(), "/");
    EXPECT_FALSE(router->canPop()) << "one page back, not home pushed over home";
}

TEST_F(LabsScreenTest, ReelButtonFollowsTheLinksAndTheAgeRule)
{
    auto& reels = service(remoteConfigProvider).labReels;
    reels.setValue({{"soda", "https://video.example/soda"}, {"cabbage", "http://video.example/c"}});
    open("/labs");
    EXPECT_EQ(keysWithPrefix(top(), "lab-reel-"), QStringList{"lab-reel-soda"});
    tap("lab-reel-soda");
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://video.example/soda")});
    EXPECT_EQ(path(), "/labs") << "the reel opens outside the app, not the lab";

    ageRestricted.setValue(true);
    settle();
    EXPECT_TRUE(keysWithPrefix(top(), "lab-reel-").isEmpty());
    ageRestricted.setValue(false);
    settle();
    EXPECT_EQ(keysWithPrefix(top(), "lab-reel-"), QStringList{"lab-reel-soda"});

    reels.setValue({});
    settle();
    EXPECT_TRUE(keysWithPrefix(top(), "lab-reel-").isEmpty());
    EXPECT_EQ(path(), "/labs");
}

// A lab whose page is not built is offered nowhere: not on the grid, not on the home tile, not
// in search.
TEST_F(LabsScreenTest, AnUnbuiltLabIsListedNowhere)
{
    setBuiltPageCheck([](const QString& location) {
        return location != QLatin1String("/labs/cabbage")
            && location != QLatin1String("/labs/bio-mimosa");
    });
    open("/labs");
    EXPECT_FALSE(cardIds(top()).contains("cabbage"));
    EXPECT_EQ(cardIds(top()).size(), 5);
    setSubject("bio");
    EXPECT_FALSE(cardIds(top()).contains("bio-mimosa"));

    SearchIndexInputs in;
    in.language = QStringLiteral("mn");
    in.visibleSubjects = {QStringLiteral("chem"), QStringLiteral("bio")};
    in.currentSubject = QStringLiteral("bio");
    in.pageBuilt = leadsToBuiltPage;
    QStringList routes;
    for (const SearchEntry& e : buildSearchEntries(in))
        if (e.route)
            routes << *e.route;
    EXPECT_TRUE(routes.contains("/labs/bio-yeast"));
    EXPECT_FALSE(routes.contains("/labs/bio-mimosa"));

    // Only the two unbuilt labs' subjects are hit; with every lab unbuilt the tile goes.
    HomeTileInputs home;
    home.multiSubject = true;
    home.subjectId = QStringLiteral("bio");
    home.subjectHomeRoutes = {"/labs"};
    home.pageBuilt = leadsToBuiltPage;
    EXPECT_EQ(selectHomeTiles(home).section.size(), 1u);
    setBuiltPageCheck([](const QString& location) { return !location.startsWith("/labs/bio-"); });
    EXPECT_TRUE(selectHomeTiles(home).section.empty());
    setBuiltPageCheck({});
}

// Once a lab has shown its result its card no longer says "new": it shows the stars of the best
// run, and still does at the next start.
TEST_F(LabsScreenTest, AFinishedLabShowsItsBestStarsInPlaceOfNew)
{
    labPages.push_back({QStringLiteral("/labs/soda"), labs::soda::makeSodaLabScreen});
    open("/labs");
    EXPECT_EQ(cornerTags(top()), "soda:new cabbage:new volcano:new soap:new dry-ice:new secret-ink:new");

    // Cold water at 3.5 atm and no cola: two stars.
    tap("lab-card-soda");
    ASSERT_EQ(path(), "/labs/soda");
    auto* soda = dynamic_cast<labs::soda::SodaLabScreen*>(top());
    ASSERT_TRUE(soda);
    tap("soda-temp-cold");
    tap("soda-next");
    while (soda->run().lab.pressure < 3.5)
        tap("soda-pump", 20);
    tap("soda-next");
    tap("soda-next");
    tap("soda-open");
    tap("soda-next");
    ASSERT_EQ(soda->run().step, labs::soda::SodaStep::result);
    ASSERT_TRUE(shown("soda-star-2-false"));
    EXPECT_TRUE(back());
    ASSERT_EQ(path(), "/labs");
    const std::string done = "soda:2 cabbage:new volcano:new soap:new dry-ice:new secret-ink:new";
    EXPECT_EQ(cornerTags(top()), done);

    open("/labs");
    EXPECT_EQ(cornerTags(top()), done) << "kept for the next start";
}

// The stored record keeps each lab's best; a line it cannot read counts as not done.
TEST_F(LabsScreenTest, TheCardsFollowTheBestStarsRecorded)
{
    test::runTask(prefs->setStringList(
        LabProgressController::keyFor(std::nullopt),
        {"soda=2", "cabbage=x", "volcano=9", "=1", "soap", "dry-ice=3", "bio-yeast=0"}));
    open("/labs");
    EXPECT_EQ(cornerTags(top()), "soda:2 cabbage:new volcano:new soap:new dry-ice:3 secret-ink:new");
    auto progress = container->notifier(labProgressProvider);
    test::runTask(progress->record("soda", 1));
    test::runTask(progress->record("cabbage", 0));
    test::runTask(progress->record("dry-ice", 3));
    settle();
    EXPECT_EQ(cornerTags(top()), "soda:2 cabbage:0 volcano:new soap:new dry-ice:3 secret-ink:new")
        << "a worse run keeps the best; a run with no star is still a finished lab";
    setSubject("bio");
    EXPECT_EQ(cornerTags(top()).substr(0, 33), "bio-blind-spot:new bio-yeast:0 bi");

    const std::optional<QStringList> stored =
        test::runTask(prefs->getStringList(LabProgressController::keyFor(std::nullopt)));
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (QStringList{"bio-yeast=0", "cabbage=0", "dry-ice=3", "soda=2"}));
}

// On a shared machine each learner has their own record: the signed-in learner's, or the
// guest's while nobody is signed in. The one record every learner shared before goes to the
// learner on the machine when it is first read, and to nobody after them.
TEST_F(LabsScreenTest, EachLearnerOnTheMachineSeesOnlyTheirOwnStars)
{
    const auto signIn = [this](std::optional<QString> id) {
        std::optional<AppUser> user;
        if (id) {
            user.emplace();
            user->id = *id;
            user->ageBand = AgeBand::teen;
        }
        container->setState(catalogueUserProvider, user);
        settle();
    };
    const auto record = [this](const char* labId, int stars) {
        test::runTask(container->notifier(labProgressProvider)->record(QString::fromLatin1(labId), stars));
        settle();
    };
    const std::string none = "soda:new cabbage:new volcano:new soap:new dry-ice:new secret-ink:new";
    test::runTask(prefs->setStringList(LabProgressController::kSharedKey, {"soda=2"}));
    open("/");
    signIn("u1");
    (void)router->push(QStringLiteral("/labs"));
    settle();
    EXPECT_EQ(cornerTags(top()), "soda:2 cabbage:new volcano:new soap:new dry-ice:new secret-ink:new")
        << "the record from before stays with the learner on the machine";
    record("cabbage", 3);

    signIn(std::nullopt);
    EXPECT_EQ(cornerTags(top()), none) << "a guest after them";
    signIn("u2");
    EXPECT_EQ(cornerTags(top()), none) << "a second learner";
    record("volcano", 1);
    signIn("u1");
    EXPECT_EQ(cornerTags(top()), "soda:2 cabbage:3 volcano:new soap:new dry-ice:new secret-ink:new");

    const auto stored = [this](const QString& key) {
        const std::optional<QStringList> lines = test::runTask(prefs->getStringList(key));
        return lines ? lines->join(QLatin1Char(' ')).toStdString() : std::string("(none)");
    };
    EXPECT_EQ(stored(LabProgressController::keyFor(QStringLiteral("u1"))), "cabbage=3 soda=2");
    EXPECT_EQ(stored(LabProgressController::keyFor(QStringLiteral("u2"))), "volcano=1");
    EXPECT_EQ(stored(LabProgressController::keyFor(std::nullopt)), "(none)");
    EXPECT_EQ(stored(QString::fromLatin1(LabProgressController::kSharedKey)), "(none)");
}

// In a small window the list runs past the bottom edge (at 854 × 480 by its last margin, at
// 200 % by a whole row of cards): a bar always shown says that it goes on.
TEST_F(LabsScreenTest, ASmallWindowShowsThatTheListScrolls)
{
    struct Case {
        QSize window;
        double zoom;  // 0: the desktop's own zoom for the window at the usual level
    } cases[] = {{{854, 480}, 0}, {{1334, 750}, 2.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << "x" << c.window.height());
        open("/labs", c.window);
        if (c.zoom > 0)
            engine->setZoom(c.zoom);
        else
            engine->setZoomRule([](QSizeF size) { return desktopZoomFor(size, 100); });
        // Past the moment a bar shown only while scrolling stays after the page opens.
        settle(3000);
        auto* page = dynamic_cast<LabsScreen*>(top());
        ASSERT_TRUE(page);
        ASSERT_GT(page->page()->scrollView()->maxOffset(), 1) << "the list no longer needs to scroll here";
        for (const QString& fault : layoutFaults())
            EXPECT_FALSE(fault.contains("no sign that it scrolls")) << fault.toStdString();
        const QGraphicsWidget* bar = page->page()->scrollView()->scrollBar();
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->isVisible() && bar->effectiveOpacity() > 0.5) << "the bar is not drawn at rest";
        EXPECT_GT(bar->size().width(), 3);
        engine->setZoomRule({});
    }
}

// The longer translations of the title and of the cards' words, in the window the learner sees
// them in: nothing ends in an ellipsis it did not ask for and no line is hidden under the button.
TEST_F(LabsScreenTest, LongTranslationsKeepTheTitleAndCardTextsWhole)
{
    struct Case {
        const char* language;
        const char* subject;
        QSize window;
        int zoomLevel;  // the level picked in the settings, in percent
    } cases[] = {
        {"mn", "chem", {1280, 720}, 200},  // the title beside the search pill
        {"uz", "bio", {1280, 720}, 200},
        {"uz", "bio", {854, 480}, 200},
        {"ru", "bio", {1280, 720}, 100},  // «Корни растут вниз»: four lines of description
        {"ru", "bio", {854, 480}, 100},
        {"pl", "bio", {1280, 720}, 100},  // «Robienie jogurtu»: the j's hook at the start of a line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.language << " " << c.window.width() << "x"
                                        << c.window.height() << " at " << c.zoomLevel << "%");
        useLanguage(c.language);
        open("/labs", c.window);
        setSubject(c.subject);
        const int level = c.zoomLevel;
        engine->setZoomRule([level](QSizeF size) { return desktopZoomFor(size, level); });
        settle();
        for (const QString& fault : layoutFaults(false))
            ADD_FAILURE() << fault.toStdString();
        // The title takes a second line only where one would lose its end.
        int titleLines = 0;
        for (QGraphicsItem* child : find("labs-title")->childItems())
            if (auto* text = qobject_cast<FitText*>(child->toGraphicsObject()); text && text->isVisible())
                titleLines = text->maxLines();
        EXPECT_EQ(titleLines, c.zoomLevel > 100 ? 2 : 1);
        engine->setZoomRule({});
    }
}
