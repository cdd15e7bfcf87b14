#include "app/core/l10n/l10n_string.h"
#include "app/core/services/refusal_text.h"

#include <gtest/gtest.h>

using namespace zirvel;

namespace {

constexpr KnownRefusal kKnown[] = {{"ROOM_FULL", u"Өрөө дүүрсэн байна."}};

// A learner whose app speaks German or Mongolian, and a server that answers in Mongolian.
TEST(RefusalText, AKnownCodeReadsInTheLearnersLanguageAndTheServersTextOnlyInMongolian)
{
    struct Case {
        const char* language;
        std::optional<QString> code, serverText, shown;
    };
    const Case cases[] = {
        {"de", "ROOM_FULL", "Өрөө дүүрэн (5/5)", "Der Raum ist voll."},
        {"de", "ROOM_FULL", std::nullopt, "Der Raum ist voll."},
        // An unknown code: nothing, so the caller shows its general text in German, even where
        // the server's text reads like one of the app's own texts.
        {"de", "TOUR_NOT_FOUND", "Тэмцээн олдсонгүй.", std::nullopt},
        {"de", "SOMETHING_NEW", "Шинэ шалтгаан", std::nullopt},
        {"de", std::nullopt, "Шинэ шалтгаан", std::nullopt},
        {"de", std::nullopt, std::nullopt, std::nullopt},
        // In Mongolian the server's text is the learner's language: shown as it came.
        {"mn", "ROOM_FULL", "Өрөө дүүрэн (5/5)", "Өрөө дүүрсэн байна."},
        {"mn", "TOUR_NOT_FOUND", "Тэмцээн олдсонгүй.", "Тэмцээн олдсонгүй."},
        {"mn", "SOMETHING_NEW", "Шинэ шалтгаан", "Шинэ шалтгаан"},
        {"mn", std::nullopt, "Шинэ шалтгаан", "Шинэ шалтгаан"},
        {"mn", "SOMETHING_NEW", "  ", std::nullopt},
        {"mn", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        if (QLatin1String(c.language) == QLatin1String("de"))
            L10n::current().setTable(
                QStringLiteral("de"),
                {{QStringLiteral("Өрөө дүүрсэн байна."), QStringLiteral("Der Raum ist voll.")},
                 {QStringLiteral("Тэмцээн олдсонгүй."), QStringLiteral("Turnier nicht gefunden.")}});
        else
            L10n::current().setTable(QStringLiteral("mn"), {});
        EXPECT_EQ(refusalText(c.code, c.serverText, kKnown), c.shown)
            << c.language << " " << c.code.value_or("-").toStdString() << " / "
            << c.serverText.value_or("-").toStdString();
    }
    L10n::current().setTable(QStringLiteral("mn"), {});
}

}  // namespace
