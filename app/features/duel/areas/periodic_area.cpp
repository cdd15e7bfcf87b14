#include "app/features/duel/areas/periodic_area.h"

#include "app/core/icons/emoji_icon.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/duel/areas/duel_board_geometry.h"
#include "app/features/duel/areas/duel_elements_gate.h"
#include "app/features/periodic/periodic_quiz_board.h"
#include "app/state/duel/duel_controller.h"
#include "platform/time/clock.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace zirvel {

PeriodicAreaPlan periodicAreaPlan(const DuelState& s, const QuizElements& elements)
{
    PeriodicAreaPlan plan;
    const PeriodicDuelData* setup = s.periodic.get();
    if (!setup || setup->rounds.empty() || elements.empty())
        return plan;
    plan.ready = true;
    for (const QuizElement& e : elements)
        if (e.number <= setup->scopeMax)
            plan.inScope.insert(e.number);
    plan.rows = duelBoardRows(elements, setup->scopeMax);
    const int total = int(setup->rounds.size());
    const int closed = std::clamp(s.index, 0, total);
    for (int i = 0; i < closed; ++i)
        plan.found.insert(setup->rounds[size_t(i)].number);
    plan.finished = s.index >= total;
    if (s.lastAnswer && qint64(s.lastAnswer->round) + 1 == s.index && s.lastAnswer->correct >= 0)
        plan.reveal = s.lastAnswer->correct;
    if (!plan.finished && s.index >= 0) {
        const int number = setup->rounds[size_t(s.index)].number;
        if (std::any_of(elements.begin(), elements.end(),
                        [number](const QuizElement& e) { return e.number == number; }))
            plan.asked = number;
    }
    plan.locked = s.awaitingAck || plan.finished;
    if (s.lastAnswer)
        plan.verdict = s.lastAnswer->isCorrect;
    return plan;
}

QSizeF periodicSceneSize(int rows)
{
    return QSizeF(QuizGrid::width, QuizGrid::heightFor(std::max(1, rows)));
}

double periodicAreaHeight(QSizeF given, QSizeF scene)
{
    if (given.height() < 0)
        return given.width() * scene.height() / scene.width();
    if (given.height() <= 400)
        return given.height();
    return std::min(given.height(), given.width() * scene.height() / scene.width());
}

namespace {

// A fully rounded coloured box behind its text.
class Pill : public QGraphicsWidget {
public:
    Pill(const QString& text, quint32 fill, double fontSize, QGraphicsItem* parent = nullptr)
        : QGraphicsWidget(parent)
        , m_fill(fill)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        m_text = kitText(text, AppText::body(fontSize, {.color = AppColors::white, .weight = 900}));
        m_text->setParentItem(this);
        const QSizeF t = platform::ui::LayoutBox::measure(m_text);
        resize(t.width() + 2 * fontSize, t.height() + 0.6 * fontSize);
        platform::ui::LayoutBox::place(m_text, QRectF(QPointF(fontSize, 0.3 * fontSize), t));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1, 1, -1, -1);
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        p->setBrush(QColor::fromRgba(m_fill));
        p->drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }
    FitText* text() const { return m_text; }

private:
    quint32 m_fill;
    FitText* m_text = nullptr;
};

// The card that replaces the prompt once every round is answered.
class DoneCard : public QGraphicsWidget {
public:
    explicit DoneCard(QGraphicsItem* parent)
        : QGraphicsWidget(parent)
    {
        setObjectName(QStringLiteral("duel-periodic-done"));
        auto* column = new platform::ui::Column;
        column->setSpacing(6);
        column->setCrossAlign(platform::ui::CrossAlign::Center);
        auto* title = kitText(QStringLiteral("Бүгдийг дуусгалаа!"),
                              AppText::display(24, {.color = AppColors::ink, .weight = 900}), 2);
        title->setTextAlign(Qt::AlignHCenter);
        auto* wait = kitText(QStringLiteral("Хугацаа дуусахыг хүлээнэ…"),
                             AppText::body(16, {.color = AppColors::muted, .weight = 700}), 2);
        wait->setTextAlign(Qt::AlignHCenter);
        auto* picture = new EmojiIcon(QStringLiteral("🎆"), 30);
        picture->setObjectName(QStringLiteral("duel-periodic-done-picture"));
        column->add(picture);
        column->add(title);
        column->add(wait);
        column->setParentItem(this);
        m_column = column;
    }
    void setGeometry(const QRectF& r) override
    {
        QGraphicsWidget::setGeometry(r);
        platform::ui::LayoutBox::place(m_column, QRectF(QPointF(0, 0), r.size()).adjusted(12, 14, -12, -10));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = rect().adjusted(1.5, 1.5, -1.5, -1.5);
        p->setPen(QPen(QColor::fromRgba(AppColors::ink), 3));
        p->setBrush(Qt::white);
        p->drawRoundedRect(r, 16, 16);
    }

private:
    platform::ui::Column* m_column = nullptr;
};

bool sameAnswer(const std::optional<LastAnswer>& a, const std::optional<LastAnswer>& b)
{
    if (!a || !b)
        return !a && !b;
    return a->round == b->round && a->choice == b->choice && a->correct == b->correct
           && a->isCorrect == b->isCorrect;
}

class PeriodicBody : public DuelLiveView {
public:
    PeriodicBody(QuizElements elements, const DuelState& state, std::function<void(int)> onAnswer)
        : m_elements(std::move(elements))
        , m_onAnswer(std::move(onAnswer))
    {
        setObjectName(QStringLiteral("duel-periodic-area"));
        m_frame = new QGraphicsWidget(this);
        m_frame->setObjectName(QStringLiteral("duel-periodic-scene"));
        m_frame->setFlag(QGraphicsItem::ItemHasNoContents);
        m_board = new PeriodicQuizBoard({}, m_frame);
        m_board->setObjectName(QStringLiteral("duel-periodic-board"));
        m_lastAnswer = state.lastAnswer;  // an answer from before the area opened starts no flash
        setState(state);
    }

    void setState(const DuelState& s) override
    {
        m_state = s;
        if (!sameAnswer(s.lastAnswer, m_lastAnswer)) {
            m_lastAnswer = s.lastAnswer;
            if (s.lastAnswer && !s.lastAnswer->isCorrect) {
                m_flashTimer.cancel();
                m_wrongFlash = s.lastAnswer->choice;
                m_flashTimer = platform::time::after(kPeriodicWrongFlash, [this] {
                    m_wrongFlash.reset();
                    show();
                });
            }
        }
        show();
    }

    std::optional<int> wrongFlash() const { return m_wrongFlash; }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        const QSizeF scene = periodicSceneSize(m_plan.rows);
        const double w = constraint.width() >= 0 ? constraint.width() : scene.width();
        return QSizeF(w, periodicAreaHeight(QSizeF(w, constraint.height()), scene));
    }
    void arrange(const QRectF& content) override
    {
        const QSizeF scene = periodicSceneSize(m_plan.rows);
        m_frame->resize(scene);
        const double h = periodicAreaHeight(content.size(), scene);
        const double scale = std::max(0.05, std::min(content.width() / scene.width(), h / scene.height()));
        m_frame->setScale(scale);
        m_frame->setPos(content.left() + (content.width() - scene.width() * scale) / 2,
                        content.top() + (content.height() - scene.height() * scale) / 2);
    }

private:
    const QuizElement* element(int number) const
    {
        for (const QuizElement& e : m_elements)
            if (e.number == number)
                return &e;
        return nullptr;
    }

    void show()
    {
        const int oldRows = m_plan.rows;
        m_plan = periodicAreaPlan(m_state, m_elements);
        m_frame->setVisible(m_plan.ready);
        if (!m_plan.ready)
            return;
        PeriodicQuizBoard::Params p;
        p.elements = m_elements;
        p.playable = m_plan.inScope;
        p.found = m_plan.found;
        p.hint = QuizCellHint::number;
        p.showMass = false;
        p.wrongNumber = m_wrongFlash;
        p.popNumber = m_plan.reveal;
        p.locked = m_plan.locked;
        p.rows = m_plan.rows;
        const QSet<int> open = m_plan.locked ? QSet<int>() : m_plan.inScope - m_plan.found;
        p.onTap = [this, open](int number) {
            if (open.contains(number) && m_onAnswer)
                m_onAnswer(number);
        };
        m_board->setParams(std::move(p));
        showPrompt();
        if (oldRows != m_plan.rows) {
            updateGeometry();
            relayout();
        }
    }

    void showPrompt()
    {
        const QRectF slot = QuizGrid::promptRect();
        const int total = m_state.periodic ? int(m_state.periodic->rounds.size()) : 0;
        const QuizElement* asked = m_plan.asked ? element(*m_plan.asked) : nullptr;
        if (m_plan.finished) {
            delete m_prompt;
            m_prompt = nullptr;
            if (!m_done) {
                m_done = new DoneCard(m_frame);
                m_done->setGeometry(slot);
            }
        } else {
            delete m_done;
            m_done = nullptr;
            if (asked && !m_prompt) {
                m_prompt = new QuizPromptCard(*asked, PeriodicQuizType{PeriodicQuizType::number},
                                              m_state.index, total, true, m_frame);
                m_prompt->setObjectName(QStringLiteral("duel-periodic-prompt"));
                m_prompt->setGeometry(slot);
            } else if (asked) {
                m_prompt->set(*asked, PeriodicQuizType{PeriodicQuizType::number}, m_state.index,
                              total, true);
            } else {
                delete m_prompt;
                m_prompt = nullptr;
            }
        }
        const std::optional<bool> verdict = m_plan.finished ? std::nullopt : m_plan.verdict;
        if (verdict != m_shownVerdict) {
            delete m_pill;
            m_pill = nullptr;
            m_shownVerdict = verdict;
            if (verdict) {
                m_pill = new Pill(*verdict ? QStringLiteral("Зөв! ✓") : QStringLiteral("Буруу ✗"),
                                  *verdict ? AppColors::green : AppColors::red, 20, m_frame);
                m_pill->setObjectName(QStringLiteral("duel-periodic-verdict"));
                m_pill->setZValue(2);
                m_pill->setPos(slot.right() + 14 - m_pill->size().width(), slot.top() - 12);
            }
        }
    }

    QuizElements m_elements;
    std::function<void(int)> m_onAnswer;
    DuelState m_state;
    PeriodicAreaPlan m_plan;
    std::optional<LastAnswer> m_lastAnswer;
    std::optional<int> m_wrongFlash;
    platform::time::Timer m_flashTimer;
    QGraphicsWidget* m_frame = nullptr;
    PeriodicQuizBoard* m_board = nullptr;
    QuizPromptCard* m_prompt = nullptr;
    DoneCard* m_done = nullptr;
    Pill* m_pill = nullptr;
    std::optional<bool> m_shownVerdict;
};

}  // namespace

DuelLiveView* makePeriodicArea(const QuizElements& elements, const DuelState& state,
                               std::function<void(int)> onAnswer)
{
    return new PeriodicBody(elements, state, std::move(onAnswer));
}

QGraphicsWidget* makePeriodicArea(const DuelState& state,
                                  const std::shared_ptr<DuelController>& controller)
{
    const std::weak_ptr<DuelController> weak = controller;
    auto answer = [weak](int number) {
        platform::ui::launch([weak, number]() -> QCoro::Task<void> {
            if (auto c = weak.lock())
                return c->answerPeriodic(number);
            return []() -> QCoro::Task<void> { co_return; }();
        });
    };
    return new DuelElementsGate(state, [] { return loadQuizElements(); },
                                [answer](const QuizElements& e, const DuelState& s) {
                                    return makePeriodicArea(e, s, answer);
                                });
}

}  // namespace zirvel
