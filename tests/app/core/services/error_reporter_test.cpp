#include "services_fixture.h"

#include <QTest>
#include <stdexcept>

using namespace zirvel;
using namespace zirvel::test;

struct LabError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ErrorReporterTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        // The events stay queued: nothing answers on this path.
        AppConfig::setBackendBaseUrl(QStringLiteral("http://127.0.0.1:9"));
        runTask(service(analyticsProvider).init({}));
    }
    std::vector<boost::json::object> reports()
    {
        std::vector<boost::json::object> out;
        for (const auto& r : service(analyticsProvider).queuedRecords()) {
            if (r.at("event").as_string() == "app_error")
                out.push_back(r.at("props").as_object());
        }
        return out;
    }
};

TEST(ErrorReporterRules, ScrubRemovesPersonalDataOnOneShortLine)
{
    const QString text = QStringLiteral(
        "Sign-in failed for bat.erdene+x@mail.example.mn\n\t with   Bearer abc.DEF-123 and "
        "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.dozjgNryP4J3jVmNHl0w5N "
        "phone 88001234, code 12345  ");
    EXPECT_EQ(ErrorReporter::scrub(text).toStdString(),
              "Sign-in failed for <email> with Bearer <token> and <token> phone #, code 12345");
    const QString longText = QString(300, u'a') + u'\n' + QString(5, u'b');
    const QString scrubbed = ErrorReporter::scrub(longText);
    EXPECT_EQ(scrubbed.size(), 200);
    EXPECT_FALSE(scrubbed.contains(u'\n'));
}

TEST(ErrorReporterRules, TopFrameFindsTheFirstOwnFrame)
{
    const std::pair<const char*, const char*> cases[] = {
        {"#0 0x1 in QObject::event(QEvent*) at /usr/include/qt6/QtCore/qobject.h:120\n"
         "#1 0x2 in ?? (/usr/lib/libQt6Core.so.6)\n"
         "#5 0x3 in zirvel::HomePage::paint() at /work/main/app/features/home/home_page.cpp:42\n",
         "app/features/home/home_page.cpp:42"},
        {"#0 in run() (lib/runner.cpp:7:3)\n#1 in main() (tools/x.cpp:1)", "lib/runner.cpp:7"},
        {"#0 in start at /usr/src/lib/loop.cpp:99", "/usr/src/lib/loop.cpp:99"},
        {"   no frames here   \nsecond", "no frames here"},
        {"", ""},
    };
    for (const auto& [trace, place] : cases)
        EXPECT_EQ(ErrorReporter::topFrame(QString::fromLatin1(trace)).toStdString(), place)
            << trace;
}

TEST_F(ErrorReporterTest, ReportsEachErrorOncePerPlaceAndDropsNetworkNoise)
{
    const QString here = QStringLiteral("at /src/app/core/a.cpp:10");
    const QString there = QStringLiteral("at /src/app/core/b.cpp:20");
    ErrorReporter::report(LabError("bad value for user@example.com"), here, QStringLiteral("qt"));
    ErrorReporter::report(LabError("bad value again"), here, QStringLiteral("qt"));
    ErrorReporter::report(LabError("bad value"), there, QStringLiteral("platform"));
    ErrorReporter::report(
        platform::http::HttpError(platform::http::HttpErrorKind::tls, "GET", QUrl("https://x/")),
        here, QStringLiteral("platform"));
    ErrorReporter::report(QStringLiteral("std::runtime_error"),
                          QStringLiteral("SocketException: Failed host lookup: 'api'"), here,
                          QStringLiteral("platform"));
    ErrorReporter::report(QStringLiteral("std::runtime_error"), QStringLiteral("Connection reset"),
                          there, QStringLiteral("platform"));

    const auto sent = reports();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(boost::json::serialize(sent[0]),
              R"({"kind":"qt","type":"LabError","reason":"bad value for <email>",)"
              R"("place":"app/core/a.cpp:10"})");
    EXPECT_EQ(sent[1].at("place").as_string(), "app/core/b.cpp:20");
}

TEST_F(ErrorReporterTest, AtMostTwentyReportsARun)
{
    for (int i = 0; i < 25; ++i)
        ErrorReporter::report(QStringLiteral("E%1").arg(i), QStringLiteral("x"), {},
                              QStringLiteral("platform"));
    EXPECT_EQ(reports().size(), 20u);
    EXPECT_EQ(reports().back().at("type").as_string(), "E19");
}

TEST_F(ErrorReporterTest, CriticalMessagesOfTheUiFrameworkAreReported)
{
    ErrorReporter::install();
    qCritical("QPainter::begin: a paint device can only be painted by one painter at a time");
    qWarning("just a warning");
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("kind").as_string(), "qt");
    EXPECT_EQ(sent[0].at("type").as_string(), "QtCriticalMsg");
}
