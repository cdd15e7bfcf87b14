#pragma once
// The rules of the labelling game without its items: which chip sits in which slot, the check,
// and the page geometry.
#include "app/features/activities/content/kit/check_marks.h"
#include "app/features/activities/content/content_readers.h"

#include <QMap>
#include <QRectF>
#include <optional>
#include <vector>

namespace zirvel {

using content::LabelTarget;

class LabelBoard : public PlacingCheck<LabelBoard> {
public:
    LabelBoard(std::vector<LabelTarget> targets, std::vector<QString> trayOrder);

    const std::vector<LabelTarget>& targets() const { return m_targets; }
    const std::vector<QString>& trayOrder() const { return m_trayOrder; }
    std::optional<QString> chipIn(const QString& targetId) const
    {
        return m_placed.value(targetId);
    }
    bool inTray(const QString& chipId) const;
    bool trayEmpty() const;
    // The label of the first target with this id.
    QString labelFor(const QString& chipId) const;

    // The chip leaves any slot it was in; a chip already in the target goes back to the tray.
    void place(const QString& chipId, const QString& targetId);
    void returnChip(const QString& targetId);
    // The check marks every target whose slot does not hold its own chip (an empty one too); a
    // slot that changes loses its mark.
    const std::vector<LabelTarget>& checkedItems() const { return m_targets; }
    bool isRight(const LabelTarget& t) const { return chipIn(t.id) == t.id; }

private:
    std::vector<LabelTarget> m_targets;
    std::vector<QString> m_trayOrder;
    QMap<QString, std::optional<QString>> m_placed;
};

struct LabelLayout {
    bool roomy = false;
    QRectF row;
    QRectF tray;
};
LabelLayout labelLayout(double width, double height, int targets);

}  // namespace zirvel
