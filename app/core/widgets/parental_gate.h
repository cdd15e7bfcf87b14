#pragma once
// The parental gate: a small dialog that asks for the product of two one-digit numbers before
// the adults' area opens. Three misses, the close button or a tap beside it give false.
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_panel.h"
#include "platform/ui/layout/text_input.h"

#include <QCoroTask>
#include <QPointer>

namespace zirvel {

class FitText;

class ParentalGateDialog : public KitPanel {
    Q_OBJECT
public:
    explicit ParentalGateDialog(QGraphicsItem* parent = nullptr);

    int a() const { return m_a; }
    int b() const { return m_b; }
    int misses() const { return m_misses; }
    bool isWrong() const { return m_wrong; }
    bool isCompact() const { return m_compact; }
    platform::ui::LineInput* field() const { return m_field; }

    // Draws two factors from 4 to 9 and clears the answer.
    void newQuestion();
    // Reads the answer: right closes with true, the third miss with false.
    void check();
    QString message(bool compact) const;

Q_SIGNALS:
    void finished(bool passed);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void build(bool compact);
    void refresh();
    void finish(bool passed);

    int m_a = 4;
    int m_b = 4;
    int m_misses = 0;
    bool m_wrong = false;
    bool m_compact = false;
    bool m_done = false;
    QPointer<platform::ui::LineInput> m_field;
    QPointer<FitText> m_message;
    QPointer<FitText> m_question;
};

// Completes with true only when the question was answered right.
QCoro::Task<bool> showParentalGate(QGraphicsItem* context);

}  // namespace zirvel
