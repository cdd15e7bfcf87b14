#pragma once
// The glossary's own search: an index of every term's written forms built once per loaded
// glossary, a scorer that matches a typed text against a term's headword, its other spellings
// and its definition, and the filter run of the glossary page (text, level, group and the
// viewer's minimum age).
#include "app/data/catalogue/catalogue_visibility.h"
#include "app/data/glossary/bio_glossary.h"

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zirvel::glossary {

enum class GlossaryMatchVia { term, variant, definition };

struct GlossaryHit {
    const GlossaryTerm* term = nullptr;
    int score = 0;
    GlossaryMatchVia via = GlossaryMatchVia::term;
    QString variant;  // the matched spelling, for variant hits
};

struct GlossaryFilter {
    QString query;
    std::optional<GlossaryLevel> level;
    std::optional<int> group;
    std::optional<MinAgeViewer> viewer;
    bool hasQuery() const;
    bool operator==(const GlossaryFilter&) const = default;
};

struct GlossaryResult {
    std::vector<GlossaryHit> hits;
    int total = 0;                        // hits of every level
    std::map<GlossaryLevel, int> byLevel;  // before the level filter; absent levels have none
    int count(GlossaryLevel level) const;
};

class GlossarySearchIndex {
public:
    explicit GlossarySearchIndex(std::shared_ptr<const BioGlossary> glossary);
    ~GlossarySearchIndex();
    GlossarySearchIndex(const GlossarySearchIndex&) = delete;
    GlossarySearchIndex& operator=(const GlossarySearchIndex&) = delete;

    const BioGlossary& glossary() const { return *m_glossary; }
    // Hits of the admitted terms, best first; equal scores in alphabetical order. Empty when the
    // text folds to nothing.
    std::vector<GlossaryHit> search(const QString& text,
                                    const std::function<bool(const GlossaryTerm&)>& accept) const;

    struct Indexed;

private:
    std::shared_ptr<const BioGlossary> m_glossary;
    std::vector<Indexed> m_items;
};

bool glossaryTermVisible(const GlossaryTerm& term, const std::optional<MinAgeViewer>& viewer);
GlossaryResult runGlossaryFilter(const GlossarySearchIndex& index, const GlossaryFilter& filter);

}  // namespace zirvel::glossary
