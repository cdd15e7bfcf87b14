#pragma once
// What games and quizzes share at their end: the marker that tells a game it runs as an item of
// a teacher exam (and takes its score), the round DONE control, the finished chip and the chip
// of a topic test's score change.
#include "app/core/widgets/decorated_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/motion/press_listener.h"

#include <QCoroTask>
#include <functional>

namespace zirvel {

class ExamAttempt : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    using Submit = std::function<QCoro::Task<void>(int correct, int total)>;

    ExamAttempt(QGraphicsWidget* child, Submit onSubmit,
                std::function<void()> onDonePointerDown = {}, QGraphicsItem* parent = nullptr);

    // The nearest enclosing marker (through overlay openers), or none.
    static ExamAttempt* maybeOf(const QGraphicsItem* item);
    static bool isActive(const QGraphicsItem* item);
    // Outside an exam: false, nothing sent. Inside: the score with total at least 1 and correct
    // within 0..total goes to the exam without waiting, and true.
    static bool report(const QGraphicsItem* item, int correct, int total);

    const std::function<void()>& onDonePointerDown() const { return m_onDonePointerDown; }

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF& content) override;

private:
    QGraphicsWidget* m_child;
    Submit m_onSubmit;
    std::function<void()> m_onDonePointerDown;
};

// 20 on windows at least 1000 wide, else 84: where games start their bottom panel.
double activityPanelLeft(const QGraphicsItem* item);
double activityPanelLeft(double windowWidth);

// "+12%", "−7%" (with the minus sign U+2212) or "0%".
QString deltaLabel(int delta);

// The round DONE control: a green check when done, an ink button with a progress ring while
// busy, else an ink check. Inside an exam, every press on it is reported as it goes down.
class ActivityDoneSticker : public platform::ui::PressListener {
    Q_OBJECT
public:
    ActivityDoneSticker(bool done, bool busy, std::function<void()> onPressed, double size = 54,
                        QGraphicsItem* parent = nullptr);
    void setDone(bool done);
    void setBusy(bool busy);
    void setOnPressed(std::function<void()> onPressed);
    bool isDone() const { return m_done; }
    bool isBusy() const { return m_busy; }

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    void rebuild();

    bool m_done;
    bool m_busy;
    std::function<void()> m_onPressed;
    double m_size;
    platform::ui::Stack* m_slot;
    QGraphicsWidget* m_current = nullptr;
};

// A small green pill that marks an item as finished.
class DoneChip : public DecoratedBox {
    Q_OBJECT
public:
    explicit DoneChip(QGraphicsItem* parent = nullptr);
};

// How much a topic test score changed: a tinted pill with a trend icon and the label.
class TopicTestDeltaChip : public DecoratedBox {
    Q_OBJECT
public:
    explicit TopicTestDeltaChip(int delta, double fontSize = 11, QGraphicsItem* parent = nullptr);
    // The tone: green above 0, muted at 0, red below.
    static quint32 toneOf(int delta);
};

}  // namespace zirvel
