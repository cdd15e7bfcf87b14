#include "app/core/decorations/brand_logo.h"

#include "app/core/decorations/svg_path.h"

#include <QPainter>
#include <map>

namespace zirvel {

namespace {
struct ShapeSource {
    const char* data;
    quint32 color;
};

std::vector<ShapeSource> sources(SocialProvider provider)
{
    switch (provider) {
    case SocialProvider::apple:
        return {
            {"M12 7.6C10.6 6.2 8.9 5.7 7.4 6.1C5.2 6.7 3.8 8.9 3.8 11.9C3.8 16.2 6.6 21.6 9.1 21.6"
             "C10.3 21.6 10.8 20.8 12 20.8S13.7 21.6 14.9 21.6C16.9 21.6 19.1 18.4 20.3 15.6"
             "C18.6 14.8 17.5 13.1 17.5 11.1C17.5 9.4 18.3 8 19.6 7.1C18.6 5.9 17.1 5.3 15.7 5.4"
             "C14.2 5.5 13 6.6 12 7.6ZM12.2 5.3C12 3.3 13.6 1.5 15.7 1.3C15.9 3.3 14.2 5.1 12.2 "
             "5.3Z",
             0xFF000000}};
    case SocialProvider::google:
        return {
            {"M8.68 11.14C12.48 6.62 18.09 4 24 4C29.91 4 35.52 6.62 39.32 11.14L33.19 16.29"
             "C30.91 13.57 27.55 12 24 12C20.45 12 17.09 13.57 14.81 16.29Z",
             0xFFEA4335},
            {"M44 24C44 28.7 42.34 33.25 39.32 36.86L33.19 31.71C35.01 29.55 36 26.82 36 24Z"
             "M24 20h20v8H24z",
             0xFF4285F4},
            {"M6.68 34C2.48 26.72 3.27 17.59 8.68 11.14L14.81 16.29C11.56 20.15 11.09 25.63 13.61 "
             "30Z",
             0xFFFBBC05},
            {"M39.32 36.86C35.13 41.85 28.76 44.49 22.26 43.92C15.76 43.36 9.94 39.65 6.68 34"
             "L13.61 30C15.57 33.39 19.05 35.61 22.95 35.95C26.85 36.3 30.68 34.71 33.19 31.71Z",
             0xFF34A853}};
    case SocialProvider::facebook:
        // The disc runs clockwise and the "f" against it, so the "f" is cut out.
        return {{"M12 0C18.63 0 24 5.37 24 12C24 18.63 18.63 24 12 24C5.37 24 0 18.63 0 12C0 5.37 "
                 "5.37 0 12 0Z"
                 "M13.5 24V13.4H15.8L16.2 10.4H13.5V8.4C13.5 7.6 13.9 6.9 15.1 6.9H16.3V4.3"
                 "S15.2 4.1 14.1 4.1C11.8 4.1 10.2 5.6 10.2 8.2V10.4H7.6V13.4H10.2V24Z",
                 0xFF1877F2}};
    }
    return {};
}
}  // namespace

const std::vector<LogoShape>& BrandLogo::shapes(SocialProvider provider)
{
    static std::map<SocialProvider, std::vector<LogoShape>> cache;
    auto it = cache.find(provider);
    if (it == cache.end()) {
        std::vector<LogoShape> parsed;
        for (const auto& source : sources(provider))
            parsed.push_back({parseSvgPath(QString::fromLatin1(source.data)), source.color});
        it = cache.emplace(provider, std::move(parsed)).first;
    }
    return it->second;
}

double BrandLogo::designBox(SocialProvider provider)
{
    return provider == SocialProvider::google ? 48 : 24;
}

BrandLogo::BrandLogo(SocialProvider provider, double size, QGraphicsItem* parent)
    : QGraphicsWidget(parent)
    , m_provider(provider)
{
    setAcceptedMouseButtons(Qt::NoButton);
    setMinimumSize(size, size);
    setPreferredSize(size, size);
    setMaximumSize(size, size);
    resize(size, size);
}

void BrandLogo::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const double box = designBox(m_provider);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->scale(size().width() / box, size().height() / box);
    painter->setPen(Qt::NoPen);
    for (const auto& shape : shapes(m_provider)) {
        painter->setBrush(QColor::fromRgba(shape.color));
        painter->drawPath(shape.path);
    }
    painter->restore();
}

}  // namespace zirvel
