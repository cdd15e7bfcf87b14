#include "app/data/models/race_records.h"

#include "app/core/json/json_fields.h"
#include "app/core/l10n/l10n_string.h"

namespace zirvel {

namespace json = boost::json;
using namespace jsonf::strict;

namespace {

struct ThemeRow {
    RaceTheme::Value theme;
    const char16_t* wire;
    const char16_t* title;
    const char16_t* emoji;
    QRgb top;
    QRgb bottom;
    QRgb track;
};

constexpr ThemeRow kThemes[] = {
    {RaceTheme::lab, u"lab", u"Лаборатори", u"🧪", 0xFFFFF1DD, 0xFFFFD9A8, 0xFFFFB566},
    {RaceTheme::volcano, u"volcano", u"Галт уул", u"🌋", 0xFFFFE3D1, 0xFFFFB199, 0xFFE86A4A},
    {RaceTheme::space, u"space", u"Сансар", u"🪐", 0xFF2B2B55, 0xFF1C1C3A, 0xFF6C63D2},
};
static_assert(std::size(kThemes) == RaceTheme::count);

struct TileRow {
    RaceTileType::Value type;
    const char16_t* wire;
    const char16_t* title;
    const char16_t* emoji;
    QRgb color;
};

constexpr TileRow kTiles[] = {
    {RaceTileType::normal, u"normal", u"", u"", 0xFFFFFFFF},
    {RaceTileType::back, u"back", u"Хүчил асгарлаа", u"🧪", 0xFFD94B3D},
    {RaceTileType::forward, u"forward", u"Катализатор", u"⚗️", 0xFF1A936F},
    {RaceTileType::skip, u"skip", u"Шингэн азот", u"❄️", 0xFF3D84C6},
    {RaceTileType::again, u"again", u"Экзотерм урвал", u"🔥", 0xFFE97A2B},
    {RaceTileType::swap, u"swap", u"Ион солилцоо", u"🔄", 0xFFE95A8F},
    {RaceTileType::pull, u"pull", u"Соронз", u"🧲", 0xFF0D9D88},
    {RaceTileType::push, u"push", u"Цэнэгийн түлхэлт", u"⚡", 0xFFEAB308},
    {RaceTileType::disaster, u"disaster", u"Их дэлбэрэлт", u"💥", 0xFFE05A24},
    {RaceTileType::rocket, u"rocket", u"Пуужингийн түлш", u"🚀", 0xFF8E5CD4},
    {RaceTileType::curse, u"curse", u"Цацраг туяа", u"☢️", 0xFF4F9E53},
    {RaceTileType::question, u"question", u"Асуулт", u"❓", 0xFFFFD166},
    {RaceTileType::finish, u"finish", u"Бариа", u"🏁", 0xFF2A1F1D},
};
static_assert(std::size(kTiles) == RaceTileType::count);

QString playerWord()
{
    return tr(QStringLiteral("Тоглогч"));
}

}  // namespace

RaceTheme RaceTheme::fromWire(std::optional<QStringView> wire)
{
    if (wire)
        for (const ThemeRow& r : kThemes)
            if (*wire == QStringView(r.wire))
                return r.theme;
    return lab;
}

QString RaceTheme::wire() const
{
    return QString::fromUtf16(kThemes[m_value].wire);
}

QString RaceTheme::title() const
{
    return QString::fromUtf16(kThemes[m_value].title);
}

QString RaceTheme::emoji() const
{
    return QString::fromUtf16(kThemes[m_value].emoji);
}

QColor RaceTheme::top() const
{
    return QColor::fromRgba(kThemes[m_value].top);
}

QColor RaceTheme::bottom() const
{
    return QColor::fromRgba(kThemes[m_value].bottom);
}

QColor RaceTheme::track() const
{
    return QColor::fromRgba(kThemes[m_value].track);
}

QString RaceTheme::backgroundPath() const
{
    return QStringLiteral("assets/images/race/bg-") + wire() + QStringLiteral(".jpg");
}

RaceTileType RaceTileType::fromWire(std::optional<QStringView> wire)
{
    if (wire)
        for (const TileRow& r : kTiles)
            if (*wire == QStringView(r.wire))
                return r.type;
    return normal;
}

QString RaceTileType::wire() const
{
    return QString::fromUtf16(kTiles[m_value].wire);
}

QString RaceTileType::title() const
{
    return QString::fromUtf16(kTiles[m_value].title);
}

std::optional<QString> RaceTileType::emoji() const
{
    const QString e = QString::fromUtf16(kTiles[m_value].emoji);
    if (e.isEmpty())
        return std::nullopt;
    return e;
}

QColor RaceTileType::color() const
{
    return QColor::fromRgba(kTiles[m_value].color);
}

RaceTile RaceTile::fromJson(const json::object& map)
{
    (void)optInt(map, "n");
    const auto t = optString(map, "t");
    return {RaceTileType::fromWire(t ? std::optional<QStringView>(*t) : std::nullopt)};
}

RacePlayer RacePlayer::fromJson(const json::object& map)
{
    RacePlayer out;
    out.id = optString(map, "id").value_or(QString());
    out.name = optString(map, "name").value_or(playerWord());
    out.avatarUrl = optString(map, "avatarUrl");
    out.isBot = optBool(map, "isBot").value_or(false);
    out.pos = intOr(map, "pos", 1);
    out.skip = optBool(map, "skip").value_or(false);
    out.rocket = optBool(map, "rocket").value_or(false);
    out.curse = optBool(map, "curse").value_or(false);
    out.connected = optBool(map, "connected").value_or(true);
    out.left = optBool(map, "left").value_or(false);
    return out;
}

RacePlayer RacePlayer::copyWith(const Changes& changes) const
{
    RacePlayer out = *this;
    out.pos = changes.pos.value_or(pos);
    out.skip = changes.skip.value_or(skip);
    out.rocket = changes.rocket.value_or(rocket);
    out.curse = changes.curse.value_or(curse);
    out.connected = changes.connected.value_or(connected);
    out.left = changes.left.value_or(left);
    return out;
}

RaceRoll RaceRoll::fromJson(const json::object& map)
{
    for (const char* key : {"steps", "from", "to"})
        (void)optInt(map, key);
    // The tile is checked only when it is an object; anything else is ignored.
    if (const json::value* tile = jsonf::present(map, "tile"); tile && tile->is_object())
        (void)RaceTile::fromJson(tile->as_object());
    RaceRoll out;
    out.turnSeq = intOr(map, "turnSeq", 0);
    out.userId = optString(map, "userId").value_or(QString());
    out.face = intOr(map, "face", 1);
    out.mult = intOr(map, "mult", 1);
    out.dir = intOr(map, "dir", 1);
    out.overshoot = optBool(map, "overshoot").value_or(false);
    out.autoRoll = optBool(map, "auto").value_or(false);
    return out;
}

RaceInvite RaceInvite::fromJson(const json::object& map)
{
    RaceInvite out;
    out.inviteId = optString(map, "inviteId").value_or(QString());
    out.roomId = optString(map, "roomId").value_or(QString());
    const json::object* from = jsonf::strict::optObject(map, "from");
    if (from)
        (void)optString(*from, "id");
    out.name =
        (from ? optString(*from, "name") : std::nullopt).value_or(tr(QStringLiteral("Найз")));
    (void)optInt(map, "expiresAt");
    out.goal = intOr(map, "goal", 50);
    const auto theme = optString(map, "theme");
    out.theme = RaceTheme::fromWire(theme ? std::optional<QStringView>(*theme) : std::nullopt);
    return out;
}

RaceRankEntry RaceRankEntry::fromJson(const json::object& map)
{
    RaceRankEntry out;
    out.id = optString(map, "id").value_or(QString());
    out.name = optString(map, "name").value_or(playerWord());
    out.pos = intOr(map, "pos", 1);
    out.place = intOr(map, "place", 0);
    out.left = optBool(map, "left").value_or(false);
    return out;
}

}  // namespace zirvel
