#pragma once
// The texts of the question duels' rounds as the local server deals them (questions, answers and
// the sorting bins, in Mongolian): they reach the screen through tr() like the app's own texts,
// so the translation tables carry them.
#include <QStringList>

namespace zirvel {

const QStringList& duelRoundTexts();

}  // namespace zirvel
