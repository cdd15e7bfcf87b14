#pragma once
// A picture with named, tappable regions: an image file, or a code-drawn biology figure whose
// regions the figure computes and the JSON only selects and relabels. Region coordinates are
// fractions of the picture's width and height, turned into pixels against a caller's size.
#include "app/core/subjects/subject.h"

#include <QCoroTask>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

class StaticData;

class DiagramShape {
public:
    virtual ~DiagramShape() = default;
    virtual bool contains(QPointF p, QSizeF size) const = 0;
    virtual double area(QSizeF size) const = 0;
    // How far the point lies outside; 0 inside.
    virtual double distance(QPointF p, QSizeF size) const = 0;
    virtual QRectF bounds(QSizeF size) const = 0;
};

class PolyShape final : public DiagramShape {
public:
    explicit PolyShape(std::vector<QPointF> points)
        : m_points(std::move(points))
    {
    }
    bool contains(QPointF p, QSizeF size) const override;
    double area(QSizeF size) const override;
    double distance(QPointF p, QSizeF size) const override;
    QRectF bounds(QSizeF size) const override;
    // The mean of the points, in fractions.
    QPointF center() const;
    const std::vector<QPointF>& points() const { return m_points; }

private:
    std::vector<QPointF> m_points;
};

// The radius is a fraction of the width only.
class CircleShape final : public DiagramShape {
public:
    CircleShape(QPointF center, double radius)
        : m_center(center)
        , m_radius(radius)
    {
    }
    bool contains(QPointF p, QSizeF size) const override;
    double area(QSizeF size) const override;
    double distance(QPointF p, QSizeF size) const override;
    QRectF bounds(QSizeF size) const override;
    QPointF center() const { return m_center; }
    double radius() const { return m_radius; }

private:
    QPointF m_center;
    double m_radius;
};

class EllipseShape final : public DiagramShape {
public:
    EllipseShape(QPointF center, double rx, double ry)
        : m_center(center)
        , m_rx(rx)
        , m_ry(ry)
    {
    }
    bool contains(QPointF p, QSizeF size) const override;
    double area(QSizeF size) const override;
    double distance(QPointF p, QSizeF size) const override;
    QRectF bounds(QSizeF size) const override;
    QPointF center() const { return m_center; }

private:
    double k(QPointF p, QSizeF size) const;
    QPointF m_center;
    double m_rx;
    double m_ry;
};

struct DiagramRegion {
    // Nothing when the region is unusable (bad shape, pin out of range, neither pin nor shape).
    static std::optional<DiagramRegion> tryParse(const QString& key, const boost::json::value& raw);

    QString key;
    QString label;
    QPointF pin;
    // False when the content gave no pin and the region is pinned inside its shape.
    bool ownPin = true;
    std::shared_ptr<const DiagramShape> shape;
    std::optional<QString> color;
    std::optional<QString> icon;

    QPointF pinAt(QSizeF size) const { return {pin.x() * size.width(), pin.y() * size.height()}; }
};

struct Diagram {
    // Nothing when `raw` is no usable diagram object.
    static std::optional<Diagram> tryParse(const boost::json::value& raw,
                                           const std::optional<QString>& imageRoot = {},
                                           const std::optional<QString>& variant = {});
    // `id` is a key, optionally followed by "@" and a variant.
    static std::optional<Diagram> lookup(const boost::json::object& map, const QString& id,
                                         const std::optional<QString>& imageRoot);

    std::optional<QString> image;
    double aspect = 4.0 / 3.0;
    std::vector<DiagramRegion> regions;
    std::optional<QString> figure;
    std::optional<QString> variant;

    const DiagramRegion* region(const QString& key) const;
    // The smallest shape holding the point, else the nearest within 16 px of a shape or 28 px of
    // a pin; only the listed keys count, and earlier ones win ties.
    std::optional<QString> hitTest(QPointF point, QSizeF size, const QStringList& candidates) const;
};

// A code-drawn biology figure, provided by the figure registry.
class BioFigure {
public:
    virtual ~BioFigure() = default;
    virtual QString id() const = 0;
    virtual double aspect() const = 0;
    // The first is the default.
    virtual QStringList variants() const = 0;
    // Whether the figure draws this variant: one it lists, or one it makes from its name.
    virtual bool draws(const QString& variant) const { return variants().contains(variant); }
    // The figure's regions for the variant (the default for none), keyed by the figure's region
    // names, with labels replaced by the overrides.
    virtual Diagram toDiagram(const QHash<QString, QString>& labelOverrides,
                              const std::optional<QString>& variant) const = 0;
};

// The variant of a figure of separate pictures (the stages of a division) that draws picture i
// at place places[i] ("places:2,0,1" puts the first picture third); a figure without such
// pictures does not draw it, and the default stands.
QString diagramPlacesVariant(const std::vector<int>& places);

// Finds the figure of a token (without variant); the figure registry installs it.
using BioFigureResolver = std::function<const BioFigure*(const QString& token)>;
void setBioFigureResolver(BioFigureResolver resolver);

class DiagramRepository {
public:
    explicit DiagramRepository(StaticData* data, std::vector<Subject> subjects = kSubjects)
        : m_data(data)
        , m_subjects(std::move(subjects))
    {
    }
    // The subject is that of the activity when one is given, else that of the diagram key.
    QCoro::Task<std::optional<Diagram>> byId(QString id, QString activityId = {}) const;

private:
    StaticData* m_data;
    std::vector<Subject> m_subjects;
};

}  // namespace zirvel
