#include "app/core/services/trusted_roots.h"
#include "platform/app/assets.h"
#include "services_fixture.h"

#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTest>

using namespace zirvel;
using namespace zirvel::test;

class GeoCountryTest : public ServicesTest {
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        server.server().route("/country/", [this](const QHttpServerRequest& req) {
            ++lookups;
            userAgent = req.value("User-Agent").toStdString();
            return QHttpServerResponse("text/plain", answer, status);
        });
    }
    void waitForLookups(int count)
    {
        for (int i = 0; i < 2000 && lookups < count; ++i)
            QTest::qWait(5);
    }

    QByteArray answer = "mn\n";
    QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok;
    int lookups = 0;
    std::string userAgent;
};

TEST_F(GeoCountryTest, TheAnswerBecomesTheCodeAndIsKept)
{
    std::vector<std::optional<QString>> heard;
    auto sub = GeoCountry::code().listen([&](const auto& code) { heard.push_back(code); });
    // Two callers while one lookup runs share it.
    auto first = GeoCountry::refresh();
    auto second = GeoCountry::refresh();
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(userAgent, "ZirvelChem/1.0 (+https://zirvel.example)");
    EXPECT_EQ(GeoCountry::current(), QStringLiteral("MN"));
    EXPECT_EQ(heard, std::vector<std::optional<QString>>{QStringLiteral("MN")});
    EXPECT_EQ(runTask(prefs->getString(QStringLiteral("geo_country_code"))), QStringLiteral("MN"));

    // The next start reads it and asks no more.
    const platform::state::ServiceScope nextStart;
    runTask(GeoCountry::init());
    runTask(GeoCountry::refresh());
    EXPECT_EQ(GeoCountry::current(), QStringLiteral("MN"));
    EXPECT_EQ(lookups, 1);
}

TEST_F(GeoCountryTest, InitStartsALookupWithoutWaitingForIt)
{
    runTask(GeoCountry::init());
    EXPECT_EQ(GeoCountry::current(), std::nullopt);
    waitForLookups(1);
    for (int i = 0; i < 2000 && !GeoCountry::current(); ++i)
        QTest::qWait(5);
    EXPECT_EQ(GeoCountry::current(), QStringLiteral("MN"));
}

TEST_F(GeoCountryTest, AnythingButTwoLettersGivesNoCode)
{
    using S = QHttpServerResponse::StatusCode;
    const std::pair<QByteArray, S> cases[] = {
        {"MNG", S::Ok}, {"", S::Ok}, {"m1", S::Ok}, {"MN", S::InternalServerError}};
    for (const auto& [body, code] : cases) {
        SCOPED_TRACE(body.toStdString());
        const platform::state::ServiceScope run;
        answer = body;
        status = code;
        runTask(GeoCountry::refresh());
        EXPECT_EQ(GeoCountry::current(), std::nullopt);
        EXPECT_TRUE(prefs->values().empty());
    }
    EXPECT_EQ(lookups, 4);
}

TEST(TrustedRoots, TheShippedRootsAreTrustedOnceAlongsideTheSystemOnes)
{
    const auto shipped =
        QSslCertificate::fromPath(platform::app::assetPath(QStringLiteral("certs")) + "/*.pem",
                                  QSsl::Pem, QSslCertificate::PatternSyntax::Wildcard);
    ASSERT_EQ(shipped.size(), 2);
    const auto systemList = QSslConfiguration::systemCaCertificates();
    const QSet<QSslCertificate> system(systemList.begin(), systemList.end());

    installTrustedRoots();
    const auto trusted = QSslConfiguration::defaultConfiguration().caCertificates();
    for (const auto& cert : shipped)
        EXPECT_TRUE(trusted.contains(cert)) << cert.subjectDisplayName().toStdString();
    for (const auto& cert : system)
        ASSERT_TRUE(trusted.contains(cert)) << cert.subjectDisplayName().toStdString();

    EXPECT_EQ(installTrustedRoots(), 0);
    EXPECT_EQ(QSslConfiguration::defaultConfiguration().caCertificates().size(), trusted.size());
}
