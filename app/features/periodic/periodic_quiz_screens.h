#pragma once
// The periodic quiz's two pages: the setup of /periodic/quiz (type and scope) and the game of
// /periodic/quiz/play.
#include "app/features/periodic/periodic_quiz_game.h"

#include <QGraphicsWidget>
#include <QPointer>
#include <functional>
#include <memory>

namespace platform::router {
class Router;
}
namespace platform::ui {
class Stack;
}

namespace zirvel {

class PeriodicQuizBoard;
class QuizPromptCard;
class QuizFlyingCell;
class StickerButton;
class FitText;

class PeriodicQuizSetupScreen : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit PeriodicQuizSetupScreen(platform::router::Router* router,
                                     QGraphicsItem* parent = nullptr);
    void selectType(PeriodicQuizType type);
    void selectScope(const QString& id);
    PeriodicQuizType quizType() const { return m_type; }
    const PeriodicQuizScope& scope() const { return quizScopeById(m_scopeId); }
    // The location that start pushes.
    QString playLocation() const;
    void start();
    void back();

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private:
    void rebuild();
    QPointer<platform::router::Router> m_router;
    PeriodicQuizType m_type;
    QString m_scopeId = QStringLiteral("18");
    QGraphicsWidget* m_content = nullptr;
};

class PeriodicQuizPlayScreen : public QGraphicsWidget {
    Q_OBJECT
public:
    using Loader = std::function<platform::state::SharedFuture<QuizElements>()>;
    PeriodicQuizPlayScreen(platform::router::Router* router, PeriodicQuizType type, QString scope,
                           Loader loader = loadQuizElements, PeriodicQuizGame::Log log = {},
                           QGraphicsItem* parent = nullptr);
    ~PeriodicQuizPlayScreen() override;

    PeriodicQuizGame& game() { return *m_game; }
    PeriodicQuizBoard* board() const { return m_board; }
    QuizPromptCard* prompt() const { return m_prompt; }
    // The error text of a failed load, or empty.
    const QString& errorText() const { return m_error; }
    bool resultsShown() const;
    QString clockText() const;
    // The share text of the results card.
    QString shareText() const;
    void restart();
    void retry();
    void leave();
    // Board units to the screen's coordinates.
    QTransform boardTransform() const;

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void load();
    void refresh();
    void layoutAll();
    void tick();

    QPointer<platform::router::Router> m_router;
    Loader m_loader;
    std::unique_ptr<PeriodicQuizGame> m_game;
    QString m_error;
    QGraphicsWidget* m_background = nullptr;
    QGraphicsWidget* m_blobA = nullptr;
    QGraphicsWidget* m_blobB = nullptr;
    QGraphicsWidget* m_spinner = nullptr;
    QGraphicsWidget* m_errorBox = nullptr;
    QGraphicsWidget* m_header = nullptr;
    QGraphicsWidget* m_boardBox = nullptr;
    PeriodicQuizBoard* m_board = nullptr;
    QuizPromptCard* m_prompt = nullptr;
    QuizFlyingCell* m_flying = nullptr;
    int m_flyingSerial = -1;
    StickerButton* m_back = nullptr;
    StickerButton* m_restart = nullptr;
    QGraphicsWidget* m_results = nullptr;
    platform::time::Timer m_ticker;
    std::uint64_t m_frameSub = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

QGraphicsWidget* makePeriodicQuizSetupScreen(platform::router::Router* router);
QGraphicsWidget* makePeriodicQuizPlayScreen(platform::router::Router* router, const QString& type,
                                            const QString& scope);

}  // namespace zirvel
