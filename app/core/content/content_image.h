#pragma once
// A content picture shown through the content store: the downloaded blob, the built-in asset,
// or (for a pack picture not on disk yet) whatever the error builder gives.
#include <QGraphicsWidget>
#include <QImage>
#include <functional>
#include <optional>

namespace zirvel {

class ContentStore;

enum class ImageFit { contain, cover, fill };
// Given the error text; may return an item (taken over by the image) or nothing.
using ImageErrorBuilder = std::function<QGraphicsItem*(const QString& error)>;

class ContentImage : public QGraphicsWidget {
    Q_OBJECT
public:
    ContentImage(QString path, std::optional<qreal> width = {}, std::optional<qreal> height = {},
                 ImageFit fit = ImageFit::contain, ImageErrorBuilder errorBuilder = {},
                 ContentStore* store = nullptr, QGraphicsItem* parent = nullptr);

    const QString& path() const { return m_path; }
    const QImage& image() const { return m_image; }
    // The error builder's item, when the picture could not be shown.
    QGraphicsItem* errorItem() const { return m_errorItem; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint) const override;

private:
    void showError(const QString& error);

    QString m_path;
    std::optional<qreal> m_width;
    std::optional<qreal> m_height;
    ImageFit m_fit;
    ImageErrorBuilder m_errorBuilder;
    QImage m_image;
    // The picture scaled once to the device pixels it was last shown at, and blitted from then on:
    // scaling a large picture smoothly at every repaint costs far more than its pixels.
    QImage m_shown;
    QGraphicsItem* m_errorItem = nullptr;
};

}  // namespace zirvel
