#include "app/features/people/assistant_rules.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

#include <cmath>
#include <numbers>

namespace zirvel {

std::vector<AssistantItem> assistantItems(const AssistantChatState& state)
{
    const AssistantStatus& st = state.status;
    const bool human = st.mode == u"human";
    std::vector<AssistantItem> items;
    if (st.pending && !human)
        items.push_back({AssistantItem::Typing});
    if (human && st.needsHuman
        && (state.messages.empty() || !state.messages.back().isStaff()))
        items.push_back({AssistantItem::WaitingNote});
    for (int i = int(state.messages.size()) - 1; i >= 0; --i)
        items.push_back({AssistantItem::Message, i});
    if (state.hasMore) {
        items.push_back({AssistantItem::LoadOlder});
        return items;
    }
    if (state.messages.empty() && !human)
        items.push_back({AssistantItem::Chips});
    if (state.messages.empty())
        items.push_back({AssistantItem::Intro});
    items.push_back({AssistantItem::Disclaimer});
    return items;
}

std::optional<QString> questionsLeftText(const AssistantStatus& st)
{
    if (st.mode == u"human" || st.limit <= 0 || st.limitReached())
        return std::nullopt;
    const int left = st.limit - st.usedToday;
    if (left > 3)
        return std::nullopt;
    return trCount(QStringLiteral("Өнөөдөр {0} асуулт үлдлээ"), left);
}

QString dailyLimitBoxText(const AssistantStatus& st)
{
    return trCount(QStringLiteral("Өнөөдрийн {0} асуулт дууслаа. Маргааш дахин асууна уу. "
                                  "Хүнтэй ярих бол «Хүнтэй ярих» товчийг дарна уу."),
                   st.limit);
}

QString assistantErrorText(const QString& code)
{
    if (code == u"BUSY")
        return tr(QStringLiteral("Туслах өмнөх асуултад хариулж байна. Түр хүлээгээрэй."));
    if (code == u"RATE_LIMITED")
        return tr(QStringLiteral("Хэт олон мессеж илгээлээ. Түр хүлээгээд дахин оролдоорой."));
    if (code == u"DAILY_LIMIT")
        return tr(QStringLiteral("Өнөөдрийн асуултын хязгаар дууслаа. Маргааш дахин асууна уу."));
    if (code == u"OFF")
        return tr(QStringLiteral("Туслах одоогоор ажиллахгүй байна."));
    if (code == u"AGE_RESTRICTED")
        return tr(QStringLiteral("Туслах 13-аас доош насны хэрэглэгчдэд хаалттай."));
    if (code == u"INVALID")
        return tr(QStringLiteral("Мессеж хоосон эсвэл хэт урт байна."));
    return tr(QStringLiteral("Илгээж чадсангүй. Холболтоо шалгаарай."));
}

std::optional<AssistantSystemLine> assistantSystemLine(const std::optional<QString>& kind)
{
    if (!kind)
        return std::nullopt;
    if (*kind == u"to_human" || *kind == u"handoff")
        return AssistantSystemLine{tr(QStringLiteral("Zirvel-ийн багт шилжлээ")), QColor(0xFF1A936F)};
    if (*kind == u"to_ai")
        return AssistantSystemLine{tr(QStringLiteral("AI туслах руу буцлаа")), QColor(0xFF3D84C6)};
    if (*kind == u"error")
        return AssistantSystemLine{tr(QStringLiteral("Хариулж чадсангүй. Дахин асуугаарай.")),
                                   QColor(0xFFD94B3D)};
    return std::nullopt;
}

QStringList assistantSuggestions()
{
    return {tr(QStringLiteral("Моль гэж юу вэ?")),
            tr(QStringLiteral("Урвалын тэгшитгэлийг яаж тэнцүүлэх вэ?")),
            tr(QStringLiteral("Ахицаа хаанаас харах вэ?")),
            tr(QStringLiteral("Дуэль яаж тоглох вэ?"))};
}

double typingDotOpacity(double t, int i)
{
    return (std::sin(2.0 * std::numbers::pi * t - 0.9 * i) * 0.5 + 0.5) * 0.65 + 0.35;
}

}  // namespace zirvel
