#pragma once
// Quotation marks for a text the code composes at run time (a name or reading it shows quoted).
#include <QString>

namespace zirvel {

// The text between the quotation marks of the language: “…” in English, „…“ in German, „…” in
// Polish, ”…” in Swedish, «…» in Mongolian and every other language the app ships.
QString quotedIn(const QString& languageCode, const QString& text);
// The same in the current language.
QString quoted(const QString& text);

}  // namespace zirvel
