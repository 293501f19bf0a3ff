/*
 * Checks the conversions between JSON text and the engine's values in both directions. Reading
 * goes from text to whole values, or from a parsed document through readers that fetch one member
 * by name and expect a certain kind. Writing starts from documents, plain values or boxed objects.
 * The common rule is that bad input throws nothing: it yields a null value, a default, an empty
 * container or an empty string, and parts that cannot be written are left out.
 */
#include "json/JSONUtils.hpp"

#include <cfloat>
#include <climits>
#include <cmath>

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include "json/JSONLoad.hpp"

namespace {

using namespace JSONLoad;
using namespace std::string_literals;
using stage::Value;
using stage::ValueMap;
using stage::ValueVector;
using testing::ElementsAre;
using testing::IsEmpty;

const JSONUtils& utils() {
    return *JSONUtils::gI();
}

// A text that does not parse marks the test as failed but does not stop it, so the readers then
// run on whatever document came out.
rapidjson::Document parsed(const std::string& text) {
    rapidjson::Document document;
    EXPECT_TRUE(utils().parseJSONFromString(document, text)) << text;
    return document;
}

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// The type of the argument picks the kind of box: 1 makes an int, 1.5f a float and 0.25 a double.
template <class T>
stage::Object* box(T value) {
    return stage::Boxed<T>::create(value);
}

TEST(JSONReading, ConvertsEveryKindAndLeavesOutNulls) {
    // The suffix s applies to the joined literal, so the string really holds the zero byte and the
    // word behind it. Reading has to stop at that byte.
    const Value value = utils().valueFromString(
        R"({"list": [1, -2.5e1, null, "x\u0000y", [true], {}], "none": null, "least": -2147483648, "big": 2147483648,
            "huge": 18446744073709551615, "whole": 2.0} )"
        "\0ignored"s);
    // The string is cut at its zero character and the null item vanishes. An integer that fits an
    // int stays one, while 2147483648 is one too large and becomes a double. The greatest 64-bit
    // number, 2^64 - 1, has no exact double and rounds to 2^64.
    EXPECT_EQ(value, Value(ValueMap{{"list", ValueVector{1, -25.0, "x", ValueVector{true}, ValueMap{}}},
                                    {"least", INT_MIN},
                                    {"big", 2147483648.0},
                                    {"huge", 0x1p64},
                                    {"whole", 2.0}}));
}

TEST(JSONReading, AnythingButAStrictArrayOrObjectIsNull) {
    // The first texts are no container, even where they are valid JSON. The others have something
    // trailing, a comment or a missing end, or a number beyond the range of a double.
    for (const char* text : {"", "5", R"("text")", "{} x", "[1,]", "[1] // note", R"({"a":)", "[1e999]"}) {
        EXPECT_TRUE(utils().valueFromString(text).isNull()) << text;
    }
}

TEST(JSONReading, SurvivesHostileTexts) {
    const auto nested = [](const char* opening, const char* closing, int depth) {
        return utils().valueFromString(repeated(opening, depth) + "1" + repeated(closing, depth));
    };
    EXPECT_FALSE(nested("[", "]", JSONUtils::MaxDepth).isNull());
    // Half a million levels must be refused, not followed by recursion, which could exhaust the
    // stack.
    EXPECT_TRUE(nested("[", "]", 500'000).isNull());
    EXPECT_TRUE(nested(R"({"a":)", "}", 500'000).isNull());
    // Wide is not deep.
    EXPECT_EQ(utils().valueFromString("[" + repeated("[],{},", 1000) + "1]").toVector().size(), 2001u);
    // This would take 2^200 steps if the first member were converted again for its namesake.
    EXPECT_FALSE(nested(R"({"a":)", R"(,"a":{}})", 200).isNull());
    // The exponent and the places after the point add up to less than the least int.
    EXPECT_EQ(utils().valueFromString("[0.00000000000000001e-2147483639]"), Value(ValueVector{0.0}));
    // DBL_MAX is 1.7976931348623157e+308. Rounded to sixteen digits, as the writer does with
    // doubles, it lies just beyond the range, and it must be read back as the limit instead of
    // being refused.
    EXPECT_EQ(utils().valueFromString("[-1.797693134862316e+308]"), Value(ValueVector{-DBL_MAX}));
}

TEST(JSONReading, OfMembersThatShareANameTheFirstIsRead) {
    // The string "12" comes back as the number 12. Later namesakes change nothing, not even the
    // null.
    EXPECT_EQ(toDictionary(parsed(R"({"a": 1, "b": "12", "a": 2, "b": 0, "a": null})")),
              (ValueMap{{"a", 1}, {"b", 12}}));
}

TEST(JSONReading, MemberReadersFallBackToTheirDefaults) {
    const auto object = parsed(R"({"int": -7, "text": " 12abc", "real": 3.7, "big": 4294967295, "yes": true,
                                   "long": "99999999999999999999", "map": {"a": 1}, "list": [1]})");
    const auto ints = [&](auto... names) { return std::vector{loadInt(object, names)...}; };
    // A string is read up to its first letter and limited to the range of int, so " 12abc" gives
    // 12 and the long one INT_MAX. Numbers are neither cut nor limited: 3.7 and 4294967295 are no
    // ints and give 0, as do a bool and an absent name.
    EXPECT_THAT(ints("int", "text", "long", "real", "big", "yes", "absent"), ElementsAre(-7, 12, INT_MAX, 0, 0, 0, 0));
    // A float would have rounded this to 4294967296, so the reader must return a double in spite
    // of its name.
    EXPECT_EQ(loadFloat(object, "big"), 4294967295.0);
    EXPECT_EQ(loadFloat(object, "text"), 0);
    EXPECT_EQ(loadString(object, "text"), " 12abc");
    EXPECT_EQ(loadString(object, "int"), "");
    EXPECT_TRUE(loadBool(object, "yes"));
    EXPECT_FALSE(loadBool(object, "int"));
    EXPECT_EQ(loadDictionary(object, "map"), (ValueMap{{"a", 1}}));
    EXPECT_THAT(loadDictionary(object, "list"), IsEmpty());
    EXPECT_EQ(loadArray(object, "list"), ValueVector{1});
    EXPECT_THAT(loadArray(object, "map"), IsEmpty());
    EXPECT_EQ(loadInt(parsed("[1]"), "int"), 0);
}

TEST(JSONReading, ArrayReadersSkipOtherKindsAndVectorReadersRefuseThem) {
    const auto object = parsed(R"({"a": [1, "2", 3.5, 4294967295, true, null, 6, false]})");
    EXPECT_THAT(loadArrayInt(object, "a"), ElementsAre(1, 6));
    // Whole numbers count as floats here if they fit an int. 4294967295 is left out, although
    // loadFloat accepts it as a member.
    EXPECT_THAT(loadArrayFloat(object, "a"), ElementsAre(1, 3.5, 6));
    EXPECT_THAT(loadArrayString(object, "a"), ElementsAre("2"));
    EXPECT_THAT(loadArrayBool(object, "a"), ElementsAre(true, false));
    EXPECT_EQ(loadArray_Int(object, "a"), (ValueVector{1, 6}));
    EXPECT_EQ(loadArray_Float(object, "a"), (ValueVector{1.0, 3.5, 6.0}));
    EXPECT_EQ(loadArray_String(object, "a"), ValueVector{"2"});
    EXPECT_EQ(loadArray_Bool(object, "a"), (ValueVector{true, false}));

    EXPECT_THAT(utils().vectorIntFromJSON(parsed("[3, 1]")), ElementsAre(3, 1));
    EXPECT_THAT(utils().vectorIntFromJSON(parsed("3")), IsEmpty());
    EXPECT_THAT(utils().vectorDoubleFromJSON(parsed("[1.5, 2.0]")), ElementsAre(1.5, 2));
    // One item of another kind spoils the whole vector: 2 is an integer, where 2.0 above was a
    // double.
    EXPECT_THAT(utils().vectorDoubleFromJSON(parsed("[1.5, 2]")), IsEmpty());
    EXPECT_THAT(utils().vectorBoolFromJSON(parsed("[true, false]")), ElementsAre(true, false));
}

TEST(JSONWriting, WritesDocumentsCompactly) {
    // Nulls are kept when a document is written, unlike when text is read into values.
    EXPECT_EQ(utils().stringFromJSON(parsed(R"({ "b": [1, null, -0.5], "a": "\n" })")),
              R"({"b":[1,null,-0.5],"a":"\n"})");
    EXPECT_EQ(utils().stringFromJSON(parsed("null")), "");
}

TEST(JSONWriting, WritesValuesAsValidJson) {
    // None of these can be written as an item, so a list made up of them comes out as an empty
    // string.
    const ValueVector unwritable{Value{}, std::uint8_t{1}, 1u, stage::ValueIntMap{{1, 1}}, NAN, HUGE_VAL};
    // Floats get seven significant digits and doubles sixteen, so 0.1f is written as 0.1 and
    // 123456789.f as 1.234568e+08. A container that was empty from the start is written, but one
    // that loses all its content is dropped along with its name: "a" goes, and so does the map
    // around "c". A lone 5 is no container and gives nothing.
    const std::pair<Value, std::string> cases[] = {
        {ValueVector{-1, ValueVector{2, 3}, true, ValueMap{}, ValueVector{}}, "[-1,[2,3],true,{},[]]"},
        {ValueVector{1.5f, 100.f, 0.1f, 123456789.f, 1e-5f, 1.0 / 3},
         "[1.5,100,0.1,1.234568e+08,1e-05,0.3333333333333333]"},
        {ValueMap{{"a\"b", "é\t\\"}, {"empty", ""}}, R"({"a\u0022b":"é\u0009\u005c","empty":""})"},
        {unwritable, ""},
        {ValueMap{{"a", unwritable}, {"b", ValueVector{ValueMap{{"c", {}}}, 1}}}, R"({"b":[1]})"},
        {5, ""},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(utils().JSONStringFromValue(value), text);
    }
}

TEST(JSONWriting, WritesBoxedObjectsAsValidJson) {
    using stage::BoxedArray;
    using stage::BoxedDictionary;
    // Integers are written as members of a dictionary but not as items of an array. So box(2) is
    // left out, and the array that holds nothing but box(1) disappears with it, as do the empty
    // dictionary and the null.
    auto* list =
        BoxedArray::create({box("\""s), BoxedArray::create({box(1)}), BoxedDictionary::create({{"d", box(0.25)}}),
                            BoxedDictionary::create(), box(false), nullptr, box(2)});
    auto* all = BoxedDictionary::create({{"a\n", box(1.5f)},
                                         {"b", list},
                                         {"c", BoxedArray::create()},
                                         {"d", stage::make<stage::Object>()},
                                         {"e", box(-3)}});

    EXPECT_EQ(utils().JSONStringFromParamsDictionary(all),
              R"({"a\u000a":1.500000,"b":["\u0022",{"d":0.250000},false],"e":-3})");
    EXPECT_EQ(utils().JSONStringFromParamsDictionary(BoxedDictionary::create()), "");
    EXPECT_EQ(utils().JSONStringFromParamsArray(nullptr), "");
    // The boxes belong to the pool, so it may be drained only after their last use.
    stage::AutoreleasePool::drain();
}

} // namespace
