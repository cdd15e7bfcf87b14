#pragma once
// Short silent looping videos a concept intro may show instead of its drawn visual: the list of
// them by activity id, a disk cache that fetches each URL once, and the view that plays one.
#include "platform/media/video_item.h"
#include "platform/state/providers.h"
#include "platform/state/shared_future.h"
#include "platform/time/animation_controller.h"

#include <QGraphicsWidget>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QGraphicsPathItem;

namespace zirvel {

struct JsonMap;

using IntroVideoMap = QHash<QString, QStringList>;

// Adds the list entries of one subject's file, replacing entries with the same id: the subject
// read last wins a clash.
void mergeIntroVideos(IntroVideoMap& into, const JsonMap& file);

// Chemistry's then biology's files; a missing or broken file adds nothing.
extern const platform::state::FutureProvider<IntroVideoMap> introVideosProvider;

// Local copies of the videos, in "intro_videos" under the app-support folder. One load per URL
// at a time; a load that succeeded is kept for the run, a failed one is forgotten so the next
// request tries again.
class IntroVideoCache {
public:
    using Result = platform::state::SharedFuture<std::optional<QString>>;

    static Result file(const QString& url);
    // Starts loads for the URLs not already loading or loaded; never waits.
    static void prefetch(const QStringList& urls);

    // The URL's SHA-256 with its extension (letters and digits only, at most 8): no two URLs
    // share a file, and no URL text can name a path outside the folder.
    static QString fileNameFor(const QString& url);
    static QString folder();

    // Replaces the rename step (from, to) -> succeeded; empty restores the file system's.
    static void setRenameForTests(std::function<bool(const QString&, const QString&)> rename);
};

// One video over its fallback drawing (taken as a child): the fallback until the first frame
// plays, and for good when the video cannot be had. Muted, looping, ignores the pointer.
class IntroVideo : public QGraphicsWidget {
    Q_OBJECT
public:
    IntroVideo(QString url, QGraphicsWidget* fallback, QGraphicsItem* parent = nullptr);
    ~IntroVideo() override;

    bool isReady() const { return m_ready; }
    QGraphicsWidget* fallback() const { return m_fallback; }
    platform::media::VideoItem* video() const { return m_video; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void play(const QString& localPath);
    void releaseVideo();
    void arrange();
    void applyFade();
    QRectF videoBox() const;

    QString m_url;
    QGraphicsWidget* m_fallback;
    QPointer<platform::media::VideoItem> m_video;
    QGraphicsPathItem* m_border = nullptr;
    bool m_ready = false;
    // Fallback to video, once it plays.
    platform::time::AnimationController m_fade{std::chrono::milliseconds(250)};
};

}  // namespace zirvel
