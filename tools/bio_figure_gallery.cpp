// Renders every figure of the registry, in each of its variants, through the figure view filling a
// 1280 × 720 window; every token through the picture-token icon at 48 and 160 px, as content
// shows it; and every token with regions as the picture of a diagram game's canvas, read from a
// diagram entry that names the figure and selects all its regions, each region numbered.
// Usage: bio_figure_gallery [out-dir]
#include "app/core/icons/emoji_icon.h"
#include "app/core/json/json_text.h"
#include "app/features/activities/content/diagram/diagram_canvas.h"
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

// False only when the figure has regions and the diagram reader or the shot fails.
bool shootDiagram(const QString& token, const BioFigureBase& figure, const QString& file)
{
    const Diagram regions = figure.toDiagram({}, std::nullopt);
    if (regions.regions.empty())
        return true;
    QStringList keys;
    std::vector<biokit::DiagramBadge> badges;
    for (const DiagramRegion& r : regions.regions) {
        keys << QStringLiteral("\"%1\":{}").arg(r.key);
        badges.push_back({r.key, QString::number(badges.size() + 1)});
    }
    const auto raw = jsonf::parse(QStringLiteral(R"({"figure":"%1","regions":{%2}})")
                                      .arg(token, keys.join(QLatin1Char(','))));
    const auto diagram = raw ? Diagram::tryParse(*raw) : std::nullopt;
    if (!diagram || diagram->figure != figure.id())
        return false;
    const QSizeF size(1280, 720);
    QGraphicsScene scene;
    backdrop(scene, size);
    auto* canvas = new biokit::DiagramCanvas(*diagram, {.badges = std::move(badges)});
    scene.addItem(canvas);
    canvas->setGeometry(QRectF(QPointF(), size).adjusted(24, 24, -24, -24));
    return tools::shootScene(&scene, QRectF(QPointF(), size), file);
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
        ok &= shootDiagram(token, *figure,
                           out + QStringLiteral("/diagram_") + token + QStringLiteral(".png"));
        const QString icon = out + QStringLiteral("/icon_") + token;
        for (const int size : {48, 160})
            ok &= shootIcon(QStringLiteral("pic:") + token, size,
                            icon + QStringLiteral("_%1.png").arg(size));
    }
    return ok ? 0 : 1;
}
