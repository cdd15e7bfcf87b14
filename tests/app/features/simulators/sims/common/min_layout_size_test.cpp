#include "app/features/simulators/sims/common/view/min_layout_size.h"
#include "platform/ui/layout/sized_box.h"

#include <QGraphicsScene>
#include <gtest/gtest.h>
#include <limits>

using namespace zirvel;
using platform::ui::ScaledHost;

TEST(MinLayoutSize, FitTable)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        QSizeF space;
        double scale;
        QSizeF layout;
    } cases[] = {
        {"narrow", {444, 360}, 0.75, {592, 480}},
        {"large", {1184, 720}, 1.0, {1184, 720}},
        {"half by width", {296, 720}, 0.5, {592, 1440}},
        {"half by height", {1184, 180}, 0.5, {2368, 360}},
        {"unbounded height", {296, inf}, 0.5, {592, 720}},
        {"zero width", {0, 360}, 1.0, {592, 360}},
    };
    ScaledHost::Params params;
    params.mode = ScaledHost::Mode::MinLayoutSize;
    params.designSize = QSizeF(592, 360);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScaledHost::Fit fit = ScaledHost::computeFit(params, c.space);
        EXPECT_DOUBLE_EQ(fit.scale, c.scale);
        EXPECT_NEAR(fit.layoutSize.width(), c.layout.width(), 1e-9);
        EXPECT_NEAR(fit.layoutSize.height(), c.layout.height(), 1e-9);
        EXPECT_EQ(fit.offset, QPointF(0, 0));
    }
}

TEST(MinLayoutSize, HostShowsTheChildReducedFromTheTopLeft)
{
    QGraphicsScene scene;
    auto* child = new platform::ui::SizedBox;
    auto* host = minLayoutSize(child, 592, 360);
    scene.addItem(host);
    host->resize(444, 360);
    host->refit();
    EXPECT_DOUBLE_EQ(host->contentScale(), 0.75);
    EXPECT_EQ(child->size(), QSizeF(592, 480));
    EXPECT_EQ(child->mapRectToScene(child->rect()), QRectF(0, 0, 444, 360));
}

TEST(FillOrScroll, ShortChildFillsTallChildScrolls)
{
    QGraphicsScene scene;
    for (const auto& [natural, laidOut, scroll] :
         {std::tuple{200.0, 500.0, 0.0}, std::tuple{800.0, 800.0, 300.0}}) {
        auto* child = new platform::ui::SizedBox;
        child->setFixedSize(QSizeF(-1, natural));
        auto* panel = new FillOrScroll(child);
        scene.addItem(panel);
        panel->setGeometry(QRectF(0, 0, 300, 500));
        EXPECT_EQ(child->size().height(), laidOut) << natural;
        EXPECT_EQ(panel->maxOffset(), scroll) << natural;
        delete panel;
    }
}
