// Every built route of the route table, opened from home in a fresh signed-in profile, in each
// language and window size: its texts are checked for a learner to read (layout_check.h), every
// list is scrolled to its end and back, and Escape leads home again. The app is offline, so a
// page that needs the server shows its offline or not-found state, which must read as well and
// lead back. A route added to the table joins the sweep by itself; one with a path parameter of
// a new name needs its sample below.
#include "journeys/biology_pack_seed.h"
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/desktop_zoom.h"
#include "app/features/simulators/sim_dispatcher.h"
#include "app/features/simulators/sim_kind_table.h"
#include "app/features/simulators/sims/sim_kits.h"
#include "app/shell/routes.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/location.h"
#include "platform/router/router.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/text/number_format.h"
#include "support/ui/open_layout_faults.h"
#include "zirvel_source_dir.h"

#include <QGraphicsView>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

namespace zirvel::journey {
namespace {

struct SweepSize {
    const char* name;
    QSize window;
    // The zoom level picked with Ctrl+= (100: none); 120 at 1334×750 draws at twice the size.
    int zoomLevel;
    double factor;
};

const SweepSize kSizes[] = {
    {"1280x720", {1280, 720}, 100, 1.6},
    {"854x480", {854, 480}, 100, 480 / 450.0},
    {"Zoom200", {1334, 750}, 120, 2.0},
};

// What a parameter of a route stands for. Guarded content is content the app ships (a group,
// topic, activity and simulator of the built-in catalogue); everything else is an id no server
// has answered for, offline.
QString sampleFor(const RouteRow& row, const QString& param)
{
    switch (row.guard) {
    case ContentGuard::group:
        return QStringLiteral("bodis");
    case ContentGuard::topic:
        return QStringLiteral("bodisyn-tuluv");
    case ContentGuard::activity:
        if (param == QLatin1String("activityId"))
            return QStringLiteral("act-states-quiz");
        break;
    case ContentGuard::simulator:
        return QStringLiteral("sim-build-an-atom");
    case ContentGuard::none:
        break;
    }
    static const QHash<QString, QString> others = {
        {QStringLiteral("examId"), QStringLiteral("exam-1")},
        {QStringLiteral("itemId"), QStringLiteral("item-1")},
        {QStringLiteral("friendId"), QStringLiteral("u2")},
        {QStringLiteral("userId"), QStringLiteral("u2")},
        {QStringLiteral("id"), QStringLiteral("sample-1")},
        {QStringLiteral("idx"), QStringLiteral("0")},
        {QStringLiteral("r"), QStringLiteral("1")},
    };
    return others.value(param);
}

// The row's pattern with each parameter replaced by its sample; empty when one has none.
QString sampleLocation(const RouteRow& row)
{
    QStringList parts = QString::fromLatin1(row.pattern).split(QLatin1Char('/'));
    for (QString& part : parts) {
        if (!part.startsWith(QLatin1Char(':')))
            continue;
        const QString sample = sampleFor(row, part.mid(1));
        if (sample.isEmpty())
            return {};
        part = platform::router::encodeSegment(sample);
    }
    return parts.join(QLatin1Char('/'));
}

// The routes a learner can be on: every row with a built screen, but the start-up page that
// leads on by itself and home, where the sweep starts and which it checks first.
std::vector<const RouteRow*> sweptRows()
{
    std::vector<const RouteRow*> rows;
    for (const RouteRow& row : routeRows()) {
        const QString pattern = QString::fromLatin1(row.pattern);
        if (qstrcmp(row.screen, "redirect") == 0 || !hasScreen(pattern)
            || pattern == QLatin1String("/splash") || pattern == QLatin1String("/"))
            continue;
        rows.push_back(&row);
    }
    return rows;
}

bool atHome(const JourneyApp& app)
{
    ZirvelApp* root = ZirvelApp::current();
    return root && root->currentLocation() == QLatin1String("/") && app.reachable("home");
}

// Runs until what is drawn (the texts, where they are, and the location) stays the same over
// three looks, with no spinner turning: an offline answer comes in real time. The scene lists
// its items in an order that changes as they move, so the texts are compared as a set; a page
// that never stops (a clock, a bobbing card, a search that waits) is read after the limit.
void settle(JourneyApp& app)
{
    QStringList last;
    int still = 0;
    app.runUntil(
        [&] {
            QStringList now;
            const QRectF window = QRectF(app.view()->viewport()->rect());
            for (QGraphicsItem* item : app.view()->scene()->items()) {
                if (!item->isVisible())
                    continue;
                if (qobject_cast<platform::ui::Spinner*>(item->toGraphicsObject())
                    && app.rectInView(item).intersects(window)) {
                    still = 0;
                    return false;
                }
                const QString text = drawnText(item);
                if (text.trimmed().isEmpty())
                    continue;
                const QRect at = app.rectInView(item).toAlignedRect();
                if (at.intersects(window.toAlignedRect()))
                    now << QStringLiteral("%1 %2,%3").arg(text).arg(at.x()).arg(at.y());
            }
            now.sort();
            if (ZirvelApp* root = ZirvelApp::current())
                now << root->currentLocation();
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        2000);
}

// Faults the sweep found that are still open, each with where it is and what it is: shown in the
// test's output instead of failing it, until their fix takes them out of this list.
struct OpenFault {
    const char* route;  // the row's pattern
    const char* where;  // a part of the fault's place (the location), or ""
    const char* part;   // a part of the fault's line
    const char* what;
};
const std::vector<OpenFault> kOpenFaults = {};

bool isOpen(const char* pattern, const QString& fault)
{
    for (const OpenFault& open : kOpenFaults)
        if (qstrcmp(open.route, pattern) == 0 && fault.contains(QString::fromUtf8(open.where))
            && fault.contains(QString::fromUtf8(open.part)))
            return true;
    return false;
}

// Leads back home from wherever the route left the app: Escape, as a learner would, and the
// router when Escape does not lead there (a fault of its own).
void backHome(JourneyApp& app, const QString& location)
{
    for (int press = 0; press < 4 && !atHome(app); ++press) {
        app.pressKey(Qt::Key_Escape);
        app.runUntil([&] { return atHome(app); }, 2000);
    }
    if (atHome(app))
        return;
    ADD_FAILURE() << location.toStdString() << " — " << layoutPlace(app).toStdString()
                  << ": Escape does not lead back home";
    if (ZirvelApp* now = ZirvelApp::current())
        now->router().go(QStringLiteral("/"));
    app.runUntil([&] { return atHome(app); }, 4000);
}

struct SweepTally {
    int opened = 0;
    int scrolled = 0;
    int texts = 0;
};

struct SweptPage {
    QString location;
    const char* pattern;  // the route table's row
};

// Every swept route with its sample location.
std::vector<SweptPage> routePages()
{
    std::vector<SweptPage> pages;
    for (const RouteRow* row : sweptRows()) {
        const QString location = sampleLocation(*row);
        if (!location.isEmpty())  // else RouteSweepTable names it
            pages.push_back({location, row->pattern});
    }
    return pages;
}

// Every rule of the layout check, which the journeys hold as well: texts of 9 px and more, no word
// broken across lines, none partly under a part drawn after it, and every scroll area showing
// that it scrolls.
const LayoutRules kEveryRule{
    .scrollCue = true, .minTextPx = 9.0, .brokenWords = true, .partlyCovered = true};

// Whether a fault of a simulator entry or fun lab is one still open (the shared open list).
bool isOpenEntryFault(const SweptPage& page, const QString& fault);

// Opens each page from home at the app's language and size, reads it by `rules` and leads back;
// `open` tells the faults still open, shown instead of failing.
void sweepPages(JourneyApp& app, const std::vector<SweptPage>& pages, SweepTally& tally,
                const LayoutRules& rules = {},
                const std::function<bool(const SweptPage&, const QString&)>& open = {})
{
    for (const auto& [location, pattern] : pages) {
        ZirvelApp* root = ZirvelApp::current();
        ASSERT_TRUE(root);
        // The push may wait on its guard: the page is read once the stack has changed.
        int changes = 0;
        const QMetaObject::Connection counting = QObject::connect(
            &root->router(), &platform::router::Router::stackChanged, [&] { ++changes; });
        (void)root->router().push(location);
        app.runUntil([&] { return changes > 0; }, 4000);
        QObject::disconnect(counting);
        settle(app);
        ++tally.opened;
        int texts = 0;
        QStringList faults = textLayoutFaults(app, &texts, rules);
        if (texts == 0)
            faults << layoutPlace(app) + QStringLiteral(": shows nothing to read");
        tally.texts += texts;
        faults << scrollLayoutFaults(app, &tally.scrolled, rules);
        faults.removeDuplicates();
        for (const QString& fault : faults) {
            if (isOpen(pattern, fault) || (open && open({location, pattern}, fault)))
                std::cout << "[ open     ] " << fault.toStdString() << std::endl;
            else
                ADD_FAILURE() << location.toStdString() << " — " << fault.toStdString();
        }
        backHome(app, location);
        ASSERT_TRUE(app.waitFor("home", 4000)) << location.toStdString();
    }
}

// Brings the running app to a language and window size in place: the language through the
// app's own setting (the app rebuilds on its stack, here home), the zoom by the keys a learner
// presses.
void switchTo(JourneyApp& app, const QString& language, const SweepSize& size)
{
    auto& locale = platform::state::service(appLocaleProvider);
    if (locale.current() != language) {
        (void)locale.set(language);
        ASSERT_TRUE(app.runUntil([&] { return locale.current() == language && atHome(app); }));
    }
    app.resizeView(size.window);
    const int level = DesktopZoom::level().value();
    for (int at = level; at < size.zoomLevel; at += 10)
        app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
    for (int at = level; at > size.zoomLevel; at -= 10)
        app.pressKey(Qt::Key_Minus, Qt::ControlModifier);
    ASSERT_TRUE(app.waitFor("home"));
    ASSERT_EQ(app.view()->viewport()->size(), size.window);
    ASSERT_NEAR(DesktopZoom::current().value(), size.factor, 1e-6);
    ASSERT_EQ(locale.current(), language);
    // The zoom notice goes.
    app.runUntil([&] { return !app.shown(QStringLiteral("desktop-zoom-flash")); }, 3000);
    settle(app);
}

struct SweepCase {
    QString language;
    // Which half of the table (every other row), so that a language's two halves run side by
    // side, each well under a minute.
    int half;
};

void PrintTo(const SweepCase& c, std::ostream* out)
{
    *out << c.language.toStdString() << " " << c.half;
}

class RouteSweep : public ::testing::TestWithParam<SweepCase> {};

TEST(RouteSweepTable, EveryRouteWithParametersHasASample)
{
    int built = 0;
    for (const RouteRow* row : sweptRows()) {
        EXPECT_FALSE(sampleLocation(*row).isEmpty()) << row->pattern;
        ++built;
    }
    EXPECT_GE(built, 55);
}

// One app for a language and half of the table: every route at each window size in turn, the
// size and zoom changed in place. The view does not draw its frames: the check paints each text
// itself, and under the sanitizers drawing a whole frame (its blurred shadows) costs more than
// reading a page.
TEST_P(RouteSweep, EveryBuiltRouteReadsWholeAndLeadsBack)
{
    const QString language = GetParam().language;
    std::vector<SweptPage> pages;
    const std::vector<SweptPage> all = routePages();
    for (size_t i = size_t(GetParam().half); i < all.size(); i += 2)
        pages.push_back(all[i]);
    JourneyApp app(signedInOptions());
    ASSERT_TRUE(app.firstRunToHome(language));
    for (const SweepSize& size : kSizes) {
        switchTo(app, language, size);
        if (testing::Test::HasFatalFailure())
            return;
        QStringList home = textLayoutFaults(app, nullptr, kEveryRule);
        home << scrollLayoutFaults(app, nullptr, kEveryRule);
        home.removeDuplicates();
        for (const QString& fault : home)
            ADD_FAILURE() << "home — " << fault.toStdString();
        SweepTally tally;
        // A simulator or fun lab on the table reads by the entry sweep's open list.
        sweepPages(app, pages, tally, kEveryRule, isOpenEntryFault);
        if (testing::Test::HasFatalFailure())
            return;
        std::cout << "[ sweep    ] " << language.toStdString() << " " << size.name << " half "
                  << GetParam().half + 1 << ": " << tally.opened << " routes opened, "
                  << tally.texts << " texts read, " << tally.scrolled
                  << " scroll areas scrolled end to end" << std::endl;
        EXPECT_GE(tally.opened, 27);
    }
}

// The route sweep opens one sample simulator; each simulator is a screen of its own, so every
// built one is opened in Mongolian and in the languages with the longest words, at the small
// window and at twice the size. Built means its kind's view is registered in the simulator
// table; the record it opens with is the shipped catalogue's, so a simulator joins the sweep
// when its view is registered and its record ships.
struct SimulatorPage {
    QString id;
    QString kind;
    QString title;  // the catalogue's, a source text
};

// Chemistry's records and those of the biology pack.
std::vector<SimulatorPage> shippedSimulators()
{
    std::vector<SimulatorPage> out;
    for (const char* path : {ZIRVEL_SOURCE_DIR "/assets/data/simulators.json",
                             ZIRVEL_SOURCE_DIR "/assets/data/bio/simulators.json"}) {
        QFile file(QString::fromUtf8(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
        for (const QJsonValue& sim : QJsonDocument::fromJson(file.readAll()).array())
            out.push_back({sim[QLatin1String("_id")].toString(), sim[QLatin1String("kind")].toString(),
                           sim[QLatin1String("title")].toString()});
    }
    return out;
}

bool builtKind(const QString& kind)
{
    const SimKindRow* row = simKindRow(kind);
    return row && hasSimulatorView(QString::fromLatin1(row->view));
}

std::vector<SweptPage> simulatorPages()
{
    static const bool registered = registerSimulatorKits().isEmpty();
    EXPECT_TRUE(registered);
    std::vector<SweptPage> pages;
    for (const SimulatorPage& sim : shippedSimulators()) {
        if (builtKind(sim.kind))
            pages.push_back({QStringLiteral("/simulator/%1/run").arg(platform::router::encodeSegment(sim.id)),
                             "/simulator/:id/run"});
    }
    return pages;
}

// Every kind of the table whose view is built can be opened from a shipped record, so none
// is left out of the sweep; a built view with no record is named here.
TEST(SimulatorSweepTable, EveryBuiltSimulatorIsSwept)
{
    // Several lessons may open one kind (the industrial processes of each scope): the kinds
    // swept are counted, not the records.
    EXPECT_FALSE(simulatorPages().empty());  // registers the views
    QSet<QString> shipped;
    for (const SimulatorPage& sim : shippedSimulators())
        shipped.insert(sim.kind);
    size_t swept = 0;
    for (const QString& kind : shipped)
        swept += builtKind(kind) ? 1 : 0;
    int built = 0;
    for (const SimKindRow& row : kSimKindRows) {
        if (!builtKind(QString::fromLatin1(row.kind)))
            continue;
        ++built;
        EXPECT_TRUE(shipped.contains(QString::fromLatin1(row.kind)))
            << row.kind << " is built but no shipped simulator opens it";
    }
    EXPECT_EQ(size_t(built), swept);
    EXPECT_GE(built, 38);
}

struct SimulatorSweepCase {
    const char* language;
    int size;  // of kSizes
};

class SimulatorSweep : public ::testing::TestWithParam<SimulatorSweepCase> {};

// One app a language and size (a case each, so that they run side by side), switched through the
// app's setting as the route sweep does.
TEST_P(SimulatorSweep, EveryBuiltSimulatorReadsWholeAndLeadsBack)
{
    const std::vector<SweptPage> pages = simulatorPages();
    ASSERT_GE(pages.size(), 38u);
    const QString language = QString::fromLatin1(GetParam().language);
    const SweepSize& size = kSizes[GetParam().size];
    // The learner has the biology pack too, so that biology's simulators open.
    JourneyOptions options = signedInOptions();
    options.seed = [signedIn = options.seed] {
        signedIn();
        seedInstalledBiology();
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome(language));
    switchTo(app, language, size);
    if (testing::Test::HasFatalFailure())
        return;
    SweepTally tally;
    sweepPages(app, pages, tally, kEveryRule, isOpenEntryFault);
    if (testing::Test::HasFatalFailure())
        return;
    std::cout << "[ sweep    ] " << language.toStdString() << " " << size.name << ": "
              << tally.opened << " simulators opened, " << tally.texts << " texts read"
              << std::endl;
    EXPECT_EQ(size_t(tally.opened), pages.size());
}

// Kyrgyz is swept entry by entry below, at the same sizes.
INSTANTIATE_TEST_SUITE_P(, SimulatorSweep,
                         ::testing::Values(SimulatorSweepCase{"mn", 1}, SimulatorSweepCase{"mn", 2},
                                           SimulatorSweepCase{"de", 1}, SimulatorSweepCase{"de", 2}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_"
                                    + kSizes[info.param.size].name;
                         });

// The entry sweep: every entry of the catalogue (each chemistry and biology record opens its own
// start of its simulator) and every fun lab, in English, Russian and Kyrgyz at the small window
// and at twice the size, with every rule of the layout check, a scroll area's sign included.
struct EntrySweepCase {
    const char* language;
    int size;  // into kSizes
};

void PrintTo(const EntrySweepCase& c, std::ostream* out)
{
    *out << c.language << " " << kSizes[c.size].name;
}

class SimulatorEntrySweep : public ::testing::TestWithParam<EntrySweepCase> {};

// The fun labs, each a route of its own under /labs.
std::vector<SweptPage> labPages()
{
    std::vector<SweptPage> pages;
    for (const RouteRow* row : sweptRows())
        if (QString::fromLatin1(row->pattern).startsWith(QLatin1String("/labs/")))
            pages.push_back({QString::fromLatin1(row->pattern), row->pattern});
    return pages;
}

// Whether a fault of an entry or lab is one still open: the journeys' and sweeps' shared list,
// by the simulator kind of the entry (or the lab's route).
bool isOpenEntryFault(const SweptPage& page, const QString& fault)
{
    return ::test_support::openLayoutFault(::test_support::layoutUnit(page.location), fault) != nullptr;
}

TEST_P(SimulatorEntrySweep, EveryEntryReadsWholeAndLeadsBack)
{
    std::vector<SweptPage> pages = simulatorPages();
    const size_t entries = pages.size();
    ASSERT_GE(entries, 262u);
    const std::vector<SweptPage> labs = labPages();
    ASSERT_EQ(labs.size(), 12u);
    pages.insert(pages.end(), labs.begin(), labs.end());
    const QString language = QString::fromLatin1(GetParam().language);
    const SweepSize& size = kSizes[GetParam().size];
    JourneyOptions options = signedInOptions();
    options.seed = [signedIn = options.seed] {
        signedIn();
        seedInstalledBiology();
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome(language));
    switchTo(app, language, size);
    if (testing::Test::HasFatalFailure())
        return;
    SweepTally tally;
    sweepPages(app, pages, tally, kEveryRule, isOpenEntryFault);
    if (testing::Test::HasFatalFailure())
        return;
    std::cout << "[ sweep    ] " << language.toStdString() << " " << size.name << ": "
              << tally.opened << " entries and labs opened, " << tally.texts << " texts read"
              << std::endl;
    EXPECT_EQ(size_t(tally.opened), pages.size());
}

// Every shipped language at both windows; Mongolian and German are read by the built-simulator sweep.
INSTANTIATE_TEST_SUITE_P(, SimulatorEntrySweep,
                         ::testing::Values(EntrySweepCase{"en", 1}, EntrySweepCase{"en", 2},
                                           EntrySweepCase{"ru", 1}, EntrySweepCase{"ru", 2},
                                           EntrySweepCase{"ky", 1}, EntrySweepCase{"ky", 2},
                                           EntrySweepCase{"kk", 1}, EntrySweepCase{"kk", 2},
                                           EntrySweepCase{"uz", 1}, EntrySweepCase{"uz", 2},
                                           EntrySweepCase{"fr", 1}, EntrySweepCase{"fr", 2},
                                           EntrySweepCase{"es", 1}, EntrySweepCase{"es", 2},
                                           EntrySweepCase{"pl", 1}, EntrySweepCase{"pl", 2},
                                           EntrySweepCase{"sv", 1}, EntrySweepCase{"sv", 2}),
                         [](const auto& info) {
                             return std::string(info.param.language) + "_"
                                    + kSizes[info.param.size].name;
                         });

// The header sweep: every entry of the catalogue opened at the large window, where a header has
// room to give its title whole: the title stands on one line, and a screen that its entry
// titles shows that entry's title, so that two entries of one simulator are told apart at once.
class SimulatorHeaderSweep : public ::testing::TestWithParam<const char*> {};

// The screens whose header the entry titles: the shared simulator header, but where it carries a
// fixed name of the simulator, and the labs that put the record's title in a header of their own.
bool titledByEntry(const QString& kind, const QString& key)
{
    static const QSet<QString> fixedNames{"ionic_bond", "ionic_lattice", "bond_assembler"};
    static const QSet<QString> ownHeaders{"pl-title", "pc-title", "arc-title"};
    return (key == QLatin1String("sim-header-title") && !fixedNames.contains(kind))
           || ownHeaders.contains(key);
}

// The catalogue's titles in a language, by id, as the app ships them.
QHash<QString, QString> shippedTitles(const QString& language)
{
    QHash<QString, QString> titles;
    for (const QString& path : {QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/%1/simulators.json"),
                                QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/%1/bio/simulators.json")}) {
        QFile file(path.arg(language));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.arg(language).toStdString();
        for (const QJsonValue& sim : QJsonDocument::fromJson(file.readAll()).array())
            titles.insert(sim[QLatin1String("_id")].toString(), sim[QLatin1String("title")].toString());
    }
    return titles;
}

// The title of the screen's header: the topmost item named as a title in the window's top band.
struct HeaderTitle {
    QGraphicsItem* text = nullptr;  // the named item, or the text inside it (a box fitting it)
    QGraphicsItem* named = nullptr;
    QString key;
};
HeaderTitle headerTitle(const JourneyApp& app)
{
    const std::function<QGraphicsItem*(QGraphicsItem*)> textOf = [&](QGraphicsItem* item) -> QGraphicsItem* {
        if (!drawnText(item).trimmed().isEmpty())
            return item;
        for (QGraphicsItem* child : item->childItems())
            if (child->isVisible())
                if (QGraphicsItem* text = textOf(child))
                    return text;
        return nullptr;
    };
    HeaderTitle best;
    double top = 120;
    for (QGraphicsItem* item : app.view()->scene()->items()) {
        const QGraphicsObject* object = item->toGraphicsObject();
        if (!object || !item->isVisible() || !object->objectName().endsWith(QLatin1String("-title")))
            continue;
        QGraphicsItem* text = textOf(item);
        const QRectF at = app.rectInView(item);
        if (text && at.top() < top && at.bottom() > 0) {
            top = at.top();
            best = {text, item, object->objectName()};
        }
    }
    return best;
}

// The title's words on one line at their full size (before `box`, the named title, scales them
// down to fit), in view pixels.
double oneLineWidth(const JourneyApp& app, QGraphicsItem* title, QGraphicsItem* box)
{
    const auto* paragraph = dynamic_cast<const platform::ui::Paragraph*>(title);
    if (!paragraph)
        return 0;
    const QTransform toView = box->deviceTransform(app.view()->viewportTransform());
    QFont font = app.view()->font();
    if (const auto* block = dynamic_cast<const platform::ui::TextBlock*>(title))
        font = block->font();
    font.setPixelSize(std::max(1, int(std::lround(paragraph->paragraphFontPx() * std::hypot(toView.m21(), toView.m22())))));
    return QFontMetricsF(font).horizontalAdvance(drawnText(title).simplified());
}

// The room a title has on its row: from its left edge to the nearest part of the header drawn on
// the same row to its right (the window's edge when none), less a gap of 8.
double roomBeside(const JourneyApp& app, QGraphicsItem* title)
{
    const QRectF at = app.rectInView(title);
    double right = app.view()->viewport()->width();
    QGraphicsItem* row = title->parentItem();
    while (row && row->parentItem() && row->childItems().size() < 2)
        row = row->parentItem();
    if (row)
        for (QGraphicsItem* part : row->childItems()) {
            if (!part->isVisible() || part->isAncestorOf(title) || part == title)
                continue;
            const QRectF box = app.rectInView(part);
            if (box.left() >= at.left() + 1 && box.top() < at.center().y() && box.bottom() > at.center().y())
                right = std::min(right, box.left());
        }
    return right - at.left() - 8 * DesktopZoom::current().value();
}

TEST_P(SimulatorHeaderSweep, EveryEntrysTitleStandsWholeOnOneLine)
{
    const QString language = QString::fromLatin1(GetParam());
    QHash<QString, SimulatorPage> records;
    for (const SimulatorPage& sim : shippedSimulators())
        records.insert(QStringLiteral("/simulator/%1/run").arg(platform::router::encodeSegment(sim.id)), sim);
    const QHash<QString, QString> titles = shippedTitles(language);
    const std::vector<SweptPage> pages = simulatorPages();
    ASSERT_GE(pages.size(), 262u);
    JourneyOptions options = signedInOptions();
    options.seed = [signedIn = options.seed] {
        signedIn();
        seedInstalledBiology();
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome(language));
    switchTo(app, language, kSizes[0]);
    if (testing::Test::HasFatalFailure())
        return;
    // A biology lab behind several entries names the entry opened, on one line at this size.
    QHash<QString, int> entriesOfKind;
    for (const SimulatorPage& sim : shippedSimulators())
        ++entriesOfKind[sim.kind];
    int titled = 0, byEntry = 0;
    for (const SweptPage& page : pages) {
        ZirvelApp* root = ZirvelApp::current();
        ASSERT_TRUE(root);
        int changes = 0;
        const QMetaObject::Connection counting = QObject::connect(
            &root->router(), &platform::router::Router::stackChanged, [&] { ++changes; });
        (void)root->router().push(page.location);
        app.runUntil([&] { return changes > 0; }, 4000);
        QObject::disconnect(counting);
        settle(app);
        const SimulatorPage& record = records[page.location];
        if (const auto [title, named, key] = headerTitle(app); title) {
            ++titled;
            const QStringList lines = ::test_support::paintedTextLines(app.view(), title);
            if (lines.size() != 1)
                EXPECT_GT(oneLineWidth(app, title, named), roomBeside(app, named))
                    << layoutPlace(app).toStdString() << ": «"
                    << lines.join(QStringLiteral(" / ")).toStdString()
                    << "» wraps where its one line fits beside the header";
            const bool sharedLab = key == QLatin1String("bio-frame-title") && entriesOfKind.value(record.kind) > 1;
            if (titledByEntry(record.kind, key) || sharedLab) {
                ++byEntry;
                EXPECT_EQ(drawnText(title), titles.value(record.id)) << layoutPlace(app).toStdString();
            }
            if (sharedLab)
                EXPECT_EQ(lines.size(), 1) << layoutPlace(app).toStdString() << ": «"
                                           << lines.join(QStringLiteral(" / ")).toStdString() << "» wraps";
        }
        backHome(app, page.location);
        ASSERT_TRUE(app.waitFor("home", 4000)) << page.location.toStdString();
    }
    std::cout << "[ sweep    ] " << language.toStdString() << ": " << titled
              << " headers read, " << byEntry << " titled by their entry" << std::endl;
    EXPECT_GE(titled, 200);
    EXPECT_GE(byEntry, 60);
}

INSTANTIATE_TEST_SUITE_P(, SimulatorHeaderSweep, ::testing::Values("en", "ru"),
                         [](const auto& info) { return std::string(info.param); });

// The language sweep: every route and every built simulator opened in each language but
// Mongolian, every text the page draws read (scrolled away or not). None may hold the letters
// only Mongolian writes (ө, ү) outside Kazakh and Kyrgyz, nor a Cyrillic word in a language
// written in Latin letters, nor a Mongolian source text the language's table translates, nor a
// decimal written with another language's separator.
class LanguageSweep : public ::testing::TestWithParam<const char*> {};

// What a page may show in another script, in one place: the names of the languages, each in its
// own (the language picker lists them so), the picker's prompt, shown in Mongolian and English
// before anyone has chosen, and the learner's name, shown as the learner wrote it.
const QSet<QString>& scriptExceptions()
{
    static const QSet<QString> words{
        QString::fromUtf8("Монгол"), QString::fromUtf8("Русский"), QString::fromUtf8("Қазақша"),
        QString::fromUtf8("Кыргызча"), QString::fromUtf8("Монгол хэл"),
        QString::fromUtf8("Хэлээ сонгоно уу"), SignedInLearner().name,
    };
    return words;
}

// The Mongolian source texts whose translation in `language` differs from them, less those that
// are a translation in it too: Kazakh writes bile «Өт», which in Mongolian is a worm.
const QSet<QString>& translatedSources(const QString& language)
{
    static QHash<QString, QSet<QString>> byLanguage;
    if (!byLanguage.contains(language)) {
        QSet<QString> keys, translations;
        QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/l10n/ui_%1.json").arg(language));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << language.toStdString();
        const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
        for (auto it = table.begin(); it != table.end(); ++it) {
            translations.insert(it.value().toString());
            if (it.value().toString() != it.key())
                keys.insert(it.key());
        }
        byLanguage.insert(language, keys - translations);
    }
    return byLanguage[language];
}

// The faults of one text in a language other than Mongolian.
QStringList scriptFaults(const QString& language, const QString& text)
{
    static const QRegularExpression cyrillicWord(QStringLiteral("[\\x{0400}-\\x{04FF}]+"));
    static const QRegularExpression mongolianLetter(QString::fromUtf8("[өүӨҮ]"));
    static const QSet<QString> latin{"uz", "en", "de", "fr", "es", "pl", "sv"};
    QStringList faults;
    // The language page keeps its heading's last word on its line with a no-break space.
    if (scriptExceptions().contains(QString(text).replace(QChar(0x00A0), u' ').trimmed()))
        return faults;
    const auto quoted = [&](const char* what) {
        return QStringLiteral("%1 in %2: «%3»").arg(QLatin1String(what), language, text);
    };
    if (translatedSources(language).contains(text))
        faults << quoted("an untranslated text");
    else if (language != u"kk" && language != u"ky" && mongolianLetter.match(text).hasMatch())
        faults << quoted("Mongolian letters");
    else if (latin.contains(language)) {
        for (auto it = cyrillicWord.globalMatch(text); it.hasNext();) {
            if (!scriptExceptions().contains(it.next().captured())) {
                faults << quoted("a Cyrillic word");
                break;
            }
        }
    }
    return faults;
}

// A decimal written with the other language's separator: a comma in English, a point in the
// languages that write a comma (platform::ui::usesDecimalComma). Locants ("1,2-dibromoethane")
// and chains of numbers (a date "30.06.2026", a version) are no decimals.
QStringList separatorFaults(const QString& language, const QString& text)
{
    static const QRegularExpression point(QStringLiteral("(?<![\\d.])\\d+\\.\\d+(?![\\d.])"));
    static const QRegularExpression comma(
        QStringLiteral("(?<![\\d,])\\d+,\\d+(?![\\d,]*[-\\x{2010}\\x{2011}])(?![\\d,])"));
    const bool commaLanguage = platform::ui::usesDecimalComma(language);
    const QRegularExpressionMatch wrong = (commaLanguage ? point : comma).match(text);
    if (!wrong.hasMatch())
        return {};
    return {QStringLiteral("a decimal %1 in %2: «%3»")
                .arg(commaLanguage ? QStringLiteral("point") : QStringLiteral("comma"), language, text)};
}

// Every text the scene draws now, scrolled into view or not.
QStringList drawnTexts(const JourneyApp& app)
{
    QStringList out;
    for (QGraphicsItem* item : app.view()->scene()->items()) {
        if (!item->isVisible() || item->effectiveOpacity() <= 0)
            continue;
        const QString text = drawnText(item);
        if (!text.trimmed().isEmpty())
            out << text;
    }
    return out;
}

TEST_P(LanguageSweep, EveryPageReadsInItsLanguageOnly)
{
    const QString language = QString::fromLatin1(GetParam());
    std::vector<SweptPage> pages = routePages();
    const std::vector<SweptPage> sims = simulatorPages();
    pages.insert(pages.end(), sims.begin(), sims.end());
    JourneyOptions options = signedInOptions();
    options.seed = [signedIn = options.seed] {
        signedIn();
        seedInstalledBiology();
    };
    JourneyApp app(options);
    ASSERT_TRUE(app.firstRunToHome(language));
    switchTo(app, language, kSizes[0]);
    if (testing::Test::HasFatalFailure())
        return;
    int texts = 0;
    QSet<QString> reported;
    for (const auto& [location, pattern] : pages) {
        ZirvelApp* root = ZirvelApp::current();
        ASSERT_TRUE(root);
        int changes = 0;
        const QMetaObject::Connection counting = QObject::connect(
            &root->router(), &platform::router::Router::stackChanged, [&] { ++changes; });
        (void)root->router().push(location);
        app.runUntil([&] { return changes > 0; }, 4000);
        QObject::disconnect(counting);
        settle(app);
        for (const QString& text : drawnTexts(app)) {
            ++texts;
            for (const QString& fault : scriptFaults(language, text) + separatorFaults(language, text))
                if (!reported.contains(fault)) {
                    reported.insert(fault);
                    ADD_FAILURE() << location.toStdString() << " — " << fault.toStdString();
                }
        }
        backHome(app, location);
        ASSERT_TRUE(app.waitFor("home", 4000)) << location.toStdString();
    }
    std::cout << "[ sweep    ] " << language.toStdString() << ": " << pages.size() << " pages, "
              << texts << " texts read" << std::endl;
}

INSTANTIATE_TEST_SUITE_P(, LanguageSweep,
                         ::testing::Values("ru", "kk", "uz", "ky", "en", "de", "fr", "es", "pl", "sv"),
                         [](const auto& info) { return std::string(info.param); });

std::vector<SweepCase> sweepCases()
{
    std::vector<SweepCase> cases;
    for (const QString& language : AppLocale::supportedCodes())
        for (int half = 0; half < 2; ++half)
            cases.push_back({language, half});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, RouteSweep, ::testing::ValuesIn(sweepCases()), [](const auto& info) {
    return info.param.language.toStdString() + (info.param.half == 0 ? "_EvenRows" : "_OddRows");
});

}  // namespace
}  // namespace zirvel::journey
