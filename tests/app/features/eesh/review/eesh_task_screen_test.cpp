// The single-task page over a task provider the test answers.
#include "../../../state/state_fixture.h"

#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "app/features/eesh/review/eesh_task_screen.h"
#include "app/state/eesh_providers.h"
#include "platform/http/http_error.h"
#include "platform/ui/paint/render_image.h"

#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>

namespace zirvel::test {
namespace {

using platform::http::HttpError;

class EeshTaskScreenTest : public StateTest {
protected:
    void SetUp() override
    {
        StateTest::SetUp();
        applyAppTheme();
    }
    void TearDown() override
    {
        scene.reset();
        StateTest::TearDown();
    }

    // Each load answers with the next reply: a detail, or an error when `fail` is set.
    EeshTaskScreen* open(QSizeF size = QSizeF(1280, 720))
    {
        overrides.push_back(eeshTaskProvider(QStringLiteral("chem/2024?A")).overrideWith(
            [this](platform::state::Ref&) -> QCoro::Task<EeshTaskDetail> {
                ++loads;
                if (fail)
                    std::rethrow_exception(fail);
                co_return detail;
            }));
        scene = std::make_unique<QGraphicsScene>();
        auto* screen = new EeshTaskScreen(QStringLiteral("chem/2024?A"), c(), nullptr);
        scene->addItem(screen);
        screen->resize(size);
        settle(60);
        return screen;
    }
    QGraphicsWidget* shown(const QString& key) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject()))
                if (w->objectName() == key && w->isVisible())
                    return w;
        return nullptr;
    }
    // A press and release at the middle of a control.
    void tap(QGraphicsWidget* w)
    {
        for (QEvent::Type type : {QEvent::GraphicsSceneMousePress, QEvent::GraphicsSceneMouseRelease}) {
            QGraphicsSceneMouseEvent e(type);
            e.setButton(Qt::LeftButton);
            e.setButtons(type == QEvent::GraphicsSceneMousePress ? Qt::LeftButton : Qt::NoButton);
            e.setPos(w->rect().center());
            e.setScenePos(w->mapToScene(w->rect().center()));
            e.setButtonDownPos(Qt::LeftButton, w->rect().center());
            e.setButtonDownScenePos(Qt::LeftButton, w->mapToScene(w->rect().center()));
            scene->sendEvent(w, &e);
        }
    }
    bool hasText(const QString& text) const
    {
        for (QGraphicsItem* item : scene->items())
            if (auto* t = qobject_cast<FitText*>(item->toGraphicsObject()))
                if (t->isVisible() && t->text() == text)
                    return true;
        return false;
    }
    void shot(EeshTaskScreen* screen, const QString& name)
    {
        const QString dir = qEnvironmentVariable("ZIRVEL_EESH_SHOTS");
        if (dir.isEmpty())
            return;
        QDir().mkpath(dir);
        for (const QSize size : {QSize(1280, 720), QSize(854, 480)}) {
            screen->resize(size);
            settle(30);
            platform::ui::saveScenePng(scene.get(), QRectF(QPointF(0, 0), QSizeF(size)),
                                       dir + QStringLiteral("/task-") + name + u'-' +
                                           QString::number(size.width()) + QStringLiteral(".png"),
                                       1.0);
        }
    }

    static EeshTaskDetail choice()
    {
        EeshTaskDetail d;
        d.task.id = "chem/2024?A";
        d.task.no = "7";
        d.task.points = 1;
        d.result.answer = EeshAnswer::ofChoice("C");
        d.result.solution = QString::fromUtf8("Натри нэг валенттай.");
        return d;
    }

    std::unique_ptr<QGraphicsScene> scene;
    EeshTaskDetail detail = choice();
    std::exception_ptr fail;
    int loads = 0;
};

TEST_F(EeshTaskScreenTest, NotFoundHasNoRetryButANetworkFailureReloads)
{
    const QUrl url("http://127.0.0.1/api/eesh/tasks/x");
    fail = std::make_exception_ptr(HttpError::fromResponse("GET", url, 404, {}, "{}"));
    open();
    EXPECT_TRUE(hasText(QString::fromUtf8("Даалгавар олдсонгүй.")));
    EXPECT_FALSE(shown("eesh-retry"));
    EXPECT_TRUE(shown("eesh-back"));
    EXPECT_TRUE(eesh_task_screen::isNotFound(fail));

    fail = std::make_exception_ptr(HttpError(platform::http::HttpErrorKind::connectionRefused, "GET", url));
    scene.reset();
    overrides.clear();
    open();
    EXPECT_FALSE(hasText(QString::fromUtf8("Даалгавар олдсонгүй.")));
    auto* retry = qobject_cast<StickerButton*>(shown("eesh-retry"));
    ASSERT_TRUE(retry);
    const int before = loads;
    fail = nullptr;
    tap(retry);
    settle(60);
    EXPECT_EQ(loads, before + 1);
    EXPECT_TRUE(shown("eesh-task-chem/2024?A"));
}

TEST_F(EeshTaskScreenTest, TheRightLetterChipOnlyForChoiceTasks)
{
    auto* screen = open();
    shot(screen, "choice");
    auto* chip = shown("eesh-task-correct");
    ASSERT_TRUE(chip);
    bool found = false;
    for (QGraphicsItem* item : chip->childItems())
        for (QGraphicsItem* inner : QList<QGraphicsItem*>{item} + item->childItems())
            if (auto* t = qobject_cast<FitText*>(inner->toGraphicsObject()))
                found = found || t->text() == QString::fromUtf8("Зөв: C");
    EXPECT_TRUE(found);
    EXPECT_TRUE(shown("eesh-links-none"));  // no links: the side column's empty text

    detail.task.kind = "open";
    detail.task.slots = {{"a"}};
    detail.result.answer = EeshAnswer::ofSlots({{"a", 4}});
    scene.reset();
    overrides.clear();
    open();
    EXPECT_FALSE(shown("eesh-task-correct"));
    EXPECT_TRUE(shown("eesh-solution-pad"));
}

TEST_F(EeshTaskScreenTest, WidthsOfTheRowAndTheSideColumn)
{
    auto* screen = open(QSizeF(2000, 800));
    auto* row = shown("eesh-task-row");
    ASSERT_TRUE(row);
    const QRectF r = row->mapRectToScene(row->rect());
    EXPECT_NEAR(r.width(), 1240, 0.5);
    EXPECT_NEAR(r.center().x(), 1000, 0.5);
    EXPECT_NEAR(shown("eesh-task-side")->size().width(), 280, 0.5);
    screen->resize(QSizeF(528, 600));  // 500 wide inside the page insets
    settle(30);
    EXPECT_NEAR(shown("eesh-task-side")->size().width(), 190, 0.5);
    EXPECT_DOUBLE_EQ(eesh_task_screen::sideWidth(500), 190);
    EXPECT_DOUBLE_EQ(eesh_task_screen::sideWidth(800), 240);
}

}  // namespace
}  // namespace zirvel::test
