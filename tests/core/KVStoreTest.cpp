/*
 * Exercises a key-value store that keeps typed values in a table and saves them as one encrypted
 * text file. Setters, and reads that carry a default, change the table; a flush turns it into
 * record text, encrypts that and writes the file. Each fixture test works in its own temporary
 * folder, and a second store opened on the same folder plays the next start of the program. The
 * tests look at the file directly as well as through the store, because a flush may succeed
 * without writing anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/KVStorage.h"
#include "core/KVStore.h"
#include "core/PrefsFile.h"
#include "core/PrefsText.h"
#include "engine/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace Core;
namespace fs = std::filesystem;

namespace {
class KVStoreTest : public ::testing::Test {
  protected:
    KVStoreSettings Settings() const {
        // The device identifier and prefix are fixed, so each store opened with these settings can
        // read what an earlier one wrote.
        return {dir.path(), "3fa9c0d1e2f3", std::string(PrefsCipher::kDefaultKeyPrefix)};
    }
    KVStore Open() const { return KVStore(Settings()); }
    // Must use the same prefix and device as Settings, otherwise FileText could not decrypt what
    // the store wrote.
    PrefsCipher Cipher() const { return PrefsCipher(PrefsCipher::kDefaultKeyPrefix, "3fa9c0d1e2f3"); }
    fs::path Encrypted() const { return dir.path() / KVStore::kEncryptedFileName; }
    fs::path Plain() const { return dir.path() / KVStore::kPlainFileName; }
    // The decrypted text of the encrypted file.
    std::string FileText() const {
        // A named object, because ToText takes the cipher by address.
        const PrefsCipher cipher = Cipher();
        // A missing file counts as empty content. Text that fails to decrypt becomes a readable
        // marker, so a comparison fails with a clear message instead of reading an empty optional.
        auto text = PrefsFile::ToText(engine::files::ReadAll(Encrypted()).value_or(""), &cipher).text;
        return text.value_or("<does not decrypt>");
    }
    size_t FilesInFolder() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir.path()), {}));
    }

    // A fixture member, so it outlives the stores that the tests open as local variables.
    TempFolder dir;
};
}  // namespace

TEST_F(KVStoreTest, AReadWithADefaultStoresItAndTheFlushWritesIt) {
    KVStore store = Open();
    // The key is absent, so this read answers false and also puts false into the table, which is
    // enough of a change for the flush to write.
    EXPECT_FALSE(store.GetBool("is_purchased", false));
    EXPECT_TRUE(store.HasKey("is_purchased"));
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FileText(), "is_purchased : False : System.Boolean");
}

// Made with OpenSSL from the text "HigherScore : 2500 : System.Int32 ; Money : 100 : System.Int32",
// key and IV "Wq7r3fa9" (the key prefix and the device's first four characters):
//   k=$(printf Wq7r3fa9 | xxd -p); printf '<text>' |
//       openssl enc -des-cbc -K $k -iv $k -provider legacy -provider default | base64 -w0
constexpr std::string_view kOpenSslFile =
    "UA82wXOcWzLT59z70kwy1Aj0K0aNW3oPUFYv7TO67LQMoyT726SXJcol9UsHQ1WF9tp7CGAzbKXdWiSxyHk5Fg==";

TEST_F(KVStoreTest, ReadsAFileMadeByAnIndependentDesAndWritesTheSameBytes) {
    ASSERT_TRUE(engine::files::WriteAtomic(Encrypted(), kOpenSslFile));
    {
        // The inner scope ends this store before its file is removed, so the next one starts from
        // an empty folder.
        KVStore store = Open();
        EXPECT_EQ(store.GetInt("Money", 0), 100);
        EXPECT_EQ(store.GetInt("HigherScore", 0), 2500);
    }
    fs::remove(Encrypted());
    KVStore store = Open();
    // Money is set first, yet HigherScore leads in the expected file: records follow the order of
    // the table, not of the calls. The byte comparison below depends on that.
    store.SetInt("Money", 100);
    store.SetInt("HigherScore", 2500);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(engine::files::ReadAll(Encrypted()).value_or(""), kOpenSslFile);
}

TEST_F(KVStoreTest, ReadsWithoutADefaultStoreNothing) {
    KVStore store = Open();
    EXPECT_EQ(store.GetInt("count"), 0);
    EXPECT_EQ(store.GetFloat("ratio"), 0.0f);
    EXPECT_FALSE(store.GetIntList("list").has_value());
    EXPECT_FALSE(store.HasKey("count"));
    // With nothing changed the flush still reports success, but it creates no file.
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(Encrypted()));
}

TEST_F(KVStoreTest, ValuesSurviveAReloadWithTheirTypes) {
    {
        KVStore store = Open();
        store.SetBool("b", true);
        store.SetInt("i", -7);
        store.SetFloat("f", 0.25f);
        // Holds both separators and a backslash, the characters that have to be escaped inside a
        // record.
        store.SetString("s", "a : b ; c \\ d");
        ASSERT_TRUE(store.Flush());
    }
    EXPECT_EQ(FileText(),
              "b : True : System.Boolean ; f : 0.25 : System.Single ; i : -7 : System.Int32 ; "
              "s : a \\: b \\; c \\\\ d : System.String");
    KVStore again = Open();
    EXPECT_TRUE(again.GetBool("b", false));
    EXPECT_EQ(again.GetInt("i", 0), -7);
    EXPECT_EQ(again.GetFloat("f", 0), 0.25f);
    EXPECT_EQ(again.GetString("s", ""), "a : b ; c \\ d");
    EXPECT_EQ(again.GetString("i", ""), "-7");  // any value reads as text
}

TEST_F(KVStoreTest, IntListsAreCommaTextAndAnEmptyListDeletesTheKey) {
    KVStore store = Open();
    const std::vector<int32_t> numbers{3, 10, 7};
    store.SetIntList("l", numbers);
    EXPECT_EQ(store.GetString("l", ""), "3,10,7");
    // The list is parsed back from the text 3,10,7, the same value that GetString returned.
    EXPECT_EQ(store.GetIntList("l"), numbers);
    // Empty text does not parse as a list, so an empty list is represented by the absence of its
    // key.
    store.SetIntList("l", {});
    EXPECT_FALSE(store.HasKey("l"));
    EXPECT_FALSE(store.GetIntList("l").has_value());
}

TEST_F(KVStoreTest, BadStoredDataIsLoggedAndAnsweredWithTheFallback) {
    LogCapture log;
    KVStore store = Open();
    store.SetString("text", "hello");
    // In turn: an empty element, a letter, no text, a lone comma, a trailing comma and a number
    // beyond 32 bits. One bad element spoils the whole list; no partial list is returned.
    for (const char* bad : {"1,,2", "1,x", "", ",", "1,", "99999999999"}) {
        store.SetString("list", bad);
        EXPECT_FALSE(store.GetIntList("list").has_value()) << bad;
    }
    // On a type mismatch the caller's default is returned, here 5, or zero when none was given.
    // Unlike a read of an absent key, this does not store the default.
    EXPECT_EQ(store.GetInt("text", 5), 5);
    EXPECT_EQ(store.GetInt("text"), 0);
    EXPECT_TRUE(store.GetBool("text", true));
    EXPECT_EQ(store.GetString("text", ""), "hello");  // the stored value is not overwritten
    EXPECT_TRUE(log.Contains("holds a System.String, not a System.Int32"));
}

TEST_F(KVStoreTest, AFlushAfterOnlyReadingPresentKeysLeavesTheFileUntouched) {
    {
        KVStore store = Open();
        store.SetInt("i", 1);
        ASSERT_TRUE(store.Flush());
    }
    KVStore store = Open();
    // The key is present, so the default is not stored and the table stays unchanged.
    EXPECT_EQ(store.GetInt("i", 0), 1);
    // Changed behind the store's back: only a flush that writes would replace it.
    const std::string sentinel = Cipher().Encrypt("sentinel : 1 : System.Int32");
    ASSERT_TRUE(engine::files::WriteAtomic(Encrypted(), sentinel));
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(engine::files::ReadAll(Encrypted()), sentinel);
}

TEST_F(KVStoreTest, APlainFileIsLoadedAndReplacedByTheEncryptedOneAtTheFirstWritingFlush) {
    // The line break at the end shows that a plain file may end in CRLF without spoiling its last
    // record.
    ASSERT_TRUE(engine::files::WriteAtomic(Plain(), "old : 5 : System.Int32\r\n"));
    KVStore store = Open();
    EXPECT_EQ(store.GetInt("old", 0), 5);
    // This change makes the flush write; reading the loaded key alone would not.
    store.SetBool("new", true);
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(Plain()));
    EXPECT_EQ(FileText(), "new : True : System.Boolean ; old : 5 : System.Int32");
}

TEST_F(KVStoreTest, DeleteKeyReachesTheDiskOnlyWithAWritingFlush) {
    {
        KVStore store = Open();
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        ASSERT_TRUE(store.Flush());
    }
    KVStore store = Open();
    store.DeleteKey("a");
    // Deleting takes the key out of the table but does not count as a change, so this flush
    // succeeds without writing and the file keeps both records.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FileText(), "a : 1 : System.Int32 ; b : 2 : System.Int32");
    // A changed value makes the next flush write the whole table, and only then does the deleted
    // record leave the file.
    store.SetInt("b", 3);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(FileText(), "b : 3 : System.Int32");
}

TEST_F(KVStoreTest, DeleteAllRemovesBothFilesButKeepsTheTable) {
    ASSERT_TRUE(engine::files::WriteAtomic(Plain(), "p : 1 : System.Int32"));
    KVStore store = Open();
    store.SetInt("e", 2);
    ASSERT_TRUE(store.Flush());
    // The flush above replaced the first plain file, so it is written again to give DeleteAll two
    // files to remove.
    ASSERT_TRUE(engine::files::WriteAtomic(Plain(), "p : 1 : System.Int32"));
    store.DeleteAll();
    EXPECT_EQ(FilesInFolder(), 0u);
    // The values stay readable, including p, which was loaded from the plain file at opening.
    EXPECT_EQ(store.GetInt("e", 0), 2);
    ASSERT_TRUE(store.Flush());  // still changed: everything goes back on disk
    EXPECT_EQ(FileText(), "e : 2 : System.Int32 ; p : 1 : System.Int32");
}

TEST_F(KVStoreTest, AFileThatCannotBeReadIsKeptAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* what;
        bool encrypted;
        std::string content;
    };
    // The content fails at different stages: text that cannot be decoded, a key that does not
    // match, and readable text in which no record parses. The third case may pass just 3fa9,
    // because only the first four characters of the device enter the key.
    const Case cases[] = {
        {"not Base64", true, "not base64 at all!"},
        {"another device's key", true, PrefsCipher("Wq7r", "ffffffff").Encrypt("k : 1 : System.Int32")},
        {"encrypted but unparsable", true,
         PrefsCipher(PrefsCipher::kDefaultKeyPrefix, "3fa9").Encrypt("k : 1")},
        {"plain but unparsable", false, "k : one : System.Int32 ; z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case, so the file kept aside by one case is not counted in the next.
        TempFolder fresh;
        const fs::path file =
            fresh.path() / (c.encrypted ? KVStore::kEncryptedFileName : KVStore::kPlainFileName);
        ASSERT_TRUE(engine::files::WriteAtomic(file, c.content));
        LogCapture log;
        KVStore store({fresh.path(), "3fa9c0d1e2f3"});
        EXPECT_TRUE(store.Table().empty());
        EXPECT_TRUE(log.Contains("is unusable"));
        EXPECT_FALSE(fs::exists(file));
        // The bytes are kept under another name, and a new file can be written beside them.
        std::vector<fs::path> kept(fs::directory_iterator(fresh.path()), {});
        // Fatal on failure, because the next line reads the first element.
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(engine::files::ReadAll(kept[0]), c.content);
        store.SetInt("fresh", 1);
        EXPECT_TRUE(store.Flush());
    }
}

TEST_F(KVStoreTest, OneBadRecordCostsThatRecordAndTheFileAsItWasIsKept) {
    const std::string content =
        PrefsCipher(PrefsCipher::kDefaultKeyPrefix, "3fa9c0d1e2f3")
            .Encrypt(
                "is_purchased : True : System.Boolean ; Money : lots : System.Int32 ; "
                "last_purchased_sku : coin_5 : System.String");
    // Money holds text under an integer tag, so it is the one record that fails; the records on
    // either side of it must still load.
    const fs::path file = Encrypted();
    ASSERT_TRUE(engine::files::WriteAtomic(file, content));
    LogCapture log;
    KVStore store = Open();
    EXPECT_TRUE(store.GetBool("is_purchased", false));
    EXPECT_EQ(store.GetString("last_purchased_sku", ""), "coin_5");
    EXPECT_FALSE(store.HasKey("Money"));
    EXPECT_TRUE(log.Contains("the record is skipped"));
    // The next writing flush would save the table without Money, so the original bytes are kept
    // under this suffix.
    EXPECT_EQ(engine::files::ReadAll(file.string() + ".partly-read"), content);
}

TEST_F(KVStoreTest, AFailedFlushKeepsThePreviousFileAndTheNextFlushRetries) {
    KVStore store = Open();
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Flush());
    store.SetInt("a", 2);
    // Makes one write fail before the new file takes the old one's place. The later flush succeeds
    // without the switch being turned off.
    engine::files::FailNextWriteBeforeRename(true);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(FileText(), "a : 1 : System.Int32");
    // The failed flush left the change pending, so no further Set is needed to write the value 2.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(FileText(), "a : 2 : System.Int32");
}

TEST_F(KVStoreTest, TheFacadeServesOneStorePerOpen) {
    KVStorage::Open(Settings());
    KVStorage::SetString("last_purchased_sku", "coins_100");
    KVStorage::Flush();
    // Opens a new store on the same folder, so the value now comes from the file that the flush
    // wrote.
    KVStorage::Open(Settings());
    EXPECT_EQ(KVStorage::GetString("last_purchased_sku", ""), "coins_100");
    // Another folder means another file: the earlier store's keys must not show through.
    KVStorage::Open({dir.path() / "elsewhere", "3fa9c0d1e2f3"});
    EXPECT_FALSE(KVStorage::HasKey("last_purchased_sku"));
}
