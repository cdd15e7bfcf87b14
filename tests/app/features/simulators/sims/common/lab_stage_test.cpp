#include "app/core/content/content_image.h"
#include "app/core/content/content_store.h"
#include "app/core/l10n/l10n_string.h"
#include "app/features/simulators/sims/common/model/lab_hash.h"
#include "app/features/simulators/sims/common/model/lab_stage.h"
#include "app/features/simulators/sims/common/view/lab_stage.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/layout/text_block.h"
#include "platform/ui/paint/recording_device.h"
#include "support/ui/pointer_scene_fixture.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zirvel;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

rl::RlSub sub(const QString& formula, const QString& kind, const QString& phase)
{
    rl::RlSub s;
    s.formula = formula;
    s.kind = kind;
    s.phase = phase;
    return s;
}

QString dumpOf(const std::function<void(QPainter*)>& paint)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        paint(&p);
    }
    return device.dump();
}

template <class T = QGraphicsObject> T* keyed(QGraphicsItem* root, const QString& key)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* o = dynamic_cast<T*>(child->toGraphicsObject()); o && o->objectName() == key)
            return o;
        if (T* found = keyed<T>(child, key))
            return found;
    }
    return nullptr;
}

template <class T> T* firstOf(QGraphicsItem* root)
{
    for (QGraphicsItem* child : root->childItems()) {
        if (auto* o = dynamic_cast<T*>(child))
            return o;
        if (T* found = firstOf<T>(child))
            return found;
    }
    return nullptr;
}

}  // namespace

TEST(LabStage, PhotosOnlyForTheListedFormulasWrittenExactly)
{
    const auto cl2 = substancePhotoAsset("Cl2");
    ASSERT_TRUE(cl2.has_value());
    EXPECT_EQ(*cl2, "assets/images/substances/cl2.png");
    for (const char* none : {"Fr", "Ra", "Cl₂", "cl2", "H2O", ""})
        EXPECT_FALSE(substancePhotoAsset(QString::fromUtf8(none)).has_value()) << none;
    for (std::u16string_view f : kSubstancePhotos)
        EXPECT_TRUE(substancePhotoAsset(QString::fromUtf16(f.data(), f.size())).has_value());
}

TEST(LabStage, OnlyLithiumSodiumAndPotassiumFloat)
{
    QStringList floating;
    for (const LabMetalDensity& m : kMetalDensity) {
        const QString f = QString::fromUtf16(m.formula.data(), m.formula.size());
        if (metalFloats(f))
            floating << f;
    }
    EXPECT_EQ(floating, QStringList({"Li", "Na", "K"}));
    EXPECT_FALSE(metalFloats("H2O"));
    EXPECT_FALSE(metalFloats("Hg"));
}

TEST(LabStage, IndicatorColoursByMedium)
{
    const VlIndicator* fenol = vlIndicator("fenol");
    ASSERT_NE(fenol, nullptr);
    EXPECT_EQ(indicatorColor(*fenol, -1), 0xFFF5F1E8u);
    EXPECT_EQ(indicatorColor(*fenol, 0), 0xFFF5F1E8u);
    EXPECT_EQ(indicatorColor(*fenol, 1), 0xFFE0559Bu);
    EXPECT_EQ(indicatorColor(*fenol, 5), fenol->neutral);
    QStringList ids;
    for (const VlIndicator& i : vlIndicators())
        ids << i.id;
    EXPECT_EQ(ids, QStringList({"lakmus", "fenol", "metil", "universal"}));
}

TEST(LabStage, VerdictJoinsTranslatedParts)
{
    EXPECT_EQ(indicatorVerdict(*vlIndicator("lakmus"), -1),
              QString::fromUtf8("лакмус: улаан — орчин хүчиллэг (pH < 7)"));
    EXPECT_EQ(indicatorVerdict(*vlIndicator("metil"), 1),
              QString::fromUtf8("метилоранж: шар — орчин шүлтлэг (pH > 7)"));
    L10n::current().setTable("en", {{"{0}: {1} — орчин {2}", "{0}: {1} — medium is {2}"},
                                    {"универсал", "universal"},
                                    {"ногоон", "green"},
                                    {"саармаг (pH = 7)", "neutral (pH = 7)"}});
    EXPECT_EQ(indicatorVerdict(*vlIndicator("universal"), 0),
              "universal: green — medium is neutral (pH = 7)");
    L10n::current().setTable("mn", {});
}

TEST(LabStage, SwatchShapesByStateOfMatter)
{
    const double a = 40;
    const auto metal = substanceSwatchShape(sub("Na", "metal", "хатуу"), a);
    EXPECT_TRUE(metal.metal);
    EXPECT_EQ(metal.size, QSizeF(1.15 * a, a));
    const auto gas = substanceSwatchShape(sub("Cl2", "nonmetal", "хий"), a);
    EXPECT_EQ(gas.size, QSizeF(a, a));
    EXPECT_EQ(gas.path.boundingRect(), QRectF(0, 0, a, a));
    EXPECT_TRUE(gas.path.contains(QPointF(a / 2, a / 2)));
    EXPECT_FALSE(gas.path.contains(QPointF(1, 1)));  // round, not square
    const auto solid = substanceSwatchShape(sub("CuO", "oxideB", "хатуу"), a);
    EXPECT_GT(solid.size.width(), solid.size.height());
    const auto liquid = substanceSwatchShape(sub("HCl", "acid", "уусмал"), a);
    EXPECT_EQ(liquid.size, QSizeF(0.82 * a, a));
    EXPECT_NEAR(liquid.border, 0.09 * a, 1e-12);
    EXPECT_EQ(substanceSwatchShape(sub("S", "nonmetal", "хатуу"), 4).border, 1);

    const SubstanceSwatch view(sub("K", "metal", "хатуу"), a);
    EXPECT_EQ(view.size(), QSizeF(1.15 * a, a));
}

TEST(LabStage, OneSeedOneLumpAndMoltenIgnoresTheSeed)
{
    const QColor c = QColor::fromRgba(0xFFB8BEC6);
    const auto lump = [&](int seed, bool molten) {
        return dumpOf([&](QPainter* p) {
            paintMetalPiece(p, {50, 50}, 40, c, {.molten = molten, .seed = seed});
        });
    };
    EXPECT_EQ(lump(7, false), lump(7, false));
    EXPECT_NE(lump(7, false), lump(8, false));
    EXPECT_EQ(lump(7, true), lump(200, true));
    // A formula's seed is fixed text arithmetic, the same in every run.
    EXPECT_EQ(labFormulaSeed("Na"), 16);
    EXPECT_EQ(labFormulaSeed("Na"), labFormulaSeed(QStringLiteral("Na")));
    const MetalPieceShape m = metalPieceShape({0, 0}, 100, 3);
    for (QPointF v : m.vertices) {
        EXPECT_LE(std::abs(v.x()), 39 + 1e-9);
        EXPECT_LE(std::abs(v.y()), 50 + 1e-9);
    }
    EXPECT_EQ(dumpOf([&](QPainter* p) {
                  paintMetalPiece(p, {50, 50}, 0, c);
              }),
              dumpOf([](QPainter*) {}));
}

TEST(LabStage, PhotoFallsBackToTheSwatch)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ContentStoreOptions options;
    options.assetsDir = dir.path();
    ContentStore empty(options);

    // No photo listed for francium: the swatch, 0.6 of the side, centred.
    const SubstancePhoto fr(sub("Fr", "metal", "хатуу"), 100, &empty);
    ASSERT_NE(fr.fallback(), nullptr);
    EXPECT_EQ(fr.size(), QSizeF(100, 100));
    EXPECT_EQ(fr.fallback()->size(), QSizeF(1.15 * 60, 60));
    EXPECT_NEAR(fr.fallback()->pos().x(), (100 - 69) / 2.0, 1e-9);

    // Listed but missing on disk.
    const SubstancePhoto missing(sub("Cl2", "nonmetal", "хий"), 100, &empty);
    EXPECT_NE(missing.fallback(), nullptr);

    // A readable picture is shown instead.
    ASSERT_TRUE(QDir(dir.path()).mkpath("images/substances"));
    QImage png(8, 8, QImage::Format_ARGB32);
    png.fill(Qt::green);
    ASSERT_TRUE(png.save(dir.filePath("images/substances/cl2.png")));
    ContentStore withPhoto(options);
    SubstancePhoto photo(sub("Cl2", "nonmetal", "хий"), 100, &withPhoto);
    EXPECT_EQ(photo.fallback(), nullptr);
    const auto* image = firstOf<ContentImage>(&photo);
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->image().isNull());
}

TEST(LabStage, RadioactiveMarkIsAnnounced)
{
    const RadioactiveMark mark(24);
    const auto semantics = platform::ui::semanticsOf(&mark);
    ASSERT_TRUE(semantics.has_value());
    EXPECT_EQ(semantics->label, QString::fromUtf8("цацраг идэвхт"));
    EXPECT_EQ(mark.size(), QSizeF(24, 24));
}

class IndicatorBarTest : public test_support::ui::PointerSceneTest {
protected:
    std::vector<std::optional<QString>> picks;

    IndicatorBar* show(std::optional<QString> selected, bool enabled)
    {
        std::optional<VlIndicator> chosen;
        if (selected)
            chosen = *vlIndicator(*selected);
        auto* bar = new IndicatorBar(
            chosen,
            [this](std::optional<VlIndicator> i) {
                picks.push_back(i ? std::optional<QString>(i->id) : std::nullopt);
            },
            enabled, 1, true);
        scene.addItem(bar);
        bar->resize(380, bar->effectiveSizeHint(Qt::PreferredSize, {380, -1}).height());
        return bar;
    }
    void tap(IndicatorBar* bar, const QString& id)
    {
        auto* pill = keyed<QGraphicsWidget>(bar, "ind-" + id);
        ASSERT_NE(pill, nullptr) << id.toStdString();
        click(pill->mapToScene(pill->boundingRect().center()));
    }
};

TEST_F(IndicatorBarTest, TapPicksAndASecondTapClears)
{
    IndicatorBar* none = show(std::nullopt, true);
    tap(none, "lakmus");
    scene.removeItem(none);
    delete none;
    IndicatorBar* litmus = show(QString("lakmus"), true);
    tap(litmus, "lakmus");
    tap(litmus, "fenol");
    ASSERT_EQ(picks.size(), 3u);
    EXPECT_EQ(picks[0], std::optional<QString>("lakmus"));
    EXPECT_EQ(picks[1], std::nullopt);
    EXPECT_EQ(picks[2], std::optional<QString>("fenol"));
}

TEST_F(IndicatorBarTest, DisabledBarTakesNoTapsAndTitleIsUpperCase)
{
    IndicatorBar* bar = show(QString("lakmus"), false);
    for (const VlIndicator& i : vlIndicators())
        tap(bar, i.id);
    EXPECT_TRUE(picks.empty());
    const auto* title = keyed<platform::ui::TextBlock>(bar, "ind-title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QString::fromUtf8("ИНДИКАТОР ДУСААХ"));
    const auto semantics = platform::ui::semanticsTree(bar);
    EXPECT_NE(semantics.find(QString::fromUtf8("лакмус")), nullptr);
    for (const auto* node : semantics.flatten())
        EXPECT_FALSE(node->semantics.enabled) << node->describe().toStdString();
}
