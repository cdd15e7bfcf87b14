#include "app/core/json/json_text.h"
#include "app/core/widgets/exam_attempt.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/features/activities/content/content_dispatch.h"
#include "app/features/activities/content/drag/label_game.h"
#include "app/features/simulators/sims/common/model/shell_model.h"

#include "support/test_env.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPointer>
#include <gtest/gtest.h>
#include "zirvel_source_dir.h"

namespace zirvel {
namespace {

std::vector<LabelTarget> targets(int n)
{
    std::vector<LabelTarget> out;
    for (int i = 0; i < n; ++i)
        out.push_back({QStringLiteral("t%1").arg(i), "🫀", QStringLiteral("Хэсэг %1").arg(i)});
    return out;
}

TEST(LabelBoard, ADropOnAFilledSlotSendsItsChipBackAndMovesTheNewOne)
{
    LabelBoard b(targets(3), {"t2", "t0", "t1"});
    b.place("t0", "t1");
    b.place("t1", "t1");  // t0 goes back to the tray
    EXPECT_EQ(b.chipIn("t1"), QStringLiteral("t1"));
    EXPECT_TRUE(b.inTray("t0"));
    b.place("t1", "t2");  // a chip moves: its old slot empties
    EXPECT_FALSE(b.chipIn("t1"));
    EXPECT_EQ(b.chipIn("t2"), QStringLiteral("t1"));
    EXPECT_EQ(b.correctCount(), 0);
    b.returnChip("t2");
    EXPECT_TRUE(b.inTray("t1"));
    for (const char* id : {"t0", "t1", "t2"})
        b.place(id, id);
    EXPECT_TRUE(b.trayEmpty());
    EXPECT_TRUE(b.allCorrect());
}

TEST(LabelBoard, CompactAndRoomyLayouts)
{
    const LabelLayout roomy = labelLayout(1000, 600, 3);
    EXPECT_TRUE(roomy.roomy);
    EXPECT_EQ(roomy.row, QRectF(98, 170, 804, 210));
    EXPECT_EQ(roomy.tray, QRectF(98, 398, 804, 84));
    const LabelLayout compact = labelLayout(1000, 559, 3);
    EXPECT_FALSE(compact.roomy);
    EXPECT_EQ(compact.tray, QRectF(92, 559 - 14 - 72, 890, 72));
    EXPECT_TRUE(labelLayout(1000, 560, 3).roomy);
}

class LabelGameTest : public test_support::ui::PointerSceneTest {
protected:
    ~LabelGameTest() override { delete m_root; }
    void open(int n, bool inExam = false, QSizeF size = {1280, 720})
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        game = new LabelGame(QStringLiteral("Нэрлэ"), QStringLiteral("Баяр хүргэе! ✨"), targets(n),
                             {false, false, [this] { ++doneCalls; }}, nullptr);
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
    }
    void settle(int ms = 400)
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

    test_support::TestEnv env;
    QPointer<QGraphicsWidget> m_root;
    LabelGame* game = nullptr;
    int doneCalls = 0;
    std::vector<std::pair<int, int>> reports;
};

TEST_F(LabelGameTest, DragsAndTapsFillSlotsAndATapOnAFilledTargetEmptiesIt)
{
    open(3);
    EXPECT_FALSE(game->holdsAnswers());
    const QPointF chip = centreOf("label-chip/t0");
    const QPointF target = centreOf("label-target/t0");
    press(chip);
    moveTo(chip, target, 8);
    EXPECT_EQ(game->hoverTarget(), QStringLiteral("t0"));
    release(target);
    settle();
    EXPECT_EQ(game->board().chipIn("t0"), QStringLiteral("t0"));
    EXPECT_TRUE(game->holdsAnswers());

    click(centreOf("label-target/t1"));  // empty and nothing selected: nothing
    settle();
    EXPECT_FALSE(game->board().chipIn("t1"));
    click(centreOf("label-chip/t1"));
    settle();
    EXPECT_EQ(game->selectedChip(), QStringLiteral("t1"));
    click(centreOf("label-target/t0"));  // onto the filled slot: t0 goes back
    settle();
    EXPECT_EQ(game->board().chipIn("t0"), QStringLiteral("t1"));
    EXPECT_TRUE(keyed("label-chip/t0"));
    click(centreOf("label-target/t0"));
    settle();
    EXPECT_FALSE(game->board().chipIn("t0"));
    EXPECT_FALSE(game->holdsAnswers());  // every chip back in the tray
}

TEST_F(LabelGameTest, ChecksAndExamReports)
{
    open(2);
    game->place("t0", "t0");
    game->pressDone();
    EXPECT_EQ(game->feedback(), FeedbackState::wrong);
    game->place("t1", "t1");
    EXPECT_EQ(game->feedback(), FeedbackState::none);
    EXPECT_TRUE(keyed("label-tray-empty"));
    game->pressDone();
    settle(3100);
    EXPECT_EQ(doneCalls, 1);

    open(4, true);
    game->place("t0", "t0");
    game->place("t1", "t1");
    game->place("t2", "t3");
    game->pressDone();
    game->pressDone();
    EXPECT_EQ(reports, (std::vector<std::pair<int, int>>{{2, 4}, {2, 4}}));
    EXPECT_EQ(game->feedback(), FeedbackState::none);
}

}  // namespace
}  // namespace zirvel

namespace zirvel {
namespace {

// The atom-parts game draws the atom its targets are parts of: a nucleus of protons and neutrons
// and a shell of electrons, in the targets' colours, beside the row and clear of the title, the
// targets and the tray at every window size. A game without a picture draws none.
class LabelPictureTest : public LabelGameTest {
protected:
    QGraphicsWidget* build(const char* json, QSizeF size)
    {
        scene.setSceneRect(0, 0, size.width(), size.height());
        view.resize(size.toSize());
        const auto map = jsonf::parseObject(QString::fromUtf8(json));
        EXPECT_TRUE(map);
        registerActivityKits();
        QGraphicsWidget* built = buildActivityContent(
            {QStringLiteral("act-label"), {false, false, [] {}}, ActivityContent::fromJson(*map), {}});
        delete m_root;
        m_root = built;
        if (built) {
            scene.addItem(built);
            built->setGeometry(QRectF(QPointF(), size));
            settle();
        }
        return built;
    }
};

TEST_F(LabelPictureTest, TheAtomPartsGameDrawsItsAtomOverTheTargets)
{
    const char* atom = R"({"kind":"label","picture":"atom","title":"Атомын хэсгүүдийг нэрлэ",
        "targets":[{"id":"proton","emoji":"🔴","label":"Протон"},
                   {"id":"neutron","emoji":"⚪","label":"Нейтрон"},
                   {"id":"electron","emoji":"🔵","label":"Электрон"}]})";
    for (const QSizeF size : {QSizeF(667, 375), QSizeF(854, 480), QSizeF(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        ASSERT_TRUE(build(atom, size));
        auto* picture = qobject_cast<QGraphicsWidget*>(keyed("label-picture"));
        ASSERT_TRUE(picture);
        const QRectF at = picture->mapRectToScene(picture->rect());
        EXPECT_TRUE(QRectF(QPointF(), size).contains(at));
        EXPECT_GE(at.height(), 64);
        for (QGraphicsItem* item : scene.items()) {
            auto* w = qobject_cast<QGraphicsWidget*>(item->toGraphicsObject());
            if (!w || !w->isVisible() || w == picture)
                continue;
            const QString key = w->objectName();
            if (key.startsWith(QLatin1String("label-target/")) || key == QLatin1String("label-tray"))
                EXPECT_FALSE(w->mapRectToScene(w->rect()).intersects(at)) << key.toStdString();
        }
        // The nucleus's protons, its neutrons and the electrons each colour part of the figure.
        QImage image(picture->size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            picture->paint(&painter, nullptr, nullptr);
        }
        int red = 0, grey = 0, blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 180 && c.green() < 140 && c.blue() < 120;
                grey += std::abs(c.red() - c.blue()) < 14 && c.red() > 120 && c.red() < 190;
                blue += c.blue() > 170 && c.red() < 90;
            }
        EXPECT_GT(red, 20);
        EXPECT_GT(grey, 20);
        EXPECT_GT(blue, 20);
    }
    ASSERT_TRUE(build(R"({"kind":"label","title":"Нэрлэ","targets":[
        {"id":"a","emoji":"🫀","label":"Зүрх"},{"id":"b","emoji":"🫁","label":"Уушги"}]})",
                      QSizeF(854, 480)));
    EXPECT_FALSE(keyed("label-picture"));

    // The shipped atom-parts game names its atom.
    QFile file(QStringLiteral(ZIRVEL_SOURCE_DIR "/assets/data/activity_content.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto all = jsonf::parseObject(QString::fromUtf8(file.readAll()));
    ASSERT_TRUE(all && all->contains("act-particles-label"));
    const boost::json::value* picture = all->at("act-particles-label").as_object().if_contains("picture");
    ASSERT_TRUE(picture && picture->is_string());
    EXPECT_EQ(picture->as_string(), "atom");
}

// Each target of the atom-parts game shows its particle as the picture draws it: the neutron
// card a grey ball like the picture's neutrons (not a hollow ring), the proton and electron cards
// their red and blue balls.
TEST_F(LabelPictureTest, EachTargetShowsItsParticleInThePicturesColour)
{
    const char* atom = R"({"kind":"label","picture":"atom","title":"Атомын хэсгүүдийг нэрлэ",
        "targets":[{"id":"proton","emoji":"🔴","label":"Протон"},
                   {"id":"neutron","emoji":"⚪","label":"Нейтрон"},
                   {"id":"electron","emoji":"🔵","label":"Электрон"}]})";
    const std::pair<const char*, quint32> rows[] = {
        {"proton", kProtonColor}, {"neutron", kNeutronColor}, {"electron", kElectronColor}};
    for (const QSizeF size : {QSizeF(854, 480), QSizeF(1280, 720)}) {
        ASSERT_TRUE(build(atom, size));
        for (const auto& [id, argb] : rows) {
            SCOPED_TRACE(testing::Message() << id << " at " << size.width());
            auto* target = qobject_cast<QGraphicsWidget*>(keyed(QStringLiteral("label-target/") + id));
            ASSERT_TRUE(target);
            const QRectF box = target->sceneBoundingRect();
            QImage image(box.size().toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                scene.render(&painter, QRectF(QPointF(), box.size()), box);
            }
            const QColor want = QColor::fromRgba(argb);
            int near = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    near += std::abs(c.red() - want.red()) + std::abs(c.green() - want.green())
                                + std::abs(c.blue() - want.blue())
                            < 40;
                }
            EXPECT_GT(near, 250);
        }
    }
}

}  // namespace
}  // namespace zirvel
