// The shared kept-against-drawn check draws as the app's view does, so a painter that keeps its
// parts only on an antialiased painter, and sets no hints itself, is tested on its kept path.
#include "sim_screen_host.h"

#include "app/core/widgets/fit_text.h"
#include "platform/ui/paint/cache_registry.h"
#include "platform/ui/paint/part_images.h"
#include "platform/ui/text/text_box.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

bool g_keepDisc = true;
void keepDisc(bool keep)
{
    g_keepDisc = keep;
}

// A red disc kept as an image whose reach is `reach`; it sets no render hints.
class KeptDiscPainter final : public platform::ui::Painter {
public:
    explicit KeptDiscPainter(QRectF reach)
        : m_reach(reach)
    {
    }
    void paint(QPainter& p, QSizeF) const override
    {
        const auto disc = [](QPainter& q) {
            q.setPen(Qt::NoPen);
            q.setBrush(QColor(200, 30, 30));
            q.drawEllipse(QRectF(10, 10, 40, 40));
        };
        const double key[] = {m_reach.width(), m_reach.height()};
        if (g_keepDisc)
            platform::ui::paintKeptPart(p, key, QPointF(0, 0), m_reach, disc);
        else
            disc(p);
    }
    bool shouldRepaint(const platform::ui::Painter&) const override { return true; }

private:
    QRectF m_reach;
};

TEST(KeptPartsCheck, APainterWithoutHintsOfItsOwnIsCheckedOnItsKeptPath)
{
    platform::ui::CacheRegistry::clearAll();
    const unsigned blitsBefore = platform::ui::partsFromImages();
    for (QPointF offset : {QPointF(0, 0), QPointF(0.3, 0.6)}) {
        SCOPED_TRACE(offset.x());
        EXPECT_LE(keptPartsDifference(KeptDiscPainter(QRectF(9, 9, 42, 42)), {60, 60}, offset, keepDisc, 2), 2);
        // A reach that leaves out the disc's lower right quarter: the kept picture lacks it.
        EXPECT_GT(keptPartsDifference(KeptDiscPainter(QRectF(9, 9, 21, 21)), {60, 60}, offset, keepDisc, 2), 100);
    }
    EXPECT_GT(platform::ui::partsFromImages(), blitsBefore) << "the kept pictures were blitted";
    EXPECT_TRUE(g_keepDisc) << "keeping is turned back on";
}

// The layout check names a fitted text whose box hides one of its lines, and lets pass a box a
// rounding short of them (its letters are all drawn).
TEST(LayoutCheck, NamesAFittedTextWhoseBoxHidesALine)
{
    SimScreenOf<QGraphicsWidget> host;
    host.open({400, 200});
    const TextStyle style = AppText::body(14);
    auto* text = new FitText(QStringLiteral("Нэгдүгээр мөр хоёрдугаар мөр"), style, host.screen);
    text->setMaxLines(2);
    text->setMinFontSize(14);
    const double line = platform::ui::TextBox(text->shownText(), style.toUi()).lineHeight();
    const struct {
        const char* what;
        int linesBoxHolds100;
        bool fault;
    } cases[] = {
        {"both lines", 100, false},
        {"a rounding short", 96, false},
        {"half the second line", 75, true},
        {"the first line only", 50, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        text->setGeometry(QRectF(20, 20, 130, 2 * line * c.linesBoxHolds100 / 100));
        QCoreApplication::processEvents();
        ASSERT_EQ(text->fittedSize(), 14);
        const QStringList faults = host.layoutFaults(false);
        EXPECT_EQ(faults.filter(QStringLiteral("more lines than its box shows")).size(), c.fault ? 1 : 0)
            << faults.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
}  // namespace zirvel
