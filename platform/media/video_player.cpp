#include "platform/media/video_player.h"

#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform::media {

namespace {
// QMediaPlayer without a QAudioOutput plays no sound: the videos here are always muted.
class MediaVideoPlayer final : public VideoPlayer {
public:
    MediaVideoPlayer()
    {
        // The ffmpeg backend crashes on machines without an audio device.
        const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
        if (backend.isEmpty() || backend == "ffmpeg")
            qputenv("QT_MEDIA_BACKEND", "gstreamer");
        m_player = new QMediaPlayer(this);
        m_sink = new QVideoSink(this);
        m_player->setVideoSink(m_sink);
        connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            if (frame.isValid())
                Q_EMIT frameReady(frame.toImage());
        });
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error, const QString& message) { Q_EMIT failed(message); });
    }

    void setSource(const QString& localPath) override
    {
        m_player->setSource(QUrl::fromLocalFile(localPath));
    }
    void setLooping(bool looping) override
    {
        m_player->setLoops(looping ? QMediaPlayer::Infinite : 1);
    }
    void play() override { m_player->play(); }
    void pause() override { m_player->pause(); }
    bool isPlaying() const override
    {
        return m_player->playbackState() == QMediaPlayer::PlayingState;
    }

private:
    QMediaPlayer* m_player;
    QVideoSink* m_sink;
};

std::function<std::unique_ptr<VideoPlayer>()>& factory()
{
    static std::function<std::unique_ptr<VideoPlayer>()> f;
    return f;
}
} // namespace

std::unique_ptr<VideoPlayer> createVideoPlayer()
{
    if (auto& f = factory())
        return f();
    return std::make_unique<MediaVideoPlayer>();
}

void setVideoPlayerFactory(std::function<std::unique_ptr<VideoPlayer>()> f)
{
    factory() = std::move(f);
}

} // namespace platform::media
