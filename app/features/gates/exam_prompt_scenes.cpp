#include "app/features/gates/exam_prompt_scenes.h"

#include "app/core/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

namespace zirvel {

namespace {

constexpr quint32 kPaleBlue = 0xFFDCEBFA;

QBrush fill(quint32 argb)
{
    return QBrush(AppColors::color(argb));
}

QPen stroke(double width, quint32 argb = AppColors::ink)
{
    return QPen(AppColors::color(argb), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void groundShadow(QPainter* p)
{
    QColor c = AppColors::color(AppColors::ink);
    c.setAlphaF(0.18);
    p->setPen(Qt::NoPen);
    p->setBrush(c);
    p->drawEllipse(QPointF(88, 143), 70, 6);
}

// Filled, then outlined with the ink stroke of 3.
void outlinedRect(QPainter* p, QRectF r, double radius, quint32 colour)
{
    p->setPen(Qt::NoPen);
    p->setBrush(fill(colour));
    p->drawRoundedRect(r, radius, radius);
    p->setPen(stroke(3));
    p->setBrush(Qt::NoBrush);
    p->drawRoundedRect(r, radius, radius);
}

void outlinedPath(QPainter* p, const QPainterPath& path, quint32 colour)
{
    p->setPen(Qt::NoPen);
    p->setBrush(fill(colour));
    p->drawPath(path);
    p->setPen(stroke(3));
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
}

void rotateAbout(QPainter* p, QPointF centre, double degreesClockwise)
{
    p->translate(centre);
    p->rotate(degreesClockwise);
    p->translate(-centre);
}

void toDesignBox(QPainter* p, const QRectF& box)
{
    p->translate(box.topLeft());
    p->scale(box.width() / 176.0, box.height() / 150.0);
}

}  // namespace

std::vector<QPointF> examPromptDotCentres(QSizeF pane)
{
    std::vector<QPointF> centres;
    for (double y = 9; y < pane.height(); y += 18) {
        for (double x = 9; x < pane.width(); x += 18)
            centres.emplace_back(x, y);
    }
    return centres;
}

void paintExamPromptDots(QPainter* painter, QSizeF pane)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    QColor white = Qt::white;
    white.setAlphaF(0.35);
    painter->setBrush(white);
    for (const QPointF& c : examPromptDotCentres(pane))
        painter->drawEllipse(c, 1.6, 1.6);
    painter->restore();
}

void paintExamSheetScene(QPainter* p, const QRectF& box)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    toDesignBox(p, box);
    groundShadow(p);

    p->save();
    rotateAbout(p, {88, 72}, -6);
    outlinedRect(p, QRectF(QPointF(38, 8), QPointF(138, 136)), 10, AppColors::white);
    outlinedRect(p, QRectF(QPointF(66, 2), QPointF(110, 18)), 6, AppColors::yellow);
    p->setPen(stroke(4, AppColors::green));
    for (double y : {40.0, 68.0})
        p->drawPolyline(QPolygonF({QPointF(52, y), QPointF(58, y + 6), QPointF(69, y - 6)}));
    p->setPen(stroke(3));
    p->setBrush(Qt::NoBrush);
    for (double y : {88.0, 112.0})
        p->drawRoundedRect(QRectF(52, y, 16, 16), 4, 4);
    const std::pair<double, double> lines[] = {{40, 124}, {68, 118}, {96, 122}, {120, 110}};
    for (const auto& [y, end] : lines)
        p->drawLine(QPointF(78, y), QPointF(end, y));
    p->restore();

    p->save();
    rotateAbout(p, {140, 96}, 38);
    outlinedRect(p, QRectF(QPointF(132, 50), QPointF(148, 124)), 3, AppColors::yellow);
    QPainterPath tip;
    tip.moveTo(132, 124);
    tip.lineTo(140, 140);
    tip.lineTo(148, 124);
    tip.closeSubpath();
    outlinedPath(p, tip, AppColors::cream);
    outlinedRect(p, QRectF(QPointF(132, 44), QPointF(148, 54)), 3, AppColors::orange);
    p->restore();
    p->restore();
}

void paintAnswerSheetScene(QPainter* p, const QRectF& box)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    toDesignBox(p, box);
    groundShadow(p);

    p->save();
    rotateAbout(p, {80, 72}, -5);
    outlinedRect(p, QRectF(QPointF(22, 8), QPointF(134, 136)), 10, AppColors::white);
    outlinedRect(p, QRectF(QPointF(22, 8), QPointF(134, 28)), 10, kPaleBlue);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const QPointF centre(44 + 20 * j, 46 + 24 * i);
            p->setPen(Qt::NoPen);
            p->setBrush(fill(j == kAnswerSheetMarks[i] ? AppColors::ink : AppColors::white));
            p->drawEllipse(centre, 7, 7);
            p->setPen(stroke(2.5));
            p->setBrush(Qt::NoBrush);
            p->drawEllipse(centre, 7, 7);
        }
    }
    p->restore();

    p->setPen(Qt::NoPen);
    p->setBrush(fill(AppColors::yellow));
    p->drawEllipse(QPointF(140, 44), 26, 26);
    p->setPen(stroke(3));
    p->setBrush(Qt::NoBrush);
    p->drawEllipse(QPointF(140, 44), 26, 26);
    p->setPen(Qt::NoPen);
    p->setBrush(fill(AppColors::ink));
    p->drawRoundedRect(QRectF(QPointF(134, 10), QPointF(146, 18)), 2, 2);
    p->setPen(stroke(3.5));
    p->drawLine(QPointF(140, 44), QPointF(140, 28));
    p->drawLine(QPointF(140, 44), QPointF(150, 52));
    p->restore();
}

}  // namespace zirvel
