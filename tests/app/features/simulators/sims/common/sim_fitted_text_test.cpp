#include "app/features/simulators/sims/common/view/sim_readable.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <gtest/gtest.h>

using namespace zirvel;

namespace {

// A bar text given a new sentence (a run's explanation, renewed every year) measures, fits and
// cuts exactly as a text built with that sentence does, in every box it was measured in before:
// nothing of the old sentence's fit may stay behind.
TEST(SimFittedTextTest, ARenewedTextFitsAsATextBuiltAnew)
{
    const TextStyle style = AppText::body(12, {.weight = 800});
    const QString first = QString::fromUtf8("4-р жил: CO₂ 295 ppm. Түлшнээс 40 тэрбум т шатаж, далай 4 тэрбум т шингээв.");
    const struct {
        const char* name;
        const char* next;
    } cases[] = {
        {"a count that grows by a digit",
         "14-р жил: CO₂ 318 ppm. Түлшнээс 140 тэрбум т шатаж, далай 14 тэрбум т шингээв."},
        {"a short sentence", "CO₂ тэгшхэн хэвээр."},
        {"a sentence too long for the lines it may have",
         "100 жилд CO₂ 470 ppm болж өсөв: нэг чиглэлтэй урсгал тэнцвэрийг алдагдуулав. Таны таамаг зөв байлаа, "
         "муруй өсөв гэж хэлсэн."},
    };
    const QSizeF boxes[] = {{-1, -1}, {528, -1}, {288, -1}, {288, 34}, {160, 34}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString next = QString::fromUtf8(c.next);
        QGraphicsScene scene;
        auto* renewed = simBarText(first, style, 2, 8.5, 3);
        auto* fresh = simBarText(next, style, 2, 8.5, 3);
        scene.addItem(renewed);
        scene.addItem(fresh);
        for (const QSizeF& box : boxes)
            (void)renewed->preferredSizeFor(box);
        renewed->setGeometry(QRectF(0, 0, 288, 34));
        renewed->setText(next);
        QCoreApplication::sendPostedEvents();
        for (const QSizeF& box : boxes) {
            const QSizeF a = renewed->preferredSizeFor(box), b = fresh->preferredSizeFor(box);
            EXPECT_EQ(a, b) << box.width() << " x " << box.height();
        }
        for (const QSizeF& box : {QSizeF(288, 34), QSizeF(160, 34)}) {
            renewed->setGeometry(QRectF(QPointF(0, 0), box));
            fresh->setGeometry(QRectF(QPointF(0, 0), box));
            EXPECT_EQ(renewed->shownText(), fresh->shownText()) << box.width();
            EXPECT_EQ(renewed->shownSize(), fresh->shownSize()) << box.width();
            EXPECT_EQ(renewed->isCut(), fresh->isCut()) << box.width();
        }
        EXPECT_EQ(renewed->fullText(), next);
    }
}

}  // namespace
