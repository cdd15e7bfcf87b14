#pragma once
// Readers of activity content, forgiving by design: content is hand-written, so a value of the
// wrong JSON type becomes the empty text, 0, an empty list or map, or the reader's fallback, and
// never fails the activity on its own. Also the small item records the simpler games take, and
// the reader of colour texts (a palette name or a hex text).
#include "app/data/catalogue/catalogue_records.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <vector>

namespace zirvel::content {

// The empty text for null or a missing value, otherwise its text form (the number 3 gives "3").
QString str(const boost::json::value* v);
// The text form when it is not empty (spaces count as text), else the fallback.
QString strOr(const boost::json::value* v, const QString& fallback);
// A number cut towards zero, else the text form read as a whole number, else 0.
int intOf(const boost::json::value* v);
// A number, else the text form read as a real number, else 0.
double doubleOf(const boost::json::value* v);
// The object members of a list, in order; anything else gives an empty list.
std::vector<boost::json::object> list(const boost::json::value* v);
// The number members of an object, cut to whole numbers; texts such as "2" are dropped.
QMap<QString, int> intMap(const boost::json::value* v);
// Each element's text form, in order; anything else gives an empty list.
QStringList textList(const boost::json::value* v);
// A text whose trimmed form is not empty (kept untrimmed), else none.
std::optional<QString> optText(const boost::json::value* v);

// Member forms of the same readers.
const boost::json::value* at(const boost::json::object& o, std::string_view key);
inline QString str(const boost::json::object& o, std::string_view key)
{
    return str(at(o, key));
}
inline QString strOr(const boost::json::object& o, std::string_view key, const QString& fallback)
{
    return strOr(at(o, key), fallback);
}

inline constexpr quint32 kColorFallback = 0xFF3D84C6;
// A palette name (exact case), a text starting with "#" or any other hex text; anything else
// (a number, an empty text, an unknown name) gives the fallback.
quint32 colorFromText(const boost::json::value* text, quint32 fallback = kColorFallback);
quint32 colorFromText(const QString& text, quint32 fallback = kColorFallback);

struct LessonCard {
    static LessonCard fromMap(const boost::json::object& m);
    QString emoji;
    QString heading;
    QString body;
};

struct Flashcard {
    static Flashcard fromMap(const boost::json::object& m);
    QString front;
    QString back;
    QString emoji;
};

struct SortBin {
    static SortBin fromMap(const boost::json::object& m);
    QString key;
    QString label;
    QString emoji;
    quint32 color = kColorFallback;
    std::optional<QString> hint;
};

struct SortItem {
    static SortItem fromMap(const boost::json::object& m);
    QString id;
    QString label;
    QString emoji;
    QString correct;  // the key of the item's bin
};

struct MatchPair {
    static MatchPair fromMap(const boost::json::object& m);
    QString id;
    QString left;
    quint32 leftColor = 0xFF8E5CD4;
    QString right;
};

struct OrderItem {
    static OrderItem fromMap(const boost::json::object& m);
    QString id;
    QString label;
    QString emoji;
};

struct LabelTarget {
    static LabelTarget fromMap(const boost::json::object& m);
    QString id;
    QString emoji;
    QString label;
};

struct LabStep {
    static LabStep fromMap(const boost::json::object& m);
    QString emoji;
    QString text;
};

struct LabQuestion {
    static LabQuestion fromMap(const boost::json::object& m);
    QString prompt;
    QStringList options;
    int correct = 0;
};

struct ExplainerScene {
    static ExplainerScene fromMap(const boost::json::object& m);
    QString image;
    QString caption;
};

struct CalcProblem {
    static CalcProblem fromMap(const boost::json::object& m);
    QString prompt;
    QStringList given;
    std::optional<QString> formula;
    double answer = 0;
    QString unit;
    double tolerance = 0.05;
    std::optional<QString> hint;
};

struct VolumeItem {
    static VolumeItem fromMap(const boost::json::object& m);
    // At least two options, a scale above 0, the level on the scale, the answer among options.
    bool valid() const;
    int volume = 0;
    int max = 50;
    QList<int> options;
    int correct = 0;
};

struct BalanceTerm {
    static BalanceTerm fromMap(const boost::json::object& m);
    QString formula;
    int coeff = 1;
};

// The catalogue record a "simulator" activity runs: id "activity-sim-<sim>", the slug given or
// the kind with "_" turned into "-", "🔬" and "#3D84C6" by default, a chemistry record.
Simulator activitySimulatorRecord(const QString& title, const boost::json::object& data);

// Every object of the list member read with the record's reader.
template <typename Record>
std::vector<Record> records(const boost::json::object& o, std::string_view key)
{
    std::vector<Record> out;
    for (const boost::json::object& m : list(at(o, key)))
        out.push_back(Record::fromMap(m));
    return out;
}

}  // namespace zirvel::content
