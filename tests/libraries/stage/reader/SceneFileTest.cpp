/*
 * Parses scene files held in memory and checks the tree of descriptions that comes out, together
 * with the file and line noted for its parts. The parser asks for files by path through a
 * function, so a test can supply several that include one another and leave others out. Faults are
 * thrown as errors whose message begins with the place.
 */
#include "libraries/stage/reader/SceneFile.hpp"

#include <map>

#include <gmock/gmock.h>

namespace stage {
namespace {

using testing::ElementsAre;
using Texts = std::map<std::string, std::string>;

/// Parses the scene "a" among `texts`, which are keyed by scene name.
NodeDescription parse(const Texts& texts) {
    return parseSceneFile("a", [&](const std::string& path) -> std::optional<std::string> {
        for (const auto& [name, text] : texts) {
            if (path == "scenes/" + name + ".scene") {
                return text;
            }
        }
        return std::nullopt;
    });
}

// The fields are matched in the order of their declaration, with the file and line nested as one
// value.
auto attribute(std::string name, std::string text, std::string file, int line, std::size_t rootDepth) {
    return testing::FieldsAre(name, text, testing::FieldsAre("scenes/" + file + ".scene", line), rootDepth);
}

TEST(SceneFile, KeepsOrderAndLines) {
    const auto root = parse({{"a", "<?xml version='1.0'?>\r\n<!-- Two\r\nlines -->\r\n"
                                   "<Root z='Thắng &amp; thua&#10;'\r\n      a=' '>\r\n  <B/>\n  <A/>\n</Root>\n"}});

    EXPECT_EQ(root.classKey, "Root");
    EXPECT_THAT(root.attributes,
                ElementsAre(attribute("z", "Thắng & thua\n", "a", 4, 0), attribute("a", " ", "a", 5, 0)));
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].classKey, "B");
    EXPECT_EQ(root.children[1].place.line, 7);
}

TEST(SceneFile, AnIncludedFileComesFirstAndBindsToTheElement) {
    // Both seats include b, which is allowed: only a file that leads back to itself is a fault.
    const auto root = parse({{"a", "<Root><Seat own='1' include='b'><Own x='2'/></Seat><Seat include='b'/></Root>"},
                             {"b", "<Any include='c' shared='3'>\n<Shared y='4'/></Any>"},
                             {"c", "<Other base='5'/>"}});

    ASSERT_EQ(root.children.size(), 2u);
    const auto& seat = root.children[0];
    EXPECT_EQ(seat.classKey, "Seat");
    // The innermost include comes first and the element's own attributes last. The classes Any and
    // Other give way to Seat. The last number is the depth of the element that stands for the
    // file's root: 1 for b and c, which both attach to Seat, and 0 for a itself.
    EXPECT_THAT(seat.attributes, ElementsAre(attribute("base", "5", "c", 1, 1), attribute("shared", "3", "b", 1, 1),
                                             attribute("own", "1", "a", 1, 0)));
    ASSERT_EQ(seat.children.size(), 2u);
    EXPECT_THAT(seat.children[0].attributes, ElementsAre(attribute("y", "4", "b", 2, 1)));
    EXPECT_THAT(seat.children[1].attributes, ElementsAre(attribute("x", "2", "a", 1, 0)));
}

TEST(SceneFile, NamesTheFileAndLineOfAFault) {
    // 100,000 levels would overflow the stack of a parser that recursed without a limit.
    std::string opening, closing;
    for (int level = 0; level < 100'000; ++level) {
        opening += "<A>";
        closing += "</A>";
    }
    const std::pair<Texts, const char*> cases[] = {
        {{}, "scenes/a.scene:0: cannot read scenes/a.scene"},
        {{{"a", ""}}, "scenes/a.scene:1: "},
        {{{"a", "<A>\n<B>\n</A>"}}, "scenes/a.scene:3: "},
        {{{"a", "<A>\n<B size='1"}}, "scenes/a.scene:2: "},
        {{{"a", "<A/>\n<B/>"}}, "scenes/a.scene:2: a file has one root"},
        {{{"a", "<A>\n<B>word</B></A>"}}, "scenes/a.scene:2: text outside an attribute"},
        {{{"a", "<A x='1'\nx='2'/>"}}, "scenes/a.scene:2: x is given twice"},
        {{{"a", "<A\ninclude='b'/>"}}, "scenes/a.scene:2: cannot read scenes/b.scene"},
        {{{"a", "<A include='b'/>"}, {"b", "<B>\n\n<C include='a'/></B>"}},
         "scenes/b.scene:3: scenes/a.scene includes itself"},
        {{{"a", opening + closing}}, "scenes/a.scene:1: nested too deeply"},
    };
    for (const auto& faulty : cases) {
        // Only the start of the message is compared, so where a case ends in a colon, the wording
        // after the place is left open.
        EXPECT_THAT([&] { parse(faulty.first); },
                    testing::ThrowsMessage<SceneError>(testing::StartsWith(faulty.second)));
    }
}

} // namespace
} // namespace stage
