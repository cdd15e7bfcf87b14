#pragma once
// The pressable sticker surfaces: the main button, the round icon button and the paper card. A
// fill, an ink outline and a hard ink shadow straight below; pressed, the surface sinks and its
// shadow shrinks to 2. A tap plays the click first; in winter they wear a snow cap.
#include "app/core/theme/app_theme.h"
#include "app/core/winter/snow_cap.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/tween.h"
#include "platform/ui/paint/box_painter.h"

#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

// Shared press handling: press on the box, a drag that leaves it cancels, a release inside taps.
class PressableBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit PressableBox(QGraphicsItem* parent = nullptr);
    ~PressableBox() override;

    void setChild(QGraphicsWidget* child);
    QGraphicsWidget* child() const { return m_child; }
    void setOnPressed(std::function<void()> action);
    bool isPressed() const { return m_pressed; }
    int snowSeed() const { return m_snowSeed; }
    // How far the surface has sunk (0 released).
    double sink() const { return m_sink; }

    QRectF boundingRect() const override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void ungrabMouseEvent(QEvent* event) override;

    // The sink when pressed / released, and the animation time.
    virtual double pressedSink() const = 0;
    virtual int pressMs() const = 0;
    // Paints the snow cap over the box when the place has one.
    void paintSnowCap(QPainter* painter, const QRectF& box, double radius, double headroom,
                      double stroke);
    void setPressed(bool pressed);

    bool m_fullWidth = false;

private:
    QGraphicsWidget* m_child = nullptr;
    std::function<void()> m_action;
    bool m_pressed = false;
    int m_snowSeed;
    double m_sink = 0;
    platform::ui::Tween<double> m_sinkTween;
    std::unique_ptr<SnowCapPainter> m_cap;
};

class StickerButton : public PressableBox {
    Q_OBJECT
public:
    explicit StickerButton(QGraphicsWidget* child = nullptr, std::function<void()> onPressed = {},
                           QGraphicsItem* parent = nullptr);

    void setBackground(quint32 argb);
    void setForeground(quint32 argb);
    quint32 foreground() const { return m_foreground; }
    void setRadius(double radius);
    void setBorderWidth(double width);
    void setDepth(double depth);
    void setFullWidth(bool on);
    double depth() const { return m_depth; }
    // The shadow below the box at this moment: `depth` released, 2 pressed.
    double shadow() const { return m_depth - sink(); }

    // The default text style of content: body 17, weight 800, line height 1.1, foreground.
    TextStyle contentTextStyle() const;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    double pressedSink() const override { return m_depth - 2; }
    int pressMs() const override { return 110; }

private:
    quint32 m_background = AppColors::white;
    quint32 m_foreground = AppColors::ink;
    double m_radius = 999;
    double m_borderWidth = 3;
    double m_depth = 6;
};

// A round icon button: a size × size box with the icon at 45 % of the size, outline 3, depth 5,
// marked so that the snow cap stays off while new-year effects are on.
StickerButton* makeStickerIconButton(const QString& icon, std::function<void()> onPressed,
                                     quint32 background = AppColors::white,
                                     quint32 foreground = AppColors::ink, double size = 46,
                                     QGraphicsItem* parent = nullptr);

class PaperCard : public PressableBox {
    Q_OBJECT
public:
    explicit PaperCard(QGraphicsWidget* child = nullptr, std::function<void()> onTap = {},
                       QGraphicsItem* parent = nullptr);

    void setColor(std::optional<quint32> argb);
    void setRadius(double radius);
    void setTilt(double degrees);
    void setBorderWidth(double width);
    void setShadowOffset(QPointF offset);
    void setInkColor(quint32 argb);
    quint32 inkColor() const { return m_ink; }
    void setSnowInset(std::optional<double> inset);

    // The box and its soft shadow, which reaches well beyond it.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    double pressedSink() const override { return m_shadowOffset.y() - 2; }
    int pressMs() const override { return 120; }
    void arrange(const QRectF& content) override;

private:
    platform::ui::BoxStyle boxStyle(double sunk, double radius) const;
    void boundsChanging();

    mutable std::optional<QRectF> m_bounds;
    mutable QSizeF m_boundsSize;

    std::optional<quint32> m_color;
    double m_radius = 32;
    double m_tilt = 0;
    double m_borderWidth = 2.5;
    QPointF m_shadowOffset{0, 6};
    quint32 m_ink = AppColors::ink;
    std::optional<double> m_snowInset;
};

}  // namespace zirvel
