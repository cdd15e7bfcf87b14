#pragma once
// The maker's contact channels as a card of pills: two social pages and three chat apps that
// reach the support number. A channel that does not open explains itself in a snack; for a chat
// app the number is copied as well.
#include "platform/ui/layout/layout_box.h"

#include <QCoroTask>
#include <QString>

class QGraphicsObject;

namespace zirvel {

class PaperCard;

// In this order; the member name goes into control keys and analytics.
enum class SocialChannel { facebook, instagram, viber, telegram, whatsapp };

QString channelName(SocialChannel channel);
// "SocialChannel.<member>"
QString channelDebugName(SocialChannel channel);

struct ChannelInfo {
    QString label;
    quint32 color;
    QString link;
};
ChannelInfo channelInfo(SocialChannel channel);

// The support number: international (copied) and local display forms.
struct ContactNumber {
    static QString international();
    static QString display();
};

// Logs "social_open", opens the channel's link outside the app and, when that fails while the
// calling control is still shown, copies the number (chat apps) and says so in a snack.
QCoro::Task<void> openSocialChannel(QGraphicsObject* context, SocialChannel channel, QString place);

// The channel's round badge (a rounded square with a gradient for Instagram) with a white icon.
class SocialBadge : public platform::ui::LayoutBox {
    Q_OBJECT
public:
    SocialBadge(SocialChannel channel, double size, QGraphicsItem* parent = nullptr);
    SocialChannel channel() const { return m_channel; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    QSizeF measureContent(QSizeF constraint) const override;
    void arrange(const QRectF&) override {}

private:
    SocialChannel m_channel;
    double m_size;
};

// The Instagram glyph in white on a square of side w at the origin.
void paintInstagramGlyph(QPainter* painter, double w, double h);

// `place` names the showing screen: "profile" or "parents". Keyed "social-links-<place>".
PaperCard* makeSocialLinksCard(const QString& place, QGraphicsItem* parent = nullptr);

}  // namespace zirvel
