#include "../lab_kit_fixture.h"
#include "support/ui/item_identity.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/desktop_zoom.h"
#include "app/features/labs/bio_blind_spot/view/bio_blind_spot_lab_screen.h"

using namespace zirvel;
using namespace zirvel::labs::bio_blind_spot;
using platform::media::Haptic;

namespace {

const char* const kTooSoon = "Эхлээд утсаа аажмаар ойртуул!";

class BlindSpotScreenTest : public lab_kit_test::LabScreenTest<BioBlindSpotLabScreen> {
protected:
    BlindSpotScreenTest()
        : LabScreenTest("/labs/bio-blind-spot", makeBioBlindSpotLabScreen)
    {
    }
    ~BlindSpotScreenTest() override
    {
        DesktopZoom::isComputer().setValue(m_wasComputer);
        DesktopZoom::current().setValue(m_zoom);
    }
    BioBlindSpotLabScreen* lab() const { return page(); }
    // Waits out the look and reports the step.
    void lookAndReport()
    {
        settle(BioBlindSpotLabScreen::kLookMs);
        ASSERT_TRUE(lab()->lookReady());
        tap("bio-blind-spot-gone");
        ASSERT_TRUE(lab()->lab().reported());
    }
    // The mark's width on the screen, in logical pixels of the window.
    double shownWidth(const char* key) const
    {
        auto* item = find(QString::fromLatin1(key));
        return item ? item->mapRectToScene(item->boundingRect()).width() : -1;
    }

    bool m_wasComputer = DesktopZoom::isComputer().value();
    double m_zoom = DesktopZoom::current().value();
};

}  // namespace

TEST_F(BlindSpotScreenTest, AReportBeforeLookingIsRefusedAndOneAfterIsConfirmed)
{
    openLab();
    ASSERT_TRUE(lab());
    EXPECT_EQ(lab()->step(), BlindSpotStep::right);
    EXPECT_TRUE(shown("bio-blind-spot-eye-left-closed"));
    EXPECT_TRUE(shown("bio-blind-spot-eye-right-open"));
    tap("bio-blind-spot-gone");
    EXPECT_FALSE(lab()->lab().reported());
    EXPECT_EQ(text("bio-blind-spot-warning"), QString::fromUtf8(kTooSoon));
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::HeavyImpact});
    EXPECT_TRUE(labSounds().isEmpty());
    // The warning stays its 2200 ms from the press (300 ms have passed since), then goes.
    settle(1800);
    EXPECT_TRUE(shown("bio-blind-spot-warning"));
    settle(200);
    EXPECT_FALSE(shown("bio-blind-spot-warning"));
    EXPECT_FALSE(lab()->warning());

    // The look is long over: the same press counts.
    ASSERT_TRUE(lab()->lookReady());
    clearLogs();
    tap("bio-blind-spot-gone");
    EXPECT_TRUE(lab()->lab().reported());
    EXPECT_EQ(labSounds(), QStringList{"pop"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::MediumImpact});
    EXPECT_EQ(text("bio-blind-spot-seen"), QString::fromUtf8("Алга болсныг чи харлаа"));
    EXPECT_TRUE(shown("bio-blind-spot-next"));
    EXPECT_FALSE(shown("bio-blind-spot-gone"));
    EXPECT_FALSE(shown("bio-blind-spot-skip"));
}

TEST_F(BlindSpotScreenTest, AnAcceptedReportTakesTheWarningAway)
{
    openLab();
    tap("bio-blind-spot-gone");
    ASSERT_TRUE(shown("bio-blind-spot-warning"));
    settle(1300);  // look over, warning still up
    ASSERT_TRUE(shown("bio-blind-spot-warning"));
    tap("bio-blind-spot-gone");
    EXPECT_FALSE(shown("bio-blind-spot-warning"));
    // The cancelled warning time does not rebuild the page later.
    const auto seen = test_support::markItem(find(QStringLiteral("bio-blind-spot-seen")));
    settle(2500);
    EXPECT_TRUE(test_support::isMarked(find(QStringLiteral("bio-blind-spot-seen")), seen));
}

TEST_F(BlindSpotScreenTest, GoingBackKeepsTheReportAndStartsANewLook)
{
    openLab();
    lookAndReport();
    clearLogs();
    tap("bio-blind-spot-next");
    EXPECT_EQ(lab()->step(), BlindSpotStep::left);
    EXPECT_EQ(labSounds(), QStringList{"whoosh"});
    EXPECT_EQ(haptics(), std::vector<Haptic>{Haptic::LightImpact});
    EXPECT_TRUE(shown("bio-blind-spot-eye-left-open"));
    EXPECT_TRUE(shown("bio-blind-spot-eye-right-closed"));
    EXPECT_TRUE(shown("bio-blind-spot-gone"));
    clearLogs();
    tap("bio-blind-spot-back");
    EXPECT_EQ(lab()->step(), BlindSpotStep::right);
    EXPECT_TRUE(labSounds().isEmpty());
    EXPECT_TRUE(shown("bio-blind-spot-seen"));
    EXPECT_FALSE(lab()->lookReady());
    settle(BioBlindSpotLabScreen::kLookMs);
    EXPECT_TRUE(lab()->lookReady());
}

TEST_F(BlindSpotScreenTest, SkippingEveryStepEndsWithNoStars)
{
    openLab();
    for (int i = 0; i < 3; ++i)
        tap("bio-blind-spot-skip");
    EXPECT_EQ(lab()->step(), BlindSpotStep::result);
    EXPECT_EQ(labSounds(), (QStringList{"whoosh", "whoosh", "whoosh", "ding"}));
    EXPECT_EQ(text("bio-blind-spot-stars-title"), QString::fromUtf8("0 од авлаа!"));
    EXPECT_EQ(lab_kit_test::keysWithPrefix(top(), QStringLiteral("bio-blind-spot-crit-")),
              (QStringList{"bio-blind-spot-crit-0-false", "bio-blind-spot-crit-1-false",
                           "bio-blind-spot-crit-2-false"}));
    EXPECT_TRUE(shown("bio-blind-spot-star-1-false"));
    EXPECT_TRUE(shown("bio-blind-spot-eye-section"));
    EXPECT_FALSE(lab()->lookReady());
}

TEST_F(BlindSpotScreenTest, TheTryButtonAlternatesBetweenSevenAndFiveCentimetres)
{
    openLab();
    lookAndReport();
    tap("bio-blind-spot-next");
    lookAndReport();
    tap("bio-blind-spot-next");
    lookAndReport();
    tap("bio-blind-spot-next");
    ASSERT_EQ(lab()->step(), BlindSpotStep::result);
    EXPECT_EQ(text("bio-blind-spot-stars-title"), QString::fromUtf8("3 од авлаа!"));
    EXPECT_EQ(text("bio-blind-spot-stat-spacing"), QString::fromUtf8("7 см"));
    EXPECT_EQ(text("bio-blind-spot-stat-range"), QString::fromUtf8("22–29 см"));
    EXPECT_EQ(text("bio-blind-spot-try"), QString::fromUtf8("5 см зайгаар туршаад үз"));

    clearLogs();
    tap("bio-blind-spot-try");
    EXPECT_EQ(lab()->step(), BlindSpotStep::right);
    EXPECT_EQ(lab()->lab().spacingCm, 5.0);
    EXPECT_EQ(lab()->lab().starCount(), 0);
    EXPECT_EQ(labSounds(), QStringList{"drip"});
    EXPECT_EQ(text("bio-blind-spot-hint"), QString::fromUtf8("Зай ≈ 5 см · цэг нүднээс 16–21 см-т алга болно"));
    for (int i = 0; i < 3; ++i)
        tap("bio-blind-spot-skip");
    EXPECT_EQ(text("bio-blind-spot-stat-range"), QString::fromUtf8("16–21 см"));
    EXPECT_EQ(text("bio-blind-spot-try"), QString::fromUtf8("7 см зайгаар туршаад үз"));
    // Start over keeps the spacing.
    tap("bio-blind-spot-restart");
    EXPECT_EQ(lab()->lab().spacingCm, 5.0);
    EXPECT_EQ(lab()->step(), BlindSpotStep::right);
}

TEST_F(BlindSpotScreenTest, SystemBackStepsBackInsideAndLeavesFromTheFirstStep)
{
    openLab();
    tap("bio-blind-spot-skip");
    tap("bio-blind-spot-skip");
    ASSERT_EQ(lab()->step(), BlindSpotStep::line);
    EXPECT_TRUE(back());
    EXPECT_EQ(lab()->step(), BlindSpotStep::left);
    EXPECT_TRUE(back());
    EXPECT_EQ(lab()->step(), BlindSpotStep::right);
    back();
    EXPECT_EQ(path(), QStringLiteral("/"));
    EXPECT_FALSE(lab());
}

TEST_F(BlindSpotScreenTest, NothingFiresAfterThePageHasClosed)
{
    openLab();
    tap("bio-blind-spot-gone");  // the warning's time runs
    ASSERT_TRUE(shown("bio-blind-spot-warning"));
    back();
    ASSERT_EQ(path(), QStringLiteral("/"));
    clearLogs();
    settle(3000);
    EXPECT_TRUE(sounds().isEmpty());
    EXPECT_TRUE(haptics().empty());
}

TEST_F(BlindSpotScreenTest, TheMarksHaveTheirRealSizeAndGlideWhenTheySwapSides)
{
    DesktopZoom::isComputer().setValue(true);
    openLab();
    // 0.6 cm at 100 logical pixels per inch, whatever the lab's own scale (1.7 at this height).
    EXPECT_NEAR(shownWidth("bio-blind-spot-cross"), 0.6 * 100 / 2.54, 0.05);
    EXPECT_NEAR(shownWidth("bio-blind-spot-dot"), 0.6 * 100 / 2.54, 0.05);
    EXPECT_EQ(text("bio-blind-spot-hint"),
              QString::fromUtf8("Компьютерийн дэлгэцэд зай ойролцоо — утсаараа туршаарай"));
    const BlindSpotLayout right = *lab()->layoutShown();
    EXPECT_LT(right.crossX, right.dotX);
    EXPECT_NEAR(lab()->crossRect().center().x(), right.crossX, 1e-6);

    tap("bio-blind-spot-skip", 100);
    const BlindSpotLayout left = *lab()->layoutShown();
    EXPECT_DOUBLE_EQ(left.crossX, right.dotX);
    EXPECT_DOUBLE_EQ(left.dotX, right.crossX);
    // 100 ms into the 420 ms glide the cross is on its way.
    const double midway = lab()->crossRect().center().x();
    EXPECT_GT(midway, right.crossX + 1);
    EXPECT_LT(midway, left.crossX - 1);
    settle(400);
    EXPECT_NEAR(lab()->crossRect().center().x(), left.crossX, 1e-6);
    EXPECT_NEAR(lab()->dotRect().center().x(), left.dotX, 1e-6);

    // On the line the cross sits 0.3 cm past the margin and the line runs 1 cm beyond it.
    tap("bio-blind-spot-skip", 600);
    const BlindSpotLayout line = *lab()->layoutShown();
    EXPECT_NEAR(line.crossX, std::max(0.5 * line.unitsPerCm, 20.0) + 0.3 * line.unitsPerCm, 1e-9);
    EXPECT_NEAR(lab()->crossRect().center().x(), line.crossX, 1e-6);
    EXPECT_TRUE(shown("bio-blind-spot-line"));
    // The result reads the last eye's layout, not the line's.
    EXPECT_DOUBLE_EQ(lab()->lastLayout()->crossX, left.crossX);

    // At twice the zoom a centimetre takes half the units, so the marks keep their real size on
    // the zoomed window. The app tells of a new zoom after the layout that applied it: the page
    // lays the marks out again then, without waiting for the learner to act.
    DesktopZoom::current().setValue(2.0);
    settle(600);
    EXPECT_NEAR(lab()->layoutShown()->markSize, line.markSize / 2, 1e-9);
    EXPECT_NEAR(lab()->crossRect().width(), line.markSize / 2, 1e-9);
}

TEST_F(BlindSpotScreenTest, ANarrowStageShrinksTheSpacingItShowsAndReads)
{
    openLab({360, 480});
    const BlindSpotLayout l = *lab()->layoutShown();
    EXPECT_LT(l.spacingCm, 7);
    EXPECT_GT(l.spacingCm, 2);
    EXPECT_EQ(text("bio-blind-spot-hint"),
              zirvel::trArgs(QStringLiteral("Зай ≈ {0} см · цэг нүднээс {1} см-т алга болно"),
                             {l.spacingLabel(), l.rangeLabel()}));
    EXPECT_TRUE(l.spacingLabel().contains(u',')) << l.spacingLabel().toStdString();
    for (int i = 0; i < 3; ++i)
        tap("bio-blind-spot-skip");
    EXPECT_EQ(text("bio-blind-spot-stat-spacing"), l.spacingLabel() + QString::fromUtf8(" см"));
}
