#pragma once
// Playback of a local video file for a scene item: muted (no audio output at all), optionally
// looping, delivering frames as images. The real player runs on the GStreamer backend; the fake
// one lets offscreen tests hand frames in by hand.
#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace platform::media {

class VideoPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void setSource(const QString& localPath) = 0;
    virtual void setLooping(bool looping) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual bool isPlaying() const = 0;

Q_SIGNALS:
    void frameReady(const QImage& frame);
    // The file could not be played (missing, undecodable); the item keeps its placeholder.
    void failed(const QString& message);
};

// Creates the player video items use: the real one unless a test installed a factory.
std::unique_ptr<VideoPlayer> createVideoPlayer();
void setVideoPlayerFactory(std::function<std::unique_ptr<VideoPlayer>()> factory);

class FakeVideoPlayer final : public VideoPlayer {
    Q_OBJECT
public:
    void setSource(const QString& localPath) override { m_source = localPath; }
    void setLooping(bool looping) override { m_looping = looping; }
    void play() override { m_playing = true; }
    void pause() override { m_playing = false; }
    bool isPlaying() const override { return m_playing; }

    const QString& source() const { return m_source; }
    bool isLooping() const { return m_looping; }
    void showFrame(const QImage& frame) { Q_EMIT frameReady(frame); }
    void fail(const QString& message) { Q_EMIT failed(message); }

private:
    QString m_source;
    bool m_looping = false;
    bool m_playing = false;
};

} // namespace platform::media
