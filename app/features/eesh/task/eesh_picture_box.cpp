#include "app/features/eesh/task/eesh_picture_box.h"

#include "app/data/eesh/eesh_image_cache.h"
#include "platform/ui/image/image_decode.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>

namespace zirvel {

EeshPictureBox::EeshPictureBox(EeshImage image, EeshImageSource source, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_image(std::move(image))
    , m_source(std::move(source))
{
    setFlag(ItemClipsChildrenToShape);
}

bool EeshPictureBox::changeImage(const EeshImage& image)
{
    const bool other = image.url != m_image.url;
    m_image = image;
    return other;
}

void EeshPictureBox::reload()
{
    platform::ui::launch([this, guard = m_alive.guard()]() -> QCoro::Task<void> {
        if (guard)
            co_await load();
    });
}

QCoro::Task<void> EeshPictureBox::load()
{
    const int generation = ++m_generation;
    ++m_loads;
    auto guard = m_alive.guard();
    // Named, not a temporary in the awaited call: the compiler mishandles those.
    std::shared_ptr<EeshImageLoader> loader = m_source ? m_source() : nullptr;
    const std::optional<QByteArray> bytes = co_await loadImageBytes(loader, m_image.url);
    // A newer load (a retry, another image) owns the box now.
    if (!guard || generation != m_generation)
        co_return;
    if (!bytes || bytes->isEmpty()) {
        show(Phase::failed);
        co_return;
    }
    m_bytes = *bytes;
    m_decoded = false;
    decode();
}

void EeshPictureBox::decode()
{
    if (m_bytes.isEmpty())
        return;
    const double dpr = scene() && !scene()->views().isEmpty()
                           ? scene()->views().first()->devicePixelRatioF()
                           : 1.0;
    const auto target = decodeWidthFor(size().width() > 0 ? size().width() : -1, dpr);
    if (m_decoded && target == m_decodeWidth)
        return;
    const auto decoded = platform::ui::decodeImage(m_bytes, target.value_or(0));
    m_decodeWidth = target;
    m_decoded = true;
    if (!decoded.isDecoded()) {
        show(Phase::failed);
        return;
    }
    m_picture = decoded.image;
    show(Phase::shown);
}

void EeshPictureBox::setOnTap(std::function<void()> onTap, bool onlyShown)
{
    m_onTap = std::move(onTap);
    m_tapOnlyShown = onlyShown;
}

void EeshPictureBox::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->setAccepted(m_onTap && (!m_tapOnlyShown || m_phase == Phase::shown));
}

void EeshPictureBox::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_onTap && (!m_tapOnlyShown || m_phase == Phase::shown) && rect().contains(event->pos()))
        m_onTap();
}

void EeshPictureBox::show(Phase phase)
{
    const bool changed = phase != m_phase;
    m_phase = phase;
    if (m_overlay) {
        release(m_overlay);
        m_overlay->setParentItem(nullptr);
        m_overlay->setVisible(false);
        m_overlay->deleteLater();
        m_overlay = nullptr;
    }
    m_overlay = phaseView(phase);
    adopt(m_overlay);
    relayout();
    update();
    if (changed)
        Q_EMIT phaseChanged();
}

}  // namespace zirvel
