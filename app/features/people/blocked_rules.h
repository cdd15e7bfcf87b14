#pragma once
// The blocked users screen's messages and its back step, apart from the view.
#include <QString>

namespace zirvel {

// "{0}-г блокоос гаргалаа." with the name, "Хэрэглэгч" for a user without one.
QString unblockedText(const QString& name);
QString unblockFailedText();
// Where back leads: a pop when there is a page to go back to, else the friends screen.
inline QString blockedBackTarget(bool canPop) { return canPop ? QString() : QStringLiteral("/friends"); }

}  // namespace zirvel
