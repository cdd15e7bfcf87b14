#include "app/features/eesh/common/eesh_look.h"
#include "platform/http/http_error.h"

#include <QUrl>
#include <gtest/gtest.h>

using namespace zirvel::eesh_look;

namespace {

TEST(EeshLook, BandsBarsAndRanks)
{
    const std::pair<int, QRgb> bands[] = {
        {-5, kRed}, {49, kRed}, {50, kYellow}, {74, kYellow}, {75, kGreen}, {120, kGreen}};
    for (const auto& [percent, color] : bands)
        EXPECT_EQ(bandColor(percent), color) << percent;
    EXPECT_DOUBLE_EQ(barFill(-3), 0);
    EXPECT_DOUBLE_EQ(barFill(140), 1);
    EXPECT_DOUBLE_EQ(barFill(30), 0.3);
    EXPECT_EQ(rankFill(1), kYellow);
    EXPECT_EQ(rankFill(2), kSilver);
    EXPECT_EQ(rankFill(3), kBronze);
    EXPECT_EQ(rankFill(4), kWhite);
    EXPECT_EQ(rankFill(0), kWhite);
}

TEST(EeshLook, PillsWithoutAnActionAreCreamFlatAndDisabled)
{
    for (const bool primary : {false, true}) {
        const PillStyle s = pillStyle(false, primary, 0xFF00FF00, 0xFF0000FF);
        EXPECT_FALSE(s.enabled);
        EXPECT_EQ(s.background, kCream);
        EXPECT_EQ(s.foreground, kDisabled);
        EXPECT_EQ(s.shadow, 0);
    }
    EXPECT_EQ(pillStyle(true, true, 0xFF00FF00, 0xFF0000FF),
              (PillStyle{kOrange, kWhite, 3, 4, true}));
    EXPECT_EQ(pillStyle(true, false, 0xFF00FF00, 0xFF0000FF),
              (PillStyle{0xFF00FF00, 0xFF0000FF, 2.5, 3, true}));
}

TEST(EeshLook, SegmentsIgnoreTheSelectedAndDisabledOnes)
{
    EXPECT_TRUE(segmentTakesTap(1, 0, true));
    EXPECT_FALSE(segmentTakesTap(0, 0, true));
    EXPECT_FALSE(segmentTakesTap(1, 0, false));
}

TEST(EeshLook, ChoiceLooksTakeCorrectOverWrongOverChosenOverStruck)
{
    using Icon = ChoiceLook::Icon;
    struct Row {
        bool chosen, struck, correct, wrong;
        QRgb fill;
        Icon icon;
        bool strikeLine;
    };
    const Row rows[] = {
        {true, true, true, false, kGreen, Icon::check, false},  // a struck correct letter
        {true, true, false, true, kRed, Icon::cross, true},     // a struck wrong letter
        {true, true, false, false, kYellow, Icon::checkCircle, true},
        {false, true, false, false, kCream, Icon::none, true},
        {false, false, false, false, kWhite, Icon::none, false},
    };
    for (const Row& r : rows) {
        const ChoiceLook look = choiceLook(r.chosen, r.struck, r.correct, r.wrong);
        EXPECT_EQ(look.fill, r.fill);
        EXPECT_EQ(look.icon, r.icon);
        EXPECT_EQ(look.strikeLine, r.strikeLine);
    }
    EXPECT_EQ(strikeZoneWidth(80, true), 34);
    EXPECT_EQ(strikeZoneWidth(76, true), 34);
    EXPECT_EQ(strikeZoneWidth(64, true), 32);
    EXPECT_EQ(strikeZoneWidth(63.9, true), 0);
    EXPECT_EQ(strikeZoneWidth(100, false), 0);
}

TEST(EeshLook, ErrorsSayNetworkOnlyWithoutAResponse)
{
    using platform::http::HttpError;
    using platform::http::HttpErrorKind;
    const QUrl url("https://api.example/api/eesh");
    const auto offline = std::make_exception_ptr(HttpError(HttpErrorKind::connectTimeout, "GET", url));
    EXPECT_TRUE(isNetworkError(offline));
    EXPECT_EQ(errorText(offline), "Сүлжээ алга байна. Дахин оролдоно уу.");
    const auto server = std::make_exception_ptr(HttpError::fromResponse("GET", url, 500, {}, "{}"));
    EXPECT_FALSE(isNetworkError(server));
    EXPECT_EQ(errorText(server), "Ачаалж чадсангүй. Дахин оролдоно уу.");
    EXPECT_EQ(errorText(std::make_exception_ptr(std::runtime_error("bad reply"))),
              "Ачаалж чадсангүй. Дахин оролдоно уу.");
}

TEST(EeshLook, MoreBelowWhileOver24PixelsAreHidden)
{
    EXPECT_FALSE(moreBelow(0, 0));
    EXPECT_FALSE(moreBelow(124, 100));
    EXPECT_TRUE(moreBelow(125, 100));
    EXPECT_DOUBLE_EQ(moreBelowTarget(100, 400, 1000), 400);
    EXPECT_DOUBLE_EQ(moreBelowTarget(900, 400, 1000), 1000);
}

}  // namespace
