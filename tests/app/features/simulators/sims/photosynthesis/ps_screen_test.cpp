#include "../series_colours.h"
#include "../shipped_language.h"
#include "../sim_screen_host.h"
#include "../small_windows.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/photosynthesis/model/ps_texts.h"
#include "app/features/simulators/sims/photosynthesis/view/ps_screen.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "platform/app/random.h"
#include "support/ui/layout_spy.h"

#include <QCoreApplication>
#include <QKeyEvent>

using namespace zirvel;
using namespace zirvel::photosynthesis;

namespace {

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

struct PsScreen : SimScreenOf<BioPhotosynthesisSimulator> {
    PsController& c() { return screen->controller(); }
    std::string cut() const { return cutTexts(true).join(QStringLiteral(" | ")).toStdString(); }
    bool shows(const char* key) const
    {
        const QGraphicsWidget* w = find(QString::fromLatin1(key));
        return w && w->isVisible();
    }
    void openSeeded(const char* slug, QSizeF size = {1280, 720})
    {
        openSlug(slug, size);
        c().setRandom(std::make_unique<platform::app::SeededRandom>(7));
        frames(500);
    }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
};

// The wide window, the lab's room in the app's smallest window (854×480, beside the rail), a small
// window where the lab is compact.
const QSizeF kSizes[] = {QSizeF(1280, 720), QSizeF(816, 440), QSizeF(667, 375)};

}  // namespace

// The body turns compact below 592 of its own units (the frame never lays it out narrower than
// 588, so every small window has it): the side cards then take their fixed widths; otherwise
// their shares of the body, within their bounds. The state follows the window both ways.
TEST(PsScreenTest, ColumnsFollowTheBodyWidth)
{
    struct Case {
        double window;
        bool compact;
        double left, right;
    };
    PsScreen x;
    x.openSeeded("bio-fotosintez", QSizeF(1280, 720));
    for (const Case& k : {Case{1280, false, 166, 242.2}, Case{667, true, 150, 238}, Case{854, false, 166, 245.7},
                          Case{1000, false, 166, 242.2}, Case{700, true, 150, 238}}) {
        SCOPED_TRACE(k.window);
        x.resize(x.screen, QSizeF(k.window, k.window * 9 / 16));
        x.frames(100);
        const double body = x.find(QStringLiteral("ps-columns"))->size().width();
        EXPECT_EQ(body < 592, k.compact) << body;
        EXPECT_EQ(x.c().compact(), k.compact);
        ASSERT_TRUE(x.find(QStringLiteral("ps-controls")));
        EXPECT_NEAR(x.find(QStringLiteral("ps-controls"))->size().width(), k.left, 0.5);
        EXPECT_NEAR(x.find(QStringLiteral("ps-results"))->size().width(), k.right, 0.5);
        EXPECT_TRUE(x.shows("ps-stage"));
        EXPECT_EQ(x.shows("ps-speed-note"), true);
    }
}

// A count runs ten seconds of frames without laying the screen out: the stopwatch, the counter
// and the stage are renewed in place. At its end the row appears with the drawn count, and the
// counter shows exactly that count.
TEST(PsScreenTest, ACountRenewsInPlaceAndEndsOnTheDrawnCount)
{
    PsScreen x;
    x.openSeeded("bio-fotosintez");
    EXPECT_EQ(x.text("ps-stopwatch"), s("0:00"));
    EXPECT_TRUE(x.shows("ps-table-empty"));
    x.tap(QStringLiteral("ps-count"));
    ASSERT_TRUE(x.c().counting());
    const int drawn = int(x.c().bubbleTimes().size());
    const int builds = x.screen->buildCount();
    QCoreApplication::processEvents();
    // The stopwatch's digits and the counter's width change as it counts; the page is not laid
    // out for them, and the window stays as a fresh repaint paints it.
    test_support::LayoutSpy layouts;
    test_support::watchPageOf(x.find(QStringLiteral("ps-stage")), layouts);
    x.frames(5000);
    EXPECT_EQ(layouts.requests, 0) << "laid out again while counting";
    EXPECT_LE(x.levelsFromRepaint(), 2);
    EXPECT_EQ(x.text("ps-stopwatch"), s("0:30"));
    EXPECT_EQ(x.text("ps-counter-text"), x.c().counterText());
    // The controls are held while counting.
    x.tap(QStringLiteral("ps-light-red"));
    x.tap(QStringLiteral("ps-lab-1"));
    EXPECT_EQ(x.c().conditions().light, PsLight::white);
    EXPECT_EQ(x.c().lab(), PsLab::bubbles);
    x.frames(4900);
    ASSERT_TRUE(x.c().counting());
    EXPECT_EQ(x.screen->buildCount(), builds) << "nothing is laid out again while counting";
    x.frames(200);
    ASSERT_FALSE(x.c().counting());
    EXPECT_EQ(x.text("ps-stopwatch"), s("1:00"));
    EXPECT_EQ(x.c().shownCount(), drawn);
    EXPECT_EQ(x.text("ps-counter-text"), x.c().counterText());
    EXPECT_EQ(x.textOf(QStringLiteral("ps-row-0")).isEmpty(), false);
    EXPECT_EQ(x.text("ps-mean-0"), QString::number(drawn));
    EXPECT_TRUE(x.shows("ps-notice"));
    EXPECT_FALSE(x.shows("ps-table-empty"));
    // The notice goes by itself, again without a new layout.
    const int after = x.screen->buildCount();
    x.frames(3000);
    EXPECT_FALSE(x.shows("ps-notice"));
    EXPECT_EQ(x.screen->buildCount(), after);
}

// The indicator lab: a run fills the hours in place, and the finished tube joins the list.
TEST(PsScreenTest, AnIndicatorRunListsItsTube)
{
    PsScreen x;
    x.openSeeded("bio-fotosintez");
    x.tap(QStringLiteral("ps-lab-1"));
    ASSERT_EQ(x.c().lab(), PsLab::indicator);
    EXPECT_TRUE(x.shows("ps-ind-empty"));
    EXPECT_FALSE(x.shows("ps-soda"));
    EXPECT_TRUE(x.shows("ps-ind-note"));
    x.tap(QStringLiteral("ps-run"));
    const int builds = x.screen->buildCount();
    x.frames(2000);
    EXPECT_EQ(x.text("ps-hours"), x.c().hoursText());
    EXPECT_EQ(x.text("ps-ind-status"), x.c().indicatorStatus());
    EXPECT_EQ(x.screen->buildCount(), builds);
    x.frames(2200);
    ASSERT_EQ(x.c().runs().size(), 1u);
    EXPECT_TRUE(x.shows("ps-ind-row-0"));
    EXPECT_TRUE(x.shows("ps-ind-plant-0"));
    EXPECT_EQ(x.textOf(QStringLiteral("ps-ind-plant-0")), psColourName(x.c().runs()[0].plantColour()));
}

// The help card lies over the body: the close button, a tap beside the card and Escape each
// close it; the task button shows the task bar and its counter.
TEST(PsScreenTest, HelpCardClosesEveryWayAndTasksShowTheirBar)
{
    PsScreen x;
    x.openSeeded("bio-fotosintez");
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        x.tap(QStringLiteral("ps-help"));
        x.frames(100);
        ASSERT_TRUE(x.shows("ps-help-card"));
        if (way == 0) {
            x.tap(QStringLiteral("ps-help-close"));
        } else if (way == 1) {
            QGraphicsWidget* layer = x.find(QStringLiteral("ps-help-layer"));
            ASSERT_TRUE(layer);
            const QPoint at = x.view.mapFromScene(layer->mapToScene(QPointF(4, 4)));
            QTest::mouseClick(x.view.viewport(), Qt::LeftButton, {}, at);
            QCoreApplication::processEvents();
        } else {
            x.screen->setFocus();
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(x.scene.focusItem() ? static_cast<QObject*>(x.view.viewport())
                                                            : static_cast<QObject*>(x.view.viewport()),
                                        &esc);
            if (x.c().helpOpen())
                x.scene.sendEvent(x.screen, &esc);
        }
        x.frames(100);
        EXPECT_FALSE(x.c().helpOpen());
        EXPECT_FALSE(x.shows("ps-help-card"));
    }
    EXPECT_FALSE(x.shows("ps-task-bar"));
    x.tap(QStringLiteral("ps-task"));
    x.frames(100);
    EXPECT_TRUE(x.shows("ps-task-bar"));
    EXPECT_EQ(x.textOf(QStringLiteral("ps-task")), x.c().taskButtonText());
    EXPECT_TRUE(x.shows("ps-task-title"));
    // The compensation task opens on the indicator lab.
    PsScreen y;
    y.openSeeded("bio-fotosintez-indikator");
    EXPECT_EQ(y.c().lab(), PsLab::indicator);
    EXPECT_TRUE(y.shows("ps-task-bar"));
}

// The dispatcher builds the lab for its kind, on the lab and task the record's slug names, and
// the catalogue card gets its still picture.
TEST(PsScreenTest, TheDispatcherOpensTheLabOfTheSlug)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    // The lab registers on its own here: it is not yet among the shipped kits.
    SimRegistrar registrar;
    registerPhotosynthesis(registrar);
    ASSERT_TRUE(registrar.refused().isEmpty());
    Simulator record;
    record.kind = QStringLiteral("bio_photosynthesis");
    record.slug = QStringLiteral("bio-fotosintez-indikator");
    PsScreen x;
    x.openRecord(record);
    ASSERT_TRUE(x.screen);
    EXPECT_EQ(x.screen->title(), s("Фотосинтезийн лаборатори"));
    EXPECT_EQ(x.c().lab(), PsLab::indicator);
    EXPECT_EQ(x.c().currentTask(), PsTask::compensation);
}

// The catalogue's records of the lab open through the dispatcher, each on the lab and task its
// slug names.
TEST(PsScreenTest, TheCatalogueRecordsOpenOnTheirStarts)
{
    ASSERT_TRUE(registerSimulatorKits().isEmpty());
    const std::vector<Simulator> records = shippedBioSimulators("bio_photosynthesis");
    const PsStart starts[] = {{PsLab::bubbles, PsTask::light}, {PsLab::indicator, PsTask::compensation}};
    ASSERT_EQ(records.size(), std::size(starts));
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].slug.toStdString());
        PsScreen x;
        x.openRecord(records[i]);
        ASSERT_TRUE(x.screen);
        EXPECT_EQ(x.c().lab(), starts[i].lab);
        EXPECT_TRUE(x.c().tasksOn());
        EXPECT_EQ(x.c().currentTask(), starts[i].task);
    }
}

// Both labs read whole in each shipped language at the wide, the small and the phone-sized
// window, at a size a learner reads without a squint: with a count in the table and tasks on,
// with counts at two distances, with every condition varied, with a tube listed, and with the
// help card.
class PsEveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(PsEveryLanguage, BothLabsReadWhole)
{
    ShippedLanguage language(GetParam());
    for (const QSizeF size : kSizes) {
        SCOPED_TRACE(std::string(GetParam()) + " at " + std::to_string(int(size.width())));
        PsScreen x;
        const auto expectReadable = [&x](const char* step) {
            EXPECT_EQ(x.cut(), "") << step;
            EXPECT_EQ(x.smallTexts().join(QStringLiteral(" | ")).toStdString(), "") << step;
        };
        x.openSeeded("bio-fotosintez-gerel", size);
        expectReadable("bubbles");
        x.tap(QStringLiteral("ps-count"));
        x.frames(10200);
        expectReadable("counted");
        // A second distance adds the distance and light columns, whose heads keep their words.
        x.c().change({.distance = 25});
        x.frames(50);
        x.tap(QStringLiteral("ps-count"));
        x.frames(10200);
        expectReadable("two distances");
        // Soda, water and light varied too: four columns of conditions, whose heads still keep
        // their words («Distance (cm)», not «Distanc/e (cm)»).
        x.c().change({.light = PsLight::red, .soda = 6, .temp = 30});
        x.frames(50);
        x.tap(QStringLiteral("ps-count"));
        x.frames(10200);
        for (const QString& fault : x.layoutFaults())
            EXPECT_FALSE(fault.contains(QStringLiteral("breaks a word"))) << "four columns: " << fault.toStdString();
        x.tap(QStringLiteral("ps-lab-1"));
        x.tap(QStringLiteral("ps-task"));
        x.frames(100);
        x.tap(QStringLiteral("ps-lab-1"));
        x.tap(QStringLiteral("ps-run"));
        x.frames(4200);
        expectReadable("indicator");
        x.tap(QStringLiteral("ps-help"));
        x.frames(100);
        expectReadable("help");
    }
}

// Distance, soda, water and light all varied between two counts: the table shows four columns
// of conditions, and each heading keeps its words whole at every window the app shows it in
// («Distance (cm)» and «Baking soda» broke as «Distan/ce (cm)» and «Bakin/g» in a window of
// 1088×612).
TEST_P(PsEveryLanguage, TheFourColumnTableKeepsItsHeadingsWordsWhole)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    // As the app zooms them: 720 / 450, 612 / 450 and 480 / 450.
    for (const Window window : {Window{{1280, 720}, 1.6}, Window{{1088, 612}, 612 / 450.0},
                                Window{{854, 480}, 480 / 450.0}, Window{{1280, 720}, 1.0}, Window{{667, 375}, 1.0}}) {
        SCOPED_TRACE(testing::Message() << GetParam() << " at " << window.size.width() << " ×" << window.zoom);
        PsScreen x;
        x.openSeeded("bio-fotosintez-gerel", QSizeF(window.size) / window.zoom);
        x.zoom(x.screen, window.size, window.zoom);
        x.tap(QStringLiteral("ps-count"));
        x.frames(10200);
        x.c().change({.distance = 18, .soda = 6, .temp = 41, .light = PsLight::red});
        x.frames(50);
        x.tap(QStringLiteral("ps-count"));
        x.frames(10200);
        ASSERT_TRUE(x.shows("ps-row-1"));
        for (const QString& fault : x.layoutFaults())
            EXPECT_FALSE(fault.contains(QStringLiteral("breaks a word"))) << fault.toStdString();
    }
}

namespace {

// The cut texts of the task strip and of the results table: its fair-test verdict, its headings and
// its value cells.
std::string tableAndTaskCuts(const PsScreen& x)
{
    QStringList out;
    // The task's title is a bar text, which the shared check of fitted texts does not read.
    if (const auto* title = x.find<SimFittedText>(QStringLiteral("ps-task-title")); title && title->isCut())
        out << QStringLiteral("ps-task-title: ") + title->fullText();
    for (const QString& cut : x.cutTexts(true))
        if (cut.startsWith(QStringLiteral("ps-cell")) || cut.startsWith(QStringLiteral("ps-task"))
            || cut.startsWith(QStringLiteral("ps-fair")))
            out << cut;
    return out.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace

// In the app's wide and smallest windows, as the app zooms them, with tasks on and every condition
// varied between two counts: the task strip's title, the fair-test verdict, each heading and each
// cell of the table read whole («…odległościach....», «… to nie …», «Czerw…» and «20…» did), and
// the water heading keeps its unit on the line of its word («Woda, / °C» did).
TEST_P(PsEveryLanguage, TheTaskStripAndTheTableReadWholeInTheAppsWindows)
{
    ShippedLanguage language(GetParam());
    struct Window {
        QSize size;
        double zoom;
    };
    for (const Window window : {Window{{1280, 720}, 1.6}, Window{{854, 480}, 480 / 450.0}}) {
        SCOPED_TRACE(testing::Message() << GetParam() << " at " << window.size.width());
        PsScreen x;
        x.openSeeded("bio-fotosintez", QSizeF(window.size) / window.zoom);
        x.zoom(x.screen, window.size, window.zoom);
        x.tap(QStringLiteral("ps-task"));
        x.frames(100);
        ASSERT_TRUE(x.shows("ps-task-title"));
        EXPECT_EQ(tableAndTaskCuts(x), "") << "task strip";
        x.tap(QStringLiteral("ps-count"));
        x.frames(10200);
        x.c().change({.distance = 18, .soda = 6, .temp = 41, .light = PsLight::red});
        x.frames(50);
        x.tap(QStringLiteral("ps-count"));
        x.frames(10200);
        ASSERT_TRUE(x.shows("ps-row-1"));
        EXPECT_EQ(tableAndTaskCuts(x), "") << "four columns";
        for (const QString& fault : x.layoutFaults())
            EXPECT_FALSE(fault.contains(QStringLiteral("breaks a word"))) << fault.toStdString();
        // The water heading's word and unit, tied, stand whole in the heading's box.
        const QString water = zirvel::tr(QStringLiteral("Ус, °C"));
        const FitText* heading = nullptr;
        for (QGraphicsItem* item : x.scene.items())
            if (auto* text = dynamic_cast<FitText*>(item);
                text && text->isVisible() && text->text() == psColTitle(PsCol::temp))
                heading = text;
        ASSERT_TRUE(heading);
        FitText tied(water.left(water.lastIndexOf(QLatin1Char(' '))) + QChar(0x00A0)
                         + QStringLiteral("°C"),
                     heading->style());
        tied.setMaxLines(heading->maxLines());
        tied.setMinFontSize(7);
        tied.setWholeWords(true);
        EXPECT_FALSE(tied.breaksWordAt(heading->size()))
            << water.toStdString() << " in " << heading->size().width();
    }
}

INSTANTIATE_TEST_SUITE_P(PsScreenTest, PsEveryLanguage, ::testing::ValuesIn(kShippedLanguageCodes),
                         [](const auto& info) { return std::string(info.param); });

// Every entry of the lab opens whole in English, Russian and Kyrgyz at the small window and
// zoomed in twice: no text under 9 px, no word broken inside itself, no line a box hides, no
// text under a later part, no scroll area without its sign.
TEST(PsScreenTest, EveryEntryReadsWholeAtTheSweptWindows)
{
    const QStringList faults = entryFaultsOfKind<BioPhotosynthesisSimulator>("bio_photosynthesis");
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Both lessons in Mongolian, German, Polish and Swedish at the small window and zoomed in twice:
// the task bar's progress keeps «7 см-ээс» on one line, the table's «Mittelwert» heading and the
// run button's «2 Stunden stehen lassen» keep 9 px, and the indicator's colours and name
// («Pomarańczowoczerwony», «Vätekarbonatindikator») stay whole words.
TEST(PsScreenTest, TheLessonsReadWholeInTheLongerLanguages)
{
    const QStringList faults =
        entryFaultsOfKind<BioPhotosynthesisSimulator>("bio_photosynthesis", {"mn", "de", "pl", "sv"});
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Red light against green at two distances, in each language whose colour words the check knows:
// the legend's «red» and the red series' points are drawn red, «green» and its points green. A
// lone run under a filter keeps its filter's colour too.
TEST(PsScreenTest, ASeriesNamedForItsLightIsDrawnInThatLight)
{
    for (const char* language : {"en", "ru", "mn"}) {
        SCOPED_TRACE(language);
        ShippedLanguage shown(language);
        PsScreen x;
        x.openSeeded("bio-fotosintez");
        const auto count = [&x](PsLight light, int distance) {
            x.c().change({.distance = distance, .light = light});
            x.frames(50);
            x.c().startCount();
            x.frames(10200);
            ASSERT_FALSE(x.c().counting());
        };
        const auto faults = [&x]() {
            QStringList out;
            const std::vector<PsSeries> series = psSeries(x.c().table(), x.c().xVar());
            auto* graph = x.find(QStringLiteral("ps-graph"));
            if (!graph)
                return QStringList{QStringLiteral("no graph")};
            std::vector<QColor> points;
            for (const platform::ui::PaintRecord& r : recordedPaint(graph))
                if (r.kind == platform::ui::PaintRecord::Kind::Ellipse && r.filled())
                    points.push_back(r.fillColor());
            size_t at = 0;
            for (size_t i = 0; i < series.size(); ++i) {
                // The legend names the series where there are two or more; a lone one is named
                // by its filter, as the light chip reads.
                QString name = series[i].label;
                if (series.size() >= 2) {
                    auto* line = x.find(QStringLiteral("ps-legend-%1").arg(i));
                    const std::optional<QColor> ink = line ? textColourOf(line) : std::nullopt;
                    if (!ink)
                        out << QStringLiteral("no legend line %1").arg(i);
                    else if (const QString f = seriesColourFault(name, *ink); !f.isEmpty())
                        out << QStringLiteral("legend: ") + f;
                } else {
                    name = psLightName(x.c().conditions().light);
                }
                for (size_t k = 0; k < series[i].points.size(); ++k, ++at) {
                    if (at >= points.size()) {
                        out << QStringLiteral("a point of «%1» is not drawn").arg(name);
                        continue;
                    }
                    if (const QString f = seriesColourFault(name, points[at]); !f.isEmpty())
                        out << QStringLiteral("point: ") + f;
                }
            }
            return out;
        };
        const auto expectNone = [](const QStringList& found, const char* step) {
            EXPECT_TRUE(found.isEmpty()) << step << ": " << found.join(QLatin1Char('\n')).toStdString();
        };
        count(PsLight::red, 10);
        expectNone(faults(), "one red run");
        count(PsLight::red, 20);
        count(PsLight::green, 10);
        count(PsLight::green, 20);
        const std::vector<PsSeries> series = psSeries(x.c().table(), x.c().xVar());
        ASSERT_EQ(series.size(), 2u);
        EXPECT_TRUE(colourWordOf(series[0].label) && colourWordOf(series[1].label))
            << series[0].label.toStdString() << " · " << series[1].label.toStdString();
        expectNone(faults(), "red against green");
    }
}
