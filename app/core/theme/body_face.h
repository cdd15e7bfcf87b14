#pragma once
// The face of body text in each language. The handwriting face draws some letters so that they
// read as another one: its "ł" has a level bar and reads as "t" ("Ptuca" for "Płuca"). A
// language that writes one of them takes the display face for its body text instead.
#include <QString>

namespace zirvel {

// The handwriting face, or the display face for a language that writes a misdrawn letter.
QString bodyFamilyFor(const QString& languageCode);

}  // namespace zirvel
