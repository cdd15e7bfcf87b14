#pragma once
// The texts every exam-prep screen writes the same way: times left and clocks, the hour and
// weekday of a deadline or a start, calendar days (Mongolian time, whatever the device's zone),
// scores, task labels, paper titles and chapter names. Pure functions of their arguments, the
// device's zone and the translation table.
// The hour and weekday of a moment (a contest's end, an assignment's start) are read on the
// device's clock, as the tournaments, races and teacher exams show theirs: a learner comparing a
// contest's end with a tournament's start sees one clock. Days counted on the exam calendar (the
// week's dates, due days, the exam day) stay in Mongolian time.
#include <QDateTime>
#include <QString>
#include <chrono>
#include <optional>
#include <span>

namespace zirvel {

struct EeshAttempt;
struct EeshTask;
struct Group;
struct Subject;

// A score or point value: a whole number as such ("12", "-3"), anything else with one decimal.
QString formatScore(double value);

// Time left, every part cut down: "0 мин" when negative, then days and hours, hours and
// minutes, or minutes (at least 1).
QString eeshLeft(std::chrono::milliseconds left);
// "Ням 22:00 хүртэл".
QString eeshUntil(const QDateTime& time);
// "09:05" on the device's clock.
QString eeshHm(const QDateTime& time);
// The weekday name on the device's clock, Monday first.
QString eeshWeekday(const QDateTime& time);
// "03/08" for 8 March, in exam time.
QString eeshMd(const QDateTime& time);
// The running paper's clock "mm:ss", whole seconds, never negative, minutes not capped.
QString eeshClock(std::chrono::milliseconds elapsed);
// "1:05"; "—" when absent or negative.
QString eeshMinSec(std::optional<int> seconds);

// "72 / 100 · ≈650"; empty when there is nothing to show.
QString eeshScoreText(std::optional<double> score, std::optional<double> max,
                      std::optional<int> scaled = std::nullopt);
// "2023 · A · 12-р даалгавар · 2 оноо" (the year and variant only with the source).
QString eeshTaskLabel(const EeshTask& task, bool withSource = true);
// "2023 оны A", "2023 он", or empty without a year.
QString eeshTaskSource(const EeshTask& task);

// The paper's title; other subjects than chemistry are named first ("Биологи · …").
QString eeshPaperTitle(const EeshAttempt& attempt);

// The short name of a chapter: the built-in chemistry names (translated), the biology ones (as
// they are), a catalogue group's title, else the id itself.
QString eeshChapterName(const std::optional<QString>& chapterId,
                        std::span<const Group> groups = {});

}  // namespace zirvel

namespace zirvel {

struct EeshChapterShortName {
    const char* id;
    const char* name;  // Mongolian source text
};
// A page title in the exam-prep subject: the title itself in the base subject, else the title,
// " · " and the subject's name ("7 хоногийн сорил · Биологи").
QString eeshScreenTitle(const QString& title, const Subject& subject);

// The chemistry chapters in the order the progress map falls back to.
std::span<const EeshChapterShortName> eeshChemChapters();

}  // namespace zirvel
