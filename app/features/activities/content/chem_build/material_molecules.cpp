#include "app/features/activities/content/chem_build/material_molecules.h"

#include "app/core/json/json_text.h"
#include "app/core/services/error_reporter.h"
#include "app/data/catalogue/static_data.h"

#include <boost/json.hpp>
#include <cmath>

namespace zirvel {

namespace json = boost::json;

namespace {

struct Fault {
    QString what;
};

const json::value* member(const json::object& o, std::string_view key)
{
    const auto it = o.find(key);
    return it == o.end() || it->value().is_null() ? nullptr : &it->value();
}

QString requiredText(const json::object& o, std::string_view key)
{
    const json::value* v = member(o, key);
    if (!v || !v->is_string())
        throw Fault{QString::fromLatin1(key.data(), qsizetype(key.size())) + " is not text"};
    return jsonf::text(v->as_string());
}

QString optionalText(const json::object& o, std::string_view key, const QString& fallback = {})
{
    return member(o, key) ? requiredText(o, key) : fallback;
}

const json::object& requiredObject(const json::object& o, std::string_view key)
{
    const json::value* v = member(o, key);
    if (!v || !v->is_object())
        throw Fault{QString::fromLatin1(key.data(), qsizetype(key.size())) + " is not an object"};
    return v->as_object();
}

const json::array& requiredArray(const json::object& o, std::string_view key)
{
    const json::value* v = member(o, key);
    if (!v || !v->is_array())
        throw Fault{QString::fromLatin1(key.data(), qsizetype(key.size())) + " is not a list"};
    return v->as_array();
}

const json::object& asObject(const json::value& v)
{
    if (!v.is_object())
        throw Fault{QStringLiteral("an item is not an object")};
    return v.as_object();
}

int countOf(const json::object& atom)
{
    const json::value* v = member(atom, "count");
    if (!v || !v->is_number())
        throw Fault{QStringLiteral("count is not a number")};
    const double d = v->to_number<double>();
    // Cut toward zero, inside the range an atom count can sensibly have.
    return int(std::clamp(std::trunc(d), -1e6, 1e6));
}

MaterialMoleculeItem itemOf(const json::object& o)
{
    MaterialMoleculeItem item;
    item.name = member(o, "name_mn") ? requiredText(o, "name_mn") : requiredText(o, "name");
    item.realExample = optionalText(o, "real_example_mn");
    item.formula = optionalText(o, "formula");
    item.formulaText = optionalText(o, "formula_text_mn");
    optionalText(o, "note_mn");
    const json::object& view = requiredObject(o, "molecule_view");
    item.style = optionalText(view, "style", item.style);
    for (const json::value& a : requiredArray(view, "atoms")) {
        const json::object& atom = asObject(a);
        MoleculeAtom m;
        m.symbol = requiredText(atom, "symbol");
        m.count = countOf(atom);
        const auto colour = parseMaterialHex(requiredText(atom, "color"));
        if (!colour)
            throw Fault{QStringLiteral("color is not hexadecimal")};
        m.color = *colour;
        item.atoms.push_back(std::move(m));
    }
    return item;
}

}  // namespace

const std::vector<MaterialHotspot>& materialHotspots()
{
    static const std::vector<MaterialHotspot> spots{
        {QStringLiteral("Агаар"), QStringLiteral("Агаар"), QStringLiteral("💨"), 0.5, 0.12},
        {QStringLiteral("Мөс"), QStringLiteral("Мөстэй аяга"), QStringLiteral("🧊"), 0.15, 0.6},
        {QStringLiteral("Шохой"), QStringLiteral("Шохой"), QStringLiteral("⚪"), 0.35, 0.77},
        {QStringLiteral("Алт"), QStringLiteral("Алтан ширхэг"), QStringLiteral("🥇"), 0.48, 0.65},
        {QStringLiteral("Мөнгөн эдлэл"), QStringLiteral("Мөнгөн эдлэл"), QStringLiteral("💍"),
         0.63, 0.74},
        {QStringLiteral("Хуванцар сав"), QStringLiteral("Хуванцар сав"), QStringLiteral("🧴"),
         0.77, 0.45},
        {QStringLiteral("Мод"), QStringLiteral("Модон банз"), QStringLiteral("🪵"), 0.92, 0.63},
    };
    return spots;
}

QRectF materialsImageRect(QSizeF area, double aspect)
{
    const double w = area.width();
    const double h = area.height();
    if (h > 0 && w / h > aspect) {
        const double shown = aspect * h;
        return {(w - shown) / 2, 0, shown, h};
    }
    const double shown = w / aspect;
    return {0, (h - shown) / 2, w, shown};
}

std::optional<QColor> parseMaterialHex(QString text)
{
    text.remove(QLatin1Char('#'));
    if (text.isEmpty() || text.size() > 16)
        return std::nullopt;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgb(QRgb(0xFF000000u | (value & 0xFFFFFFu)));
}

std::optional<MaterialMolecules> readMaterialMolecules(const QString& text, QString* fault)
{
    try {
        const auto doc = jsonf::parseObject(text);
        if (!doc)
            throw Fault{QStringLiteral("not a JSON object")};
        MaterialMolecules out;
        for (const json::value& v : requiredArray(*doc, "items")) {
            MaterialMoleculeItem item = itemOf(asObject(v));
            out.insert(item.name, std::move(item));
        }
        return out;
    } catch (const Fault& f) {
        if (fault)
            *fault = f.what;
    } catch (const std::exception& e) {
        if (fault)
            *fault = QString::fromUtf8(e.what());
    }
    return std::nullopt;
}

QCoro::Task<MaterialMolecules> loadMaterialMolecules(StaticData* data)
{
    QString fault;
    std::optional<MaterialMolecules> read;
    try {
        const QString text = co_await data->loadString(QStringLiteral("materials_molecules.json"));
        read = readMaterialMolecules(text, &fault);
    } catch (const std::exception& e) {
        fault = QString::fromUtf8(e.what());
    } catch (...) {
        fault = QStringLiteral("unreadable");
    }
    if (!read) {
        ErrorReporter::report(QStringLiteral("MaterialMoleculesFault"), fault, {},
                              QStringLiteral("content"));
        co_return MaterialMolecules{};
    }
    co_return *read;
}

}  // namespace zirvel
