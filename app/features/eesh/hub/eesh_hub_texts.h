#pragma once
// What the exam-prep hub's cards say, as pure functions of the data they show: the state card,
// the plan card, the notebook and contest rows, the teacher-assignment banner and the texts of
// the four ways to practise, which differ by subject.
#include "app/data/models/eesh_catalog.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace zirvel {

struct Subject;

// Kicker, main line and detail line of a card; an empty part is not shown.
struct EeshHubCardText {
    QString kicker;
    QString main;
    QString detail;
};

// Without a catalogue "ЭЕШ-ийн бэлтгэл" / "…"; else the number of variants and the span of years.
EeshHubCardText eeshHubStatusText(const EeshCatalog* catalog);
// The days left or the target, the target and the current score joined by " · ".
EeshHubCardText eeshHubPlanText(const EeshPlan& plan);

// The notebook row's subtitle; none while the count is missing.
QString eeshHubMistakesText(std::optional<int> dueToday);
// The contest row's subtitle; `current` null when there is no contest. Without a contest it
// counts the tasks the catalogue says a contest holds (9 while it does not say).
QString eeshHubContestText(const EeshContestCurrent* current, const QDateTime& now,
                           const EeshCatalog* catalog = nullptr);

struct EeshHubBannerText {
    QString headline;
    QString detail;
    bool open = false;
    QString action;  // "Эхлэх" or "Үргэлжлүүлэх"; shown only when open
};
EeshHubBannerText eeshHubBannerText(const EeshAssignment& assignment, const QDateTime& now);

// The full-paper and random-paper texts, and the random confirmation's body.
struct EeshHubModeTexts {
    QString fullBody;
    QString fullShort;
    QString randomBody;
    QString randomShort;
    QString randomConfirm;
};
// Translated for the base subject, whose full-paper text counts the tasks of its variants
// (`taskCounts`, the fewest and the most; a whole paper of 44 without them); for the others
// assembled and shown as they are. Both give the minutes of `timeLimitSec` (the exam's own
// length without it).
EeshHubModeTexts eeshHubModeTexts(const Subject& subject, std::optional<int> timeLimitSec,
                                  std::optional<std::pair<int, int>> taskCounts = std::nullopt);

// The short-paper card's subtitle and its compact form, with the number of tasks the catalogue
// says a paper of all years holds (a whole short paper of 9 while there is no catalogue or it
// does not say).
struct EeshHubMiniTexts {
    QString body;
    QString compact;
};
EeshHubMiniTexts eeshHubMiniTexts(const EeshCatalog* catalog);

// "ЭЕШ · Биологи".
QString eeshSubjectHubTitle(const Subject& subject);

}  // namespace zirvel
