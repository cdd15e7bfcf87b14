#pragma once
// The race track: a winding road of round tiles on a horizontally scrolling strip, theme
// decorations behind it, and one token per player that glides from tile to tile. The road,
// tiles and decorations are one still image, made again only when the track, its height, the
// theme or the scale change; the tokens are items of their own, so a moving token repaints only
// where it passes.
#include "app/features/race/race_rules.h"
#include "platform/ui/layout/scroll_view.h"

#include <QGraphicsWidget>
#include <QImage>
#include <memory>
#include <vector>

class QPainter;

namespace zirvel {

struct RaceBoardInput {
    QList<RaceTile> tiles;
    QList<RacePlayer> players;
    RaceTheme theme = RaceTheme::lab;
    std::optional<QString> turnUserId;
    std::optional<QString> myId;
    int focusPos = 1;
};

// Paints the road (edge, road and dashed centre line) of the metrics in board units.
void paintRaceRoad(QPainter& painter, const RaceBoardMetrics& metrics, RaceTheme theme);
// Paints the still part of the board: decorations, road, tiles and the start label.
void paintRaceBoardStill(QPainter& painter, const RaceBoardMetrics& metrics,
                         const QList<RaceTile>& tiles, RaceTheme theme);
// A tile's picture, or its emoji when the picture is missing, in a size × size square.
void paintRaceTileIcon(QPainter& painter, RaceTileType type, const QRectF& box);

class RaceBoardView : public platform::ui::ScrollView {
    Q_OBJECT
public:
    explicit RaceBoardView(QGraphicsItem* parent = nullptr);
    ~RaceBoardView() override;

    void setInput(const RaceBoardInput& input);
    double scale() const { return m_scale; }
    const RaceBoardMetrics& metrics() const { return m_metrics; }
    // How many times the still image was made (tests).
    int stillBuilds() const;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void relayout();

    class Canvas;
    class Token;
    Canvas* m_canvas = nullptr;
    std::vector<Token*> m_tokens;
    RaceBoardInput m_input;
    RaceBoardMetrics m_metrics;
    RaceAutoScroll m_autoScroll;
    double m_scale = 1;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The race page background: the theme's gradient, the star field on space, the picture on top.
class RaceThemeBackground : public QGraphicsWidget {
public:
    explicit RaceThemeBackground(RaceTheme theme, QGraphicsItem* parent = nullptr);
    void setTheme(RaceTheme theme);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    RaceTheme m_theme;
};

}  // namespace zirvel
