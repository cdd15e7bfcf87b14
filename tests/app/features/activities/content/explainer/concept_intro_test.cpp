#include "app/core/icons/emoji_icon.h"
#include "app/core/widgets/decorated_box.h"
#include "app/features/activities/content/kit/activity_feedback.h"
#include "app/features/activities/content/explainer/concept_intro.h"
#include "app/features/activities/content/intro_video.h"
#include "platform/state/providers.h"
#include "platform/time/async.h"

#include "support/test_env.h"

#include <QCoreApplication>
#include <boost/json/parse.hpp>
#include <gtest/gtest.h>

namespace zirvel {
namespace {

namespace json = boost::json;
using namespace std::chrono_literals;

ConceptIntroContent read(const char* data)
{
    return conceptIntroContent(QStringLiteral("Атом"), json::parse(data).as_object());
}

TEST(ConceptIntroContentTest, PointsBecomeStepsWithDefaults)
{
    const ConceptIntroContent none = read(R"({})");
    ASSERT_EQ(none.steps.size(), 1u);
    EXPECT_EQ(none.steps[0].caption, QStringLiteral("Атом"));
    EXPECT_EQ(none.steps[0].label, QStringLiteral("Танилцуулга"));
    EXPECT_EQ(none.steps[0].color, 0xFF8E5CD4u);
    EXPECT_EQ(none.emoji, QString::fromUtf8("🧪"));
    EXPECT_FALSE(none.iconAsset);

    const ConceptIntroContent six =
        read(R"({"emoji":"⚛️","iconAsset":"atom","points":[{"caption":"a","label":"A"},3,"x",)"
             R"({"caption":"b"},{},{},{},{"caption":"f"}]})");
    ASSERT_EQ(six.steps.size(), 6u);
    EXPECT_EQ(six.steps[0].label, QStringLiteral("A"));
    EXPECT_EQ(six.steps[1].label, QStringLiteral("Танилцуулга"));
    EXPECT_EQ(six.steps[1].color, 0xFF3D84C6u);
    EXPECT_EQ(six.steps[5].caption, QStringLiteral("f"));
    EXPECT_EQ(six.steps[5].color, six.steps[0].color);
    EXPECT_EQ(six.emoji, QString::fromUtf8("⚛️"));
    EXPECT_EQ(six.iconAsset, QStringLiteral("atom"));
}

TEST(ConceptIntroContentTest, AnIconOrPointsOfTheWrongShapeCountAsAbsent)
{
    const ConceptIntroContent odd = read(R"({"iconAsset":5,"points":{"caption":"a"},"emoji":""})");
    EXPECT_FALSE(odd.iconAsset);
    EXPECT_EQ(odd.steps.size(), 1u);
    EXPECT_EQ(odd.emoji, QString::fromUtf8("🧪"));
}

class ConceptIntroVideosTest : public ::testing::Test {
protected:
    ConceptIntroVideosTest() { registerActivityKits(); }
    ~ConceptIntroVideosTest() override { delete frame; }

    ExplainerFrame* open(std::chrono::milliseconds listLate)
    {
        using namespace platform::state;
        IntroVideoMap map;
        // Not fetched: only http and https addresses are downloaded.
        map.insert(QStringLiteral("act-intro"),
                   {QStringLiteral("ftp://x/a.mp4"), QStringLiteral("ftp://x/b.mp4")});
        container = std::make_unique<ProviderContainer>(std::vector<Override>{
            introVideosProvider.overrideWith([map, listLate](Ref&) -> QCoro::Task<IntroVideoMap> {
                if (listLate > 0ms)
                    co_await platform::time::sleepFor(listLate);
                co_return map;
            })});
        content = ActivityContent{
            QStringLiteral("concept_intro"),
            json::parse(R"({"title":"T","points":[{"caption":"a"},{"caption":"b"},{"caption":"c"}]})")
                .as_object()};
        ActivityBuildRequest request{QStringLiteral("act-intro"), {false, false, {}}, content, {}};
        request.container = container.get();
        frame = qobject_cast<ExplainerFrame*>(buildActivityContent(request));
        frame->resize(1280, 720);
        settle(50);
        return frame;
    }
    void settle(int ms)
    {
        for (int i = 0; i < ms; i += 10) {
            time.advanceMs(10);
            QCoreApplication::processEvents();
        }
    }
    test_support::TestEnv env;
    platform::time::FakeTime& time = env.fakeTime();
    std::unique_ptr<platform::state::ProviderContainer> container;
    ActivityContent content;
    ExplainerFrame* frame = nullptr;
};

TEST_F(ConceptIntroVideosTest, VideosPairWithTheFirstStepsAndEachStepWaitsLonger)
{
    ExplainerFrame* f = open(0ms);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(qobject_cast<IntroVideo*>(f->picture()), nullptr);
    EXPECT_EQ(f->flow().autoDuration(), kConceptIntroVideoWait);
    f->flow().next();
    EXPECT_NE(qobject_cast<IntroVideo*>(f->picture()), nullptr);
    f->flow().next();
    EXPECT_NE(qobject_cast<ConceptVisual*>(f->picture()), nullptr);
    EXPECT_EQ(qobject_cast<ConceptVisual*>(f->picture())->color(), 0xFFE95A8Fu);
}

TEST_F(ConceptIntroVideosTest, ALateListLengthensTheWaitFromTheNextStepOn)
{
    ExplainerFrame* f = open(1000ms);
    EXPECT_NE(qobject_cast<ConceptVisual*>(f->picture()), nullptr);
    settle(1100);
    EXPECT_NE(qobject_cast<IntroVideo*>(f->picture()), nullptr);
    // The first wait keeps its 5200 ms; the second takes 13 s.
    settle(4100);
    EXPECT_EQ(f->step(), 1);
    settle(12900);
    EXPECT_EQ(f->step(), 1);
    settle(200);
    EXPECT_EQ(f->step(), 2);
}

// The success pill at the end of an explainer leaves the step's tag in sight, in a large window
// and in the smallest one.
TEST_F(ConceptIntroVideosTest, TheSuccessPillLeavesTheStepsTagInSight)
{
    for (const QSizeF size : {QSizeF(1280, 720), QSizeF(854, 480)}) {
        SCOPED_TRACE(size.width());
        delete frame;
        ExplainerFrame* f = open(0ms);
        ASSERT_NE(f, nullptr);
        f->resize(size);
        f->flow().next();
        f->flow().next();
        f->flow().pressDone();
        settle(400);
        ASSERT_EQ(f->banner()->state(), FeedbackState::correct);
        const QGraphicsWidget* tag = nullptr;
        for (QGraphicsItem* child : f->captionCard()->childItems())
            if (auto* box = qobject_cast<DecoratedBox*>(child->toGraphicsObject()))
                tag = box;
        ASSERT_TRUE(tag);
        const QRectF pill = f->banner()->sceneBoundingRect();
        EXPECT_FALSE(pill.intersects(tag->sceneBoundingRect()))
            << pill.top() << "–" << pill.bottom() << " over the tag at " << tag->sceneBoundingRect().top();
        EXPECT_GE(pill.top(), 0);
    }
}

}  // namespace
}  // namespace zirvel
