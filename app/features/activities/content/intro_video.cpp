#include "app/features/activities/content/intro_video.h"

#include "app/core/subjects/subject.h"
#include "app/core/theme/app_theme.h"
#include "app/data/catalogue/static_data.h"
#include "app/state/catalogue/subject_providers.h"
#include "platform/app/hashing.h"
#include "platform/http/http_client.h"
#include "platform/media/reduce_motion.h"
#include "platform/media/video_item.h"
#include "platform/state/services.h"
#include "platform/storage/app_files.h"
#include "platform/storage/cache_names.h"
#include "platform/time/async.h"

#include <QFile>
#include <QGraphicsPathItem>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QUrl>
#include <boost/json/serialize.hpp>
#include <filesystem>

namespace zirvel {

using namespace std::chrono_literals;
using platform::state::Ref;

namespace {

constexpr double kRadius = 22;
constexpr double kBorder = 3;
constexpr double kShadowDrop = 6;

QString textOf(const boost::json::value& v)
{
    if (v.is_string())
        return QString::fromUtf8(v.as_string().data(), qsizetype(v.as_string().size()));
    return QString::fromStdString(boost::json::serialize(v));
}

QCoro::Task<IntroVideoMap> loadIntroVideos(StaticData* data)
{
    IntroVideoMap out;
    for (const Subject& subject : kSubjects) {
        try {
            const JsonMap file =
                co_await data->subjectMap(subject, QStringLiteral("intro_videos.json"));
            mergeIntroVideos(out, file);
        } catch (...) {
            // A subject without a readable file adds nothing.
        }
    }
    co_return out;
}

// What the intro videos keep for the run: each URL's load (a failed one is forgotten), the
// rename step and a downloader of their own (not the API client: no API headers, no token).
struct IntroVideoLoads {
    QHash<QString, IntroVideoCache::Result> inflight;
    std::function<bool(const QString&, const QString&)> rename;
    platform::http::HttpClient client{platform::http::HttpClientOptions{.receiveLimit = 30s}};
};

const platform::state::ServiceProvider<IntroVideoLoads> introVideoLoadsProvider(
    "introVideoLoads", [](Ref&) { return std::make_shared<IntroVideoLoads>(); });

QHash<QString, IntroVideoCache::Result>& inflight()
{
    return platform::state::service(introVideoLoadsProvider).inflight;
}

std::function<bool(const QString&, const QString&)>& renameHook()
{
    return platform::state::service(introVideoLoadsProvider).rename;
}

platform::http::HttpClient& downloader()
{
    return platform::state::service(introVideoLoadsProvider).client;
}

bool renameFile(const QString& from, const QString& to)
{
    if (renameHook())
        return renameHook()(from, to);
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()),
                            std::filesystem::path(to.toStdU16String()), error);
    return !error;
}

// A scanner or indexer may hold the part file for a moment: a few renames a little apart, then
// a copy.
QCoro::Task<void> moveInto(QString part, QString target)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (renameFile(part, target))
            co_return;
        co_await platform::time::sleepFor(500ms);
    }
    try {
        platform::storage::copyReplacing(part, target);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
    QFile::remove(part);
}

QCoro::Task<std::optional<QString>> load(QString url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || (parsed.scheme() != u"https" && parsed.scheme() != u"http"))
        co_return std::nullopt;
    const QString dir = IntroVideoCache::folder();
    const QString target = dir + u'/' + IntroVideoCache::fileNameFor(url);
    if (platform::storage::fileSize(target).value_or(0) > 0)
        co_return target;
    platform::storage::makePath(dir);
    const QString part = platform::storage::partPathOf(target);
    co_await downloader().download(url, part);
    co_await moveInto(part, target);
    co_return target;
}

QCoro::Task<std::optional<QString>> loadOrForget(QString url)
{
    // The loads of the run that started this one: a load still running when they go (the end of
    // a test's services) forgets itself nowhere else.
    const std::weak_ptr<IntroVideoLoads> loads =
        platform::state::services().read(introVideoLoadsProvider);
    std::optional<QString> result;
    try {
        result = co_await load(url);
    } catch (...) {
        result.reset();
    }
    if (!result)
        if (const auto owner = loads.lock())
            owner->inflight.remove(url);
    co_return result;
}

}  // namespace

void mergeIntroVideos(IntroVideoMap& into, const JsonMap& file)
{
    if (!file.object)
        return;
    for (const auto& [key, value] : *file.object) {
        if (!value.is_array())
            continue;
        QStringList urls;
        for (const auto& element : value.as_array())
            urls << textOf(element);
        into.insert(QString::fromUtf8(key.data(), qsizetype(key.size())), urls);
    }
}

const platform::state::FutureProvider<IntroVideoMap>
    introVideosProvider("introVideos",
                        [](Ref& ref) { return loadIntroVideos(ref.watch(staticDataProvider)); });

IntroVideoCache::Result IntroVideoCache::file(const QString& url)
{
    if (auto it = inflight().constFind(url); it != inflight().cend())
        return *it;
    // Entered before the load runs, so a load that ends at once can still forget itself.
    Result pending;
    inflight().insert(url, pending);
    Result running = Result::fromTask(loadOrForget(url));
    running.then([pending, running]() mutable {
        if (running.hasValue())
            pending.complete(running.value());
        else
            pending.complete(std::nullopt);
    });
    return pending;
}

void IntroVideoCache::prefetch(const QStringList& urls)
{
    for (const QString& url : urls)
        file(url);
}

QString IntroVideoCache::fileNameFor(const QString& url)
{
    return platform::storage::hashedCacheName(url);
}

QString IntroVideoCache::folder()
{
    return platform::storage::appFiles().path(QStringLiteral("intro_videos"));
}

void IntroVideoCache::setRenameForTests(std::function<bool(const QString&, const QString&)> rename)
{
    renameHook() = std::move(rename);
}

IntroVideo::IntroVideo(QString url, QGraphicsWidget* fallback, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_url(std::move(url))
    , m_fallback(fallback)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    if (m_fallback)
        m_fallback->setParentItem(this);
    m_fade.addListener([this] { applyFade(); });
    QPointer<IntroVideo> self(this);
    const IntroVideoCache::Result result = IntroVideoCache::file(m_url);
    result.then([self, result] {
        if (self && result.hasValue() && result.value())
            self->play(*result.value());
    });
}

IntroVideo::~IntroVideo() = default;

void IntroVideo::play(const QString& localPath)
{
    if (m_video || m_ready)
        return;
    m_video = new platform::media::VideoItem(this);
    m_video->setVisible(false);
    m_video->setAcceptedMouseButtons(Qt::NoButton);
    m_video->setCornerRadius(kRadius);
    m_video->setLooping(true);
    connect(m_video, &platform::media::VideoItem::ready, this, [this] {
        m_ready = true;
        m_video->setVisible(true);
        m_border = new QGraphicsPathItem(this);
        m_border->setPen(QPen(QColor::fromRgba(AppColors::ink), kBorder));
        m_border->setBrush(Qt::NoBrush);
        m_border->setAcceptedMouseButtons(Qt::NoButton);
        arrange();
        applyFade();
        if (platform::media::reduceMotion())
            m_fade.setValue(1);
        else
            m_fade.forward(0);
    });
    connect(m_video, &platform::media::VideoItem::failed, this, [this] { releaseVideo(); });
    m_video->setSource(localPath);
    arrange();
}

void IntroVideo::releaseVideo()
{
    // The player is still inside its own signal here.
    if (m_video)
        m_video->deleteLater();
    m_video = nullptr;
    delete m_border;
    m_border = nullptr;
    m_ready = false;
    m_fade.reset();
    applyFade();
}

void IntroVideo::applyFade()
{
    const double shown = m_ready ? m_fade.value() : 0.0;
    if (m_video)
        m_video->setOpacity(shown);
    if (m_border)
        m_border->setOpacity(shown);
    if (m_fallback) {
        m_fallback->setOpacity(1 - shown);
        m_fallback->setVisible(shown < 1);
    }
    update();
}

QRectF IntroVideo::videoBox() const
{
    const QRectF box(QPointF(), size());
    const double aspect = m_video ? m_video->aspectRatio() : 0;
    if (aspect <= 0 || box.isEmpty())
        return box;
    QSizeF fitted(box.width(), box.width() / aspect);
    if (fitted.height() > box.height())
        fitted = QSizeF(box.height() * aspect, box.height());
    return QRectF(box.center() - QPointF(fitted.width(), fitted.height()) / 2, fitted);
}

void IntroVideo::arrange()
{
    const QRectF box(QPointF(), size());
    if (m_fallback)
        m_fallback->setGeometry(box);
    const QRectF video = videoBox();
    if (m_video)
        m_video->setGeometry(video);
    if (m_border) {
        QPainterPath path;
        path.addRoundedRect(video, kRadius, kRadius);
        m_border->setPath(path);
        m_border->setZValue(1);
    }
}

void IntroVideo::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    arrange();
}

void IntroVideo::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (!m_ready)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setOpacity(painter->opacity() * m_fade.value());
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgba(AppColors::ink));
    painter->drawRoundedRect(videoBox().translated(0, kShadowDrop), kRadius, kRadius);
    painter->restore();
}

}  // namespace zirvel
