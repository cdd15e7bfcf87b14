#pragma once
// The periodic table's data files and their readers: the table of cells (periodic_table.json),
// the drawer's details (element_details.json) and the Bohr atoms (element_bohr.json).
//
// periodic_table.json has one reader for every screen, in two disciplines:
//   strict    the table screen and the quiz: atomic numbers, rows, columns and the grid size are
//             integers written without a fraction; a missing or mistyped key fails the file.
//   tolerant  the search index: numbers are cut to whole numbers, only number, symbol and name
//             are needed, and any failure reads as a table without elements.
// The two map files never fail: a file of the wrong shape or with a mistyped value is empty.
#include <QCoroTask>
#include <QString>
#include <boost/json/fwd.hpp>
#include <map>
#include <optional>
#include <vector>

namespace zirvel {

class StaticData;

enum class ElementReading { strict, tolerant };

// One cell of the table.
struct TableElement {
    int number = 0;
    QString symbol;
    QString name;   // in the file's language
    int row = 0;    // 1-based; rows 8 and 9 hold the f-block
    int col = 0;    // 1-based
    QString category = QStringLiteral("unknown");  // a category id; absent or null is "unknown"

    bool operator==(const TableElement&) const = default;
};

struct PeriodicTable {
    int columns = 0;
    int rows = 0;
    std::vector<TableElement> elements;  // in file order
};

struct ElementDetail {
    int number = 0;
    QString symbol;
    QString name;
    double mass = 0;
    QString category;  // display text, shown through tr
    QString description;
    std::optional<double> density;  // g/cm³
    QString melting;
    QString boiling;
    QString discoveredBy;
    std::optional<int> year;
};

struct ElementBohr {
    int number = 0;
    int proton = 0;
    int neutron = 0;
    std::vector<int> shellCounts;  // innermost shell first
};

// Reads one element object; throws DataTypeError on a missing or mistyped key (tolerant: only
// number, symbol and name are needed, and numbers are cut).
TableElement readTableElement(const boost::json::object& o, ElementReading reading);
// Reads a decoded periodic_table.json. Strict throws DataTypeError; tolerant never throws and
// gives no elements on any failure.
PeriodicTable readPeriodicTable(const boost::json::value& root, ElementReading reading);
// The same over the file's text (strict also throws on invalid JSON).
PeriodicTable readPeriodicTableText(const QString& text, ElementReading reading);

// Read one object; throw DataTypeError on a missing number or a value of the wrong type.
ElementDetail readElementDetail(const boost::json::object& o);
ElementBohr readElementBohr(const boost::json::object& o);
// The map files' texts by atomic number; empty on any failure. Details may be a bare array or
// {elements: [...]}; Bohr data only the latter. A later record with the same number wins.
std::map<int, ElementDetail> readElementDetails(const QString& text);
std::map<int, ElementBohr> readElementBohrs(const QString& text);

// Through the app's static data in the current language.
QCoro::Task<PeriodicTable> loadPeriodicTable(StaticData& data, ElementReading reading);
QCoro::Task<std::map<int, ElementDetail>> loadElementDetails(StaticData& data);
QCoro::Task<std::map<int, ElementBohr>> loadElementBohr(StaticData& data);

inline constexpr const char* kPeriodicTableFile = "periodic_table.json";
inline constexpr const char* kElementDetailsFile = "element_details.json";
inline constexpr const char* kElementBohrFile = "element_bohr.json";

}  // namespace zirvel
