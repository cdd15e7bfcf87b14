#include "app/features/duel/duel_frame_views.h"
#include "app/features/duel/duel_invite_card.h"
#include "app/core/icons/emoji_icon.h"
#include "app/core/icons/icon_assets.h"
#include "app/features/duel/duel_lobby_layout.h"
#include "app/features/duel/duel_mode_icon.h"
#include "platform/app/assets.h"
#include "platform/ui/paint/recording_device.h"
#include "platform/ui/paint/render_image.h"

#include <QDir>
#include <QDirIterator>
#include <QGraphicsWidget>
#include <QtMath>
#include <gtest/gtest.h>
#include <memory>

using namespace zirvel;

namespace {

QGraphicsObject* findIn(QGraphicsItem* root, const QString& key)
{
    if (auto* o = root->toGraphicsObject(); o && o->objectName() == key)
        return o;
    for (QGraphicsItem* child : root->childItems())
        if (auto* found = findIn(child, key))
            return found;
    return nullptr;
}

DuelInvite invite(std::optional<DuelMode> mode, bool stranger)
{
    DuelInvite i;
    i.inviteId = QStringLiteral("i1");
    i.id = QStringLiteral("u2");
    i.name = QStringLiteral("Сараа");
    i.mode = mode;
    i.stranger = stranger;
    return i;
}

}  // namespace

TEST(DuelInviteCard, DetailLineHasTwoPartsInChemistryAndThreeInBiology)
{
    const QString sep = QStringLiteral(" · ");
    EXPECT_EQ(DuelInviteCard::detailLine(invite(DuelMode::tug, false), std::nullopt).count(sep), 1);
    EXPECT_EQ(DuelInviteCard::detailLine(invite(DuelMode::tug, false), QStringLiteral("Биологи"))
                  .count(sep),
              2);
    EXPECT_TRUE(DuelInviteCard::detailLine(invite(std::nullopt, false), std::nullopt).isEmpty());
}

TEST(DuelInviteCard, ShowsTheModePictureAndTheReportLinkOnlyForStrangers)
{
    for (bool stranger : {false, true}) {
        auto card = std::make_unique<DuelInviteCard>(invite(DuelMode::rps, stranger), std::nullopt,
                                                     [] {}, [] {}, [] {});
        auto* icon = qobject_cast<DuelModeIcon*>(findIn(card.get(), QStringLiteral("duel-mode-icon")));
        ASSERT_TRUE(icon);
        EXPECT_EQ(icon->effectiveSizeHint(Qt::PreferredSize), QSizeF(56, 56));
        EXPECT_EQ(findIn(card.get(), QStringLiteral("duel-invite-report")) != nullptr, stranger);
    }
    EXPECT_EQ(DuelModeIcon::pictureOf(DuelMode::rps), QStringLiteral("assets/images/duel/rps-scissors.png"));
    EXPECT_TRUE(DuelModeIcon::pictureOf(DuelMode::tug).isEmpty());
}

// Every lobby tile shows a picture or its emoji, never the warning sign of a picture token whose
// file this build does not ship (the rope, detective and recycle-bins pictures among them).
TEST(DuelModeIconTest, EveryLobbyModeShowsAPictureOrItsEmoji)
{
    QSet<QString> shipped;
    const QDir root(platform::app::assetsDir());
    ASSERT_TRUE(root.exists());
    for (QDirIterator it(root.absolutePath(), QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        shipped.insert(QStringLiteral("assets/") + root.relativeFilePath(it.next()));
    IconAssets::setAvailableForTest(shipped);

    const QString warning = QString::fromUtf8("\u26A0\uFE0F");
    int modes = 0;
    for (const DuelLobbyGroup& group : duelLobbyGroups()) {
        for (DuelMode mode : group.modes) {
            ++modes;
            DuelModeIcon icon(mode, 48);
            if (!DuelModeIcon::pictureOf(mode).isEmpty())
                continue;  // a drawn file of its own
            auto* emoji = icon.findChild<EmojiIcon*>();
            if (!emoji)
                for (QGraphicsItem* child : icon.childItems())
                    if ((emoji = dynamic_cast<EmojiIcon*>(child)))
                        break;
            ASSERT_TRUE(emoji) << mode.wire().toStdString();
            const QString token = DuelModeIcon::tokenOf(mode);
            EXPECT_NE(emoji->resolution().kind, IconResolution::pending) << token.toStdString();
            EXPECT_NE(emoji->shownText(), warning) << token.toStdString();
            if (emoji->resolution().kind == IconResolution::tablePicture)
                EXPECT_TRUE(IconAssets::has(emoji->resolution().path) || token.startsWith(u"equip:"))
                    << token.toStdString();
            // An emoji drawn as text is in colour like the pictures beside it, never a plain
            // outline of a symbol (⚡, ⚖).
            if (emoji->resolution().kind != IconResolution::text)
                continue;
            icon.setGeometry(QRectF(0, 0, 48, 48));
            const QImage image = platform::ui::renderItemToImage(&icon, 2.0, QRectF(0, 0, 48, 48), Qt::white);
            int coloured = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    coloured += c.hsvSaturation() > 120 && c.value() > 120 ? 1 : 0;
                }
            EXPECT_GE(coloured, 20) << token.toStdString();
        }
    }
    EXPECT_GE(modes, 12);

    // A picture token is used once its file ships, and its emoji stands in until then.
    IconAssets::setAvailableForTest({});
    EXPECT_EQ(DuelModeIcon::tokenOf(DuelMode::tug), DuelMode(DuelMode::tug).emoji());
    IconAssets::setAvailableForTest({QStringLiteral("assets/images/icons/pics/rope.png")});
    EXPECT_EQ(DuelModeIcon::tokenOf(DuelMode::tug), QStringLiteral("pic:rope"));
    IconAssets::setAvailableForTest({});
}

TEST(DuelPlaceholder, EighteenRoundDashesOfNineDegreesEveryTwenty)
{
    platform::ui::RecordingDevice device(QSize(72, 72));
    {
        QPainter painter(&device);
        paintDuelPlaceholder(painter, 72);
    }
    const QPointF centre(36, 36);
    // Clockwise angle from the right-hand point, in degrees, as the screen's y runs down.
    const auto angleOf = [&](QPointF p) {
        double a = qRadiansToDegrees(std::atan2(p.y() - centre.y(), p.x() - centre.x()));
        return a < 0 ? a + 360 : a;
    };
    std::vector<std::pair<double, double>> dashes;
    for (const platform::ui::PaintRecord& r : device.records()) {
        if (r.kind != platform::ui::PaintRecord::Kind::Path || !r.stroked() || r.filled())
            continue;
        EXPECT_DOUBLE_EQ(r.pen.widthF(), 3.0);
        EXPECT_EQ(r.pen.capStyle(), Qt::RoundCap);
        const QPainterPath& path = r.path;
        dashes.push_back({angleOf(path.pointAtPercent(0)), angleOf(path.pointAtPercent(1))});
    }
    ASSERT_EQ(dashes.size(), 18u);
    for (int k = 0; k < 18; ++k) {
        EXPECT_NEAR(dashes[k].first, 20.0 * k, 0.2) << k;
        double end = dashes[k].second;
        if (end < dashes[k].first)
            end += 360;
        EXPECT_NEAR(end - dashes[k].first, 9.0, 0.2) << k;
    }
}
