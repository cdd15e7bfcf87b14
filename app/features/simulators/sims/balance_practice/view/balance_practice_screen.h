#pragma once
// Balance practice over a task list: group pills and the tasks of the chosen group at the left;
// at the right the chosen task's equation with up and down buttons per coefficient, the atom
// table, whether it balances, and a button that shows the answer.
#include "app/features/simulators/sims/balance_practice/model/bp_practice.h"
#include "platform/ui/layout/layout_box.h"

#include <QPointer>

namespace platform::ui {
class Slot;
}

namespace zirvel {


class BalancePracticeSimulator : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    // `title` is a source text or one already translated.
    BalancePracticeSimulator(std::vector<BpTask> tasks = kBpTasks, QStringList groups = kBpGroups,
                             QString title = QStringLiteral("Тэгшитгэл тэнцүүлэх дасгал"),
                             QGraphicsItem* parent = nullptr);

    const BpPractice& practice() const { return m_model; }
    void bump(int index, int step);
    void toggleAnswer();
    void chooseGroup(const QString& group);
    void chooseTask(int index);
    void reset();

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    void rebuild();
    QGraphicsWidget* content();
    QGraphicsWidget* picker();
    QGraphicsWidget* board(bool roomy);

    BpPractice m_model;
    QString m_title;
    QGraphicsWidget* m_host = nullptr;
    platform::ui::Slot* m_body = nullptr;
    double m_listOffset = 0;
    bool m_roomy = false;  // the board is taller than 420
    QPointer<QObject> m_list;
};

// The catalogue card: 2 H₂ + 1 O₂ = 2 H₂O with the coefficients in boxes.
QGraphicsWidget* balancePracticePreview();

}  // namespace zirvel
