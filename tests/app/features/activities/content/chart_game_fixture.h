#pragma once
// A game of the chart and plan kinds on a 1280×720 offscreen view, optionally inside an exam
// attempt that records its reports.
#include "app/core/json/json_text.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/content_dispatch.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QGraphicsView>
#include <functional>

namespace zirvel::biokit {

class ChartGameScreen : public test_support::ui::PointerSceneTest {
protected:
    ~ChartGameScreen() override { delete m_root; }

    boost::json::object content(const char* json)
    {
        const auto o = jsonf::parseObject(QString::fromUtf8(json));
        EXPECT_TRUE(o) << json;
        return o.value_or(boost::json::object{});
    }

    template <class Game>
    Game* show(Game* game, bool inExam, QSizeF size = {1280, 720})
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        m_root = game;
        if (inExam)
            m_root = new ExamAttempt(game, [this](int c, int t) -> QCoro::Task<void> {
                reports.emplace_back(c, t);
                co_return;
            });
        scene.addItem(m_root);
        m_root->setGeometry(QRectF(QPointF(), size));
        settle();
        return game;
    }
    ActivityGameInputs inputs()
    {
        return {false, false, [this] { ++doneCalls; }};
    }
    void settle(int ms = 100)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QGraphicsWidget* find(const QString& name)
    {
        for (QGraphicsItem* item : scene.items()) {
            auto* w = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr;
            if (w && w->objectName() == name && w->isVisible())
                return w;
        }
        return nullptr;
    }
    void tap(const QString& name)
    {
        QGraphicsWidget* w = find(name);
        ASSERT_TRUE(w) << name.toStdString();
        click(w->mapToScene(w->rect().center()));
        settle();
    }

    test_support::TestEnv env;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;

private:
    QGraphicsWidget* m_root = nullptr;
};

}  // namespace zirvel::biokit
