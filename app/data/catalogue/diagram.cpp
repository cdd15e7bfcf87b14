#include "app/data/catalogue/diagram.h"

#include "app/core/json/json_fields.h"
#include "app/data/catalogue/static_data.h"

#include <boost/json/array.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>
#include <numbers>

namespace zirvel {

namespace json = boost::json;

namespace {

BioFigureResolver& resolver()
{
    static BioFigureResolver r;
    return r;
}

QPointF scaled(QPointF f, QSizeF size)
{
    return {f.x() * size.width(), f.y() * size.height()};
}

double length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

// Numbers may also come as numeric strings; anything not finite counts as missing.
std::optional<double> number(const json::value* v)
{
    if (!v)
        return std::nullopt;
    double d = 0;
    if (v->is_int64())
        d = double(v->get_int64());
    else if (v->is_uint64())
        d = double(v->get_uint64());
    else if (v->is_double())
        d = v->get_double();
    else if (v->is_string()) {
        bool ok = false;
        d = jsonf::text(v->get_string()).trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<std::vector<double>> coords(const json::value* v, std::size_t count)
{
    if (!v || !v->is_array() || v->get_array().size() != count)
        return std::nullopt;
    std::vector<double> out;
    for (const json::value& item : v->get_array()) {
        const auto d = number(&item);
        if (!d)
            return std::nullopt;
        out.push_back(*d);
    }
    return out;
}

bool inRange(double x, double y)
{
    return x >= -0.05 && x <= 1.05 && y >= -0.05 && y <= 1.05;
}

std::optional<QPointF> pointInRange(const json::value* v)
{
    const auto c = coords(v, 2);
    if (!c || !inRange((*c)[0], (*c)[1]))
        return std::nullopt;
    return QPointF((*c)[0], (*c)[1]);
}

QString textOf(const json::value& v)
{
    if (v.is_string())
        return jsonf::text(v.get_string());
    if (v.is_null())
        return {};
    return jsonf::lenient::textValue(&v).value_or(jsonf::serialize(v));
}

double segmentDistance(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    if (len2 == 0)
        return length(p - a);
    const double t = std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
    return length(p - (a + t * ab));
}

std::optional<Diagram> fromFigure(const QString& token, std::optional<QString> variant,
                                  const json::object& regions)
{
    if (token.contains(QLatin1Char('@')) || !resolver())
        return std::nullopt;
    const BioFigure* figure = resolver()(token);
    if (!figure)
        return std::nullopt;
    if (variant && !figure->draws(*variant))
        variant.reset();
    QStringList keys;
    QHash<QString, QString> overrides;
    for (const auto& entry : regions) {
        const QString key = jsonf::text(entry.key());
        if (key.isEmpty())
            continue;
        keys << key;
        if (entry.value().is_object()) {
            const json::value* label = jsonf::present(entry.value().get_object(), "label");
            if (label)
                overrides.insert(key, textOf(*label).trimmed());
        }
    }
    const Diagram drawn = figure->toDiagram(overrides, variant);
    Diagram d;
    for (const QString& key : keys) {
        if (const DiagramRegion* r = drawn.region(key))
            d.regions.push_back(*r);
    }
    if (d.regions.empty())
        return std::nullopt;
    d.aspect = figure->aspect();
    d.figure = figure->id();
    d.variant = variant;
    return d;
}

}  // namespace

QString diagramPlacesVariant(const std::vector<int>& places)
{
    QStringList parts;
    for (int place : places)
        parts << QString::number(place);
    return QStringLiteral("places:") + parts.join(u',');
}

void setBioFigureResolver(BioFigureResolver r)
{
    resolver() = std::move(r);
}

// --- Shapes ---

bool PolyShape::contains(QPointF p, QSizeF size) const
{
    bool inside = false;
    const std::size_t n = m_points.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const QPointF a = scaled(m_points[i], size);
        const QPointF b = scaled(m_points[j], size);
        if ((a.y() > p.y()) != (b.y() > p.y())
            && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
            inside = !inside;
    }
    return inside;
}

double PolyShape::area(QSizeF size) const
{
    double sum = 0;
    const std::size_t n = m_points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const QPointF a = scaled(m_points[i], size);
        const QPointF b = scaled(m_points[(i + 1) % n], size);
        sum += a.x() * b.y() - b.x() * a.y();
    }
    return sum == 0 ? 0 : std::abs(sum) / 2;
}

double PolyShape::distance(QPointF p, QSizeF size) const
{
    if (contains(p, size))
        return 0;
    double best = std::numeric_limits<double>::infinity();
    const std::size_t n = m_points.size();
    for (std::size_t i = 0; i < n; ++i)
        best = std::min(best, segmentDistance(p, scaled(m_points[i], size),
                                              scaled(m_points[(i + 1) % n], size)));
    return best;
}

QRectF PolyShape::bounds(QSizeF size) const
{
    double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
    for (const QPointF& f : m_points) {
        const QPointF q = scaled(f, size);
        x0 = std::min(x0, q.x());
        y0 = std::min(y0, q.y());
        x1 = std::max(x1, q.x());
        y1 = std::max(y1, q.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

QPointF PolyShape::center() const
{
    QPointF sum;
    for (const QPointF& f : m_points)
        sum += f;
    return sum / double(m_points.size());
}

bool CircleShape::contains(QPointF p, QSizeF size) const
{
    return length(p - scaled(m_center, size)) <= m_radius * size.width();
}

double CircleShape::area(QSizeF size) const
{
    const double r = m_radius * size.width();
    return std::numbers::pi * r * r;
}

double CircleShape::distance(QPointF p, QSizeF size) const
{
    return std::max(0.0, length(p - scaled(m_center, size)) - m_radius * size.width());
}

QRectF CircleShape::bounds(QSizeF size) const
{
    const double r = m_radius * size.width();
    const QPointF c = scaled(m_center, size);
    return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r);
}

double EllipseShape::k(QPointF p, QSizeF size) const
{
    const QPointF c = scaled(m_center, size);
    const double dx = (p.x() - c.x()) / (m_rx * size.width());
    const double dy = (p.y() - c.y()) / (m_ry * size.height());
    return dx * dx + dy * dy;
}

bool EllipseShape::contains(QPointF p, QSizeF size) const
{
    return k(p, size) <= 1;
}

double EllipseShape::area(QSizeF size) const
{
    return std::numbers::pi * m_rx * size.width() * m_ry * size.height();
}

double EllipseShape::distance(QPointF p, QSizeF size) const
{
    const double kk = k(p, size);
    if (kk <= 1)
        return 0;
    return (std::sqrt(kk) - 1) * std::min(m_rx * size.width(), m_ry * size.height());
}

QRectF EllipseShape::bounds(QSizeF size) const
{
    const QPointF c = scaled(m_center, size);
    const double rx = m_rx * size.width();
    const double ry = m_ry * size.height();
    return QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
}

// --- Regions and diagrams ---

std::optional<DiagramRegion> DiagramRegion::tryParse(const QString& key, const json::value& raw)
{
    if (!raw.is_object() || key.isEmpty())
        return std::nullopt;
    const json::object& o = raw.get_object();
    DiagramRegion r;
    r.key = key;
    if (const json::value* label = o.if_contains("label"))
        r.label = textOf(*label).trimmed();

    std::optional<QPointF> center;
    const json::value* poly = o.if_contains("poly");
    if (poly && poly->is_array()) {
        std::vector<QPointF> points;
        for (const json::value& item : poly->get_array()) {
            const auto p = pointInRange(&item);
            if (!p)
                return std::nullopt;
            points.push_back(*p);
        }
        if (points.size() < 3)
            return std::nullopt;
        auto shape = std::make_shared<PolyShape>(std::move(points));
        center = shape->center();
        r.shape = std::move(shape);
    } else if (const auto c = coords(o.if_contains("circle"), 3)) {
        if (!inRange((*c)[0], (*c)[1]) || !((*c)[2] > 0 && (*c)[2] <= 1))
            return std::nullopt;
        center = QPointF((*c)[0], (*c)[1]);
        r.shape = std::make_shared<CircleShape>(*center, (*c)[2]);
    } else if (const auto e = coords(o.if_contains("ellipse"), 4)) {
        if (!inRange((*e)[0], (*e)[1]) || !((*e)[2] > 0 && (*e)[2] <= 1)
            || !((*e)[3] > 0 && (*e)[3] <= 1))
            return std::nullopt;
        center = QPointF((*e)[0], (*e)[1]);
        r.shape = std::make_shared<EllipseShape>(*center, (*e)[2], (*e)[3]);
    } else if (jsonf::present(o, "poly") || jsonf::present(o, "circle")
               || jsonf::present(o, "ellipse")) {
        return std::nullopt;
    }

    if (const json::value* pin = jsonf::present(o, "pin")) {
        const auto p = pointInRange(pin);
        if (!p)
            return std::nullopt;
        r.pin = *p;
    } else if (center) {
        r.pin = *center;
        r.ownPin = false;
    } else {
        return std::nullopt;
    }
    if (const json::value* color = o.if_contains("color");
        color && color->is_string() && !color->get_string().empty())
        r.color = jsonf::text(color->get_string());
    if (const json::value* icon = o.if_contains("icon"); icon && icon->is_string()) {
        const QString trimmed = jsonf::text(icon->get_string()).trimmed();
        if (!trimmed.isEmpty())
            r.icon = trimmed;
    }
    return r;
}

namespace {

// A pin must show which region it names: inside its own shape and clear of every other region.
// The centre of a shape can fall inside another one (a leaf's blade around its vein, whose pins
// would then sit on one dot); such a region is pinned at the point of its shape that lies
// farthest, up to a reach, from the other regions and from its own edge, the nearest such point
// to its centre.
void placeShapePins(Diagram& d)
{
    constexpr double kHeight = 400;
    constexpr double kReach = 24;
    const QSizeF size(kHeight * d.aspect, kHeight);
    const auto clearance = [&](const DiagramRegion& own, QPointF p) {
        double best = kReach;
        for (const DiagramRegion& other : d.regions) {
            if (&other == &own)
                continue;
            if (other.shape && other.shape->contains(p, size))
                return 0.0;
            const double away = other.shape ? other.shape->distance(p, size)
                                            : length(p - other.pinAt(size));
            best = std::min(best, away);
        }
        // The own edge: the first ring, step by step, that leaves the shape in some direction.
        for (double r = 2; r < best; r += 2)
            for (int k = 0; k < 8; ++k) {
                const double a = k * std::numbers::pi / 4;
                if (!own.shape->contains(p + QPointF(std::cos(a), std::sin(a)) * r, size))
                    return r;
            }
        return best;
    };
    for (DiagramRegion& r : d.regions) {
        if (r.ownPin || !r.shape)
            continue;
        const QPointF centre = r.pinAt(size);
        if (clearance(r, centre) >= kReach)
            continue;
        const QRectF box = r.shape->bounds(size);
        std::optional<QPointF> pick;
        double pickClear = 0, pickAway = 0;
        constexpr int kSteps = 40;
        for (int i = 0; i <= kSteps; ++i)
            for (int j = 0; j <= kSteps; ++j) {
                const QPointF p(box.left() + box.width() * i / kSteps,
                                box.top() + box.height() * j / kSteps);
                if (!r.shape->contains(p, size))
                    continue;
                const double clear = clearance(r, p);
                const double away = length(p - centre);
                if (!pick || clear > pickClear || (clear == pickClear && away < pickAway)) {
                    pick = p;
                    pickClear = clear;
                    pickAway = away;
                }
            }
        if (pick && pickClear > 0)
            r.pin = QPointF(pick->x() / size.width(), pick->y() / size.height());
    }
}

}  // namespace

std::optional<Diagram> Diagram::tryParse(const json::value& raw,
                                         const std::optional<QString>& imageRoot,
                                         const std::optional<QString>& variant)
{
    if (!raw.is_object())
        return std::nullopt;
    const json::object& o = raw.get_object();
    const json::value* regions = o.if_contains("regions");
    if (!regions || !regions->is_object())
        return std::nullopt;

    if (const json::value* figure = o.if_contains("figure"); figure && figure->is_string()) {
        const QString token = jsonf::text(figure->get_string()).trimmed();
        if (!token.isEmpty()) {
            std::optional<QString> chosen = variant;
            if (!chosen) {
                if (const json::value* v = o.if_contains("variant"); v && v->is_string())
                    chosen = jsonf::text(v->get_string());
            }
            if (auto d = fromFigure(token, chosen, regions->get_object()))
                return d;
        }
    }

    Diagram d;
    for (const auto& entry : regions->get_object()) {
        if (auto r = DiagramRegion::tryParse(jsonf::text(entry.key()), entry.value()))
            d.regions.push_back(std::move(*r));
    }
    if (d.regions.empty())
        return std::nullopt;

    const auto w = number(o.if_contains("w"));
    const auto h = number(o.if_contains("h"));
    double aspect = 4.0 / 3.0;
    if (w && h && *w > 0 && *h > 0)
        aspect = *w / *h;
    else if (const auto a = number(o.if_contains("aspect")))
        aspect = *a;
    if (!(aspect > 0.2) || aspect >= 6)
        aspect = 4.0 / 3.0;
    d.aspect = aspect;
    placeShapePins(d);

    if (const json::value* image = o.if_contains("image"); image && image->is_string()) {
        const QString name = jsonf::text(image->get_string()).trimmed();
        if (!name.isEmpty()) {
            if (!name.startsWith(QLatin1String("assets/")) && imageRoot)
                d.image = *imageRoot + QStringLiteral("/diagrams/") + name;
            else
                d.image = name;
        }
    }
    return d;
}

std::optional<Diagram> Diagram::lookup(const json::object& map, const QString& id,
                                       const std::optional<QString>& imageRoot)
{
    const QString trimmed = id.trimmed();
    const qsizetype at = trimmed.indexOf(QLatin1Char('@'));
    const QString key = at < 0 ? trimmed : trimmed.left(at);
    const std::optional<QString> variant =
        at < 0 ? std::nullopt : std::optional<QString>(trimmed.mid(at + 1));
    const QByteArray k = key.toUtf8();
    const json::value* entry =
        map.if_contains(json::string_view(k.constData(), std::size_t(k.size())));
    if (!entry)
        return std::nullopt;
    return tryParse(*entry, imageRoot, variant);
}

const DiagramRegion* Diagram::region(const QString& key) const
{
    for (const DiagramRegion& r : regions) {
        if (r.key == key)
            return &r;
    }
    return nullptr;
}

std::optional<QString> Diagram::hitTest(QPointF point, QSizeF size,
                                        const QStringList& candidates) const
{
    std::vector<const DiagramRegion*> listed;
    for (const QString& key : candidates) {
        if (const DiagramRegion* r = region(key))
            listed.push_back(r);
    }
    const DiagramRegion* pick = nullptr;
    double best = 0;
    for (const DiagramRegion* r : listed) {
        if (!r->shape || !r->shape->contains(point, size))
            continue;
        const double a = r->shape->area(size);
        if (!pick || a < best) {
            pick = r;
            best = a;
        }
    }
    if (pick)
        return pick->key;
    for (const DiagramRegion* r : listed) {
        const double d =
            r->shape ? r->shape->distance(point, size) : length(point - r->pinAt(size));
        if (d > (r->shape ? 16.0 : 28.0))
            continue;
        if (!pick || d < best) {
            pick = r;
            best = d;
        }
    }
    if (pick)
        return pick->key;
    return std::nullopt;
}

QCoro::Task<std::optional<Diagram>> DiagramRepository::byId(QString id, QString activityId) const
{
    const Subject subject = !activityId.isEmpty()
                                ? subjectOfId(activityId, m_subjects)
                                : subjectOfId(id.section(QLatin1Char('@'), 0, 0), m_subjects);
    JsonMap map;
    try {
        const JsonMap read = co_await m_data->subjectMap(subject, QStringLiteral("diagrams.json"));
        map = read;
    } catch (...) {
        // An unreadable file holds no diagrams.
    }
    co_return Diagram::lookup(map.get(), id, subject.imageRoot);
}

}  // namespace zirvel
