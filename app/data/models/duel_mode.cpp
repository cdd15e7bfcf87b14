#include "app/data/models/duel_mode.h"

#include "app/core/format/number_text.h"
#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"

#include <utility>

namespace zirvel {

namespace {

struct ModeRow {
    DuelMode::Value mode;
    const char16_t* wire;
    const char16_t* title;
    const char16_t* subtitle;
    const char16_t* emoji;
    QRgb color;
    const char16_t* picture;
    bool isNew;
    int durationSec;
};

// Declaration order; fromWire takes the first match.
constexpr ModeRow kModes[] = {
    {DuelMode::elementName, u"element_name", u"Элемент таах", u"Тэмдэг ⇄ нэр", u"⚛\uFE0F", 0xFF8E5CD4,
     nullptr, false, 60},
    {DuelMode::quizBlitz, u"quiz_blitz", u"Хурдан квиз", u"Хичээлийн асуултууд", u"⚡\uFE0F", 0xFFE97A2B,
     nullptr, false, 60},
    {DuelMode::compare, u"compare", u"Аль нь их вэ?", u"Дугаар ба масс", u"⚖\uFE0F", 0xFF0D9D88, nullptr,
     false, 60},
    {DuelMode::rps, u"rps", u"Хайч чулуу даавуу", u"10 раунд", u"✂", 0xFFE95A8F, nullptr, false,
     60},
    {DuelMode::guessWho, u"guess_who", u"Намайг таа", u"2 минут · ээлжээр", u"🕵️", 0xFF3D84C6,
     u"pic:detective", false, 120},
    {DuelMode::puzzle, u"puzzle", u"Эвлүүлэг", u"3×3 уралдаан", u"🧩", 0xFF4F9E53, nullptr, false,
     60},
    {DuelMode::riddle, u"riddle", u"Оньсого", u"2 минут", u"❓", 0xFFF0662B, nullptr, false, 120},
    {DuelMode::periodic, u"periodic", u"Үелэх хүснэгт", u"Элементийг нүдэнд нь ол", u"🧪",
     0xFF4DAEE5, u"pic:periodic-table", false, 60},
    {DuelMode::tug, u"tug", u"Олс таталт", u"Түрүүлж зөв хариул", u"💪", 0xFFD94B3D, u"pic:rope",
     false, 90},
    {DuelMode::memory, u"memory", u"Хос олох", u"Ээлжээр · картаа сана", u"🃏", 0xFFEAB308,
     u"pic:element-cards", false, 150},
    {DuelMode::sort, u"sort", u"Ангилах", u"Зөв сав руу шид", u"🗂️", 0xFF1A936F,
     u"pic:recycle-bins", false, 60},
    {DuelMode::hotcold, u"hotcold", u"Халуун, хүйтэн", u"Нууц элементийг ол", u"🌡️",
     0xFFE05A24, u"equip:thermometer", true, 90},
    {DuelMode::xo, u"xo", u"X ба O", u"Гурвыг дараалуул", u"⭕", 0xFF8E5CD4, u"pic:tic-tac-toe",
     true, 120},
    {DuelMode::numbers, u"numbers", u"Тооны тулаан", u"Тоогоо бичээд түрүүл", u"🔢", 0xFFE97A2B,
     u"pic:calculator", true, 75},
    {DuelMode::cards, u"cards", u"Картын тулаан", u"Хүчтэй картаа гарга", u"🎴", 0xFFE95A8F,
     u"pic:card-battle", true, 90},
    {DuelMode::bubbles, u"bubbles", u"Бөмбөлөг хагалах", u"Зөвийг нь хагал", u"🎈", 0xFF4DAEE5,
     u"pic:balloon", true, 60},
    {DuelMode::measure, u"measure", u"Яг хэмжээ", u"Цилиндрээр яг хэмж", u"💧", 0xFF0D9D88,
     u"equip:cylinder", true, 100},
    {DuelMode::eesh, u"eesh", u"ЭЕШ дуэль", u"Эх цаасны даалгавар", u"✍", 0xFFE95A8F, nullptr, true,
     240},
};
static_assert(std::size(kModes) == DuelMode::count);

const ModeRow& row(DuelMode mode)
{
    return kModes[int(DuelMode::Value(mode))];
}

}  // namespace

std::optional<DuelMode> DuelMode::fromWire(QStringView wire)
{
    for (const ModeRow& r : kModes)
        if (wire == QStringView(r.wire))
            return r.mode;
    return std::nullopt;
}

const std::array<DuelMode, DuelMode::count>& DuelMode::all()
{
    static const auto modes = []<std::size_t... I>(std::index_sequence<I...>)
    {
        return std::array<DuelMode, count>{DuelMode(kModes[I].mode)...};
    }
    (std::make_index_sequence<count>());
    return modes;
}

QString DuelMode::wire() const
{
    return QString::fromUtf16(row(*this).wire);
}

QString DuelMode::title() const
{
    return QString::fromUtf16(row(*this).title);
}

QString DuelMode::subtitle() const
{
    return QString::fromUtf16(row(*this).subtitle);
}

QString DuelMode::emoji() const
{
    return QString::fromUtf16(row(*this).emoji);
}

QColor DuelMode::color() const
{
    return QColor::fromRgba(row(*this).color);
}

std::optional<QString> DuelMode::picture() const
{
    if (!row(*this).picture)
        return std::nullopt;
    return QString::fromUtf16(row(*this).picture);
}

bool DuelMode::isNew() const
{
    return row(*this).isNew;
}

int DuelMode::durationSec() const
{
    return row(*this).durationSec;
}

QString DuelMode::durationLabel() const
{
    // Rock-paper-scissors is played by rounds, not against the clock.
    if (m_value == rps)
        return trCount(QStringLiteral("{0} раунд"), 10);
    const int sec = durationSec();
    if (sec <= 100)
        return trArgs(QStringLiteral("{0} с"), {QString::number(sec)});
    const QString minutes =
        sec % 60 == 0 ? QString::number(sec / 60) : numTextMnPoint(sec / 60.0, 1);
    return trArgs(QStringLiteral("{0} мин"), {minutes});
}

QString duelSubjectOf(const std::optional<QString>& subject)
{
    return subject && *subject == QLatin1String("bio") ? QStringLiteral("bio")
                                                       : QStringLiteral("chem");
}

}  // namespace zirvel
