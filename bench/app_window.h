#pragma once
// The app's window as the app sets it up (its engine over an overlay host and a screen host) on a
// fake clock, shown at 1280×720: a benchmark puts a screen in it and moves the clock on one 60 Hz
// frame at a time, so the screen's tickers run and the window paints what changed.
#include "platform/time/fake_time.h"
#include "platform/ui/engine.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/scene/screen_host.h"
#include "replaced_parts.h"

#include <QCoreApplication>
#include <QGraphicsView>
#include <chrono>

namespace bench {

struct AppWindow {
    platform::time::FakeTime time;
    platform::ui::Engine engine;
    platform::ui::ScreenHost* screens = new platform::ui::ScreenHost;
    int painted = 0;

    AppWindow()
    {
        auto* overlays = new platform::ui::OverlayHost;
        overlays->setContent(screens);
        engine.setRoot(overlays);
        view().resize(1280, 720);
        view().show();
        QObject::connect(&engine, &platform::ui::Engine::frameDrawn, [this] { ++painted; });
    }

    QGraphicsView& view() { return *engine.view(); }

    // Moves the clock on by `us` and lets the window paint; true when it painted a frame.
    bool frame(qint64 us = 16667)
    {
        const int before = painted;
        (*time).advance(std::chrono::microseconds(us));
        freeReplacedParts();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return painted > before;
    }
};

}  // namespace bench
