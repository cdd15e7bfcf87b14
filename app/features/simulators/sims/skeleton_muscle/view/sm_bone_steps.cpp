#include "app/features/simulators/sims/skeleton_muscle/view/sm_bone_steps.h"

#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/pens.h"

#include <QPainterPathStroker>

#include <QHash>
#include <QPainter>

namespace zirvel::sm::bone {

namespace {

constexpr int kMostPaths = 160;

QHash<QString, QPainterPath>& paths()
{
    static QHash<QString, QPainterPath> store;
    static const platform::ui::CacheRegistry::Id registered =
        platform::ui::CacheRegistry::add([] { store.clear(); });
    (void)registered;
    return store;
}

}  // namespace

void bonePart(QPainter& p, const bio::BioKitLook& look, const QPainterPath& path, const std::function<void()>& detail,
              double ink, double shade, const QString& key)
{
    bio::bkFill(p, look, path, kBoneFill);
    if (shade > 0)
        rimShade(p, look, path, shade, key);
    if (detail)
        detail();
    if (key.isEmpty()) {
        bio::bkInk(p, look, path, ink);
        return;
    }
    // The pen's outline as the stroke would make it, at the width the look gives the ink.
    const double width = double(float(ink * look.inkScale()));
    const QPainterPath outline = cachedPath(key + QStringLiteral("/ink/") + QString::number(width, 'f', 3), [&] {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(bio::bkCapOf(bio::bk_style::round));
        stroker.setJoinStyle(bio::bkJoinOf(bio::bk_style::round));
        stroker.setMiterLimit(platform::ui::kMiterLimit);
        return stroker.createStroke(path);
    });
    bio::bkInkFill(p, look, outline);
}

void rimShade(QPainter& p, const bio::BioKitLook& look, const QPainterPath& path, double s, const QString& key)
{
    // A band as the stroke 2·s wide of the outline moved (−0.6·s, −0.8·s) leaves it inside the
    // path: as thick as 2·s along the lower right edge, nothing along the upper left one.
    const auto band = [&] { return path.subtracted(path.translated(-1.2 * s, -1.6 * s)); };
    if (key.isEmpty())
        bio::bkFill(p, look, band(), kRim);
    else
        bio::bkFill(p, look, cachedPath(key + QStringLiteral("/rim/") + n2(s), band), kRim);
}

void cartilage(QPainter& p, const bio::BioKitLook& look, const QPainterPath& path, double width)
{
    bio::bkStroke(p, look, path, kCartilage, width, bio::bk_style::butt);
}

void shine(QPainter& p, const bio::BioKitLook& look, const QPainterPath& path)
{
    bio::bkStroke(p, look, path, kShine, 3, bio::bk_style::round);
}

QPainterPath oval(double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, cy), rx, ry);
    return path;
}

QPainterPath unite(const QPainterPath& a, const QPainterPath& b)
{
    return a.united(b).simplified();
}

QString n2(double x)
{
    return QString::number(x, 'f', 2);
}

QPainterPath cachedPath(const QString& key, const std::function<QPainterPath()>& build)
{
    QHash<QString, QPainterPath>& store = paths();
    const auto found = store.constFind(key);
    if (found != store.constEnd())
        return *found;
    if (store.size() > kMostPaths)
        store.clear();
    return *store.insert(key, build());
}

int cachedPathCount()
{
    return int(paths().size());
}

}  // namespace zirvel::sm::bone
