#pragma once
// The app-wide search at "/search" (query "scope": "sim", "group" or "topic" puts that section
// first): page shortcuts while nothing is typed, ranked sections of hits while typing, and
// opening a hit, switching the current subject first when it belongs to another one.
#include "app/core/search/global_search.h"
#include "app/data/search/search_pages.h"
#include "app/features/simulators/sim_shell.h"
#include "app/state/search/search_index_provider.h"

#include <QCoroTask>
#include <QSet>
#include <optional>

namespace platform::ui {
class LineInput;
class Slot;
}  // namespace platform::ui

namespace zirvel {

std::optional<search::SearchKind> searchScopeOf(const std::optional<QString>& scope);

// Whether an entry's named icon ("translate", "quiz", …) has a picture: a drawn line icon where
// the kit has one, else an emoji of the same meaning.
bool searchIconKnown(const QString& name);

class SearchScreen : public SimShellPage {
    Q_OBJECT
public:
    SearchScreen(SimShell shell, std::optional<search::SearchKind> scope,
                 QGraphicsItem* parent = nullptr);
    ~SearchScreen() override;

    platform::ui::LineInput* field() const { return m_field; }
    const std::vector<search::SearchSection>& sections() const { return m_sections; }
    bool expanded(search::SearchKind kind) const { return m_expanded.contains(int(kind)); }
    void expand(search::SearchKind kind);
    // Opens an entry as a tap on its row does; completes when it has acted.
    QCoro::Task<void> open(const search::SearchEntry& entry);
    bool visible(const search::SearchEntry& entry) const;

private:
    void build(platform::state::Consumer& consumer);
    void rebuildBody();
    QGraphicsWidget* makeShortcuts();
    QGraphicsWidget* makeResults();
    QGraphicsWidget* makeEmpty();
    QGraphicsWidget* makeRow(const search::SearchEntry& entry);

    std::optional<search::SearchKind> m_scope;
    SearchIndexPtr m_index;
    QString m_error;
    bool m_loading = true;
    search::SearchViewer m_viewer;
    QString m_lastText;
    QSet<int> m_expanded;
    std::vector<search::SearchSection> m_sections;
    platform::ui::LineInput* m_field = nullptr;
    platform::ui::Slot* m_body = nullptr;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

QGraphicsWidget* makeSearchScreen(SimShell shell, std::optional<QString> scope);

}  // namespace zirvel
