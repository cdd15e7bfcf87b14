#pragma once
// The formula builder: a cation from the left list and an anion from the right; the middle card
// shows how the charges cross over into the counts, the formula, the name, the kind and the
// balance of positive and negative charge.
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/simulators/sims/formula_builder/model/fb_ions.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/paint/painter_view.h"

#include <QPointer>

namespace platform::ui {
class Slot;
}

namespace zirvel {


// The two arrows crossing between the ion boxes; the picture never changes.
class FbCrossArrowsPainter final : public platform::ui::Painter {
public:
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const platform::ui::Painter&) const override { return false; }
};

// "2 × 3+ = 6+" and "3 × 2− = 6−": the positive and the negative side of the charge balance.
struct FbBalanceTexts {
    QString positive;
    QString negative;
};
FbBalanceTexts fbBalanceTexts(const FbCompound& compound);
// The charge in an ion box: always with its digit ("1+", "1−", "3+").
QString fbBoxChargeText(int charge);
// The kind pill's colour; the accent for a kind word outside the table.
QColor fbKindColor(const QString& kindWord, const QColor& accent);

class FormulaBuilderSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    explicit FormulaBuilderSimulator(Simulator record, QGraphicsItem* parent = nullptr);

    const FbIon& cation() const { return *m_cation; }
    const FbIon& anion() const { return *m_anion; }
    // Takes an entry of kFbCations or kFbAnions; the one already chosen changes nothing.
    void pickCation(const FbIon& ion);
    void pickAnion(const FbIon& ion);

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    QGraphicsWidget* ionColumn(bool cations);
    QGraphicsWidget* assembly();

    Simulator m_record;
    const FbIon* m_cation;
    const FbIon* m_anion;
    QGraphicsWidget* m_column = nullptr;
    platform::ui::Slot* m_body = nullptr;
    // The two ion lists, kept at their place when the screen is built again after a pick.
    QPointer<QObject> m_lists[2];
    double m_listOffsets[2] = {0, 0};
};

QGraphicsWidget* formulaBuilderPreview();

}  // namespace zirvel
