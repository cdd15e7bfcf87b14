#pragma once
// A game of the content kit on an offscreen view of a given size, as an exam item or not, with
// its done calls and exam reports counted.
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/content_dispatch.h"
#include "platform/ui/motion/find_item.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>

namespace zirvel::test {

class AnswerGameTest : public test_support::ui::PointerSceneTest {
protected:
    ~AnswerGameTest() override { delete m_root; }

    template <class Game>
    Game* open(const std::function<Game*(ActivityGameInputs)>& make, QSizeF size = {1280, 720},
               bool inExam = false)
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        Game* game = make(inputs(false));
        m_game = game;
        QGraphicsWidget* root = game;
        if (inExam)
            root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        delete m_root;
        m_root = root;
        scene.addItem(root);
        root->setGeometry(QRectF(QPointF(), size));
        settle();
        return game;
    }
    ActivityGameInputs inputs(bool completing)
    {
        return {false, completing, [this] { ++doneCalls; }};
    }
    void setCompleting(bool completing) { m_game->setInputs(inputs(completing)); }
    void settle(int ms = 300)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QGraphicsItem* item(const QString& key) const
    {
        return platform::ui::findByKey(m_root.data(), key);
    }
    // The scene centre of a keyed item.
    QPointF centreOf(const QString& key) const
    {
        QGraphicsItem* found = item(key);
        EXPECT_TRUE(found) << key.toStdString();
        return found ? found->mapToScene(found->boundingRect().center()) : QPointF();
    }
    void tap(const QString& key)
    {
        click(centreOf(key));
        settle(100);
    }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    QPointer<ActivityGame> m_game;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

}  // namespace zirvel::test
