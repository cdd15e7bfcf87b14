#pragma once
// A box that shows one exam image read through the exam image loader: a view while it loads, the
// picture decoded at the width the box needs, or a failure view. The newest load wins (a retry or
// another image while one is on its way), bytes that are no picture (an empty reply too) fail, and
// the picture is decoded again only when the width it needs changes. The holder says what each
// phase shows and how wide to decode.
#include "app/data/models/eesh_image.h"
#include "platform/ui/layout/layout_box.h"
#include "platform/ui/motion/guarded_task.h"

#include <QCoroTask>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>

namespace zirvel {

class EeshImageLoader;
using EeshImageSource = std::function<std::shared_ptr<EeshImageLoader>()>;

class EeshPictureBox : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    enum class Phase { loading, shown, failed };

    const EeshImage& image() const { return m_image; }
    Phase phase() const { return m_phase; }
    const QImage& picture() const { return m_picture; }
    int loads() const { return m_loads; }

Q_SIGNALS:
    // The picture (or a failure) arrived: the height may stay, but what surrounds may care.
    void phaseChanged();

protected:
    EeshPictureBox(EeshImage image, EeshImageSource source, QGraphicsItem* parent);

    const EeshImageSource& source() const { return m_source; }
    // Takes the new record; true when it names another url, whose bytes the caller then loads.
    bool changeImage(const EeshImage& image);
    // Reads the bytes again; the view shown stays until they arrive.
    void reload();
    // Shows the view `phaseView` makes for the phase.
    void show(Phase phase);
    // The picture at the width the box needs now; nothing happens when it is decoded at it.
    void decode();
    // The width of the last decode (0 or none: the picture's stored size), and whether one ran
    // since the last bytes arrived.
    const std::optional<int>& lastDecodeWidth() const { return m_decodeWidth; }
    // A tap on the box calls `onTap`: at any time, or only while the picture shows.
    void setOnTap(std::function<void()> onTap, bool onlyShown);
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    bool decodedOnce() const { return m_decoded; }
    QGraphicsWidget* phaseOverlay() const { return m_overlay; }

    virtual QGraphicsWidget* phaseView(Phase phase) = 0;
    // The width to decode at for a box `boxWidth` wide (negative: not laid out yet).
    virtual std::optional<int> decodeWidthFor(double boxWidth, double devicePixelRatio) const = 0;

private:
    QCoro::Task<void> load();

    EeshImage m_image;
    EeshImageSource m_source;
    Phase m_phase = Phase::loading;
    QByteArray m_bytes;
    QImage m_picture;
    std::optional<int> m_decodeWidth;
    bool m_decoded = false;
    int m_loads = 0;
    int m_generation = 0;
    QGraphicsWidget* m_overlay = nullptr;
    std::function<void()> m_onTap;
    bool m_tapOnlyShown = false;
    platform::ui::AliveToken m_alive;
};

}  // namespace zirvel
