#pragma once
// The marks of the sign-in providers, painted from path data: simple outlines of our own (a
// four-colour "G", an "f" on a disc, an apple-like mark) in square design boxes.
#include "app/core/auth/social_credential.h"

#include <QGraphicsWidget>
#include <QPainterPath>
#include <vector>

namespace zirvel {

struct LogoShape {
    QPainterPath path;
    quint32 color;
};

class BrandLogo : public QGraphicsWidget {
    Q_OBJECT
public:
    BrandLogo(SocialProvider provider, double size, QGraphicsItem* parent = nullptr);
    // The parsed shapes in drawing order, parsed once per provider and process.
    static const std::vector<LogoShape>& shapes(SocialProvider provider);
    static double designBox(SocialProvider provider);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    SocialProvider m_provider;
};

}  // namespace zirvel
