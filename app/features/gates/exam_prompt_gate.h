#pragma once
// The exam prompt: while a teacher exam or an exam-practice assignment is pending, the home
// route is covered by a card that names it and offers Start and Skip.
#include "app/core/gates/gate_sources.h"
#include "app/core/gates/overlay_gate.h"
#include "platform/time/ticker.h"

#include <functional>

namespace zirvel {

// Where the card's events go: the app's analytics ("exam_prompt_view", "exam_prompt_start",
// "exam_prompt_skip").
struct ExamPromptEvents {
    std::function<void(const QString& examId, const QString& kind)> view;
    std::function<void(const QString& examId, const QString& kind)> start;
    std::function<void(const QString& examId, const QString& kind, int skips)> skip;
    static ExamPromptEvents analytics();
};

class ExamPromptView : public GateCover {
    Q_OBJECT
public:
    ExamPromptView(const PendingExamPrompt& prompt, std::function<void()> onStart,
                   std::function<void()> onSkip,
                   const ExamPromptEvents& events = ExamPromptEvents::analytics(),
                   QGraphicsItem* parent = nullptr);

    const PendingExamPrompt& prompt() const { return m_prompt; }
    // Measures for a window of this size (the space inside the safe insets).
    struct Measures {
        bool compact = false;
        bool wide = false;
        double margin = 12;
        double cardWidth = 0;
        double cardMaxHeight = 0;
        double artWidth = 0;
    };
    static Measures measuresFor(QSizeF window);
    bool isCompact() const { return m_compact; }
    // Escape skips, as «Skip» does.
    void dismiss() override;

protected:
    QRectF cardRect(QSizeF window) const override;
    void arrange(const QRectF& content) override;

private:
    void build(bool compact, bool wide);
    void applyIntro(double ms);

    PendingExamPrompt m_prompt;
    std::function<void()> m_onStart;
    std::function<void()> m_onSkip;
    Slot* m_slot;
    bool m_compact = false;
    bool m_wide = false;
    bool m_built = false;
    double m_artWidth = 0;
    platform::time::Ticker m_intro;
};

class ExamPromptGate : public OverlayGate {
    Q_OBJECT
public:
    ExamPromptGate(QGraphicsWidget* child, platform::state::Notifier<QString>& location,
                   std::function<void(const QString&)> onOpen, ExamPromptSource& source,
                   ExamPromptEvents events = ExamPromptEvents::analytics(),
                   QGraphicsItem* parent = nullptr);

    // The home route only; a query after the path does not count.
    static bool shownOn(const QString& path);
    // The route that starts the prompt's exam.
    static QString locationOf(const PendingExamPrompt& prompt, const QString& currentSubjectId);
    ExamPromptView* view() const;

private:
    void update();
    void start(const PendingExamPrompt& prompt);

    platform::state::Notifier<QString>& m_location;
    std::function<void(const QString&)> m_onOpen;
    ExamPromptSource& m_source;
    ExamPromptEvents m_events;
    platform::state::Subscription m_promptWatch;
    platform::state::Subscription m_locationWatch;
};

}  // namespace zirvel
