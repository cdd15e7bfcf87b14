#include "app/features/activities/content/arrow_map/arrow_map_model.h"

#include "app/core/json/json_text.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/activities/content/bio_kit/bio_activity_kit_numbers.h"
#include "platform/ui/text/unicode.h"

#include <QSet>
#include <cmath>
#include <stdexcept>

namespace zirvel {

namespace json = boost::json;
using foodweb::FwWeb;

namespace {

const json::value* field(const json::object& o, std::string_view key)
{
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &it->value();
}

QString textOf(const json::object& o, std::string_view key)
{
    return biokit::bioStr(field(o, key));
}

bool isTrue(const json::object& o, std::string_view key)
{
    const json::value* v = field(o, key);
    return v && v->is_bool() && v->get_bool();
}

std::optional<double> finite(const json::value* v)
{
    if (!v || !v->is_number())
        return std::nullopt;
    const double d = v->to_number<double>();
    return std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

std::optional<QString> nonEmpty(const QString& s)
{
    return s.isEmpty() ? std::nullopt : std::optional<QString>(s);
}

// Content-author messages: read by authors only, so their templates stay out of the tables.
QString msg(const char* source, const QStringList& args = {})
{
    return trArgs(QString::fromUtf8(source), args);
}

constexpr int kMaxNodes = 8;
constexpr int kMaxLabel = 27;
constexpr int kMaxEdgeLabel = 26;
constexpr int kMaxChips = 8;
constexpr double kMaxBend = 0.6;

}  // namespace

QString amSign(const QString& text)
{
    const QString t = text.trimmed();
    if (t == u"+")
        return QStringLiteral("+");
    if (t == u"-" || t == u"\u2212" || t == u"\u2013")
        return QStringLiteral("\u2212");
    return {};
}

QString amNorm(const QString& text)
{
    return platform::ui::normalizeAnswer(text);
}

AmLayout ArrowMapDef::layoutOf(const json::object& map)
{
    const QString l = textOf(map, "layout");
    if (l == u"cycle")
        return AmLayout::cycle;
    if (l == u"chain")
        return AmLayout::chain;
    if (l == u"flow")
        return AmLayout::flow;
    const json::value* e = field(map, "edges");
    return e && e->is_array() ? AmLayout::flow : AmLayout::chain;
}

std::optional<AmEdge> ArrowMapDef::readEdge(const json::value& value)
{
    AmEdge e;
    if (value.is_array()) {
        const json::array& a = value.get_array();
        if (a.size() != 2)
            return std::nullopt;
        e.from = biokit::bioStr(&a[0]);
        e.to = biokit::bioStr(&a[1]);
        return e;
    }
    if (!value.is_object())
        return std::nullopt;
    const json::object& o = value.get_object();
    const QString ask = textOf(o, "ask");
    if (ask.isEmpty())
        e.ask = AmAsk::none;
    else if (ask == u"dir")
        e.ask = AmAsk::dir;
    else if (ask == u"sign")
        e.ask = AmAsk::sign;
    else if (ask == u"label")
        e.ask = AmAsk::label;
    else
        return std::nullopt;
    const QString start = textOf(o, "start");
    if (start.isEmpty() || start == u"none")
        e.start = AmStart::none;
    else if (start == u"fwd")
        e.start = AmStart::fwd;
    else if (start == u"back")
        e.start = AmStart::back;
    else
        return std::nullopt;
    e.from = textOf(o, "from");
    e.to = textOf(o, "to");
    e.sign = amSign(textOf(o, "sign"));
    e.label = textOf(o, "label");
    e.dash = isTrue(o, "dash");
    e.bend = finite(field(o, "bend")).value_or(0.0);
    return e;
}

ArrowMapDef ArrowMapDef::parse(const json::object& map)
{
    ArrowMapDef def;
    const json::value* nodes = field(map, "nodes");
    if (!nodes || !nodes->is_array())
        throw std::invalid_argument("arrow map: nodes is no list");
    for (const json::value& v : nodes->get_array()) {
        const json::object& o = v.as_object();
        AmNode n;
        n.id = textOf(o, "id");
        n.label = textOf(o, "label");
        n.ask = isTrue(o, "ask");
        n.fig = nonEmpty(textOf(o, "fig"));
        const json::value* at = field(o, "at");
        if (at && at->is_array() && at->get_array().size() == 2) {
            n.col = finite(&at->get_array()[0]);
            n.row = finite(&at->get_array()[1]);
        }
        n.role = nonEmpty(textOf(o, "role"));
        def.nodes.push_back(std::move(n));
    }
    def.layout = layoutOf(map);
    const json::value* edges = field(map, "edges");
    if (edges && edges->is_array()) {
        for (const json::value& v : edges->get_array()) {
            auto e = readEdge(v);
            if (!e)
                throw std::invalid_argument("arrow map: unreadable edge");
            def.edges.push_back(std::move(*e));
        }
    } else {
        const int n = int(def.nodes.size());
        for (int i = 0; i + 1 < n; ++i)
            def.edges.push_back({.from = def.nodes[i].id, .to = def.nodes[i + 1].id});
        if (def.layout == AmLayout::cycle && n > 0)
            def.edges.push_back({.from = def.nodes[n - 1].id, .to = def.nodes[0].id});
    }
    def.meaning = textOf(map, "meaning");
    def.center = textOf(map, "center");
    def.food = isTrue(map, "food");
    if (const json::value* x = field(map, "extra"); x && x->is_array())
        for (const json::value& v : x->get_array())
            def.extra << biokit::bioStr(&v);
    if (const json::value* x = field(map, "explain")) {
        if (x->is_string()) {
            if (const QString t = biokit::bioStr(x); !t.isEmpty())
                def.explain << t;
        } else if (x->is_array()) {
            for (const json::value& v : x->get_array())
                if (v.is_string() || v.is_number())
                    if (const QString t = biokit::bioStr(&v); !t.isEmpty())
                        def.explain << t;
        }
    }
    return def;
}

int ArrowMapDef::nodeIndex(const QString& id) const
{
    for (int i = 0; i < int(nodes.size()); ++i)
        if (nodes[i].id == id)
            return i;
    return -1;
}

const AmNode& ArrowMapDef::node(const QString& id) const
{
    const int i = nodeIndex(id);
    if (i < 0)
        throw std::out_of_range("arrow map: unknown node " + id.toStdString());
    return nodes[i];
}

QStringList ArrowMapDef::chips() const
{
    QStringList out;
    for (const AmNode& n : nodes)
        if (n.ask)
            out << n.label;
    for (const AmEdge& e : edges)
        if (e.ask == AmAsk::label)
            out << e.label;
    out << extra;
    return out;
}

std::vector<AmItem> ArrowMapDef::items() const
{
    std::vector<AmItem> out;
    for (int i = 0; i < int(nodes.size()); ++i)
        if (nodes[i].ask)
            out.push_back({true, i});
    for (int i = 0; i < int(edges.size()); ++i)
        if (edges[i].ask != AmAsk::none)
            out.push_back({false, i});
    return out;
}

ArrowMapState ArrowMapDef::initialState() const
{
    ArrowMapState s;
    for (int i = 0; i < int(nodes.size()); ++i)
        if (nodes[i].ask)
            s.nodeChips[i] = std::nullopt;
    for (int i = 0; i < int(edges.size()); ++i) {
        const AmEdge& e = edges[i];
        switch (e.ask) {
        case AmAsk::none:
            break;
        case AmAsk::label:
            s.labelChips[i] = std::nullopt;
            break;
        case AmAsk::sign:
            s.signs[i] = std::nullopt;
            break;
        case AmAsk::dir:
            s.dirs[i] = e.start == AmStart::fwd    ? std::optional<QString>(e.to)
                        : e.start == AmStart::back ? std::optional<QString>(e.from)
                                                   : std::nullopt;
            break;
        }
    }
    return s;
}

bool ArrowMapDef::itemCorrect(const AmItem& item, const ArrowMapState& state) const
{
    const QStringList tray = chips();
    auto chipMatches = [&](const std::map<int, std::optional<int>>& slots, const QString& want) {
        const auto it = slots.find(item.index);
        if (it == slots.end() || !it->second || *it->second < 0 || *it->second >= tray.size())
            return false;
        return amNorm(tray[*it->second]) == amNorm(want);
    };
    if (item.isNode)
        return chipMatches(state.nodeChips, nodes.at(item.index).label);
    const AmEdge& e = edges.at(item.index);
    switch (e.ask) {
    case AmAsk::none:
        return true;
    case AmAsk::dir: {
        const auto it = state.dirs.find(item.index);
        return it != state.dirs.end() && it->second == e.to;
    }
    case AmAsk::sign: {
        const auto it = state.signs.find(item.index);
        return it != state.signs.end() && it->second == e.sign;
    }
    case AmAsk::label:
        return chipMatches(state.labelChips, e.label);
    }
    return false;
}

std::vector<AmItem> ArrowMapDef::wrongItems(const ArrowMapState& state) const
{
    std::vector<AmItem> out;
    for (const AmItem& item : items())
        if (!itemCorrect(item, state))
            out.push_back(item);
    return out;
}

bool ArrowMapDef::allCorrect(const ArrowMapState& state) const
{
    return wrongItems(state).empty();
}

int ArrowMapDef::correctCount(const ArrowMapState& state) const
{
    int n = 0;
    for (const AmItem& item : items())
        n += itemCorrect(item, state) ? 1 : 0;
    return n;
}

FwWeb ArrowMapDef::foodWeb() const
{
    json::object map;
    json::array ns, es;
    for (const AmNode& n : nodes) {
        json::object o{{"id", jsonf::jstr(n.id)}, {"label", jsonf::jstr(n.label)}};
        if (n.role)
            o["role"] = jsonf::jstr(*n.role);
        ns.push_back(std::move(o));
    }
    for (const AmEdge& e : edges)
        es.push_back(json::array{jsonf::jstr(e.from), jsonf::jstr(e.to)});
    map["nodes"] = std::move(ns);
    map["edges"] = std::move(es);
    return FwWeb::fromArrowMap(map);
}

QString ArrowMapDef::longestChainText() const
{
    if (!food)
        return {};
    const FwWeb web = foodWeb();
    if (web.chains().size() < 2)
        return {};
    QStringList labels;
    for (const QString& id : web.longestChain())
        labels << node(id).label;
    return labels.join(QStringLiteral(" \u2192 "));
}

void ArrowMapState::lift(int chip)
{
    for (auto& [k, v] : nodeChips)
        if (v == chip)
            v = std::nullopt;
    for (auto& [k, v] : labelChips)
        if (v == chip)
            v = std::nullopt;
}

void ArrowMapState::placeNode(int nodeIndex, int chip)
{
    lift(chip);
    nodeChips[nodeIndex] = chip;
}

void ArrowMapState::placeEdge(int edgeIndex, int chip)
{
    lift(chip);
    labelChips[edgeIndex] = chip;
}

bool ArrowMapState::chipUsed(int chip) const
{
    for (const auto& [k, v] : nodeChips)
        if (v == chip)
            return true;
    for (const auto& [k, v] : labelChips)
        if (v == chip)
            return true;
    return false;
}

std::optional<ArrowMapDef> ArrowMapDef::tryParse(const json::object& map)
{
    if (!validateArrowMapContent(map).isEmpty())
        return std::nullopt;
    return parse(map);
}

QStringList validateArrowMapContent(const json::object& map)
{
    QStringList out;
    if (textOf(map, "kind") != u"arrow_map")
        out << QStringLiteral("kind != arrow_map");
    if (textOf(map, "title").isEmpty())
        // l10n: source only
        out << msg("title хоосон");
    const QString layout = textOf(map, "layout");
    if (!layout.isEmpty() && layout != u"cycle" && layout != u"chain" && layout != u"flow")
        // l10n: source only
        out << msg("layout буруу: {0}", {layout});
    for (const char* key : {"meaning", "center", "instruction", "successLabel"})
        if (const json::value* v = field(map, key); v && !v->is_string())
            // l10n: source only
            out << msg("{0} мөр биш", {QString::fromLatin1(key)});
    if (textOf(map, "meaning").size() > 40)
        // l10n: source only
        out << msg("meaning > 40 тэмдэгт");
    if (textOf(map, "center").size() > 22)
        // l10n: source only
        out << msg("center > 22 тэмдэгт");
    const json::value* nodesValue = field(map, "nodes");
    if (!nodesValue || !nodesValue->is_array() || nodesValue->get_array().size() < 2) {
        // l10n: source only
        out << msg("nodes: 2-оос цөөн");
        return out;
    }
    const json::array& nodes = nodesValue->get_array();
    if (nodes.size() > size_t(kMaxNodes))
        // l10n: source only
        out << msg("nodes: {0}-аас олон (утсанд багтахгүй)", {QString::number(kMaxNodes)});
    QStringList ids;
    int placed = 0;
    QHash<QPair<double, double>, bool> cells;
    for (const json::value& item : nodes) {
        if (!item.is_object()) {
            // l10n: source only
            out << msg("node объект биш: {0}", {jsonf::textForm(item)});
            continue;
        }
        const json::object& o = item.get_object();
        const QString id = textOf(o, "id"), label = textOf(o, "label");
        if (id.isEmpty())
            // l10n: source only
            out << msg("node id хоосон");
        if (ids.contains(id))
            // l10n: source only
            out << msg("node id давхардсан: {0}", {id});
        ids << id;
        if (label.isEmpty())
            // l10n: source only
            out << msg("node {0}: label хоосон", {id});
        if (label.size() > kMaxLabel)
            // l10n: source only
            out << msg("node {0}: label > {1} тэмдэгт", {id, QString::number(kMaxLabel)});
        if (label.contains(u'\u2026') || label.contains(u"..."))
            // l10n: source only
            out << msg("node {0}: «…» хориотой", {id});
        if (const json::value* ask = field(o, "ask"); ask && !ask->is_bool())
            // l10n: source only
            out << msg("node {0}: ask bool биш", {id});
        if (const QString fig = textOf(o, "fig"); !fig.isEmpty() && !foodweb::builtinSpecies(fig))
            // l10n: source only
            out << msg("node {0}: fig үл мэдэгдэх ({1})", {id, fig});
        if (const QString role = textOf(o, "role");
            !role.isEmpty() && role != u"producer" && role != u"consumer" && role != u"decomposer")
            // l10n: source only
            out << msg("node {0}: role буруу", {id});
        const json::value* at = field(o, "at");
        if (!at || at->is_null())
            continue;
        const json::array* pair = at->if_array();
        const auto col = pair && pair->size() == 2 ? finite(&(*pair)[0]) : std::nullopt;
        const auto row = pair && pair->size() == 2 ? finite(&(*pair)[1]) : std::nullopt;
        if (!col || !row) {
            // l10n: source only
            out << msg("node {0}: at = [багана, мөр] биш", {id});
            continue;
        }
        ++placed;
        if (*col < 0 || *col > 4 || *row < 0 || *row > 3)
            // l10n: source only
            out << msg("node {0}: at хүрээнээс гарсан (0–4, 0–3)", {id});
        // Two centres on one spot leave the arrow between them without a direction.
        const QPair<double, double> cell{*col, *row};
        if (cells.contains(cell))
            // l10n: source only
            out << msg("node {0}: at давхардсан", {id});
        cells.insert(cell, true);
    }
    if (placed > 0 && placed < int(nodes.size()))
        // l10n: source only
        out << msg("at: бүх зангилаанд эсвэл аль нэгэнд нь ч биш");
    if (placed > 0 && !layout.isEmpty() && layout != u"flow")
        // l10n: source only
        out << msg("at зөвхөн flow-д");
    if (layout == u"cycle" && nodes.size() < 3)
        // l10n: source only
        out << msg("cycle: 3-аас цөөн зангилаа");

    QSet<int> askedEdges;
    const json::value* edgesValue = field(map, "edges");
    const bool noEdges = !edgesValue || edgesValue->is_null();
    if (noEdges) {
        if (layout == u"flow")
            // l10n: source only
            out << msg("flow: edges заавал");
    } else if (edgesValue->is_array() && !edgesValue->get_array().empty()) {
        QSet<QPair<QString, QString>> pairs;
        int index = 0;
        for (const json::value& item : edgesValue->get_array()) {
            const int i = index++;
            const auto e = ArrowMapDef::readEdge(item);
            if (!e) {
                // l10n: source only
                out << msg("edge буруу: {0}", {jsonf::textForm(item)});
                continue;
            }
            const QString key = e->from + QStringLiteral("\u2192") + e->to;
            if (!ids.contains(e->from) || !ids.contains(e->to))
                // l10n: source only
                out << msg("edge {0}: үл мэдэгдэх зангилаа", {key});
            if (e->from == e->to)
                // l10n: source only
                out << msg("edge {0}: өөр рүүгээ", {key});
            const QPair<QString, QString> pair =
                e->from < e->to ? qMakePair(e->from, e->to) : qMakePair(e->to, e->from);
            if (pairs.contains(pair) && e->bend == 0)
                // l10n: source only
                out << msg("edge {0}: ижил хос дахин (bend өг)", {key});
            pairs.insert(pair);
            if (std::abs(e->bend) > kMaxBend)
                out << QStringLiteral("edge ") + key + QStringLiteral(": bend > 0.6");
            if (item.is_object()) {
                const json::object& o = item.get_object();
                if (e->ask == AmAsk::sign && e->sign.isEmpty())
                    // l10n: source only
                    out << msg("edge {0}: sign асуултад +/− хариу алга", {key});
                if (o.contains("sign") && e->sign.isEmpty())
                    // l10n: source only
                    out << msg("edge {0}: sign +/− биш", {key});
                if (e->ask == AmAsk::label && e->label.isEmpty())
                    // l10n: source only
                    out << msg("edge {0}: label асуултад шошго алга", {key});
                if (e->label.size() > kMaxEdgeLabel)
                    // l10n: source only
                    out << msg("edge {0}: label > {1} тэмдэгт",
                               {key, QString::number(kMaxEdgeLabel)});
                if (e->ask != AmAsk::dir && e->start != AmStart::none)
                    // l10n: source only
                    out << msg("edge {0}: start зөвхөн dir-д", {key});
            }
            if (e->ask != AmAsk::none)
                askedEdges.insert(i);
        }
    } else {
        // l10n: source only
        out << msg("edges жагсаалт биш / хоосон");
    }
    if (placed > 0 && noEdges)
        // l10n: source only
        out << msg("at-тай бол edges заавал");
    if (!out.isEmpty())
        return out;

    const ArrowMapDef def = ArrowMapDef::parse(map);
    for (const AmNode& n : def.nodes) {
        bool touched = false;
        for (const AmEdge& e : def.edges)
            touched = touched || e.from == n.id || e.to == n.id;
        if (!touched)
            // l10n: source only
            out << msg("node {0}: сумгүй", {n.id});
    }
    int askedNodes = 0;
    for (const AmNode& n : def.nodes)
        askedNodes += n.ask ? 1 : 0;
    if (askedNodes == 0 && askedEdges.isEmpty())
        // l10n: source only
        out << msg("асуулт алга (ask)");
    if (askedNodes == 0 && !askedEdges.isEmpty()) {
        bool allPreset = true;
        for (int i : askedEdges)
            allPreset =
                allPreset && def.edges[i].ask == AmAsk::dir && def.edges[i].start == AmStart::fwd;
        if (allPreset)
            // l10n: source only
            out << msg("бүх сум аль хэдийн зөв — хийх зүйлгүй");
    }
    if (askedNodes == int(def.nodes.size()) && def.nodes.size() >= 3 && askedEdges.isEmpty()
        && def.extra.isEmpty() && def.layout == AmLayout::cycle)
        // l10n: source only
        out << msg("cycle: бүх нүд хоосон — эхлэх цэг алга (нэгийг нь өг)");
    if (def.chips().size() > kMaxChips)
        // l10n: source only
        out << msg("тавиур: {0}-аас олон карт", {QString::number(kMaxChips)});
    QSet<QString> answers;
    for (const AmNode& n : def.nodes)
        if (n.ask)
            answers.insert(amNorm(n.label));
    for (int i : askedEdges)
        if (def.edges[i].ask == AmAsk::label)
            answers.insert(amNorm(def.edges[i].label));
    QSet<QString> seenExtra;
    for (const QString& x : def.extra) {
        const QString norm = amNorm(x);
        if (x.isEmpty())
            // l10n: source only
            out << msg("extra хоосон");
        if (x.size() > kMaxLabel)
            // l10n: source only
            out << msg("extra «{0}» > {1} тэмдэгт", {x, QString::number(kMaxLabel)});
        if (answers.contains(norm))
            // l10n: source only
            out << msg("extra «{0}» хариутай ижил", {x});
        if (seenExtra.contains(norm))
            // l10n: source only
            out << msg("extra «{0}» давхардсан", {x});
        seenExtra.insert(norm);
    }
    for (const AmNode& n : def.nodes)
        if (!n.ask && seenExtra.contains(amNorm(n.label)))
            // l10n: source only
            out << msg("extra «{0}» бэлэн зангилаатай ижил", {n.label});
    for (const AmEdge& e : def.edges)
        if (!e.sign.isEmpty() && !e.label.isEmpty())
            // l10n: source only
            out << msg("edge {0}→{1}: sign ба label хоёулаа", {e.from, e.to});
    if (!def.food)
        return out;

    for (const AmNode& n : def.nodes)
        if (!foodweb::builtinSpecies(n.id) && !n.role)
            // l10n: source only
            out << msg("food: node {0} — kFwSpecies id эсвэл role заавал", {n.id});
    const auto& builtinEdges = foodweb::kFwEdges();
    for (const AmEdge& e : def.edges) {
        if (e.ask == AmAsk::sign || !e.sign.isEmpty())
            // l10n: source only
            out << msg("food: тэмдэг (+/−) хэрэггүй");
        if (foodweb::builtinSpecies(e.from) && foodweb::builtinSpecies(e.to)
            && std::find(builtinEdges.begin(), builtinEdges.end(), foodweb::FwEdge{e.from, e.to})
                   == builtinEdges.end())
            out << msg(
                // l10n: source only
                "food: {0}→{1} — симуляторын «хэн хэнийг иддэг» (kFwEdges)-д алга", {e.from, e.to});
    }
    for (const QString& m : def.foodWeb().validate())
        out << QStringLiteral("food: ") + m;
    return out;
}

}  // namespace zirvel
