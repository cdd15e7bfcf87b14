#include "app/features/simulators/sims/dna_protein/model/dp_controller.h"

#include "app/core/l10n/l10n_string.h"
#include "../shipped_language.h"
#include "platform/time/fake_time.h"

#include <QJsonArray>
#include <gtest/gtest.h>
#include "app/features/simulators/sims/dna_protein/model/dp_text.h"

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

TEST_F(DpControllerTest, TaskSeriesOpensAtTheFirstUnsolvedSkipsToTheEndAndRestarts)
{
    dp.toggleTasks();
    EXPECT_TRUE(dp.tasksOn());
    EXPECT_EQ(dp.taskIndex(), 0);
    EXPECT_EQ(dp.taskPillText(), s("Даалгавар 1/5"));
    // Solve the first two: the fork, then the example gene from DNA to protein.
    openFork();
    pickWanted(16);
    EXPECT_TRUE(dp.taskSolved());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), LabSound::ding), 2);  // complete + task
    dp.nextTask();
    EXPECT_EQ(dp.mode(), DpMode::transcription);
    for (const QChar c : dp.transcription().gene().templateStrand())
        dp.trBase(dpRnaPartnerOfDna(QString(c)));
    dp.exportMrna();
    time.advanceMs(1500);
    ASSERT_TRUE(dp.exported());
    dp.toTranslation();
    while (!dp.run().codon().isEmpty() && !dpIsStop(dp.run().codon())) {
        const QString right = dpAnticodon(dp.run().codon());
        const QStringList labels = dp.optionLabels();
        dp.pickOption(int(labels.indexOf(dpLetters(right))));
        time.advanceMs(500);
    }
    EXPECT_FALSE(dp.taskSolved());
    dp.pickStop();
    EXPECT_TRUE(dp.taskSolved());
    EXPECT_TRUE(dp.isTaskSolved(1));

    // Off and on again: the third task, its model fresh.
    dp.toggleTasks();
    EXPECT_FALSE(dp.tasksOn());
    EXPECT_EQ(dp.mode(), DpMode::translation);
    dp.toggleTasks();
    EXPECT_EQ(dp.taskIndex(), 2);
    EXPECT_EQ(dp.mode(), DpMode::mutation);
    EXPECT_EQ(dp.muGene(), kDpGeneHemoglobin);

    for (int i = 0; i < 3; ++i)
        dp.nextTask();
    EXPECT_TRUE(dp.tasksDone());
    EXPECT_EQ(dp.taskPillText(), s("Даалгавар 5/5"));
    dp.restartTasks();
    EXPECT_FALSE(dp.tasksDone());
    EXPECT_EQ(dp.taskIndex(), 0);
    for (int t = 0; t < kDpTaskCount; ++t)
        EXPECT_FALSE(dp.isTaskSolved(t));
    EXPECT_EQ(dp.mode(), DpMode::replication);
    EXPECT_FALSE(dp.rep().opened());
}

TEST_F(DpControllerTest, ASolvedTaskStaysSolvedWhileItsModelChanges)
{
    dp.applyStart(dpStartForSlug(s("bio-dnh-uurag-replikats")));
    openFork();
    pickWanted(16);
    ASSERT_TRUE(dp.taskSolved());
    dp.resetRep();
    EXPECT_TRUE(dp.taskSolved());
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), LabSound::ding), 2);
}

TEST_F(DpControllerTest, TheSickleTaskOpensOnHemoglobinAndNeedsThePrediction)
{
    dp.applyStart(dpStartForSlug(s("bio-dnh-uurag-hadur")));
    EXPECT_EQ(dp.mode(), DpMode::mutation);
    EXPECT_EQ(dp.taskIndex(), 3);
    EXPECT_EQ(dp.taskPillText(), s("Даалгавар 4/5"));
    EXPECT_EQ(dp.muGene(), kDpGeneHemoglobin);

    dp.tapCodon(0);
    EXPECT_EQ(dp.notice(),
              s("Эхлэх ба зогсох кодоныг энд өөрчлөхгүй — дундах кодоноос сонго."));
    EXPECT_FALSE(dp.muCodon());
    dp.tapCodon(3);
    dp.setMuBase(1);
    dp.applyMutation();
    EXPECT_EQ(dp.notice(), s("Шинэ суурийг сонго."));
    dp.setMuNew(s("А"));
    dp.applyMutation();
    EXPECT_EQ(dp.notice(), s("Энэ суурь аль хэдийн А — өөр суурь сонго."));
    EXPECT_EQ(dp.muResult(), nullptr);
    dp.setMuNew(s("Т"));
    dp.applyMutation();
    ASSERT_NE(dp.muResult(), nullptr);
    EXPECT_TRUE(dp.muResult()->isSickle());
    EXPECT_FALSE(dp.taskSolved());
    EXPECT_EQ(dp.hint().text, s("Уураг юу болох вэ? Эхлээд таамагла, дараа нь шинэ уураг харагдана."));
    dp.predict(DpEffect::missense);
    EXPECT_TRUE(dp.taskSolved());
    EXPECT_TRUE(dp.noticeGood());
    // One prediction per result.
    dp.predict(DpEffect::same);
    EXPECT_EQ(dp.prediction(), DpEffect::missense);
    EXPECT_TRUE(dp.hint().good);
    // A tap on a codon drops the result and the prediction.
    dp.tapCodon(4);
    EXPECT_EQ(dp.muResult(), nullptr);
    EXPECT_FALSE(dp.prediction());
    EXPECT_TRUE(dp.taskSolved());
}

TEST_F(DpControllerTest, TheSilentTaskAsksWhyAndPassesOnlyOnTheRightAnswer)
{
    dp.applyStart(dpStartForSlug(s("bio-dnh-uurag-mutats")));
    dp.tapCodon(3);
    dp.setMuBase(2);
    dp.setMuNew(s("А"));
    dp.applyMutation();
    EXPECT_FALSE(dp.askWhy());
    dp.predict(DpEffect::same);
    EXPECT_TRUE(dp.askWhy());
    EXPECT_FALSE(dp.taskSolved());
    dp.answerWhy(2);
    EXPECT_FALSE(dp.noticeGood());
    EXPECT_FALSE(dp.taskSolved());
    dp.answerWhy(0);
    EXPECT_TRUE(dp.taskSolved());
}

TEST_F(DpControllerTest, RibosomeStepsAndReleaseAnimateAndRefusalsChangeNothing)
{
    dp.setMode(DpMode::translation);
    EXPECT_EQ(dp.optionLabels(), (QStringList{s("УАУ"), s("ГАЦ"), s("УЦЦ"), s("УАЦ")}));
    dp.setPickMode(DpPickMode::amino);
    EXPECT_EQ(dp.optionLabels(), (QStringList{s("Иле"), s("Тре"), s("Лиз"), s("Мет")}));
    dp.pickOption(0);
    EXPECT_FALSE(dp.noticeGood());
    EXPECT_EQ(dp.run().step(), 0);
    dp.pickOption(3);
    EXPECT_EQ(dp.run().step(), 1);
    EXPECT_EQ(dp.stepT(), 0);
    EXPECT_FALSE(dp.picksEnabled());
    EXPECT_EQ(dp.tlChipText(), s("Кодон 2/5"));
    // Taps during the step are ignored.
    dp.pickOption(0);
    EXPECT_EQ(dp.run().step(), 1);
    time.advanceMs(500);
    EXPECT_EQ(dp.stepT(), 1);
    EXPECT_TRUE(dp.picksEnabled());
    dp.setPickMode(DpPickMode::trna);
    for (int k = 0; k < 3; ++k) {
        const QStringList labels = dp.optionLabels();
        dp.pickOption(int(labels.indexOf(dpLetters(dpAnticodon(dp.run().codon())))));
        time.advanceMs(500);
    }
    dp.pickStop();
    EXPECT_TRUE(dp.run().done());
    EXPECT_EQ(dp.notice(), s("Полипептид суллагдлаа: 4 амин хүчил!"));
    EXPECT_EQ(dp.optionLabels(), QStringList(4, s("·")));
    time.advanceMs(1100);
    EXPECT_EQ(dp.releaseT(), 1);
    EXPECT_EQ(dp.tlChipText(), s("4 амин хүчил"));
    EXPECT_FALSE(dp.ticking());
}

TEST_F(DpControllerTest, ExportTakesItsTimeThenLeadsToTranslationOnTheOwnMrna)
{
    dp.setMode(DpMode::transcription);
    EXPECT_EQ(dp.trChipText(), s("мРНХ 0/15"));
    dp.exportMrna();
    EXPECT_FALSE(dp.exporting());
    for (const QChar c : dp.transcription().gene().templateStrand())
        dp.trBase(dpRnaPartnerOfDna(QString(c)));
    EXPECT_EQ(dp.trChipText(), s("мРНХ 15/15"));
    EXPECT_EQ(dp.notice(), s("мРНХ бэлэн боллоо!"));
    sounds.clear();
    dp.exportMrna();
    EXPECT_TRUE(dp.exporting());
    time.advanceMs(1300);
    EXPECT_FALSE(dp.exported());
    EXPECT_TRUE(sounds.empty());
    time.advanceMs(200);
    EXPECT_TRUE(dp.exported());
    EXPECT_EQ(sounds, std::vector<LabSound>{LabSound::whoosh});
    dp.toTranslation();
    EXPECT_EQ(dp.mode(), DpMode::translation);
    EXPECT_TRUE(dp.ownMrna());
    EXPECT_EQ(dp.run().mrna(), s("АУГГЦУГАААЦГУАА"));
    dp.resetTranslation();
    EXPECT_TRUE(dp.ownMrna());
    dp.setTlGene(1);
    EXPECT_FALSE(dp.ownMrna());
    dp.setMode(DpMode::transcription);
    EXPECT_TRUE(dp.exported());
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

// Export, a ribosome step and the release: one second of frames at 30, 60 and 144 Hz gives the
// same progress.
TEST(DpFrame, ExportStepAndReleaseProgressTheSameAtEveryRate)
{
    std::vector<std::array<double, 3>> seen;
    for (const int hz : {30, 60, 144}) {
        DpController dp([](LabSound) {});
        dp.setMode(DpMode::transcription);
        for (const QChar c : dp.transcription().gene().templateStrand())
            dp.trBase(dpRnaPartnerOfDna(QString(c)));
        dp.exportMrna();
        dp.setMode(DpMode::translation);
        dp.pickOption(3);  // УАЦ, the right anticodon of АУГ on gene 0
        for (int k = 0; k < hz / 6; ++k)
            dp.tick(1.0 / hz);
        const double step = dp.stepT();
        for (int k = hz / 6; k < hz; ++k)
            dp.tick(1.0 / hz);
        seen.push_back({dp.exportT(), step, dp.stepT()});
    }
    for (const auto& v : seen) {
        EXPECT_NEAR(v[0], 1 / kDpExportSeconds, 1e-9);
        EXPECT_NEAR(v[1], 1.0 / 6 / kDpStepSeconds, 1e-9);
        EXPECT_EQ(v[2], 1);
    }
    for (const int hz : {30, 60, 144}) {
        DpController dp([](LabSound) {});
        dp.setMode(DpMode::translation);
        for (int k = 0; k < 4; ++k) {
            dp.pickOption(int(dp.optionLabels().indexOf(dpAnticodon(dp.run().codon()))));
            for (int f = 0; f < hz; ++f)
                dp.tick(1.0 / hz);
        }
        dp.pickStop();
        ASSERT_TRUE(dp.run().done()) << hz;
        for (int k = 0; k < hz / 2; ++k)
            dp.tick(1.0 / hz);
        EXPECT_NEAR(dp.releaseT(), 0.5, 1e-9) << hz;
    }
}

}  // namespace

namespace {

// The catalogue's description of the simulator in the language's built-in content.
QString dnaProteinDescription(const char* code)
{
    const bool source = QLatin1String(code) == QLatin1String("mn");
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/%1bio/simulators.json")
                   .arg(source ? QString() : QString::fromLatin1(code) + QLatin1Char('/')));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << code;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array())
        if (v[QStringLiteral("kind")].toString() == QLatin1String("bio_dna_protein"))
            return v[QStringLiteral("description")].toString();
    return {};
}

}  // namespace

// What the catalogue says the simulator does covers each of its modes, named as its pills name
// them, in every language.
TEST(DpCatalogueEntry, TheDescriptionNamesEveryMode)
{
    for (const char* code : kShippedLanguageCodes) {
        ShippedLanguage language(code);
        const QString description = dnaProteinDescription(code).toLower();
        ASSERT_FALSE(description.isEmpty()) << code;
        for (const DpMode mode : kDpModes) {
            const QString name = tr(dpModeLabel(mode));
            EXPECT_TRUE(description.contains(name.toLower()))
                << code << ": «" << name.toStdString() << "» not in " << description.toStdString();
        }
    }
}
