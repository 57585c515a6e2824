/*
 * Runs DES-CBC over whole strings and handles padding on top of it: EncryptPadded fills up the
 * last block and then encrypts, DecryptPadded decrypts and then checks the tail. Each call builds
 * its own key schedule and IV copy, so calls do not chain into one another.
 */
#include "core/DesCbc.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cassert>

namespace Core {

namespace {
constexpr size_t kBlockSize = DES_BLOCK_SIZE;

des_ctx Schedule(const DesCbc::Block& key) {
    des_ctx ctx;
    // A weak key only makes a poor cipher; the key schedule is set up all the same.
    des_set_key(&ctx, key.data());
    return ctx;
}

// Nettle's CBC mode takes the block function with an untyped context.
void EncryptBlock(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DecryptBlock(const void* ctx, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

uint8_t* Bytes(std::string& s) {
    return reinterpret_cast<uint8_t*>(s.data());
}
const uint8_t* Bytes(std::string_view s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}
}  // namespace

std::string DesCbc::EncryptBlocks(std::string_view data) const {
    assert(data.size() % kBlockSize == 0);
    des_ctx ctx = Schedule(key_);
    // cbc_encrypt writes the last cipher block back into the IV it is given, so it gets a copy and
    // iv_ stays the starting value.
    Block iv = iv_;
    std::string out(data.size(), '\0');
    cbc_encrypt(&ctx, EncryptBlock, kBlockSize, iv.data(), data.size(), Bytes(out), Bytes(data));
    return out;
}

std::string DesCbc::DecryptBlocks(std::string_view data) const {
    assert(data.size() % kBlockSize == 0);
    des_ctx ctx = Schedule(key_);
    Block iv = iv_;
    std::string out(data.size(), '\0');
    cbc_decrypt(&ctx, DecryptBlock, kBlockSize, iv.data(), data.size(), Bytes(out), Bytes(data));
    return out;
}

std::string DesCbc::EncryptPadded(std::string_view data) const {
    // From 1 to 8, never 0: 5 bytes get three bytes of value 3, and 8 bytes get a whole extra
    // block of 8s, so the last byte always gives the pad length.
    const size_t pad = kBlockSize - data.size() % kBlockSize;
    std::string padded(data);
    padded.append(pad, static_cast<char>(pad));
    return EncryptBlocks(padded);
}

std::optional<std::string> DesCbc::DecryptPadded(std::string_view data) const {
    // Padded text has at least one block, so empty input is refused; back() below relies on that.
    if (data.empty() || data.size() % kBlockSize != 0) return std::nullopt;
    std::string plain = DecryptBlocks(data);
    const size_t pad = static_cast<uint8_t>(plain.back());
    // With a pad of at most 8 and at least 8 bytes decrypted, the subtraction below cannot wrap.
    if (pad == 0 || pad > kBlockSize) return std::nullopt;
    for (size_t i = plain.size() - pad; i < plain.size(); ++i)
        if (static_cast<uint8_t>(plain[i]) != pad) return std::nullopt;
    plain.resize(plain.size() - pad);
    return plain;
}

}  // namespace Core
