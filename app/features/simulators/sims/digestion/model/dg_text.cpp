#include "app/features/simulators/sims/digestion/model/dg_text.h"

#include <QStringList>

namespace zirvel {

namespace {

QString text(const char* source)
{
    return tr(QString::fromUtf8(source));
}

QString textArgs(const char* source, const QString& arg)
{
    return trArgs(QString::fromUtf8(source), {arg});
}

// A translated name inside a sentence: lower-cased, except in German, whose nouns keep their
// capital.
QString inSentence(const QString& name)
{
    if (L10n::current().languageCode() == QLatin1String("de"))
        return name;
    return name.toLower();
}

QString capitalised(QString s)
{
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

QString joinedOrDash(const QStringList& parts)
{
    return parts.isEmpty() ? QStringLiteral("—") : parts.join(QStringLiteral(", "));
}

bool cut(const DgStop& stop, DgEnzyme enzyme)
{
    return stop.cutsBy(enzyme) > 0;
}

QString pancreasDoes(const DgStop& stop)
{
    QStringList parts;
    if (cut(stop, DgEnzyme::amylase))
        parts << text("амилаза цардуулыг мальтоз");
    if (cut(stop, DgEnzyme::trypsin))
        parts << text("трипсин уургийг пептид");
    if (cut(stop, DgEnzyme::lipase))
        parts << text("липаза өөх тосыг глицерин ба тосны хүчил");
    if (parts.isEmpty())
        return text("энзимүүд нь задлах юм хүлээнэ");
    return textArgs("{0} болгоно", parts.join(QStringLiteral(", ")));
}

}  // namespace

QString dgStationName(DgStation station)
{
    switch (station) {
    case DgStation::mouth:
        return text("Амны хөндий");
    case DgStation::oesophagus:
        return text("Улаан хоолой");
    case DgStation::stomach:
        return text("Ходоод");
    case DgStation::small:
        return text("Нарийн гэдэс");
    case DgStation::villi:
        return text("Салбант хөхлөг");
    case DgStation::large:
        return text("Бүдүүн гэдэс");
    case DgStation::out:
        return text("Шулуун гэдэс");
    }
    return {};
}

QString dgStationShort(DgStation station)
{
    switch (station) {
    case DgStation::mouth:
        return text("ам");
    case DgStation::oesophagus:
        return text("улаан хоолой");
    case DgStation::stomach:
        return text("ходоод");
    case DgStation::small:
        return text("нарийн гэдэс");
    case DgStation::villi:
        return text("хөхлөг");
    case DgStation::large:
        return text("бүдүүн гэдэс");
    case DgStation::out:
        return text("төгсгөл");
    }
    return {};
}

QString dgTableOrgan(DgStation station)
{
    if (station == DgStation::mouth)
        return text("Ам");
    return dgStationName(station);
}

QString dgEnzymeName(DgEnzyme enzyme)
{
    switch (enzyme) {
    case DgEnzyme::salivaryAmylase:
        return text("Шүлсний амилаза");
    case DgEnzyme::pepsin:
        return text("Пепсин");
    case DgEnzyme::amylase:
        return text("Амилаза");
    case DgEnzyme::trypsin:
        return text("Трипсин");
    case DgEnzyme::lipase:
        return text("Липаза");
    case DgEnzyme::maltase:
        return text("Мальтаза");
    case DgEnzyme::peptidase:
        return text("Пептидаза");
    }
    return {};
}

QString dgEnzymeAction(DgEnzyme enzyme)
{
    switch (enzyme) {
    case DgEnzyme::salivaryAmylase:
    case DgEnzyme::amylase:
        return text("цардуул → мальтоз");
    case DgEnzyme::pepsin:
        return text("уураг → полипептид");
    case DgEnzyme::trypsin:
        return text("уураг → пептид");
    case DgEnzyme::lipase:
        return text("өөх тос → глицерин, тосны хүчил");
    case DgEnzyme::maltase:
        return text("мальтоз → глюкоз");
    case DgEnzyme::peptidase:
        return text("пептид → амин хүчил");
    }
    return {};
}

QString dgGuessName(DgGuess guess)
{
    switch (guess) {
    case DgGuess::starch:
        return text("Цардуул");
    case DgGuess::protein:
        return text("Уураг");
    case DgGuess::fat:
        return text("Өөх тос");
    case DgGuess::all:
        return text("Гурвуулаа");
    }
    return {};
}

std::optional<QString> dgStationPh(DgStation station, bool acidOff, bool pancreasOff)
{
    switch (station) {
    case DgStation::mouth:
        return text("pH 7 орчим");
    case DgStation::stomach:
        if (acidOff)
            return std::nullopt;
        return text("pH 2 орчим");
    case DgStation::small:
        if (pancreasOff)
            return text("хүчил саармагжаагүй");
        return QStringLiteral("pH 7–8");
    default:
        return std::nullopt;
    }
}

QString dgTitleFor(double width)
{
    if (width - 152 >= 700)
        return text("Хоол боловсруулах замын аялал");
    return text("Хоол боловсруулах\nзамын аялал");
}

QString dgTableMade(const DgStop& stop)
{
    if (stop.station == DgStation::large)
        return text("ус шимэгдэв");
    QStringList parts;
    if (cut(stop, DgEnzyme::salivaryAmylase))
        parts << text("мальтоз");
    if (cut(stop, DgEnzyme::pepsin))
        parts << text("полипептид");
    if (cut(stop, DgEnzyme::maltase))
        parts << text("глюкоз");
    if (cut(stop, DgEnzyme::peptidase))
        parts << text("амин хүчил");
    if (cut(stop, DgEnzyme::lipase))
        parts << text("глицерин, тосны хүчил");
    return joinedOrDash(parts);
}

QString dgTableBroken(const DgStop& stop)
{
    if (stop.station == DgStation::mouth && cut(stop, DgEnzyme::salivaryAmylase))
        return text("цардуул (бага хэсэг)");
    QStringList parts;
    if (cut(stop, DgEnzyme::amylase) || cut(stop, DgEnzyme::maltase))
        parts << text("цардуул");
    if (cut(stop, DgEnzyme::pepsin) || cut(stop, DgEnzyme::trypsin) ||
        cut(stop, DgEnzyme::peptidase))
        parts << text("уураг");
    if (cut(stop, DgEnzyme::lipase))
        parts << text("өөх тос");
    return joinedOrDash(parts);
}

QString dgTableRowText(const DgStop& stop)
{
    const QString organ = dgTableOrgan(stop.station);
    if (stop.station == DgStation::large)
        return textArgs("{0}: шинэ энзим алга — үлдэгдлээс ус шимэгдэж, үлдэгдэл өтгөрнө.", organ);
    if (stop.cuts.isEmpty())
        return textArgs("{0}: энэ хоолонд энд юу ч задраагүй.", organ);
    QStringList parts;
    for (const DgCut& c : stop.cuts)
        parts << inSentence(dgEnzymeName(c.enzyme)) + QLatin1Char(' ') + dgEnzymeAction(c.enzyme);
    return organ + QStringLiteral(": ") + parts.join(QStringLiteral("; ")) + QLatin1Char('.');
}

QString dgUndigestedNames(const DgContents& c)
{
    // Each word translated on its own: the joined list is no entry of any table.
    QStringList words;
    if (!c.starch.isEmpty() || c.maltose > 0)
        words << text("цардуул");
    if (!c.protein.isEmpty() || c.polypeptide > 0 || c.peptide > 0)
        words << text("уураг");
    if (c.fatBig + c.fatSmall > 0)
        words << text("өөх тос");
    return words.join(QStringLiteral(", "));
}

QString dgStationText(const DgStop& stop, DgMeal meal, std::optional<DgOff> off)
{
    const DgFood& food = dgFood(meal);
    const QString space = QStringLiteral(" ");
    switch (stop.station) {
    case DgStation::mouth: {
        const QString m = off == DgOff::chewing
                              ? text("Зажлаагүй тул хоол том хэсэг хэвээр, шүлс норгоно.")
                              : text("Шүд хоолыг жижиглэж, хэл бөөн болгоно, шүлс норгоно.");
        if (food.starchChains == 0)
            return textArgs("{0} Энэ хоолонд цардуул алга тул шүлсний амилазад задлах юм алга.", m);
        if (off == DgOff::chewing)
            return textArgs("{0} Энзим хүрэх гадаргуу бага тул шүлсний амилаза цөөн цардуулыг "
                            "мальтоз болгоно.",
                            m);
        return textArgs("{0} Шүлсний амилаза цардуулын бага хэсгийг мальтоз болгоно — ихэнх нь "
                        "аманд амжихгүй.",
                        m);
    }
    case DgStation::oesophagus:
        return text("Улаан хоолойн гүрвэлзэх хөдөлгөөн бөөнийг ходоод руу түлхэнэ — хатуу хоол "
                    "4–8 секундэд хүрнэ. Энд шинэ энзим нэмэгдэхгүй.");
    case DgStation::stomach: {
        const QString s = text("Ходоодны булчин хоолыг шүүстэй холиж нухна (химус), 2–4 цаг.");
        if (off == DgOff::acid)
            return textArgs("{0} Давсны хүчилгүй тул пепсинд тохиромжтой орчин алга — уураг энд "
                            "задрахгүй, бактери устахгүй.",
                            s);
        if (food.proteinChains > 0)
            return textArgs("{0} Давсны хүчил бактерийн ихэнхийг устгаж, пепсин уургийг "
                            "полипептид болгоно.",
                            s);
        return textArgs("{0} Давсны хүчил бактерийн ихэнхийг устгана; энэ хоолонд уураг алга тул "
                        "пепсин юу ч задлахгүй.",
                        s);
    }
    case DgStation::small: {
        QStringList sentences;
        if (food.fatDrops > 0)
            sentences << (off == DgOff::bile
                              ? text("Цөс ирээгүй тул өөх тос том дусал хэвээр.")
                              : text("Цөс өөх тосыг олон жижиг дусал болгоно (механик)."));
        if (off == DgOff::pancreas)
            sentences << text("Нойр булчирхайн шүүс ирээгүй тул амилаза, трипсин, липаза "
                              "ажиллахгүй, хүчил саармагжихгүй.");
        else
            sentences << textArgs("Нойр булчирхайн шүүс хүчлийг саармагжуулж, {0}.",
                                  pancreasDoes(stop));
        QStringList wall;
        if (cut(stop, DgEnzyme::maltase))
            wall << text("мальтаза мальтозыг глюкоз");
        if (cut(stop, DgEnzyme::peptidase))
            wall << text("пептидаза пептидийг амин хүчил");
        if (!wall.isEmpty())
            sentences << textArgs("Хучуур эсийн гадаргуу дээр {0} болгоно.",
                                  wall.join(QStringLiteral(", ")));
        return sentences.join(space);
    }
    case DgStation::villi: {
        const DgAbsorbed& here = stop.absorbedHere;
        QStringList sentences;
        if (here.glucose + here.amino > 0) {
            QStringList words;
            if (here.glucose > 0)
                words << text("глюкоз");
            if (here.amino > 0)
                words << text("амин хүчил");
            sentences << textArgs("{0} хөхлөгийн хялгасан судсаар элэгний үүдэн венд орно.",
                                  capitalised(words.join(QStringLiteral(", "))));
        }
        if (here.glycerol > 0)
            sentences << text("Глицерин ба тосны хүчил голын тунгалгийн судас руу орно.");
        if (here.glucose + here.amino == 0 && here.glycerol == 0)
            sentences << text("Шимэгдэх жижиг молекул алга — том молекул хөхлөгөөр нэвтрэхгүй.");
        sentences << text("Усны 90 орчим хувь энд шимэгдэнэ.");
        return sentences.join(space);
    }
    case DgStation::large: {
        const QString u = dgUndigestedNames(stop.after);
        if (u.isEmpty())
            return text("Бүдүүн гэдэс үлдэгдлээс усыг шимнэ — үлдэгдэл өтгөрнө.");
        return textArgs("Бүдүүн гэдэс үлдэгдлээс усыг шимнэ. Задраагүй {0} шимэгдэлгүй "
                        "үлдэгдэлтэй хамт явна.",
                        u);
    }
    case DgStation::out:
        return text("Боловсроогүй үлдэгдэл шулуун гэдсэнд хуримтлагдаад төгсгөлийн сүвээр гарна. "
                    "Хүснэгтээ харж, аль бодис хаана задарсныг дүгнээрэй.");
    }
    return {};
}

QString dgOffReason(DgOff off)
{
    switch (off) {
    case DgOff::bile:
        return text("Цөсгүй бол өөх тос том дусал хэвээр, липаза хүрэх гадаргуу бага тул өөх тос "
                    "удаан, дутуу задарч, задраагүй нь шимэгдэлгүй гарна.");
    case DgOff::pancreas:
        return text("Нойр булчирхайн шүүсгүй бол нарийн гэдсэнд амилаза, трипсин, липаза алга тул "
                    "цардуул, уураг, өөх тос гурвуулаа бүрэн задрахгүй, хүчил ч саармагжихгүй.");
    case DgOff::acid:
        return text("Ходоодны хүчилгүй бол пепсинд тохиромжтой орчин бүрдэхгүй тул уураг ходоодонд "
                    "задарч эхлэхгүй (нарийн гэдсэнд трипсин задална), хоолтой орсон бактери ч "
                    "устахгүй.");
    case DgOff::chewing:
        return text("Зажлахгүй бол хоол том хэсэг хэвээр, энзим хүрэх гадаргуу бага тул аманд "
                    "цардуулын задрал удааширна; цааш ходоод нухаж, нарийн гэдэс задралыг "
                    "гүйцээнэ.");
    }
    return {};
}

QString dgPeriText(DgPeriOutcome outcome)
{
    switch (outcome) {
    case DgPeriOutcome::start:
        return text("Бөөний яг ард байгаа хэсгийг дарж цагираг булчинг агшаагаарай.");
    case DgPeriOutcome::pushed:
        return text("Ард агшив — бөөн урагш шахагдлаа. Урд тал нь суларч өргөсөв.");
    case DgPeriOutcome::onBolus:
        return text("Бөөн дээр агшив — бөөн шахагдсан ч урагшилсангүй.");
    case DgPeriOutcome::ahead:
        return text("Урд талд агшвал зам хаагдана — бөөн гацлаа.");
    case DgPeriOutcome::behind:
        return text("Бөөнөөс хол ард агшив — бөөнд хүрсэнгүй.");
    case DgPeriOutcome::arrived:
        return text("Бөөн ходоодонд хүрлээ! Хүндийн хүч биш, булчингийн долгион түлхсэн.");
    }
    return {};
}

}  // namespace zirvel
