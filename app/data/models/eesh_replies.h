#pragma once
// The small results of exam-practice operations, and the reply date they are timed by.
#include "app/data/models/eesh_attempt.h"

#include <QByteArray>
#include <QDateTime>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <map>
#include <optional>

namespace zirvel {

struct EeshStartResult {
    EeshAttempt attempt;
    bool resumed = false;  // an unfinished attempt was taken up again
};

// One task with its solution, marked neither answered nor correct.
struct EeshTaskDetail {
    static EeshTaskDetail fromResponse(const boost::json::value& body);

    EeshTask task;
    EeshTaskResult result;
};

// How often a topic came up in past exams.
struct EeshTopicStats {
    static EeshTopicStats fromJson(const boost::json::object& m);

    int total = 0;
    std::map<int, int> byYear;
    int correct = 0;
};

struct EeshPlaygroundNext {
    std::optional<EeshTask> task;
    std::optional<int> today;  // tasks answered today
};

// An HTTP date in any of its three forms (fixed, RFC 850, asctime), in UTC.
std::optional<QDateTime> eeshHttpDate(const QByteArray& text);

}  // namespace zirvel
