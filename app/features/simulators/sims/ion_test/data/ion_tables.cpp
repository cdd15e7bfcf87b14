// Generated from the ion analysis lab's tables; do not edit by hand.
#include "app/features/simulators/sims/ion_test/model/ion_model.h"

namespace zirvel::ion {

const std::vector<IonSample>& ionSamples()
{
    static const std::vector<IonSample> table = {
        {QStringLiteral("CuSO₄"), QStringLiteral("зэсийн (II) сульфат"), QStringLiteral("Cu²⁺"), QStringLiteral("SO₄²⁻")},
        {QStringLiteral("FeSO₄"), QStringLiteral("төмрийн (II) сульфат"), QStringLiteral("Fe²⁺"), QStringLiteral("SO₄²⁻")},
        {QStringLiteral("FeCl₃"), QStringLiteral("төмрийн (III) хлорид"), QStringLiteral("Fe³⁺"), QStringLiteral("Cl⁻")},
        {QStringLiteral("BaCl₂"), QStringLiteral("барийн хлорид"), QStringLiteral("Ba²⁺"), QStringLiteral("Cl⁻")},
        {QStringLiteral("Na₂CO₃"), QStringLiteral("натрийн карбонат"), QStringLiteral("Na⁺"), QStringLiteral("CO₃²⁻")},
        {QStringLiteral("Na₂SO₃"), QStringLiteral("натрийн сульфит"), QStringLiteral("Na⁺"), QStringLiteral("SO₃²⁻")},
        {QStringLiteral("KI"), QStringLiteral("калийн иодид"), QStringLiteral("K⁺"), QStringLiteral("I⁻")},
        {QStringLiteral("NH₄Cl"), QStringLiteral("аммонийн хлорид"), QStringLiteral("NH₄⁺"), QStringLiteral("Cl⁻")},
        {QStringLiteral("Al₂(SO₄)₃"), QStringLiteral("хөнгөн цагааны сульфат"), QStringLiteral("Al³⁺"), QStringLiteral("SO₄²⁻")},
        {QStringLiteral("ZnBr₂"), QStringLiteral("цайрын бромид"), QStringLiteral("Zn²⁺"), QStringLiteral("Br⁻")},
    };
    return table;
}

const std::vector<IonCation>& ionCationRecords()
{
    static const std::vector<IonCation> table = {
        {QStringLiteral("Na⁺"), QStringLiteral("Натри"), std::nullopt, 1, std::nullopt, std::nullopt, false, false, std::nullopt},
        {QStringLiteral("K⁺"), QStringLiteral("Кали"), std::nullopt, 1, std::nullopt, std::nullopt, false, false, std::nullopt},
        {QStringLiteral("Ca²⁺"), QStringLiteral("Кальци"), QStringLiteral("Ca(OH)₂"), 2, std::nullopt, std::nullopt, false, false, std::nullopt},
        {QStringLiteral("Ba²⁺"), QStringLiteral("Бари"), std::nullopt, 2, std::nullopt, std::nullopt, false, false, std::nullopt},
        {QStringLiteral("NH₄⁺"), QStringLiteral("Аммони"), std::nullopt, 1, std::nullopt, std::nullopt, false, true, std::nullopt},
        {QStringLiteral("Mg²⁺"), QStringLiteral("Магни"), QStringLiteral("Mg(OH)₂"), 2, std::nullopt, std::nullopt, false, false, std::nullopt},
        {QStringLiteral("Al³⁺"), QStringLiteral("Хөнгөн цагаан"), QStringLiteral("Al(OH)₃"), 3, QStringLiteral("[Al(OH)₄]⁻"), std::nullopt, false, false, std::nullopt},
        {QStringLiteral("Zn²⁺"), QStringLiteral("Цайр"), QStringLiteral("Zn(OH)₂"), 2, QStringLiteral("[Zn(OH)₄]²⁻"), QStringLiteral("[Zn(NH₃)₄]²⁺"), false, false, std::nullopt},
        {QStringLiteral("Pb²⁺"), QStringLiteral("Хар тугалга (II)"), QStringLiteral("Pb(OH)₂"), 2, QStringLiteral("[Pb(OH)₄]²⁻"), std::nullopt, false, false, std::nullopt},
        {QStringLiteral("Fe²⁺"), QStringLiteral("Төмөр (II)"), QStringLiteral("Fe(OH)₂"), 2, std::nullopt, std::nullopt, false, false, QStringLiteral(" Тунадас агаарын хүчилтөрөгчөөр исэлдэж улаан бор Fe(OH)₃ болно.")},
        {QStringLiteral("Fe³⁺"), QStringLiteral("Төмөр (III)"), QStringLiteral("Fe(OH)₃"), 3, std::nullopt, std::nullopt, false, false, std::nullopt},
        {QStringLiteral("Cu²⁺"), QStringLiteral("Зэс (II)"), QStringLiteral("Cu(OH)₂"), 2, std::nullopt, QStringLiteral("[Cu(NH₃)₄]²⁺"), true, false, std::nullopt},
    };
    return table;
}

const std::vector<IonAnion>& ionAnionRecords()
{
    static const std::vector<IonAnion> table = {
        {QStringLiteral("Cl⁻"), QStringLiteral("Хлорид"), std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt, QStringLiteral("AgCl"),
         QStringLiteral("Тунадас шингэрүүлсэн аммиакийн уусмалд бүрэн УУСЛАА. Гурван галогенидаас зөвхөн хлорид ингэж уусдаг."),
         QStringLiteral("AgCl + 2NH₃ → [Ag(NH₃)₂]⁺ + Cl⁻"),
         true},
        {QStringLiteral("Br⁻"), QStringLiteral("Бромид"), std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt, QStringLiteral("AgBr"),
         QStringLiteral("Тунадас шингэрүүлсэн аммиакт уусахгүй, зөвхөн ӨТГӨН аммиакт уусна — цайвар шар өнгө нь бромидын шинж."),
         std::nullopt,
         false},
        {QStringLiteral("I⁻"), QStringLiteral("Иодид"), std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt, QStringLiteral("AgI"),
         QStringLiteral("Тунадас шингэрүүлсэн ч, өтгөн ч аммиакт уусахгүй — шар өнгө нь иодидын шинж. AgI гэрлийн нөлөөгөөр харлаж задарна."),
         std::nullopt,
         false},
        {QStringLiteral("SO₄²⁻"), QStringLiteral("Сульфат"), QStringLiteral("BaSO₄"),
         QStringLiteral("Цагаан тунадас шингэрүүлсэн давсны хүчилд УУСАХГҮЙ. Эх уусмалд сульфат ион агуулагдаж байна."),
         QStringLiteral("BaSO₄ + 2H⁺ → урвал явагдахгүй"),
         std::nullopt, std::nullopt,
         std::nullopt,
         std::nullopt,
         false},
        {QStringLiteral("SO₃²⁻"), QStringLiteral("Сульфит"), QStringLiteral("BaSO₃"),
         QStringLiteral("Тунадас уусаж, хурц үнэртэй SO₂ хий ялгарлаа. Эх уусмалд сульфит ион агуулагдаж байна."),
         QStringLiteral("BaSO₃ + 2H⁺ → Ba²⁺ + SO₂↑ + H₂O"),
         QStringLiteral("SO2"), std::nullopt,
         std::nullopt,
         std::nullopt,
         false},
        {QStringLiteral("CO₃²⁻"), QStringLiteral("Карбонат"), QStringLiteral("BaCO₃"),
         QStringLiteral("Тунадас эрчимтэй уусаж хий ялгарлаа. Хийг шохойн ус дундуур нэвтрүүлэхэд сүүн цагаан тунадас үүсэв — CO₂ хий мөн."),
         QStringLiteral("BaCO₃ + 2H⁺ → Ba²⁺ + CO₂↑ + H₂O"),
         QStringLiteral("CO2"), std::nullopt,
         std::nullopt,
         std::nullopt,
         false},
        {QStringLiteral("NO₃⁻"), QStringLiteral("Нитрат"), std::nullopt,
         std::nullopt,
         std::nullopt,
         std::nullopt, std::nullopt,
         std::nullopt,
         std::nullopt,
         false},
    };
    return table;
}

const IonTexts& ionTexts()
{
    static const IonTexts texts = {
        QStringLiteral("Дөлний өнгө"),  // flameTitle
        QStringLiteral("Дөл {0} өнгөтэй боллоо. Халахад металлын ионы электрон өдөөгдөж, буцахдаа өөрийн долгионы урттай гэрэл цацруулж байна."),  // flameLit
        QStringLiteral("Нихром утсан дээрх дээж дөлний өнгийг өөрчилсөнгүй. Дөлөнд өвөрмөц өнгө өгдөг шүлтийн ба шүлтлэг газрын металлын ион алга."),  // flameNone
        QStringLiteral("Дөл {0} өнгөтэй."),  // flameRow
        QStringLiteral("Дөл будагдсангүй."),  // flameRowNone
        QStringLiteral("Тунадас буусангүй. Гэвч хольцыг зөөлөн ХАЛААХАД өвөрмөц хурц үнэртэй хий ялгарах шинж мэдрэгдэж байна — халааж, нойтон улаан лакмусын цаасаар шалга."),  // naohAmmonium
        QStringLiteral("NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O"),  // ammoniumEquation
        QStringLiteral("Тунадас буугаагүй. Халаахад хурц үнэртэй хий ялгарах шинжтэй."),  // naohAmmoniumRow
        QStringLiteral("Тунадас буусангүй — энэ катионы гидроксид усанд уусдаг. Ийм катионыг ДӨЛНИЙ ӨНГӨӨР нь таньдаг."),  // naohSoluble
        QStringLiteral("Тунадас буугаагүй."),  // noPrecipitateRow
        QStringLiteral("{0} өнгийн тунадас буулаа.{1}{2}"),  // naohPrecipitate
        QStringLiteral(" Цагаан тунадсыг ялгахын тулд илүүдэл NaOH, дараа нь илүүдэл NH₃ нэмж үз."),  // whiteHint
        QStringLiteral("цагаан"),  // white
        QStringLiteral("{0} өнгийн тунадас буув ({1})."),  // naohRow
        QStringLiteral("NaOH нэмэх"),  // naohTitle
        QStringLiteral("Тунадас буусангүй — уусмалд SO₄²⁻, CO₃²⁻, SO₃²⁻ ионы аль нь ч алга. Дараагийн алхам: азотын хүчлээр хүчиллэгжүүлсэн AgNO₃."),  // bacl2None
        QStringLiteral("ЦАГААН тунадас буулаа. Барийн ион нь SO₄²⁻, CO₃²⁻, SO₃²⁻-ийн алинтай нь ч цагаан тунадас өгдөг тул ШИНГЭРҮҮЛСЭН HCl нэмж ялга."),  // bacl2White
        QStringLiteral("Цагаан тунадас буув ({0})."),  // bacl2Row
        QStringLiteral("BaCl₂ нэмэх"),  // bacl2Title
        QStringLiteral("Тунадас буусангүй — галогенид ион (Cl⁻, Br⁻, I⁻) алга. Уусмалыг азотын хүчлээр хүчиллэгжүүлсэн тул карбонат, сульфитын тунадас уусаж, зөвхөн галогенид үлддэг."),  // agno3None
        QStringLiteral("Тунадас буугаагүй — галогенид ион алга."),  // agno3NoneRow
        QStringLiteral("{0} өнгийн тунадас буулаа. Гурван галогенидын тунадас өнгөөрөө ойролцоо тул аммиакийн уусмалд уусах чанараар нь эцэслэн ялга."),  // agno3Precipitate
        QStringLiteral("{0} өнгийн тунадас буув ({1})."),  // agno3Row
        QStringLiteral("AgNO₃ нэмэх"),  // agno3Title
        QStringLiteral("Халаах + улаан лакмус"),  // heatTitle
        QStringLiteral("Илүүдэл NaOH"),  // exNaOHTitle
        QStringLiteral("Илүүдэл NH₃"),  // exNH3Title
        QStringLiteral("Шингэрүүлсэн HCl"),  // hclTitle
        QStringLiteral("Аммиакийн уусмал"),  // nh3Title
        QStringLiteral("Тунадас илүүдэл шүлтэнд бүрэн УУСЧ, өнгөгүй уусмал болов — амфотер гидроксидын шинж (Al, Zn, Pb). Хөнгөн цагаан, цайрыг илүүдэл АММИАКААР ялгана: цайрын гидроксид уусна, хөнгөн цагааных уусахгүй."),  // exNaOHDissolves
        QStringLiteral("Тунадас уусаж, өнгөгүй уусмал болов."),  // exNaOHDissolvesRow
        QStringLiteral("Тунадас өөрчлөгдсөнгүй — илүүдэл шүлтэнд уусахгүй. Дараагийн алхам: илүүдэл аммиакийн уусмал нэмэх."),  // exNaOHStays
        QStringLiteral("Өөрчлөлтгүй."),  // unchangedRow
        QStringLiteral("Тунадас уусаж, ГҮН ХӨХ өнгөтэй тетраамин зэс (II)-ийн комплекс ион үүслээ — зэсийн ионы найдвартай шинж."),  // exNH3DeepBlue
        QStringLiteral("Тунадас илүүдэл аммиакт УУСЧ өнгөгүй комплекс болов. Ийм шинж нь цайрын гидроксидын онцлог."),  // exNH3Colourless
        QStringLiteral("Тунадас уусаж комплекс ион үүсэв."),  // exNH3DissolvesRow
        QStringLiteral("Тунадас өөрчлөгдсөнгүй — илүүдэл аммиакт ч уусахгүй."),  // exNH3Stays
        QStringLiteral("Халаахад хурц үнэртэй аммиакийн хий ялгарч, хуруу шилний амсар дээрх нойтон УЛААН лакмусын цаас ХӨХ болов. Энэ нь аммонийн ионы найдвартай шинж."),  // heatText
        QStringLiteral("NH₃ хий ялгарч, улаан лакмус хөх болов."),  // heatRow
        QStringLiteral("NH₃ хий"),  // gasNH3
        QStringLiteral("CO₂ хий"),  // gasCO2
        QStringLiteral("SO₂ хий"),  // gasSO2
        QStringLiteral("хий"),  // gasOther
        QStringLiteral("өнгөт"),  // missingColour
    };
    return texts;
}

}  // namespace zirvel::ion
