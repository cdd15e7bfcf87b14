#include "app/core/widgets/social_links_card.h"

#include "app/core/l10n/l10n_string.h"
#include "app/core/services/analytics.h"
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/core/widgets/sticker_button.h"
#include "platform/app/system.h"
#include "platform/ui/layout/flow.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/scene/messenger.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>

namespace zirvel {

namespace {
// Settings: the maker's pages and the support number.
const QString kFacebookPage = QStringLiteral("https://www.facebook.com/zirvel.app");
const QString kInstagramPage = QStringLiteral("https://www.instagram.com/zirvel.app");
const QString kNumberDigits = QStringLiteral("97699112233");  // country code + local number

bool isChatApp(SocialChannel channel)
{
    return channel == SocialChannel::viber || channel == SocialChannel::telegram
           || channel == SocialChannel::whatsapp;
}

// A pill: white, ink outline 2, fully rounded; a press darkens it within its own shape.
class SocialPill : public platform::ui::LayoutBox {
public:
    SocialPill(SocialChannel channel, QString place)
        : m_channel(channel)
        , m_place(std::move(place))
    {
        setObjectName(QStringLiteral("social-") + channelName(channel));
        setPadding(QMarginsF(5, 5, 14, 5));
        setAcceptedMouseButtons(Qt::LeftButton);
        auto* row = new platform::ui::Row(this);
        row->setCrossAlign(platform::ui::CrossAlign::Center);
        row->add(new SocialBadge(channel, 30));
        row->addSpacing(8);
        row->add(new FitText(channelInfo(channel).label,
                             AppText::body(13.5, {.color = AppColors::ink, .weight = 800})));
        m_row = row;
    }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override
    {
        const QRectF box = rect().adjusted(1, 1, -1, -1);
        const double radius = box.height() / 2;
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 2));
        painter->setBrush(QColor::fromRgba(m_pressed ? 0xFFF2ECE6 : AppColors::white));
        painter->drawRoundedRect(box, radius, radius);
    }

protected:
    QSizeF measureContent(QSizeF constraint) const override { return measure(m_row, constraint); }
    void arrange(const QRectF& content) override { place(m_row, content); }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        m_pressed = true;
        update();
        event->accept();
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        const bool inside = rect().contains(event->pos());
        m_pressed = false;
        update();
        if (inside)
            openSocialChannel(this, m_channel, m_place);
    }

private:
    SocialChannel m_channel;
    QString m_place;
    QGraphicsWidget* m_row = nullptr;
    bool m_pressed = false;
};

void showInkSnack(QGraphicsObject* context, const QString& text)
{
    auto* messenger = platform::ui::Messenger::of(context);
    if (!messenger)
        return;
    platform::ui::SnackBarOptions options;
    options.text = text;
    options.background = QColor::fromRgba(AppColors::ink);
    options.textPixelSize = 13;
    options.textWeight = QFont::Bold;
    messenger->showSnackBar(std::move(options));
}

void paintPhone(QPainter* painter, const QRectF& box, bool waves)
{
    // A handset: two rounded ends joined by a curved grip, tilted like the usual call icon.
    const double s = box.width();
    QPainterPath path;
    path.moveTo(box.left() + 0.22 * s, box.top() + 0.08 * s);
    path.lineTo(box.left() + 0.38 * s, box.top() + 0.30 * s);
    path.lineTo(box.left() + 0.30 * s, box.top() + 0.42 * s);
    path.cubicTo(box.left() + 0.38 * s, box.top() + 0.58 * s, box.left() + 0.46 * s,
                 box.top() + 0.66 * s, box.left() + 0.58 * s, box.top() + 0.72 * s);
    path.lineTo(box.left() + 0.70 * s, box.top() + 0.62 * s);
    path.lineTo(box.left() + 0.92 * s, box.top() + 0.78 * s);
    path.lineTo(box.left() + 0.80 * s, box.top() + 0.94 * s);
    path.cubicTo(box.left() + 0.45 * s, box.top() + 0.92 * s, box.left() + 0.08 * s,
                 box.top() + 0.55 * s, box.left() + 0.06 * s, box.top() + 0.20 * s);
    path.closeSubpath();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawPath(path);
    if (waves) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::white, 0.08 * s, Qt::SolidLine, Qt::RoundCap));
        const QPointF c(box.left() + 0.58 * s, box.top() + 0.42 * s);
        painter->drawArc(QRectF(c.x() - 0.14 * s, c.y() - 0.14 * s, 0.28 * s, 0.28 * s), 0,
                         90 * 16);
        painter->drawArc(QRectF(c.x() - 0.30 * s, c.y() - 0.30 * s, 0.60 * s, 0.60 * s), 0,
                         90 * 16);
    }
}

void paintTelegram(QPainter* painter, const QRectF& box)
{
    const double s = box.width();
    QPainterPath plane;
    plane.moveTo(box.left() + 0.04 * s, box.top() + 0.46 * s);
    plane.lineTo(box.left() + 0.94 * s, box.top() + 0.10 * s);
    plane.lineTo(box.left() + 0.78 * s, box.top() + 0.90 * s);
    plane.lineTo(box.left() + 0.50 * s, box.top() + 0.68 * s);
    plane.lineTo(box.left() + 0.36 * s, box.top() + 0.84 * s);
    plane.lineTo(box.left() + 0.34 * s, box.top() + 0.60 * s);
    plane.closeSubpath();
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawPath(plane);
}

void paintFacebook(QPainter* painter, const QRectF& box)
{
    QFont font(AppText::displayFamily);
    font.setPixelSize(qMax(1, int(box.height() * 1.1)));
    font.setWeight(QFont::Black);
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawText(box.adjusted(0, box.height() * 0.12, 0, box.height() * 0.12), Qt::AlignCenter,
                      QStringLiteral("f"));
}
}  // namespace

QString channelName(SocialChannel channel)
{
    switch (channel) {
    case SocialChannel::facebook:
        return QStringLiteral("facebook");
    case SocialChannel::instagram:
        return QStringLiteral("instagram");
    case SocialChannel::viber:
        return QStringLiteral("viber");
    case SocialChannel::telegram:
        return QStringLiteral("telegram");
    case SocialChannel::whatsapp:
        break;
    }
    return QStringLiteral("whatsapp");
}

QString channelDebugName(SocialChannel channel)
{
    return QStringLiteral("SocialChannel.") + channelName(channel);
}

QString ContactNumber::international()
{
    return QLatin1Char('+') + kNumberDigits;
}

QString ContactNumber::display()
{
    const QString local = kNumberDigits.right(8);
    return local.left(4) + QLatin1Char(' ') + local.mid(4);
}

ChannelInfo channelInfo(SocialChannel channel)
{
    switch (channel) {
    case SocialChannel::facebook:
        return {QStringLiteral("Facebook"), 0xFF1877F2, kFacebookPage};
    case SocialChannel::instagram:
        return {QStringLiteral("Instagram"), 0xFFDD2A7B, kInstagramPage};
    case SocialChannel::viber:
        return {QStringLiteral("Viber"), 0xFF7360F2,
                QStringLiteral("viber://chat?number=%2B") + kNumberDigits};
    case SocialChannel::telegram:
        return {QStringLiteral("Telegram"), 0xFF229ED9,
                QStringLiteral("https://t.me/") + ContactNumber::international()};
    case SocialChannel::whatsapp:
        break;
    }
    return {QStringLiteral("WhatsApp"), 0xFF25D366,
            QStringLiteral("https://wa.me/") + kNumberDigits};
}

QCoro::Task<void> openSocialChannel(QGraphicsObject* context, SocialChannel channel, QString place)
{
    const QPointer<QGraphicsObject> control(context);
    const ChannelInfo info = channelInfo(channel);
    boost::json::object props;
    props["channel"] = channelName(channel).toStdString();
    props["place"] = place.toStdString();
    service(analyticsProvider).log(QStringLiteral("social_open"), props);

    bool opened = false;
    try {
        opened = platform::app::openUrl(QUrl(info.link));
    } catch (...) {
        opened = false;
    }
    if (opened || !control || !control->scene())
        co_return;
    if (isChatApp(channel)) {
        platform::app::setClipboardText(ContactNumber::international());
        showInkSnack(control, trArgs(QStringLiteral("{0} нээгдсэнгүй — дугаар хуулагдлаа: {1}"),
                                     {info.label, ContactNumber::display()}));
    } else {
        showInkSnack(control,
                     trArgs(QStringLiteral("{0} нээгдсэнгүй: {1}"), {info.label, info.link}));
    }
}

SocialBadge::SocialBadge(SocialChannel channel, double size, QGraphicsItem* parent)
    : LayoutBox(parent)
    , m_channel(channel)
    , m_size(size)
{
}

QSizeF SocialBadge::measureContent(QSizeF) const
{
    return {m_size, m_size};
}

void SocialBadge::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box(0, 0, m_size, m_size);
    const double g = 0.58 * m_size;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const auto iconBox = [&box](double side) {
        return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    };
    if (m_channel == SocialChannel::instagram) {
        QLinearGradient gradient(box.bottomLeft(), box.topRight());
        gradient.setColorAt(0, QColor::fromRgba(0xFFF58529));
        gradient.setColorAt(0.5, QColor::fromRgba(0xFFDD2A7B));
        gradient.setColorAt(1, QColor::fromRgba(0xFF8134AF));
        painter->setBrush(gradient);
        painter->drawRoundedRect(box, 0.28 * m_size, 0.28 * m_size);
        painter->save();
        painter->translate(iconBox(g).topLeft());
        paintInstagramGlyph(painter, g, g);
        painter->restore();
        return;
    }
    painter->setBrush(QColor::fromRgba(channelInfo(m_channel).color));
    painter->drawEllipse(box);
    switch (m_channel) {
    case SocialChannel::facebook:
        paintFacebook(painter, iconBox(g));
        break;
    case SocialChannel::viber:
        paintPhone(painter, iconBox(0.9 * g), true);
        break;
    case SocialChannel::telegram:
        paintTelegram(painter, iconBox(1.05 * g));
        break;
    case SocialChannel::whatsapp:
        paintPhone(painter, iconBox(0.85 * g), false);
        break;
    case SocialChannel::instagram:
        break;
    }
}

void paintInstagramGlyph(QPainter* painter, double w, double h)
{
    const double stroke = 0.11 * w;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(Qt::white, stroke));
    painter->setBrush(Qt::NoBrush);
    const QRectF outer(stroke / 2, stroke / 2, w - stroke, w - stroke);
    painter->drawRoundedRect(outer, 0.28 * w, 0.28 * w);
    painter->drawEllipse(QPointF(w / 2, w / 2), 0.22 * w, 0.22 * w);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawEllipse(QPointF(0.76 * w, 0.24 * h), 0.06 * w, 0.06 * w);
    painter->restore();
}

PaperCard* makeSocialLinksCard(const QString& place, QGraphicsItem* parent)
{
    auto* column = new platform::ui::Column;
    column->setCrossAlign(platform::ui::CrossAlign::Start);
    column->add(
        new FitText(QStringLiteral("БИДЭНТЭЙ ХОЛБОГДОХ"),
                    AppText::body(11.5, {.color = 0xFF7A6B63, .letterSpacing = 1, .weight = 900})));
    column->addSpacing(2);
    auto* subtitle = column->add(new FitText(
        trArgs(QStringLiteral("Асуулт, санал байвал бичээрэй · {0}"), {ContactNumber::display()}),
        AppText::body(12.5, {.color = 0xFF4F3E38, .height = 1.3, .weight = 600})));
    subtitle->setMaxLines(3);
    column->addSpacing(12);
    auto* pills = column->add(new platform::ui::Flow);
    pills->setSpacing(8);
    pills->setRunSpacing(8);
    for (SocialChannel channel :
         {SocialChannel::facebook, SocialChannel::instagram, SocialChannel::viber,
          SocialChannel::telegram, SocialChannel::whatsapp})
        pills->add(new SocialPill(channel, place));

    auto* card = new PaperCard(column, {}, parent);
    card->setObjectName(QStringLiteral("social-links-") + place);
    card->setRadius(32);
    card->setTilt(0);
    card->setPadding(QMarginsF(18, 16, 18, 16));
    card->setBorderWidth(2.5);
    card->setShadowOffset(QPointF(0, 6));
    return card;
}

}  // namespace zirvel
