/*
 * Checks the layers that turn preference text into file content and back: DES in CBC mode with
 * padding, Base64, and the cipher that builds a key and joins the two. Each layer is compared with
 * results that came from elsewhere, because a round trip alone would miss a mistake made the same
 * way in both directions. Input that cannot be decoded or decrypted gives an empty optional, which
 * the tests tell apart from an empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Base64.h"
#include "core/DesCbc.h"
#include "core/PrefsCipher.h"

using namespace Core;

namespace {
std::string FromHex(std::string_view hex) {
    std::string bytes;
    // Takes two digits at a time; a single digit left at the end is ignored, so abc gives the one
    // byte 0xab.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}
// Expects at most sixteen hex digits, the eight bytes of a DES block. Fewer digits leave zero
// bytes at the end.
DesCbc::Block BlockFromHex(std::string_view hex) {
    DesCbc::Block block{};
    const std::string bytes = FromHex(hex);
    std::copy(bytes.begin(), bytes.end(), block.begin());
    return block;
}
}  // namespace

// FIPS 81, appendix C: the CBC example.
TEST(DesCbc, MatchesTheFips81Example) {
    const DesCbc des(BlockFromHex("0123456789abcdef"), BlockFromHex("1234567890abcdef"));
    // Exactly 24 characters, three whole blocks, because EncryptBlocks adds no padding.
    const std::string plain = "Now is the time for all ";
    const std::string cipher = FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6");
    EXPECT_EQ(des.EncryptBlocks(plain), cipher);
    EXPECT_EQ(des.DecryptBlocks(cipher), plain);
}

TEST(DesCbc, PadsWithPkcs7AndRejectsBadPadding) {
    const DesCbc des(BlockFromHex("0123456789abcdef"), BlockFromHex("1234567890abcdef"));
    // Lengths on both sides of a block boundary, and the empty text.
    for (size_t length : {0u, 1u, 7u, 8u, 9u, 24u}) {
        const std::string plain(length, 'x');
        const std::string cipher = des.EncryptPadded(plain);
        // Padding is always added: 7 characters give 8 bytes, but 8 give 16 and 24 give 32.
        EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8) << length;
        // The last block decrypts to whole-block padding when the text fills its blocks.
        EXPECT_EQ(des.DecryptPadded(cipher), plain) << length;
    }
    // A block made only of padding is valid and stands for an empty text.
    const std::string full = des.EncryptBlocks(std::string(8, '\x08'));
    EXPECT_EQ(des.DecryptPadded(full), std::string());
    // EncryptBlocks lets a chosen ending through unpadded. A count of 0 is not allowed, 9 exceeds
    // the block, and the last text claims two padding bytes while the byte before the last is g.
    for (std::string bad : {std::string(8, '\x00'), std::string(8, '\x09'), std::string("abcdefg\x02")})
        EXPECT_FALSE(des.DecryptPadded(des.EncryptBlocks(bad)).has_value());
    // Neither five bytes nor none can come from EncryptPadded, whose result has at least one whole
    // block.
    EXPECT_FALSE(des.DecryptPadded("short").has_value());
    EXPECT_FALSE(des.DecryptPadded("").has_value());
}

// RFC 4648, section 10.
TEST(Base64, MatchesTheRfc4648TestVectors) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded);
        EXPECT_EQ(Base64::Decode(encoded), plain);
    }
}

TEST(Base64, RejectsTextThatIsNotBase64) {
    // Covers lengths that are not a multiple of four, a character outside the alphabet, data after
    // the padding and a group made only of padding.
    for (const char* bad : {"Zg=", "Z", "Zm9v!", "Zg==Zg", "Zm9v===="})
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
}

TEST(PrefsCipher, KeyIsThePrefixThenTheFirstFourCharactersOfTheDevice) {
    struct Case {
        const char* prefix;
        const char* device;
        const char* key;
    };
    // Characters are counted, not bytes: each accented letter in the second case takes two bytes
    // but yields one question mark.
    const Case cases[] = {
        {"Wq7r", "3fa9c0d1e2", "Wq7r3fa9"},
        {"Wq7r", "\xC3\xA9t\xC3\xA9-2024", "Wq7r?t?-"},  // a non-ASCII character becomes '?'
        {"Wq7r", "ab", "Wq7rab00"},                      // a short identifier is filled with '0'
        {"Wq7rXX", "abcd", "Wq7rabcd"},                  // only four characters of each part count
        {"Wq7r",
         "\xFF\xFE"
         "ab",
         "Wq7r??ab"},  // bytes that are not UTF-8 count one each
    };
    for (const Case& c : cases) {
        const PrefsCipher cipher(c.prefix, c.device);
        EXPECT_EQ(std::string(cipher.KeyMaterial().begin(), cipher.KeyMaterial().end()), c.key) << c.device;
    }
}

// The expected content was made with OpenSSL, an independent DES:
//   k=$(printf Wq7r3fa9 | xxd -p)
//   printf 'Money : 100 : System.Int32' |
//       openssl enc -des-cbc -K $k -iv $k -provider legacy -provider default | base64 -w0
TEST(PrefsCipher, EncryptsToBase64OfDesCbcWithTheKeyAsIv) {
    const PrefsCipher cipher("Wq7r", "3fa9c0d1");
    const std::string text = "Money : 100 : System.Int32";
    const std::string content = cipher.Encrypt(text);
    // The 26 characters are padded to 32 bytes, which Base64 turns into 44 characters.
    EXPECT_EQ(content, "z0kvH6XDGFvpXzy0oqlco7U+TAQtpmOUsmmZVQfVvYw=");
    EXPECT_EQ(content.find('\n'), std::string::npos);
    EXPECT_EQ(cipher.Decrypt(content), text);
    // Empty text stays empty in both directions; no padding block is written for it.
    EXPECT_EQ(cipher.Encrypt(""), "");
    EXPECT_EQ(cipher.Decrypt(""), "");
    // This device gives the key Wq7rothe, so the content does not decrypt.
    EXPECT_FALSE(PrefsCipher("Wq7r", "other-device").Decrypt(content).has_value());
}
