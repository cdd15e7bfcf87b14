#pragma once
// A task or paper image of the exam-practice area, also carried by duel rounds.
#include <QString>
#include <boost/json/value.hpp>
#include <optional>
#include <vector>

namespace zirvel {

struct EeshImage {
    QString url;
    std::optional<int> width;
    std::optional<int> height;

    // None unless the value is an object with a non-empty `url`; sizes are numbers or absent.
    static std::optional<EeshImage> fromJson(const boost::json::value& value);
    // The images of a list, skipping items that are none; empty for anything but a list.
    static std::vector<EeshImage> listFrom(const boost::json::value* value);
};

}  // namespace zirvel
