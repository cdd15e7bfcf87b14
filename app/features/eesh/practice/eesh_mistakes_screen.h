#pragma once
// The missed-task notebook: the tasks answered wrongly, in the server's three review buckets, and
// a review of today's tasks one after another in the solve view, each answer graded by the server.
#include "app/data/models/eesh_catalog.h"
#include "app/features/eesh/common/eesh_screen.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class QGraphicsWidget;

namespace zirvel {

struct Group;

class EeshMistakesScreen : public EeshScreen {
    Q_OBJECT
public:
    EeshMistakesScreen(platform::state::ProviderContainer& container, platform::router::Router* router,
                       QGraphicsItem* parent = nullptr);

    int tab() const { return m_tab; }
    void selectTab(int tab);
    // Begins a review of `entries` from `start`; an empty list does nothing.
    void startReview(const std::vector<EeshMistake>& entries, std::size_t start = 0);
    void endReview();
    bool reviewing() const { return m_queue.has_value(); }
    const std::vector<EeshMistake>* queue() const { return m_queue ? &*m_queue : nullptr; }
    std::size_t position() const { return m_position; }
    int correct() const { return m_correct; }
    // The solve view's next step (tests drive the review through it).
    void next();
    void counted(bool correct);

private:
    void build(platform::state::Consumer& c) override;
    QGraphicsWidget* buildContent(QSizeF size) override;
    QGraphicsWidget* buildBrowse(double width);
    QGraphicsWidget* buildReview(double width);
    QGraphicsWidget* buildRow(const EeshMistake& m, const QString& bucket, std::size_t index);

    int m_tab = 0;
    std::optional<std::vector<EeshMistake>> m_queue;
    std::size_t m_position = 0;
    int m_correct = 0;
    std::optional<EeshMistakes> m_today;
    std::optional<EeshMistakes> m_selected;
    std::exception_ptr m_selectedError;
    std::vector<Group> m_groups;
};

QGraphicsWidget* makeEeshMistakesScreen(platform::state::ProviderContainer& container,
                                        platform::router::Router* router);

}  // namespace zirvel
