#pragma once
// What the nerve-versus-hormone run and the hormone table tell the learner besides the hint: the
// comparison of the two signals with the columns a run has revealed so far, the reading pages of
// its rows, the adrenaline effects as they switch on, and the reading page of a table row.
#include "app/features/simulators/sims/hormones/model/hm_model.h"

#include <QString>
#include <QStringList>

namespace zirvel::hormones {

inline constexpr int kHmCompareRows = 5;

// One row of the comparison, translated: a column the run has not revealed yet reads "?".
struct HmCompareRow {
    QString label;
    QString nerve;
    QString hormone;
};

// The nerve column opens once the nerve has arrived, the hormone column once the first organ
// has answered; without a run both stay closed.
bool hmNerveShown(const HmSignalRun* run);
bool hmHormoneShown(const HmSignalRun* run);
// The speed and duration rows carry the run's own times (unless `times` is false): the nerve
// arrives in 1/120 s and acts for 0.2 s, adrenaline reaches its first organ in about 3 s and
// acts for minutes.
HmCompareRow hmCompareRow(int row, const HmSignalRun* run, bool times = true);
// The row's reading page: "Мэдрэлийн: …." and "Дааврын: …." with "?" for a closed column.
QStringList hmComparePage(int row, const HmSignalRun* run);

// When the first organ answers adrenaline, body seconds after the send.
double hmFirstEffectArrive();
// An effect stays reached from its arrival to the end of the run.
bool hmEffectReached(HmEffect effect, const HmSignalRun* run);
// The effect row as shown: the organ's name before arrival, then "Зүрх: зүрх түргэснэ".
QString hmEffectShown(HmEffect effect, bool reached);
// The effect's reading page: its whole explanation, as a sentence.
QString hmEffectPage(HmEffect effect);

// The reading page of a hormone table row: its targets and action once released, else how to
// find them.
QString hmTablePage(HmHormone hormone, bool released);
// The row without its gland, for a narrow table: "TSH → Бамбай" or "TSH → ?".
QString hmTableRowShort(HmHormone hormone, bool released);

}  // namespace zirvel::hormones
