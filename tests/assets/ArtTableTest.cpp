// The art table (assets/ART.md) is what the scene builders read, so it must match the files: every
// row exists where the game will look for it, every picture on disk is in the table, and every
// committed SVG stays within what SDL_image's SVG renderer (nanosvg) can draw.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tools/artpreview/ArtTable.h"

namespace {

namespace fs = std::filesystem;

// The two roots are compile-time macros: the source tree holds ART.md and the committed SVGs, the
// build tree the generated PNGs.
const std::string kSource = BP_SOURCE_ASSETS;
const std::string kGenerated = BP_GENERATED_ASSETS;

std::string ReadAll(const fs::path& file) {
    // Binary mode keeps the \r\n inside the PNG signature intact where text mode would translate
    // it. A file that cannot be opened reads as an empty string.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Resource paths of every file with `extension` under folder/Sprites.
std::set<std::string> SpritesOnDisk(const std::string& folder, const std::string& extension) {
    std::set<std::string> paths;
    const fs::path root = fs::path(folder) / "Sprites";
    // The directory iterator throws on a missing folder, so a tree without Sprites gives an empty
    // set instead.
    if (!fs::exists(root)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == extension) {
            // Taken relative to folder, not root, so the path keeps its "Sprites/" prefix as in
            // the table: folder/Sprites/A.png becomes Sprites/A. generic_string gives forward
            // slashes on every platform.
            std::string relative = fs::relative(entry.path(), folder).replace_extension().generic_string();
            paths.insert(relative);
        }
    return paths;
}

// Reads the table anew for each test and splits its paths by maker: "artgen" rows are looked for
// as PNGs in the build tree, the rest as SVGs in the source tree.
class ArtTable : public ::testing::Test {
  protected:
    void SetUp() override {
        rows = artpreview::ReadArtTable(kSource + "/ART.md", problems);
        for (const auto& row : rows)
            (row.madeBy == "artgen" ? generated : committed).insert(row.path);
    }
    std::vector<std::string> problems;
    std::vector<artpreview::ArtRow> rows;
    std::set<std::string> generated, committed;
};

TEST_F(ArtTable, EveryRowReads) {
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // An empty table would let the tests that loop over its rows pass without checking anything.
    EXPECT_FALSE(rows.empty());
}

TEST_F(ArtTable, GeneratedRowsArePngsInTheBuildTree) {
    // The eight bytes that open every PNG. A file shorter than that yields a shorter substr, so it
    // fails the comparison instead of throwing.
    const std::string signature = "\x89PNG\r\n\x1a\n";
    for (const std::string& path : generated) {
        const fs::path file = kGenerated + "/" + path + ".png";
        // Stops at the first missing file, since an unbuilt target would otherwise report every
        // picture.
        ASSERT_TRUE(fs::exists(file)) << file << " missing: build the game_assets target";
        EXPECT_EQ(ReadAll(file).substr(0, 8), signature) << file;
    }
}

TEST_F(ArtTable, CommittedRowsAreSvgsInTheSourceTree) {
    for (const std::string& path : committed)
        EXPECT_TRUE(fs::exists(kSource + "/" + path + ".svg")) << path;
}

TEST_F(ArtTable, NoPictureIsLeftOutOfTheTable) {
    // Goes from disk to table, the reverse of the two tests above. The sets are checked apart, so
    // an SVG whose row says "artgen" fails here too.
    for (const std::string& path : SpritesOnDisk(kGenerated, ".png"))
        EXPECT_TRUE(generated.count(path)) << path;
    for (const std::string& path : SpritesOnDisk(kSource, ".svg"))
        EXPECT_TRUE(committed.count(path)) << path;
}

TEST_F(ArtTable, SvgsUseOnlyWhatNanosvgDraws) {
    // nanosvg ignores these silently, which would leave a picture half drawn.
    const char* unsupported[] = {"<filter", "<mask",   "<clipPath", "<pattern", "<text",
                                 "<use",    "<symbol", "<image",    "<style"};
    for (const std::string& path : SpritesOnDisk(kSource, ".svg")) {
        const std::string text = ReadAll(kSource + "/" + path + ".svg");
        EXPECT_NE(text.find("<svg"), std::string::npos) << path;
        EXPECT_NE(text.find("viewBox"), std::string::npos) << path << " needs a viewBox to scale";
        // This is a plain text search, not an XML parse: "<text" also catches "<textPath", and a
        // tag inside an XML comment counts as used.
        for (const char* tag : unsupported)
            EXPECT_EQ(text.find(tag), std::string::npos) << path << " uses " << tag;
    }
}

// Row A is good; B fails on its maker, C on the plain x, D on the zero width and E on its missing
// cells. That makes one row and four problems, and shows that a bad row does not stop the reading.
TEST(ArtTableReader, RejectsMalformedRows) {
    const fs::path file = fs::temp_directory_path() / "bp_art_table_test.md";
    {
        // The inner block closes the stream, so the rows are on disk before the reader opens the
        // file.
        std::ofstream out(file);
        // The literals are split after \x97 because a hex escape takes in every hex digit that
        // follows, and would swallow the 94.
        out << "| `Sprites/A` | artgen | 94\xC3\x97"
               "94 | 128\xC3\x97"
               "128 | — | fine |\n"
            << "| `Sprites/B` | paint | 94\xC3\x97"
               "94 | — | — | unknown maker |\n"
            << "| `Sprites/C` | svg | 94x94 | — | — | plain x instead of the sign |\n"
            << "| `Sprites/D` | svg | 0\xC3\x97"
               "5 | — | — | empty size |\n"
            << "| `Sprites/E` | svg |\n";
    }
    std::vector<std::string> problems;
    const auto rows = artpreview::ReadArtTable(file.string(), problems);
    fs::remove(file);
    // An ASSERT, because rows[0] below must exist.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].path, "Sprites/A");
    EXPECT_EQ(rows[0].width, 94);
    EXPECT_EQ(problems.size(), 4u);
}

TEST(ArtTableReader, ReportsAMissingFile) {
    std::vector<std::string> problems;
    // The reader reports a missing file through the problem list, which is how the fixture's
    // EveryRowReads comes to show it.
    EXPECT_TRUE(artpreview::ReadArtTable("/nonexistent/ART.md", problems).empty());
    EXPECT_EQ(problems.size(), 1u);
}

}  // namespace
