#include "app/features/activities/content/diagram/diagram_canvas_overlay.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_chips.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace zirvel::biokit {

namespace {

constexpr quint32 kInk = 0xFF2A1F1D;
constexpr quint32 kGreen = 0xFF1A936F;
constexpr quint32 kRed = 0xFFD94B3D;

double dist(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

}  // namespace

QRectF diagramImageRectIn(QSizeF size, double aspect)
{
    const double roomW = std::max(size.width() - 20, 1.0);
    const double roomH = std::max(size.height() - 20, 1.0);
    double w = roomW;
    double h = roomW / aspect;
    if (roomW / aspect > roomH) {
        h = roomH;
        w = aspect * roomH;
    }
    return QRectF((size.width() - w) / 2, (size.height() - h) / 2, w, h);
}

DiagramOverlay::DiagramOverlay(const Diagram* diagram, Inputs inputs)
    : m_diagram(diagram)
    , m_in(std::move(inputs))
{
}

QPointF DiagramOverlay::pin(const DiagramRegion& region) const
{
    return m_in.imageRect.topLeft() + region.pinAt(m_in.imageRect.size());
}

std::optional<QRectF> DiagramOverlay::box(const DiagramRegion& region) const
{
    if (!region.shape)
        return std::nullopt;
    return region.shape->bounds(m_in.imageRect.size()).translated(m_in.imageRect.topLeft());
}

bool DiagramOverlay::inside(const DiagramRegion& region, QPointF p) const
{
    return region.shape
           && region.shape->contains(p - m_in.imageRect.topLeft(), m_in.imageRect.size());
}

QPointF DiagramOverlay::badgeAnchor(const DiagramRegion& region) const
{
    const double r = badgeRadius();
    const auto b = box(region);
    if (b && std::min(b->width(), b->height()) < 2.8 * r) {
        const QPointF above(b->center().x(), b->top() - r - 1);
        if (above.y() - r >= m_in.imageRect.top() - 4)
            return above;
        return {b->center().x(), b->bottom() + r + 1};
    }
    return pin(region);
}

int DiagramOverlay::clutter(QPointF spot, const DiagramRegion& region, bool badged) const
{
    QSet<QString> badgedIds;
    for (const auto& b : m_in.badges)
        badgedIds.insert(b.region);
    const double r = badgeRadius();
    const QPointF ownPin = pin(region);
    int count = 0;
    for (int k = 0; k < 9; ++k) {
        const double angle = k * std::numbers::pi / 4;
        const QPointF sample =
            k == 0 ? spot : spot + QPointF(std::cos(angle), std::sin(angle)) * 0.8 * r;
        for (const auto& other : m_diagram->regions) {
            if (!other.shape || badgedIds.contains(other.key) != badged
                || other.label == region.label || inside(other, ownPin))
                continue;
            if (inside(other, sample)) {
                ++count;
                break;
            }
        }
    }
    return count;
}

bool DiagramOverlay::coversOtherBadgedPart(QPointF spot, int badge) const
{
    const double r = badgeRadius();
    const QRectF square(spot - QPointF(0.6 * r, 0.6 * r), QSizeF(1.2 * r, 1.2 * r));
    const auto* own = m_diagram->region(m_in.badges[badge].region);
    const auto ownBox = own ? box(*own) : std::nullopt;
    for (int i = 0; i < int(m_in.badges.size()); ++i) {
        if (i == badge || m_in.badges[i].region == m_in.badges[badge].region)
            continue;
        const auto* other = m_diagram->region(m_in.badges[i].region);
        const auto otherBox = other ? box(*other) : std::nullopt;
        if (!otherBox)
            continue;
        // A part that encloses this badge's own part is no obstacle.
        if (ownBox && otherBox->contains(ownBox->topLeft())
            && otherBox->contains(ownBox->bottomRight()))
            continue;
        const QRectF overlap = square.intersected(*otherBox);
        if (overlap.width() > 0 && overlap.height() > 0)
            return true;
    }
    return false;
}

const std::vector<std::optional<QPointF>>& DiagramOverlay::badgeAnchors() const
{
    if (m_anchors)
        return *m_anchors;
    ++m_placements;
    const double r = badgeRadius();
    const double gap = 2 * r + 3;
    const QRectF grown = m_in.imageRect.adjusted(-4, -4, 4, 4);
    std::vector<QPointF> placed;
    std::vector<std::optional<QPointF>> out;
    const auto inGrown = [&](QPointF p) {
        return p.x() >= grown.left() && p.x() < grown.right() && p.y() >= grown.top()
               && p.y() < grown.bottom();
    };
    const auto keepsGap = [&](QPointF p) {
        for (QPointF q : placed)
            if (dist(p, q) < gap)
                return false;
        return true;
    };
    for (int i = 0; i < int(m_in.badges.size()); ++i) {
        const auto& badge = m_in.badges[i];
        const auto* region = m_diagram->region(badge.region);
        if (!region || badge.text.isEmpty()) {
            out.push_back(std::nullopt);
            continue;
        }
        const auto free = [&](QPointF p, bool checkRegions) {
            return inGrown(p) && keepsGap(p) && (!checkRegions || !coversOtherBadgedPart(p, i));
        };
        const QPointF anchor = badgeAnchor(*region);
        const auto b = box(*region);
        const bool big = !b || std::min(b->width(), b->height()) >= 2.8 * r;
        std::vector<QPointF> sides;
        if (b)
            sides = {{b->right() + r + 2, b->center().y()},
                     {b->left() - r - 2, b->center().y()},
                     {b->center().x(), b->bottom() + r + 1},
                     {b->center().x(), b->top() - r - 1}};
        std::optional<QPointF> choice;
        if (big) {
            if (free(anchor, false))
                choice = anchor;
        } else {
            std::vector<QPointF> spots{anchor};
            spots.insert(spots.end(), sides.begin(), sides.end());
            int best = 100;
            for (QPointF s : spots) {
                if (!free(s, true))
                    continue;
                const int c = clutter(s, *region, false);
                if (c < best) {
                    best = c;
                    choice = s;
                }
                if (c == 0)
                    break;
            }
        }
        if (!choice) {
            for (QPointF s : sides)
                if (free(s, true)) {
                    choice = s;
                    break;
                }
        }
        if (!choice && !big) {
            std::vector<QPointF> spots{anchor};
            spots.insert(spots.end(), sides.begin(), sides.end());
            int best = std::numeric_limits<int>::max();
            for (QPointF s : spots) {
                if (!inGrown(s) || !keepsGap(s))
                    continue;
                const int score = 10 * clutter(s, *region, true) + clutter(s, *region, false);
                if (score < best) {
                    best = score;
                    choice = s;
                }
            }
        }
        const QPointF chosen = choice.value_or(anchor);
        placed.push_back(chosen);
        out.push_back(chosen);
    }
    m_anchors = std::move(out);
    return *m_anchors;
}

bool DiagramOverlay::sitsOnOtherPart(QPointF anchor, const DiagramRegion& region) const
{
    if (!region.shape || inside(region, anchor))
        return false;
    const QPointF ownPin = pin(region);
    for (const auto& other : m_diagram->regions) {
        if (other.key == region.key || other.label == region.label || !other.shape)
            continue;
        if (inside(other, anchor) && !inside(other, ownPin))
            return true;
    }
    return false;
}

const std::vector<std::optional<QPointF>>& DiagramOverlay::pathPoints() const
{
    if (m_pathPoints)
        return *m_pathPoints;
    // A step's badge sits on its part's pin unless a badge of another part already covers that
    // spot (two thin neighbouring parts, their pins close at a small picture): then it takes the
    // nearest spot inside its own part clear of every badge placed, or, when the part is too
    // thin for one, the nearest such spot beside it.
    const double r = badgeRadius();
    const double gap = 2 * (r + 2) + 1;
    const QRectF room = m_in.imageRect.adjusted(-4 + r + 2, -4 + r + 2, 4 - r - 2, 4 - r - 2);
    std::map<QString, QPointF> placedFor;
    const auto clear = [&](QPointF p) {
        for (const auto& [key, q] : placedFor)
            if (dist(p, q) < gap)
                return false;
        return true;
    };
    const auto spotFor = [&](const DiagramRegion& region) {
        const QPointF start = pin(region);
        if (clear(start) && room.contains(start))
            return start;
        std::optional<QPointF> outside;
        const double step = std::max(1.0, r / 4);
        for (double d = step; d < 4 * gap + std::max(room.width(), room.height()); d += step) {
            const int samples = std::max(8, int(std::ceil(2 * std::numbers::pi * d / step)));
            for (int k = 0; k < samples; ++k) {
                const double a = 2 * std::numbers::pi * k / samples;
                const QPointF p = start + QPointF(std::cos(a), std::sin(a)) * d;
                if (!room.contains(p) || !clear(p))
                    continue;
                if (!region.shape || inside(region, p))
                    return p;
                if (!outside)
                    outside = p;
            }
            // A spot beside the part is taken only once none inside lies within a badge's
            // width further on.
            if (outside && d > dist(*outside, start) + gap)
                return *outside;
        }
        return outside.value_or(start);
    };
    std::vector<std::optional<QPointF>> out;
    std::map<QString, int> visits;
    for (const QString& id : m_in.path) {
        const auto* region = m_diagram->region(id);
        if (!region) {
            out.push_back(std::nullopt);
            continue;
        }
        const int before = visits[id]++;
        if (!before)
            placedFor[id] = spotFor(*region);
        out.push_back(placedFor[id] + QPointF(12 * before, -12 * before));
    }
    m_pathPoints = std::move(out);
    return *m_pathPoints;
}

QPainterPath DiagramOverlay::outline(const DiagramRegion& region) const
{
    QPainterPath path;
    const auto b = box(region);
    if (!b) {
        path.addEllipse(pin(region), 18, 18);
        return path;
    }
    if (const auto* poly = dynamic_cast<const PolyShape*>(region.shape.get())) {
        const QPointF c = b->center();
        const double sx = (b->width() + 14) / std::max(b->width(), 1.0);
        const double sy = (b->height() + 14) / std::max(b->height(), 1.0);
        const QSizeF size = m_in.imageRect.size();
        bool first = true;
        for (QPointF p : poly->points()) {
            const QPointF at =
                m_in.imageRect.topLeft() + QPointF(p.x() * size.width(), p.y() * size.height());
            const QPointF scaled(c.x() + (at.x() - c.x()) * sx, c.y() + (at.y() - c.y()) * sy);
            first ? path.moveTo(scaled) : path.lineTo(scaled);
            first = false;
        }
        path.closeSubpath();
        return path;
    }
    path.addEllipse(b->adjusted(-7, -7, 7, 7));
    return path;
}

void DiagramOverlay::paintBadge(QPainter* p, QPointF at, const QString& text,
                                const QColor& colour) const
{
    const double r = badgeRadius();
    p->setPen(Qt::NoPen);
    p->setBrush(Qt::white);
    p->drawEllipse(at, r + 2, r + 2);
    p->setBrush(colour);
    p->drawEllipse(at, r, r);
    if (text.isEmpty())
        return;
    // Badge numbers repeat across paints; keep their layouts.
    static std::map<std::pair<QString, bool>, std::unique_ptr<platform::ui::TextBox>> cache;
    const auto key = std::make_pair(zirvel::tr(text), m_in.wide);
    auto it = cache.find(key);
    if (it == cache.end()) {
        const auto style =
            AppText::display(m_in.wide ? 15 : 13, {.color = AppColors::white, .weight = 900});
        it = cache.emplace(key, std::make_unique<platform::ui::TextBox>(key.first, style.toUi()))
                 .first;
    }
    const QSizeF s = it->second->size();
    it->second->paint(p, at - QPointF(s.width() / 2, s.height() / 2), Qt::white);
}

void DiagramOverlay::paint(QPainter* p) const
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    const QColor ink = QColor::fromRgba(kInk);
    const QColor green = QColor::fromRgba(kGreen);
    const QColor red = QColor::fromRgba(kRed);

    for (const auto& mark : m_in.marks) {
        const auto* region = m_diagram->region(mark.region);
        if (!region)
            continue;
        const QPainterPath o = outline(*region);
        p->setBrush(Qt::NoBrush);
        switch (mark.style) {
        case RegionMarkStyle::selected:
            p->setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->drawPath(dashedOutline(o, 8, 6));
            break;
        case RegionMarkStyle::found: {
            p->setPen(QPen(green, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->drawPath(o);
            const QPointF at = o.boundingRect().topRight() + QPointF(-6, 6);
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::white);
            p->drawEllipse(at, 12, 12);
            p->setBrush(green);
            p->drawEllipse(at, 10, 10);
            QPainterPath tick;
            tick.moveTo(at + QPointF(-5, 0));
            tick.lineTo(at + QPointF(-1, 4));
            tick.lineTo(at + QPointF(6, -4));
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->drawPath(tick);
            break;
        }
        case RegionMarkStyle::wrong:
            p->setPen(QPen(red, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->drawPath(o);
            break;
        }
    }

    if (!m_in.path.isEmpty()) {
        const auto& points = pathPoints();
        const double r = badgeRadius();
        const auto colourOf = [&](int i) {
            const auto& wrong = m_in.wrongSteps;
            return std::find(wrong.begin(), wrong.end(), i) != wrong.end() ? red : ink;
        };
        for (int i = 1; i < int(points.size()); ++i) {
            if (!points[i] || !points[i - 1])
                continue;
            const QPointF a = *points[i - 1];
            const QPointF b = *points[i];
            const double d = dist(a, b);
            if (d < 2 * r + 6)
                continue;
            const QPointF u = (b - a) / d;
            const QPointF v(-u.y(), u.x());
            const QPointF end = b - u * (r + 4);
            p->setPen(QPen(colourOf(i), 3, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(a + u * (r + 3), end);
            QPainterPath head;
            head.moveTo(end);
            head.lineTo(end - 9 * u + 6 * v);
            head.lineTo(end - 9 * u - 6 * v);
            head.closeSubpath();
            p->setPen(Qt::NoPen);
            p->setBrush(colourOf(i));
            p->drawPath(head);
        }
        for (int i = 0; i < int(points.size()); ++i)
            if (points[i])
                paintBadge(p, *points[i], QString::number(i + 1), colourOf(i));
    }

    const auto& anchors = badgeAnchors();
    for (size_t i = 0; i < m_in.badges.size(); ++i) {
        const auto* region = m_diagram->region(m_in.badges[i].region);
        if (!region)
            continue;
        const QPointF pinAt = pin(*region);
        if (m_in.badges[i].text.isEmpty()) {
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::white);
            p->drawEllipse(pinAt, 7, 7);
            p->setBrush(ink);
            p->drawEllipse(pinAt, 5, 5);
            continue;
        }
        const QPointF centre = anchors[i].value_or(badgeAnchor(*region));
        if (sitsOnOtherPart(centre, *region)) {
            p->setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(centre, pinAt);
            p->setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap));
            p->drawLine(centre, pinAt);
            p->setPen(Qt::NoPen);
            p->setBrush(Qt::white);
            p->drawEllipse(pinAt, 5, 5);
            p->setBrush(ink);
            p->drawEllipse(pinAt, 3.5, 3.5);
        }
        paintBadge(p, centre, m_in.badges[i].text, ink);
    }
    p->restore();
}

}  // namespace zirvel::biokit
