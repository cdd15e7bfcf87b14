// The ion quiz's tables: the steps' labels and pictures, the result texts of the quiz's own
// observations, and the bank's rows. The texts are translation keys; formulas, ion symbols and
// equations are shown as written.
#include "app/features/simulators/sims/ion_test/model/ion_quiz_tables.h"

namespace zirvel::ion {

const std::array<QStepLabel, kQStepCount>& qStepLabels()
{
    static const std::array<QStepLabel, kQStepCount> table = {{
        {QStep::flame, QStringLiteral("flame"), QStringLiteral("Дөлний өнгө"),
         QStringLiteral("нихром утас"), QStringLiteral("pic:flame-test")},
        {QStep::naoh, QStringLiteral("naoh"), QStringLiteral("NaOH нэмэх"),
         QStringLiteral("натрийн гидроксид"), QStringLiteral("pic:caustic-soda")},
        {QStep::exNaOH, QStringLiteral("exNaOH"), QStringLiteral("Илүүдэл NaOH"),
         QStringLiteral("натрийн гидроксид"), QStringLiteral("pic:caustic-soda")},
        {QStep::exNH3, QStringLiteral("exNH3"), QStringLiteral("Илүүдэл NH₃"),
         QStringLiteral("аммиакийн уусмал"), QStringLiteral("pic:gas-jar-nh3")},
        {QStep::heat, QStringLiteral("heat"), QStringLiteral("Халаах + улаан лакмус"),
         QStringLiteral("нойтон лакмусын цаас"), QStringLiteral("pic:red-litmus-strip")},
        {QStep::bacl2, QStringLiteral("bacl2"), QStringLiteral("BaCl₂ нэмэх"),
         QStringLiteral("барийн хлорид"), QStringLiteral("pic:white-precipitate")},
        {QStep::hcl, QStringLiteral("hcl"), QStringLiteral("Шингэрүүлсэн HCl"),
         QStringLiteral("давсны хүчил"), QStringLiteral("pic:hydrochloric-acid")},
        {QStep::agno3, QStringLiteral("agno3"), QStringLiteral("AgNO₃ нэмэх"),
         QStringLiteral("мөнгөний нитрат"), QStringLiteral("pic:silver-metal")},
        {QStep::nh3, QStringLiteral("nh3"), QStringLiteral("Аммиакийн уусмал"),
         QStringLiteral("NH₃"), QStringLiteral("pic:gas-jar-nh3")},
    }};
    return table;
}

const QuizObsTexts& quizObsTexts()
{
    static const QuizObsTexts texts = {
        .flameColoured = QStringLiteral("Дөл {0} өнгөтэй."),
        .flameNone = QStringLiteral("Дөл будагдсангүй."),
        .noPrecipitate = QStringLiteral("Тунадас буугаагүй."),
        .colouredPrecipitate = QStringLiteral("{0} өнгийн тунадас буув."),
        .someColour = QStringLiteral("өнгөт"),
        .noChange = QStringLiteral("Өөрчлөлтгүй."),
        .dissolvesColourless = QStringLiteral("Тунадас уусаж, өнгөгүй уусмал болов."),
        .dissolvesDeepBlue = QStringLiteral("Тунадас уусаж, гүн хөх уусмал болов."),
        .ammoniaGiven = QStringLiteral("Хурц үнэртэй хий ялгарч, нойтон улаан лакмус хөх болов."),
        .noGas = QStringLiteral("Хий ялгарсангүй."),
        .ammoniumEquation = QStringLiteral("NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O"),
        .whitePrecipitate = QStringLiteral("Цагаан тунадас буув."),
        .acidCo2 = QStringLiteral(
            "Тунадас уусаж, үнэргүй хий ялгарав. Хий шохойн усыг сүүн цагаан болгов."),
        .acidSo2 = QStringLiteral("Тунадас уусаж, хурц үнэртэй хий ялгарав."),
        .acidStays = QStringLiteral("Тунадас уусахгүй."),
        .ammoniaCl = QStringLiteral("Шингэрүүлсэн аммиакт тунадас бүрэн уусав."),
        .ammoniaBr = QStringLiteral("Шингэрүүлсэн аммиакт уусахгүй, өтгөн аммиакт уусав."),
        .ammoniaI = QStringLiteral("Шингэрүүлсэн ч, өтгөн ч аммиакт уусахгүй."),
    };
    return texts;
}

const std::vector<IonQuizRow>& ionQuizIonRows()
{
    using enum QStep;
    static const std::vector<IonQuizRow> table = {
        {QStringLiteral("cu"),
         QStringLiteral("Cu²⁺"),
         {naoh, exNH3},
         naoh,
         QStringLiteral("CuSO₄"),
         {QStringLiteral("Fe²⁺"), QStringLiteral("Fe³⁺"), QStringLiteral("Zn²⁺"),
          QStringLiteral("Al³⁺"), QStringLiteral("Mg²⁺"), QStringLiteral("Ba²⁺")},
         IonQuizEquation::scene(),
         QStringLiteral("Цайвар хөх Cu(OH)₂ тунадас илүүдэл аммиакт уусаж, гүн хөх комплекс "
                        "үүсгэдэг — зэсийн ионы шинж.")},
        {QStringLiteral("fe2"),
         QStringLiteral("Fe²⁺"),
         {naoh},
         naoh,
         QStringLiteral("FeSO₄"),
         {QStringLiteral("Cu²⁺"), QStringLiteral("Fe³⁺"), QStringLiteral("Mg²⁺"),
          QStringLiteral("Zn²⁺"), QStringLiteral("Al³⁺")},
         IonQuizEquation::scene(),
         QStringLiteral(
             "Ногоон Fe(OH)₂ тунадас — төмөр (II) ионы шинж. Агаарт аажмаар улаан бор болдог.")},
        {QStringLiteral("fe3"),
         QStringLiteral("Fe³⁺"),
         {naoh},
         naoh,
         QStringLiteral("FeCl₃"),
         {QStringLiteral("Cu²⁺"), QStringLiteral("Fe²⁺"), QStringLiteral("Mg²⁺"),
          QStringLiteral("Zn²⁺"), QStringLiteral("Al³⁺")},
         IonQuizEquation::scene(),
         QStringLiteral("Улаан бор Fe(OH)₃ тунадас — төмөр (III) ионы шинж.")},
        {QStringLiteral("al"),
         QStringLiteral("Al³⁺"),
         {naoh, exNaOH, exNH3},
         naoh,
         std::nullopt,
         {QStringLiteral("Zn²⁺"), QStringLiteral("Mg²⁺"), QStringLiteral("Cu²⁺"),
          QStringLiteral("Fe³⁺"), QStringLiteral("Ba²⁺")},
         IonQuizEquation::ofObs(QStringLiteral("Al³⁺"), exNaOH),
         QStringLiteral("Al(OH)₃ илүүдэл NaOH-д уусдаг ч илүүдэл аммиакт уусахгүй. Zn(OH)₂ "
                        "хоёуланд нь уусна.")},
        {QStringLiteral("zn"),
         QStringLiteral("Zn²⁺"),
         {naoh, exNaOH, exNH3},
         naoh,
         std::nullopt,
         {QStringLiteral("Al³⁺"), QStringLiteral("Mg²⁺"), QStringLiteral("Pb²⁺"),
          QStringLiteral("Cu²⁺"), QStringLiteral("Fe²⁺")},
         IonQuizEquation::ofObs(QStringLiteral("Zn²⁺"), exNH3),
         QStringLiteral("Zn(OH)₂ илүүдэл NaOH-д ч, илүүдэл аммиакт ч уусдаг — цайрын ионы шинж.")},
        {QStringLiteral("mg"),
         QStringLiteral("Mg²⁺"),
         {naoh, exNaOH, exNH3},
         naoh,
         std::nullopt,
         {QStringLiteral("Al³⁺"), QStringLiteral("Zn²⁺"), QStringLiteral("Pb²⁺"),
          QStringLiteral("Cu²⁺")},
         IonQuizEquation::scene(),
         QStringLiteral(
             "Mg(OH)₂ илүүдэл NaOH-д ч, илүүдэл аммиакт ч уусахгүй — магнийн ионы шинж.")},
        {QStringLiteral("nh4"),
         QStringLiteral("NH₄⁺"),
         {naoh, heat},
         heat,
         std::nullopt,
         {QStringLiteral("Na⁺"), QStringLiteral("K⁺"), QStringLiteral("Ba²⁺"),
          QStringLiteral("Ca²⁺"), QStringLiteral("Mg²⁺")},
         IonQuizEquation::scene(),
         QStringLiteral("Шүлттэй халаахад NH₃ хий ялгарч, нойтон улаан лакмусыг хөх болгодог — "
                        "аммонийн ионы шинж.")},
        {QStringLiteral("so4"),
         QStringLiteral("SO₄²⁻"),
         {bacl2, hcl},
         hcl,
         std::nullopt,
         {QStringLiteral("CO₃²⁻"), QStringLiteral("SO₃²⁻"), QStringLiteral("Cl⁻"),
          QStringLiteral("NO₃⁻")},
         IonQuizEquation::literal(QStringLiteral("Ba²⁺ + SO₄²⁻ → BaSO₄↓")),
         QStringLiteral("BaSO₄ шингэрүүлсэн HCl-д уусахгүй — сульфат ионы шинж.")},
        {QStringLiteral("co3"),
         QStringLiteral("CO₃²⁻"),
         {bacl2, hcl},
         hcl,
         std::nullopt,
         {QStringLiteral("SO₄²⁻"), QStringLiteral("SO₃²⁻"), QStringLiteral("Cl⁻"),
          QStringLiteral("NO₃⁻")},
         IonQuizEquation::scene(),
         QStringLiteral("BaCO₃ HCl-д уусаж CO₂ ялгаруулна. CO₂ шохойн усыг сүүн цагаан болгодог — "
                        "карбонат ионы шинж.")},
        {QStringLiteral("so3"),
         QStringLiteral("SO₃²⁻"),
         {bacl2, hcl},
         hcl,
         std::nullopt,
         {QStringLiteral("SO₄²⁻"), QStringLiteral("CO₃²⁻"), QStringLiteral("Cl⁻"),
          QStringLiteral("I⁻")},
         IonQuizEquation::scene(),
         QStringLiteral("BaSO₃ HCl-д уусаж, хурц үнэртэй SO₂ хий ялгаруулна — сульфит ионы шинж.")},
        {QStringLiteral("cl"),
         QStringLiteral("Cl⁻"),
         {agno3, nh3},
         agno3,
         std::nullopt,
         {QStringLiteral("Br⁻"), QStringLiteral("I⁻"), QStringLiteral("SO₄²⁻"),
          QStringLiteral("NO₃⁻")},
         IonQuizEquation::scene(),
         QStringLiteral("AgCl цагаан, шингэрүүлсэн аммиакт уусдаг — хлорид ионы шинж.")},
        {QStringLiteral("br"),
         QStringLiteral("Br⁻"),
         {agno3, nh3},
         agno3,
         std::nullopt,
         {QStringLiteral("Cl⁻"), QStringLiteral("I⁻"), QStringLiteral("SO₄²⁻"),
          QStringLiteral("CO₃²⁻")},
         IonQuizEquation::scene(),
         QStringLiteral("AgBr цайвар шар, зөвхөн өтгөн аммиакт уусдаг — бромид ионы шинж.")},
        {QStringLiteral("i"),
         QStringLiteral("I⁻"),
         {agno3, nh3},
         agno3,
         std::nullopt,
         {QStringLiteral("Cl⁻"), QStringLiteral("Br⁻"), QStringLiteral("SO₄²⁻"),
          QStringLiteral("CO₃²⁻")},
         IonQuizEquation::scene(),
         QStringLiteral("AgI шар, аммиакт огт уусахгүй — иодид ионы шинж.")},
    };
    return table;
}

const std::vector<QString>& ionQuizFlameIons()
{
    static const std::vector<QString> ions = {QStringLiteral("Na⁺"), QStringLiteral("K⁺"),
                                              QStringLiteral("Ca²⁺"), QStringLiteral("Ba²⁺")};
    return ions;
}

const QString kIonQuizFlameExplain = QStringLiteral("{0} ион дөлийг {1} өнгөөр буддаг.");
const QString kIonQuizAskCation = QStringLiteral("Дээжид аль катион байна вэ?");
const QString kIonQuizAskAnion = QStringLiteral("Дээжид аль анион байна вэ?");

const std::vector<ReagentQuizRow>& ionQuizReagentRows()
{
    using enum QStep;
    static const std::vector<ReagentQuizRow> table = {
        {exNH3,
         {exNaOH, bacl2, flame, agno3},
         {{naoh, QStringLiteral("Хоёулаа цагаан тунадас өгнө."), true},
          {exNaOH, QStringLiteral("Хоёулангийнх нь тунадас уусна."), false}},
         {{true, QStringLiteral("Al³⁺")}, {true, QStringLiteral("Zn²⁺")}},
         {QStringLiteral("Al³⁺"), QStringLiteral("Zn²⁺")},
         std::nullopt,
         QStringLiteral("Аль урвалжаар ялгах вэ?"),
         QStringLiteral("Илүүдэл аммиакт Zn(OH)₂ уусна, Al(OH)₃ уусахгүй."),
         IonQuizEquation::ofObs(QStringLiteral("Zn²⁺"), exNH3)},
        {hcl,
         {naoh, flame, nh3},
         {{bacl2, QStringLiteral("Хоёулаа цагаан тунадас өгнө."), true}},
         {{true, QStringLiteral("SO₄²⁻")}, {true, QStringLiteral("CO₃²⁻")}},
         {QStringLiteral("SO₄²⁻"), QStringLiteral("CO₃²⁻")},
         std::nullopt,
         QStringLiteral("Аль урвалжаар ялгах вэ?"),
         QStringLiteral("Шингэрүүлсэн HCl-д BaCO₃ уусаж CO₂ ялгаруулна, BaSO₄ уусахгүй."),
         IonQuizEquation::ofAcid(QStringLiteral("CO₃²⁻"))},
        {agno3,
         {bacl2, naoh, flame, hcl},
         {},
         {{false, std::nullopt}},
         {QStringLiteral("Cl⁻"), QStringLiteral("Br⁻"), QStringLiteral("I⁻")},
         QStringLiteral("Уусмалд эдгээр ионы аль нь байгааг шалгана."),
         QStringLiteral("Аль урвалжаар илрүүлэх вэ?"),
         QStringLiteral(
             "Ag⁺ галогенид ионтой тунадас өгнө: AgCl цагаан, AgBr цайвар шар, AgI шар."),
         IonQuizEquation::literal(QStringLiteral("Ag⁺ + Cl⁻ → AgCl↓"))},
        {flame,
         {bacl2, agno3, hcl, nh3},
         {{naoh, QStringLiteral("Тунадас буугаагүй."), false}},
         {{false, QStringLiteral("Na⁺")}, {false, QStringLiteral("K⁺")}},
         {QStringLiteral("Na⁺"), QStringLiteral("K⁺")},
         std::nullopt,
         QStringLiteral("Аль аргаар таних вэ?"),
         QStringLiteral("Натри, калийн гидроксид усанд уусдаг тул тунадас буухгүй. Na⁺ дөлийг шар, "
                        "K⁺ нил ягаан өнгөөр буддаг."),
         IonQuizEquation::none()},
        {heat,
         {exNaOH, hcl, agno3, flame},
         {{naoh, QStringLiteral("Тунадас буугаагүй."), false}},
         {{false, std::nullopt}},
         {QStringLiteral("NH₄⁺")},
         QStringLiteral("Дээжид NH₄⁺ байгаа эсэхийг шалгана."),
         QStringLiteral("Дараа нь юу хийх вэ?"),
         QStringLiteral("Шүлттэй халаахад NH₃ хий ялгарч, нойтон улаан лакмусыг хөх болгодог — "
                        "аммонийн ионы шинж."),
         IonQuizEquation::literal(QStringLiteral("NH₄⁺ + OH⁻ →(t°) NH₃↑ + H₂O"))},
    };
    return table;
}

}  // namespace zirvel::ion
