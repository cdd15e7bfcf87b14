#pragma once
// The biology glossary at "/glossary" (query "t": a term to select and scroll to): a search
// field, level and group chips, the alphabetical list with letter headers, and the term's detail
// beside the list on wide windows or as a page over it on narrow ones.
#include "app/data/glossary/bio_glossary_repository.h"
#include "app/features/glossary/glossary_items.h"
#include "app/features/simulators/sim_shell.h"

#include <QSet>
#include <optional>

namespace platform::ui {
class LazyList;
class ScrollEdgeFade;
class LineInput;
class Slot;
}  // namespace platform::ui

namespace zirvel {

class GlossaryScreen : public SimShellPage {
    Q_OBJECT
public:
    GlossaryScreen(SimShell shell, std::optional<QString> initialTermId,
                   QGraphicsItem* parent = nullptr);
    ~GlossaryScreen() override;

    // For tests: the state the page acts on.
    platform::ui::LazyList* list() const { return m_list; }
    platform::ui::LineInput* searchField() const { return m_search; }
    std::optional<QString> selectedId() const { return m_selectedId; }
    bool isWide() const { return m_wide; }
    bool detailIsPage() const;
    const glossary::GlossaryResult& result() const { return m_result; }
    int revealSteps() const { return m_reveal ? m_reveal->steps : m_lastRevealSteps; }
    bool revealPending() const { return m_reveal.has_value(); }

    void pick(const QString& id);
    void follow(const QString& id);
    void closeDetail();
    void setLevel(std::optional<glossary::GlossaryLevel> level);
    void setGroup(std::optional<int> group);
    void clearFilters();

protected:
    void arrange(const QRectF& content) override;

private:
    void build(platform::state::Consumer& consumer);
    void refilter();
    void rebuildList();
    void rebuildDetail();
    void relayoutBody();
    void applyInitial();
    void revealStep();
    void scrollListToTop();
    const glossary::GlossaryTerm* selectedTerm() const;
    QGraphicsWidget* makeFilters();
    QGraphicsWidget* makeRow(const glossary::GlossaryHit& hit);
    QGraphicsWidget* makeDetail(const glossary::GlossaryTerm& term);
    QGraphicsWidget* makeTermBody(const glossary::GlossaryTerm& term, bool inSense);

    std::optional<QString> m_initialTermId;
    glossary::BioGlossaryDataPtr m_data;
    QString m_error;
    std::optional<MinAgeViewer> m_viewer;
    std::optional<QSet<QString>> m_liveTopics;

    QString m_query;
    std::optional<glossary::GlossaryLevel> m_level;
    std::optional<int> m_group;
    std::optional<QString> m_selectedId;
    QStringList m_backStack;
    glossary::GlossaryResult m_result;
    std::vector<GlossaryItem> m_items;
    std::optional<GlossaryReveal> m_reveal;
    QString m_revealId;
    int m_lastRevealSteps = 0;
    bool m_wide = false;
    bool m_compact = false;
    bool m_built = false;

    platform::ui::LayoutBox* m_root = nullptr;
    platform::ui::LineInput* m_search = nullptr;
    QGraphicsWidget* m_topBar = nullptr;
    // Holds the kicker above the title; empty when compact.
    platform::ui::Slot* m_kicker = nullptr;
    platform::ui::Slot* m_body = nullptr;
    platform::ui::LazyList* m_list = nullptr;
    platform::ui::ScrollEdgeFade* m_listFade = nullptr;
    platform::ui::Slot* m_detail = nullptr;
    int m_backHandler = 0;
};

QGraphicsWidget* makeGlossaryScreen(SimShell shell, std::optional<QString> initialTermId);

}  // namespace zirvel
