// Every generated figure of the figure files against its table (generated from the figure text):
// the size and given strings of each shape list, the drawing steps call for call, shapes inside
// the figure's frame, and what every figure keeps the same: a look's alpha, ink and ink scale and
// a colour argument reach only their own layers, the painter is left as found, shapes are parsed
// once.
#include "app/features/simulators/sims/bio_common/kit/bio_kit_shape_lists.h"
#include "app/features/simulators/sims/bio_common/kit/bio_kit_soft.h"
#include "app/features/simulators/sims/bio_common/model/bk_shape.h"
#include "app/features/simulators/sims/bio_common/model/bk_shapes.h"
#include "bio_kit_figures.h"
#include "platform/ui/paint/recording_device.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zirvel::bio;
using namespace zirvel::bio::testing;
using platform::ui::PaintRecord;
using platform::ui::RecordingDevice;
using tables::Op;

namespace {

struct Case {
    const tables::FigureFile* file;
    const tables::Figure* figure;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.figure->name;
}

std::vector<Case> everyFigure()
{
    std::vector<Case> out;
    for (const tables::FigureFile* file : figureFiles()) {
        for (const tables::Figure& figure : file->figures)
            out.push_back({file, &figure});
    }
    return out;
}

const BkShapes* listNamed(const char* name)
{
    for (const BkShapes* list : bkEveryShapeList()) {
        if (list->name() == QLatin1String(name))
            return list;
    }
    return nullptr;
}

Params defaults(const tables::Figure& figure)
{
    Params out;
    for (const tables::Param& p : figure.params)
        out[p.name] = p.value;
    return out;
}

const QPainterPath& pathOf(const tables::Figure& figure, const tables::Step& step)
{
    static const QPainterPath none;
    const char* name = step.list && std::string(step.list) == "sil" ? figure.sil : figure.list;
    const BkShapes* list = listNamed(name);
    return list ? (*list)[step.entry] : none;
}

// The gradient a step names, built from the table of its file: one object per label, so the
// kit's brush cache serves it like the figure's own.
const BkGradient& gradientOf(const tables::FigureFile& file, const char* label)
{
    static std::map<std::string, std::unique_ptr<BkGradient>> built;
    auto& slot = built[std::to_string(reinterpret_cast<std::uintptr_t>(&file)) + label];
    if (!slot) {
        for (const tables::Gradient& g : file.gradients) {
            if (std::string(g.label) == label) {
                slot = std::make_unique<BkGradient>();
                slot->radial = g.radial;
                slot->x1 = g.geometry[0];
                slot->y1 = g.geometry[1];
                slot->x2 = g.geometry[2];
                slot->y2 = g.geometry[3];
                slot->colors = g.colours;
                slot->stops = g.stops;
            }
        }
    }
    if (!slot)
        throw std::runtime_error(std::string("no gradient ") + label);
    return *slot;
}

// The painter's transform after a push step: the translation, then the scale about its point.
QTransform pushed(QTransform t, const tables::Step& step)
{
    t.translate(step.dx, step.dy);
    t.translate(step.px, step.py);
    t.scale(step.sx, step.sy);
    t.translate(-step.px, -step.py);
    return t;
}

QRectF rectOf(const tables::Step& step)
{
    return QRectF(QPointF(step.rect[0], step.rect[1]), QPointF(step.rect[2], step.rect[3]));
}

void runStep(QPainter& p, const BioKitLook& look, const Case& c, const tables::Step& step,
             const Params& params)
{
    const tables::Figure& figure = *c.figure;
    auto colour = [&] { return step.param ? params.at(step.param) : step.colour; };
    switch (step.op) {
    case Op::fill:
        bkFill(p, look, pathOf(figure, step), bkA(colour(), step.alpha));
        break;
    case Op::ink:
        bkInk(p, look, pathOf(figure, step), step.width, step.alpha, step.style);
        break;
    case Op::inkFill:
        bkInkFill(p, look, pathOf(figure, step), step.alpha);
        break;
    case Op::stroke:
        bkStroke(p, look, pathOf(figure, step), bkA(colour(), step.alpha), step.width, step.style);
        break;
    case Op::gradFill:
        bkGradFill(p, look, pathOf(figure, step), gradientOf(*c.file, step.gradient), rectOf(step),
                   step.alpha);
        break;
    case Op::gradStroke:
        bkGradStroke(p, look, pathOf(figure, step), gradientOf(*c.file, step.gradient),
                     rectOf(step), step.style, step.width);
        break;
    case Op::softOval:
        p.save();
        if (step.dx != 0)
            p.translate(step.dx, 0);
        p.scale(step.sx, step.sy);
        bkSoftOval(p, look, rectOf(step), step.colour, step.width);
        p.restore();
        break;
    case Op::softStroke:
        bkSoftStroke(p, look, pathOf(figure, step), step.colour, step.width, step.soft, step.style);
        break;
    case Op::softFill:
        bkSoftFill(p, look, pathOf(figure, step), step.colour, step.width);
        break;
    case Op::clip:
        p.save();
        p.setClipPath((*listNamed(figure.clip))[0], Qt::IntersectClip);
        break;
    case Op::restore:
        p.restore();
        break;
    case Op::call: {
        Params passed;
        if (step.param)
            passed["colour"] = params.at(step.param);
        else if (step.colour != 0)
            passed["colour"] = step.colour;
        p.save();
        p.translate(step.dx, step.dy);
        figureEntries().at(step.figure).paint(p, look, passed);
        p.restore();
        break;
    }
    case Op::push:
        p.save();
        p.setTransform(pushed(p.transform(), step));
        break;
    }
}

// What the steps draw, and after which record each step ends.
struct Expected {
    std::vector<PaintRecord> records;
    std::vector<std::size_t> ends;
};

Expected expectedRecords(const Case& c, const BioKitLook& look, const Params& params)
{
    RecordingDevice device;
    Expected out;
    {
        QPainter p(&device);
        for (const tables::Step& step : c.figure->steps) {
            runStep(p, look, c, step, params);
            out.ends.push_back(device.records().size());
        }
    }
    out.records = device.records();
    return out;
}

std::vector<PaintRecord> drawn(const Case& c, const BioKitLook& look, const Params& params)
{
    RecordingDevice device;
    {
        QPainter p(&device);
        figureEntries().at(c.figure->name).paint(p, look, params);
    }
    return device.records();
}

void expectSame(const PaintRecord& a, const PaintRecord& b)
{
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.path, b.path);
    EXPECT_EQ(a.rect, b.rect);
    EXPECT_EQ(a.pen, b.pen);
    EXPECT_EQ(a.brush, b.brush);
    EXPECT_EQ(a.transform, b.transform);
    EXPECT_EQ(a.opacity, b.opacity);
    EXPECT_EQ(a.clipped, b.clipped);
    EXPECT_EQ(a.clip, b.clip);
}

class BioKitFigure : public ::testing::TestWithParam<Case> {};

TEST_P(BioKitFigure, DrawsItsStepsCallForCall)
{
    const Case& c = GetParam();
    const Params params = defaults(*c.figure);
    const Expected want = expectedRecords(c, BioKitLook(), params);
    const auto got = drawn(c, BioKitLook(), params);
    ASSERT_EQ(got.size(), want.records.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        expectSame(got[i], want.records[i]);
    }
    const FigureEntry& entry = figureEntries().at(c.figure->name);
    if (entry.plain) {
        // As a plain figure value it draws in its default colours.
        RecordingDevice device;
        {
            QPainter p(&device);
            entry.plain(p, BioKitLook());
        }
        ASSERT_EQ(device.records().size(), got.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            expectSame(device.records()[i], got[i]);
    }
}

QRectF frameOf(const char* name)
{
    for (const tables::FigureFile* file : figureFiles()) {
        for (const tables::Figure& f : file->figures) {
            if (std::string(f.name) == name)
                return QRectF(QPointF(f.extent[0], f.extent[1]), QPointF(f.extent[2], f.extent[3]));
        }
    }
    return {};
}

TEST_P(BioKitFigure, ShapesLieInsideItsFrame)
{
    const tables::Figure& figure = *GetParam().figure;
    const QRectF frame(QPointF(figure.extent[0], figure.extent[1]),
                       QPointF(figure.extent[2], figure.extent[3]));
    if (frame.isEmpty())
        return;  // the figure text gives no frame as numbers
    const QRectF loose = frame.adjusted(-0.05, -0.05, 0.05, 0.05);
    QRectF all;
    std::vector<QTransform> transforms = {QTransform()};
    for (const tables::Step& step : figure.steps) {
        QRectF box;
        const bool soft = step.op == Op::softOval || step.op == Op::softFill;
        if (step.op == Op::push || step.op == Op::clip) {
            transforms.push_back(step.op == Op::push ? pushed(transforms.back(), step)
                                                     : transforms.back());
            continue;
        } else if (step.op == Op::restore) {
            transforms.pop_back();
            continue;
        } else if (soft && figure.shadowOutside) {
            continue;
        } else if (step.op == Op::call) {
            // Another figure drawn inside this one: its own frame, moved.
            box = frameOf(step.figure).translated(step.dx, step.dy);
        } else if (step.op == Op::softOval) {
            box = (QTransform::fromScale(step.sx, step.sy) * QTransform::fromTranslate(step.dx, 0))
                      .mapRect(rectOf(step));
        } else if (step.entry >= 0) {
            box = pathOf(figure, step).boundingRect();
        } else {
            continue;
        }
        box = transforms.back().mapRect(box);
        const bool inside = box.left() >= loose.left() && box.right() <= loose.right()
                            && box.top() >= loose.top() && box.bottom() <= loose.bottom();
        EXPECT_TRUE(inside) << figure.name << " entry " << step.entry << ": " << box.left() << " "
                            << box.top() << " " << box.right() << " " << box.bottom();
        all = all.united(box);
    }
    // The frame is the figure's own: its parts reach near every side of it.
    if (!all.isEmpty()) {
        const double slack = 0.25 * std::max(frame.width(), frame.height());
        EXPECT_LT(all.left() - frame.left(), slack);
        EXPECT_LT(frame.right() - all.right(), slack);
        EXPECT_LT(all.top() - frame.top(), slack);
        EXPECT_LT(frame.bottom() - all.bottom(), slack);
    }
}

double alphaOf(const PaintRecord& r)
{
    if (r.brush.gradient() || r.pen.brush().gradient())
        return r.opacity;
    return r.opacity * (r.stroked() ? r.strokeColor().alphaF() : r.fillColor().alphaF());
}

TEST_P(BioKitFigure, ALookReachesOnlyItsOwnLayers)
{
    const Case& c = GetParam();
    const Params params = defaults(*c.figure);
    const Expected plainSteps = expectedRecords(c, BioKitLook(), params);
    const auto plain = drawn(c, BioKitLook(), params);
    const auto faded = drawn(c, BioKitLook().faded(0.5), params);
    const auto tinted = drawn(c, BioKitLook().tinted(0xFF0000FF), params);
    const auto thick = drawn(c, BioKitLook().withInkScale(2), params);
    ASSERT_EQ(plain.size(), plainSteps.records.size());
    ASSERT_EQ(faded.size(), plain.size());
    ASSERT_EQ(tinted.size(), plain.size());
    ASSERT_EQ(thick.size(), plain.size());
    std::size_t step = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        while (plainSteps.ends[step] <= i)
            ++step;
        SCOPED_TRACE(::testing::Message() << "record " << i << " step " << step);
        const Op op = c.figure->steps[step].op;
        EXPECT_NEAR(alphaOf(faded[i]), alphaOf(plain[i]) / 2, 1.5 / 255);
        if (op == Op::call) {
            continue;  // another figure, held to its own layers by its own case
        } else if (op == Op::ink) {
            EXPECT_EQ(tinted[i].strokeColor().rgb(), QColor(0, 0, 0xFF).rgb());
            EXPECT_FLOAT_EQ(float(thick[i].pen.widthF()), float(2 * plain[i].pen.widthF()));
        } else if (op == Op::inkFill) {
            EXPECT_EQ(tinted[i].fillColor().rgb(), QColor(0, 0, 0xFF).rgb());
        } else {
            EXPECT_EQ(tinted[i].fillColor(), plain[i].fillColor());
            EXPECT_EQ(tinted[i].strokeColor(), plain[i].strokeColor());
            EXPECT_EQ(thick[i].pen.widthF(), plain[i].pen.widthF());
        }
    }
}

TEST_P(BioKitFigure, AColourArgumentReachesOnlyItsSlots)
{
    const Case& c = GetParam();
    if (c.figure->params.empty())
        return;  // no colour argument
    const Params base = defaults(*c.figure);
    const Expected steps = expectedRecords(c, BioKitLook(), base);
    const auto plain = drawn(c, BioKitLook(), base);
    for (const tables::Param& param : c.figure->params) {
        SCOPED_TRACE(param.name);
        Params changed = base;
        changed[param.name] = 0x80123456;
        const auto got = drawn(c, BioKitLook(), changed);
        ASSERT_EQ(got.size(), plain.size());
        std::size_t step = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            while (steps.ends[step] <= i)
                ++step;
            const tables::Step& s = c.figure->steps[step];
            SCOPED_TRACE(::testing::Message() << "record " << i << " step " << step);
            if (s.op == Op::call) {
                // The figure it draws takes the colour in its own slots, checked in its own case.
                continue;
            }
            if (s.param && std::string(s.param) == param.name) {
                const QColor colour = s.op == Op::fill ? got[i].fillColor() : got[i].strokeColor();
                EXPECT_EQ(colour.rgb(), QColor::fromRgba(0x80123456).rgb());
                EXPECT_NEAR(colour.alphaF(), 0x80 / 255.0 * s.alpha, 1.0 / 255);
            } else {
                expectSame(got[i], plain[i]);
            }
        }
    }
}

TEST_P(BioKitFigure, LeavesThePainterAsFoundAndParsesOnce)
{
    const Case& c = GetParam();
    const Params params = defaults(*c.figure);
    const Paint& paint = figureEntries().at(c.figure->name).paint;
    RecordingDevice device;
    QPainter p(&device);
    p.translate(300, 400);
    p.scale(1.5, 1.5);
    QPainterPath clip;
    clip.addRect(-150, -250, 300, 300);
    p.setClipPath(clip);
    const QTransform before = p.transform();
    const QPainterPath clipBefore = p.clipPath();
    paint(p, BioKitLook(), params);
    EXPECT_EQ(p.transform(), before);
    EXPECT_EQ(p.clipPath(), clipBefore);
    EXPECT_EQ(p.opacity(), 1.0);
    const std::uint64_t parsed = BkShapes::parsedCount();
    paint(p, BioKitLook(), params);
    EXPECT_EQ(BkShapes::parsedCount(), parsed);
}

std::string caseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.figure->name;
}

INSTANTIATE_TEST_SUITE_P(EveryFigure, BioKitFigure, ::testing::ValuesIn(everyFigure()), caseName);

TEST(BioKitFigureFiles, ShapeListsHaveTheirSizesAndTheGivenStrings)
{
    for (const tables::FigureFile* file : figureFiles()) {
        for (const tables::ListSize& size : file->lists) {
            const BkShapes* list = listNamed(size.name);
            ASSERT_NE(list, nullptr) << size.name << " is not in the list of every shape list";
            EXPECT_EQ(list->length(), size.count) << size.name;
            for (int i = 0; i < list->length(); ++i)
                EXPECT_NO_THROW(bkShape(list->text(i))) << size.name << " " << i;
        }
        for (const tables::Shape& s : file->shapes) {
            const BkShapes* list = listNamed(s.list);
            ASSERT_NE(list, nullptr) << s.list;
            EXPECT_EQ(list->text(s.index), QString::fromUtf8(s.text)) << s.list << " " << s.index;
        }
    }
}

}  // namespace
