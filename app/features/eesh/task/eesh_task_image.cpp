#include "app/features/eesh/task/eesh_task_image.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/features/eesh/common/eesh_look.h"
#include "app/features/eesh/common/eesh_styles.h"
#include "app/features/eesh/common/eesh_ui.h"
#include "app/features/eesh/task/eesh_image_layout.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/image/image_decode.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/pager.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/view/pan_zoom_view.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>

namespace zirvel {

using namespace eesh_look;
using platform::ui::CrossAlign;
using platform::ui::LinearBox;
using platform::ui::MainAlign;

namespace {

class PictureView : public QGraphicsWidget {
public:
    explicit PictureView(QImage image)
        : m_image(std::move(image))
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        if (m_image.isNull())
            return;
        QSizeF s = m_image.size();
        s.scale(rect().size(), Qt::KeepAspectRatio);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        // At the top centre of the box.
        painter->drawImage(QRectF(rect().center().x() - s.width() / 2, 0, s.width(), s.height()),
                           m_image);
    }

private:
    QImage m_image;
};

class LoadingBox : public platform::ui::LayoutBox {
public:
    LoadingBox()
        : m_spinner(new platform::ui::Spinner(QColor::fromRgba(kOrange), 28))
    {
        setObjectName(QStringLiteral("eesh-image-loading"));
        adopt(m_spinner);
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->fillRect(rect(), QColor::fromRgba(0x0F2A1F1D));
    }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        return {std::max(0.0, c.width()), std::max(0.0, c.height())};
    }
    void arrange(const QRectF& content) override
    {
        place(m_spinner, QRectF(content.center() - QPointF(14, 14), QSizeF(28, 28)));
    }

private:
    QGraphicsWidget* m_spinner;
};

class RetryBox : public LinearBox {
public:
    explicit RetryBox(std::function<void()> onRetry)
        : LinearBox(Qt::Vertical)
    {
        setObjectName(QStringLiteral("eesh-image-failed"));
        setCrossAlign(CrossAlign::Center);
        setMainAlign(MainAlign::Center);
        setPadding(6);
        add(new EeshIconView(EeshIcon::noImage, 26, kMuted));
        addSpacing(6);
        auto* text = new FitText(QStringLiteral("Зураг ачаалагдсангүй"),
                                 AppText::body(14, {.color = kMuted, .weight = 800}));
        text->setTextAlign(Qt::AlignCenter);
        text->setMinFontSize(10);
        add(text);
        addSpacing(8);
        add(eeshPill({.label = zirvel::tr("Дахин оролдох"),
                      .onTap = std::move(onRetry),
                      .height = 36,
                      .key = QStringLiteral("eesh-image-retry")}));
    }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->fillRect(rect(), QColor::fromRgba(0xFFFFF8EE));
    }
};

}  // namespace

EeshTaskImage::EeshTaskImage(EeshImage image, std::function<void()> onTap, EeshImageSource source,
                             QGraphicsItem* parent)
    : EeshPictureBox(std::move(image), std::move(source), parent)
{
    setOnTap(std::move(onTap), false);
    show(Phase::loading);
    retry();
}

void EeshTaskImage::setImage(const EeshImage& image)
{
    const bool reload = changeImage(image);
    updateGeometry();
    if (reload)
        retry();
}

void EeshTaskImage::retry()
{
    reload();
}

std::optional<int> EeshTaskImage::decodeWidthFor(double boxWidth, double devicePixelRatio) const
{
    return eesh_image::decodeWidth(image(), boxWidth > 0 ? boxWidth : eesh_image::kUnboundedWidth,
                                   devicePixelRatio);
}

QGraphicsWidget* EeshTaskImage::phaseView(Phase phase)
{
    if (phase == Phase::loading)
        return new LoadingBox;
    if (phase == Phase::failed)
        return new RetryBox([this] { retry(); });
    auto* view = new PictureView(picture());
    view->setObjectName(QStringLiteral("eesh-image-picture"));
    platform::ui::setSemantics(view, {.label = zirvel::tr(QStringLiteral("Даалгаврын зураг")),
                                      .role = platform::ui::SemanticsRole::Image});
    return view;
}

QSizeF EeshTaskImage::measureContent(QSizeF constraint) const
{
    return eesh_image::boxFor(image(), constraint.width());
}

void EeshTaskImage::arrange(const QRectF& content)
{
    if (phase() == Phase::shown)
        decode();
    if (QGraphicsWidget* overlay = phaseOverlay())
        place(overlay, content);
}


QGraphicsWidget* eeshTaskImages(const std::vector<EeshImage>& images, std::function<void()> onTap,
                                EeshImageSource source)
{
    if (images.empty()) {
        auto* note = new FitText(QStringLiteral("Даалгаврын зураг алга"), eeshText(14, kMuted));
        note->setObjectName(QStringLiteral("eesh-no-images"));
        note->setMaxLines(2);
        note->setPadding(16);
        return note;
    }
    auto* column = new LinearBox(Qt::Vertical);
    column->setCrossAlign(CrossAlign::Stretch);
    column->setSpacing(6);
    for (const EeshImage& image : images) {
        auto* view = new EeshTaskImage(image, onTap, source);
        view->setObjectName(QStringLiteral("eesh-img-") + image.url);
        column->add(view);
    }
    return column;
}

// ---- viewer ----------------------------------------------------------------------------------

namespace {

class ZoomPage : public platform::ui::LayoutBox {
public:
    ZoomPage(const EeshImage& image, const EeshImageSource& source)
        : m_image(image)
        , m_pan(new platform::ui::PanZoomView)
    {
        m_card = new PaperCard(new EeshTaskImage(image, {}, source));
        m_card->setColor(kWhite);
        m_card->setRadius(12);
        m_card->setBorderWidth(2);
        m_card->setShadowOffset(QPointF(0, 0));
        m_card->setPadding(6);
        // The zoom area takes its content at its natural size: the box fixes it to the page.
        m_box = new platform::ui::SizedBox(QSizeF(-1, -1), m_card);
        m_pan->setContent(m_box);
        m_pan->setBoundaryMargin(eesh_image::kPanMargin);
        adopt(m_pan);
    }
    platform::ui::PanZoomView* pan() const { return m_pan; }

protected:
    QSizeF measureContent(QSizeF c) const override
    {
        return {std::max(0.0, c.width()), std::max(0.0, c.height())};
    }
    void arrange(const QRectF& content) override
    {
        place(m_pan, content);
        m_pan->setScaleLimits(eesh_image::minZoom(m_image, content.size()), eesh_image::kMaxZoom);
        const double w = std::max(0.0, content.width() - 2 * eesh_image::kPanMargin);
        m_box->setFixedSize(QSizeF(w, measure(m_card, QSizeF(w, -1)).height()));
    }

private:
    EeshImage m_image;
    platform::ui::PanZoomView* m_pan;
    PaperCard* m_card;
    platform::ui::SizedBox* m_box;
};

class EeshImageViewer : public platform::ui::LayoutBox {
public:
    EeshImageViewer(std::vector<EeshImage> images, QString title, int initial,
                    EeshImageSource source, std::function<void()> onClose)
        : m_count(int(images.size()))
    {
        setObjectName(QStringLiteral("eesh-viewer"));
        m_bar = new LinearBox(Qt::Horizontal);
        m_bar->setCrossAlign(CrossAlign::Center);
        m_bar->add(eeshPill({.icon = EeshIcon::close,
                             .onTap = std::move(onClose),
                             .color = kInk,
                             .textColor = kWhite,
                             .height = 44,
                             .key = QStringLiteral("eesh-viewer-close")}));
        m_bar->addSpacing(12);
        auto* head = new FitText(title, AppText::body(17, {.color = kInk, .weight = 800}));
        m_bar->addFlex(head, 1);
        if (m_count > 1) {
            m_counter = new FitText(QString(), AppText::body(15, {.color = kInk, .weight = 800}));
            m_counter->setObjectName(QStringLiteral("eesh-viewer-counter"));
            m_bar->add(m_counter);
        }
        adopt(m_bar);
        m_pager = new platform::ui::Pager(Qt::Horizontal);
        for (const EeshImage& image : images)
            m_pager->addPage(new ZoomPage(image, source));
        adopt(m_pager);
        if (m_count > 1) {
            m_hint = new FitText(QStringLiteral("Хажуу тийш гүйлгэж дараагийн хуудсыг харна"),
                                 AppText::body(13, {.color = kMuted, .weight = 700}));
            m_hint->setTextAlign(Qt::AlignCenter);
            adopt(m_hint);
        }
        const int start = eesh_image::startPage(initial, m_count);
        m_pager->jumpToPage(start);
        setPage(start);
        QObject::connect(m_pager, &platform::ui::Pager::currentPageChanged, m_pager,
                         [this](int page) { setPage(page); });
    }
    int page() const { return m_page; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        p->fillRect(rect(), QColor::fromRgba(kPage));
    }

protected:
    // The whole screen: a dialog clamps this to the room it has.
    QSizeF measureContent(QSizeF c) const override
    {
        return {c.width() >= 0 ? c.width() : 1e5, c.height() >= 0 ? c.height() : 1e5};
    }
    void arrange(const QRectF& content) override
    {
        const QRectF r = content.adjusted(12, 10, -12, -10);
        place(m_bar, QRectF(r.left(), r.top(), r.width(), 48));
        const double hint = m_hint ? 28 : 0;
        place(m_pager, QRectF(r.left() - 12, r.top() + 56, r.width() + 24, r.height() - 56 - hint));
        if (m_hint)
            place(m_hint, QRectF(r.left(), r.bottom() - 22, r.width(), 22));
        // Pages are placed by the pager's width: show the page asked for once it has one.
        if (m_pager->currentPage() != m_page)
            m_pager->jumpToPage(m_page);
    }

private:
    void setPage(int page)
    {
        m_page = page;
        if (m_counter)
            m_counter->setText(eesh_image::counterText(page, m_count));
    }
    int m_count;
    int m_page = 0;
    LinearBox* m_bar;
    FitText* m_counter = nullptr;
    FitText* m_hint = nullptr;
    platform::ui::Pager* m_pager;
};

}  // namespace

QGraphicsWidget* eeshImageViewerPanel(std::vector<EeshImage> images, QString title, int initial,
                                      EeshImageSource source, std::function<void()> onClose)
{
    return new EeshImageViewer(std::move(images), std::move(title), initial, std::move(source),
                               std::move(onClose));
}

QCoro::Task<void> showEeshImageViewer(QGraphicsItem* context, std::vector<EeshImage> images,
                                      QString title, int initial, EeshImageSource source)
{
    auto* host = platform::ui::OverlayHost::of(context);
    if (!host || images.empty())
        co_return;
    auto overlay = std::make_shared<QPointer<platform::ui::Overlay>>();
    auto* panel = eeshImageViewerPanel(std::move(images), std::move(title), initial,
                                       std::move(source), [overlay] {
                                           if (*overlay)
                                               (*overlay)->close();
                                       });
    platform::ui::DialogOptions options;
    options.dismissible = false;
    options.escapeCloses = true;  // the viewer stands for a page: back closes it
    options.barrierColor = QColor::fromRgba(kInk);
    options.barrierOpacity = 0.5;
    options.insets = QMarginsF(0, 0, 0, 0);
    options.opener = context;
    platform::ui::Overlay* open = host->openDialog(panel, options);
    *overlay = open;
    co_await open->result();
}

}  // namespace zirvel
