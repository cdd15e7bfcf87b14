#pragma once
// The playground: exam tasks served one at a time by the server, optionally within one year and
// one chapter, each answered in the solve view and checked by the server; no timer, no paper.
#include "app/data/models/eesh_attempt.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/eesh/common/eesh_screen.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <optional>

namespace zirvel {

class EeshPlaygroundScreen : public EeshScreen {
    Q_OBJECT
public:
    EeshPlaygroundScreen(std::optional<int> year, std::optional<QString> chapter,
                         platform::state::ProviderContainer& container, platform::router::Router* router,
                         QGraphicsItem* parent = nullptr);

    // Fetches the next task; nothing while a fetch runs.
    void next();
    // The year and chapter dialogs.
    void pickYear();
    void pickChapter();
    // A filter chosen (0 or "" clear it): the next task is fetched, also when it did not change.
    void chooseYear(int year);
    void chooseChapter(const QString& chapter);
    const std::optional<int>& year() const { return m_year; }
    const std::optional<QString>& chapter() const { return m_chapter; }
    bool loading() const { return m_loading; }
    int served() const { return m_served; }
    int today() const { return m_today; }
    const std::optional<EeshTask>& task() const { return m_task; }

private:
    QCoro::Task<void> fetch();
    QString chapterPillLabel() const;
    QString todayText() const;
    QGraphicsWidget* buildContent(QSizeF size) override;

    // Keep the choices' sources loaded while the page is open.
    platform::state::Subscription m_groupsKeep;
    platform::state::Subscription m_catalogKeep;
    std::optional<int> m_year;
    std::optional<QString> m_chapter;
    std::optional<EeshTask> m_task;
    bool m_loading = true;
    bool m_empty = false;
    std::exception_ptr m_error;
    int m_today = 0;
    int m_served = 0;
    int m_fetches = 0;
    QString m_shownChapterLabel;
    QPointer<FitText> m_todayText;  // the today chip's count
};

QGraphicsWidget* makeEeshPlaygroundScreen(std::optional<int> year, std::optional<QString> chapter,
                                          platform::state::ProviderContainer& container,
                                          platform::router::Router* router);

}  // namespace zirvel
