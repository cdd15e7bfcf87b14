#pragma once
// The landing page of exam practice: what to do next (an unfinished attempt, the plan or an
// overview of the papers), the readiness, the teacher's assignment, the four ways to practise,
// the missed-task notebook and the weekly contest.
#include "app/core/subjects/subject.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/models/eesh_catalog.h"
#include "app/data/repositories/eesh_repository.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel {

class PaperCard;
class FitText;

// One way to practise: an icon tile, the title and the subtitle; below 200 wide only the title
// and the short subtitle.
class EeshHubModeCard : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    enum class Glyph { timer, shuffle, bolt, science };
    struct Params {
        QString key;
        QString title;
        QString subtitle;
        QString compactSubtitle;
        Glyph glyph = Glyph::timer;
        quint32 tile = 0;
        quint32 accent = 0;
        std::function<void()> onTap;  // none: disabled
    };
    explicit EeshHubModeCard(Params params, QGraphicsItem* parent = nullptr);
    bool compact() const { return m_compact; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    PaperCard* m_full;
    PaperCard* m_short;
    bool m_compact = false;
};

// The mini paper's year question: "Бүх оноос" gives 0, a year pill its year, the close pill none.
// A pill also counts the tasks the paper will hold where `catalog` says.
QGraphicsWidget* eeshMiniYearPanel(const std::vector<int>& years,
                                   std::function<void(std::optional<int>)> done,
                                   const EeshCatalog* catalog = nullptr);

class EeshHubScreen : public EeshScreen {
    Q_OBJECT
public:
    // How the hub starts an attempt; the app's start flow unless a test replaces it.
    using Starter = std::function<void(QGraphicsWidget* view, platform::state::ProviderContainer&,
                                       platform::router::Router*, EeshStartRequest,
                                       std::function<void(bool)> setBusy)>;

    EeshHubScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                  std::optional<QString> assignment = std::nullopt, QGraphicsItem* parent = nullptr);

    void setStarter(Starter starter) { m_starter = std::move(starter); }
    bool busy() const { return m_busy; }
    void setBusy(bool busy);
    // The mini dialog's answer: none starts nothing, 0 all years, else that year.
    void miniChosen(std::optional<int> year);

private:
    void build(platform::state::Consumer& c) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    void maybeAutoStart();
    void startAssignment(const EeshAssignment& assignment);
    void random();
    void mini();
    void start(EeshStartRequest request);
    QGraphicsWidget* buildBody(QSizeF size);
    QGraphicsWidget* buildLeft();
    QGraphicsWidget* buildRight();

    std::optional<QString> m_assignment;
    Starter m_starter;
    bool m_busy = false;
    bool m_autoStarted = false;

    Subject m_subject;
    QDateTime m_now;
    std::optional<EeshCatalog> m_catalog;
    std::exception_ptr m_catalogError;
    std::optional<EeshProgress> m_progress;
    std::optional<int> m_dueToday;
    std::optional<EeshPlan> m_plan;
    std::optional<EeshContestCurrent> m_contest;
    bool m_contestFailed = false;
    bool m_assignmentsSettled = false;
    std::vector<EeshAssignment> m_assignments;
    std::vector<Group> m_groups;

};

QGraphicsWidget* makeEeshHubScreen(platform::state::ProviderContainer& container,
                                   platform::router::Router* router,
                                   std::optional<QString> assignment);

}  // namespace zirvel
