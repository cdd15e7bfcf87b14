// Outside checks of the numbers the field-sampling panels print: the Lincoln-Petersen and
// Chapman estimates against exact rationals, the quadrat density and population against
// Python's fractions, fsDec against Python's decimal module on the exact double, the pictures'
// hash against math.sin and the transect profiles against numpy.interp (Debian's python3-numpy).
#include "app/features/simulators/sims/field_sampling/model/fs_format.h"
#include "app/features/simulators/sims/field_sampling/model/fs_quadrat.h"
#include "app/features/simulators/sims/field_sampling/model/fs_recapture.h"
#include "app/features/simulators/sims/field_sampling/model/fs_transect.h"

#include "app/core/l10n/l10n_string.h"
#include "support/outside_peer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "zirvel_source_dir.h"

namespace zirvel::fieldsampling {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QString script(const char* name)
{
    return QStringLiteral(ZIRVEL_SOURCE_DIR
                          "/tests/app/features/simulators/sims/field_sampling/external/")
           + QString::fromLatin1(name);
}

bool havePython(const char* module)
{
    return QProcess::execute(kPython, {QStringLiteral("-c"),
                                       QStringLiteral("import ") + QString::fromLatin1(module)})
           == 0;
}

QStringList runScript(const char* name, const QByteArray& input = {})
{
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(kPython, {script(name)}, input, {}, &ok);
    EXPECT_TRUE(ok) << name;
    return lines;
}

class FsOutside : public ::testing::Test {
protected:
    FsOutside() { L10n::current().setTable(QStringLiteral("en"), {}); }
    ~FsOutside() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(FsOutside, LincolnAndChapmanAgreeWithExactRationals)
{
    ZIRVEL_REQUIRE_PEER(havePython("fractions"), "/usr/bin/python3");
    const QStringList lines = runScript("fs_lincoln.py");
    ASSERT_GT(lines.size(), 70000);
    int wrong = 0;
    for (const QString& line : lines) {
        const QStringList f = line.split(u' ');
        ASSERT_EQ(f.size(), 6);
        FsMrResult r;
        r.n1 = f[0].toInt();
        r.n2 = f[1].toInt();
        r.m2 = f[2].toInt();
        const QString printed = r.steps().at(2);
        const QString sign = f[4] == QLatin1String("=") ? QStringLiteral("=") : QStringLiteral("≈");
        const QString want =
            QStringLiteral("N %1 %2 ").arg(sign, fsInt(f[3].toDouble()));
        const bool agree = r.lincoln() == f[3].toLongLong() && printed.startsWith(want)
                           && r.chapman() == f[5].toLongLong()
                           && r.chapmanText().endsWith(QStringLiteral("≈ ") + fsInt(f[5].toDouble()));
        if (!agree && ++wrong <= 5)
            ADD_FAILURE() << line.toStdString() << " printed " << printed.toStdString() << " / "
                          << r.chapmanText().toStdString();
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(FsOutside, QuadratDensityAndPopulationAgreeWithFractions)
{
    ZIRVEL_REQUIRE_PEER(havePython("fractions"), "/usr/bin/python3");
    const QStringList lines = runScript("fs_density.py");
    ASSERT_EQ(lines.size(), 2 * 30 * 401);
    int wrong = 0;
    for (const QString& line : lines) {
        const QStringList f = line.split(u' ');
        FsEstimate e;
        e.size = f[0] == QLatin1String("small") ? FsQuadSize::small : FsQuadSize::large;
        e.n = f[1].toInt();
        e.total = f[2].toInt();
        const bool agree = e.densityTenths() == f[3].toInt() && e.population() == f[4].toInt()
                           && e.steps().at(4).endsWith(fsInt(f[4].toDouble()) + QStringLiteral(" бут"));
        if (!agree && ++wrong <= 5)
            ADD_FAILURE() << line.toStdString() << " got " << e.densityTenths() << " "
                          << e.population();
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(FsOutside, DecimalTextsAgreeWithPythonDecimalOnTheExactDouble)
{
    ZIRVEL_REQUIRE_PEER(havePython("decimal"), "/usr/bin/python3");
    std::vector<std::pair<double, int>> cases;
    platform::app::SeededRandom rng(2024);
    for (int i = 0; i < 4000; ++i) {
        const int digits = 1 + int(rng.nextInt(2));
        // Values near the rounding edge: k/8, k/200, k/2000 and random reals of every size.
        double v = 0;
        switch (i % 4) {
        case 0: v = double(rng.intInRange(-4000, 4000)) / 8; break;
        case 1: v = double(rng.intInRange(-40000, 40000)) / 200; break;
        case 2: v = double(rng.intInRange(-400000, 400000)) / 2000; break;
        default: v = (rng.nextDouble() - 0.5) * std::pow(10.0, double(rng.intInRange(-3, 7))); break;
        }
        cases.emplace_back(v, digits);
    }
    cases.emplace_back(1.005, 2);
    cases.emplace_back(0.125, 2);
    cases.emplace_back(-0.04, 1);
    cases.emplace_back(1e15 + 0.5, 1);
    QByteArray input;
    char buffer[64];
    for (const auto& [v, d] : cases) {
        std::snprintf(buffer, sizeof buffer, "%.17g %d\n", v, d);
        input += buffer;
    }
    const QStringList lines = runScript("fs_decimal.py", input);
    ASSERT_EQ(lines.size(), qsizetype(cases.size()));
    int wrong = 0;
    for (size_t i = 0; i < cases.size(); ++i) {
        const QString got = fsDec(cases[i].first, cases[i].second);
        if (got != lines[qsizetype(i)] && ++wrong <= 5)
            ADD_FAILURE() << cases[i].first << " (" << cases[i].second << "): "
                          << got.toStdString() << " against " << lines[qsizetype(i)].toStdString();
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(FsOutside, HashAndProfilesAgreeWithMathSinAndNumpyInterp)
{
    ZIRVEL_REQUIRE_PEER(havePython("numpy"), "/usr/bin/python3 with python3-numpy");
    QJsonArray hashes;
    std::vector<std::pair<int, int>> pairs;
    for (int n = -50; n < 3000; n += 7)
        for (int k : {1, 2, 3, 5, 11, 12, 21, 31, 35, 41, 53}) {
            pairs.emplace_back(n, k);
            hashes.append(QJsonArray{n, k});
        }
    QJsonArray xs;
    std::vector<double> xv;
    for (double x = -3; x <= 33; x += 0.37) {
        xv.push_back(x);
        xs.append(x);
    }
    QJsonArray profiles;
    std::vector<FsProfile> pv(kFsTransectCover.begin(), kFsTransectCover.end());
    pv.push_back(kFsTransectMoisture);
    for (const FsProfile& p : pv) {
        QJsonArray a;
        for (double v : p)
            a.append(v);
        profiles.append(a);
    }
    const QByteArray input =
        QJsonDocument(QJsonObject{{"hash", hashes}, {"interp", xs}, {"profiles", profiles}})
            .toJson(QJsonDocument::Compact);
    const QStringList lines = runScript("fs_hash_interp.py", input);
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject peer = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    const QJsonArray h = peer["hash"].toArray();
    ASSERT_EQ(h.size(), qsizetype(pairs.size()));
    for (size_t i = 0; i < pairs.size(); ++i)
        ASSERT_NEAR(fsHash(pairs[i].first, pairs[i].second), h[qsizetype(i)].toString().toDouble(),
                    1e-9)
            << pairs[i].first << " " << pairs[i].second;
    const QJsonArray interp = peer["interp"].toArray();
    ASSERT_EQ(interp.size(), qsizetype(pv.size()));
    for (size_t p = 0; p < pv.size(); ++p)
        for (size_t i = 0; i < xv.size(); ++i)
            ASSERT_NEAR(fsLessonAt(pv[p], xv[i]),
                        interp[qsizetype(p)].toArray()[qsizetype(i)].toString().toDouble(), 1e-12)
                << "profile " << p << " at " << xv[i];
}

}  // namespace
}  // namespace zirvel::fieldsampling
