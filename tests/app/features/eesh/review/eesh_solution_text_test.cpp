// The solution under a task reads as the paper wrote it at every width it wraps at.
#include "app/data/models/eesh_attempt.h"
#include "app/data/models/eesh_task.h"
#include "app/features/eesh/review/eesh_solution.h"
#include "support/ui/text_layout.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGraphicsWidget>
#include <gtest/gtest.h>

using namespace zirvel;

// A Mongolian ending after a formula («O₂-ийн») or a short locant («2-метил») stays on the line
// of its word: no line of the solution ends at the hyphen that ties them.
TEST(EeshSolutionText, AHyphenBeforeAShortEndingIsNoPlaceToBreak)
{
    QGraphicsScene scene(0, 0, 480, 400);
    QGraphicsView screen(&scene);
    screen.setFrameShape(QFrame::NoFrame);
    screen.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    screen.resize(480, 400);
    EeshTask task;
    EeshTaskResult result;
    result.solution = QStringLiteral(
        "Баруун талд 2 · 3 = 6 хүчилтөрөгчийн атом байх тул O₂-ийн өмнө 3, Al₂O₃-ийн өмнө 2; "
        "2-метилпропан ба CO₂-ийг жылма-жыл ялга.");
    QGraphicsWidget* block = makeEeshSolution(task, &result, std::nullopt);
    scene.addItem(block);
    const test_support::LayoutView host{&screen, [] { return QStringLiteral("solution"); }, {}, true};
    int read = 0;
    for (double width = 200; width <= 460; width += 2) {
        block->setGeometry(QRectF(0, 0, width, block->effectiveSizeHint(Qt::PreferredSize, {width, -1}).height()));
        QCoreApplication::processEvents();
        int checked = 0;
        const QStringList broken =
            test_support::textLayoutFaults(host, &checked).filter(QStringLiteral("breaks a word"));
        EXPECT_EQ(broken, QStringList()) << width;
        read += checked > 0 ? 1 : 0;
    }
    EXPECT_GT(read, 100);
}
