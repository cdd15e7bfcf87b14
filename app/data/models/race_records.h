#pragma once
// The records that dice race messages carry, and the race's board themes and tile types. Strict
// readers: a present value of the wrong type throws DataTypeError; numbers are cut to integers.
#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <boost/json/object.hpp>
#include <optional>
#include <vector>

namespace zirvel {

class RaceTheme {
public:
    enum Value : int { lab, volcano, space };
    static constexpr int count = space + 1;

    constexpr RaceTheme(Value v)
        : m_value(v)
    {
    }
    constexpr operator Value() const { return m_value; }

    // Lab for a missing or unknown name.
    static RaceTheme fromWire(std::optional<QStringView> wire);

    QString wire() const;
    QString title() const;  // source text
    QString emoji() const;
    QColor top() const;
    QColor bottom() const;
    QColor track() const;
    QString backgroundPath() const;

private:
    Value m_value;
};

class RaceTileType {
public:
    enum Value : int {
        normal,
        back,
        forward,
        skip,
        again,
        swap,
        pull,
        push,
        disaster,
        rocket,
        curse,
        question,
        finish,
    };
    static constexpr int count = finish + 1;

    constexpr RaceTileType(Value v)
        : m_value(v)
    {
    }
    constexpr operator Value() const { return m_value; }

    // Normal for a missing or unknown name.
    static RaceTileType fromWire(std::optional<QStringView> wire);

    QString wire() const;
    QString title() const;  // source text; empty for a normal tile
    std::optional<QString> emoji() const;
    QColor color() const;

private:
    Value m_value;
};

struct RaceTile {
    RaceTileType type = RaceTileType::normal;
    static RaceTile fromJson(const boost::json::object& map);
};

struct RacePlayer {
    QString id;
    QString name;
    std::optional<QString> avatarUrl;
    bool isBot = false;
    int pos = 1;
    bool skip = false;
    bool rocket = false;
    bool curse = false;
    bool connected = true;
    bool left = false;

    static RacePlayer fromJson(const boost::json::object& map);

    struct Changes {
        std::optional<int> pos = std::nullopt;
        std::optional<bool> skip = std::nullopt;
        std::optional<bool> rocket = std::nullopt;
        std::optional<bool> curse = std::nullopt;
        std::optional<bool> connected = std::nullopt;
        std::optional<bool> left = std::nullopt;
    };
    RacePlayer copyWith(const Changes& changes) const;
};

struct RaceRoll {
    int turnSeq = 0;
    QString userId;
    int face = 1;
    int mult = 1;
    int dir = 1;
    bool overshoot = false;
    bool autoRoll = false;  // key `auto`

    static RaceRoll fromJson(const boost::json::object& map);
};

struct RaceInvite {
    QString inviteId;
    QString roomId;
    QString name;  // the inviter
    int goal = 50;
    RaceTheme theme = RaceTheme::lab;

    static RaceInvite fromJson(const boost::json::object& map);
};

struct RaceRankEntry {
    QString id;
    QString name;
    int pos = 1;
    int place = 0;
    bool left = false;

    static RaceRankEntry fromJson(const boost::json::object& map);
};

// Filled by the race controller from race:question.
struct RaceQuestion {
    QString userId;
    QString q;
    QStringList options;
    QDateTime deadline;
};

// Filled by the race controller from race:choose.
struct RaceChoice {
    struct Option {
        QString id;
        QString name;
        int pos = 1;
    };
    QString byUserId;
    QString action = QStringLiteral("push");  // "swap" or "push"
    std::vector<Option> options;
    QDateTime deadline;
};

}  // namespace zirvel
