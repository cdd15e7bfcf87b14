#pragma once
// The text shown for a refusal from a server. The server's own words come in Mongolian whatever
// the learner's language: for a code the app knows, its own text is shown instead, in the
// learner's language; for any other code the server's text as it came to a learner who reads
// Mongolian, and nothing to any other (the caller shows its general text). A server text is
// never looked up in the translation tables.
#include <QString>
#include <optional>
#include <span>

namespace zirvel {

// A refusal code and the app's Mongolian source text for it. Codes any request may meet (the
// server's storage is full: "STORAGE_FULL") are known to every table.
struct KnownRefusal {
    const char* code;
    const char16_t* text;
};

// The server's own text of a refusal where the learner may read it: to a learner who reads
// Mongolian, when it is not blank.
std::optional<QString> serverRefusalText(const std::optional<QString>& serverText);

// None when there is no known code and either the language is not Mongolian or the server's
// text is empty.
std::optional<QString> refusalText(const std::optional<QString>& code,
                                   const std::optional<QString>& serverText,
                                   std::span<const KnownRefusal> known);

} // namespace zirvel
