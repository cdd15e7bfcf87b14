// Renders every figure of the registry, in each of its variants, through the figure view filling a
// 1280 × 720 window, and every token through the picture-token icon at 48 and 160 px, as content
// shows it.
// Usage: bio_figure_gallery [out-dir]
#include "app/core/icons/emoji_icon.h"
#include "app/features/bio_figures/bio_figure_view.h"
#include "app/features/bio_figures/bio_figures.h"
#include "shot_setup.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsRectItem>
#include <QGraphicsScene>

using namespace zirvel;

namespace {

QGraphicsScene* backdrop(QGraphicsScene& scene, QSizeF size)
{
    scene.setSceneRect(QRectF(QPointF(), size));
    scene.addRect(QRectF(QPointF(), size), Qt::NoPen, QColor::fromRgba(0xFFFFF6EA));
    return &scene;
}

bool shoot(const BioFigureBase& figure, const QString& variant, QSizeF size, const QString& file)
{
    QGraphicsScene scene;
    backdrop(scene, size);
    auto* view = new BioFigureView(&figure, variant);
    view->resize(size);
    scene.addItem(view);
    return tools::shootScene(&scene, QRectF(QPointF(), size), file);
}

bool shootIcon(const QString& token, double size, const QString& file)
{
    QGraphicsScene scene;
    backdrop(scene, QSizeF(size, size));
    scene.addItem(new EmojiIcon(token, size));
    return tools::shootScene(&scene, QRectF(0, 0, size, size), file);
}

}  // namespace

int main(int argc, char** argv)
{
    tools::preferOffscreen();
    QApplication app(argc, argv);
    tools::setUpAppLook();
    installBioFigureRegistry();
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);

    bool ok = true;
    for (const auto& [token, figure] : bioFigureTable()) {
        for (const QString& variant : figure->variants()) {
            const QString name = out + QLatin1Char('/') + token + QLatin1Char('@') + variant;
            ok &= shoot(*figure, variant, QSizeF(1280, 720), name + QStringLiteral(".png"));
        }
        const QString icon = out + QStringLiteral("/icon_") + token;
        for (const int size : {48, 160})
            ok &= shootIcon(QStringLiteral("pic:") + token, size,
                            icon + QStringLiteral("_%1.png").arg(size));
    }
    return ok ? 0 : 1;
}
