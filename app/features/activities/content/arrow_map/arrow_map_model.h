#pragma once
// The arrow map: a small diagram of nodes joined by arrows, some node labels to place from a
// tray of chips and some arrows whose direction, sign or label the learner sets. The content
// reader, its checks for authors, the learner's answers and what makes each answer right.
#include "app/features/simulators/sims/food_web/model/food_web.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <map>
#include <optional>
#include <vector>

namespace zirvel {

enum class AmLayout { cycle, chain, flow };
enum class AmAsk { none, dir, sign, label };
enum class AmStart { none, fwd, back };

struct AmNode {
    QString id;
    QString label;
    bool ask = false;
    std::optional<QString> fig;
    std::optional<double> col;
    std::optional<double> row;
    std::optional<QString> role;
};

struct AmEdge {
    QString from;
    QString to;  // the arrowhead's end
    AmAsk ask = AmAsk::none;
    QString sign;  // "+", "−" or empty
    QString label;
    AmStart start = AmStart::none;
    bool dash = false;
    double bend = 0;
};

struct AmItem {
    bool isNode = false;
    int index = 0;
    friend bool operator==(const AmItem&, const AmItem&) = default;
};
inline size_t qHash(const AmItem& item, size_t seed = 0)
{
    return ::qHash(item.index * 2 + (item.isNode ? 1 : 0), seed);
}

// The learner's answers. Every asked item has its key from the start; no value is unanswered.
struct ArrowMapState {
    std::map<int, std::optional<int>> nodeChips;   // node index → chip index
    std::map<int, std::optional<int>> labelChips;  // arrow index → chip index
    std::map<int, std::optional<QString>> dirs;    // arrow index → id the head points at
    std::map<int, std::optional<QString>> signs;   // arrow index → "+" or "−"

    // Takes the chip off whatever slot holds it.
    void lift(int chip);
    void placeNode(int nodeIndex, int chip);
    void placeEdge(int edgeIndex, int chip);
    bool chipUsed(int chip) const;
};

class ArrowMapDef {
public:
    // Null when the content has any problem for authors.
    static std::optional<ArrowMapDef> tryParse(const boost::json::object& map);
    // Content the checks accepted; throws on content they would refuse.
    static ArrowMapDef parse(const boost::json::object& map);
    static std::optional<AmEdge> readEdge(const boost::json::value& value);
    static AmLayout layoutOf(const boost::json::object& map);

    AmLayout layout = AmLayout::chain;
    std::vector<AmNode> nodes;
    std::vector<AmEdge> edges;
    QString meaning;
    QString center;
    bool food = false;
    QStringList extra;
    QStringList explain;

    int nodeIndex(const QString& id) const;
    // The id must be one of the map's.
    const AmNode& node(const QString& id) const;
    QStringList chips() const;
    std::vector<AmItem> items() const;
    bool hasTray() const { return !chips().isEmpty(); }

    ArrowMapState initialState() const;
    bool itemCorrect(const AmItem& item, const ArrowMapState& state) const;
    std::vector<AmItem> wrongItems(const ArrowMapState& state) const;
    bool allCorrect(const ArrowMapState& state) const;
    int correctCount(const ArrowMapState& state) const;

    foodweb::FwWeb foodWeb() const;
    // "A → B → C" from the labels of the longest food chain; empty outside food maps and when
    // the web has fewer than two chains.
    QString longestChainText() const;
};

// "+" for "+", "−" for "-", "−" or "–", empty for anything else.
QString amSign(const QString& text);
QString amNorm(const QString& text);

// Problems an author must fix, in check order; empty when the content can be played.
QStringList validateArrowMapContent(const boost::json::object& map);

}  // namespace zirvel
