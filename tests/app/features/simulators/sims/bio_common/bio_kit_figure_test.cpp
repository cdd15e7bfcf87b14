// The human figure parts where the body simulators rely on more than the tables: two distinct
// outlines per figure with one contour, the joints the segments are posed about, the joint cap
// filled but never inked, and the standing figure's narrowed shadow under its feet.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_figure.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel::bio;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;

namespace {

template <typename Draw> std::vector<PaintRecord> recorded(Draw draw)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        draw(p);
    }
    return device.records();
}

TEST(BioKitHumanParts, ClipAndSilhouetteAreTwoObjectsOfOneContour)
{
    using Getter = const QPainterPath& (*)();
    const std::pair<Getter, Getter> figures[] = {
        {bhHeadFrontClip, bhHeadFrontSil},
        {bhTorsoClip, bhTorsoSil},
        {bhHeadSideClip, bhHeadSideSil},
        {bhFigureClip, bhFigureSil},
        {bhRunTrunkClip, bhRunTrunkSil},
        {bhSegUpperarmClip, bhSegUpperarmSil},
        {bhSegForearmFistClip, bhSegForearmFistSil},
        {bhSegThighClip, bhSegThighSil},
        {bhSegShinClip, bhSegShinSil},
        {bhHandPressClip, bhHandPressSil},
        {bhForearmPalmClip, bhForearmPalmSil},
    };
    for (const auto& [clip, sil] : figures) {
        EXPECT_EQ(&clip(), &clip());
        EXPECT_EQ(&sil(), &sil());
        EXPECT_NE(&clip(), &sil());
        EXPECT_EQ(clip(), sil());
        EXPECT_FALSE(sil().isEmpty());
    }
}

TEST(BioKitHumanParts, SegmentsHangFromTheirJointsToTheirLengths)
{
    struct Row {
        const char* name;
        const QPainterPath& (*sil)();
        double cap;     // joint cap radius
        double bottom;  // drawn extent below the joint
        QPointF joint;  // the next joint, where callers pose the next segment
    };
    for (const Row& row : {Row{"upper arm", bhSegUpperarmSil, 9, 49.6, {0, 44}},
                           Row{"thigh", bhSegThighSil, 11.5, 66.5, {0, 59}},
                           Row{"forearm", bhSegForearmFistSil, 5.6, 53.6, {0, 44}},
                           Row{"shin", bhSegShinSil, 7.5, 67, {0, 59}}}) {
        SCOPED_TRACE(row.name);
        const QRectF box = row.sil().boundingRect();
        EXPECT_NEAR(box.top(), -row.cap, 1e-9);
        EXPECT_NEAR(box.bottom(), row.bottom, 1e-9);
        EXPECT_TRUE(row.sil().contains(QPointF(0, 0)));
        EXPECT_TRUE(row.sil().contains(row.joint));
    }
}

TEST(BioKitHumanParts, UpperArmFillsItsJointCapButInksNoSeam)
{
    const auto records = recorded([](QPainter& p) { paintBhSegUpperarm(p, BioKitLook()); });
    ASSERT_EQ(records.size(), 5u);
    // Filled and sheened over the cap, shaded (clipped) and inked below it only.
    EXPECT_EQ(records[0].fillColor().rgba(), kBhBody);
    EXPECT_DOUBLE_EQ(records[0].path.boundingRect().top(), -9);
    EXPECT_DOUBLE_EQ(records[2].path.boundingRect().top(), -9);
    EXPECT_TRUE(records[1].clipped);
    EXPECT_GE(records[1].path.boundingRect().top(), 0);
    EXPECT_GE(records[4].path.boundingRect().top(), 0);
    EXPECT_EQ(records[4].strokeColor().rgba(), kBkInk);
}

TEST(BioKitHumanParts, StandingFigureStandsOnItsNarrowedShadow)
{
    const auto records = recorded([](QPainter& p) { paintBhFigure(p, BioKitLook(), 0xFFE3EBF2); });
    ASSERT_FALSE(records.empty());
    const PaintRecord& shadow = records.front();
    EXPECT_EQ(shadow.kind, PaintRecord::Kind::Ellipse);
    // The ±64 × (−4 … 8) ground shadow squeezed by (0.36, 0.9) to x ±23.04, y −3.6 … 7.2: the
    // unit ellipse scaled to its half-size plus two blur widths (4) of soft edge.
    EXPECT_EQ(shadow.transform, QTransform(72 * 0.36, 0, 0, 14 * 0.9, 0, 2 * 0.9));
    EXPECT_EQ(records.at(1).fillColor().rgba(), 0xFFE3EBF2u);
}

}  // namespace
