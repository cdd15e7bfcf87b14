#include "app/features/duel/duel_invite_card.h"
#include "app/features/duel/duel_mode_icon.h"

#include <QGraphicsWidget>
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
