#include "app/features/simulators/sims/digestion/model/dg_text.h"

#include "app/core/l10n/l10n_string.h"

#include <gtest/gtest.h>

namespace {

using namespace zirvel;

QString s(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

class DgText : public ::testing::Test {
protected:
    void TearDown() override { L10n::current().setTable(QStringLiteral("mn"), {}); }
};

TEST_F(DgText, TsuivanTableCellsNameWhatWasMadeAndBrokenAtEachStop)
{
    struct Case {
        DgStation station;
        const char* made;
        const char* broken;
    };
    const Case cases[] = {
        {DgStation::mouth, "мальтоз", "цардуул (бага хэсэг)"},
        {DgStation::oesophagus, "—", "—"},
        {DgStation::stomach, "полипептид", "уураг"},
        {DgStation::small, "глюкоз, амин хүчил, глицерин, тосны хүчил", "цардуул, уураг, өөх тос"},
        {DgStation::villi, "—", "—"},
        {DgStation::large, "ус шимэгдэв", "—"},
        {DgStation::out, "—", "—"},
    };
    const DgTrip trip = DgTrip::run(DgMeal::tsuivan);
    for (const Case& c : cases) {
        SCOPED_TRACE(dgMember(c.station).toStdString());
        EXPECT_EQ(dgTableMade(trip.stop(c.station)), s(c.made));
        EXPECT_EQ(dgTableBroken(trip.stop(c.station)), s(c.broken));
    }
    EXPECT_EQ(dgTableRowText(trip.stop(DgStation::stomach)), s("Ходоод: пепсин уураг → полипептид."));
    EXPECT_EQ(dgTableRowText(trip.stop(DgStation::oesophagus)),
              s("Улаан хоолой: энэ хоолонд энд юу ч задраагүй."));
    EXPECT_EQ(dgTableRowText(trip.stop(DgStation::large)),
              s("Бүдүүн гэдэс: шинэ энзим алга — үлдэгдлээс ус шимэгдэж, үлдэгдэл өтгөрнө."));
    EXPECT_EQ(dgTableRowText(trip.stop(DgStation::mouth)),
              s("Ам: шүлсний амилаза цардуул → мальтоз."));
}

TEST_F(DgText, NarrationFollowsTheMealAndTheFactorSwitchedOff)
{
    struct Case {
        const char* label;
        DgMeal meal;
        std::optional<DgOff> off;
        DgStation station;
        QStringList has;
        QStringList hasNot;
    };
    const QString noStarch = s("Энэ хоолонд цардуул алга");
    const QString unchewed = s("Зажлаагүй тул");
    const QString bile = s("Цөс ");
    const QString wall = s("Хучуур эсийн гадаргуу дээр");
    const Case cases[] = {
        {"meat unchewed mouth", DgMeal::meat, DgOff::chewing, DgStation::mouth,
         {unchewed, noStarch}, {}},
        {"butter mouth", DgMeal::butter, {}, DgStation::mouth, {s("Шүд хоолыг"), noStarch},
         {unchewed}},
        {"bread unchewed mouth", DgMeal::bread, DgOff::chewing, DgStation::mouth,
         {unchewed, s("цөөн цардуулыг")}, {noStarch}},
        {"acid off stomach", DgMeal::meat, DgOff::acid, DgStation::stomach,
         {s("Давсны хүчилгүй тул")}, {s("полипептид болгоно")}},
        {"bread stomach", DgMeal::bread, {}, DgStation::stomach,
         {s("энэ хоолонд уураг алга")}, {}},
        {"bread small pancreas off", DgMeal::bread, DgOff::pancreas, DgStation::small,
         {s("Нойр булчирхайн шүүс ирээгүй"),
          s("Хучуур эсийн гадаргуу дээр мальтаза мальтозыг глюкоз болгоно.")},
         {bile}},
        {"meat small pancreas off", DgMeal::meat, DgOff::pancreas, DgStation::small, {},
         {wall, bile}},
        {"butter small bile off", DgMeal::butter, DgOff::bile, DgStation::small,
         {s("Цөс ирээгүй тул өөх тос том дусал хэвээр."),
          s("саармагжуулж, липаза өөх тосыг глицерин ба тосны хүчил болгоно.")},
         {wall}},
        {"tsuivan small", DgMeal::tsuivan, {}, DgStation::small,
         {s("Цөс өөх тосыг олон жижиг дусал болгоно (механик)."),
          s("амилаза цардуулыг мальтоз, трипсин уургийг пептид, липаза"),
          s("мальтаза мальтозыг глюкоз, пептидаза пептидийг амин хүчил болгоно.")},
         {}},
        {"tsuivan villi", DgMeal::tsuivan, {}, DgStation::villi,
         {s("Глюкоз, амин хүчил хөхлөгийн"), s("тунгалгийн судас"), s("Усны 90 орчим хувь")},
         {s("Шимэгдэх жижиг молекул алга")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString t = dgStationText(DgTrip::run(c.meal, c.off).stop(c.station), c.meal, c.off);
        for (const QString& part : c.has)
            EXPECT_TRUE(t.contains(part)) << t.toStdString() << "\n  lacks " << part.toStdString();
        for (const QString& part : c.hasNot)
            EXPECT_FALSE(t.contains(part)) << t.toStdString() << "\n  has " << part.toStdString();
    }
    // With nothing small to take up, the villi say only that and the water sentence.
    const DgTrip meat = DgTrip::run(DgMeal::meat, DgOff::pancreas);
    EXPECT_EQ(dgStationText(meat.stop(DgStation::villi), DgMeal::meat, DgOff::pancreas),
              s("Шимэгдэх жижиг молекул алга — том молекул хөхлөгөөр нэвтрэхгүй. Усны 90 орчим "
                "хувь энд шимэгдэнэ."));
    // The large intestine names what is left undigested, in the order starch, protein, fat.
    EXPECT_EQ(dgStationText(DgTrip::run(DgMeal::tsuivan, DgOff::pancreas).stop(DgStation::large),
                            DgMeal::tsuivan, DgOff::pancreas),
              s("Бүдүүн гэдэс үлдэгдлээс усыг шимнэ. Задраагүй цардуул, уураг, өөх тос "
                "шимэгдэлгүй үлдэгдэлтэй хамт явна."));
    EXPECT_TRUE(dgStationText(DgTrip::run(DgMeal::tsuivan, DgOff::bile).stop(DgStation::large),
                              DgMeal::tsuivan, DgOff::bile)
                    .contains(s("Задраагүй өөх тос шимэгдэлгүй")));
    EXPECT_EQ(dgStationText(DgTrip::run(DgMeal::tsuivan).stop(DgStation::large), DgMeal::tsuivan,
                            std::nullopt),
              s("Бүдүүн гэдэс үлдэгдлээс усыг шимнэ — үлдэгдэл өтгөрнө."));
}

TEST_F(DgText, UndigestedListIsBuiltFromTranslatedWords)
{
    L10n::current().setTable(
        QStringLiteral("en"),
        {{s("цардуул"), s("starch")},
         {s("уураг"), s("protein")},
         {s("өөх тос"), s("fat")},
         {s("Бүдүүн гэдэс үлдэгдлээс усыг шимнэ. Задраагүй {0} шимэгдэлгүй үлдэгдэлтэй хамт явна."),
          s("The large intestine takes water back from the remains. Undigested {0} go on with "
            "them.")}});
    const DgTrip trip = DgTrip::run(DgMeal::tsuivan, DgOff::pancreas);
    EXPECT_EQ(dgUndigestedNames(trip.leaving()), s("starch, protein, fat"));
    EXPECT_EQ(dgStationText(trip.stop(DgStation::large), DgMeal::tsuivan, DgOff::pancreas),
              s("The large intestine takes water back from the remains. Undigested starch, "
                "protein, fat go on with them."));
}

TEST_F(DgText, PhLabelsAndTitle)
{
    struct Case {
        DgStation station;
        bool acidOff, pancreasOff;
        std::optional<QString> ph;
    };
    const Case cases[] = {
        {DgStation::mouth, true, true, s("pH 7 орчим")},
        {DgStation::stomach, false, false, s("pH 2 орчим")},
        {DgStation::stomach, true, false, std::nullopt},
        {DgStation::small, false, false, s("pH 7–8")},
        {DgStation::small, false, true, s("хүчил саармагжаагүй")},
        {DgStation::oesophagus, false, false, std::nullopt},
        {DgStation::villi, false, false, std::nullopt},
        {DgStation::large, false, false, std::nullopt},
        {DgStation::out, false, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dgStationPh(c.station, c.acidOff, c.pancreasOff), c.ph)
            << dgMember(c.station).toStdString() << c.acidOff << c.pancreasOff;
    EXPECT_EQ(dgTitleFor(852), s("Хоол боловсруулах замын аялал"));
    EXPECT_EQ(dgTitleFor(851.9), s("Хоол боловсруулах\nзамын аялал"));
}

}  // namespace
