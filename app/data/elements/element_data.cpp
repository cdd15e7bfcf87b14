#include "app/data/elements/element_data.h"

#include "app/core/json/json_errors.h"
#include "app/core/json/json_fields.h"
#include "app/data/catalogue/static_data.h"

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>
#include <cmath>
#include <limits>

namespace zirvel {

namespace json = boost::json;

namespace {

[[noreturn]] void fail(std::string_view key, const char* what)
{
    throw DataTypeError(std::string(key) + ": " + what);
}

const json::value& required(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(key);
    if (!v || v->is_null())
        fail(key, "missing");
    return *v;
}

// An integer written without a fraction.
int wholeInteger(const json::object& o, std::string_view key)
{
    const json::value& v = required(o, key);
    if (v.is_int64()) {
        const std::int64_t n = v.get_int64();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            fail(key, "out of range");
        return int(n);
    }
    if (v.is_uint64()) {
        if (v.get_uint64() > std::uint64_t(std::numeric_limits<int>::max()))
            fail(key, "out of range");
        return int(v.get_uint64());
    }
    fail(key, "not an integer");
}

// Any finite number, cut towards zero.
int cutNumber(const json::value& v, std::string_view key)
{
    if (!v.is_number())
        fail(key, "not a number");
    if (v.is_double() && !std::isfinite(v.get_double()))
        fail(key, "not finite");
    return int(jsonf::clampedInteger(v.to_number<double>(), std::numeric_limits<int>::min(),
                                     std::numeric_limits<int>::max()));
}

int cutNumber(const json::object& o, std::string_view key)
{
    return cutNumber(required(o, key), key);
}

std::optional<int> optCutNumber(const json::object& o, std::string_view key)
{
    const json::value* v = o.if_contains(key);
    if (!v || v->is_null())
        return std::nullopt;
    return cutNumber(*v, key);
}

QString text(const json::value& v, std::string_view key)
{
    if (!v.is_string())
        fail(key, "not a text");
    const json::string& s = v.get_string();
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString requiredText(const json::object& o, std::string_view key)
{
    return text(required(o, key), key);
}

QString textOr(const json::object& o, std::string_view key, QString fallback = {})
{
    const json::value* v = o.if_contains(key);
    if (!v || v->is_null())
        return fallback;
    return text(*v, key);
}

const json::array& arrayOf(const json::value& v, std::string_view key)
{
    if (!v.is_array())
        fail(key, "not a list");
    return v.get_array();
}

const json::object& objectOf(const json::value& v, std::string_view key)
{
    if (!v.is_object())
        fail(key, "not an object");
    return v.get_object();
}

json::value parseText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    boost::system::error_code ec;
    json::value v = json::parse(json::string_view(utf8.constData(), std::size_t(utf8.size())), ec);
    if (ec)
        throw DataFormatError("invalid JSON: " + ec.message());
    return v;
}

PeriodicTable readStrict(const json::value& root)
{
    const json::object& top = objectOf(root, "root");
    const json::object& grid = objectOf(required(top, "grid"), "grid");
    PeriodicTable table;
    table.columns = wholeInteger(grid, "columns");
    table.rows = wholeInteger(grid, "rows");
    if (const json::value* title = top.if_contains("title"); title && !title->is_string())
        fail("title", "not a text");
    for (const json::value& item : arrayOf(required(top, "elements"), "elements"))
        table.elements.push_back(
            readTableElement(objectOf(item, "elements[]"), ElementReading::strict));
    return table;
}

PeriodicTable readTolerant(const json::value& root)
{
    PeriodicTable table;
    try {
        const json::object& top = objectOf(root, "root");
        if (const json::value* g = top.if_contains("grid"); g && g->is_object()) {
            const json::object& grid = g->get_object();
            table.columns = optCutNumber(grid, "columns").value_or(0);
            table.rows = optCutNumber(grid, "rows").value_or(0);
        }
        for (const json::value& item : arrayOf(required(top, "elements"), "elements"))
            table.elements.push_back(
                readTableElement(objectOf(item, "elements[]"), ElementReading::tolerant));
    } catch (const std::exception&) {
        table.elements.clear();
    }
    return table;
}

template <typename Record, typename Read>
std::map<int, Record> readMap(const QString& text, bool bareArray, Read read)
{
    std::map<int, Record> out;
    try {
        const json::value root = parseText(text);
        const json::array* items = nullptr;
        if (bareArray && root.is_array())
            items = &root.get_array();
        else if (root.is_object())
            if (const json::value* e = root.get_object().if_contains("elements"); e && e->is_array())
                items = &e->get_array();
        if (!items)
            return {};
        for (const json::value& item : *items) {
            Record r = read(objectOf(item, "elements[]"));
            const int key = r.number;
            out.insert_or_assign(key, std::move(r));
        }
    } catch (const std::exception&) {
        return {};
    }
    return out;
}

}  // namespace

TableElement readTableElement(const json::object& o, ElementReading reading)
{
    TableElement e;
    if (reading == ElementReading::strict) {
        e.number = wholeInteger(o, "number");
        e.row = wholeInteger(o, "row");
        e.col = wholeInteger(o, "col");
    } else {
        e.number = cutNumber(o, "number");
        const json::value* row = o.if_contains("row");
        const json::value* col = o.if_contains("col");
        e.row = row && row->is_number() ? cutNumber(*row, "row") : 0;
        e.col = col && col->is_number() ? cutNumber(*col, "col") : 0;
    }
    e.symbol = requiredText(o, "symbol");
    e.name = requiredText(o, "name");
    e.category = textOr(o, "category", QStringLiteral("unknown"));
    return e;
}

PeriodicTable readPeriodicTable(const json::value& root, ElementReading reading)
{
    return reading == ElementReading::strict ? readStrict(root) : readTolerant(root);
}

PeriodicTable readPeriodicTableText(const QString& text, ElementReading reading)
{
    if (reading == ElementReading::strict)
        return readStrict(parseText(text));
    try {
        return readTolerant(parseText(text));
    } catch (const std::exception&) {
        return {};
    }
}

ElementDetail readElementDetail(const json::object& o)
{
    ElementDetail d;
    d.number = cutNumber(o, "number");
    d.symbol = textOr(o, "symbol");
    d.name = textOr(o, "name");
    if (const json::value* m = o.if_contains("mass"); m && !m->is_null()) {
        if (!m->is_number())
            fail("mass", "not a number");
        d.mass = m->to_number<double>();
    }
    d.category = textOr(o, "category");
    d.description = textOr(o, "description_mn");
    if (const json::value* v = o.if_contains("density"); v && !v->is_null()) {
        if (!v->is_number())
            fail("density", "not a number");
        d.density = v->to_number<double>();
    }
    d.melting = textOr(o, "melting");
    d.boiling = textOr(o, "boiling");
    d.discoveredBy = textOr(o, "discoveredBy");
    d.year = optCutNumber(o, "year");
    return d;
}

ElementBohr readElementBohr(const json::object& o)
{
    ElementBohr b;
    b.number = cutNumber(o, "number");
    b.proton = optCutNumber(o, "proton").value_or(0);
    b.neutron = optCutNumber(o, "neutron").value_or(0);
    if (const json::value* s = o.if_contains("shellCounts"); s && !s->is_null())
        for (const json::value& c : arrayOf(*s, "shellCounts"))
            b.shellCounts.push_back(cutNumber(c, "shellCounts[]"));
    return b;
}

std::map<int, ElementDetail> readElementDetails(const QString& text)
{
    return readMap<ElementDetail>(text, true, readElementDetail);
}

std::map<int, ElementBohr> readElementBohrs(const QString& text)
{
    return readMap<ElementBohr>(text, false, readElementBohr);
}

QCoro::Task<PeriodicTable> loadPeriodicTable(StaticData& data, ElementReading reading)
{
    if (reading == ElementReading::strict) {
        const QString text = co_await data.loadString(QString::fromLatin1(kPeriodicTableFile));
        co_return readPeriodicTableText(text, reading);
    }
    try {
        const QString text = co_await data.loadString(QString::fromLatin1(kPeriodicTableFile));
        co_return readPeriodicTableText(text, reading);
    } catch (...) {
        co_return PeriodicTable{};
    }
}

QCoro::Task<std::map<int, ElementDetail>> loadElementDetails(StaticData& data)
{
    try {
        const QString text = co_await data.loadString(QString::fromLatin1(kElementDetailsFile));
        co_return readElementDetails(text);
    } catch (...) {
        co_return std::map<int, ElementDetail>{};
    }
}

QCoro::Task<std::map<int, ElementBohr>> loadElementBohr(StaticData& data)
{
    try {
        const QString text = co_await data.loadString(QString::fromLatin1(kElementBohrFile));
        co_return readElementBohrs(text);
    } catch (...) {
        co_return std::map<int, ElementBohr>{};
    }
}

}  // namespace zirvel
