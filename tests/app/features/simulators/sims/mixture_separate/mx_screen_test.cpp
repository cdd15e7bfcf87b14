#include "app/features/simulators/sims/sim_screen_host.h"
#include "app/features/simulators/sims/common/model/lab_sound.h"
#include "app/features/simulators/sims/mixture_separate/view/mx_screen.h"
#include "app/features/simulators/sims/mixture_separate/view/mx_stage_painter.h"
#include "platform/media/sound_player.h"
#include "platform/ui/paint/painter_view.h"

using namespace zirvel;
using namespace zirvel::mx;

namespace {

using Host = SimScreenOf<MixtureSeparateSimulator>;

QStringList labSounds()
{
    QStringList out;
    for (const auto& r : platform::media::SoundPlayer::instance().log())
        if (r.kind.startsWith(QStringLiteral("lab_")))
            out << r.kind.mid(4);
    return out;
}

class MxScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.open(QSizeF(1280, 720));
        platform::media::SoundPlayer::instance().clearLog();
    }
    MixtureSeparateSimulator& lab() { return *host.screen; }
    void mixAndClassify(MxSub a, MxSub b)
    {
        host.tap(QStringLiteral("mx-sub-") + mxSubName(a));
        host.tap(QStringLiteral("mx-sub-") + mxSubName(b));
        host.tap(QStringLiteral("mx-mix"));
        host.tap(mxMake({a, b}).homogeneous() ? QStringLiteral("mx-homo") : QStringLiteral("mx-hetero"));
    }
    Host host;
};

TEST_F(MxScreen, OpensOnPickingWithNothingPickedAndTheMixButtonOff)
{
    EXPECT_EQ(host.textOf(QStringLiteral("mx-phase")), QStringLiteral("1 · Бодис сонгох"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-homo-count")), QStringLiteral("Нэгэн төрлийн · 0"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-hetero-count")), QStringLiteral("Нэгэн төрлийн биш · 0"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-caption")), QStringLiteral("Хоёр бодис сонго"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-picked")), QStringLiteral("Хоёр бодис сонго"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-message")),
              QStringLiteral("Зүүн талаас хоёр бодис сонгоод «Холих» товчийг дар."));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-recs-empty")), QStringLiteral("Одоогоор алга."));
    EXPECT_FALSE(host.find(QStringLiteral("mx-mix"))->isEnabled());
    for (MxMethod m : kMxMethods)
        EXPECT_FALSE(host.find(QStringLiteral("mx-m-") + mxMethodName(m))->isEnabled());
    // Tapping the disabled mix button does nothing.
    host.tap(QStringLiteral("mx-mix"));
    EXPECT_EQ(lab().lab().phase(), MxPhase::pick);
    EXPECT_TRUE(labSounds().isEmpty());
}

TEST_F(MxScreen, WaterAndOilAreMixedClassifiedAndSeparatedByTheFunnel)
{
    host.tap(QStringLiteral("mx-sub-water"));
    host.tap(QStringLiteral("mx-sub-sand"));
    host.tap(QStringLiteral("mx-sub-oil"));  // replaces sand
    EXPECT_EQ(host.textOf(QStringLiteral("mx-picked")), QStringLiteral("Ус + Ургамлын тос"));
    ASSERT_TRUE(host.find(QStringLiteral("mx-mix"))->isEnabled());
    host.tap(QStringLiteral("mx-mix"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-phase")), QStringLiteral("2 · Ангилах"));
    EXPECT_EQ(labSounds(), QStringList{"bubble"});
    EXPECT_TRUE(lab().run().isAnimating());
    // The mixing step runs to its end on the clock.
    host.time.advanceMs(1500);
    EXPECT_TRUE(lab().run().isCompleted());

    host.tap(QStringLiteral("mx-homo"));
    EXPECT_EQ(lab().lab().phase(), MxPhase::mixed);
    EXPECT_TRUE(host.shown(QStringLiteral("mx-hint")));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-hetero-count")), QStringLiteral("Нэгэн төрлийн биш · 0"));
    host.tap(QStringLiteral("mx-hetero"));
    EXPECT_FALSE(host.shown(QStringLiteral("mx-hint")));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-phase")), QStringLiteral("3 · Ялгах"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-hetero-count")), QStringLiteral("Нэгэн төрлийн биш · 1"));
    EXPECT_EQ(labSounds().last(), QStringLiteral("ding"));
    EXPECT_EQ(lab().run().value(), 1.0);

    // Filtering two layers is refused: red, and the beaker keeps its mixture.
    const auto mix = lab().lab().mixNow();
    const int sounds = int(labSounds().size());
    host.tap(QStringLiteral("mx-m-filter"));
    EXPECT_TRUE(lab().lab().lastBad());
    EXPECT_EQ(lab().lab().mixNow(), mix);
    EXPECT_EQ(int(labSounds().size()), sounds);
    EXPECT_FALSE(lab().run().isAnimating());
    EXPECT_TRUE(host.textOf(QStringLiteral("mx-message")).startsWith(QStringLiteral("Хоёр шингэн хоёулаа")));

    host.tap(QStringLiteral("mx-m-funnel"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-phase")), QStringLiteral("Дууслаа"));
    EXPECT_EQ(labSounds().last(), QStringLiteral("drip"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-rec-0")), QStringLiteral("Ус — доод давхарга — аяганд"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-rec-1")), QStringLiteral("Ургамлын тос — дээд давхарга — юүлүүрт"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-caption")), QStringLiteral("Ус + Ургамлын тос · Хуваах юүлүүр"));
    // The stage draws the separating funnel for the step.
    const auto* painter = dynamic_cast<const MxStagePainter*>(lab().stage()->painter().get());
    ASSERT_TRUE(painter);
    EXPECT_EQ(painter->data().method, MxMethod::funnel);
    // Done: the methods are inert until a new run.
    EXPECT_FALSE(host.find(QStringLiteral("mx-m-filter"))->isEnabled());
}

TEST_F(MxScreen, EachMethodSoundsItsOwnWay)
{
    const struct {
        MxSub a, b;
        MxMethod method;
        const char* sound;
    } runs[] = {
        {MxSub::water, MxSub::salt, MxMethod::evap, "hiss"},
        {MxSub::water, MxSub::alcohol, MxMethod::distill, "bubble"},
        {MxSub::sand, MxSub::iron, MxMethod::magnet, "whoosh"},
        {MxSub::water, MxSub::sand, MxMethod::filter, "drip"},
        {MxSub::salt, MxSub::sand, MxMethod::dissolve, "drip"},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(mxMethodName(run.method).toStdString());
        host.tap(QStringLiteral("mx-reset"));
        mixAndClassify(run.a, run.b);
        ASSERT_EQ(lab().lab().phase(), MxPhase::separate);
        platform::media::SoundPlayer::instance().clearLog();
        host.tap(QStringLiteral("mx-m-") + mxMethodName(run.method));
        EXPECT_EQ(labSounds(), QStringList{QString::fromLatin1(run.sound)});
        EXPECT_TRUE(lab().run().isAnimating());
    }
}

TEST_F(MxScreen, CountersSurviveANewRunAndAPartEndShowsAmber)
{
    mixAndClassify(MxSub::water, MxSub::salt);
    host.tap(QStringLiteral("mx-m-evap"));
    EXPECT_EQ(lab().lab().kind(), MxKind::part);
    EXPECT_EQ(host.textOf(QStringLiteral("mx-rec-0")), QStringLiteral("Хоолны давс — шаазан аяганд үлдлээ"));
    EXPECT_FALSE(host.shown(QStringLiteral("mx-rec-1")));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-homo-count")), QStringLiteral("Нэгэн төрлийн · 1"));
    // A substance tapped after the end starts anew; the counter stays.
    host.tap(QStringLiteral("mx-sub-iron"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-phase")), QStringLiteral("1 · Бодис сонгох"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-picked")), QStringLiteral("Төмрийн үртэс + ?"));
    EXPECT_EQ(host.textOf(QStringLiteral("mx-homo-count")), QStringLiteral("Нэгэн төрлийн · 1"));
    EXPECT_TRUE(host.shown(QStringLiteral("mx-recs-empty")));
    host.tap(QStringLiteral("mx-reset"));
    EXPECT_TRUE(lab().lab().picks().empty());
    EXPECT_EQ(lab().run().value(), 0.0);
}

}  // namespace
