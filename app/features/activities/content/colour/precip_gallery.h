#pragma once
// The precipitate colour gallery screen: tab chips, the caption box and the rack of tubes.
#include "app/features/activities/content/colour/colour_lab_frame.h"
#include "app/features/activities/content/colour/precip_gallery_model.h"

#include <array>

namespace zirvel {

class ColourChip;
class GalleryRackView;

class PrecipGallery : public ColourLabOf<PrecipGalleryModel> {
    Q_OBJECT
public:
    // A tube picked or another tab seen is lost by leaving; the first tab, open from the start,
    // is not.
    bool holdsAnswers() const override
    {
        return !answeringEnded() && (m_model.selected().has_value() || m_model.viewed().size() > 1);
    }
    explicit PrecipGallery(ColourLabOpening opening, QGraphicsItem* parent = nullptr);

    void openTab(int tab);
    void tapTube(int tube);
    void pressDone() override;

    QString captionShown() const;
    GalleryRackView* rack() const { return m_rack; }

protected:
    void arrange(const QRectF& content) override;

private:
    void refresh();

    FitText* m_subtitle;
    std::array<ColourChip*, PrecipGalleryModel::kTabs> m_chips{};
    class GalleryCaption* m_caption;
    GalleryRackView* m_rack;
};

// The rack: one row of tube cells laid out by `PrecipGalleryModel::rackFor`.
class GalleryRackView : public QGraphicsWidget {
    Q_OBJECT
public:
    explicit GalleryRackView(PrecipGallery* game, QGraphicsItem* parent = nullptr);
    void show(const PrecipGalleryModel& model);
    // Lays the rack out in `area` (in the game's coordinates).
    void fit(const QRectF& area);
    const GalleryRack& layout() const { return m_layout; }
    // The rack box as shown, in its parent's coordinates.
    QRectF shownBox() const { return mapRectToParent(QRectF(QPointF(), m_layout.box)); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void placeCells();

    PrecipGallery* m_game;
    QSizeF m_area;
    GalleryRack m_layout;
    int m_tab = -1;
    QList<class GalleryCell*> m_cells;
};

void registerPrecipGalleryKind();

}  // namespace zirvel
