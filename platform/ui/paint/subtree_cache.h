#pragma once
// Draws an item and everything below it from one picture in device pixels, kept while nothing in
// the subtree changes: a page of still cards costs one blit per card instead of their shadows,
// outlines, caps and text. The picture is made again when any item below repaints and when the
// view's transform changes other than by a move (zoom, device scale, a turn). A subtree that
// changes on consecutive frames (a press, an animation inside, a scroll at a zoom) is drawn
// directly for a while, longer each time it is still changing, so caching costs next to nothing
// where it cannot help. A recording painter always sees the items themselves.
#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>
#include <QTransform>

namespace platform::ui {

class SubtreeCache : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit SubtreeCache(QObject* parent = nullptr);

    // Installs a cache on the item (replacing any effect it has) and returns it.
    static SubtreeCache* install(QGraphicsItem* item);

    // Fades the subtree as one picture (1: not faded). An item's own opacity applies to each of
    // its parts alone, so where a card's face covers its ink shadow the shadow shows through
    // and a fading white card looks grey; faded here, the card looks as it does, only fainter.
    // The picture is kept while the fade changes.
    void setFade(double fade);
    double fade() const { return m_fade; }
    // The cache on the item, if it has one.
    static SubtreeCache* of(const QGraphicsItem* item);
    // Fades the item as one picture through its cache; an item without any effect gets a cache
    // for the fade, which goes again once the item is shown whole. An item with another effect or
    // holding a text input fades by its own opacity.
    static void fade(QGraphicsItem* item, double fade);

    // Makes every cache draw afresh: for a switch that items read while painting (the season's
    // decorations) rather than being told of.
    static void invalidateAll();

    // Whether the last frame came from the picture, for tests.
    bool lastDrawCached() const { return m_lastCached; }
    // Pictures made so far, for tests.
    int renders() const { return m_renders; }

protected:
    void draw(QPainter* painter) override;

private:
    static bool holdsWidget(const QGraphicsItem* item);
    void drawDirectly(QPainter* painter);

    const QGraphicsItem* m_item = nullptr;
    quint64 m_generation = 0;
    qint64 m_key = 0;        // the source's picture last drawn (0: none)
    QTransform m_transform;  // the painter's transform that picture was made at
    double m_ratio = 0;
    double m_fade = 1;
    PixmapPadMode m_pad = NoPad;
    int m_freshRun = 0;    // frames in a row that made a new picture
    int m_keptFrames = 0;  // frames the current picture has lasted
    int m_liveFrames = 0;  // frames still to draw directly
    int m_backoff = 4;
    bool m_lastCached = false;
    bool m_forFade = false;  // installed by fade() alone
    int m_renders = 0;
};

// Draws an item and everything below it from one picture made in the item's own coordinates at
// the device's scale, for an item that turns every frame (trash bobbing on a lake): instead of
// its shadow, outline, colour emoji and text, which Qt draws afresh at every new angle, a frame
// costs one plain blit of the picture turned and placed to a step (a tenth of a degree, an eighth
// of a device pixel), kept while the item stays within the step: a slow bob makes a new turned
// picture about one frame in three. Edges come out a little softer than drawn.
// Qt's item cache keeps its picture at the item's logical size and blurs it at a zoom or a
// device ratio above 1; this picture is made again at each new device scale, and when any item
// below repaints. A subtree whose scale changes frame after frame (a press swelling it) is drawn
// directly meanwhile, as is an upright one (it falls on the device's pixels as drawn). Qt makes
// the source anew whenever the cached item's own transform changes: install the cache on an item
// whose parent moves and turns. A recording painter, a sheared, stretched or projected view, a
// painter other than the raster one and a subtree holding a widget are drawn directly, item by
// item; a subtree holding an item with an effect of its own is left to Qt.
class TurningSubtreeCache : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit TurningSubtreeCache(QObject* parent = nullptr);

    // Installs a cache on the item (replacing any effect it has) and returns it.
    static TurningSubtreeCache* install(QGraphicsItem* item);
    // The cache on the item, if it has one.
    static TurningSubtreeCache* of(const QGraphicsItem* item);

    // Whether the last frame came from the picture, for tests.
    bool lastDrawCached() const { return m_lastCached; }
    // Pictures made so far, for tests.
    int renders() const { return m_renders; }
    // Turned pictures made so far, for tests.
    int turns() const { return m_turns; }
    // Whether the picture is kept turned to a step (on by default); off, every frame resamples it
    // through the item's transform as it is, for tests comparing the two.
    void setKeepsTurnedPictures(bool keeps) { m_keepsTurned = keeps; }

    // The turn a picture drawn with `pictureToDevice` (a turn and a move, no scale) is kept at:
    // its angle to the nearest step and its centre (`centre` in the picture's pixels) to the
    // nearest eighth of a device pixel.
    static QTransform steppedTurn(const QTransform& pictureToDevice, QPointF centre);

protected:
    void draw(QPainter* painter) override;

private:
    // Draws the picture through `pictureToDevice` from its turned copy, making that anew when
    // the step or the picture changed.
    void drawTurned(QPainter* painter, const QTransform& pictureToDevice);

    const QGraphicsItem* m_item = nullptr;
    quint64 m_generation = 0;
    qint64 m_sourceKey = 0;  // the source's logical picture the kept one was made with (0: none)
    double m_opacity = 1;    // the opacity the subtree inherited, held in the picture
    double m_scale = 0;      // device pixels per item unit of the kept picture
    QImage m_picture;
    QRect m_pixels;          // the picture's pixels at the scale, from the item's origin
    // The picture turned to a step, its key (picture, angle step, eighths of a pixel of the centre)
    // and where the centre's whole device pixel lies in it.
    QImage m_turned;
    qint64 m_turnedPicture = 0;
    int m_turnedKey[3] = {};
    QPoint m_turnedCentre;
    bool m_keepsTurned = true;
    int m_turns = 0;
    int m_freshRun = 0;      // frames in a row that made a new picture
    int m_liveFrames = 0;    // frames still to draw directly
    bool m_lastCached = false;
    int m_renders = 0;
};

}  // namespace platform::ui
