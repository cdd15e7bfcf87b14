#pragma once
// The hormones lab's small pictures: the arrows of the thyroid loop diagram (the screen lays the
// node boxes over them), the TSH and thyroxine graph over the level bands, the logarithmic
// timeline of a nerve-versus-hormone run, and a hormone's marker icon.
#include "app/features/simulators/sims/hormones/model/hm_layout.h"
#include "app/features/simulators/sims/hormones/model/hm_model.h"
#include "platform/ui/paint/painter_view.h"

#include <optional>
#include <vector>

namespace zirvel::hormones {

class HmLoopPainter : public platform::ui::Painter {
public:
    HmLoopPainter(const HmLoop& loop, HmLoopGeom geom)
        : m_loop(loop)
        , m_geom(geom)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    HmLoop m_loop;
    HmLoopGeom m_geom;
};

class HmGraphPainter : public platform::ui::Painter {
public:
    // With a run its series over 101 slots; without, the loop's levels as two flat points.
    HmGraphPainter(std::vector<double> tsh, std::vector<double> t4, int slots, double fontSize)
        : m_tsh(std::move(tsh))
        , m_t4(std::move(t4))
        , m_slots(slots)
        , m_fontSize(fontSize)
    {
    }
    static HmGraphPainter of(const HmLoop& loop, const HmLoopRun* run, double fontSize);
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    std::vector<double> m_tsh;
    std::vector<double> m_t4;
    int m_slots;
    double m_fontSize;
};

class HmTimelinePainter : public platform::ui::Painter {
public:
    HmTimelinePainter(std::optional<HmSignalRun> run, double fontSize)
        : m_run(run)
        , m_fontSize(fontSize)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter&) const override { return true; }

private:
    std::optional<HmSignalRun> m_run;
    double m_fontSize;
};

class HmShapeIconPainter : public platform::ui::Painter {
public:
    explicit HmShapeIconPainter(HmHormone hormone)
        : m_hormone(hormone)
    {
    }
    void paint(QPainter& painter, QSizeF size) const override;
    bool shouldRepaint(const Painter& old) const override;
    HmHormone hormone() const { return m_hormone; }

private:
    HmHormone m_hormone;
};

}  // namespace zirvel::hormones
