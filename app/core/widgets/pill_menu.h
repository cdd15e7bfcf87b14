#pragma once
// The compact drop-down that switches a scope or a room: an orange pill showing the current
// choice, opening a white menu of options with icons and unread counts; and the red count bubble.
#include <QGraphicsWidget>
#include <functional>
#include <optional>
#include <vector>

namespace zirvel {

class StickerButton;

// A small red pill with a count ("99+" from 100 on).
class CountBadge : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit CountBadge(int count, QGraphicsItem* parent = nullptr);
    static QString textFor(int count);
    const QString& text() const { return m_text; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QString m_text;
};

struct PillMenuOption {
    QString value;
    QString label;  // shown as given
    // Makes the option's icon at a size in a colour.
    std::function<QGraphicsWidget*(double size, quint32 color)> iconBuilder;
    int count = 0;
};

class PillMenu : public QGraphicsWidget {
    Q_OBJECT
public:
    PillMenu(std::vector<PillMenuOption> options, std::optional<QString> selected,
             std::function<void(const QString&)> onSelected, QString triggerKey,
             QString itemKeyPrefix, std::optional<PillMenuOption> fallbackOption = std::nullopt,
             QGraphicsItem* parent = nullptr);

    const PillMenuOption& current() const { return m_current; }
    // The sum of the other options' counts.
    int badgeTotal() const { return m_badgeTotal; }
    StickerButton* trigger() const { return m_trigger; }
    CountBadge* badge() const { return m_badge; }
    bool isOpen() const;
    void setOpen(bool open);
    // The menu's rows, keyed prefix + value.
    QList<QGraphicsWidget*> rows() const;
    // Picks a row as a tap would.
    void choose(const QString& value);

private:
    QGraphicsWidget* makeRow(const PillMenuOption& option, bool isCurrent);

    std::vector<PillMenuOption> m_options;
    PillMenuOption m_current;
    std::function<void(const QString&)> m_onSelected;
    QString m_itemKeyPrefix;
    int m_badgeTotal = 0;
    StickerButton* m_trigger = nullptr;
    CountBadge* m_badge = nullptr;
    QGraphicsWidget* m_panel = nullptr;
};

}  // namespace zirvel
