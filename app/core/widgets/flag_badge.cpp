#include "app/core/widgets/flag_badge.h"

#include "app/core/theme/app_theme.h"
#include "platform/app/assets.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace zirvel {

namespace {
QString flagFile(const QString& code)
{
    return platform::app::assetPath(QStringLiteral("flags/%1.svg").arg(code.toLower()));
}

// Paints `picture` into the circle of `rect`: filled with the picture as a brush, so the edge is
// antialiased (a clip path would not be on the raster engine).
void paintRound(QPainter& painter, const QRectF& rect, const QImage& picture)
{
    if (picture.isNull())
        return;
    QBrush brush(picture);
    QTransform t;
    t.translate(rect.left(), rect.top());
    t.scale(rect.width() / picture.width(), rect.height() / picture.height());
    brush.setTransform(t);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(rect);
}
}  // namespace

bool RoundFlags::knows(const QString& code)
{
    static QHash<QString, bool> known;
    if (code.size() != 2)
        return false;
    const QString key = code.toUpper();
    auto it = known.find(key);
    if (it == known.end())
        it = known.insert(key, QFile::exists(flagFile(key)));
    return *it;
}

QImage RoundFlags::picture(const QString& code, int pixels)
{
    static QHash<QString, QImage> cache;
    if (!knows(code) || pixels <= 0)
        return {};
    const QString key = code.toUpper() + QLatin1Char('@') + QString::number(pixels);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    QSvgRenderer renderer(flagFile(code));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    }
    cache.insert(key, image);
    return image;
}

RoundFlagView::RoundFlagView(QString country, double size, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_country(std::move(country))
    , m_size(size)
{
    setPreferredSize(size, size);
    setMinimumSize(size, size);
    setMaximumSize(size, size);
    resize(size, size);
}

void RoundFlagView::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const QRectF box(0, 0, m_size, m_size);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::white);
    painter->drawEllipse(box);
    if (!m_country.isEmpty()) {
        const double scale = painter->deviceTransform().m11();
        paintRound(*painter, box,
                   RoundFlags::picture(m_country, int(std::ceil(m_size * std::max(1.0, scale)))));
    }
    painter->setPen(QPen(QColor::fromRgba(AppColors::ink), 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(box.adjusted(0.75, 0.75, -0.75, -0.75));
    painter->restore();
}

QString LangFlag::countryOf(const QString& language)
{
    static const QHash<QString, QString> table{
        {QStringLiteral("mn"), QStringLiteral("MN")}, {QStringLiteral("ru"), QStringLiteral("RU")},
        {QStringLiteral("kk"), QStringLiteral("KZ")}, {QStringLiteral("uz"), QStringLiteral("UZ")},
        {QStringLiteral("ky"), QStringLiteral("KG")}, {QStringLiteral("en"), QStringLiteral("US")},
        {QStringLiteral("de"), QStringLiteral("DE")}, {QStringLiteral("fr"), QStringLiteral("FR")},
        {QStringLiteral("es"), QStringLiteral("ES")}, {QStringLiteral("pl"), QStringLiteral("PL")},
        {QStringLiteral("sv"), QStringLiteral("SE")},
    };
    return table.value(language);
}

LangFlag::LangFlag(const QString& language, double size, QGraphicsItem* parent)
    : RoundFlagView(countryOf(language), size, parent)
{
    setObjectName(QStringLiteral("lang-flag-") + language);
}

QString CountryFlagBadge::normalise(const std::optional<QString>& code)
{
    if (!code)
        return {};
    const QString upper = code->trimmed().toUpper();
    return upper.size() == 2 && RoundFlags::knows(upper) ? upper : QString();
}

CountryFlagBadge::CountryFlagBadge(const std::optional<QString>& code, double size,
                                   QGraphicsItem* parent)
    : RoundFlagView(normalise(code), size, parent)
{
    if (isEmpty()) {
        setPreferredSize(0, 0);
        setMinimumSize(0, 0);
        setMaximumSize(0, 0);
        resize(0, 0);
        setVisible(false);
        return;
    }
    setObjectName(QStringLiteral("country-flag-") + country());
    setToolTip(country());
}

}  // namespace zirvel
