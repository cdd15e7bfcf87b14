#include "app/features/simulators/sims/mixture_separate/model/mx_lab.h"

#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::mx;

namespace {

using S = MxSub;
using M = MxMethod;

struct Bench {
    std::vector<LabSound> sounds;
    MxLab lab{[this](LabSound s) { sounds.push_back(s); }};
    void pickAndMix(MxSub a, MxSub b)
    {
        lab.tapSub(a);
        lab.tapSub(b);
        lab.mix();
    }
};

QString same(const QString& s)
{
    return s;
}

TEST(MxLab, PicksToggleAndAThirdReplacesTheSecond)
{
    Bench b;
    EXPECT_EQ(b.lab.phase(), MxPhase::pick);
    EXPECT_EQ(b.lab.homoCount(), 0);
    EXPECT_EQ(b.lab.heteroCount(), 0);
    EXPECT_EQ(b.lab.pickedLabel(same), QStringLiteral("Хоёр бодис сонго"));
    EXPECT_EQ(b.lab.caption(same), QStringLiteral("Хоёр бодис сонго"));
    EXPECT_EQ(b.lab.messageLines(), QStringList{"Зүүн талаас хоёр бодис сонгоод «Холих» товчийг дар."});
    b.lab.tapSub(S::water);
    EXPECT_EQ(b.lab.pickedLabel(same), QStringLiteral("Ус + ?"));
    EXPECT_FALSE(b.lab.canMix());
    EXPECT_EQ(b.lab.mix(), MxRunCue::none);
    EXPECT_EQ(b.lab.phase(), MxPhase::pick);
    b.lab.tapSub(S::sand);
    b.lab.tapSub(S::oil);
    EXPECT_EQ(b.lab.picks(), (std::vector<MxSub>{S::water, S::oil}));
    EXPECT_EQ(b.lab.pickedLabel(same), QStringLiteral("Ус + Ургамлын тос"));
    EXPECT_EQ(b.lab.messageLines(), QStringList{"«Холих» товчийг дараад юу болохыг ажигла."});
    b.lab.tapSub(S::water);
    EXPECT_EQ(b.lab.picks(), std::vector<MxSub>{S::oil});
    EXPECT_FALSE(b.lab.canMix());
    b.lab.tapSub(S::water);
    EXPECT_TRUE(b.lab.canMix());
    EXPECT_EQ(b.lab.stageData().jars, (std::vector<MxSub>{S::oil, S::water}));
    EXPECT_FALSE(b.lab.stageData().mix);
    EXPECT_TRUE(b.sounds.empty());
}

TEST(MxLab, AWrongClassificationOnlyHintsAndARightOneCountsAndMovesOn)
{
    Bench b;
    b.pickAndMix(S::water, S::salt);
    EXPECT_EQ(b.sounds, std::vector<LabSound>{LabSound::bubble});
    EXPECT_EQ(b.lab.phase(), MxPhase::mixed);
    EXPECT_EQ(b.lab.caption(same), QStringLiteral("Ус + Хоолны давс — холилдлоо"));
    const MxStageData stirring = b.lab.stageData();
    EXPECT_TRUE(stirring.stirring);
    EXPECT_TRUE(stirring.jars.empty());
    EXPECT_EQ(stirring.mix, mxMake({S::water, S::salt}));

    EXPECT_EQ(b.lab.guess(false), MxRunCue::none);
    EXPECT_EQ(b.lab.phase(), MxPhase::mixed);
    EXPECT_EQ(b.lab.hint(), QStringLiteral("Дахин хар: тусдаа ширхэг, давхарга харагдаж байна уу? Бүх "
                                           "хэсэг нь ижил бол нэгэн төрлийн."));
    EXPECT_EQ(b.lab.homoCount() + b.lab.heteroCount(), 0);
    EXPECT_TRUE(b.lab.lines().isEmpty());
    EXPECT_EQ(b.sounds.size(), 1u);

    EXPECT_EQ(b.lab.guess(true), MxRunCue::finish);
    EXPECT_EQ(b.lab.phase(), MxPhase::separate);
    EXPECT_FALSE(b.lab.hint());
    EXPECT_EQ(b.lab.homoCount(), 1);
    EXPECT_EQ(b.lab.heteroCount(), 0);
    EXPECT_EQ(b.lab.kind(), MxKind::ok);
    ASSERT_EQ(b.lab.lines().size(), 3);
    EXPECT_EQ(b.lab.lines()[0], QStringLiteral("Зөв!"));
    EXPECT_EQ(b.lab.lines()[1], mxWhy(mxMake({S::water, S::salt})));
    EXPECT_EQ(b.sounds.back(), LabSound::ding);
    EXPECT_FALSE(b.lab.stageData().method);
    EXPECT_FALSE(b.lab.stageData().stirring);

    Bench h;
    h.pickAndMix(S::oil, S::water);
    h.lab.guess(true);
    EXPECT_EQ(h.lab.hint(), QStringLiteral("Дахин хар: аяганд тусдаа ширхэг эсвэл давхарга харагдаж байна."));
    h.lab.guess(false);
    EXPECT_EQ(h.lab.heteroCount(), 1);
}

TEST(MxLab, ARefusedMethodTurnsRedAndKeepsTheMixtureRecordsAndStage)
{
    Bench b;
    b.pickAndMix(S::salt, S::sand);
    b.lab.guess(false);
    EXPECT_EQ(b.lab.method(M::dissolve), MxRunCue::restart);
    const auto mix = b.lab.mixNow();
    const auto view = b.lab.view();
    const MxStageData stage = b.lab.stageData();
    EXPECT_EQ(stage.method, M::dissolve);
    const size_t sounds = b.sounds.size();

    EXPECT_EQ(b.lab.method(M::magnet), MxRunCue::none);
    EXPECT_TRUE(b.lab.lastBad());
    EXPECT_TRUE(b.lab.isMarked(M::magnet));
    EXPECT_FALSE(b.lab.isMarked(M::dissolve));
    EXPECT_EQ(b.lab.kind(), MxKind::bad);
    EXPECT_EQ(b.lab.mixNow(), mix);
    EXPECT_EQ(b.lab.view(), view);
    EXPECT_TRUE(b.lab.recs().empty());
    EXPECT_EQ(b.sounds.size(), sounds);
    EXPECT_EQ(b.lab.phase(), MxPhase::separate);
    // The stage shows the beaker at rest with what is still to separate.
    EXPECT_FALSE(b.lab.stageData().method);
    EXPECT_EQ(b.lab.stageData().mix, mix);

    EXPECT_EQ(b.lab.method(M::filter), MxRunCue::restart);
    EXPECT_FALSE(b.lab.lastBad());
    EXPECT_FALSE(b.lab.kind());
    EXPECT_EQ(b.lab.recs().size(), 1u);
    EXPECT_EQ(b.lab.caption(same), QStringLiteral("Хоолны давс + Элс · Шүүх"));
}

TEST(MxLab, EachAcceptedMethodHasItsSoundAndAFinishEndsTheRun)
{
    const struct {
        std::vector<MxSub> picks;
        bool homogeneous;
        std::vector<MxMethod> methods;
        std::vector<LabSound> sounds;
        MxKind end;
    } runs[] = {
        {{S::water, S::salt}, true, {M::evap}, {LabSound::hiss}, MxKind::part},
        {{S::water, S::alcohol}, true, {M::distill}, {LabSound::bubble}, MxKind::ok},
        {{S::sand, S::iron}, false, {M::magnet}, {LabSound::whoosh}, MxKind::ok},
        {{S::oil, S::water}, false, {M::funnel}, {LabSound::drip}, MxKind::ok},
        {{S::salt, S::sand}, false, {M::dissolve, M::filter, M::evap},
         {LabSound::drip, LabSound::drip, LabSound::hiss}, MxKind::ok},
    };
    for (const auto& run : runs) {
        Bench b;
        b.pickAndMix(run.picks[0], run.picks[1]);
        b.lab.guess(run.homogeneous);
        b.sounds.clear();
        for (MxMethod m : run.methods)
            b.lab.method(m);
        EXPECT_EQ(b.sounds, run.sounds);
        EXPECT_EQ(b.lab.phase(), MxPhase::done);
        EXPECT_EQ(b.lab.kind(), run.end);
        // Done: the methods do nothing more.
        const auto recs = b.lab.recs();
        EXPECT_EQ(b.lab.method(M::filter), MxRunCue::none);
        EXPECT_EQ(b.lab.recs(), recs);
        EXPECT_TRUE(b.lab.isMarked(run.methods.back()));
    }
}

TEST(MxLab, CountersSurviveANewRunAndResetClearsTheRun)
{
    Bench b;
    b.pickAndMix(S::water, S::salt);
    b.lab.guess(true);
    b.lab.method(M::evap);
    ASSERT_EQ(b.lab.phase(), MxPhase::done);
    EXPECT_EQ(b.lab.recs().size(), 1u);

    // A substance tapped after the end starts a new run with it alone.
    b.lab.tapSub(S::iron);
    EXPECT_EQ(b.lab.phase(), MxPhase::pick);
    EXPECT_EQ(b.lab.picks(), std::vector<MxSub>{S::iron});
    EXPECT_TRUE(b.lab.recs().empty());
    EXPECT_FALSE(b.lab.lastMethod());
    EXPECT_EQ(b.lab.homoCount(), 1);

    b.lab.tapSub(S::sand);
    b.lab.mix();
    b.lab.guess(false);
    EXPECT_EQ(b.lab.heteroCount(), 1);
    EXPECT_EQ(b.lab.reset(), MxRunCue::stop);
    EXPECT_EQ(b.lab.phase(), MxPhase::pick);
    EXPECT_TRUE(b.lab.picks().empty());
    EXPECT_TRUE(b.lab.lines().isEmpty());
    EXPECT_FALSE(b.lab.mixNow());
    EXPECT_EQ(b.lab.homoCount(), 1);
    EXPECT_EQ(b.lab.heteroCount(), 1);
    EXPECT_EQ(b.lab.stageData(), MxStageData{});
}

}  // namespace
