#include "app/features/simulators/sims/food_web/model/food_web.h"

#include "app/core/json/json_text.h"
#include "app/features/simulators/sims/food_web/model/fw_text.h"

#include <QQueue>
#include <boost/json/object.hpp>
#include <stdexcept>

namespace zirvel::foodweb {

namespace json = boost::json;

namespace {

// The problems of a web are read by content authors only; their templates stay out of the
// translation tables.
QString msg(const char* source, const QStringList& args)
{
    return fwTextArgs(QString::fromUtf8(source), args);
}

}  // namespace

const std::vector<FwSpecies>& kFwSpecies()
{
    // Species names reach the screen through the translation table (fwName, fwShortName).
    static const std::vector<FwSpecies> list{
        {"grass", "Хялгана", "Хялгана", FwRole::producer},
        {"wormwood", "Шарилж", "Шарилж", FwRole::producer},
        {"grasshopper", "Царцаа", "Царцаа", FwRole::consumer},
        {"vole", "Үлийн цагаан оготно", "Оготно", FwRole::consumer},
        {"marmot", "Тарвага", "Тарвага", FwRole::consumer},
        {"gazelle", "Цагаан зээр", "Зээр", FwRole::consumer},
        {"lark", "Болжмор", "Болжмор", FwRole::consumer},
        {"corsac", "Хярс", "Хярс", FwRole::consumer},
        {"kestrel", "Итэлгэ", "Итэлгэ", FwRole::consumer},
        {"wolf", "Чоно", "Чоно", FwRole::consumer},
        {"eagle", "Бүргэд", "Бүргэд", FwRole::consumer},
        {"decomposers", "Задлагч (мөөг, бактери)", "Задлагч", FwRole::decomposer},
    };
    return list;
}

const std::vector<FwEdge>& kFwEdges()
{
    static const std::vector<FwEdge> list{
        {"grass", "grasshopper"}, {"grass", "vole"},           {"grass", "marmot"},
        {"grass", "gazelle"},     {"wormwood", "grasshopper"}, {"wormwood", "marmot"},
        {"wormwood", "gazelle"},  {"grasshopper", "lark"},     {"grasshopper", "corsac"},
        {"vole", "corsac"},       {"vole", "kestrel"},         {"vole", "wolf"},
        {"lark", "corsac"},       {"lark", "kestrel"},         {"marmot", "wolf"},
        {"marmot", "eagle"},      {"gazelle", "wolf"},         {"corsac", "eagle"},
    };
    return list;
}

const FwWeb& kFwSteppe()
{
    static const FwWeb web(kFwSpecies(), kFwEdges());
    return web;
}

const FwSpecies* builtinSpecies(const QString& id)
{
    for (const FwSpecies& s : kFwSpecies())
        if (s.id == id)
            return &s;
    return nullptr;
}

FwWeb::FwWeb(std::vector<FwSpecies> species, std::vector<FwEdge> edges)
    : m_species(std::move(species))
    , m_edges(std::move(edges))
{
    for (const FwSpecies& s : m_species)
        m_byId.insert(s.id, s);
}

std::vector<FwSpecies> FwWeb::members() const
{
    std::vector<FwSpecies> out;
    for (const FwSpecies& s : m_species)
        if (s.role != FwRole::decomposer)
            out.push_back(s);
    return out;
}

const FwSpecies& FwWeb::byId(const QString& id) const
{
    const auto it = m_byId.constFind(id);
    if (it == m_byId.constEnd())
        throw std::out_of_range("food web: unknown species " + id.toStdString());
    return *it;
}

QStringList FwWeb::preyOf(const QString& id) const
{
    QStringList out;
    for (const auto& [prey, eater] : m_edges)
        if (eater == id)
            out << prey;
    return out;
}

QStringList FwWeb::eatersOf(const QString& id, const QSet<QString>& absent) const
{
    QStringList out;
    for (const auto& [prey, eater] : m_edges)
        if (prey == id && !absent.contains(eater))
            out << eater;
    return out;
}

std::optional<QStringList> FwWeb::topologicalOrder() const
{
    const std::vector<FwSpecies> mem = members();
    QHash<QString, int> count;
    for (const FwSpecies& s : mem)
        count.insert(s.id, 0);
    for (const auto& [prey, eater] : m_edges)
        if (count.contains(eater))
            ++count[eater];
    QQueue<QString> queue;
    for (const FwSpecies& s : mem)
        if (count.value(s.id) == 0)
            queue.enqueue(s.id);
    QStringList order;
    // Duplicate member ids would let one id be released twice; the order is then counted by the
    // ids it holds, not by how often it was appended.
    QSet<QString> done;
    while (!queue.isEmpty()) {
        const QString id = queue.dequeue();
        if (done.contains(id))
            continue;
        done.insert(id);
        order << id;
        for (const auto& [prey, eater] : m_edges) {
            if (prey != id || !count.contains(eater))
                continue;
            if (--count[eater] == 0)
                queue.enqueue(eater);
        }
    }
    if (done.size() != count.size())
        return std::nullopt;
    return order;
}

QHash<QString, int> FwWeb::levels() const
{
    QHash<QString, int> level;
    const QStringList order = topologicalOrder().value_or(QStringList{});
    for (const QString& id : order) {
        if (byId(id).role == FwRole::producer) {
            level.insert(id, 1);
            continue;
        }
        int best = 0;
        for (const QString& prey : preyOf(id))
            best = std::max(best, level.value(prey, 0));
        level.insert(id, best > 0 ? best + 1 : 0);
    }
    return level;
}

QStringList FwWeb::validate() const
{
    QStringList out;
    for (const auto& [prey, eater] : m_edges) {
        if (!has(prey) || !has(eater)) {
            // l10n: source only
            out << msg("үл мэдэгдэх зангилаа: {0} → {1}", {fwText(prey), fwText(eater)});
            continue;
        }
        if (prey == eater)
            // l10n: source only
            out << msg("өөрийгөө идэх: {0}", {fwText(prey)});
        if (byId(eater).role == FwRole::producer)
            // l10n: source only
            out << msg("бүтээгч хоол иддэггүй: {0} → {1}", {fwText(prey), fwText(eater)});
        if (byId(prey).role == FwRole::decomposer || byId(eater).role == FwRole::decomposer)
            // l10n: source only
            out << msg("задлагч сумд ордоггүй: {0} → {1}", {fwText(prey), fwText(eater)});
    }
    if (!out.isEmpty())
        return out;
    const std::vector<FwSpecies> mem = members();
    for (const FwSpecies& s : mem)
        if (s.role != FwRole::producer && preyOf(s.id).isEmpty())
            // l10n: source only
            out << msg("хоолгүй хэрэглэгч: {0}", {fwText(s.id)});
    if (!topologicalOrder())
        // l10n: source only
        out << msg("тойрог байна", {});
    const QHash<QString, int> level = levels();
    for (const FwSpecies& s : mem)
        if (level.value(s.id, 0) == 0)
            // l10n: source only
            out << msg("бүтээгчээс эхэлсэн хэлхээнд ордоггүй: {0}", {fwText(s.id)});
    return out;
}

std::vector<QStringList> FwWeb::chains(const QSet<QString>& absent) const
{
    std::vector<QStringList> out;
    QStringList path;
    auto walk = [&](auto& self) -> void {
        const QStringList eaters = eatersOf(path.last(), absent);
        if (eaters.isEmpty()) {
            if (path.size() >= 2)
                out.push_back(path);
            return;
        }
        for (const QString& e : eaters) {
            if (path.contains(e))
                continue;
            path << e;
            self(self);
            path.removeLast();
        }
    };
    for (const FwSpecies& s : members()) {
        if (s.role != FwRole::producer || absent.contains(s.id))
            continue;
        path = {s.id};
        walk(walk);
    }
    return out;
}

QStringList FwWeb::longestChain() const
{
    QStringList best;
    for (const QStringList& c : chains())
        if (c.size() > best.size())
            best = c;
    return best;
}

namespace {

const json::array& listOr(const json::object& map, const char* key, const json::array& empty)
{
    const auto it = map.find(key);
    if (it == map.end())
        return empty;
    if (!it->value().is_array())
        throw std::invalid_argument(std::string("food web: ") + key + " is no list");
    return it->value().get_array();
}

std::optional<QString> optText(const json::object& o, const char* key)
{
    const auto it = o.find(key);
    if (it == o.end())
        return std::nullopt;
    if (!it->value().is_string())
        throw std::invalid_argument(std::string("food web: ") + key + " is no text");
    return jsonf::text(it->value().get_string());
}

}  // namespace

FwWeb FwWeb::fromArrowMap(const json::object& map)
{
    const json::array none;
    std::vector<FwEdge> edges;
    QSet<QString> eaters;
    for (const json::value& entry : listOr(map, "edges", none)) {
        if (!entry.is_array() || entry.get_array().size() != 2)
            continue;
        const json::array& pair = entry.get_array();
        edges.emplace_back(jsonf::textForm(pair[0]), jsonf::textForm(pair[1]));
        eaters.insert(edges.back().second);
    }
    std::vector<FwSpecies> species;
    for (const json::value& entry : listOr(map, "nodes", none)) {
        QString id;
        std::optional<QString> label, role;
        if (entry.is_object()) {
            const json::object& o = entry.get_object();
            const auto it = o.find("id");
            id = it == o.end() ? QStringLiteral("null") : jsonf::textForm(it->value());
            label = optText(o, "label");
            role = optText(o, "role");
        } else {
            id = jsonf::textForm(entry);
        }
        const FwSpecies* builtin = builtinSpecies(id);
        FwRole r;
        if (role == u"producer")
            r = FwRole::producer;
        else if (role == u"decomposer")
            r = FwRole::decomposer;
        else if (role == u"consumer")
            r = FwRole::consumer;
        else if (builtin)
            r = builtin->role;
        else
            r = eaters.contains(id) ? FwRole::consumer : FwRole::producer;
        const QString name = label ? *label : builtin ? builtin->name : id;
        const QString shortName = builtin ? builtin->shortName : label ? *label : id;
        species.push_back({id, name, shortName, r});
    }
    return FwWeb(std::move(species), std::move(edges));
}

QString fwLevelName(int level)
{
    switch (level) {
    case 1:
        return fwText("бүтээгч");
    case 2:
        return fwText("анхдагч хэрэглэгч");
    case 3:
        return fwText("хоёрдогч хэрэглэгч");
    case 4:
        return fwText("гуравдагч хэрэглэгч");
    default:
        return fwTextArgs("{0}-р түвшний хэрэглэгч", {QString::number(level)});
    }
}

}  // namespace zirvel::foodweb
