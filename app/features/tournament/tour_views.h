#pragma once
// The controls every tournament screen is built from: the list card, the header, the pill
// button and label, the status chip, the red live badge and the dashed outline.
#include "app/data/models/tournament.h"
#include "app/features/tournament/tour_rules.h"

#include <QGraphicsWidget>
#include <QImage>
#include <QPainterPath>
#include <functional>
#include <optional>

namespace platform::state {
class ProviderContainer;
}
namespace platform::router {
class Router;
}

namespace zirvel {

class StickerButton;
class DecoratedBox;

// A pill button; without an action it is disabled (cream fill, muted text, no shadow).
StickerButton* makeTourButton(const QString& key, const QString& source, std::function<void()> onTap,
                              quint32 fill, quint32 textColor, double height = 44,
                              double fontSize = 14);
DecoratedBox* makeTourPill(const QString& source, quint32 fill, quint32 textColor, bool dot = false,
                           double size = 11);
DecoratedBox* makeTourLiveBadge(const QString& source, double size = 11);
QGraphicsWidget* makeTourStatusChip(const Tournament& t);
QGraphicsWidget* makeTourHeader(const QString& title, const QString& subtitle,
                                std::function<void()> onBack, QList<QGraphicsWidget*> actions,
                                double titleSize);

// A box with a dashed ink outline: dashes of 6 with gaps of 4 along the rounded rectangle.
class DashedBox : public QGraphicsWidget {
public:
    DashedBox(QGraphicsWidget* child, double radius, double strokeWidth,
              std::optional<quint32> fill = std::nullopt);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;

private:
    QGraphicsWidget* m_child;
    double m_radius;
    void paintFace(QPainter* painter) const;

    struct FaceKey {
        QSizeF size;
        double sx = 0, sy = 0, fx = 0, fy = 0;
        bool operator==(const FaceKey&) const = default;
    };
    double m_stroke;
    std::optional<quint32> m_fill;
    QPainterPath m_outline;
    mutable QImage m_face;
    mutable FaceKey m_faceKey;
};
// The dash pieces of a DashedBox outline of that size (tests).
QPainterPath tourDashedOutline(const QSizeF& size, double radius, double strokeWidth);

// The list card: icon, status, name, type, the state lines and one button.
QGraphicsWidget* makeTournamentCard(const Tournament& t, double height,
                                    const std::optional<QString>& myId,
                                    std::function<void()> onOpen, std::function<void()> onRegister);

}  // namespace zirvel
