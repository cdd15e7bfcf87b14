#include "app/core/icons/equipment_picture.h"

#include "app/core/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>
#include <map>

namespace zirvel {

namespace {
struct Drawing {
    QPainterPath outline;  // stroked in ink
    QPainterPath liquid;   // filled blue under the outline
};

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF& point : points) {
        if (first)
            p.moveTo(point);
        else
            p.lineTo(point);
        first = false;
    }
    return p;
}

// Each drawing in a 100 × 100 box.
const std::map<QString, Drawing>& drawings()
{
    static const std::map<QString, Drawing> table = [] {
        std::map<QString, Drawing> t;
        {
            Drawing d;
            d.outline = polyline({{24, 18}, {28, 22}, {28, 84}, {72, 84}, {72, 22}, {76, 18}});
            d.liquid.addRect(28, 52, 44, 32);
            t[QStringLiteral("beaker")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{42, 14}, {42, 40}, {20, 84}, {80, 84}, {58, 40}, {58, 14}});
            d.liquid = polyline({{32, 60}, {68, 60}, {80, 84}, {20, 84}});
            d.liquid.closeSubpath();
            t[QStringLiteral("conical")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{40, 12}, {40, 78}});
            d.outline.arcTo(QRectF(40, 68, 20, 20), 180, 180);
            d.outline.lineTo(60, 12);
            d.liquid.moveTo(40, 54);
            d.liquid.lineTo(60, 54);
            d.liquid.lineTo(60, 78);
            d.liquid.arcTo(QRectF(40, 68, 20, 20), 0, -180);
            d.liquid.closeSubpath();
            t[QStringLiteral("testtube")] = d;
        }
        {
            Drawing d;
            d.outline =
                polyline({{18, 20}, {82, 20}, {56, 52}, {56, 86}, {44, 86}, {44, 52}, {18, 20}});
            t[QStringLiteral("funnel")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{36, 10}, {40, 14}, {40, 80}, {60, 80}, {60, 14}, {64, 10}});
            d.outline.addPath(polyline({{26, 88}, {74, 88}}));
            for (int y = 24; y < 76; y += 10)
                d.outline.addPath(polyline({{40, double(y)}, {48, double(y)}}));
            d.liquid.addRect(40, 46, 20, 34);
            t[QStringLiteral("cylinder")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{44, 10}, {44, 48}});
            d.outline.arcTo(QRectF(22, 44, 56, 44), 110, 320);
            d.outline.lineTo(56, 10);
            d.outline.addPath(polyline({{40, 24}, {60, 24}}));
            d.liquid.addEllipse(QRectF(25, 62, 50, 24));
            t[QStringLiteral("volumetric")] = d;
        }
        {
            Drawing d;
            d.outline.addRoundedRect(44, 8, 12, 70, 6, 6);
            d.outline.addEllipse(QPointF(50, 82), 10, 10);
            d.liquid.addEllipse(QPointF(50, 82), 10, 10);
            d.liquid.addRect(47, 40, 6, 40);
            t[QStringLiteral("thermometer")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{18, 40}, {24, 74}, {76, 74}, {82, 40}});
            d.outline.closeSubpath();
            d.outline.addPath(polyline({{70, 50}, {92, 30}}));
            d.liquid = polyline({{24, 56}, {76, 56}, {72, 74}, {28, 74}});
            d.liquid.closeSubpath();
            t[QStringLiteral("mortar")] = d;
        }
        {
            Drawing d;
            d.outline.moveTo(14, 44);
            d.outline.cubicTo(20, 80, 80, 80, 86, 44);
            d.outline.closeSubpath();
            d.liquid.moveTo(22, 54);
            d.liquid.cubicTo(30, 74, 70, 74, 78, 54);
            d.liquid.closeSubpath();
            t[QStringLiteral("evaporating")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{50, 6}, {50, 34}});
            d.outline.addEllipse(QPointF(50, 46), 8, 12);
            d.outline.addPath(polyline({{50, 58}, {50, 86}, {48, 94}}));
            d.liquid.addEllipse(QPointF(50, 48), 6, 9);
            t[QStringLiteral("pipette")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{20, 86}, {44, 26}, {50, 12}, {56, 26}, {80, 86}});
            d.outline.addPath(polyline({{36, 48}, {64, 48}}));
            t[QStringLiteral("tongs")] = d;
        }
        {
            Drawing d;
            d.outline.addRect(16, 30, 68, 40);
            for (int x = 30; x < 84; x += 14)
                d.outline.addPath(polyline({{double(x), 30}, {double(x), 70}}));
            for (int y = 44; y < 70; y += 13)
                d.outline.addPath(polyline({{16, double(y)}, {84, double(y)}}));
            t[QStringLiteral("gauze")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{26, 86}, {74, 14}});
            t[QStringLiteral("rod")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{20, 30}, {80, 30}});
            d.outline.addPath(polyline({{28, 30}, {16, 88}}));
            d.outline.addPath(polyline({{72, 30}, {84, 88}}));
            d.outline.addPath(polyline({{50, 30}, {50, 88}}));
            t[QStringLiteral("tripod")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{20, 90}, {80, 90}});
            d.outline.addPath(polyline({{34, 90}, {34, 10}}));
            d.outline.addPath(polyline({{34, 40}, {70, 40}}));
            d.outline.addEllipse(QPointF(74, 40), 6, 6);
            t[QStringLiteral("stand")] = d;
        }
        {
            Drawing d;
            d.outline = polyline({{42, 30}, {42, 80}, {58, 80}, {58, 30}});
            d.outline.addPath(polyline({{28, 88}, {72, 88}, {58, 80}}));
            d.outline.addPath(polyline({{42, 80}, {28, 88}}));
            d.liquid.moveTo(50, 6);
            d.liquid.cubicTo(62, 16, 58, 28, 50, 28);
            d.liquid.cubicTo(42, 28, 38, 16, 50, 6);
            t[QStringLiteral("bunsen")] = d;
            t[QStringLiteral("burner")] = d;
        }
        return t;
    }();
    return table;
}
}  // namespace

bool EquipmentPicture::draws(const QString& name)
{
    return drawings().count(name) > 0;
}

EquipmentPicture::EquipmentPicture(QString name, double size, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_name(std::move(name))
{
    setMinimumSize(size, size);
    setPreferredSize(size, size);
    setMaximumSize(size, size);
    resize(size, size);
}

void EquipmentPicture::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const auto it = drawings().find(m_name);
    if (it == drawings().end())
        return;
    const double s = std::min(size().width(), size().height());
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate((size().width() - s) / 2, (size().height() - s) / 2);
    painter->scale(s / 100, s / 100);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(0xFF8CC8F0));
    painter->drawPath(it->second.liquid);
    QPen pen(QColor::fromRgba(AppColors::ink), 5);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(it->second.outline);
    painter->restore();
}

}  // namespace zirvel
