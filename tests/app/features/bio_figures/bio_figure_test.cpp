#include "app/features/bio_figures/bio_figure.h"
#include "app/features/bio_figures/bio_figure_view.h"
#include "platform/ui/paint/part_images.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace zirvel;

// Remembers what it was asked; two regions, the second labelled.
class ProbeFigure : public BioFigureBase {
public:
    explicit ProbeFigure(double aspect = 1, QStringList variants = {QStringLiteral("default")})
        : m_aspect(aspect)
        , m_variants(std::move(variants))
    {
    }
    QString id() const override { return QStringLiteral("probe"); }
    double aspect() const override { return m_aspect; }
    QStringList variants() const override { return m_variants; }
    std::vector<DiagramRegion> regions(QSizeF size,
                                       const std::optional<QString>& variant) const override
    {
        askedSize = size;
        askedVariant = variant;
        DiagramRegion a;
        a.key = QStringLiteral("a");
        a.pin = {0.1, 0.2};
        a.shape = std::make_shared<CircleShape>(QPointF(0.1, 0.2), 0.05);
        DiagramRegion b = a;
        b.key = QStringLiteral("b");
        b.label = QStringLiteral("own");
        b.color = QStringLiteral("#123456");
        return {a, b};
    }
    void paint(QPainter& painter, QSizeF size, const std::optional<QString>& variant) const override
    {
        ++paints;
        paintedSize = size;
        paintedVariant = variant;
        paintedOrigin = painter.transform().map(QPointF());
        clip = painter.hasClipping() ? painter.clipBoundingRect() : QRectF();
    }

    mutable QSizeF askedSize;
    mutable std::optional<QString> askedVariant;
    mutable int paints = 0;
    mutable QSizeF paintedSize;
    mutable std::optional<QString> paintedVariant;
    mutable QPointF paintedOrigin;
    mutable QRectF clip;

private:
    double m_aspect;
    QStringList m_variants;
};

TEST(BioFigureBase, VariantFallsBackToTheFirst)
{
    const ProbeFigure figure(1, {QStringLiteral("calibrate"), QStringLiteral("cell")});
    EXPECT_EQ(figure.resolveVariant(QStringLiteral("cell")), QStringLiteral("cell"));
    EXPECT_EQ(figure.resolveVariant(std::nullopt), QStringLiteral("calibrate"));
    EXPECT_EQ(figure.resolveVariant(QStringLiteral("zoom")), QStringLiteral("calibrate"));
    EXPECT_EQ(ProbeFigure().resolveVariant(QStringLiteral("x")), QStringLiteral("default"));
}

TEST(BioFigureBase, DiagramIsComputedAtHeight1000AndTakesOverridesEvenEmpty)
{
    const ProbeFigure figure(2.5);
    const Diagram d = figure.toDiagram(
        {{QStringLiteral("b"), QString()}, {QStringLiteral("gone"), QStringLiteral("x")}},
        QStringLiteral("v"));
    EXPECT_EQ(figure.askedSize, QSizeF(2500, 1000));
    EXPECT_EQ(figure.askedVariant, QStringLiteral("v"));
    EXPECT_DOUBLE_EQ(d.aspect, 2.5);
    EXPECT_FALSE(d.image);
    ASSERT_EQ(d.regions.size(), 2u);
    EXPECT_EQ(d.regions[0].key, QStringLiteral("a"));
    EXPECT_EQ(d.regions[0].label, QString());
    EXPECT_EQ(d.regions[1].key, QStringLiteral("b"));
    EXPECT_TRUE(d.regions[1].label.isEmpty());  // replaced by the empty override
    EXPECT_EQ(d.regions[1].color, QStringLiteral("#123456"));

    const Diagram own = figure.toDiagram({{QStringLiteral("a"), QStringLiteral("new")}}, {});
    EXPECT_EQ(own.regions[0].label, QStringLiteral("new"));
    EXPECT_EQ(own.regions[1].label, QStringLiteral("own"));
}

TEST(BioFigurePainter, CentresTheLargestBoxOfTheAspectAndClipsToIt)
{
    struct Row {
        const char* name;
        double aspect;
        QSizeF size;
        QRectF box;
    };
    const Row rows[] = {
        {"square in a wide space", 1, {300, 100}, {100, 0, 100, 100}},
        {"wide in a tall space", 2, {100, 300}, {0, 125, 100, 50}},
        {"exact fit", 1.5, {150, 100}, {0, 0, 150, 100}},
    };
    for (const Row& row : rows) {
        const ProbeFigure figure(row.aspect);
        QImage image(row.size.toSize(), QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        BioFigurePainter(&figure, QStringLiteral("zoom")).paint(painter, row.size);
        painter.end();
        EXPECT_EQ(figure.paints, 1) << row.name;
        EXPECT_EQ(figure.paintedSize, row.box.size()) << row.name;
        EXPECT_EQ(figure.paintedOrigin, row.box.topLeft()) << row.name;
        EXPECT_EQ(figure.clip, QRectF(QPointF(), row.box.size())) << row.name;
        // The variant goes through unresolved.
        EXPECT_EQ(figure.paintedVariant, QStringLiteral("zoom")) << row.name;
    }
}

TEST(BioFigurePainter, AnEmptySpacePaintsNothing)
{
    const ProbeFigure figure;
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    for (QSizeF size : {QSizeF(0, 100), QSizeF(100, 0), QSizeF(-5, 50)})
        BioFigurePainter(&figure, {}).paint(painter, size);
    EXPECT_EQ(figure.paints, 0);
}

TEST(BioFigureView, RepaintsOnlyForAnotherFigureObjectOrVariantText)
{
    const ProbeFigure figure;
    const ProbeFigure twin;
    QGraphicsScene scene(0, 0, 200, 200);
    QGraphicsView window(&scene);
    window.resize(220, 220);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* view = new BioFigureView(&figure, QStringLiteral("a"));
    view->resize(120, 80);
    scene.addItem(view);
    const auto settle = [] {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    settle();
    const int first = view->paintCount();
    ASSERT_GE(first, 1);

    view->setFigure(&figure, QStringLiteral("a"));
    settle();
    EXPECT_EQ(view->paintCount(), first);

    view->setFigure(&figure, QStringLiteral("b"));
    settle();
    EXPECT_EQ(view->paintCount(), first + 1);

    view->setFigure(&twin, QStringLiteral("b"));
    settle();
    EXPECT_EQ(view->paintCount(), first + 2);

    view->setFigure(&twin, std::nullopt);
    settle();
    EXPECT_EQ(view->paintCount(), first + 3);
    EXPECT_EQ(twin.paintedVariant, std::nullopt);
    EXPECT_EQ(twin.paintedSize, QSizeF(80, 80));
}

// A figure of one part kept as an image, as the chromosome figures keep theirs.
class PartFigure : public BioFigureBase {
public:
    QString id() const override { return QStringLiteral("parts"); }
    bool keepsItsParts() const override { return true; }
    std::vector<DiagramRegion> regions(QSizeF, const std::optional<QString>&) const override
    {
        return {};
    }
    void paint(QPainter& painter, QSizeF size, const std::optional<QString>&) const override
    {
        const QPointF centre(size.width() / 2, size.height() / 2);
        const double key[] = {41, size.width()};
        const double r = size.width() / 3;
        platform::ui::paintPart(painter, key, centre,
                                QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)),
                                [&](QPainter& p) {
                                    p.setPen(QPen(QColor(40, 60, 150), 3));
                                    p.setBrush(QColor(240, 160, 60, 160));
                                    p.drawEllipse(centre, r - 4, r - 6);
                                });
    }
};

// The view clips to the figure's box and would record a still face; the figure's kept part
// must still come from its image there, or every new size draws it in full.
TEST(BioFigureView, AFigureThatKeepsItsPartsBlitsThemThroughTheView)
{
    const PartFigure figure;
    QGraphicsScene scene(0, 0, 200, 200);
    QGraphicsView window(&scene);
    window.resize(220, 220);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* view = new BioFigureView(&figure);
    view->resize(150, 90);
    scene.addItem(view);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    const auto render = [&] {
        image.fill(Qt::white);
        QPainter p(&image);
        window.render(&p);
    };
    render();
    const unsigned before = platform::ui::partsFromImages();
    render();
    render();
    EXPECT_GE(platform::ui::partsFromImages(), before + 1);
    EXPECT_EQ(view->stillFace().faceRenders(), 0);
}

}  // namespace
