// The path labs of the plant transport screen: the dyed-water stalk and the ringed branch.
#include "app/core/theme/app_theme.h"
#include "app/core/widgets/fit_text.h"
#include "app/features/simulators/sims/bio_common/model/bio_text.h"
#include "app/features/simulators/sims/bio_common/view/bio_controls.h"
#include "app/features/simulators/sims/bio_common/view/bio_readable.h"
#include "app/features/simulators/sims/plant_transport/model/pt_texts.h"
#include "app/features/simulators/sims/plant_transport/view/pt_path_drawings.h"
#include "app/features/simulators/sims/plant_transport/view/pt_screen.h"
#include "platform/ui/layout/linear_box.h"
#include "platform/ui/layout/steady_box.h"

#include <cmath>

namespace zirvel {

namespace ui = platform::ui;
using namespace plant;

namespace {

QString say(const char* text)
{
    return bioText(QString::fromUtf8(text));
}

QString sayArgs(const char* text, const QStringList& args)
{
    return bioSayArgs(text, args);
}

// The ring lab's clock: the weeks since the branch was ringed or left whole.
QString ringWeeksText(int weeks)
{
    return bioTextCount(QStringLiteral("{0} долоо хоног"), weeks, {QString::number(weeks)});
}

// A dye height as the lab writes it: one decimal below 10 cm where it is not whole.
QString cmText(double cm)
{
    const bool whole = std::abs(cm - std::round(cm)) < 1e-9;
    return ptNum(cm < 10 && !whole ? 1 : 0, cm);
}

// The button a chip's outline holds.
BioButton* buttonIn(QGraphicsItem* item)
{
    if (auto* b = qobject_cast<BioButton*>(item->toGraphicsObject()))
        return b;
    for (QGraphicsItem* child : item->childItems())
        if (BioButton* b = buttonIn(child))
            return b;
    return nullptr;
}

}  // namespace

QString BioPlantTransportSimulator::pathKey() const
{
    const PtController& c = *m_controller;
    QString key;
    for (const PtStalk& s : c.stalks())
        key += QStringLiteral("%1%2%3,").arg(int(s.leafy)).arg(int(s.fan)).arg(s.heights.size());
    // A ring week's start and end renew the buttons, the texts and the notes in place.
    key += QStringLiteral("|%1|%2|%3|%4")
               .arg(c.cutDyed() ? int(*c.cutDyed()) : -1)
               .arg(int(c.dyeWait().has_value()))
               .arg(c.cutDyed() ? c.cutCm() : 0)
               .arg(int(c.ring().ringed));
    return key;
}

QGraphicsWidget* BioPlantTransportSimulator::pathControls()
{
    const PtController& c = *m_controller;
    const bool dye = c.pathLab() == PtPathLab::dye;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    col->add(titleRow(say("ТУРШИЛТ")));
    col->addSpacing(4);
    const auto lab = [this](PtPathLab l) { return [this, l] { m_controller->setPathLab(l); }; };
    // A long label takes two lines on the compact layout's larger letters; at the small window
    // a chip's one line keeps 9 px, as the potometer's light chips do.
    const auto chipHeight = [this](const QString& label) {
        return compact() ? (label.size() > 12 ? 42 : 31) : 29;
    };
    col->add(bioSized(chip(QStringLiteral("pt-path-dye"), say("Будагтай ус"), lab(PtPathLab::dye), dye),
                      -1, chipHeight(say("Будагтай ус"))));
    col->addSpacing(3);
    col->add(bioSized(chip(QStringLiteral("pt-path-ring"), say("Бөгжлөх"), lab(PtPathLab::ring), !dye),
                      -1, chipHeight(say("Бөгжлөх"))));
    col->addSpacing(8);
    if (dye) {
        const PtStalk& s = c.stalk();
        const bool waiting = c.dyeWait().has_value();
        const auto set = [this, waiting](std::optional<bool> leafy, std::optional<bool> fan) -> std::function<void()> {
            if (waiting)
                return {};
            return [this, leafy, fan] { m_controller->setStalk(leafy, fan); };
        };
        col->add(label("Иш"));
        col->addSpacing(2);
        col->add(choiceRow({chip(QStringLiteral("pt-d-leafy"), say("Навчтай"), set(true, std::nullopt), s.leafy),
                            chip(QStringLiteral("pt-d-bare"), say("Навчгүй"), set(false, std::nullopt), !s.leafy)},
                           {say("Навчтай"), say("Навчгүй")}, true));
        col->addSpacing(6);
        col->add(label("Салхи"));
        col->addSpacing(2);
        col->add(choiceRow({chip(QStringLiteral("pt-d-fanoff"), say("Сэнсгүй"), set(std::nullopt, false), !s.fan),
                            chip(QStringLiteral("pt-d-fanon"), say("Сэнстэй"), set(std::nullopt, true), s.fan)},
                           {say("Сэнсгүй"), say("Сэнстэй")}, true));
        col->addFlex(new QGraphicsWidget, 1);
        BioSlider::Params slider;
        slider.label = say("Огтлох өндөр");
        slider.valueText = sayArgs("{0} см", {QString::number(c.cutCm())});
        slider.valueTexts = {sayArgs("{0} см", {QStringLiteral("1")}), sayArgs("{0} см", {QStringLiteral("20")})};
        slider.value = c.cutCm();
        slider.min = 1;
        slider.max = 20;
        slider.divisions = 19;
        slider.keyText = QStringLiteral("pt-cut");
        if (!waiting)
            slider.onChanged = [this](double v) { m_controller->setCutCm(int(std::lround(v))); };
        auto* cut = new BioSlider(std::move(slider));
        keepRenewed(cut, [this, cut] {
            cut->setValueText(sayArgs("{0} см", {QString::number(m_controller->cutCm())}));
        });
        col->add(cut);
        return col;
    }
    // The bark's choice is held while a week passes.
    const auto ring = [this](bool on) -> std::function<void()> {
        if (m_controller->ringWait())
            return {};
        return [this, on] { m_controller->setRing(on); };
    };
    col->add(label("Холтос"));
    col->addSpacing(2);
    for (const bool on : {false, true}) {
        if (on)
            col->addSpacing(3);
        QGraphicsWidget* choice = chip(on ? QStringLiteral("pt-ring-on") : QStringLiteral("pt-ring-off"),
                                       on ? say("Бөгжилсөн") : say("Холтос бүтэн"), ring(on), c.ring().ringed == on);
        if (BioButton* b = buttonIn(choice))
            keepRenewed(b, [b, ring, on] { b->setOnTap(ring(on)); });
        col->add(bioSized(choice, -1, compact() ? 31 : 26));
    }
    col->addSpacing(8);
    col->add(note(say("Бөгжлөх: холтсыг 1–2 см өргөн цагирагаар хуулна. Холтостой хамт флоэм авагдана."),
                  QStringLiteral("pt-ring-note"), compact() ? 9 : 6, textSize(10.5)));
    col->addFlex(new QGraphicsWidget, 1);
    return col;
}

QGraphicsWidget* BioPlantTransportSimulator::pathStage()
{
    const PtController& c = *m_controller;
    if (c.pathLab() == PtPathLab::dye) {
        const bool waiting = c.dyeWait().has_value();
        const auto dyeText = [this] { return sayArgs("Будаг {0} см өгсөв", {cmText(m_controller->shownDyeCm())}); };
        auto* dyeChip = bioKeyed(new BioChip(dyeText(), false), QStringLiteral("pt-dye-chip"));
        // The dye's height follows its rise through the hour, in a room that stays as it is.
        keepRenewed(dyeChip, [dyeChip, dyeText] { dyeChip->setLabel(dyeText()); });
        QGraphicsWidget* dyeRoom = nullptr;
        if (compact()) {
            // Side by side with the other chip as wide as its widest reading.
            QSizeF widest;
            for (const char* cm : {"9.9", "20"}) {
                BioChip sample(sayArgs("Будаг {0} см өгсөв", {QString::fromLatin1(cm)}), false);
                widest = widest.expandedTo(ui::LayoutBox::measure(&sample, {-1, -1}));
            }
            dyeRoom = bioSteady(dyeChip, std::ceil(widest.width()), std::ceil(widest.height()));
        } else {
            auto* steady = new ui::SteadyBox(dyeChip);
            steady->setPlacedByParent(true);
            dyeRoom = steady;
        }
        auto* leafChip = new BioChip(c.stalk().leafy ? say("Навчтай") : say("Навчгүй"), false);
        auto* stalk = picture(
            [this]() -> ui::PainterPtr {
                const PtController& k = *m_controller;
                return std::make_shared<PtDyePainter>(k.stalk().leafy, k.stalk().fan, k.shownDyeCm(),
                                                      k.cutCm(), k.time());
            },
            QStringLiteral("pt-dye-stage"));
        m_stage = stalk;
        auto* section = picture(
            [this]() -> ui::PainterPtr { return std::make_shared<PtSectionPainter>(m_controller->cutDyed()); },
            QStringLiteral("pt-section"));
        const QString sectionText = c.cutDyed() ? sayArgs("Огтлол · {0} см", {QString::number(c.cutCm())})
                                                : say("Огтлоогүй");
        FitText* sectionLabel = bioFitText(sectionText, textSize(10.5), 800, AppColors::ink, 2, minSize(7),
                                           Qt::AlignCenter);
        sectionLabel->setWholeWords(true);
        sectionLabel->setObjectName(QStringLiteral("pt-section-label"));
        auto* right = new ui::Column;
        right->setCrossAlign(ui::CrossAlign::Stretch);
        // The label above the section: a notice lies over the stage's foot.
        right->add(bioSized(sectionLabel, -1, compact() ? 30 : 16));
        right->addFlex(section, 1);
        auto* drawing = new ui::Row;
        drawing->setCrossAlign(ui::CrossAlign::Stretch);
        drawing->addFlex(stalk, 5);
        drawing->addFlex(right, 4);
        QGraphicsWidget* cutButton =
            button(QStringLiteral("pt-cut-btn"), say("Огтлох"),
                   waiting ? std::function<void()>() : std::function<void()>([this] { m_controller->cut(); }));
        QGraphicsWidget* wait =
            button(QStringLiteral("pt-wait"), waiting ? say("Хүлээж байна…") : say("1 цаг хүлээх"),
                   waiting ? std::function<void()>() : std::function<void()>([this] { m_controller->waitDye(); }),
                   true);
        QGraphicsWidget* actions = actionRow(
            {cutButton, wait},
            [this] {
                const PtController& k = *m_controller;
                if (const std::optional<bool> dyed = k.cutDyed())
                    return *dyed ? say("Зөвхөн ксилем улаан") : say("Будаг хүрээгүй");
                return k.dyeWait() ? say("Будаг өгсөж байна") : say("Огтлох өндрөө сонго");
            },
            [this] {
                const PtController& k = *m_controller;
                const int hours = int(k.stalk().heights.size()) + (k.dyeWait() ? 1 : 0);
                return sayArgs("{0} цаг", {QString::number(hours)});
            },
            {});
        return stageCard({dyeRoom, leafChip}, {3, 2}, drawing, actions);
    }
    const PtRing& r = c.ring();
    auto* ringChip = bioKeyed(new BioChip(r.ringed ? say("Бөгжилсөн") : say("Холтос бүтэн"), false),
                              QStringLiteral("pt-ring-chip"));
    auto* leaves = bioKeyed(new BioChip(say("Навч ногоон"), false), QStringLiteral("pt-ring-leaves"));
    auto* tree = picture(
        [this]() -> ui::PainterPtr {
            return std::make_shared<PtRingPainter>(m_controller->ring(), m_controller->time() * 0.5);
        },
        QStringLiteral("pt-ring-stage"));
    m_stage = tree;
    // A week's start and end open and close the buttons and change the week button's words in
    // place.
    const auto freshTap = [this]() -> std::function<void()> {
        if (m_controller->ringWait())
            return {};
        return [this] { m_controller->newBranch(); };
    };
    const auto weekTap = [this]() -> std::function<void()> {
        const PtController& k = *m_controller;
        if (k.ringWait() || k.ring().weeks >= kPtRingWeeks)
            return {};
        return [this] { m_controller->waitWeek(); };
    };
    const auto weekText = [this] {
        const PtController& k = *m_controller;
        if (k.ringWait())
            return say("Хүлээж байна…");
        if (k.ring().weeks >= kPtRingWeeks)
            return bioSayCount("{0} долоо хоног болсон", kPtRingWeeks,
                               {QString::number(kPtRingWeeks)});
        return say("1 долоо хоног");
    };
    auto* fresh = static_cast<BioButton*>(button(QStringLiteral("pt-ring-new"), say("Шинэ мөчир"), freshTap()));
    keepRenewed(fresh, [fresh, freshTap] { fresh->setOnTap(freshTap()); });
    auto* week = static_cast<BioButton*>(button(QStringLiteral("pt-week"), weekText(), weekTap(), true));
    keepRenewed(week, [week, weekText, weekTap] {
        week->setLabel(weekText());
        week->setOnTap(weekTap());
    });
    // Its row gives the button its place: new words are fitted inside it.
    auto* weekRoom = new ui::SteadyBox(week);
    weekRoom->setPlacedByParent(true);
    QGraphicsWidget* actions = actionRow(
        {fresh, weekRoom},
        [this] {
            const PtRing& k = m_controller->ring();
            if (!k.ringed)
                return say("Сахар доош, дээш урсана");
            return k.weeks < 2 ? say("Сахар цагирагт тулна") : say("Дээд ирмэг хавдлаа");
        },
        [this] { return ringWeeksText(m_controller->ring().weeks); },
        {},
        96,
        [this] {
            const PtController& k = *m_controller;
            return k.ringWait() ? ringWeeksText(k.ring().weeks + 1) : QString();
        });
    return stageCard({ringChip, leaves}, {1, 1}, tree, actions);
}

QGraphicsWidget* BioPlantTransportSimulator::pathResults()
{
    const PtController& c = *m_controller;
    auto* col = new ui::Column;
    col->setCrossAlign(ui::CrossAlign::Stretch);
    const auto legend = [&](quint32 colour, const char* text) {
        auto* row = new ui::Row;
        row->setCrossAlign(ui::CrossAlign::Center);
        row->add(bioSized(bioBoxed(new QGraphicsWidget, bioColour(colour), bioColour(AppColors::ink), 1, 2,
                                   QMarginsF(0, 0, 0, 0)),
                          9, 9));
        row->addSpacing(4);
        FitText* words = bioFitText(say(text), textSize(10), 800, AppColors::ink, compact() ? 2 : 1, minSize(7));
        words->setWholeWords(true);
        row->addFlex(words, 1);
        col->add(bioSized(row, -1, compact() ? 28 : 14));
    };
    col->add(titleRow(say("ТЭМДЭГЛЭГЭЭ")));
    if (c.pathLab() == PtPathLab::dye) {
        legend(0xFF7B86C2, "Ксилем — ус, эрдэс");
        legend(0xFFEBAC64, "Флоэм — сахар");
        legend(0xFFEEE88D, "Камби");
        legend(0xFFD94B3D, "Будагдсан цорго");
        col->addSpacing(6);
        col->add(titleRow(say("БУДАГ ӨГСӨХ ӨНДӨР, СМ")));
        const auto rowOf = [](const std::vector<QGraphicsWidget*>& cells) {
            auto* r = new ui::Row;
            r->setCrossAlign(ui::CrossAlign::Stretch);
            for (std::size_t i = 0; i < cells.size(); ++i)
                r->addFlex(cells[i], i == 0 ? 220 : 70);
            return r;
        };
        std::vector<QGraphicsWidget*> head{cell(say("Иш"), true, Qt::AlignLeft)};
        for (int h = 1; h <= kPtStalkHours; ++h)
            head.push_back(cell(sayArgs("{0} ц", {QString::number(h)}), true));
        col->add(bioSized(rowOf(head), -1, compact() ? 17 : 15));
        const auto& stalks = c.stalks();
        for (std::size_t i = 0; i < stalks.size(); ++i) {
            const PtStalk& s = stalks[i];
            std::vector<QGraphicsWidget*> cells{
                cell((s.leafy ? say("Навчтай") : say("Навчгүй")) + QStringLiteral(" · ")
                         + (s.fan ? say("сэнстэй") : say("сэнсгүй")),
                     false, Qt::AlignLeft, compact() ? 3 : 2)};
            for (int h = 0; h < kPtStalkHours; ++h)
                cells.push_back(cell(h < int(s.heights.size()) ? cmText(s.heights[std::size_t(h)])
                                                               : QStringLiteral("—"),
                                     false));
            QGraphicsWidget* line = rowOf(cells);
            if (i + 1 == stalks.size())
                line = bioBoxed(line, bioColour(0xFFFFF1DD), bioColour(0xFFFFF1DD), 0, 4, QMarginsF(0, 0, 0, 0));
            col->add(bioKeyed(bioSized(line, -1, compact() ? 38 : 24),
                              QStringLiteral("pt-stalk-row-%1").arg(i)));
        }
        col->addFlex(new QGraphicsWidget, 1);
        col->add(note(say("Будаг өгсөх хурд — загварын жишээ."), QStringLiteral("pt-dye-note"), 2,
                      textSize(10)));
        return col;
    }
    legend(0xFFE97A2B, "Сахар — флоэмээр");
    legend(0xFF3D84C6, "Ус — ксилемээр");
    legend(0xFFF3E2B8, "Хуулсан цагираг");
    col->addSpacing(6);
    col->add(titleRow(say("АЖИГЛАЛТ")));
    // Every note the branch will show stands in its place from the start, those of weeks to come
    // hidden, so a week that ends shows its note without a new layout.
    auto* list = new ui::Column;
    list->setCrossAlign(ui::CrossAlign::Stretch);
    std::vector<QGraphicsWidget*> shown;
    for (const PtRingNote n : PtRing{c.ring().ringed, kPtRingWeeks}.observations()) {
        QGraphicsWidget* line = bioKeyed(note(QStringLiteral("• ") + ptRingNoteText(n), QString(), 3, textSize(10.5)),
                                         QStringLiteral("pt-obs-%1").arg(shown.size()));
        shown.push_back(line);
        list->add(line);
        list->addSpacing(3);
    }
    list->addFlex(new QGraphicsWidget, 1);
    const auto showNotes = [this, shown] {
        const std::size_t count = m_controller->ring().observations().size();
        for (std::size_t i = 0; i < shown.size(); ++i)
            shown[i]->setVisible(i < count);
    };
    showNotes();
    keepRenewed(list, showNotes);
    // The card gives the list its place: a note shown or hidden stays inside it.
    auto* notesRoom = new ui::SteadyBox(bioKeyed(list, QStringLiteral("pt-ring-obs")));
    notesRoom->setPlacedByParent(true);
    auto* tap = new BioReadableTap(
        [this] {
            SimReadableContent page;
            page.heading = say("АЖИГЛАЛТ");
            for (const PtRingNote n : m_controller->ring().observations())
                page.paragraphs << ptRingNoteText(n);
            return page;
        },
        notesRoom, QStringLiteral("pt-obs-open"));
    col->addFlex(tap, 1);
    return col;
}

}  // namespace zirvel
