#pragma once
// A lab screen at 1280×720 as the app's window paints it, on a fake clock: the services and the
// clock it runs on, the interface in Mongolian, the screen filling a scene of the window's size,
// and (once the bench has set the screen up and calls show()) the view that paints it. A bench
// then times 60 Hz frames with timeFrames() (the clock moved on one frame, the window painting
// what changed), or its own step with FrameTimes and frame(), and reports how often the screen
// was laid out again.
#include "app/core/l10n/l10n_string.h"
#include "app_view.h"
#include "frame_times.h"
#include "platform/state/services.h"
#include "platform/time/fake_time.h"

#include <QGraphicsScene>
#include <benchmark/benchmark.h>
#include <chrono>
#include <optional>

namespace bench {

inline constexpr std::chrono::microseconds kFrame{16667};

template <class Screen>
struct LabScreenBench {
    platform::state::ServiceScope services;
    platform::time::FakeTime time;
    QGraphicsScene scene{0, 0, 1280, 720};
    Screen* screen = nullptr;
    std::optional<AppView> view;

    // `make` builds the screen once the services and the clock are there.
    template <class Make>
    explicit LabScreenBench(Make make)
    {
        zirvel::L10n::current().setTable(QStringLiteral("mn"), {});
        screen = make();
        scene.addItem(screen);
        screen->setGeometry(QRectF(0, 0, 1280, 720));
    }

    // Shows the window; the screen is laid out and painted as its first frame.
    void show()
    {
        view.emplace(scene, QSize(1280, 720));
    }
    void paint() { view->paintChanged(); }
    // The clock one 60 Hz frame on, and what changed painted.
    void frame()
    {
        time->advance(kFrame);
        view->paintChanged();
    }

    // Times one frame per iteration (`between`, untimed, after each: a run started again) and
    // reports the frames and how often the screen was laid out again during them.
    template <class Between>
    void timeFrames(benchmark::State& state, Between between)
    {
        FrameTimes frames;
        const int builds = screen->buildCount();
        for (auto _ : state) {
            frames.time([&] { frame(); });
            between(state);
        }
        frames.report(state);
        state.counters["builds"] = double(screen->buildCount() - builds);
    }
    void timeFrames(benchmark::State& state)
    {
        timeFrames(state, [](benchmark::State&) {});
    }
};

}  // namespace bench
