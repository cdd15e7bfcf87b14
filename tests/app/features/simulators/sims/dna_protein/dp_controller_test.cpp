#include "app/features/simulators/sims/dna_protein/model/dp_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "platform/time/fake_time.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;
using platform::time::FakeTime;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class DpControllerTest : public ::testing::Test {
protected:
    DpControllerTest()
        : dp([this](LabSound sound) { sounds.push_back(sound); })
    {
        QObject::connect(&dp, &DpController::changed, [this] { ++changes; });
        dp.start();
    }

    // Opens the fork and lets the unzipping run to its end.
    void openFork()
    {
        dp.repOpen();
        time.advanceMs(1200);
        ASSERT_EQ(dp.openT(), 1);
    }
    void pickWanted(int times)
    {
        for (int k = 0; k < times; ++k)
            dp.repBase(dp.rep().wantedBase());
    }

    FakeTime time;
    std::vector<LabSound> sounds;
    int changes = 0;
    DpController dp;
};

TEST_F(DpControllerTest, FillingTheForkSoundsAndTellsWhatHappened)
{
    EXPECT_EQ(dp.repChipText(), s("Эх ДНХ"));
    openFork();
    EXPECT_EQ(sounds, std::vector<LabSound>{LabSound::whoosh});
    EXPECT_EQ(dp.repChipText(), s("1-р шинэ гинж 0/8"));
    EXPECT_EQ(dp.hint().text,
              s("Шинэ гинж 5′ → 3′ ургана: ДНХ-полимераза 3′ төгсгөлд залгана. Дараагийн суурь: "
                "Г-гийн эсрэг."));

    pickWanted(7);
    EXPECT_FALSE(dp.notice());
    pickWanted(1);
    // Strand 1 is full: the good notice once, and the chip counts the new active strand.
    EXPECT_EQ(dp.notice(), s("1-р шинэ гинж бэлэн. Одоо 2-р шинэ гинж — нөгөө чиглэлд ургана."));
    EXPECT_TRUE(dp.noticeGood());
    EXPECT_EQ(dp.repChipText(), s("2-р шинэ гинж 0/8"));
    EXPECT_EQ(dp.hint().text, s("2-р шинэ гинж нөгөө чиглэлд ургана (бас 5′ → 3′). Дараагийн "
                                "суурь: Ц-гийн эсрэг."));
    time.advanceMs(kDpNoticeMs);
    ASSERT_FALSE(dp.notice());
    pickWanted(1);
    EXPECT_FALSE(dp.notice()) << "the strand-1 notice shows once";
    EXPECT_EQ(dp.repChipText(), s("2-р шинэ гинж 1/8"));

    pickWanted(7);
    EXPECT_TRUE(dp.rep().complete());
    EXPECT_EQ(dp.repChipText(), s("2 ДНХ молекул"));
    EXPECT_EQ(dp.notice(), s("Хоёр ДНХ молекул бэлэн! Тус бүр нэг хуучин, нэг шинэ гинжтэй."));
    EXPECT_TRUE(dp.hint().good);
    std::vector<LabSound> expected{LabSound::whoosh};
    expected.insert(expected.end(), 16, LabSound::pop);
    expected.push_back(LabSound::ding);
    EXPECT_EQ(sounds, expected);

    // Once complete, picks are ignored without a word.
    time.advanceMs(kDpNoticeMs);
    dp.repBase(s("А"));
    EXPECT_FALSE(dp.notice());
    EXPECT_EQ(sounds.size(), expected.size());
}

TEST_F(DpControllerTest, PicksBeforeOpeningWhileUnzippingAndWrongOnes)
{
    dp.repBase(s("Ц"));
    EXPECT_EQ(dp.notice(), s("Эхлээд «Гинжийг салгах» дар — хоёр гинж салсны дараа шинэ гинж ургана."));
    EXPECT_FALSE(dp.noticeGood());
    EXPECT_FALSE(dp.rep().opened());
    EXPECT_EQ(dp.rep().filledOne(), 0);
    EXPECT_EQ(dp.openT(), 0);
    EXPECT_TRUE(sounds.empty());

    time.advanceMs(kDpNoticeMs);
    dp.repOpen();
    time.advanceMs(500);
    ASSERT_LT(dp.openT(), 1);
    dp.repBase(s("Ц"));  // still unzipping: ignored, no notice
    EXPECT_EQ(dp.rep().filledOne(), 0);
    EXPECT_FALSE(dp.notice());
    // The hint already names the next old base.
    EXPECT_NE(dp.hint().text.indexOf(s("Г-гийн эсрэг")), -1);

    time.advanceMs(700);
    dp.repBase(s("У"));
    EXPECT_EQ(dp.notice(), s("ДНХ-д У байхгүй — У зөвхөн РНХ-д. Г-гийн эсрэг Ц тавина."));
    EXPECT_FALSE(dp.noticeGood());
    dp.repBase(s("А"));
    EXPECT_EQ(dp.notice(), s("Г-гийн эсрэг Ц тавина: А — Т, Г — Ц."));
    EXPECT_EQ(dp.rep().filledOne(), 0);
    EXPECT_EQ(sounds, std::vector<LabSound>{LabSound::whoosh});
}

// Letters inside a refusal come from the translation table, so a translated screen names them in
// its own alphabet.
TEST_F(DpControllerTest, RefusalNamesTheBasesInTheCurrentLanguage)
{
    L10n::current().setTable(QStringLiteral("en"), {{s("Г"), s("G")},
                                                    {s("Ц"), s("C")},
                                                    {s("{0}-гийн эсрэг {1} тавина: А — Т, Г — Ц."),
                                                     s("Opposite {0} goes {1}: A — T, G — C.")}});
    openFork();
    dp.repBase(s("А"));
    EXPECT_EQ(dp.notice(), s("Opposite G goes C: A — T, G — C."));
    L10n::current().setTable(QStringLiteral("mn"), {});
}

TEST_F(DpControllerTest, ModeTripAndMeselsonViewKeepAHalfBuiltFork)
{
    openFork();
    pickWanted(3);
    dp.setMode(DpMode::transcription);
    dp.setMode(DpMode::mutation);
    dp.setRepView(DpRepView::meselson);
    dp.toggleBand(DpBandKind::mid);
    dp.setMode(DpMode::replication);
    dp.setRepView(DpRepView::fork);
    EXPECT_TRUE(dp.rep().opened());
    EXPECT_EQ(dp.openT(), 1);
    EXPECT_EQ(dp.rep().filledOne(), 3);
    EXPECT_EQ(dp.rep().nextIndex(), 4);
    EXPECT_EQ(dp.repIndex(), 0);
    EXPECT_EQ(dp.bandGuess(), (DpBandKindSet{DpBandKind::mid}));
}

TEST_F(DpControllerTest, NewAndResetStrandsCloseTheFork)
{
    openFork();
    pickWanted(2);
    dp.resetRep();
    EXPECT_FALSE(dp.rep().opened());
    EXPECT_EQ(dp.rep().strand(), s("ГАТЦЦАТГ"));
    EXPECT_EQ(dp.forkProgress(), 0);
    QStringList seen;
    for (int k = 0; k < 3; ++k) {
        dp.newRep();
        seen << dp.rep().strand();
    }
    EXPECT_EQ(seen, (QStringList{s("АТГГЦА"), s("ЦАТГААЦ"), s("ГАТЦЦАТГ")}));
    EXPECT_EQ(dp.repIndex(), 0);
}

TEST_F(DpControllerTest, CentrifugeNeedsAGuessAndJudgesIt)
{
    struct Case {
        int g;
        DpBandKindSet guess;
        bool right;
    } cases[] = {
        {0, {DpBandKind::heavy}, true},
        {1, {DpBandKind::mid}, true},
        {1, {DpBandKind::heavy, DpBandKind::light}, false},
        {2, {DpBandKind::light, DpBandKind::mid}, true},
        {2, {DpBandKind::light}, false},
        {2, {DpBandKind::heavy, DpBandKind::mid, DpBandKind::light}, false},
        {3, {DpBandKind::mid, DpBandKind::light}, true},
    };
    dp.setRepView(DpRepView::meselson);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.g);
        dp.setGen(c.g);
        for (const DpBandKind k : c.guess.items())
            dp.toggleBand(k);
        sounds.clear();
        dp.spin();
        EXPECT_TRUE(dp.spun());
        EXPECT_EQ(dp.guessRight(), c.right);
        EXPECT_EQ(dp.notice(), c.right ? s("Таамаг зөв!") : s("Таамаг зөрлөө — дүнг хар."));
        EXPECT_EQ(dp.noticeGood(), c.right);
        EXPECT_EQ(sounds, std::vector<LabSound>{LabSound::whoosh});
        EXPECT_EQ(dp.hint(), (DpHint{dpMeselsonResult(c.g), true}));
    }
}

TEST_F(DpControllerTest, CentrifugeWithoutAGuessAndTogglingAfterAResult)
{
    dp.setRepView(DpRepView::meselson);
    EXPECT_EQ(dp.gen(), 1);
    EXPECT_EQ(dp.genChipText(), s("1-р үе: 2 молекул"));
    dp.spin();
    EXPECT_EQ(dp.notice(), s("Эхлээд зурвас хаана гарахыг таамагла."));
    EXPECT_FALSE(dp.noticeGood());
    EXPECT_FALSE(dp.spun());
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(dp.hint().good);

    dp.toggleBand(DpBandKind::mid);
    dp.toggleBand(DpBandKind::light);
    dp.spin();
    ASSERT_TRUE(dp.spun());
    // Toggling «Хүнд» while a result shows puts the result away and starts a new guess with it.
    dp.toggleBand(DpBandKind::heavy);
    EXPECT_FALSE(dp.spun());
    EXPECT_EQ(dp.bandGuess(), (DpBandKindSet{DpBandKind::heavy}));

    dp.spin();
    dp.setGen(0);  // another generation (or «Дахин таамаглах») empties the guess
    EXPECT_FALSE(dp.spun());
    EXPECT_TRUE(dp.bandGuess().empty());
    EXPECT_EQ(dp.genChipText(), s("0-р үе: 1 молекул"));
    dp.setGen(7);
    EXPECT_EQ(dp.gen(), 3);
}

TEST_F(DpControllerTest, NoticeLastsItsOwn3600MsAndDisposeCancelsIt)
{
    dp.repBase(s("А"));  // the "open first" notice
    time.advanceMs(3000);
    dp.setRepView(DpRepView::meselson);
    dp.spin();  // a second notice replaces the first at once
    EXPECT_EQ(dp.notice(), s("Эхлээд зурвас хаана гарахыг таамагла."));
    time.advanceMs(3599);
    EXPECT_TRUE(dp.notice()) << "the new notice counts from its own start";
    const int before = changes;
    time.advanceMs(1);
    EXPECT_FALSE(dp.notice());
    EXPECT_EQ(changes, before + 1) << "clearing the notice asks for one rebuild";

    dp.spin();
    ASSERT_EQ(time->pendingTimers(), 1);
    dp.dispose();
    EXPECT_EQ(time->pendingTimers(), 0);
    time.advanceMs(5000);
    EXPECT_TRUE(dp.notice()) << "a disposed screen is never touched by its timer";
}

TEST_F(DpControllerTest, EveryTapIsOneChangeAndAnIdleScreenIsNotRebuilt)
{
    EXPECT_FALSE(dp.ticking());
    time.advanceMs(2000);
    EXPECT_EQ(changes, 0);

    dp.setMode(DpMode::translation);
    EXPECT_EQ(changes, 1);
    dp.setMode(DpMode::replication);
    dp.repOpen();
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(dp.ticking());
    time.advanceMs(1500);
    // One rebuild per frame while the fork unzips, none after.
    const int unzipFrames = changes - 3;
    EXPECT_GE(unzipFrames, 65);
    EXPECT_LE(unzipFrames, 68);
    EXPECT_FALSE(dp.ticking());
    const int settled = changes;
    time.advanceMs(2000);
    EXPECT_EQ(changes, settled);
}

TEST_F(DpControllerTest, TaskSwitchOnlyShowsTheLaterNotice)
{
    dp.toggleTasks(s("Даалгавар: Энэ горим удахгүй нэмэгдэнэ"));
    EXPECT_EQ(dp.notice(), s("Даалгавар: Энэ горим удахгүй нэмэгдэнэ"));
    EXPECT_FALSE(dp.tasksOn());
    EXPECT_EQ(dp.taskPillText(), s("Даалгавар"));
    EXPECT_EQ(dp.mode(), DpMode::replication);
    EXPECT_EQ(changes, 1);
}

TEST(DpFrame, TitleBreaksBelow760)
{
    EXPECT_EQ(dpTitleFor(760), s("ДНХ-ээс уураг хүртэл"));
    EXPECT_EQ(dpTitleFor(1280), s("ДНХ-ээс уураг хүртэл"));
    EXPECT_EQ(dpTitleFor(759.9), s("ДНХ-ээс уураг\nхүртэл"));
    EXPECT_EQ(dpModeLabel(DpMode::replication), s("Репликац"));
    EXPECT_EQ(dpModeLabel(DpMode::mutation), s("Мутац"));
}

// The first frame, a frame after a pause and a frame with a broken time step each move the
// animations by one 1/60 s frame, never by the gap.
TEST(DpFrame, OddFrameTimesAdvanceOneSixtieth)
{
    const double frame = 1.0 / 60 / kDpUnzipSeconds;
    for (const double dt : {0.0, -0.02, 0.25, 5.0, std::nan("")}) {
        DpController dp([](LabSound) {});
        dp.repOpen();
        dp.tick(dt);
        EXPECT_NEAR(dp.openT(), frame, 1e-12) << dt;
    }
    FakeTime time;
    DpController dp([](LabSound) {});
    dp.start();
    dp.repOpen();
    time.advanceMs(17);
    EXPECT_NEAR(dp.openT(), frame, 1e-12) << "first frame";
    const double before = dp.openT();
    platform::time::suspendFrames(true);
    time.advanceMs(400);
    platform::time::suspendFrames(false);
    // The first frame after the pause.
    for (int ms = 0; ms < 50 && dp.openT() == before; ++ms)
        time.advanceMs(1);
    EXPECT_NEAR(dp.openT() - before, frame, 1e-9) << "after a pause";
}

// The model moves by time, not by frames: one second of frames at any rate gives the same
// progress, and on the frame pulse the unzipping ends 1.1 s after the tap at every rate (within
// the first frames, which count 1/60 s at any rate).
TEST(DpFrame, UnzippingTakesTheSameTimeAt30_60And144Hz)
{
    for (const int hz : {30, 60, 144}) {
        DpController dp([](LabSound) {});
        dp.repOpen();
        for (int k = 0; k < hz; ++k)
            dp.tick(1.0 / hz);
        EXPECT_NEAR(dp.openT(), 1 / kDpUnzipSeconds, 1e-9) << hz;
    }
    for (const int hz : {30, 60, 144}) {
        FakeTime time;
        time->setFrameRate(hz);
        DpController dp([](LabSound) {});
        dp.start();
        dp.repOpen();
        int ms = 0;
        while (dp.openT() < 1 && ms < 3000) {
            time.advanceMs(1);
            ++ms;
        }
        EXPECT_NEAR(ms, 1100, 45) << hz;
        EXPECT_FALSE(dp.ticking()) << hz;
    }
}

}  // namespace
