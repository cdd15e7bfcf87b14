// render_png: builds the application's root view offscreen at a given size and writes it to a
// PNG, so anyone can look at a screen without a window.
//   render_png out.png [width height] [--zoom z]
#include "app/app.h"
#include "platform/ui/engine.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/render_image.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: render_png out.png [width height] [--zoom z]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    QStringList args = application.arguments().mid(1);
    double zoom = 1.0;
    if (const qsizetype at = args.indexOf(QStringLiteral("--zoom")); at >= 0) {
        if (at + 1 >= args.size())
            return usage();
        bool ok = false;
        zoom = args[at + 1].toDouble(&ok);
        if (!ok || zoom <= 0)
            return usage();
        args.remove(at, 2);
    }
    if (args.size() != 1 && args.size() != 3)
        return usage();
    int width = 1280;
    int height = 720;
    if (args.size() == 3) {
        bool okWidth = false, okHeight = false;
        width = args[1].toInt(&okWidth);
        height = args[2].toInt(&okHeight);
        if (!okWidth || !okHeight || width <= 0 || height <= 0)
            return usage();
    }

    int status = 0;
    {
        platform::ui::Engine engine;
        engine.setZoom(zoom);
        engine.view()->resize(width, height);
        if (zirvel::appMain({}) != 0) {
            std::fprintf(stderr, "render_png: the application did not start\n");
            return 1;
        }
        // Let queued layout and polish work settle before the picture is taken.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        const QRectF area(0, 0, width / zoom, height / zoom);
        if (!platform::ui::saveScenePng(engine.scene(), area, args[0], zoom)) {
            std::fprintf(stderr, "render_png: cannot write %s\n", qPrintable(args[0]));
            status = 1;
        }
    }
    platform::ui::CacheRegistry::clearAll();
    return status;
}
