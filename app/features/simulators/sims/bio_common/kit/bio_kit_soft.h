#pragma once
// Soft things without a blur filter (ground shadows, smoke, glows, soft patches, fuzzy lines),
// and the picture cache through which an expensive figure is recorded once and replayed.
#include "app/features/simulators/sims/bio_common/kit/bio_kit.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <functional>
#include <list>

namespace zirvel::bio {

// An oval filling rect whose edge fades over about `blur` units, reaching 2 blur widths beyond
// the rectangle; a plain oval for a blur that is not positive.
void bkSoftOval(QPainter& p, const BioKitLook& look, const QRectF& rect, QRgb colour, double blur);

// A fill whose edge is softened over `width` units inside and outside the outline. The insets and
// the outside region are kept for paths that live for the run (the parsed shapes, or those marked
// with bkMarkLasting), built with the first width they are softened with; any other path is
// softened afresh.
void bkSoftFill(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
                double width);

// A stroke of the given width whose sides fade over `soft` units; round caps and joins are always
// added to the style.
void bkSoftStroke(QPainter& p, const BioKitLook& look, const QPainterPath& path, QRgb colour,
                  double width, double soft, int style = bk_style::round);

// Draws figure through the picture cache: recorded once per key and look (ink scales within
// 1/20 and alphas within 1/100 share a picture), the 48 most recently used kept. On a raster
// device the picture is replayed from an image of it in device pixels, made again when the
// painter's transform changes other than by a move of whole device pixels.
void bkCached(QPainter& p, const BioKitLook& look, const QString& key, const BioKitFigure& figure);
// The same, with the image painted by the figure itself rather than replayed from its recording
// (which still gives its bounds and stands in where no image is made). A replayed recording
// clips each of its shapes on its own, where the figure drawn clips what a nested kept figure
// drew as one image: under a smoothed clip the two blend apart along its edge. A figure with
// nested kept figures under a clip (a landscape's soil strip) keeps the look it has drawn in full.
void bkCachedDrawn(QPainter& p, const BioKitLook& look, const QString& key, const BioKitFigure& figure);

// A kept figure in which one colour changes often: `colour` enters the figure only through
// what it fills or strokes with it, blended over what lies beneath and under what is drawn after
// it. Every pixel is then a straight mix between the figure in black and in white (each with the
// colour's alpha), so the two are kept as images in device pixels and a new colour costs one
// blend of them rather than a drawing; the few colours used last keep their blends. Where the
// painter does not rasterise the figure is drawn as it is.
using BkTintedFigure = std::function<void(QPainter&, const BioKitLook&, QRgb colour)>;
void bkCachedTinted(QPainter& p, const BioKitLook& look, const QString& key, QRgb colour,
                    const BkTintedFigure& figure);

// Images of a figure that takes many shapes in turn (each step of a motion), drawn straight into
// device pixels by the figure itself (never recorded first, so a new step costs one drawing) and
// blitted after that. A shelf keeps its own most recently used `capacity` images, so a motion's
// steps never push the still figures out of the shared picture cache; it is emptied with the
// other caches.
class BkImageShelf {
public:
    explicit BkImageShelf(std::size_t capacity);
    ~BkImageShelf();
    BkImageShelf(const BkImageShelf&) = delete;
    BkImageShelf& operator=(const BkImageShelf&) = delete;

    std::size_t size() const { return m_images.size(); }
    // Images drawn so far (for tests).
    int drawn() const { return m_drawn; }
    void clear() { m_images.clear(); }

    // One kept image; drawn a part at a time when drawn ahead of need.
    struct Image {
        int parts = 1;        // parts it is drawn in
        int partsDrawn = 0;   // −1 once the whole image is drawn
        QString key;
        QTransform transform;
        QTransform toDevice;
        double ratio = 0;
        QImage image;
        QPoint at;
    };

private:
    friend void bkShelved(QPainter&, const BioKitLook&, BkImageShelf&, const QString&,
                          const QRectF&, const BioKitFigure&);
    friend bool bkShelvedAhead(QPainter&, const BioKitLook&, BkImageShelf&, const QString&,
                               const QRectF&, const std::function<void(QPainter&, int, int)>&, int, int);
    Image* imageFor(QPainter& p, const QString& key, const QRectF& bounds, QPoint& origin);
    std::size_t m_capacity;
    std::list<Image> m_images;  // oldest first
    int m_drawn = 0;
    int m_registration = 0;
};

// Draws figure, which paints nothing outside `bounds` (in the painter's units), through the
// shelf's image for key at the painter's transform (less whole device pixels); where the painter
// does not rasterise (a recording, a printer) the figure is drawn as it is.
void bkShelved(QPainter& p, const BioKitLook& look, BkImageShelf& shelf, const QString& key,
               const QRectF& bounds, const BioKitFigure& figure);

// A figure drawn in parts: part `part` of `parts`, each painting over those before it, so that
// drawing every part in turn paints what the whole figure does.
using BkFigurePart = std::function<void(QPainter&, int part, int parts)>;

// Draws the shelf's image for key ahead of need, without painting anything on p: its first `upTo`
// of `parts` parts by now, each once, so a picture that will be needed can be drawn a part per
// frame. A later bkShelved of the same key at the same transform shows it (drawing it whole
// again if it is not finished). Returns whether the image is finished; false where the painter
// does not rasterise.
bool bkShelvedAhead(QPainter& p, const BioKitLook& look, BkImageShelf& shelf, const QString& key,
                    const QRectF& bounds, const BkFigurePart& figure, int upTo, int parts);

// For tests.
std::size_t bkSoftShaderCacheSize();
bool bkSoftShaderCached(QRgb colour, int q);
std::size_t bkPictureCacheSize();
bool bkPictureCached(const QString& key, const BioKitLook& look);
int bkPictureImageRenders();
// Colours blended from a tinted figure's two kept images so far.
int bkTintBlends();
bool bkSoftFillCached(const QPainterPath& path);

}  // namespace zirvel::bio
