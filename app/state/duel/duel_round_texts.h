#pragma once
// The texts of the duels' rounds as the local server deals them, in chemistry and in biology
// (questions, answers, the sorting bins, the tug-of-war questions, the pairs' cards and the
// guess-who characters and questions, in Mongolian): they reach the screen through tr() like the
// app's own texts, so the translation tables carry them. Texts other parts of the app already
// show are not listed again.
#include <QStringList>

namespace zirvel {

const QStringList& duelRoundTexts();

}  // namespace zirvel
