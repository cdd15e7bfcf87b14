#include "app/data/catalogue/fun_labs.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace zirvel {
namespace {

QStringList idsOf(const std::vector<FunLab>& labs)
{
    QStringList out;
    for (const FunLab& l : labs)
        out << l.id;
    return out;
}

TEST(FunLabs, EachSubjectHasItsListInOrder)
{
    EXPECT_EQ(idsOf(funLabsFor("chem")),
              (QStringList{"soda", "cabbage", "volcano", "soap", "dry-ice", "secret-ink"}));
    EXPECT_EQ(idsOf(funLabsFor("bio")),
              (QStringList{"bio-blind-spot", "bio-yeast", "bio-mimosa", "bio-roots",
                           "bio-leaf-colors", "bio-yogurt"}));
    for (const char* other : {"Chem", "chem ", "", "phys", "BIO"})
        EXPECT_TRUE(funLabsFor(QString::fromUtf8(other)).empty()) << other;
}

TEST(FunLabs, EntriesAreCompleteAndRoutesFollowTheIds)
{
    QSet<QString> ids;
    for (const char* subject : {"chem", "bio"}) {
        for (const FunLab& l : funLabsFor(subject)) {
            EXPECT_FALSE(ids.contains(l.id)) << "id used twice: " << l.id.toStdString();
            ids.insert(l.id);
            EXPECT_EQ(l.route, "/labs/" + l.id);
            EXPECT_FALSE(l.title.isEmpty());
            EXPECT_FALSE(l.subtitle.isEmpty());
            EXPECT_TRUE(l.iconAsset.startsWith("assets/images/") && l.iconAsset.endsWith(".png"));
            EXPECT_EQ(l.color >> 24, 0xFFu) << "accent must be opaque";
        }
    }
    EXPECT_EQ(ids.size(), 12);
}

TEST(FunLabs, ListPictureAndOpenableLabs)
{
    EXPECT_EQ(funLabsIconFor("bio"), QString("assets/images/bio/icons/labs/bio-yeast.png"));
    EXPECT_EQ(funLabsIconFor("chem"), std::nullopt);
    EXPECT_EQ(funLabsIconFor("Bio"), std::nullopt);

    const auto onlySoda = [](const QString& r) { return r == QLatin1String("/labs/soda"); };
    EXPECT_EQ(idsOf(openableFunLabs("chem", onlySoda)), QStringList{"soda"});
    EXPECT_TRUE(openableFunLabs("bio", onlySoda).empty());
    EXPECT_EQ(openableFunLabs("bio", {}).size(), 6u);
}

}  // namespace
}  // namespace zirvel
