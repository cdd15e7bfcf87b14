// Generated from the gas test lab's tables; do not edit by hand.
#include "app/features/simulators/sims/gas_test/model/gt_model.h"

namespace zirvel::gt {

const std::vector<GtSubstance>& gtSubstanceTable()
{
    static const std::vector<GtSubstance> table = {
        {QStringLiteral("o2"), QStringLiteral("O₂"), QStringLiteral("Хүчилтөрөгч"), GtState::gas, QStringLiteral("O2"),
         QStringLiteral("Өнгөгүй, үнэргүй хий. Шатахыг дэмждэг.")},
        {QStringLiteral("h2"), QStringLiteral("H₂"), QStringLiteral("Устөрөгч"), GtState::gas, QStringLiteral("H2"),
         QStringLiteral("Өнгөгүй, үнэргүй, хамгийн хөнгөн хий. Шатамхай.")},
        {QStringLiteral("co2"), QStringLiteral("CO₂"), QStringLiteral("Нүүрсхүчлийн хий"), GtState::gas, QStringLiteral("CO2"),
         QStringLiteral("Өнгөгүй, үнэргүй хий. Шатахыг дэмждэггүй.")},
        {QStringLiteral("nh3"), QStringLiteral("NH₃"), QStringLiteral("Аммиак"), GtState::gas, QStringLiteral("NH3"),
         QStringLiteral("Өнгөгүй, хурц үнэртэй хий. Усанд уусахад шүлтлэг орчин үүсгэнэ.")},
        {QStringLiteral("cl2"), QStringLiteral("Cl₂"), QStringLiteral("Хлор"), GtState::gas, QStringLiteral("Cl2"),
         QStringLiteral("Шар ногоон өнгөтэй, хурц үнэртэй ХОРТОЙ хий.")},
        {QStringLiteral("n2"), QStringLiteral("N₂"), QStringLiteral("Азот"), GtState::gas, QStringLiteral("N2"),
         QStringLiteral("Өнгөгүй, үнэргүй, идэвх муутай хий. Аль ч сорил түүнийг «илрүүлдэггүй» — бусад сорил бүгд сөрөг гарвал азот гэж дүгнэнэ.")},
        {QStringLiteral("air"), QStringLiteral("N₂ + O₂"), QStringLiteral("Агаар"), GtState::gas, QStringLiteral("N2"),
         QStringLiteral("Хийн холимог: азот 78%, хүчилтөрөгч 21%, бусад хий 1% орчим.")},
        {QStringLiteral("h2o"), QStringLiteral("H₂O"), QStringLiteral("Ус"), GtState::liquid, QStringLiteral("H2O"),
         QStringLiteral("Өнгөгүй, үнэргүй шингэн.")},
        {QStringLiteral("nacl"), QStringLiteral("NaCl + H₂O"), QStringLiteral("Давсны уусмал"), GtState::liquid, QStringLiteral("NaCl"),
         QStringLiteral("Усанд ууссан хоолны давс — өнгөгүй шингэн.")},
        {QStringLiteral("etoh"), QStringLiteral("C₂H₅OH"), QStringLiteral("Спирт (этанол)"), GtState::liquid, QStringLiteral("C2H5OH"),
         QStringLiteral("Өнгөгүй, өвөрмөц үнэртэй, шатамхай шингэн.")},
    };
    return table;
}

const std::vector<GtTestInfo>& gtTestTable()
{
    static const std::vector<GtTestInfo> table = {
        {GtTest::glowingSplint, QStringLiteral("pic:glowing-splint"), QStringLiteral("Цогшсон зомгол"), QStringLiteral("O₂ таних")},
        {GtTest::burningSplint, QStringLiteral("pic:flame"), QStringLiteral("Асаж буй зомгол"), QStringLiteral("H₂ таних")},
        {GtTest::limewater, QStringLiteral("pic:limewater-milky"), QStringLiteral("Шохойн ус"), QStringLiteral("CO₂ таних")},
        {GtTest::litmus, QStringLiteral("pic:litmus-paper"), QStringLiteral("Чийгтэй лакмус"), QStringLiteral("NH₃ · Cl₂ таних")},
        {GtTest::copperSulfate, QStringLiteral("pic:copper-sulfate-white"), QStringLiteral("Усгүй CuSO₄"), QStringLiteral("ус таних")},
        {GtTest::boil, QStringLiteral("equip:thermometer"), QStringLiteral("Буцлах цэг"), QStringLiteral("цэвэр ус 100°C")},
    };
    return table;
}

namespace {

using M = GtOutcomeRow::Match;

const std::vector<GtOutcomeRow>& glowingSplintRows()
{
    static const std::vector<GtOutcomeRow> rows = {
        {M::anyLiquid, QString(),
         {GtFx::notForState, GtSound::none,
          QStringLiteral("Энэ сорил хийд зориулагдсан"),
          QStringLiteral("Шингэнийг зомголоор танихгүй. Усгүй зэсийн сульфат эсвэл буцлах цэгээр шалга."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("o2"),
         {GtFx::relight, GtSound::whoosh,
          QStringLiteral("Зомгол дахин дүрэлзэн асав!"),
          QStringLiteral("Хүчилтөрөгч шатахыг дэмждэг тул бөхөж буй цог тэр дороо дөл болон дүрэлзэнэ. Энэ бол O₂-ийн таних шинж."),
          true, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("h2"),
         {GtFx::emberOut, GtSound::hiss,
          QStringLiteral("Зомгол дахин асаагүй"),
          QStringLiteral("Устөрөгч шатахыг дэмждэггүй. Устөрөгчийг АСАЖ БУЙ зомголоор шалгадаг."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("cl2"),
         {GtFx::emberOut, GtSound::hiss,
          QStringLiteral("Зомгол дахин асаагүй"),
          QStringLiteral("Хлорыг зомголоор танихгүй — шар ногоон өнгө, лакмусыг цайруулдгаар нь таньдаг."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("air"),
         {GtFx::emberStays, GtSound::none,
          QStringLiteral("Цог бүдэг гэрэлтсээр — дахин асаагүй"),
          QStringLiteral("Агаарт хүчилтөрөгч ердөө 21% орчим тул цогийг дахин дүрэлзүүлэхэд хүрэлцэхгүй. Цэвэр O₂-д л дахин асна."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::anyGas, QString(),
         {GtFx::emberOut, GtSound::hiss,
          QStringLiteral("Цог бөхөж унтарлаа"),
          QStringLiteral("Энэ хий шатахыг дэмждэггүй тул цог унтарна."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
    };
    return rows;
}

const std::vector<GtOutcomeRow>& burningSplintRows()
{
    static const std::vector<GtOutcomeRow> rows = {
        {M::id, QStringLiteral("h2"),
         {GtFx::pop, GtSound::pop,
          QStringLiteral("«Пис!» гэж дуугарч асав"),
          QStringLiteral("Устөрөгч агаартай холилдоод маш хурдан шатаж жижиг «пис» чимээ гаргана. Энэ бол H₂-ийн таних шинж."),
          true, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("o2"),
         {GtFx::flameBright, GtSound::whoosh,
          QStringLiteral("Зомгол улам тод, хурц шатлаа"),
          QStringLiteral("Хүчилтөрөгч шатахыг дэмждэг тул дөл томорч тод гэрэлтэнэ."),
          true, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("co2"),
         {GtFx::flameOut, GtSound::hiss,
          QStringLiteral("Дөл тэр дороо унтарлаа"),
          QStringLiteral("Нүүрсхүчлийн хий шатахыг дэмждэггүй тул галыг унтраана — CO₂-той галын хор ч байдаг. Гэхдээ азот ч мөн дөлийг унтраадаг тул CO₂-г шохойн усаар батална."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("nh3"),
         {GtFx::flameOut, GtSound::hiss,
          QStringLiteral("Дөл тэр дороо унтарлаа"),
          QStringLiteral("Аммиак агаарт шатдаггүй, шатахыг ч дэмждэггүй. Аммиакийг чийгтэй улаан лакмусаар таньдаг."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("cl2"),
         {GtFx::flameSmoky, GtSound::none,
          QStringLiteral("Дөл бүдгэрч, утаатай шатлаа"),
          QStringLiteral("Хлорт зомгол улаавтар, хөө тортогтой дөлөөр шатна. Гэхдээ хлорыг дөлөөр танихгүй — хортой хий тул чийгтэй лакмусаар шалгана."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("air"),
         {GtFx::flameSame, GtSound::none,
          QStringLiteral("Зомгол хэвийн шатсаар байна"),
          QStringLiteral("Агаарт хүчилтөрөгч бий тул дөл хэвийн шатна — өөрчлөлт алга."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("h2o"),
         {GtFx::flameOut, GtSound::hiss,
          QStringLiteral("Дөл ус хүрмэгц унтарлаа"),
          QStringLiteral("Ус шатдаггүй. Усыг усгүй зэсийн сульфат, буцлах цэгээр таньдаг."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("nacl"),
         {GtFx::flameOut, GtSound::hiss,
          QStringLiteral("Дөл ус хүрмэгц унтарлаа"),
          QStringLiteral("Давсны уусмал шатдаггүй — гол хэсэг нь ус."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("etoh"),
         {GtFx::liquidBurns, GtSound::whoosh,
          QStringLiteral("Спирт цайвар хөх дөлөөр асав!"),
          QStringLiteral("Спирт (этанол) шатамхай шингэн. Ус шатдаггүй тул энэ шингэн ус БИШ."),
          true, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::any, QString(),
         {GtFx::flameOut, GtSound::hiss,
          QStringLiteral("Дөл тэр дороо унтарлаа"),
          QStringLiteral("Энэ хий шатдаггүй, шатахыг ч дэмждэггүй."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
    };
    return rows;
}

const std::vector<GtOutcomeRow>& limewaterRows()
{
    static const std::vector<GtOutcomeRow> rows = {
        {M::anyLiquid, QString(),
         {GtFx::notForState, GtSound::none,
          QStringLiteral("Шохойн ус хий илрүүлдэг"),
          QStringLiteral("Шингэнийг шохойн усаар танихгүй — шохойн ус нүүрсхүчлийн хийг (CO₂) л илрүүлнэ."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("co2"),
         {GtFx::lime, GtSound::bubble,
          QStringLiteral("Шохойн ус сүү шиг булингартлаа!"),
          QStringLiteral("CO₂ + Ca(OH)₂ → CaCO₃↓ + H₂O. Усанд уусдаггүй кальцийн карбонат үүсч шохойн усыг цайруулна. Энэ бол CO₂-ийн таних шинж."),
          true, 0xFFF1F1EBU, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("air"),
         {GtFx::lime, GtSound::bubble,
          QStringLiteral("Шохойн ус тунгалаг хэвээр"),
          QStringLiteral("Агаарт нүүрсхүчлийн хий маш бага ({0}% орчим) тул богино хугацаанд булингартахгүй."),
          false, 0xFFBFE3F5U, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::anyGas, QString(),
         {GtFx::lime, GtSound::bubble,
          QStringLiteral("Шохойн ус тунгалаг хэвээр"),
          QStringLiteral("Энэ хий шохойн усыг булингартуулдаггүй — нүүрсхүчлийн хий биш."),
          false, 0xFFBFE3F5U, std::nullopt, std::nullopt, false, std::nullopt}},
    };
    return rows;
}

const std::vector<GtOutcomeRow>& litmusRows()
{
    static const std::vector<GtOutcomeRow> rows = {
        {M::id, QStringLiteral("nh3"),
         {GtFx::litmus, GtSound::none,
          QStringLiteral("Улаан лакмус ЦЭНХЭР боллоо!"),
          QStringLiteral("Аммиак чийгт уусахад шүлтлэг орчин үүсгэнэ — улаан лакмус цэнхэр болдог. Хурц үнэртэй энэ хий бол NH₃."),
          true, std::nullopt, 0xFF1971C2U, 0xFF1971C2U, false, std::nullopt}},
        {M::id, QStringLiteral("cl2"),
         {GtFx::litmus, GtSound::none,
          QStringLiteral("Цэнхэр лакмус улайгаад, дараа нь ЦАЙРЛАА!"),
          QStringLiteral("Хлор чийгтэй харилцан үйлчилж хүчил үүсгэх тул лакмус эхлээд улайна, дараа нь өнгөө алдаж цайрна. Энэ бол Cl₂-ийн таних шинж. Хлор хортой!"),
          true, std::nullopt, 0xFFF3F0E6U, 0xFFF3F0E6U, true, std::nullopt}},
        {M::id, QStringLiteral("co2"),
         {GtFx::litmus, GtSound::none,
          QStringLiteral("Цэнхэр лакмус бага зэрэг улайлаа"),
          QStringLiteral("CO₂ усанд бага зэрэг уусаж сул хүчил (H₂CO₃) үүсгэнэ — цэнхэр лакмус бүдэг улаан болно. CO₂-г шохойн усаар батална."),
          false, std::nullopt, 0xFFE03131U, 0xFFC8507EU, false, std::nullopt}},
        {M::id, QStringLiteral("h2o"),
         {GtFx::litmus, GtSound::none,
          QStringLiteral("Лакмусын өнгө өөрчлөгдсөнгүй"),
          QStringLiteral("Цэвэр ус саармаг — лакмусын өнгийг өөрчлөхгүй."),
          false, std::nullopt, 0xFFE03131U, 0xFF1971C2U, false, std::nullopt}},
        {M::id, QStringLiteral("nacl"),
         {GtFx::litmus, GtSound::none,
          QStringLiteral("Лакмусын өнгө өөрчлөгдсөнгүй"),
          QStringLiteral("Хоолны давсны уусмал саармаг — лакмусын өнгийг өөрчлөхгүй."),
          false, std::nullopt, 0xFFE03131U, 0xFF1971C2U, false, std::nullopt}},
        {M::id, QStringLiteral("etoh"),
         {GtFx::litmus, GtSound::none,
          QStringLiteral("Лакмусын өнгө өөрчлөгдсөнгүй"),
          QStringLiteral("Спирт саармаг — лакмусын өнгийг өөрчлөхгүй."),
          false, std::nullopt, 0xFFE03131U, 0xFF1971C2U, false, std::nullopt}},
        {M::any, QString(),
         {GtFx::litmus, GtSound::none,
          QStringLiteral("Лакмусын өнгө өөрчлөгдсөнгүй"),
          QStringLiteral("Энэ хий хүчиллэг ч, шүлтлэг ч биш — лакмусын өнгийг өөрчлөхгүй."),
          false, std::nullopt, 0xFFE03131U, 0xFF1971C2U, false, std::nullopt}},
    };
    return rows;
}

const std::vector<GtOutcomeRow>& copperSulfateRows()
{
    static const std::vector<GtOutcomeRow> rows = {
        {M::anyGas, QString(),
         {GtFx::copper, GtSound::none,
          QStringLiteral("Нунтаг цагаан хэвээр"),
          QStringLiteral("Хуурай хийд ус алга — усгүй зэсийн сульфат зөвхөн ус байгааг илрүүлдэг."),
          false, 0xFFF2F2ECU, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("h2o"),
         {GtFx::copper, GtSound::none,
          QStringLiteral("Цагаан нунтаг ЦЭНХЭР боллоо!"),
          QStringLiteral("Усгүй CuSO₄ ус шингээж цэнхэр CuSO₄·5H₂O болно. Энэ бол ус байгааг илтгэх шинж."),
          true, 0xFF2B8BE8U, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("nacl"),
         {GtFx::copper, GtSound::none,
          QStringLiteral("Цагаан нунтаг цэнхэр боллоо"),
          QStringLiteral("Уусмалд ус байгаа тул CuSO₄ цэнхэрлэнэ. Гэхдээ энэ нь ЦЭВЭР ус гэдгийг батлахгүй — буцлах цэгээр шалга."),
          true, 0xFF2B8BE8U, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::anyLiquid, QString(),
         {GtFx::copper, GtSound::none,
          QStringLiteral("Нунтаг цагаан хэвээр"),
          QStringLiteral("Цэвэр спиртэд ус алга тул CuSO₄ өнгөө өөрчлөхгүй — энэ шингэн ус биш."),
          false, 0xFFF2F2ECU, std::nullopt, std::nullopt, false, std::nullopt}},
    };
    return rows;
}

const std::vector<GtOutcomeRow>& boilRows()
{
    static const std::vector<GtOutcomeRow> rows = {
        {M::anyGas, QString(),
         {GtFx::notForState, GtSound::none,
          QStringLiteral("Энэ сорил шингэнд зориулагдсан"),
          QStringLiteral("Хий аль хэдийн хий төлөвтэй тул буцлах цэгээр танихгүй. Хийг зомгол, шохойн ус, лакмусаар шалга."),
          false, std::nullopt, std::nullopt, std::nullopt, false, std::nullopt}},
        {M::id, QStringLiteral("h2o"),
         {GtFx::boil, GtSound::bubble,
          QStringLiteral("Яг 100°C-т буцаллаа"),
          QStringLiteral("Цэвэр ус хэвийн даралтад яг 100°C-т буцалдаг — энэ нь ЦЭВЭР ус гэдгийг батална."),
          true, std::nullopt, std::nullopt, std::nullopt, false, 100.0}},
        {M::id, QStringLiteral("nacl"),
         {GtFx::boil, GtSound::bubble,
          QStringLiteral("100°C-аас дээш (≈101°C) буцаллаа"),
          QStringLiteral("Ууссан давс буцлах цэгийг өсгөнө. Яг 100°C-т буцлахгүй бол цэвэр ус биш."),
          false, std::nullopt, std::nullopt, std::nullopt, false, 101.0}},
        {M::anyLiquid, QString(),
         {GtFx::boil, GtSound::bubble,
          QStringLiteral("≈78°C-т буцаллаа"),
          QStringLiteral("Спирт уснаас доогуур температурт буцална — 100°C биш тул ус биш."),
          false, std::nullopt, std::nullopt, std::nullopt, false, 78.0}},
    };
    return rows;
}

}  // namespace

const std::vector<GtOutcomeRow>& gtOutcomeRows(GtTest test)
{
    switch (test) {
    case GtTest::glowingSplint:
        return glowingSplintRows();
    case GtTest::burningSplint:
        return burningSplintRows();
    case GtTest::limewater:
        return limewaterRows();
    case GtTest::litmus:
        return litmusRows();
    case GtTest::copperSulfate:
        return copperSulfateRows();
    case GtTest::boil:
        return boilRows();
    }
    return boilRows();
}

}  // namespace zirvel::gt
