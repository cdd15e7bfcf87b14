#include "include_rules.h"

#include <gtest/gtest.h>
#include <vector>
#include "zirvel_source_dir.h"

using namespace layering;

namespace {

struct Allowed {
    const char* file;
    const char* include;
};

// Includes that run against the layers. The list is empty and stays so: a wrong include is fixed,
// not listed, and a stale entry fails the test below.
const std::vector<Allowed> kAllowed = {};

bool allowed(const Violation& v)
{
    for (const Allowed& a : kAllowed) {
        if (v.file == QLatin1String(a.file) && v.include == QLatin1String(a.include))
            return true;
    }
    return false;
}

std::string listed(const std::vector<Violation>& violations)
{
    std::string out;
    for (const Violation& v : violations)
        out += "\n  " + v.file.toStdString() + ": #include " + v.include.toStdString() + " ("
               + v.reason.toStdString() + ")";
    return out;
}

const std::vector<Violation>& treeViolations()
{
    static const std::vector<Violation> found =
        checkIncludes(readTree(QStringLiteral(ZIRVEL_SOURCE_DIR)));
    return found;
}

}  // namespace

TEST(LayeringTest, TreeHasNoWrongIncludeBeyondTheKnownOnes)
{
    ASSERT_GT(readTree(QStringLiteral(ZIRVEL_SOURCE_DIR)).size(), 100u) << "no sources found";
    std::vector<Violation> fresh;
    for (const Violation& v : treeViolations()) {
        if (!allowed(v))
            fresh.push_back(v);
    }
    EXPECT_TRUE(fresh.empty()) << "includes against the layers:" << listed(fresh);
}

TEST(LayeringTest, KnownWrongIncludesAreStillThere)
{
    for (const Allowed& a : kAllowed) {
        const Violation v{QLatin1String(a.file), QLatin1String(a.include), {}};
        EXPECT_NE(std::find(treeViolations().begin(), treeViolations().end(), v),
                  treeViolations().end())
            << a.file << " no longer includes " << a.include << " wrongly: drop it from the list";
    }
}

// Small trees, each with the includes the check must report (file and include) or none.
TEST(LayeringTest, FindsWrongIncludes)
{
    const auto src = [](const char* path, const char* text) {
        return Source{QLatin1String(path), QString::fromUtf8(text)};
    };
    const Source colors = src("app/core/theme/colors.h", "#include <QColor>\n");
    const Source record = src("app/data/models/record.h", "#include <QString>\n");
    const Source routes = src("app/shell/routes.h", "#include \"app/core/theme/colors.h\"\n");
    const Source item = src("app/features/lab/view/beaker_item.h", "#include <QGraphicsWidget>\n");
    const Source scene = src("app/features/lab/scene_helper.h",
                             "#include \"app/features/lab/view/beaker_item.h\"\n");
    const Source l10n = src("app/core/l10n/l10n_string.h", "#include <QString>\n");
    struct Case {
        const char* name;
        std::vector<Source> tree;
        std::vector<Violation> expected;
    };
    const std::vector<Case> cases = {
        {"platform includes the app",
         {src("platform/ui/item.cpp", "#include \"app/core/theme/colors.h\"\n"), colors},
         {{"platform/ui/item.cpp", "app/core/theme/colors.h", {}}}},
        {"core includes data",
         {src("app/core/auth/login.h", "  #  include \"app/data/models/record.h\"\n"), record},
         {{"app/core/auth/login.h", "app/data/models/record.h", {}}}},
        {"a relative include into a higher layer",
         {src("app/core/auth/login.cpp", "#include \"../../data/models/record.h\"\n"), record},
         {{"app/core/auth/login.cpp", "../../data/models/record.h", {}}}},
        {"a feature includes the shell's route table",
         {src("app/features/home/splash.cpp", "#include \"app/shell/routes.h\"\n"), routes,
          colors},
         {{"app/features/home/splash.cpp", "app/shell/routes.h", {}}}},
        {"downward includes are fine",
         {src("host/main.cpp", "#include \"app/shell/routes.h\"\n"),
          src("app/state/auth.h", "#include \"app/data/models/record.h\"\n#include <QWidget>\n"),
          routes, colors, record},
         {}},
        {"a model includes QPainter",
         {src("app/features/lab/model/beaker.cpp",
              "#include <QPainter>\n#include <QPainterPath>\n")},
         {{"app/features/lab/model/beaker.cpp", "QPainter", {}}}},
        {"a model includes a scene item header",
         {src("app/features/lab/model/beaker.h", "#include <QGraphicsItem>\n")},
         {{"app/features/lab/model/beaker.h", "QGraphicsItem", {}}}},
        {"a model includes a view",
         {src("app/features/lab/model/beaker.h",
              "#include \"app/features/lab/view/beaker_item.h\"\n"),
          item},
         {{"app/features/lab/model/beaker.h", "app/features/lab/view/beaker_item.h", {}}}},
        {"a model reaches a scene item through another header",
         {src("app/features/lab/model/beaker.h", "#include \"app/features/lab/scene_helper.h\"\n"),
          scene, item},
         {{"app/features/lab/model/beaker.h", "app/features/lab/scene_helper.h", {}}}},
        {"a model's geometry uses QtGui value types",
         {src("app/features/lab/model/path.h",
              "#include <QColor>\n#include <QPainterPath>\n#include <QTransform>\n"
              "#include \"app/core/theme/colors.h\"\n"),
          colors},
         {}},
        {"a model translates outside its text file",
         {src("app/features/lab/model/beaker.cpp", "#include \"app/core/l10n/l10n_string.h\"\n"),
          src("app/features/lab/model/lab_text.h", "#include \"app/core/l10n/l10n_string.h\"\n"),
          l10n},
         {{"app/features/lab/model/beaker.cpp", "app/core/l10n/l10n_string.h", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Violation> found = checkIncludes(c.tree);
        EXPECT_EQ(found, c.expected) << listed(found);
    }
}

TEST(LayeringTest, NamesTheLayerOfAPath)
{
    const std::pair<const char*, int> cases[] = {
        {"platform/ui/scene/screen_host.h", 0}, {"app/core/l10n/l10n_string.h", 1},
        {"app/data/json_fields.h", 2},          {"app/state/auth_controller.h", 3},
        {"app/features/home/home_screen.h", 4}, {"app/routes.cpp", -1},
        {"app/shell/root_view.h", 5},           {"host/main.cpp", 6},
        {"tests/support/test_main.cpp", -1},    {"app/somewhere/else.h", -1},
    };
    for (const auto& [path, layer] : cases)
        EXPECT_EQ(layerOf(QLatin1String(path)), layer) << path;
}
