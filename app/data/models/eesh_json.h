#pragma once
// What the exam-practice records share beyond the forgiving readers they are all read with.
#include "app/core/json/json_forgiving.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <string_view>
#include <vector>

namespace zirvel {

// The distinct whole numbers of an array (numbers cut, texts read), ascending.
std::vector<int> eeshYearsFrom(const boost::json::value* v);
// The official-scale score, sent as a number or as an object that holds it under "scaled".
std::optional<int> eeshScaledFrom(const boost::json::value* v);

// Task ids: [prefix-]year-variant-number, e.g. bio-2023-B-5 or 2023-B-5.
std::optional<QString> eeshIdPrefix(const QString& id);
QStringList eeshIdParts(const QString& id);

// The exam's own time zone (UTC+8): the calendar fields of the result read as Mongolian time.
QDateTime eeshUb(const QDateTime& time);

}  // namespace zirvel
