#pragma once
// The lobby's pure rules: its four mode groups and the tiles they hold, which tiles a subject
// offers, the page's scale and size steps, and the font size of a label that never splits a
// word.
#include "app/data/models/duel_mode.h"

#include <QFont>
#include <QList>
#include <QString>
#include <optional>

namespace zirvel {

struct DuelLobbyGroup {
    QString title;  // a source text
    QList<DuelMode> modes;
    quint32 accent = 0;
};
// The four groups in their order; the last holds the exam duel.
const QList<DuelLobbyGroup>& duelLobbyGroups();
// The groups shown: every one, but the exam group only when `withExam`.
QList<DuelLobbyGroup> duelVisibleGroups(bool withExam);

struct DuelLobbyItem {
    enum class Kind { mode, race, contest };
    Kind kind = Kind::mode;
    std::optional<DuelMode> mode;

    static DuelLobbyItem ofMode(DuelMode m) { return {Kind::mode, m}; }
    bool operator==(const DuelLobbyItem& other) const
    {
        return kind == other.kind && mode == other.mode;
    }
    // "lobby-mode-<wire>", "lobby-race-card" or "lobby-eesh-contest-card".
    QString key() const;
    // Translated name and sub line.
    QString name() const;
    QString subLine() const;
    bool isNew() const;
};
// A group's tiles: its modes, then the dice race with rock-paper-scissors, then the weekly
// contest with the exam duel when the contest is allowed.
QList<DuelLobbyItem> duelLobbyItems(const QList<DuelMode>& modes, bool contestAllowed);
bool duelLobbyAvailable(const DuelLobbyItem& item, const QString& subject);
// The first tile the subject offers, else the first tile.
std::optional<DuelLobbyItem> duelLobbyFirstOf(const QList<DuelLobbyItem>& items,
                                              const QString& subject);
// The rule the panel shows for a tile, translated (a subject's own wording as it is); the
// contest's counts `contestTasks`, the tasks the server says a contest holds (a whole contest of
// 9 while it has not said).
QString duelLobbyRule(const DuelLobbyItem& item, const QString& subject,
                      std::optional<int> contestTasks = std::nullopt);

struct DuelLobbyMetrics {
    double scale = 1;
    bool compact = false;
};
// s = min(H / 360, W / 800) held to 1.0–1.4; compact below 300 high.
DuelLobbyMetrics duelLobbyMetrics(double width, double height);

enum class DuelPanelStep { tight, shortened, full };
// Tight below 165, short below 210.
DuelPanelStep duelPanelStep(double panelHeight);
// Tight panels drop the chip row.
inline bool duelPanelShowsChips(DuelPanelStep step)
{
    return step != DuelPanelStep::tight;
}

// The font size at which `text` fits `maxWidth` in two lines without any word split: shrunk in
// proportion and then by 0.25 (not below 6) until the widest word fits on a line, then by 0.5
// while above 8 until the text needs at most two lines. A text still too long is cut to two
// lines by the label.
double duelWordSafeFontSize(const QString& text, const QFont& font, double maxWidth,
                            Qt::Alignment alignment = Qt::AlignLeft);

}  // namespace zirvel
