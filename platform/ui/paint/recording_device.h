#pragma once
// A paint device that records what a painter drew, as a list of records that tests can inspect
// ("a red circle of radius 10 at (5, 5)") instead of comparing pixels. Each record holds the
// geometry in the painter's coordinates at the time of the call and the painter state it was
// drawn with (pen, brush, transform, opacity, composition mode, clip).
#include <QBrush>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <memory>
#include <vector>

class QPicture;

namespace platform::ui {

class RecordingEngine;

struct PaintRecord {
    enum class Kind {
        Path,
        Rect,
        Ellipse,
        Line,
        Polygon,
        Points,
        Text,
        Image, // QImage and QPixmap draws (the pixmap converted)
        TiledPixmap,
        PictureBegin, // around the records of a picture replayed through drawPicture below
        PictureEnd,
    };
    Kind kind = Kind::Path;

    QPainterPath path;                       // Path; Polygon as a closed path
    QRectF rect;                             // Rect, Ellipse; target of Image and TiledPixmap
    QLineF line;                             // Line
    QPolygonF points;                        // Polygon, Points
    Qt::FillRule fillRule = Qt::OddEvenFill; // Path and Polygon
    QString text;                            // Text; the name given to a replayed picture
    QFont font;                              // Text
    QPointF position;                        // Text: start of the baseline
    double textWidth = 0, ascent = 0, descent = 0;
    QImage image;      // Image, TiledPixmap
    QRectF sourceRect; // Image: the part of the image drawn

    QPen pen;
    QBrush brush;
    QTransform transform;
    double opacity = 1;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    bool clipped = false;
    QPainterPath clip; // device coordinates, valid when clipped
    QPainter::RenderHints hints;

    bool filled() const;  // drawn with a brush (shapes) or with a pen colour (text)
    bool stroked() const; // outlined with a pen (shapes and lines)
    QColor fillColor() const;
    QColor strokeColor() const;
    QGradientStops gradientStops() const; // of the brush; empty for a plain brush
    // Bounds in the painter's coordinates and mapped by the transform.
    QRectF bounds() const;
    QRectF deviceBounds() const;
    // One readable line, for failure messages.
    QString describe() const;
};

class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSize size = QSize(1000, 1000), double devicePixelRatio = 1.0);
    ~RecordingDevice() override;

    const std::vector<PaintRecord>& records() const;
    std::vector<const PaintRecord*> ofKind(PaintRecord::Kind kind) const;
    // The drawn text runs in order.
    QStringList texts() const;
    QString dump() const;
    void clear();
    // Keeps only the text runs, with their font and transform (clips are not followed): for a
    // walk that asks only what words are drawn, at a fraction of the cost.
    void setTextsOnly(bool on) { m_textsOnly = on; }

    QPaintEngine* paintEngine() const override;
    QSize size() const { return m_size; }

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    friend class RecordingEngine;
    QSize m_size;
    double m_ratio;
    bool m_textsOnly = false;
    std::unique_ptr<RecordingEngine> m_engine;
    std::vector<PaintRecord> m_records;
};

// Whether the painter draws into a recording device. Helpers that would draw a cached picture
// (boxes, turning text) draw shapes and text there instead, so tests see what was drawn.
bool isRecording(const QPainter* painter);

// Replays a picture at `at`. On a recording device the replayed records are framed by
// PictureBegin and PictureEnd records carrying `name`, so a test sees which picture was reused.
void drawPicture(QPainter* painter, const QPicture& picture, QPointF at = {},
                 const QString& name = {});

} // namespace platform::ui
