// The concept pictures paint on a layer and keep their still parts and glows as cached images.
// What they show must not change for it: nothing drawn may fall outside the layer, and once a
// loop has been painted the caches hold everything the next loop needs.
#include "app/features/activities/content/explainer/atom_build.h"
#include "app/features/activities/content/explainer/bond_build.h"
#include "app/features/activities/content/explainer/covalent_build.h"
#include "app/features/activities/content/explainer/crystal_build.h"
#include "app/features/activities/content/explainer/diffuse_build.h"
#include "app/features/activities/content/explainer/discovery_build.h"
#include "app/features/activities/content/explainer/electrolysis_build.h"
#include "app/features/activities/content/explainer/energy_build.h"
#include "app/features/activities/content/explainer/ion_build.h"
#include "app/features/activities/content/explainer/isotope_build.h"
#include "app/features/activities/content/explainer/mass_build.h"
#include "app/features/activities/content/explainer/metallic_build.h"
#include "app/features/activities/content/explainer/neutralize_build.h"
#include "app/features/activities/content/explainer/phase_build.h"
#include "app/features/activities/content/explainer/reaction_build.h"
#include "app/features/activities/content/explainer/valence_build.h"
#include "platform/ui/paint/blur_cache.h"
#include "platform/ui/paint/raster_threads.h"
#include "platform/ui/paint/shadow.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace zirvel::explainer {
namespace {

struct PictureCase {
    const char* name;
    std::function<platform::ui::PainterPtr(double t, double e, int step)> painter;
    int steps;
};

// One row per concept picture; a new animation adds its row here.
const PictureCase kPictures[] = {
    {"Atom", atomPainter, 6},         {"Phase", phasePainter, 5},
    {"Bond", bondPainter, 5},         {"Covalent", covalentPainter, 5},
    {"Metallic", metallicPainter, 5},
    {"Reaction", reactionPainter, 5},     {"Ion", ionPainter, 5},
    {"Crystal", crystalPainter, 5},       {"Valence", valencePainter, 5},
    {"Neutralize", neutralizePainter, 5}, {"Diffuse", diffusePainter, 5},
    {"Isotope", isotopePainter, 5},       {"Electrolysis", electrolysisPainter, 5},
    {"Mass", massPainter, 5},             {"Energy", energyPainter, 5},
    {"Discovery", discoveryPainter, 6},
};

const QSizeF kBox(519, 568);

// The picture in the middle of a canvas twice its size, so whatever it draws beyond its box
// shows. Painted on the fill thread it draws directly: a layer there would gain nothing.
QImage paintOnCanvas(const platform::ui::PainterPtr& picture, QSizeF box, bool direct)
{
    QImage image((2 * box).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(box.width() / 2, box.height() / 2);
    if (direct)
        platform::ui::runOnFillThread([&] { picture->paint(painter, box); });
    else
        picture->paint(painter, box);
    return image;
}

int pixelsApart(const QImage& a, const QImage& b)
{
    int apart = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            apart += std::abs(qRed(p[x]) - qRed(q[x])) + std::abs(qGreen(p[x]) - qGreen(q[x]))
                         + std::abs(qBlue(p[x]) - qBlue(q[x]))
                     > 60;
    }
    return apart;
}

class ExplainerPictureCache : public ::testing::TestWithParam<PictureCase> {};

TEST_P(ExplainerPictureCache, TheLayerAndTheCachedPartsShowWhatDrawingDirectlyShows)
{
    const PictureCase& c = GetParam();
    // The app's box, and a narrow one where more of the picture reaches past the sides.
    for (QSizeF box : {kBox, QSizeF(300, 500)})
        for (int step = 0; step < c.steps; ++step)
            for (double t : {0.0, 0.37, 0.71})
                for (double e : {0.3, 1.0}) {
                    const auto picture = c.painter(t, e, step);
                    // A few edge pixels may round differently; a clipped star or ball is
                    // dozens or hundreds.
                    EXPECT_LT(pixelsApart(paintOnCanvas(picture, box, false),
                                          paintOnCanvas(picture, box, true)),
                              20)
                        << c.name << " " << box.width() << " wide, step " << step << " t " << t
                        << " e " << e;
                }
}

TEST_P(ExplainerPictureCache, AfterOneLoopNothingNewIsCached)
{
    const PictureCase& c = GetParam();
    QImage image(kBox.toSize(), QImage::Format_ARGB32_Premultiplied);
    for (int step = 0; step < c.steps; ++step) {
        int rendered = 0, shadows = 0;
        for (int loop = 0; loop < 2; ++loop) {
            rendered = platform::ui::BlurCache::renderCount();
            shadows = platform::ui::ShadowCache::renderCount();
            for (int frame = 0; frame < 90; ++frame) {
                image.fill(Qt::transparent);
                QPainter painter(&image);
                // The second loop at other phases: a pulsing size must fall on sizes cached.
                c.painter((frame + 0.37 * loop) / 90.0, 1, step)->paint(painter, kBox);
            }
        }
        EXPECT_EQ(platform::ui::BlurCache::renderCount(), rendered) << c.name << " step " << step;
        EXPECT_EQ(platform::ui::ShadowCache::renderCount(), shadows) << c.name << " step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ExplainerPictureCache, ::testing::ValuesIn(kPictures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zirvel::explainer
