/*
 * Exercises the lookup, decryption and reading of resources, the coding of save text, and the
 * storage of single values. The fixture gives a new Files a temporary folder as its resource root,
 * so a test writes real files there and asks for them by name. Its log recorder exists from the
 * start, so a check of the recorded lines also covers the calls made before it. The key-value test
 * goes through the shared Files instance instead of the fixture's own.
 */
#include "libraries/stage/files/Files.hpp"

#include <filesystem>

#include <gmock/gmock.h>

#include "libraries/stage/files/KeyValueStore.hpp"
#include "libraries/stage/files/ResourceCipher.hpp"
#include "tests/support/LogRecorder.hpp"
#include "tests/support/TempFolder.hpp"

namespace stage {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class FileLayer : public testing::Test {
protected:
    FileLayer() { files_.setResourceRoot(folder_.path()); }

    support::TempFolder folder_;
    support::LogRecorder log_;
    Files files_;
};

TEST_F(FileLayer, SearchPathsComeInOrderAndResolutionsBeforeEach) {
    files_.addSearchPath("first");
    files_.addSearchPath(folder_.path("second/"));
    files_.setResolutionOrder({"large", "small"});

    // From the last place looked at to the first: each new file hides the ones before it.
    for (const std::string place :
         {"", "large/", "second/", "second/small/", "first/", "first/small/", "first/large/"}) {
        const std::string path = folder_.write(place + "cards/ace.png", "");
        EXPECT_EQ(files_.fullPath("cards/ace.png"), path);
        EXPECT_EQ(files_.fullPath(path), path);
    }
    // No file answers to these: the empty name and "cards" lead to folders, "ace.png" lies one
    // level further down, and the leading slash makes the last one absolute.
    for (const char* name : {"", "cards", "ace.png", "/cards/ace.png"}) {
        EXPECT_FALSE(files_.exists(name)) << name;
    }
    EXPECT_EQ(files_.load("ace.png"), std::nullopt);
    EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("ace.png")));
}

TEST_F(FileLayer, PlainAndProtectedResourcesLoadUnderTheirPlainNames) {
    files_.setResourceKey("resource key");
    files_.setNameKey("name key");
    for (const std::string bytes : {"", "a", "four", "\xFF\xD8\xFF\xE0 a JPEG file", "\xFF\xFB an MP3 file"}) {
        folder_.write("plain", bytes);
        folder_.write(disguisedName("cards/ace.png", "name key"), encryptResource(bytes, "resource key"));
        EXPECT_EQ(files_.load("plain"), bytes);
        EXPECT_EQ(files_.load("cards/ace.png"), bytes);
    }
    // The last round stored the MP3 text, so finding it here would mean that the file was written
    // unencrypted.
    EXPECT_THAT(folder_.read(disguisedName("cards/ace.png", "name key")), testing::Not(HasSubstr("MP3")));
    files_.setNameKey("another");
    EXPECT_FALSE(files_.exists("cards/ace.png"));
}

TEST_F(FileLayer, ADamagedOrForeignEncryptedResourceIsUnreadable) {
    files_.setResourceKey("key");
    const std::string good = encryptResource("some picture", "key");
    std::string flipped = good;
    flipped[6] ^= 1;
    // A wrong key, one changed bit and three different cuts must all be noticed, rather than give
    // back damaged bytes.
    for (const std::string& stored : {encryptResource("some picture", "other"), flipped, good.substr(0, 4),
                                      good.substr(0, good.size() - 1), good.substr(0, good.size() - 4)}) {
        folder_.write("file", stored);
        EXPECT_EQ(files_.read("file").status, FileContents::Status::Unreadable);
    }
}

TEST_F(FileLayer, SaveTextIsCombinedWithTheKeyAndSpelledInHexadecimal) {
    EXPECT_EQ(files_.encodeSaveText("{}"), "{}");
    EXPECT_EQ(files_.decodeSaveText("{a}"), "{a}");

    files_.setSaveKey("ab");
    // Each byte is XORed with the key, which repeats: 'a'^'a' is 00, 'c'^'b' is 01, '{'^'a' is 1a
    // and C3^'b' is a1.
    EXPECT_EQ(files_.encodeSaveText("ac{\xC3"), "00011aa1");
    EXPECT_EQ(files_.decodeSaveText("00011Aa1"), "ac{\xC3");
    // Odd lengths and characters other than hexadecimal digits spoil the whole text. The sign and
    // the space matter because common number parsers accept them.
    for (const char* damaged : {"", "0", "000", "000g", "00-1", "00 1"}) {
        EXPECT_EQ(files_.decodeSaveText(damaged), "") << damaged;
    }
}

TEST_F(FileLayer, TheKeyValueStoreRemovesOnlyItsOwnKey) {
    // The store's functions are static and take no Files, so the folder has to be set on the
    // shared instance.
    Files::instance().setWritablePath(folder_.path());
    KeyValueStore::remove("16___0");
    EXPECT_TRUE(std::filesystem::is_empty(folder_.path()));

    KeyValueStore::setValue("16___0", "a");
    KeyValueStore::setValue("../16", "b");
    KeyValueStore::remove("16___0");
    EXPECT_EQ(KeyValueStore::value("16___0"), std::nullopt);
    EXPECT_EQ(KeyValueStore::value("../16"), "b");
}

} // namespace
} // namespace stage
