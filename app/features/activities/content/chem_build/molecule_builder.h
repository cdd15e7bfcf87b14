#pragma once
// The molecule builder: atoms dragged from a tray into a drop zone, joined by dropping or moving
// one atom onto another; DONE judges the zone against the target molecule, and inside a teacher
// exam every press reports a partial-credit score instead.
#include "app/features/activities/content/kit/chem_done_cycle.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/chem_build/molecule_board.h"

#include <QHash>
#include <optional>

namespace platform::ui {
class PainterView;
}

namespace zirvel {

class ActivityDoneSticker;
class ElementTray;
class FitText;
class MoleculeZone;
class PlacedAtomView;

struct MoleculeTarget {
    QStringList trayElements;
    QMap<QString, int> expectedCounts;
    QMap<QString, int> expectedDegree;
};

class MoleculeBuilder : public ActivityGame {
    Q_OBJECT
public:
    static constexpr double kTallHeight = 560;

    MoleculeBuilder(QString title, QString successLabel, MoleculeTarget target,
                    ActivityGameInputs inputs, QGraphicsWidget* backButton,
                    QGraphicsItem* parent = nullptr);
    ~MoleculeBuilder() override;

    // What the learner does, in zone coordinates (the tray drop takes the dragged ball's centre).
    void dropAtom(const QString& symbol, QPointF zonePoint);
    void tapAtom(const QString& id);
    void panAtomStart(const QString& id);
    void panAtomUpdate(QPointF zoneDelta);
    void panAtomEnd();
    void panAtomCancel();
    void pressDone();
    // An atom in the zone.
    bool holdsAnswers() const override { return !answeringEnded() && !m_board.atoms().empty(); }

    const MoleculeBoard& board() const { return m_board; }
    FeedbackState feedback() const { return m_cycle.feedback(); }
    bool tall() const { return m_tall; }
    bool dragOver() const { return m_dragOver; }
    const std::optional<QString>& hoverId() const { return m_hoverId; }
    QGraphicsWidget* zone() const;
    ElementTray* tray() const { return m_tray; }
    double chipSide() const { return m_tall ? 48.6 : 36; }
    // The glow of an atom: red when a release removes it, blue when it will bond; else none.
    std::optional<QColor> glowOf(const QString& id) const;
    // The atoms the last check found wrong, ringed red until the board changes.
    const QSet<QString>& marked() const { return m_marked; }

protected:
    void arrange(const QRectF& content) override;

private:
    friend class MoleculeZone;
    void trayHover(std::optional<QPointF> zonePoint);
    void trayLeave();
    void boardChanged();
    void syncAtoms();

    QString m_successLabel;
    MoleculeTarget m_target;
    MoleculeBoard m_board;
    bool m_tall = false;
    bool m_dragOver = false;
    std::optional<QString> m_hoverId;
    QSet<QString> m_marked;

    FitText* m_title;
    MoleculeZone* m_zone;
    FitText* m_hint;
    platform::ui::PainterView* m_bonds;
    QHash<QString, PlacedAtomView*> m_atomViews;
    ElementTray* m_tray;
    ActivityFeedbackBanner* m_banner;
    QGraphicsWidget* m_back;
    ActivityDoneSticker* m_done;
    ChemDoneCycle m_cycle;
};

// The built-in water, salt, carbon dioxide and glass builds.
void registerMoleculeBuiltIns();
// Registers the "molecule" kind with the dispatcher.
void registerMoleculeKind();

}  // namespace zirvel
