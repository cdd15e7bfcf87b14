// Records the API server sends about the learner and the catalogue: progress, the signed-in user
// of a sign-in reply and the profile, friends, teacher exams, catalogue entries, rewards and
// diagrams, the remote configuration and the updater's release record. The first byte picks the
// reader; the rest is a JSON text. Strict readers may throw their data errors; nothing else may
// go wrong.
#include "app/core/json/json_errors.h"
#include "app/core/services/remote_config.h"
#include "app/core/update/windows_updater.h"
#include "app/data/catalogue/catalogue_records.h"
#include "app/data/catalogue/diagram.h"
#include "app/data/catalogue/rewards.h"
#include "app/data/models/app_user.h"
#include "app/data/models/friends.h"
#include "app/data/models/teacher_exam.h"
#include "app/data/models/user_profile.h"
#include "app/data/models/user_progress.h"

#include <QCoreApplication>
#include <boost/json/parse.hpp>
#include <cstdint>
#include <string_view>

using namespace zirvel;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("ZIRVEL_TEST_HARNESS", "1");
    static QCoreApplication app(*argc, *argv);
    return 0;
}

namespace {
void read(int which, const boost::json::value& v)
{
    if (which == 0) {
        (void)RemoteConfig::subjectsOf(v);
        (void)RemoteConfig::eeshSubjectsOf(v);
        (void)WinRelease::tryParse(v);
        (void)Diagram::tryParse(v, QStringLiteral("img"), QStringLiteral("a"));
        return;
    }
    if (!v.is_object())
        return;
    const boost::json::object& o = v.as_object();
    switch (which) {
    case 1:
        (void)UserProgress::fromJson(o);
        break;
    case 2:
        (void)AppUser::fromJson(o);
        (void)UserProfile::fromJson(o);
        break;
    case 3:
        (void)FriendsSnapshot::fromJson(o);
        break;
    case 4:
        (void)ExamsSnapshot::fromJson(o);
        (void)TeacherExam::fromJson(o);
        break;
    case 5:
        (void)Group::fromJson(o, QStringLiteral("chem"));
        (void)Topic::fromJson(o, QStringLiteral("chem"));
        (void)Activity::fromJson(o);
        (void)Simulator::fromJson(o, QStringLiteral("bio"));
        (void)ActivityContent::fromJson(o);
        break;
    case 6:
        (void)BadgeDef::fromJson(o);
        (void)StickerDef::fromJson(o);
        break;
    default:
        service(remoteConfigProvider).applyAnswer(o);
        break;
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    boost::system::error_code ec;
    const boost::json::value v = boost::json::parse(text, ec);
    if (ec)
        return 0;
    try {
        read(data[0] % 8, v);
    } catch (const DataTypeError&) {
    } catch (const DataFormatError&) {
    }
    return 0;
}
