#include "platform/ui/a11y/semantics.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

QGraphicsRectItem* item(QGraphicsItem* parent, std::optional<Semantics> s = std::nullopt)
{
    auto* i = new QGraphicsRectItem(0, 0, 10, 10, parent);
    if (s)
        setSemantics(i, *s);
    return i;
}

TEST(Semantics, TreeMergesExcludesAndSkipsHiddenItems)
{
    QGraphicsScene scene;
    auto* page = new QGraphicsRectItem(0, 0, 100, 100);
    scene.addItem(page);
    item(page, Semantics{.label = QStringLiteral("Gases"), .role = SemanticsRole::Heading});

    // A tappable card: its texts are read as part of the one button.
    auto* card = item(
        page, Semantics{.role = SemanticsRole::Button, .selected = true, .mergeDescendants = true});
    auto* row = item(card);  // plain layout item in between
    item(row, Semantics{.label = QStringLiteral("Oxygen"), .role = SemanticsRole::Text});
    item(row, Semantics{.label = QStringLiteral("O2"), .role = SemanticsRole::Text});

    // Decoration with labelled pieces inside: left out.
    auto* art = item(page, Semantics{.label = QStringLiteral("molecule"),
                                     .role = SemanticsRole::Image,
                                     .excludeDescendants = true});
    item(art, Semantics{.label = QStringLiteral("atom")});

    auto* box = item(page, Semantics{.label = QStringLiteral("Done"),
                                     .role = SemanticsRole::Checkbox,
                                     .checked = false,
                                     .enabled = false});
    auto* hidden = item(page, Semantics{.label = QStringLiteral("secret")});
    hidden->setVisible(false);

    const SemanticsNode tree = semanticsTree(&scene);
    EXPECT_EQ(tree.dump(), QStringLiteral("heading \"Gases\"\n"
                                          "button \"Oxygen\\nO2\" [selected]\n"
                                          "image \"molecule\"\n"
                                          "checkbox \"Done\" [not checked, disabled]\n"));
    ASSERT_NE(tree.find(QStringLiteral("Oxygen\nO2")), nullptr);
    EXPECT_EQ(tree.find(QStringLiteral("Oxygen\nO2"))->item, card);
    EXPECT_EQ(tree.find(QStringLiteral("atom")), nullptr);
    EXPECT_EQ(tree.flatten().size(), 4u);

    // Without merging, the texts are nodes of their own under the button.
    setSemantics(card, Semantics{.role = SemanticsRole::Button});
    clearSemantics(box);
    const SemanticsNode plain = semanticsTree(page);
    EXPECT_EQ(plain.dump(), QStringLiteral("heading \"Gases\"\n"
                                           "button \"\"\n"
                                           "  text \"Oxygen\"\n"
                                           "  text \"O2\"\n"
                                           "image \"molecule\"\n"));
}

}  // namespace
