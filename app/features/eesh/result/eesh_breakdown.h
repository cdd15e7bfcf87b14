#pragma once
// The figures of a graded attempt that the result and the review compute on the device: points
// of choice and open tasks, the score of each chapter (weakest first), the tasks that were not
// correct, and how many tasks ended in each grading state.
#include "app/data/models/eesh_attempt.h"

#include <QString>
#include <vector>

namespace zirvel {

struct EeshChapterScore {
    QString chapter;  // a catalogue group id
    double earned = 0;
    double max = 0;
    // Whole percent, halves away from zero; 0 when the chapter is worth nothing.
    int percent() const;
};

struct EeshBreakdown {
    static EeshBreakdown of(const EeshAttempt& attempt);

    double choiceEarned = 0;
    double choiceMax = 0;
    double openEarned = 0;
    double openMax = 0;
    std::vector<EeshChapterScore> chapters;  // lowest percent first; ties keep paper order
    std::vector<EeshTask> notCorrect;         // in paper order
};

struct EeshStatusCounts {
    static EeshStatusCounts of(const EeshAttempt& attempt);

    int correct = 0;
    int wrong = 0;
    int partial = 0;
    int unanswered = 0;
    // "Зөв 3 · Буруу 1 · Хариулаагүй 0", with the partial count after them only when there is one.
    QString line() const;
};

// The points a task is worth in its result: the result's maximum when it has one, else the
// task's own points.
double eeshTaskMax(const EeshTask& task, const EeshTaskResult* result);

// "Зөв", "Буруу", "Хэсэгчлэн" or "Хариулаагүй", translated.
QString eeshStatusLabel(EeshTaskStatus status);

}  // namespace zirvel
