#pragma once
// The reaction-time screen on the host's fake clock, every wait 2.5 s, with a frame-drawn hook
// fired by hand and the lab's sounds recorded.
#include "../sim_screen_host.h"
#include "app/features/simulators/sims/reaction_time/view/rt_screen.h"
#include "platform/app/random.h"

#include <QCoreApplication>
#include <cmath>

namespace zirvel::reaction_time {

struct RtScreen : SimScreenOf<BioReactionTimeSimulator> {
    platform::app::ScriptedRandom random{{0.5}};
    std::vector<std::function<void()>> drawn;
    std::vector<LabSound> sounds;
    // Whether the app may make sounds (the test harness itself is silent).
    bool soundOk = true;

    void openAt(QSizeF size)
    {
        open(size, [this] {
            RtEnv env;
            env.random = &random;
            env.afterFrameDrawn = [this](std::function<void()> f) { drawn.push_back(std::move(f)); };
            env.sounds = [this](LabSound s) { sounds.push_back(s); };
            env.soundOk = [this] { return soundOk; };
            env.ticking = false;
            return new BioReactionTimeSimulator(Simulator{}, env);
        });
    }
    RtController& c() { return screen->controller(); }
    bool shows(const char* key) const { return find(QString::fromLatin1(key)) != nullptr; }
    QString text(const char* key) const { return textOf(QString::fromLatin1(key)); }
    // The layouts replaced so far go, as the app's event loop lets them.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void tapKey(const char* key)
    {
        settle();
        tap(QString::fromLatin1(key));
    }
    // The texts cut on screen, once the layouts replaced so far have gone.
    std::string cut() const
    {
        const_cast<RtScreen*>(this)->settle();
        return cutTexts().join(QStringLiteral(" | ")).toStdString();
    }
    // Wait out the drop by hand-driven frames, then let the first falling frame be drawn.
    void toTheDrop()
    {
        while (c().phase() == RtPhase::waiting) {
            time.advanceMs(100);
            c().frame(0.1);
        }
        auto pending = std::move(drawn);
        drawn.clear();
        for (auto& f : pending)
            f();
    }
    // One whole catch `ms` after the stamp, started from the stage button.
    void catchAfter(int ms)
    {
        tapKey("rt-start");
        toTheDrop();
        time.advanceMs(ms);
        tapKey("rt-stage-picture");
    }
    // A catch at `cm` of fall, timed as the ruler falls.
    void catchAt(int cm)
    {
        catchAfter(int(std::lround(std::sqrt(cm / kRtCmPerSec2) * 1000)));
        ASSERT_TRUE(c().lastTrial());
        ASSERT_EQ(c().lastTrial()->cm, cm);
    }
};

}  // namespace zirvel::reaction_time
