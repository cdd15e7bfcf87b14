#include "app/core/services/click_sound.h"
#include "app/core/widgets/search_pill.h"
#include "platform/time/fake_time.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/linear_box.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTest>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

class SearchPillTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        service(clickSoundProvider).init();
        view.setScene(&scene);
        view.setFixedSize(1000, 200);
        view.setSceneRect(0, 0, 1000, 200);
        view.show();
    }
    void settle()
    {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    QGraphicsWidget* pillButton(const QGraphicsItem* root) const
    {
        for (QGraphicsItem* item : root->childItems()) {
            if (auto* o = item->toGraphicsObject(); o && o->objectName() == "search-pill")
                return static_cast<QGraphicsWidget*>(o);
            if (auto* found = pillButton(item))
                return found;
        }
        return nullptr;
    }
    // A header row: a flexible title space, then the search.
    HeaderSearchFrame* header(HeaderSearch* search, double width)
    {
        auto* row = new platform::ui::Row;
        row->addStretch();
        row->add(search);
        auto* frame = new HeaderSearchFrame(row, search);
        scene.addItem(frame);
        frame->setGeometry(QRectF(0, 0, width, 120));
        settle();
        return frame;
    }
    void tap(QGraphicsWidget* item)
    {
        const QPoint at = view.mapFromScene(item->mapToScene(item->rect().center()));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    }

    test_support::TestEnv env;
    platform::time::FakeTime time;
    QGraphicsScene scene;
    QGraphicsView view;
    QStringList opened;
};

}  // namespace

TEST_F(SearchPillTest, TheHeaderWidthPicksTheBoxAndTheBoxPicksTheForm)
{
    struct Row {
        double header;
        double box;
        SearchPill::Form form;
    };
    const Row rows[] = {{599, 54, SearchPill::Form::icon},
                        {600, 220, SearchPill::Form::short_},
                        {759, 220, SearchPill::Form::short_},
                        {760, 300, SearchPill::Form::full}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.header);
        auto* search =
            new HeaderSearch(QStringLiteral("group"), 0, [this](const QString& l) { opened << l; });
        auto* frame = header(search, r.header);
        EXPECT_DOUBLE_EQ(search->size().width(), r.box);
        EXPECT_EQ(search->pill()->form(), r.form);
        QGraphicsWidget* button = pillButton(search);
        ASSERT_TRUE(button);
        EXPECT_LE(button->size().width(), r.box);
        delete frame;
    }
    // A slot without a bound shows the whole hint.
    EXPECT_EQ(SearchPill::formFor(-1, 1), SearchPill::Form::full);
    EXPECT_EQ(SearchPill::formFor(95.9, 1), SearchPill::Form::icon);
    EXPECT_EQ(SearchPill::formFor(249, 1), SearchPill::Form::short_);
    EXPECT_EQ(SearchPill::formFor(250 * 1.2, 1.2), SearchPill::Form::full);
}

TEST_F(SearchPillTest, EveryFormOpensTheSearchInItsScopeAndTheIconIsAnnounced)
{
    for (double width : {500.0, 800.0}) {
        SCOPED_TRACE(width);
        auto* search = new HeaderSearch(QStringLiteral("group"), width,
                                        [this](const QString& l) { opened << l; });
        auto* frame = header(search, width);
        tap(pillButton(search));
        const bool icon = search->pill()->form() == SearchPill::Form::icon;
        const auto semantics = platform::ui::semanticsOf(pillButton(search));
        EXPECT_EQ(semantics.has_value(), icon);
        if (semantics) {
            EXPECT_EQ(semantics->label, QStringLiteral("Хайх"));
            EXPECT_EQ(semantics->role, platform::ui::SemanticsRole::Button);
        }
        delete frame;
    }
    EXPECT_EQ(opened, (QStringList{"/search?scope=group", "/search?scope=group"}));
    EXPECT_EQ(searchLocation(std::nullopt), QStringLiteral("/search"));
}
