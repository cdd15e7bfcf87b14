#include "app/features/activities/content/quiz/quiz_image.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/decorated_box.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/kit_icon.h"
#include "app/core/widgets/kit_panel.h"
#include "app/core/widgets/sticker_button.h"
#include "app/data/eesh/eesh_image_cache.h"
#include "app/features/eesh/task/eesh_image_layout.h"
#include "app/state/eesh_providers.h"
#include "platform/state/providers.h"
#include "platform/ui/a11y/semantics.h"
#include "platform/ui/image/image_decode.h"
#include "platform/ui/input/progress.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/sized_box.h"
#include "platform/ui/layout/stack.h"
#include "platform/ui/scene/overlay_host.h"
#include "platform/ui/view/pan_zoom_view.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <cmath>

namespace zirvel {

using namespace platform::ui;

namespace {

constexpr quint32 kCream = 0xFFFFF1DD;

// The failure panel: an offline mark, the message and a retry button, scaled down to fit.
QGraphicsWidget* retryPanel(std::function<void()> onRetry)
{
    auto* column = new Column;
    column->setCrossAlign(CrossAlign::Center);
    column->add(kitIcon(KitIcon::blocked, 26, AppColors::inkSoft));
    column->addSpacing(8);
    auto* text = new FitText(QStringLiteral("Зураг ачаалагдсангүй"),
                             AppText::body(14, {.color = AppColors::ink, .weight = 900}));
    text->setTextAlign(Qt::AlignCenter);
    column->add(text);
    column->addSpacing(10);
    auto* button =
        new StickerButton(new FitText(QStringLiteral("Дахин оролдох"),
                                      AppText::body(14, {.color = AppColors::ink, .weight = 800})),
                          std::move(onRetry));
    button->setBackground(AppColors::white);
    button->setPadding(QMarginsF(16, 8, 16, 8));
    button->setObjectName(QStringLiteral("quiz-image-retry"));
    column->add(button);
    auto* fit = new FitBox(FitBox::Fit::ScaleDown, new Padding(QMarginsF(8, 8, 8, 8), column));
    auto* box = new DecoratedBox(fit);
    BoxStyle style;
    style.fill = QColor::fromRgba(kCream);
    box->setBoxStyle(style);
    box->setObjectName(QStringLiteral("quiz-image-failed"));
    return box;
}

QGraphicsWidget* zoomButton(std::function<void()> onPressed, const QString& key,
                            const QString& icon)
{
    auto* b =
        makeStickerIconButton(icon, std::move(onPressed), AppColors::white, AppColors::ink, 44);
    b->setObjectName(key);
    return b;
}

// A picture drawn whole and centred, scaled down to fit its box.
class PictureView : public QGraphicsWidget {
public:
    explicit PictureView(QImage image, bool smooth)
        : m_image(std::move(image))
        , m_smooth(smooth)
    {
        setAcceptedMouseButtons(Qt::NoButton);
    }
    QRectF pictureRect() const
    {
        if (m_image.isNull() || rect().isEmpty())
            return {};
        QSizeF s = m_image.size();
        s.scale(rect().size().boundedTo(m_image.size() * 4), Qt::KeepAspectRatio);
        if (s.width() > rect().width() || s.height() > rect().height())
            s.scale(rect().size(), Qt::KeepAspectRatio);
        return QRectF(rect().center() - QPointF(s.width() / 2, s.height() / 2), s);
    }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->setRenderHint(QPainter::SmoothPixmapTransform, m_smooth);
        painter->drawImage(pictureRect(), m_image);
    }

private:
    QImage m_image;
    bool m_smooth;
};

}  // namespace

EeshImageSource eeshImageLoaderFrom(platform::state::ContainerHandle container)
{
    return [container]() -> std::shared_ptr<EeshImageLoader> {
        auto* c = container.get();
        return c ? c->read(eeshImageLoaderProvider) : nullptr;
    };
}

int quizImageDecodeWidth(double boxWidth, double devicePixelRatio, int imageWidth)
{
    // The exam's own rule, with an unbounded box decoded 1200 pixels wide.
    EeshImage sized;
    sized.w = imageWidth;
    const bool unbounded = boxWidth < 0 || !std::isfinite(boxWidth);
    return eesh_image::decodeWidth(sized, unbounded ? 1200 : boxWidth,
                                   unbounded ? 1 : devicePixelRatio)
        .value_or(0);
}

QuizImagePane::QuizImagePane(EeshImage image, EeshImageSource loader, QGraphicsItem* parent)
    : EeshPictureBox(std::move(image), std::move(loader), parent)
{
    setObjectName(QStringLiteral("quiz-image-pane"));
    m_zoom =
        zoomButton([this] { zoom(); }, QStringLiteral("quiz-image-zoom"), QString::fromUtf8("🔍"));
    adopt(m_zoom);
    m_zoom->setZValue(3);
    setSemantics(m_zoom, Semantics{.label = zirvel::tr(QStringLiteral("Зургийг томруулах")),
                                   .role = SemanticsRole::Button});
    // A tap on the picture opens the viewer too.
    setOnTap([this] { zoom(); }, true);
    show(Phase::loading);
    reload();
}

void QuizImagePane::setImage(const EeshImage& image)
{
    if (changeImage(image))
        retry();
}

void QuizImagePane::retry()
{
    show(Phase::loading);
    reload();
}

std::optional<int> QuizImagePane::decodeWidthFor(double boxWidth, double devicePixelRatio) const
{
    return quizImageDecodeWidth(boxWidth, devicePixelRatio, image().w);
}

QGraphicsWidget* QuizImagePane::phaseView(Phase phase)
{
    if (phase == Phase::loading) {
        auto* spinner = new Spinner(QColor::fromRgba(AppColors::orange), 28);
        spinner->setStrokeWidth(3);
        return new Align(Qt::AlignCenter, spinner);
    }
    if (phase == Phase::failed)
        return retryPanel([this] { retry(); });
    auto* picture = new PictureView(this->picture(), false);
    picture->setObjectName(QStringLiteral("quiz-image"));
    setSemantics(picture, Semantics{.label = zirvel::tr(QStringLiteral("Асуултын зураг")),
                                    .role = SemanticsRole::Image});
    return picture;
}

void QuizImagePane::zoom()
{
    launch([context = QPointer<QuizImagePane>(this), shown = image(),
            loader = source()]() -> QCoro::Task<void> {
        if (context)
            co_await showQuizImageViewer(context, shown, loader);
    });
}

void QuizImagePane::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QColor::fromRgba(0x292A1F1D), 1.5));
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(rect().adjusted(0.75, 0.75, -0.75, -0.75), 14, 14);
}

QSizeF QuizImagePane::measureContent(QSizeF constraint) const
{
    return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
}

void QuizImagePane::arrange(const QRectF& content)
{
    if (phase() == Phase::shown)
        decode();
    if (QGraphicsWidget* overlay = phaseOverlay())
        place(overlay, content.adjusted(1.5, 1.5, -1.5, -1.5));
    place(m_zoom, QRectF(content.right() - 6 - 44, content.bottom() - 6 - 44, 44, 44));
}

// ---- the viewer ----

namespace {

class QuizImageViewer : public KitPanel {
public:
    QuizImageViewer(EeshImage image, EeshImageSource loader)
        : m_image(std::move(image))
        , m_loader(std::move(loader))
    {
        setObjectName(QStringLiteral("quiz-image-viewer"));
        m_pan = new PanZoomView;
        m_pan->setScaleLimits(1, 5);
        adopt(m_pan);
        m_close = zoomButton([this] { closeOverlay(QVariant()); },
                             QStringLiteral("quiz-image-close"), QString::fromUtf8("✕"));
        adopt(m_close);
        m_close->setZValue(3);
        auto* row = new Row;
        row->setCrossAlign(CrossAlign::Center);
        row->add(new FitText(QString::fromUtf8("🤏"), AppText::body(16)));
        row->addSpacing(8);
        auto* hint = new FitText(QStringLiteral("Хоёр хуруугаар томруулж, хөдөлгөж болно"),
                                 AppText::body(13, {.color = AppColors::white, .weight = 900}));
        hint->setMinFontSize(10);
        row->addFlex(hint, 1, FlexFit::Loose);
        auto* pill = new DecoratedBox(row);
        BoxStyle style;
        style.fill = QColor::fromRgba(0x24FFFFFF);
        style.radius = 999;
        pill->setBoxStyle(style);
        pill->setPadding(QMarginsF(14, 7, 14, 7));
        pill->setAcceptedMouseButtons(Qt::NoButton);
        m_hint = pill;
        adopt(m_hint);
        startLoad();
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        painter->fillRect(rect(), QColor::fromRgba(0xFF1E1614));
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override
    {
        return {std::max<qreal>(0, constraint.width()), std::max<qreal>(0, constraint.height())};
    }
    void arrange(const QRectF& content) override
    {
        place(m_pan, content.adjusted(16, 14, -16, -50));
        place(m_close, QRectF(content.right() - 12 - 44, content.top() + 12, 44, 44));
        const double width = std::min(content.width() - 32, 420.0);
        const QSizeF s = measure(m_hint, QSizeF(width, -1));
        place(m_hint,
              QRectF(content.center().x() - std::min(s.width(), width) / 2,
                     content.bottom() - 10 - s.height(), std::min(s.width(), width), s.height()));
    }

private:
    void startLoad()
    {
        auto* spinner = new Spinner(QColor::fromRgba(AppColors::yellow), 32);
        spinner->setStrokeWidth(3);
        m_pan->setContent(new SizedBox(QSizeF(200, 200), new Align(Qt::AlignCenter, spinner)));
        launch([this, guard = m_alive.guard()]() -> QCoro::Task<void> {
            auto loader = m_loader ? m_loader() : nullptr;
            QByteArray bytes;
            bool ok = false;
            if (loader) {
                try {
                    bytes = co_await loader->load(m_image.url);
                    ok = true;
                } catch (...) {
                }
            }
            if (!guard)
                co_return;
            const DecodedImage decoded = ok ? decodeImage(bytes) : DecodedImage{};
            if (!decoded.isDecoded()) {
                auto* failed = new DecoratedBox(retryPanel([this] { startLoad(); }));
                BoxStyle style;
                style.radius = 18;
                failed->setBoxStyle(style);
                failed->setClipInner(true);
                m_pan->setContent(new SizedBox(QSizeF(260, 180), failed));
                co_return;
            }
            auto* card = new DecoratedBox(new PictureView(decoded.image, true));
            BoxStyle style;
            style.fill = Qt::white;
            style.radius = 18;
            card->setBoxStyle(style);
            card->setPadding(8);
            const QSizeF natural = QSizeF(decoded.image.size()) + QSizeF(16, 16);
            m_pan->setContent(new SizedBox(natural, card));
        });
    }

    EeshImage m_image;
    EeshImageSource m_loader;
    PanZoomView* m_pan;
    QGraphicsWidget* m_close;
    QGraphicsWidget* m_hint;
    AliveToken m_alive;
};

}  // namespace

QCoro::Task<void> showQuizImageViewer(QGraphicsItem* context, EeshImage image,
                                      EeshImageSource loader)
{
    OverlayHost* host = OverlayHost::of(context);
    if (!host)
        co_return;
    DialogOptions options;
    options.dismissible = false;
    options.barrierOpacity = 0.54;
    options.insets = {};
    options.opener = context;
    co_await host->showDialog(new QuizImageViewer(std::move(image), std::move(loader)), options);
}

}  // namespace zirvel
