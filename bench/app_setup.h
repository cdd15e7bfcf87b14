#pragma once
// What the app's start-up sets up before its first frame that changes how fast a frame paints;
// every painting benchmark calls it right after making its application object, so it measures
// the frames the app paints.
#include "platform/app/assets.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/raster_threads.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace bench {

inline void paintAsTheApp()
{
    platform::ui::keepRasterFillsOnOneThread();
}

// The whole `main` of a painting benchmark: an offscreen application painting as the app does
// (with the app's fonts when its cases show the app's texts), the chosen cases run, and the
// paint caches emptied before the application goes.
inline int runPaintBenchmarks(int argc, char** argv, bool appFonts = false)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    paintAsTheApp();
    if (appFonts)
        platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    platform::ui::CacheRegistry::clearAll();
    return 0;
}

}  // namespace bench
