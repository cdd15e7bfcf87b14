#pragma once
// A scene item that shows a local video file: muted, looping by default, filling its box at the
// video's aspect ratio (cover, centred) inside rounded corners, with a placeholder colour until
// the first frame.
#include "platform/media/video_player.h"

#include <QColor>
#include <QGraphicsWidget>
#include <QImage>
#include <memory>

namespace platform::media {

class VideoItem : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit VideoItem(QGraphicsItem* parent = nullptr);
    ~VideoItem() override;

    // Loads and starts the file.
    void setSource(const QString& localPath);
    void setLooping(bool looping);
    void setCornerRadius(double radius);
    void setPlaceholder(QColor colour);
    void play();
    void pause();

    VideoPlayer* player() const { return m_player.get(); }
    // Width / height of the video, 0 until the first frame.
    double aspectRatio() const;
    bool hasFrame() const { return !m_frame.isNull(); }
    bool hasFailed() const { return m_failed; }

Q_SIGNALS:
    // The first frame of the current source arrived: a fallback drawing can give way.
    void ready();
    void failed();

public:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    std::unique_ptr<VideoPlayer> m_player;
    QImage m_frame;
    QColor m_placeholder = QColor::fromRgba(0xFF000000);
    double m_radius = 0;
    bool m_failed = false;
};

} // namespace platform::media
