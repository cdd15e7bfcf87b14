#pragma once
// Teacher exams as GET /api/me/exams and /api/me/exams/<id> give them. Lenient: a value of an
// unexpected type counts as absent and never fails the read.
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel {

enum class ExamItemKind { quiz, activity };

struct ExamQuizQuestion {
    static ExamQuizQuestion fromJson(const boost::json::object& map);
    bool usable() const { return !q.isEmpty() && options.size() >= 2; }

    QString q;
    QStringList options;
    // The image object as sent, kept only when its address is https.
    std::optional<boost::json::object> image;
};

// A title as the teacher gave it, in the learner's language when it came in that one too.
QString examShownTitle(const QString& title, const QHash<QString, QString>& titles);
// The "titles" of an exam or a part: {code: text}; entries that are not texts, or blank, are
// left out.
QHash<QString, QString> examTitlesOf(const boost::json::object& o);

struct ExamItem {
    static ExamItem fromJson(const boost::json::object& map);
    QString shownTitle() const { return examShownTitle(title, titles); }

    QString id;
    ExamItemKind kind = ExamItemKind::activity;
    QString title;
    // The title in other languages, by language code ("en": …), when the server sent them.
    QHash<QString, QString> titles;
    std::optional<QString> activityId;
    QString status = QStringLiteral("todo");  // "done" or "todo"
    std::vector<ExamQuizQuestion> questions;
    // A done part's right answers out of its total, when the server sent both (a total above 0).
    std::optional<int> score;
    std::optional<int> total;
};

struct TeacherExam {
    static TeacherExam fromJson(const boost::json::object& map);
    // "<class> анги · <teacher> багш", each part only when known.
    QString classTeacherLine() const;
    QString shownTitle() const { return examShownTitle(title, titles); }

    QString id;
    QString title;
    QHash<QString, QString> titles;
    std::optional<QString> teacherName;
    std::optional<QString> className;
    bool open = false;
    std::optional<QDateTime> startsAt;
    std::optional<QDateTime> endsAt;
    std::vector<ExamItem> items;
    int doneCount = 0;
    int totalCount = 0;
    bool preview = false;
};

struct ClassInfo {
    static ClassInfo fromJson(const boost::json::object& map);
    QString name;
};

struct ExamsSnapshot {
    static ExamsSnapshot fromJson(const boost::json::object& map);
    bool isEmpty() const { return exams.empty(); }

    std::vector<ClassInfo> classes;
    std::vector<TeacherExam> exams;
};

}  // namespace zirvel
