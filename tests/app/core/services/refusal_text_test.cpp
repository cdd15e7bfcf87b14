#include "app/core/l10n/l10n_string.h"
#include "app/core/services/refusal_text.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

constexpr KnownRefusal kKnown[] = {{"ROOM_FULL", u"Өрөө дүүрсэн байна."}};

// A learner whose app speaks German, and a server that answers in Mongolian.
TEST(RefusalText, AKnownCodeReadsInTheLearnersLanguageAndTheServersTextIsTheFallback)
{
    L10n::current().setTable(QStringLiteral("de"),
                             {{QStringLiteral("Өрөө дүүрсэн байна."), QStringLiteral("Der Raum ist voll.")},
                              {QStringLiteral("Тэмцээн олдсонгүй."), QStringLiteral("Turnier nicht gefunden.")}});
    struct Case {
        std::optional<QString> code, serverText, shown;
    };
    const Case cases[] = {
        {"ROOM_FULL", "Өрөө дүүрэн (5/5)", "Der Raum ist voll."},
        {"ROOM_FULL", std::nullopt, "Der Raum ist voll."},
        // An unknown code: the server's text as it came, even where it reads like one of the
        // app's own texts.
        {"TOUR_NOT_FOUND", "Тэмцээн олдсонгүй.", "Тэмцээн олдсонгүй."},
        {"SOMETHING_NEW", "Шинэ шалтгаан", "Шинэ шалтгаан"},
        {std::nullopt, "Шинэ шалтгаан", "Шинэ шалтгаан"},
        {"SOMETHING_NEW", "  ", std::nullopt},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusalText(c.code, c.serverText, kKnown), c.shown)
            << c.code.value_or("-").toStdString() << " / " << c.serverText.value_or("-").toStdString();
    L10n::current().setTable(QStringLiteral("mn"), {});
}

}  // namespace
