// kvtool: read and write the game's preferences file outside the game.
//   kvtool decrypt FILE            prints the file's text
//   kvtool encrypt TEXTFILE FILE   writes a preferences file holding that text (it must parse)
//   kvtool list FILE               prints one record per line: key, type, value (tab-separated)
// The key comes from --device-id, else the identifier kept in --data-dir (the game's data folder),
// else this machine's, and --key-prefix (default: the game's built-in prefix), exactly as the game
// builds it. With --data-dir, FILE may be left out: it is the folder's encrypted preferences file.
// Options go before or after the subcommand. Reading and writing go through the game's own code, so
// the tool reads what the game writes and the game reads what it writes.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/KVStore.h"
#include "core/KVValue.h"
#include "core/PrefsFile.h"
#include "core/PrefsText.h"
#include "engine/Device.h"
#include "engine/Files.h"

namespace {
int Fail(const std::string& why) {
    std::cerr << "kvtool: " << why << "\n";
    return 1;
}

std::optional<std::string> Read(const std::string& path) {
    auto content = engine::files::ReadAll(path);
    if (!content) std::cerr << "kvtool: cannot read " << path << "\n";
    return content;
}
}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Reads and writes the game's encrypted preferences file"};
    std::string deviceId;
    std::string keyPrefix{Core::PrefsCipher::kDefaultKeyPrefix};
    bool plain = false;
    app.add_option("--device-id", deviceId,
                   "device identifier the file is bound to (default: this machine's)");
    app.add_option("--key-prefix", keyPrefix, "fixed part of the key")->capture_default_str();
    std::string dataDir;
    app.add_option("--data-dir", dataDir,
                   "the game's data folder: its kept device identifier, and FILE when none is given");
    app.add_flag("--plain", plain, "FILE is a plain (unencrypted) preferences file");
    app.require_subcommand(1);
    app.fallthrough();  // the options above also after the subcommand

    std::string file, textFile;
    auto* decrypt = app.add_subcommand("decrypt", "print the text of a preferences file");
    decrypt->add_option("FILE", file);
    auto* encrypt = app.add_subcommand("encrypt", "write a preferences file from a text file");
    encrypt->add_option("TEXTFILE", textFile)->required();
    encrypt->add_option("FILE", file);
    auto* list = app.add_subcommand("list", "print the records of a preferences file");
    list->add_option("FILE", file);
    CLI11_PARSE(app, argc, argv);

    if (file.empty()) {
        if (dataDir.empty()) return Fail("give FILE, or --data-dir to use the game's own preferences file");
        file = (std::filesystem::path(dataDir) / Core::KVStore::kEncryptedFileName).string();
    }
    if (deviceId.empty() && !dataDir.empty())
        deviceId = engine::Device::StoredIdentifier(dataDir).value_or("");
    if (deviceId.empty()) deviceId = engine::Device::UniqueIdentifier();
    const Core::PrefsCipher cipher(keyPrefix, deviceId);
    const Core::PrefsCipher* key = plain ? nullptr : &cipher;

    if (*encrypt) {
        auto content = Read(textFile);
        if (!content) return 1;
        // The same rules as the game's loader: one final line break is not part of the text.
        auto text = Core::PrefsFile::ToText(*content, nullptr).text.value_or("");
        auto parsed = Core::PrefsText::Parse(text);
        if (!parsed.table) return Fail(textFile + " is not preferences text: " + parsed.problem);
        if (!engine::files::WriteAtomic(file, cipher.Encrypt(text))) return Fail("cannot write " + file);
        return 0;
    }

    auto content = Read(file);
    if (!content) return 1;
    if (*decrypt) {
        auto text = Core::PrefsFile::ToText(*content, key);
        if (!text.text) return Fail(file + ": " + text.problem);
        std::cout << *text.text << "\n";
        return 0;
    }
    auto read = Core::PrefsFile::Read(*content, key);
    if (!read.table) return Fail(file + ": " + read.problem);
    for (const auto& [name, value] : *read.table)
        std::cout << name << '\t' << Core::KVValueText::TypeTag(value) << '\t'
                  << Core::KVValueText::Text(value) << "\n";
    return 0;
}
