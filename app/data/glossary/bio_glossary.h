#pragma once
// The biology glossary: its terms with definitions, levels, minimum ages, the topics that teach
// them, related terms and other spellings, read from the glossary file and checked against the
// biology topics and groups files. Terms are kept in Mongolian alphabetical order; content
// problems are corrected while reading and kept as (translated) warnings, never shown.
#include "app/core/search/mn_order.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::glossary {

enum class GlossaryLevel { basic, medium, advanced };
inline constexpr GlossaryLevel kGlossaryLevels[] = {GlossaryLevel::basic, GlossaryLevel::medium,
                                                    GlossaryLevel::advanced};
// "S", "D" or "G", as in the glossary file.
QString levelCode(GlossaryLevel level);
// The Mongolian source label; screens translate it.
QString levelLabel(GlossaryLevel level);

// (group number, topic number) of an id "bio-topic-<group>-<number>".
std::optional<std::pair<int, int>> parseBioTopicId(const QString& id);

struct GlossaryTerm {
    QString id;
    QString term;
    QString definition;
    GlossaryLevel level = GlossaryLevel::medium;
    QStringList topics;
    QStringList see;
    QStringList also;
    std::optional<int> minAge;
    // Computed from the fields above.
    QString headword;                  // the term without its trailing "(qualifier)"
    std::optional<QString> qualifier;  // the text in those brackets, trimmed
    search::MnSortKey sortKey;
    QString letter;
    std::vector<int> groupNumbers;     // of the well-formed topic ids, in order

    static GlossaryTerm make(QString id, QString term, QString definition, GlossaryLevel level,
                             QStringList topics, QStringList see, QStringList also,
                             std::optional<int> minAge, bool latinGlossary);
    QString debugText() const;
};

struct GlossaryTopic {
    QString id;
    QString title;
    std::optional<QString> slug;
    int groupNumber = 0;
    int number = 0;
    // "3.12" for bio-topic-3-12.
    QString code() const;
};

struct GlossaryGroup {
    QString id;
    int order = 0;
    QString title;
    std::optional<int> minAge;
};

class BioGlossary {
public:
    // Throws DataFormatError when one of the texts is not JSON; corrects every other problem.
    static BioGlossary parse(const QString& glossaryText,
                             const std::optional<QString>& groupsText = std::nullopt,
                             const std::optional<QString>& topicsText = std::nullopt);

    const std::vector<GlossaryTerm>& terms() const { return m_terms; }
    const GlossaryTerm* find(const QString& id) const;
    const std::map<QString, GlossaryTopic>& topics() const { return m_topics; }
    const std::map<int, GlossaryGroup>& groups() const { return m_groups; }
    const QStringList& warnings() const { return m_warnings; }
    bool isLatin() const { return m_latin; }
    bool isEmpty() const { return m_terms.empty(); }

    // "3.12 <title>", or "Сэдэв 3.12" when the topic has no title here, or the id itself.
    QString topicLabel(const QString& topicId) const;
    // The terms sharing the term's headword (it included), in glossary order.
    std::vector<const GlossaryTerm*> sensesOf(const GlossaryTerm& term) const;
    // Position of a term in terms(), or -1.
    qsizetype indexOf(const QString& id) const { return m_byId.value(id, -1); }

private:
    std::vector<GlossaryTerm> m_terms;
    QHash<QString, qsizetype> m_byId;
    std::map<QString, GlossaryTopic> m_topics;
    std::map<int, GlossaryGroup> m_groups;
    QHash<QString, std::vector<qsizetype>> m_senses;  // lower-cased headword → positions
    QStringList m_warnings;
    bool m_latin = false;
};

}  // namespace zirvel::glossary
