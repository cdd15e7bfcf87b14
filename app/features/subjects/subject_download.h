#pragma once
// Pack subjects (content downloaded on first use): the question whether a subject still needs
// its download, the page that downloads it (size, progress, failures, retry, leaving), the
// helper that shows that page before a switch, and the guard of the content routes.
#include "app/core/content/subject_pack_service.h"
#include "app/core/subjects/subject.h"
#include "platform/state/container.h"
#include "platform/state/subscription.h"
#include "platform/time/clock.h"

#include <QCoroTask>
#include <QGraphicsWidget>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace platform::router {
class Router;
}
namespace platform::ui {
class ScrollView;
}

namespace zirvel {

// The amounts the page shows: after a retry the new job fetches only what is missing, so its
// amounts are laid over the first total seen.
struct ShownAmounts {
    qint64 received = 0;
    qint64 total = 0;
};
ShownAmounts shownAmounts(const PackProgress& last, std::optional<qint64> baseTotal);
int shownPercent(bool finished, ShownAmounts amounts);
// Whole MiB, rounded up.
qint64 sizeInMegabytes(qint64 bytes);

struct DownloadTexts {
    QString title;  // translated
    QString sub;    // translated
    bool bar = true;
    bool retry = false;
    std::optional<QString> leave;  // none once finished
};
DownloadTexts downloadTexts(const Subject& subject, PackTier tier, bool packInstalled,
                            const PackProgress& last, ShownAmounts amounts, bool finished);

class SubjectDownloadView : public QGraphicsWidget {
    Q_OBJECT
public:
    SubjectDownloadView(platform::state::ProviderContainer& container, Subject subject,
                        PackTier tier, std::function<void()> onDone, std::function<void()> onCancel,
                        bool startsUnavailable = false, QGraphicsItem* parent = nullptr);
    ~SubjectDownloadView() override;

    const PackProgress& lastProgress() const { return m_last; }
    std::optional<qint64> baseTotal() const { return m_baseTotal; }
    bool finished() const { return m_finished; }
    ShownAmounts amounts() const { return shownAmounts(m_last, m_baseTotal); }

    // Starts (again): the retry button.
    void start();
    // Leaves: stops a foreground job after its current file, then runs on-cancel.
    void cancel();

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void onProgress(const PackProgress& progress);
    void rebuild();
    void layoutPage();

    platform::state::ContainerHandle m_container;
    Subject m_subject;
    PackTier m_tier;
    std::function<void()> m_onDone;
    std::function<void()> m_onCancel;
    std::shared_ptr<SubjectPackJob> m_job;
    platform::state::Subscription m_jobSub;
    PackProgress m_last;
    std::optional<qint64> m_baseTotal;
    bool m_finished = false;
    platform::time::Timer m_closeTimer;
    QGraphicsWidget* m_background = nullptr;
    QList<QGraphicsWidget*> m_blobs;
    platform::ui::ScrollView* m_scroll = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// True when the subject's pack content is not on the device (never for a subject without one).
bool subjectNeedsDownload(platform::state::ProviderContainer& container, const Subject& subject);
// Shows the download page above every route until the content is there; true when it is.
QCoro::Task<bool> ensureSubjectReady(platform::router::Router* router,
                                     platform::state::ProviderContainer& container, Subject subject,
                                     PackTier tier = PackTier::free);
// At the first home build: resumes the remembered subject's download; true when it dealt with one.
QCoro::Task<bool> resumeSavedSubject(platform::router::Router* router,
                                     platform::state::ProviderContainer& container);

// Shows the download page in place of the screen until the content's subject pack is complete.
class SubjectFilesGuard : public QGraphicsWidget {
    Q_OBJECT
public:
    SubjectFilesGuard(PackContentKind kind, QString contentId, QGraphicsWidget* child, bool inExam,
                      platform::state::ProviderContainer& container,
                      platform::router::Router* router, QGraphicsItem* parent = nullptr);
    ~SubjectFilesGuard() override;
    // The download page while one shows, else nullptr.
    SubjectDownloadView* downloadView() const;
    QGraphicsWidget* child() const { return m_child; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void update();

    PackContentKind m_kind;
    QString m_contentId;
    QPointer<QGraphicsWidget> m_child;
    bool m_inExam;
    platform::state::ContainerHandle m_container;
    QPointer<platform::router::Router> m_router;
    QPointer<QGraphicsWidget> m_page;
    QString m_pageKey;
    platform::state::Subscription m_revision;
};

}  // namespace zirvel
