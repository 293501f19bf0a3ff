/*
 * Feeds scene descriptions written as inline XML to a reader and checks the node tree, the pixels
 * and the reported problems that come out. A test passes its text to the fixture's read, which
 * stores it as scene "a" and reads it with a library that also knows a recording root type. That
 * root notes in which order the reader hands it members, custom properties and handlers, and every
 * such root appends to one list owned by the fixture when it is announced. Sizes and positions in
 * the expectations rest on a window of 480 by 320 points.
 */
#include "libraries/stage/reader/SceneReader.hpp"

#include "libraries/stage/base/Value.hpp"
#include "libraries/stage/scene/Label.hpp"
#include "libraries/stage/scene/NineSlice.hpp"
#include "libraries/stage/widgets/ScrollView.hpp"
#include "tests/support/Props.hpp"
#include "tests/support/StageTest.hpp"

namespace stage {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Writes down what the reader tells it.
struct Screen : Node, NodeLoadedListener, MemberAssigner, SelectorResolver {
    // The number of members is taken at the moment of the call, so the line also proves that
    // members were bound before the announcement.
    void onNodeLoaded() override { loaded->push_back(name() + " with " + std::to_string(members.size())); }

    // Accepts a member only when the target is this very node, the name is not "unknown" and the
    // name has not been taken yet. emplace keeps the first node for a repeated name, and its false
    // then becomes the answer to the reader.
    bool assignMember(Object* target, std::string_view member, Node* node) override {
        return target == this && member != "unknown" && members.emplace(member, node).second;
    }

    // Records the property before deciding, so a refused one still shows up in the map. Only
    // is_taken is accepted; for other properties the false answer lets the reader go on to ask the
    // root.
    bool assignCustomProperty(Object* target, std::string_view property, const Value& value) override {
        // The key starts with the name of the target, not of the recorder. That is how the root's
        // map can hold "a.a_count" for a property written on its child.
        custom.emplace(static_cast<Node*>(target)->name() + "." + std::string{property}, value);
        return property == "is_taken";
    }

    // The cast turns a pointer to a Screen method into the general handler type, which is valid as
    // long as the handler is called on a Screen. A name other than onControl yields null, meaning
    // that there is no such handler.
    ControlHandler resolveControlSelector(Object*, std::string_view selector) override {
        return selector == "onControl" ? static_cast<ControlHandler>(&Screen::onControl) : nullptr;
    }

    void onControl(Object*, ControlEvent event) { events.push_back(event); }

    // Borrowed from the fixture through the loader. It must be set before onNodeLoaded runs, since
    // that dereferences it without a check.
    std::vector<std::string>* loaded = nullptr;
    std::map<std::string, Node*> members;
    ValueMap custom;
    std::vector<ControlEvent> events;
};

struct ScreenLoader : NodeLoader {
    explicit ScreenLoader(std::vector<std::string>* loaded) : loaded{loaded} {}

    // Hands the shared list to the node straight after creation, before the reader can fill the
    // node with children and announce it.
    Node* createNode(Node*, SceneReader&) override {
        auto* screen = make<Screen>();
        screen->loaded = loaded;
        return screen;
    }

    std::vector<std::string>* loaded;
};

class SceneReading : public StageTest {
protected:
    // The 30 by 30 red frame is what the sprites, buttons and stencils in the texts refer to by
    // name.
    SceneReading() { addFrame("red.png", {30, 30}, Red); }

    template <class T = Node>
    T* read(std::string_view text) {
        // Each call overwrites scene "a" and builds a fresh library, so one test may read many
        // texts in turn without leftovers from the one before.
        resources_.writeScene("a", text);
        return SceneReader{LoaderLibrary::withDefaults().add("Screen", make<ScreenLoader>(&loaded_))}.readAs<T>("a");
    }

    ResourceFolder resources_;
    std::vector<std::string> loaded_;
};

TEST_F(SceneReading, LengthsAreRelativeToTheParentOrTheWindow) {
    Node* root = read(R"(<Node size="50% 100%-20" position="100% 0">
                           <Node name="a" tag="7" position="50%-50   34" size="100% 10%+2.5" anchor="1 0.5"
                                 scale="2 -1" rotation="-90" visible="false"/>
                           <Node name="b" scale="0.5" zOrder="-1"/>
                         </Node>)");

    // The root has no parent, so its percentages refer to the window: 50% of 480 is 240, and 100%
    // of 320 less 20 is 300.
    EXPECT_EQ(root->contentSize(), (Size{240, 300}));
    EXPECT_EQ(root->position(), (Point{480, 0}));
    const Node* child = root->childByTag(7);
    // Here the percentages refer to the root's 240 by 300: 50% of 240 less 50 is 70, while the
    // plain 34 stays as it is. The height below is 10% of 300 plus 2.5, which makes 32.5.
    EXPECT_EQ(child->position(), (Point{70, 34}));
    EXPECT_EQ(child->contentSize(), (Size{240, 32.5f}));
    EXPECT_EQ(child->anchor(), (Point{1, 0.5f}));
    EXPECT_EQ(child->scaleY(), -1);
    EXPECT_EQ(child->rotation(), -90);
    EXPECT_FALSE(child->isVisible());
    // The second element comes first among the children because its zOrder of -1 sorts it before
    // its sibling.
    EXPECT_EQ(root->children()[0]->name(), "b");
    EXPECT_EQ(root->children()[0]->scaleY(), 0.5f);
}

TEST_F(SceneReading, ThePlainClassesDraw) {
    // The picture is written to the folder rather than registered as a frame, so the Sprite below
    // has to find it as a file.
    ASSERT_TRUE(Image(8, 8, Green).savePng(resources_.path("green.png")));
    Node* root = add(read(R"(<Node size="100% 100%">
        <ColorLayer color="#0000ff"/>
        <Sprite frame="green.png" size="40 40" position="20 20" blend="additive"/>
        <NineSlice name="panel" size="100 40" frame="red.png" insets="4" position="100 100"/>
        <ClippingNode size="20 20" position="200 200"><ColorLayer color="#00FF00"/></ClippingNode>
        <ClippingNode stencil="red.png" position="300 200"><ColorLayer color="#00FF00"/></ClippingNode>
        <Label name="label" string="Xin chào" size="90 30" textHorizontalAlignment="right" textVerticalAlignment="1"/>
        <ScrollView name="list" size="50 50" innerSize="200 50" direction="horizontal"><Node position="100% 0"/></ScrollView>
    </Node>)"));

    // The points come in pairs just inside and just outside an edge. The panel is centred on (100,
    // 100) and 100 wide, so it ends at x = 150: 145 is red and 155 shows the blue behind it. The
    // clip of size 20 ends at 220 and the 30 wide stencil at 330. The first point is green added
    // to blue, which gives cyan.
    const std::pair<Point, Color> pixels[] = {{{35, 35}, Color::rgb(0x00FFFF)},
                                              {{145, 115}, Red},
                                              {{155, 100}, Blue},
                                              {{215, 215}, Green},
                                              {{225, 215}, Blue},
                                              {{325, 225}, Green},
                                              {{335, 225}, Blue}};
    for (const auto& [point, color] : pixels) {
        EXPECT_THAT(pixel(point), looksLike(color)) << testing::PrintToString(point);
    }
    // A single number stands for all four insets.
    EXPECT_EQ(static_cast<NineSlice*>(root->childByName("panel"))->insets(), (Insets{4, 4, 4, 4}));
    const TextFormat& format = static_cast<Label*>(root->childByName("label"))->style().format;
    EXPECT_EQ(format.horizontal, HorizontalAlignment::Right);
    // Alignments can be written as a word or as a number; here "1" selects the centre.
    EXPECT_EQ(format.vertical, VerticalAlignment::Center);
    // 100% is measured against the inner width of 200, not against the visible 50.
    EXPECT_EQ(root->childByName("list")->children()[0]->position().x, 200);
}

TEST_F(SceneReading, EachIncludingElementBindsItsOwnMembersAndIsAnnouncedAfterItsChildren) {
    // This text is stored under its own name because read writes only scene "a", which then pulls
    // it in twice.
    resources_.writeScene("seat", R"(<Screen><Node member="cards"/></Screen>)");
    auto* table = read<Screen>(R"(<Screen name="table">
        <Screen name="north" include="seat" member="north"><Node member="crown"/></Screen>
        <Screen name="south" include="seat"/>
        <Node member="unknown"/>
    </Screen>)");

    auto* north = static_cast<Screen*>(table->childByName("north"));
    auto* south = static_cast<Screen*>(table->childByName("south"));
    // A member belongs to the root of the text it is written in. "crown" sits inside north but is
    // written in the table's text, so the table gets it, while "cards" goes to each seat. It is
    // the second child of north because the included children are put in first.
    EXPECT_THAT(table->members, ElementsAre(Pair("crown", north->children()[1].get()), Pair("north", north)));
    EXPECT_THAT(north->members, ElementsAre(Pair("cards", north->children()[0].get())));
    EXPECT_THAT(south->members, ElementsAre(Pair("cards", south->children()[0].get())));
    // South has its own "cards" too, so including one scene twice shares nothing between the
    // copies. "unknown" was refused and does not count towards the table's two.
    EXPECT_THAT(loaded_, ElementsAre("north with 1", "south with 1", "table with 2"));
}

TEST_F(SceneReading, CustomPropertiesGoToTheNodeAndThenToTheRoot) {
    auto* root = read<Screen>(R"(<Screen name="root">
        <Screen name="a" is_taken="true" a_count="3" a_share="0.5" a_key="3 of a kind"/>
    </Screen>)");

    // The type follows from the text: 3 is whole, 0.5 is a float, and "3 of a kind" stays a string
    // because the digit is not the entire value.
    ValueMap expected{{"a.a_count", 3}, {"a.a_share", 0.5f}, {"a.a_key", "3 of a kind"}};
    EXPECT_EQ(root->custom, expected);
    // The node was asked first and accepted is_taken, so that entry is missing from the root's map
    // and present in the node's.
    expected.emplace("a.is_taken", true);
    EXPECT_EQ(static_cast<Screen*>(root->childByName("a"))->custom, expected);
}

TEST_F(SceneReading, AControlCallsTheRootOnItsEvent) {
    auto* root = add(read<Screen>(R"(<Screen>
        <ControlButton normalFrame="red.png" position="50 50" controlBlock="onControl"/>
        <ControlButton normalFrame="red.png" position="150 50" controlBlock="onControl pressed"/>
        <ControlButton normalFrame="red.png" position="250 50" controlBlock="onNothing"/>
    </Screen>)"));

    for (const float x : {50.0f, 150.0f, 250.0f}) {
        tap({x, 50});
    }
    // The first button uses the default event, a click, and the second names "pressed" instead.
    // The third tap leaves no trace because its handler resolves to null.
    EXPECT_THAT(root->events, ElementsAre(ControlEvent::Clicked, ControlEvent::Pressed));
}

TEST_F(SceneReading, AFaultGivesOneLineAndNoNode) {
    // Pairs an element with a piece of the message it must cause. Several values lie just past a
    // limit: opacity 256 is one above the range, "#12345" is one digit short, and "50%5" lacks the
    // sign that joins a percentage to an offset.
    const std::pair<std::string, std::string> cases[] = {
        {"<Unknown/>", "unknown class Unknown"},
        {"<Node>", ""},
        {"<Node frame='red.png'/>", "Node has no property frame"},
        {"<Label text_key='a'/>", "Label has no property text_key"},
        {"<Node visible='yes'/>", R"(visible="yes": expected true or false)"},
        {"<Node tag='1.5'/>", "expected a whole number"},
        {"<Node rotation='nan'/>", "expected a number"},
        {"<Node anchor='1'/>", "expected two numbers"},
        {"<Node position='1 2 3'/>", "expected two lengths"},
        {"<Node position='50%5 0'/>", "expected two lengths"},
        {"<Node size='-1 5'/>", "not negative"},
        {"<Sprite opacity='256'/>", "from 0 to 255"},
        {"<Sprite color='#12345'/>", "#RRGGBB"},
        {"<Sprite frame='missing.png'/>", "a sprite frame or a picture file"},
        {"<Sprite blend='2'/>", "one of normal, additive"},
        {"<NineSlice insets='1 2'/>", "or four"},
        {"<ControlButton controlBlock=''/>", "a handler"},
    };
    for (const auto& [element, reason] : cases) {
        EXPECT_EQ(read("<Node><Screen/>\n" + element + "</Node>"), nullptr) << element;
        EXPECT_THAT(takeProblems(),
                    ElementsAre(AllOf(testing::HasSubstr("scenes/a.scene:2: "), testing::HasSubstr(reason))));
    }
    // Every text had a good Screen ahead of the faulty element, yet none of them may have been
    // announced.
    EXPECT_THAT(loaded_, IsEmpty());

    EXPECT_EQ(SceneReader{LoaderLibrary{}}.readScene("missing"), nullptr);
    EXPECT_EQ(takeProblems().size(), 1u);
}

} // namespace
} // namespace stage
