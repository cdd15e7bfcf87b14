#pragma once
// What the hormones lab says to the learner, in the interface language: names, table rows, times,
// the loop's explanation, the tasks, the hints and the notices. Sentences that join or lower-case
// parts translate each part first and then case and join them, so every table key is a whole
// Mongolian text.
#include "app/features/simulators/sims/hormones/model/hm_model.h"

#include <QString>
#include <QStringList>

namespace zirvel::hormones {

// The translated text as it stands inside a sentence: its first letter in lower case. An
// abbreviation ("TSH") and German nouns keep their capital.
QString hmLower(const QString& translated);

QString hmOrganName(HmOrgan organ);
QString hmGlandName(HmGland gland);
QString hmHormoneName(HmHormone hormone);
QString hmLevelName(HmLevel level);
QString hmEffectName(HmEffect effect);
QString hmEffectChip(HmEffect effect);
QString hmEffectText(HmEffect effect);
// An effect row once the hormone has arrived: "Зүрх: зүрх түргэснэ".
QString hmEffectRowText(HmEffect effect);

// The full row of the reading page: "Өнчин тархины урд хэсэг · TSH → Бамбай. Бамбайг ...".
QString hmRowText(HmHormone hormone);
// The short row of the hormone table: with the targets once released, else "→ ?".
QString hmTableRowText(HmHormone hormone, bool released);
// The reading page's paragraph of a row not yet released.
QString hmRowUnknownText(HmHormone hormone);

QString hmTimeText(double seconds);
QString hmLoopText(const HmLoop& loop);
QString hmTaskText(HmTask task);
QString hmTaskSuccess(HmTask task);

// "Дааврын зохицуулга", on two lines when asked.
QString hmTitleFor(bool twoLines);

// ---- Notices ----
QString hmReleaseNotice(HmOrgan guess, bool right);
// None when the run had no guess; `good` tells whether every guess was right.
std::optional<QString> hmLoopNotice(const HmLoopRun& run, bool* good);
QString hmSignalNotice(bool right);

}  // namespace zirvel::hormones
