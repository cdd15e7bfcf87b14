#pragma once
// The signed-in user as the API server describes it.
#include <QString>
#include <QStringList>
#include <boost/json/object.hpp>
#include <optional>

namespace zirvel {

enum class SignupRole { teacher, student };
enum class AgeBand { under13, teen, adult };

QString wireName(SignupRole role);
QString wireName(AgeBand band);
std::optional<SignupRole> signupRoleFromWire(const boost::json::value* v);
std::optional<AgeBand> ageBandFromWire(const boost::json::value* v);

// The band of someone born in that year, by the local calendar year of the clock.
std::optional<AgeBand> ageBandFor(std::optional<int> birthYear);

class AppUser {
public:
    // Strict: throws DataTypeError for a missing or non-string _id or email and for a wrongly
    // typed optional text or flag.
    static AppUser fromJson(const boost::json::object& map);
    // The copy kept in the secure store so the app can start without the server; fromJson reads
    // every field of it back.
    boost::json::object toCacheJson() const;

    std::optional<AgeBand> effectiveAgeBand() const;
    bool isUnder13() const;
    bool isAgeRestricted() const;

    QString id;
    QString email;
    std::optional<QString> name;
    std::optional<QString> avatarUrl;
    std::optional<QString> heardFrom;
    std::optional<SignupRole> signupRole;
    std::optional<int> birthYear;
    std::optional<AgeBand> ageBand;
    std::optional<bool> ageRestricted;
    std::optional<QString> country;
    std::optional<QString> countryOverride;
    std::optional<QString> localeOverride;
    bool hasPassword = true;
    QStringList linkedProviders;
    bool canChangeName = false;
    QStringList betaSubjects;
};

}  // namespace zirvel
