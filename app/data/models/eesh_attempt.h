#pragma once
// One timed run through an exam-practice paper: its tasks, answers, flags, time spent, clock and,
// once finished or where the server reveals them, the graded result of each task.
#include "app/data/models/eesh_task.h"

#include <QDateTime>
#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

enum class EeshMode { full, random, mini, contest, assignment };

QString eeshModeWire(EeshMode mode);
// Unknown words, other casings and non-texts give full.
EeshMode eeshModeFromWire(const boost::json::value* v);
// "EeshMode.<name>".
QString toString(EeshMode mode);

enum class EeshTaskStatus { correct, partial, wrong, unanswered };
QString toString(EeshTaskStatus status);

// How the time spent on a task is judged.
enum class EeshTimeStatus { ok, bad, none };
QString toString(EeshTimeStatus status);

class EeshAnswer {
public:
    using Slots = std::vector<std::pair<QString, int>>;  // in the order written

    // A letter A..E (trimmed, any case) or an object of slot digits; none for anything else.
    static std::optional<EeshAnswer> fromJson(const boost::json::value* v);
    static EeshAnswer ofChoice(const QString& letter);
    static EeshAnswer ofSlots(Slots slots);

    // The letter, else the object of slot digits.
    boost::json::value toJson() const;
    bool isEmpty() const { return !m_choice && m_slots.empty(); }
    // A copy with `key` set (in place, or appended when new) and no choice.
    EeshAnswer withDigit(const QString& key, int digit) const;

    const std::optional<QString>& choice() const { return m_choice; }
    const Slots& slots() const { return m_slots; }
    std::optional<int> slot(const QString& key) const;

    // Slot order does not matter.
    friend bool operator==(const EeshAnswer& a, const EeshAnswer& b);
    size_t hash() const;

private:
    std::optional<QString> m_choice;
    Slots m_slots;
};

inline size_t qHash(const EeshAnswer& answer, size_t seed = 0)
{
    return answer.hash() ^ seed;
}

struct EeshLink {
    static EeshLink fromJson(const boost::json::object& m);
    // Only the links that lead somewhere.
    static std::vector<EeshLink> listFrom(const boost::json::value* v);
    std::optional<QString> route() const;

    QString type;  // "topic", "intro", "activity" or "sim"
    std::optional<QString> slug;
    std::optional<QString> activityId;
    std::optional<QString> simId;
};

struct EeshTaskResult {
    // `given` and `maxScore` fill in what the object lacks.
    static EeshTaskResult fromJson(const boost::json::object& m,
                                   const std::optional<EeshAnswer>& given = std::nullopt,
                                   std::optional<double> maxScore = std::nullopt);
    // Why the chosen letter is wrong, when the server says.
    std::optional<QString> whyWrong() const;

    bool answered = false;
    bool correct = false;
    double score = 0;
    double maxScore = 0;
    std::optional<EeshAnswer> given;
    std::optional<EeshAnswer> answer;
    std::optional<QString> solution;
    std::map<QString, QString> wrong;  // upper-case letter → explanation
    std::vector<EeshLink> links;
};

EeshTaskStatus eeshTaskStatus(const EeshTask& task, const EeshTaskResult* result);

struct EeshAttempt {
    // A reply that may wrap the attempt in {"attempt": …} beside its tasks, answers and so on.
    static EeshAttempt fromResponse(const boost::json::value& body,
                                    std::optional<QDateTime> serverNow = std::nullopt);
    static EeshAttempt fromJson(const boost::json::object& m,
                                std::optional<QDateTime> serverNow = std::nullopt);

    // deadlineAt, else startedAt + the time limit.
    std::optional<QDateTime> deadline() const;
    QString subjectId() const;
    bool isMix() const;
    bool isFullPaper() const;
    // Finished, with tasks, and not one of them shows its correct answer or solution.
    bool resultsHidden() const;
    const EeshTaskResult* resultFor(const QString& taskId) const;

    QString id;
    EeshMode mode = EeshMode::full;
    std::optional<int> year;
    std::optional<QString> variant;
    bool finished = false;
    std::optional<QDateTime> startedAt;
    std::optional<QDateTime> finishedAt;
    int timeLimitSec = 6000;
    std::optional<QDateTime> deadlineAt;
    std::optional<QDateTime> serverNow;
    std::vector<EeshTask> tasks;
    std::map<QString, EeshAnswer> answers;
    QStringList flagged;  // distinct, in the order sent
    std::vector<EeshImage> sheets;
    std::optional<int> percent;
    std::optional<double> score;
    std::optional<double> maxScore;
    std::optional<int> durationSec;
    bool isFirst = false;
    std::map<QString, EeshTaskResult> results;
    std::optional<int> scaled;
    std::map<QString, int> timeSpent;
    std::optional<QString> contestId;
    std::optional<int> contestNo;
    std::optional<QDateTime> contestEndsAt;
    std::optional<QString> label;
    std::optional<QString> assignmentKind;
    boost::json::object raw;
};

// One task of an exam duel's review.
struct EeshDuelRow {
    static EeshDuelRow fromJson(const boost::json::object& m);
    static std::vector<EeshDuelRow> listFrom(const boost::json::value* v);
    // 0..4 or a letter (any case) or a numeric text → "A".."E".
    static std::optional<QString> letter(const boost::json::value* v);

    QString taskId;
    std::optional<QString> myChoice;
    std::optional<QString> oppChoice;
    std::optional<QString> correct;
};

}  // namespace zirvel
