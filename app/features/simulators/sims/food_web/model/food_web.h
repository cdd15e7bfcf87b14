#pragma once
// Who eats whom among a few species: the species record, the web with its queries (prey,
// eaters, order, trophic levels, chains, soundness) and the built-in steppe web. An edge runs
// from the eaten species to its eater, the way energy flows.
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <boost/json/value.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel::foodweb {

enum class FwRole { producer, consumer, decomposer };

struct FwSpecies {
    QString id;
    QString name;
    QString shortName;
    FwRole role = FwRole::consumer;
};

using FwEdge = std::pair<QString, QString>;  // prey, eater

class FwWeb {
public:
    FwWeb(std::vector<FwSpecies> species, std::vector<FwEdge> edges);

    const std::vector<FwSpecies>& species() const { return m_species; }
    const std::vector<FwEdge>& edges() const { return m_edges; }
    // Species that take part in order, levels and chains: all but decomposers, in list order.
    std::vector<FwSpecies> members() const;

    // Throws std::out_of_range for an id the web does not hold.
    const FwSpecies& byId(const QString& id) const;
    bool has(const QString& id) const { return m_byId.contains(id); }
    QStringList preyOf(const QString& id) const;
    QStringList eatersOf(const QString& id, const QSet<QString>& absent = {}) const;
    std::optional<QStringList> topologicalOrder() const;
    // Author-facing problems in a fixed order; empty when the web is sound.
    QStringList validate() const;
    std::vector<QStringList> chains(const QSet<QString>& absent = {}) const;
    QStringList longestChain() const;
    // Member id → trophic level: one more than the longest path from a producer, 0 for a member
    // no producer reaches (every member when the web has a loop).
    QHash<QString, int> levels() const;

    // Reads {"nodes": [...], "edges": [[prey, eater], ...]}; a built-in species of the same id
    // fills what a node leaves open. Throws std::invalid_argument on a "nodes"/"edges" value that
    // is no list, or a "label"/"role" that is no text.
    static FwWeb fromArrowMap(const boost::json::object& map);

private:
    std::vector<FwSpecies> m_species;
    std::vector<FwEdge> m_edges;
    QHash<QString, FwSpecies> m_byId;
};

const std::vector<FwSpecies>& kFwSpecies();
const std::vector<FwEdge>& kFwEdges();
const FwWeb& kFwSteppe();
const FwSpecies* builtinSpecies(const QString& id);

QString fwLevelName(int level);

}  // namespace zirvel::foodweb
