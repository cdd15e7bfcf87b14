#include "app/features/duel/duel_lobby_layout.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/state/duel/duel_mode_offer.h"
#include "app/state/duel/duel_rules.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>

namespace zirvel {

const QList<DuelLobbyGroup>& duelLobbyGroups()
{
    static const QList<DuelLobbyGroup> groups{
        {QStringLiteral("Асуулт, хариулт"),
         {DuelMode::elementName, DuelMode::quizBlitz, DuelMode::compare, DuelMode::riddle,
          DuelMode::numbers, DuelMode::tug},
         0xFFE97A2B},
        {QStringLiteral("Хүснэгт, ангилал"),
         {DuelMode::periodic, DuelMode::hotcold, DuelMode::xo, DuelMode::guessWho, DuelMode::sort,
          DuelMode::bubbles},
         0xFF8E5CD4},
        {QStringLiteral("Хөгжилтэй тоглоом"),
         {DuelMode::rps, DuelMode::puzzle, DuelMode::memory, DuelMode::cards, DuelMode::measure},
         0xFF4F9E53},
        {QStringLiteral("ЭЕШ"), {DuelMode::eesh}, 0xFFE95A8F},
    };
    return groups;
}

QList<DuelLobbyGroup> duelVisibleGroups(bool withExam)
{
    QList<DuelLobbyGroup> out;
    for (const DuelLobbyGroup& g : duelLobbyGroups())
        if (withExam || !g.modes.contains(DuelMode::eesh))
            out.append(g);
    return out;
}

QString DuelLobbyItem::key() const
{
    switch (kind) {
    case Kind::mode:
        return QStringLiteral("lobby-mode-") + mode->wire();
    case Kind::race:
        return QStringLiteral("lobby-race-card");
    case Kind::contest:
        return QStringLiteral("lobby-eesh-contest-card");
    }
    return {};
}

QString DuelLobbyItem::name() const
{
    switch (kind) {
    case Kind::mode:
        return zirvel::tr(mode->title());
    case Kind::race:
        return zirvel::tr(QStringLiteral("Шоо уралдаан"));
    case Kind::contest:
        return zirvel::tr(QStringLiteral("7 хоногийн сорил"));
    }
    return {};
}

QString DuelLobbyItem::subLine() const
{
    switch (kind) {
    case Kind::mode:
        return mode->durationLabel();
    case Kind::race:
        return zirvel::tr(QStringLiteral("2–5 тоглогчтой"));
    case Kind::contest:
        return zirvel::tr(QStringLiteral("Бүгдтэй өрсөлдөх"));
    }
    return {};
}

bool DuelLobbyItem::isNew() const
{
    return kind == Kind::contest || (kind == Kind::mode && mode->isNew());
}

QList<DuelLobbyItem> duelLobbyItems(const QList<DuelMode>& modes, bool contestAllowed)
{
    QList<DuelLobbyItem> items;
    for (DuelMode m : modes)
        items.append(DuelLobbyItem::ofMode(m));
    if (modes.contains(DuelMode::rps))
        items.append({DuelLobbyItem::Kind::race, std::nullopt});
    if (contestAllowed && modes.contains(DuelMode::eesh))
        items.append({DuelLobbyItem::Kind::contest, std::nullopt});
    return items;
}

bool duelLobbyAvailable(const DuelLobbyItem& item, const QString& subject)
{
    if (item.kind == DuelLobbyItem::Kind::mode)
        return duelModeHasSubject(*item.mode, subject);
    return subject == QLatin1String("chem");
}

std::optional<DuelLobbyItem> duelLobbyFirstOf(const QList<DuelLobbyItem>& items,
                                              const QString& subject)
{
    for (const DuelLobbyItem& item : items)
        if (duelLobbyAvailable(item, subject))
            return item;
    if (items.isEmpty())
        return std::nullopt;
    return items.first();
}

QString duelLobbyRule(const DuelLobbyItem& item, const QString& subject, std::optional<int> contestTasks)
{
    constexpr int kWholeContest = 9;
    switch (item.kind) {
    case DuelLobbyItem::Kind::race:
        return zirvel::tr(
            QStringLiteral("Шоо хаяж, асуултад хариулж урагшил. Тусдаа хуудсанд нээгдэнэ."));
    case DuelLobbyItem::Kind::contest: {
        const int count = contestTasks && *contestTasks >= 1 ? *contestTasks : kWholeContest;
        return zirvel::trCount(QStringLiteral("Бүгдэд ижил {0} даалгавар, 20 минут. Тусдаа хуудсанд нээгдэнэ."), count);
    }
    case DuelLobbyItem::Kind::mode:
        break;
    }
    return duelRuleText(*item.mode, subject);
}

DuelLobbyMetrics duelLobbyMetrics(double width, double height)
{
    DuelLobbyMetrics m;
    m.scale = std::clamp(std::min(height / 360.0, width / 800.0), 1.0, 1.4);
    m.compact = height < 300;
    return m;
}

DuelPanelStep duelPanelStep(double panelHeight)
{
    if (panelHeight < 165)
        return DuelPanelStep::tight;
    if (panelHeight < 210)
        return DuelPanelStep::shortened;
    return DuelPanelStep::full;
}

namespace {

double widestWord(const QStringList& words, QFont font, double size)
{
    font.setPointSizeF(size);
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& w : words)
        widest = std::max(widest, metrics.horizontalAdvance(w));
    return widest;
}

int linesNeeded(const QString& text, QFont font, double size, double width,
                Qt::Alignment alignment)
{
    font.setPointSizeF(size);
    const QFontMetricsF metrics(font);
    const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e6),
                                            int(alignment) | Qt::TextWordWrap, text);
    return int(std::lround(box.height() / metrics.lineSpacing()));
}

}  // namespace

double duelWordSafeFontSize(const QString& text, const QFont& font, double maxWidth,
                            Qt::Alignment alignment)
{
    double size = font.pointSizeF() > 0 ? font.pointSizeF() : 13.0;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    // A line may end after a hyphen, so each part of a hyphenated word is a word of its own here.
    QStringList words;
    for (const QString& word : text.split(space, Qt::SkipEmptyParts)) {
        qsizetype from = 0;
        for (qsizetype at = word.indexOf(u'-', 1); at > 0 && at + 1 < word.size(); at = word.indexOf(u'-', at + 1)) {
            words << word.mid(from, at + 1 - from);
            from = at + 1;
        }
        words << word.mid(from);
    }
    const double widest = widestWord(words, font, size);
    // The proportional step is held at the 6 the stepwise shrink stops at: a word far wider
    // than the label would otherwise come out at an unreadable fraction of a point.
    if (maxWidth > 0 && widest > maxWidth && widest > 0)
        size = std::max(std::min(size, 6.0), size * maxWidth / widest);
    while (size > 6 && widestWord(words, font, size) > maxWidth)
        size -= 0.25;
    while (size > 8 && linesNeeded(text, font, size, maxWidth, alignment) > 2)
        size -= 0.5;
    return size;
}

}  // namespace zirvel
