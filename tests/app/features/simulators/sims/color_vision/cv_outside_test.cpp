// Outside checks of the colour vision lab on the colour names and hues a learner reads, against
// Debian's colour science packages (external/cv_colour_peer.py): the hue step against Python's
// colorsys; additive mixtures against the CIE 1931 2° observer of python3-colormath (dominant
// wavelengths, the purple line, the D65 white point); the cone weights' orderings against
// Hunt-Pointer-Estevez cone answers of the display primaries, as the cone peaks imply (S ≈ 420,
// M ≈ 534, L ≈ 564 nm; Bowmaker and Dartnall 1980, J Physiol 298:501); and dichromacy against
// python3-colorspacious (Machado et al. 2009 at severity 100, CIECAM02 hue).
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/color_vision/model/cv_model.h"
#include "app/features/simulators/sims/color_vision/model/cv_standard.h"

#include "support/outside_peer.h"

#include <QColor>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel::colorvision {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

bool havePeers()
{
    return QProcess::execute(kPython, {QStringLiteral("-c"),
                                       QStringLiteral("import colormath, colorspacious, numpy")}) == 0;
}

// Asks the peer one question per request and returns its answers in order.
std::vector<QJsonObject> ask(const std::vector<QJsonObject>& requests)
{
    QByteArray input;
    for (const QJsonObject& r : requests)
        input += QJsonDocument(r).toJson(QJsonDocument::Compact) + '\n';
    bool ok = false;
    const QStringList lines = test_support::runPeerLines(
        kPython,
        {QStringLiteral(ZIRVEL_SOURCE_DIR
                        "/tests/app/features/simulators/sims/color_vision/external/cv_colour_peer.py")},
        input, {}, &ok);
    EXPECT_TRUE(ok);
    std::vector<QJsonObject> out;
    for (const QString& line : lines)
        out.push_back(QJsonDocument::fromJson(line.toUtf8()).object());
    EXPECT_EQ(out.size(), requests.size());
    out.resize(requests.size());
    return out;
}

QJsonArray rgbOf(quint32 argb)
{
    const QColor c = QColor::fromRgb(argb);
    return {c.red(), c.green(), c.blue()};
}

class CvOutside : public ::testing::Test {
protected:
    void SetUp() override
    {
        L10n::current().setTable(QStringLiteral("mn"), {});
        ZIRVEL_REQUIRE_PEER(havePeers(), "/usr/bin/python3 with python3-colormath and python3-colorspacious");
    }
};

TEST_F(CvOutside, TheNamedHueIsTheHsvHue)
{
    std::vector<CvSeen> seen;
    std::vector<QJsonObject> requests;
    for (int r = 0; r <= 20; ++r)
        for (int g = 0; g <= 20; ++g)
            for (int b = 0; b <= 20; ++b) {
                const CvSeen s = cvSeen({r * 0.05, g * 0.05, b * 0.05}, CvEye::normal);
                if (!cvHue(s))
                    continue;
                seen.push_back(s);
                requests.push_back({{"hue", QJsonArray{s.r, s.g, s.b}}});
            }
    ASSERT_GT(seen.size(), 5000u);
    const auto answers = ask(requests);
    int checked = 0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        ASSERT_FALSE(answers[i]["hue"].isNull()) << seen[i].text().toStdString();
        double peer = answers[i]["hue"].toDouble();
        double ours = *cvHue(seen[i]);
        // 0 and 360 are one hue.
        if (std::abs(peer - ours) > 180)
            peer += peer < ours ? 360 : -360;
        EXPECT_NEAR(ours, peer, 1e-9) << seen[i].text().toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, int(seen.size()));
}

TEST_F(CvOutside, AdditiveMixturesLieWhereTheCieObserverPutsThem)
{
    struct Case {
        const char* name;
        CvLight light;
        double nm;  // 0: the purple side; -1: the white point
        const char* colourName;
    };
    const Case cases[] = {
        {"red + green", {1, 1, 0}, 572, "шар"},
        {"green + blue", {0, 1, 1}, 491, "хөх ногоон"},
        {"red + blue", {1, 0, 1}, 0, "ягаан"},
        {"red + green + blue", {1, 1, 1}, -1, "цагаан"},
    };
    std::vector<QJsonObject> requests;
    for (const Case& c : cases)
        requests.push_back({{"dominant", rgbOf(cvMixColor(c.light.r, c.light.g, c.light.b))}});
    const auto answers = ask(requests);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const QJsonObject a = answers[i];
        if (c.nm > 0) {
            EXPECT_NEAR(a["nm"].toDouble(), c.nm, 2.5);
        } else if (c.nm == 0) {
            EXPECT_EQ(a["nm"].toString(), QStringLiteral("purple"));
        } else {
            EXPECT_TRUE(a["nm"].isNull());
            EXPECT_LT(a["white"].toDouble(), 1e-3);
        }
        EXPECT_EQ(cvColorName(cvSeen(c.light, CvEye::normal)), QString::fromUtf8(c.colourName));
    }
}

TEST_F(CvOutside, ConeWeightsKeepTheOrderingsOfRealCones)
{
    const auto answers = ask({{{"lms", rgbOf(kCvRedColor)}},
                              {{"lms", rgbOf(kCvGreenColor)}},
                              {{"lms", rgbOf(kCvBlueColor)}}});
    auto lms = [&](int i, int cone) { return answers[std::size_t(i)]["lms"].toArray()[cone].toDouble(); };
    enum { L, M, S };
    enum { red, green, blue };
    // The blue cone hardly answers red and green light: the model gives it weight 0 for them.
    EXPECT_LT(lms(red, S), 0.25 * lms(blue, S));
    EXPECT_LT(lms(green, S), 0.25 * lms(blue, S));
    EXPECT_EQ(cvResponse({1, 0, 0}, CvCell::blue, CvEye::normal), 0);
    EXPECT_EQ(cvResponse({0, 1, 0}, CvCell::blue, CvEye::normal), 0);
    // Red light raises L above M, green light M above L; the model's cones do the same.
    EXPECT_GT(lms(red, L), lms(red, M));
    EXPECT_GT(lms(green, M), lms(green, L));
    EXPECT_GT(cvResponse({1, 0, 0}, CvCell::red, CvEye::normal),
              cvResponse({1, 0, 0}, CvCell::green, CvEye::normal));
    EXPECT_GT(cvResponse({0, 1, 0}, CvCell::green, CvEye::normal),
              cvResponse({0, 1, 0}, CvCell::red, CvEye::normal));
    // L answers green more than M answers red, as L and M lie close together at the long end
    // (0.45 against 0.3 in the model).
    const double lToGreen = lms(green, L) / lms(red, L);
    const double mToRed = lms(red, M) / lms(green, M);
    EXPECT_GT(lToGreen, mToRed);
    EXPECT_GT(cvResponse({0, 0.5, 0}, CvCell::red, CvEye::normal),
              cvResponse({0.5, 0, 0}, CvCell::green, CvEye::normal));
}

TEST_F(CvOutside, ADichromatSeesRedYellowAndGreenInOneHue)
{
    const quint32 red = cvMixColor(1, 0, 0);
    const quint32 green = cvMixColor(0, 1, 0);
    const quint32 yellow = cvMixColor(1, 1, 0);
    const quint32 blue = cvMixColor(0, 0, 1);
    struct Case {
        const char* type;
        CvEye eye;
    };
    for (const Case& c : {Case{"protanomaly", CvEye::noRed}, Case{"deuteranomaly", CvEye::noGreen}}) {
        SCOPED_TRACE(c.type);
        const QString type = QString::fromLatin1(c.type);
        const auto a = ask({{{"cvd", rgbOf(red)}, {"type", type}},
                            {{"cvd", rgbOf(green)}, {"type", type}},
                            {{"cvd", rgbOf(yellow)}, {"type", type}},
                            {{"cvd", rgbOf(blue)}, {"type", type}}});
        const double hr = a[0]["h"].toDouble();
        const double hg = a[1]["h"].toDouble();
        const double hy = a[2]["h"].toDouble();
        const double hb = a[3]["h"].toDouble();
        EXPECT_LT(std::max({hr, hg, hy}) - std::min({hr, hg, hy}), 10);
        EXPECT_GT(hb - hy, 120);
        // Only lightness tells them apart: the mixture far lighter than either torch.
        EXPECT_GT(a[2]["J"].toDouble() - std::max(a[0]["J"].toDouble(), a[1]["J"].toDouble()), 30);

        // The model: one hue for all three (72.8°, yellow), only brightness differs; blue apart.
        const double hueRed = *cvHue(cvSeen({1, 0, 0}, c.eye));
        for (const CvLight& l : {CvLight{0, 1, 0}, CvLight{1, 1, 0}}) {
            EXPECT_NEAR(*cvHue(cvSeen(l, c.eye)), hueRed, 1e-9);
        }
        EXPECT_NEAR(hueRed, 72.857142857142861, 1e-9);
        const double yellowBright = cvSeen({1, 1, 0}, c.eye).g;
        EXPECT_GT(yellowBright, cvSeen({1, 0, 0}, c.eye).g);
        EXPECT_GT(yellowBright, cvSeen({0, 1, 0}, c.eye).g);
        EXPECT_EQ(cvColorCategory(cvSeen({1, 0, 0}, c.eye)), CvColorCategory::yellow);
        EXPECT_EQ(cvColorCategory(cvSeen({0, 0, 1}, c.eye)), CvColorCategory::blue);
    }
}

}  // namespace
}  // namespace zirvel::colorvision
