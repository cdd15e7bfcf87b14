#pragma once
// A round game on an offscreen 1280×720 scene, in practice or inside a teacher exam, with the
// done calls and exam reports it makes.
#include "app/core/widgets/exam_attempt.h"
#include "app/features/activities/content/round/round_game_frame.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {

class RoundGameTest : public test_support::ui::PointerSceneTest {
protected:
    ~RoundGameTest() override { delete m_root; }

    ActivityGameInputs inputs()
    {
        return {false, false, [this] { ++doneCalls; }};
    }

    template <typename Game> Game* mount(Game* game, bool inExam = false, QSizeF size = {1280, 720})
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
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
    void settle(int ms = 300)
    {
        for (int i = 0; i < ms / 20; ++i) {
            time.advanceMs(20);
            QCoreApplication::processEvents();
        }
    }
    QGraphicsObject* keyed(const QString& key) const
    {
        for (QGraphicsItem* i : scene.items())
            if (auto* o = i->toGraphicsObject(); o && o->objectName() == key && o->isVisible())
                return o;
        return nullptr;
    }
    QPointF centreOf(const QString& key) const
    {
        QGraphicsObject* o = keyed(key);
        EXPECT_TRUE(o) << key.toStdString();
        return o ? o->mapToScene(o->boundingRect().center()) : QPointF();
    }
    static boost::json::object json(const char* text)
    {
        return boost::json::parse(text).as_object();
    }

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

}  // namespace zirvel
