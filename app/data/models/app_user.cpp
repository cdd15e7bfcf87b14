#include "app/data/models/app_user.h"

#include "app/core/json/json_fields.h"
#include "platform/time/clock.h"

#include <boost/json/array.hpp>

namespace zirvel {

namespace json = boost::json;
using namespace jsonf;

QString wireName(SignupRole role)
{
    return role == SignupRole::teacher ? QStringLiteral("teacher") : QStringLiteral("student");
}

QString wireName(AgeBand band)
{
    switch (band) {
    case AgeBand::under13:
        return QStringLiteral("under13");
    case AgeBand::teen:
        return QStringLiteral("teen");
    case AgeBand::adult:
        break;
    }
    return QStringLiteral("adult");
}

std::optional<SignupRole> signupRoleFromWire(const json::value* v)
{
    if (!v || !v->is_string())
        return std::nullopt;
    if (v->as_string() == "teacher")
        return SignupRole::teacher;
    if (v->as_string() == "student")
        return SignupRole::student;
    return std::nullopt;
}

std::optional<AgeBand> ageBandFromWire(const json::value* v)
{
    if (!v || !v->is_string())
        return std::nullopt;
    for (AgeBand band : {AgeBand::under13, AgeBand::teen, AgeBand::adult})
        if (text(v->as_string()) == wireName(band))
            return band;
    return std::nullopt;
}

std::optional<AgeBand> ageBandFor(std::optional<int> birthYear)
{
    if (!birthYear)
        return std::nullopt;
    const int age = platform::time::now().toLocalTime().date().year() - *birthYear;
    if (age < 13)
        return AgeBand::under13;
    if (age > 17)
        return AgeBand::adult;
    return AgeBand::teen;
}

namespace {
QStringList stringItems(const json::value* v)
{
    QStringList out;
    if (v && v->is_array())
        for (const json::value& item : v->as_array())
            if (item.is_string())
                out.push_back(text(item.as_string()));
    return out;
}
}  // namespace

AppUser AppUser::fromJson(const json::object& map)
{
    AppUser u;
    u.id = strict::requiredString(map, "_id");
    u.email = strict::requiredString(map, "email");
    u.name = strict::optString(map, "name");
    u.avatarUrl = strict::optString(map, "avatarUrl");
    u.heardFrom = strict::optString(map, "heardFrom");
    u.signupRole = signupRoleFromWire(map.if_contains("signupRole"));
    if (const json::value* y = present(map, "birthYear"); y && isNumber(*y))
        u.birthYear = truncated(*y);
    u.ageBand = ageBandFromWire(map.if_contains("ageBand"));
    u.ageRestricted = strict::optBool(map, "ageRestricted");
    u.country = strict::optString(map, "country");
    u.countryOverride = strict::optString(map, "countryOverride");
    u.localeOverride = strict::optString(map, "localeOverride");
    u.hasPassword = strict::optBool(map, "hasPassword").value_or(true);
    u.linkedProviders = stringItems(map.if_contains("linkedProviders"));
    const json::value* change = map.if_contains("canChangeName");
    u.canChangeName = change && change->is_bool() && change->as_bool();
    u.betaSubjects = stringItems(map.if_contains("betaSubjects"));
    return u;
}

json::object AppUser::toCacheJson() const
{
    json::object o;
    const auto put = [&](const char* key, const std::optional<QString>& value) {
        if (value)
            o[key] = jstr(*value);
    };
    o["_id"] = jstr(id);
    o["email"] = jstr(email);
    put("name", name);
    put("avatarUrl", avatarUrl);
    o["hasPassword"] = hasPassword;
    o["linkedProviders"] = jstrList(linkedProviders);
    o["canChangeName"] = canChangeName;
    put("heardFrom", heardFrom);
    if (signupRole)
        o["signupRole"] = jstr(wireName(*signupRole));
    if (birthYear)
        o["birthYear"] = *birthYear;
    if (ageBand)
        o["ageBand"] = jstr(wireName(*ageBand));
    if (ageRestricted)
        o["ageRestricted"] = *ageRestricted;
    put("country", country);
    put("countryOverride", countryOverride);
    put("localeOverride", localeOverride);
    if (!betaSubjects.isEmpty())
        o["betaSubjects"] = jstrList(betaSubjects);
    return o;
}

std::optional<AgeBand> AppUser::effectiveAgeBand() const
{
    return ageBand ? ageBand : ageBandFor(birthYear);
}

bool AppUser::isUnder13() const
{
    return effectiveAgeBand() == AgeBand::under13;
}

bool AppUser::isAgeRestricted() const
{
    return ageRestricted.value_or(isUnder13());
}

}  // namespace zirvel
