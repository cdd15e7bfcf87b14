#include "app/features/simulators/sims/organic_mechanism/view/om_scene_painter.h"

#include "app/features/simulators/sims/organic/view/org_paint.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace zirvel;
using namespace zirvel::om;
namespace ui = platform::ui;

namespace {

std::shared_ptr<const OmFrame> stepFrame(QStringList chips = {})
{
    OmReaction r;
    r.type = QStringLiteral("халах");
    OmStep step;
    step.structures = {QStringLiteral("[CH4]"), QStringLiteral("ClCl")};
    step.broken = {{0, 1}};
    step.formed = {{0, 5}};
    step.arrows = {{0, 5, 1, 0.4}};
    step.marks = {{5, QStringLiteral("δ−")}};
    r.steps = {step};
    auto frame = std::make_shared<OmFrame>(omFrames(r)[1]);
    frame->chips = std::move(chips);
    return frame;
}

std::vector<ui::PaintRecord> recorded(const std::function<void(QPainter&)>& draw)
{
    ui::RecordingDevice device(QSize(1400, 900));
    QPainter p(&device);
    draw(p);
    p.end();
    return device.records();
}

std::vector<QRect> shapeBounds(const std::vector<ui::PaintRecord>& records)
{
    std::vector<QRect> out;
    for (const auto& r : records) {
        if (r.kind != ui::PaintRecord::Kind::Text || !r.text.startsWith(QStringLiteral("+ ")))
            out.push_back(r.deviceBounds().toAlignedRect());
    }
    return out;
}

}  // namespace

// The molecule fills the canvas less 3 on each side, or the part above the chips' band; the band
// is 18 % of the height and never taller than 26.
TEST(OmScenePainter, TheMoleculeTakesTheAreaAboveTheChips)
{
    struct Case {
        const char* name;
        QSizeF size;
        QStringList chips;
        QRectF molecule;
        QRectF band;
    };
    const Case cases[] = {
        {"no chips", {640, 360}, {}, QRectF(3, 3, 634, 354), {}},
        {"chips, a low canvas", {400, 100}, {QStringLiteral("2[Ag(NH₃)₂]OH")}, QRectF(3, 3, 394, 76),
         QRectF(0, 82, 400, 18)},
        {"chips, a tall canvas", {640, 360}, {QStringLiteral("NaOH"), QStringLiteral("H₂O")},
         QRectF(3, 3, 634, 328), QRectF(0, 334, 640, 26)},
    };
    for (const Case& c : cases) {
        const OmSceneAreas areas = omSceneAreas(c.size, !c.chips.isEmpty());
        EXPECT_EQ(areas.molecule, c.molecule) << c.name;
        EXPECT_EQ(areas.chips, c.band) << c.name;

        const auto frame = stepFrame(c.chips);
        const auto got = recorded([&](QPainter& p) {
            OmScenePainter(frame, org::OrgDrawMode::expanded).paint(p, c.size);
        });
        org::OrgPaintOptions options;
        options.mode = org::OrgDrawMode::expanded;
        options.highlightBreak = frame->broken;
        options.highlightForm = frame->formed;
        options.arrows = frame->arrows;
        options.badges = frame->marks;
        options.maxUnit = 68;
        options.minUnit = 5;
        const auto want = recorded([&](QPainter& p) {
            p.setRenderHint(QPainter::Antialiasing);
            org::paintOrgMol(p, c.molecule, frame->mol, options);
        });
        EXPECT_EQ(shapeBounds(got), shapeBounds(want)) << c.name;

        std::vector<const ui::PaintRecord*> lines;
        for (const auto& r : got) {
            if (r.kind == ui::PaintRecord::Kind::Text && r.text.startsWith(QStringLiteral("+ ")))
                lines.push_back(&r);
        }
        if (c.chips.isEmpty()) {
            EXPECT_TRUE(lines.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0]->text, QStringLiteral("+ ") + c.chips.join(QStringLiteral("  +  "))) << c.name;
        EXPECT_EQ(lines[0]->fillColor(),
                  QColor::fromRgba(0xFF4F3E38))
            << c.name;
        EXPECT_TRUE(c.band.contains(lines[0]->deviceBounds().center())) << c.name;
    }
}

TEST(OmScenePainter, DrawsNothingOnATinyCanvasAndRepaintsOnAnotherFrameOrMode)
{
    const auto frame = stepFrame();
    for (const QSizeF size : {QSizeF(4, 300), QSizeF(300, 4), QSizeF(0, 0)}) {
        EXPECT_TRUE(recorded([&](QPainter& p) {
                        OmScenePainter(frame, org::OrgDrawMode::skeletal).paint(p, size);
                    }).empty())
            << size.width() << "x" << size.height();
    }
    const OmScenePainter shown(frame, org::OrgDrawMode::skeletal);
    EXPECT_FALSE(OmScenePainter(frame, org::OrgDrawMode::skeletal).shouldRepaint(shown));
    EXPECT_TRUE(OmScenePainter(frame, org::OrgDrawMode::condensed).shouldRepaint(shown));
    // The same content in another frame object is another frame.
    EXPECT_TRUE(OmScenePainter(std::make_shared<OmFrame>(*frame), org::OrgDrawMode::skeletal)
                    .shouldRepaint(shown));
}
