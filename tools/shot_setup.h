#pragma once
// What the screenshot tools share: an offscreen start, the app's fonts and theme, and writing one
// picture of the scene.
#include "app/core/services/desktop_zoom.h"
#include "app/core/theme/app_theme.h"
#include "platform/app/assets.h"
#include "platform/app/random.h"
#include "platform/ui/fonts.h"
#include "platform/ui/paint/render_image.h"
#include "platform/ui/text/font_fallback.h"

#include <QCoreApplication>
#include <cstdio>

namespace zirvel::tools {

// Draws nowhere on screen unless the caller chose a platform; call before the application exists.
inline void preferOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The fonts and theme the app starts with. Shuffles (tray and answer orders) draw from one fixed
// seed, so two runs of a tool write the same pictures and a change can be compared pixel by pixel.
inline void setUpAppLook()
{
    platform::ui::registerFontsIn(platform::app::assetPath(QStringLiteral("fonts")));
    platform::ui::installFontFallbackChain({AppText::displayFamily, AppText::bodyFamily});
    applyAppTheme();
    platform::app::setUnseededRandom(std::make_shared<platform::app::SeededRandom>(1));
}

// Writes `area` of the scene once pending events have run, and says which file it wrote.
inline bool shootScene(QGraphicsScene* scene, const QRectF& area, const QString& file)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    const bool ok = platform::ui::saveScenePng(scene, area, file);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

// A window of `window` pixels shows a page laid out on the canvas desktop zoom gives that window,
// scaled up by the zoom (1280×720: an 800×450 canvas at 1.6), as the app does.
struct WindowLook {
    QSizeF canvas;
    double zoom = 1.0;
};

inline WindowLook windowLook(QSizeF window)
{
    const double zoom = desktopZoomFor(window, 100);
    return {window / zoom, zoom};
}

// Writes what a window of that size shows of the scene's canvas.
inline bool shootWindow(QGraphicsScene* scene, QSizeF window, const QString& file)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    const WindowLook look = windowLook(window);
    const bool ok =
        platform::ui::saveScenePng(scene, QRectF(QPointF(), look.canvas), file, look.zoom);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(file));
    return ok;
}

}  // namespace zirvel::tools
