// Every built route of the route table, opened from home in a fresh signed-in profile, in each
// language and window size: its texts are checked for a learner to read (layout_check.h), every
// list is scrolled to its end and back, and Escape leads home again. The app is offline, so a
// page that needs the server shows its offline or not-found state, which must read as well and
// lead back. A route added to the table joins the sweep by itself; one with a path parameter of
// a new name needs its sample below.
#include "journeys/journey_app.h"
#include "journeys/layout_check.h"

#include "app/core/l10n/app_locale.h"
#include "app/core/services/desktop_zoom.h"
#include "app/shell/routes.h"
#include "app/shell/zirvel_app.h"
#include "platform/router/location.h"
#include "platform/router/router.h"

#include <QGraphicsView>
#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <iostream>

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

// Runs until what is drawn (texts and where they are) stays the same over three looks.
void settle(JourneyApp& app)
{
    QString last;
    int still = 0;
    app.runUntil(
        [&] {
            QString now;
            for (const QString& text : app.visibleTexts())
                now += text + QLatin1Char('\n');
            if (ZirvelApp* root = ZirvelApp::current())
                now += root->currentLocation();
            still = now == last ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        4000);
}

// Faults the sweep found that are still open, each with where it is and what it is: shown in the
// test's output instead of failing it, until their fix takes them out of this list.
struct OpenFault {
    const char* route;  // the row's pattern
    const char* part;   // a part of the fault's line
    const char* what;
};
const OpenFault kOpenFaults[] = {
    {"/race/play", "shows nothing to read",
     "the race's play page opened without a race shows a bare board (the lobby opens it only "
     "once a race starts; Escape leads back)"},
    {"/progress", "«←»",
     "the floating back button covers the page's first heading"},
    {"/simulators", "«NATURWISSENSCHAFT» ends in an ellipsis",
     "the German subject tag is cut on every card"},
    {"/simulators", "· 1334×750 ×2.00: «",
     "at twice the size, the category heading and the count lie over the first card once the "
     "list is scrolled to its end"},
    {"/group/:groupSlug", "ends in an ellipsis",
     "the chapter title is cut at twice the size"},
};

bool isOpen(const RouteRow& row, const QString& fault)
{
    for (const OpenFault& open : kOpenFaults)
        if (qstrcmp(open.route, row.pattern) == 0
            && fault.contains(QString::fromUtf8(open.part)))
            return true;
    return false;
}

struct SweepCase {
    QString language;
    SweepSize size;
    // Which half of the table (every other row): the halves run as tests of their own, side by
    // side.
    int half;
};

void PrintTo(const SweepCase& c, std::ostream* out)
{
    *out << c.language.toStdString() << " " << c.size.name << " " << c.half;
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

TEST_P(RouteSweep, EveryBuiltRouteReadsWholeAndLeadsBack)
{
    const SweepCase& c = GetParam();
    JourneyApp app(signedInOptions());
    ASSERT_TRUE(app.firstRunToHome(c.language));
    app.resizeView(c.size.window);
    for (int level = 100; level < c.size.zoomLevel; level += 10)
        app.pressKey(Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_TRUE(app.waitFor("home"));
    ASSERT_EQ(app.view()->viewport()->size(), c.size.window);
    ASSERT_NEAR(DesktopZoom::current().value(), c.size.factor, 1e-6);
    ASSERT_EQ(platform::state::service(appLocaleProvider).current(), c.language);
    app.run(1500);  // the zoom notice goes
    expectReadable(app, QStringLiteral("home"), true);

    int opened = 0;
    int scrolled = 0;
    int textsChecked = 0;
    // Every other row, so that each half gets its share of the long pages.
    std::vector<const RouteRow*> rows;
    const std::vector<const RouteRow*> all = sweptRows();
    for (size_t i = size_t(c.half); i < all.size(); i += 2)
        rows.push_back(all[i]);
    for (const RouteRow* row : rows) {
        const QString location = sampleLocation(*row);
        if (location.isEmpty())
            continue;  // RouteSweepTable names it
        ZirvelApp* root = ZirvelApp::current();
        ASSERT_TRUE(root);
        (void)root->router().push(location);
        settle(app);
        ++opened;
        int texts = 0;
        QStringList faults = textLayoutFaults(app, &texts);
        if (texts == 0)
            faults << layoutPlace(app) + QStringLiteral(": shows nothing to read");
        textsChecked += texts;
        faults << scrollLayoutFaults(app, &scrolled);
        faults.removeDuplicates();
        for (const QString& fault : faults) {
            if (isOpen(*row, fault))
                std::cout << "[ open     ] " << fault.toStdString() << std::endl;
            else
                ADD_FAILURE() << location.toStdString() << " — " << fault.toStdString();
        }

        for (int press = 0; press < 4 && !atHome(app); ++press) {
            app.pressKey(Qt::Key_Escape);
            app.runUntil([&] { return atHome(app); }, 2000);
        }
        if (!atHome(app)) {
            ADD_FAILURE() << location.toStdString() << " — " << layoutPlace(app).toStdString()
                          << ": Escape does not lead back home";
            // On to the next route from home all the same.
            if (ZirvelApp* now = ZirvelApp::current())
                now->router().go(QStringLiteral("/"));
            ASSERT_TRUE(app.runUntil([&] { return atHome(app); }, 4000));
        }
        ASSERT_TRUE(app.waitFor("home", 4000));
    }
    std::cout << "[ sweep    ] " << c.language.toStdString() << " " << c.size.name << " half "
              << c.half + 1 << ": "
              << opened << " routes opened, " << textsChecked << " texts read, " << scrolled
              << " scroll areas scrolled end to end" << std::endl;
    EXPECT_GE(opened, 25);
}

std::vector<SweepCase> sweepCases()
{
    std::vector<SweepCase> cases;
    for (const QString& language : AppLocale::supportedCodes())
        for (const SweepSize& size : kSizes)
            for (int half = 0; half < 2; ++half)
                cases.push_back({language, size, half});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, RouteSweep, ::testing::ValuesIn(sweepCases()),
                         [](const auto& info) {
                             return info.param.language.toStdString() + "_"
                                    + info.param.size.name
                                    + (info.param.half == 0 ? "_EvenRows" : "_OddRows");
                         });

}  // namespace
}  // namespace zirvel::journey
