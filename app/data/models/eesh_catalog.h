#pragma once
// The exam-practice replies around the attempts: the paper catalogue, attempt history, teacher
// assignments, the weekly contest and its leaderboard, the mistakes notebook, progress and the
// weekly study plan.
#include "app/data/models/eesh_attempt.h"

#include <QDateTime>
#include <QString>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <optional>
#include <utility>
#include <vector>

namespace zirvel {

struct EeshVariantInfo {
    static EeshVariantInfo fromJson(const boost::json::object& m);

    QString variant;
    int taskCount = 0;
    std::optional<int> bestPercent;
    int attempts = 0;
    std::optional<QString> label;
    std::optional<int> timeLimitSec;  // at least 1 when set
};

struct EeshYearInfo {
    static EeshYearInfo fromJson(const boost::json::object& m);

    int year = 0;
    std::vector<EeshVariantInfo> variants;
    bool forecast = false;  // a forecast paper for the coming exam
    std::optional<QString> label;
    // How many tasks a short paper of this year holds, when the server says; at least 1 when set.
    std::optional<int> miniTaskCount;
};

struct EeshCatalog {
    static EeshCatalog fromJson(const boost::json::object& m);

    // The limit most variants share; on a tie the larger one.
    std::optional<int> commonTimeLimitSec() const;
    int variantCount() const;
    // The fewest and the most tasks a variant holds, over the variants that say; none without one.
    std::optional<std::pair<int, int>> taskCountRange() const;

    std::vector<EeshYearInfo> years;  // newest first
    std::optional<QString> activeAttemptId;
    // How many tasks a short paper of all years holds, when the server says; at least 1 when set.
    std::optional<int> miniTaskCount;
    // How many tasks a weekly contest holds, when the server says; at least 1 when set.
    std::optional<int> contestTaskCount;
};

struct EeshAttemptSummary {
    static EeshAttemptSummary fromJson(const boost::json::object& m);
    static std::vector<EeshAttemptSummary> listFrom(const boost::json::value* v);

    QString id;
    EeshMode mode = EeshMode::full;
    std::optional<int> percent;
    std::optional<QDateTime> finishedAt;
};

// The user's own attempt at a contest or an assignment.
struct EeshContestMine {
    static EeshContestMine fromJson(const boost::json::object& m);
    bool finished() const { return status == u"finished" || status == u"done"; }

    QString id;
    std::optional<QString> status;
    std::optional<double> score;
    std::optional<int> durationSec;
    std::optional<int> rank;
};

struct EeshAssignment {
    static EeshAssignment fromJson(const boost::json::object& m);
    // Those with an id.
    static std::vector<EeshAssignment> listFrom(const boost::json::value* v);

    bool closed() const { return status == u"closed"; }
    bool open(const QDateTime& now) const;
    bool done() const { return myAttempt && myAttempt->finished(); }
    bool inProgress() const { return myAttempt && !myAttempt->finished(); }

    QString id;
    QString kind = QStringLiteral("full");  // "mix": drawn from several years
    std::optional<int> year;
    std::optional<QString> variant;
    std::vector<int> years;
    std::optional<QString> teacherName;
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;
    std::optional<EeshContestMine> myAttempt;
    std::optional<QString> status;
    std::optional<int> taskCount;
    std::optional<int> timeLimitSec;
};

struct EeshContest {
    static EeshContest fromJson(const boost::json::object& m);
    // Over from endsAt on; never without one.
    bool closedAt(const QDateTime& now) const { return endsAt && now >= *endsAt; }

    QString id;
    std::optional<int> no;
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;
    int taskCount = 9;
    std::optional<double> maxScore;
    int participants = 0;
};

struct EeshBoardRow {
    static EeshBoardRow fromJson(const boost::json::object& m);
    static std::vector<EeshBoardRow> listFrom(const boost::json::value* v);

    int rank = 0;
    QString name;
    double score = 0;
    std::optional<int> durationSec;
    bool me = false;
};

struct EeshContestCurrent {
    static EeshContestCurrent fromJson(const boost::json::object& m);

    std::optional<EeshContest> contest;
    std::optional<EeshContestMine> myAttempt;
    std::optional<int> previousNo;
    std::optional<QString> previousId;
    std::optional<int> previousParticipants;
    std::vector<EeshBoardRow> previousTop;
};

struct EeshBoard {
    static EeshBoard fromJson(const boost::json::object& m);

    std::vector<EeshBoardRow> rows;
    std::optional<EeshBoardRow> me;
    int total = 0;
    bool hasClass = false;  // the board offers the class scope
    std::optional<QString> className;
    std::optional<EeshContest> contest;
    std::optional<QString> myAttemptId;
};

struct EeshMistake {
    static EeshMistake fromJson(const boost::json::object& m);
    // The entry's task when it has pictures, else one built from what the entry knows.
    EeshTask taskOrFallback() const;

    QString taskId;
    QString no;
    std::optional<int> year;
    std::optional<QString> variant;
    std::optional<QString> chapter;
    std::optional<QDateTime> dueAt;
    std::optional<EeshTask> task;
};

struct EeshMistakes {
    static EeshMistakes fromResponse(const boost::json::value& body, const QString& bucket);

    std::vector<EeshMistake> items;
    int today = 0;
    int soon = 0;
    int learned = 0;
};

struct EeshSeriesPoint {
    static EeshSeriesPoint fromJson(const boost::json::object& m);

    QString label;
    int percent = 0;
    std::optional<int> scaled;
};

struct EeshChapterStat {
    static EeshChapterStat fromJson(const boost::json::object& m);

    QString chapter;
    int percent = 0;
    int answered = 0;
};

struct EeshProgress {
    static EeshProgress fromJson(const boost::json::object& m);

    // Percent over the answered chapters, weighted by answers.
    std::optional<int> readiness() const;
    // The answered chapter with the lowest percent; the first on a tie.
    std::optional<EeshChapterStat> weakest() const;

    std::vector<EeshSeriesPoint> series;
    std::vector<EeshChapterStat> chapters;
    int full = 0;
    int mini = 0;
    int playground = 0;
};

struct EeshPlanItem {
    static EeshPlanItem fromJson(const boost::json::object& m);
    int percent() const;

    QString key;
    int done = 0;
    int of = 1;
    std::optional<QString> chapter;
};

struct EeshPlan {
    static EeshPlan fromJson(const boost::json::object& m);

    bool rawTarget() const { return targetUnit == u"raw"; }
    int doneCount() const;

    std::optional<QDateTime> examDate;
    std::optional<int> daysLeft;
    std::optional<int> target;
    std::optional<double> currentRaw;
    std::optional<int> currentScaled;
    std::optional<QDateTime> weekStart;
    std::optional<QDateTime> weekEnd;
    std::vector<EeshPlanItem> items;
    std::optional<QString> targetUnit;
};

}  // namespace zirvel
