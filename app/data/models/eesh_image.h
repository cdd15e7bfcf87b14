#pragma once
// A picture of an exam task, an option, a figure or a whole paper page; teacher-exam and duel
// records carry it too.
#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <vector>

namespace zirvel {

struct EeshImage {
    static EeshImage fromJson(const boost::json::object& m);
    // The readable images of an array, in order; those without an address are dropped.
    static std::vector<EeshImage> listFrom(const boost::json::value* v);
    boost::json::object toJson() const;

    friend bool operator==(const EeshImage&, const EeshImage&) = default;

    // Absolute, or a path on the API server such as "/eesh-img/<file>"; empty when unknown.
    QString url;
    int w = 0;
    int h = 0;
};

}  // namespace zirvel
