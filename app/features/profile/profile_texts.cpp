#include "app/features/profile/profile_texts.h"

#include "app/core/l10n/l10n_count.h"
#include "app/core/l10n/l10n_string.h"
#include "app/core/widgets/exam_attempt.h"

namespace zirvel {

QString profileShownName(const AppUser& user)
{
    if (user.name && !user.name->isEmpty())
        return *user.name;
    const qsizetype at = user.email.indexOf(QLatin1Char('@'));
    return at < 0 ? user.email : user.email.left(at);
}

QString profileAvatarSeed(const AppUser& user)
{
    return user.name && !user.name->isEmpty() ? *user.name : user.email;
}

std::optional<TestProgressTexts> testProgressTexts(const std::vector<TopicTestResult>& results)
{
    if (results.empty())
        return std::nullopt;
    int both = 0, firstOnly = 0, finalOnly = 0;
    for (const TopicTestResult& r : results) {
        if (r.pre && r.post)
            ++both;
        else if (r.pre)
            ++firstOnly;
        else if (r.post)
            ++finalOnly;
    }
    const std::optional<int> average = averageTopicTestDelta(results);
    TestProgressTexts out;
    if (average) {
        out.title = trArgs(QStringLiteral("Сорилын ахиц: дунджаар {0}"), {deltaLabel(*average)});
        out.line = trArgs(QStringLiteral("{0} сэдэвт эхний/эцсийн сорилоо өгсөн"),
                          {QString::number(both)});
        return out;
    }
    out.title = tr(QStringLiteral("Сорилын ахиц"));
    if (firstOnly >= 1 && finalOnly == 0)
        out.line = trCount(QStringLiteral("Эхний сорил өгсөн: {0} сэдэв · дуусгаад дахин өгөөрэй"),
                           firstOnly);
    else if (firstOnly == 0 && finalOnly >= 1)
        out.line = trCount(QStringLiteral("Эцсийн сорил өгсөн: {0} сэдэв · дараагийн сэдвээ эхний "
                                          "сорилоор эхлээрэй"),
                           finalOnly);
    else
        out.line = trArgs(QStringLiteral("Эхний сорил {0}, эцсийн сорил {1} сэдэвт · дуусгаад "
                                         "дахин өгөөрэй"),
                          {QString::number(firstOnly), QString::number(finalOnly)});
    return out;
}

std::vector<LoginProviderRow> loginProviderRows(const QStringList& linkedProviders)
{
    std::vector<LoginProviderRow> out;
    for (SocialProvider p :
         {SocialProvider::facebook, SocialProvider::google, SocialProvider::apple}) {
        const bool linked = linkedProviders.contains(wireName(p));
        if (linked || p == SocialProvider::google)
            out.push_back({p, linked});
    }
    return out;
}

}  // namespace zirvel
