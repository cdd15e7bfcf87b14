// The periodic table view, its drawer and atom, the quiz board and the two quiz pages, with
// their data given directly.
#include "app/core/widgets/exam_attempt.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/activities/content/builtin_activities.h"
#include "app/core/l10n/l10n_string.h"
#include "app/data/elements/periodic_table_geometry.h"
#include "app/features/periodic/periodic_key.h"
#include "app/features/periodic/periodic_quiz_board.h"
#include "app/features/periodic/periodic_quiz_screens.h"
#include "app/features/periodic/periodic_table_view.h"
#include "platform/app/random.h"
#include "platform/ui/layout/scroll_view.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/text/text_box.h"
#include "support/run_task.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QFile>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>
#include <stdexcept>
#include "zirvel_source_dir.h"

using namespace zirvel;
using platform::state::SharedFuture;

namespace {

QString shipped(const char* file)
{
    QFile f(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/") + QString::fromLatin1(file));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
}

PeriodicTableSources shippedSources(bool withDetails = true)
{
    PeriodicTableSources s;
    s.table.complete(readPeriodicTableText(shipped("periodic_table.json"), ElementReading::strict));
    s.details.complete(withDetails ? readElementDetails(shipped("element_details.json"))
                                   : std::map<int, ElementDetail>{});
    s.bohr.complete(readElementBohrs(shipped("element_bohr.json")));
    return s;
}

class PeriodicViewTest : public test_support::ui::PointerSceneTest {
protected:
    PeriodicTableView* table(PeriodicTableView::Options o, QSizeF size,
                             PeriodicTableSources sources = shippedSources())
    {
        auto* v = new PeriodicTableView(std::move(o), std::move(sources));
        scene.addItem(v);
        v->resize(size);
        return v;
    }
};

// The words an item paints, with the smallest size one of them reaches the screen at.
struct PaintedWords {
    QStringList runs;
    double smallestPx = 1e9;
};

PaintedWords paintedWords(QGraphicsItem* item)
{
    platform::ui::RecordingDevice device(QSize(2000, 1200));
    device.setTextsOnly(true);
    {
        QPainter painter(&device);
        painter.setTransform(item->sceneTransform());
        QStyleOptionGraphicsItem option;
        option.exposedRect = item->boundingRect();
        item->paint(&painter, &option, nullptr);
    }
    PaintedWords out;
    for (const platform::ui::PaintRecord* run : device.ofKind(platform::ui::PaintRecord::Kind::Text)) {
        out.runs << run->text;
        out.smallestPx = std::min(out.smallestPx, platform::ui::fontPixelSize(run->font)
                                                      * std::hypot(run->transform.m21(),
                                                                   run->transform.m22()));
    }
    return out;
}

}  // namespace

// The key's block of the table as the app shows it: the table at its fit in the app's 800×450
// (the small window and 1280×720 alike), at its fit at twice the size (667×375), and zoomed in.
TEST(PeriodicKeyLayoutTest, EveryFamilyNameIsWholeAndReadableInEveryLanguage)
{
    struct Case {
        const char* what;
        double scale;
        bool sampleWanted;
        bool sampleShown;
    };
    const Case cases[] = {
        {"fit, 800×450", 700.0 / 1256, false, false},
        {"fit, twice the size", 567.0 / 1256, false, false},
        {"zoomed, 800×450", 1.8 * 700 / 1256, true, true},
        {"zoomed, twice the size", 1.8 * 567 / 1256, true, true},
        // A box too low for the sample's labels: the names take it all.
        {"sample wanted, no room", 700.0 / 1256, true, false},
    };
    for (const char* language : {"mn", "ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"}) {
        test::runTask(L10n::current().load(QString::fromLatin1(language)));
        PeriodicKeyView key;
        ASSERT_EQ(key.names().size(), 10);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + ", " + c.what);
            const QSizeF box = periodicKeyArea().size() * c.scale;
            const PeriodicKeyLayout l = layoutPeriodicKey(box, key.names(), c.sampleWanted);
            EXPECT_TRUE(l.fits);
            EXPECT_GE(l.fontSize, kPeriodicKeyMinText);
            EXPECT_GE(l.columns, 2);  // one column of ten leaves the block's width empty
            EXPECT_EQ(!l.sample.isEmpty(), c.sampleShown);
            if (!l.sample.isEmpty())
                EXPECT_GE(l.sampleScale * 10, kPeriodicKeyMinText - 0.01);
            ASSERT_EQ(l.names.size(), 10u);
            const QRectF inBox(QPointF(0, 0), box);
            for (size_t i = 0; i < l.names.size(); ++i) {
                EXPECT_TRUE(inBox.adjusted(-0.01, -0.01, 0.01, 0.01).contains(l.names[i])) << i;
                EXPECT_TRUE(inBox.adjusted(-0.01, -0.01, 0.01, 0.01).contains(l.swatches[i])) << i;
                EXPECT_FALSE(l.names[i].intersects(l.sample)) << i;
                for (size_t j = i + 1; j < l.names.size(); ++j)
                    EXPECT_FALSE(l.names[i].intersects(l.names[j])) << i << " " << j;
            }
        }
    }
    test::runTask(L10n::current().load(QStringLiteral("mn")));
}

// The key is its own item over its block of the table: the grid paints only cells, the key's
// words keep their size however small the table is drawn, and the key follows the table as it
// zooms and pans.
TEST_F(PeriodicViewTest, TheKeyStandsOverItsBlockWithWordsOfItsOwnSize)
{
    scene.setSceneRect(0, 0, 800, 450);
    view.resize(800, 450);
    PeriodicTableView* v = table({}, QSizeF(800, 450));
    ASSERT_TRUE(v->grid());
    PeriodicKeyView* key = v->key();
    ASSERT_TRUE(key);
    const auto expectOverBlock = [&] {
        const QRectF block = v->viewport()->contentTransform().mapRect(periodicKeyArea());
        const QRectF at = key->geometry().translated(-v->viewport()->pos());
        EXPECT_NEAR(at.left(), block.left(), 0.01);
        EXPECT_NEAR(at.top(), block.top(), 0.01);
        EXPECT_NEAR(at.width(), block.width(), 0.01);
        EXPECT_NEAR(at.height(), block.height(), 0.01);
    };
    const QStringList names = key->names();
    const auto expectWords = [&](bool sample) {
        const PaintedWords words = paintedWords(key);
        const QString drawn = words.runs.join(QLatin1Char(' ')).simplified();
        for (const QString& name : names)
            EXPECT_TRUE(drawn.contains(name.simplified())) << name.toStdString();
        EXPECT_EQ(drawn.contains(zirvel::tr(QStringLiteral("атомын масс"))), sample);
        EXPECT_GE(words.smallestPx, kPeriodicKeyMinText - 0.01);
        const QString grid = paintedWords(v->grid()).runs.join(QLatin1Char('|'));
        for (const QString& name : names)
            EXPECT_FALSE(grid.contains(name)) << name.toStdString();
    };

    EXPECT_LT(v->fitScale(), 0.6);
    EXPECT_TRUE(v->grid()->compact());
    expectOverBlock();
    expectWords(false);  // the compact cells show no mass or name to explain

    v->setZoomed(true);
    expectOverBlock();
    expectWords(true);
    // A drag that starts on the key pans the table.
    const QRectF onScreen = key->sceneBoundingRect() & QRectF(0, 0, 800, 450);
    ASSERT_FALSE(onScreen.isEmpty());
    const double left = key->scenePos().x();
    drag(onScreen.center(), onScreen.center() + QPointF(-120, 40));
    EXPECT_NEAR(key->scenePos().x(), left - 120, 1);
    expectOverBlock();

    v->setZoomed(false);
    expectOverBlock();
    expectWords(false);
}

// The compact cells of the table fitted to the app's 800×450 reach the small window (854×480,
// drawn ×480/450) at 9 px or more: their numbers and pictures as much as their symbols.
TEST_F(PeriodicViewTest, TheCompactCellsReadInTheSmallWindow)
{
    PeriodicTableView* v = table({}, QSizeF(800, 450));
    ASSERT_TRUE(v->grid());
    ASSERT_TRUE(v->grid()->compact());
    const PaintedWords words = paintedWords(v->grid());
    EXPECT_TRUE(words.runs.contains(QStringLiteral("118")));
    EXPECT_GE(words.smallestPx * 480 / 450, 9.0);
}

// Zoomed in, the full cells stand at about ×1 in the same window: a long name of two words
// (tin, «Цагаан тугалга») takes two lines there instead of shrinking under 9 px on one.
TEST_F(PeriodicViewTest, TheFullCellsReadZoomedInInTheSmallWindow)
{
    PeriodicTableView* v = table({}, QSizeF(800, 450));
    v->setZoomed(true);
    ASSERT_FALSE(v->grid()->compact());
    const PaintedWords words = paintedWords(v->grid());
    EXPECT_TRUE(words.runs.contains(QStringLiteral("Цагаан"))) << words.runs.join(' ').toStdString();
    EXPECT_TRUE(words.runs.contains(QStringLiteral("тугалга")));
    EXPECT_TRUE(words.runs.contains(QStringLiteral("Устөрөгч")));
    EXPECT_GE(words.smallestPx * 480 / 450, 9.0);
}

TEST_F(PeriodicViewTest, InitialElementOpensTheDrawerOnlyWithinTheTable)
{
    const std::pair<std::optional<int>, bool> cases[] = {
        {26, true}, {0, false}, {119, false}, {std::nullopt, false}};
    for (const auto& [el, open] : cases) {
        PeriodicTableView::Options o;
        o.initialElement = el;
        PeriodicTableView* v = table(o, QSizeF(1280, 720));
        EXPECT_EQ(v->selected().has_value(), open);
        EXPECT_EQ(v->drawer()->isVisible(), open);
        if (open) {
            EXPECT_EQ(v->drawer()->shownTexts().value(0), "Fe");
            EXPECT_NEAR(v->drawer()->geometry().left(), 1280 - 360, 1e-6);
        }
        delete v;
    }
}

TEST_F(PeriodicViewTest, FitsZoomsAndSwitchesToCompactAndRail)
{
    PeriodicTableView* v = table({}, QSizeF(1280, 720));
    EXPECT_NEAR(v->fitScale(), 696.0 / 698, 1e-9);
    EXPECT_NEAR(v->viewport()->maxAxisScale(), v->fitScale(), 1e-6);
    EXPECT_FALSE(v->grid()->compact());
    EXPECT_FALSE(v->viewport()->isInteractive());
    EXPECT_TRUE(v->zoomInButton()->isEnabled());
    EXPECT_FALSE(v->zoomOutButton()->isEnabled());
    v->setZoomed(true);
    EXPECT_NEAR(v->viewport()->maxAxisScale(), 1.8 * v->fitScale(), 1e-6);
    EXPECT_TRUE(v->viewport()->isInteractive());
    EXPECT_FALSE(v->zoomInButton()->isEnabled());
    EXPECT_TRUE(v->zoomOutButton()->isEnabled());
    EXPECT_NEAR(v->viewport()->minScale(), 0.6 * v->fitScale(), 1e-9);
    EXPECT_NEAR(v->viewport()->maxScale(), 4 * v->fitScale(), 1e-9);

    // Small: compact while unzoomed; zooming shows the full cells again at the same fit.
    v->setZoomed(false);
    v->resize(854, 480);
    EXPECT_LT(v->fitScale(), 0.7);
    EXPECT_TRUE(v->grid()->compact());
    EXPECT_TRUE(v->railLayout());
    EXPECT_NEAR(v->viewport()->geometry().left(), 76, 1e-9);
    EXPECT_LT(v->zoomInButton()->geometry().left(), 76);
    v->setZoomed(true);
    EXPECT_FALSE(v->grid()->compact());
    v->resize(854, 500);
    EXPECT_FALSE(v->railLayout());
    v->resize(854, 499);
    EXPECT_TRUE(v->railLayout());
}

TEST_F(PeriodicViewTest, ATapOpensTheDrawerAndWithItOpenATapOnlyCloses)
{
    scene.setSceneRect(0, 0, 1280, 720);
    view.resize(1280, 720);
    PeriodicTableView* v = table({}, QSizeF(1280, 720));
    const QPointF iron = v->viewport()->mapToScene(
        v->viewport()->contentTransform().map(QRectF(490, 228, 66, 72).center()));
    click(iron);
    ASSERT_EQ(v->selected(), 26);
    time.advanceMs(300);
    const QPointF neon = v->viewport()->mapToScene(
        v->viewport()->contentTransform().map(QRectF(1190, 76, 66, 72).center()));
    click(QPointF(100, 600));  // on the scrim, over another cell
    EXPECT_FALSE(v->selected());
    EXPECT_EQ(v->shown(), 26);  // kept while the drawer slides away
    time.advanceMs(300);
    EXPECT_FALSE(v->drawer()->isVisible());
    click(neon);
    EXPECT_EQ(v->selected(), 10);
}

TEST_F(PeriodicViewTest, TheDrawerFallsBackWithoutDetailsAndScrollsToTheTopForANewElement)
{
    PeriodicTableView* v = table({}, QSizeF(1280, 720), shippedSources(false));
    v->openDrawer(26);
    const QStringList texts = v->drawer()->shownTexts();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Атомын масс: 55.845")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Ангилал: Шилжилтийн металл")));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Нэмэлт мэдээлэл бэлэн болоогүй байна.")));
    ASSERT_TRUE(v->drawer()->atom());
    v->drawer()->scrollView()->jumpTo(200);
    v->closeDrawer();
    v->openDrawer(8);
    EXPECT_EQ(v->drawer()->scrollView()->offset(), 0);
}

TEST_F(PeriodicViewTest, AFailedTableShowsTheErrorAndTheButtonsStillWork)
{
    PeriodicTableSources s = shippedSources();
    s.table = SharedFuture<PeriodicTable>();
    s.table.fail(std::make_exception_ptr(std::runtime_error("bad table")));
    PeriodicTableView* v = table({}, QSizeF(1280, 720), std::move(s));
    EXPECT_EQ(v->errorText(), "bad table");
    EXPECT_FALSE(v->grid());
    v->setZoomed(true);
    EXPECT_TRUE(v->zoomed());
}

TEST_F(PeriodicViewTest, TheAtomTurnsByTimeNotByFrames)
{
    std::vector<double> phases;
    for (int hz : {30, 60, 144}) {
        time->setFrameRate(hz);
        auto* atom = new BohrAtomAnimation(26, 30, {2, 8, 14, 2}, 220);
        scene.addItem(atom);
        EXPECT_NEAR(atom->phase(), 0, 1e-9);
        time.advanceMs(1000);
        phases.push_back(atom->phase());
        delete atom;
    }
    EXPECT_NEAR(phases[0], 2 * M_PI / 10, 1e-9);
    EXPECT_NEAR(phases[1], phases[0], 1e-9);
    EXPECT_NEAR(phases[2], phases[0], 1e-9);
}

TEST_F(PeriodicViewTest, TheBoardDrawsItsRowsAndTakesOnlyPlayableTaps)
{
    const QuizElements all =
        readPeriodicTableText(shipped("periodic_table.json"), ElementReading::strict).elements;
    std::vector<int> tapped;
    PeriodicQuizBoard::Params p;
    p.elements = all;
    p.playable = {1, 2, 3, 19};
    p.found = {2};
    p.rows = 3;
    p.onTap = [&](int n) { tapped.push_back(n); };
    PeriodicQuizBoard board(p);
    EXPECT_EQ(board.boardSize(), QSizeF(1256, 232));
    EXPECT_TRUE(board.tapAt(QuizGrid::cellRect(1, 1).center()));       // H
    EXPECT_FALSE(board.tapAt(QuizGrid::cellRect(1, 18).center()));     // He answered
    EXPECT_FALSE(board.tapAt(QuizGrid::cellRect(2, 2).center()));      // Be pale
    EXPECT_FALSE(board.tapAt(QuizGrid::cellRect(4, 1).center()));      // K: row 4 not drawn
    p.locked = true;
    board.setParams(p);
    EXPECT_FALSE(board.tapAt(QuizGrid::cellRect(2, 1).center()));      // Li, locked
    EXPECT_EQ(tapped, std::vector<int>{1});
    p.rows = 9;
    board.setParams(p);
    EXPECT_EQ(board.boardSize().height(), 698);

    const QuizPromptCard mass(all[96], PeriodicQuizType{PeriodicQuizType::mass}, 0, 1, false);
    EXPECT_EQ(mass.mainLine(), "247");
    QuizElement unknown{130, "Xx", "x", 1, 1, "unknown"};
    EXPECT_EQ(QuizPromptCard(unknown, PeriodicQuizType{PeriodicQuizType::mass}, 0, 1, false).mainLine(),
              "?");
    EXPECT_EQ(QuizPromptCard(all[25], PeriodicQuizType{PeriodicQuizType::symbol}, 0, 1, false)
                  .secondLine(),
              QString::fromUtf8("Тэмдгийг нь ол"));
}

TEST_F(PeriodicViewTest, SetupStartsWithTheChosenTypeAndScope)
{
    PeriodicQuizSetupScreen setup(nullptr);
    EXPECT_EQ(setup.playLocation(), "/periodic/quiz/play?type=number&scope=18");
    setup.selectType(PeriodicQuizType{PeriodicQuizType::mass});
    setup.selectScope("r20");
    EXPECT_EQ(setup.playLocation(), "/periodic/quiz/play?type=mass&scope=r20");
    setup.selectScope("r20");
    EXPECT_EQ(setup.scope().id, "r20");
}

TEST_F(PeriodicViewTest, AFailedLoadShowsAnErrorAndRetryReadsAgain)
{
    int loads = 0;
    bool fail = true;
    const QuizElements all =
        readPeriodicTableText(shipped("periodic_table.json"), ElementReading::strict).elements;
    std::vector<QString> events;
    auto* play = new PeriodicQuizPlayScreen(
        nullptr, PeriodicQuizType{}, "18",
        [&] {
            ++loads;
            SharedFuture<QuizElements> f;
            if (fail)
                f.fail(std::make_exception_ptr(std::runtime_error("no file")));
            else
                f.complete(all);
            return f;
        },
        [&](const QString& e, const QVariantMap&) { events.push_back(e); });
    scene.addItem(play);
    play->resize(1280, 720);
    EXPECT_EQ(play->errorText(), "no file");
    fail = false;
    play->restart();  // restart retries too
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(play->errorText().isEmpty());
    EXPECT_EQ(play->game().order().size(), 18u);
    EXPECT_EQ(events, std::vector<QString>{"periodic_quiz_start"});
    delete play;
}

TEST_F(PeriodicViewTest, PlayShowsTheFlightAndTheResults)
{
    platform::app::setUnseededRandom(std::make_shared<platform::app::SeededRandom>(5));
    const QuizElements all =
        readPeriodicTableText(shipped("periodic_table.json"), ElementReading::strict).elements;
    auto* play = new PeriodicQuizPlayScreen(
        nullptr, PeriodicQuizType{}, "10",
        [&] {
            SharedFuture<QuizElements> f;
            f.complete(all);
            return f;
        },
        [](const QString&, const QVariantMap&) {});
    scene.addItem(play);
    play->resize(1280, 720);
    PeriodicQuizGame& g = play->game();
    ASSERT_TRUE(play->prompt()->isVisible());
    int other = g.prompt()->number == 1 ? 2 : 1;
    g.tap(other);
    EXPECT_FALSE(play->prompt()->isVisible());
    EXPECT_TRUE(play->board()->params().locked);
    time.advanceMs(700);
    EXPECT_TRUE(play->prompt()->isVisible());
    while (!g.done())
        g.tap(g.prompt()->number);
    EXPECT_TRUE(play->resultsShown());
    EXPECT_EQ(play->shareText(), QString::fromUtf8("Зөв хариулт: 90%"));
    play->restart();
    EXPECT_FALSE(play->resultsShown());
    delete play;
    platform::app::setUnseededRandom(nullptr);
}

TEST_F(PeriodicViewTest, TheBuiltInActivityShowsTheTableWithItsDoneSticker)
{
    const QString id = QStringLiteral("0bbf6850-aa8c-4ad7-b908-5397b18fb2f9");
    registerPeriodicTableBuiltIn();
    EXPECT_FALSE(waitingBuiltInActivityIds().contains(id));
    int done = 0;
    ActivityGame* game = (*builtInContentFor(id))({false, false, [&] { ++done; }}, {});
    ASSERT_TRUE(game);
    scene.addItem(game);
    game->resize(1280, 720);
    PeriodicTableView* table = nullptr;
    for (QGraphicsItem* child : game->childItems())
        if (auto* t = qobject_cast<PeriodicTableView*>(child->toGraphicsObject()))
            table = t;
    ASSERT_TRUE(table);
    ASSERT_TRUE(table->doneSticker());
    EXPECT_TRUE(table->doneSticker()->isVisible());
    delete game;
}
