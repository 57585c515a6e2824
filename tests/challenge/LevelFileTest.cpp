/*
 * Checks that level text is turned into a board grid and piece arrays, that it is written in one
 * fixed layout, and that bad input comes back as an error message without a level. Most tests
 * start from the same small valid level, built afresh by TwoByFour and passed through ReadJson as
 * text, so the real parser runs each time. The broken cases each apply one edit to that level and
 * compare the whole message. They therefore fix the wording and also which rule is reported first
 * when an edit breaks several.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <nlohmann/json.hpp>

#include "challenge/LevelFile.h"
#include "engine/Files.h"
#include "tests/support/TempFolder.h"

using nlohmann::json;
using namespace Level;

namespace {

// Two rows of four cells, filled by four horizontal dominoes (id 4, centre on the right cell).
json TwoByFour() {
    // The three "allWidget" arrays hold ids, rows and columns, and one index across them describes
    // one piece. Piece 0 is id 4 at row 0, column 1, so it covers (0, 0) and (0, 1); the four
    // pieces together cover all eight cells.
    return json::parse(R"({"allWoodPosition": [[0, 0, 0, 0], [0, 0, 0, 0]],
                           "allWidget": [[4, 4, 4, 4], [0, 0, 1, 1], [1, 3, 1, 3]]})");
}

LevelRead ReadJson(const json& doc) {
    return LevelFile::Read("Levels/level_7", doc.dump());
}

}  // namespace

// Members the reader does not know must not cause a refusal. A successful read leaves the error
// empty.
TEST(LevelFile, ReadsAPlayableLevelAndIgnoresOtherMembers) {
    json doc = TwoByFour();
    doc["comment"] = "made by hand";
    const LevelRead read = ReadJson(doc);
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_EQ(read.level->allWoodPosition, (IntRows{{0, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(read.level->allWidget, (IntRows{{4, 4, 4, 4}, {0, 0, 1, 1}, {1, 3, 1, 3}}));
    EXPECT_TRUE(read.error.empty());
}

// The layout is compared byte for byte, including the two-space indent and the final newline. The
// committed level files are compared with the output of Write as well, so a change of layout means
// regenerating them too.
TEST(LevelFile, WritesTheFixedLayoutAndReadsItBack) {
    const ::Level::Level level = *ReadJson(TwoByFour()).level;
    const std::string text = LevelFile::Write(level);
    EXPECT_EQ(text,
              "{\n"
              "  \"allWoodPosition\": [\n"
              "    [0, 0, 0, 0],\n"
              "    [0, 0, 0, 0]\n"
              "  ],\n"
              "  \"allWidget\": [\n"
              "    [4, 4, 4, 4],\n"
              "    [0, 0, 1, 1],\n"
              "    [1, 3, 1, 3]\n"
              "  ]\n"
              "}\n");
    const LevelRead again = LevelFile::Read("Levels/level_7", text);
    ASSERT_TRUE(again.level) << again.error;
    EXPECT_EQ(LevelFile::Write(*again.level), text);
}

// The level number is not padded. The resource path has no extension, while the path on disk adds
// ".json".
TEST(LevelFile, NamesResourcesAndFilesByLevelNumber) {
    EXPECT_EQ(LevelFile::ResourcePath(7), "Levels/level_7");
    EXPECT_EQ(LevelFile::ResourcePath(0), "Levels/level_0");
    EXPECT_EQ(LevelFile::PathIn("assets", 50), std::filesystem::path("assets/Levels/level_50.json"));
}

// The saved file is the compact output of dump(), not the layout of Write, so loading must not
// depend on line breaks. The error for a missing file names the resource path, not the temporary
// folder.
TEST(LevelFile, LoadsFromAnAssetsFolderAndReportsAMissingFile) {
    TempFolder assets;
    ASSERT_TRUE(engine::files::WriteAtomic(LevelFile::PathIn(assets.path(), 3), TwoByFour().dump()));
    EXPECT_TRUE(LevelFile::Load(assets.path(), 3).level);
    const LevelRead missing = LevelFile::Load(assets.path(), 4);
    EXPECT_FALSE(missing.level);
    EXPECT_EQ(missing.error, "level file Levels/level_4: not found");
}

TEST(LevelFile, TextThatIsNotJsonIsAnErrorNotAThrow) {
    for (const char* text : {"", "{", "{\"allWoodPosition\": [[0, 0]", "\xff\xfe", "nul"}) {
        const LevelRead read = LevelFile::Read("Levels/level_7", std::string_view(text));
        EXPECT_FALSE(read.level) << text;
        // rfind with position 0 can match only at the very start, so this is a prefix test. The
        // rest of the message is left open, because its wording may come from the JSON library.
        EXPECT_EQ(read.error.rfind("level file Levels/level_7: not valid JSON: ", 0), 0u) << read.error;
    }
}

// breakIt changes the valid document in place, and error is the exact message expected after the
// common prefix. The text in what becomes the test name, so it must stay unique in the table.
struct BrokenLevel {
    const char* what;
    std::function<void(json&)> breakIt;
    const char* error;  // after "level file Levels/level_7: "
};

class BrokenLevelFile : public testing::TestWithParam<BrokenLevel> {};

TEST_P(BrokenLevelFile, IsRefusedWithWhatIsWrongAndWhere) {
    json doc = TwoByFour();
    GetParam().breakIt(doc);
    const LevelRead read = ReadJson(doc);
    EXPECT_FALSE(read.level);
    EXPECT_EQ(read.error, std::string("level file Levels/level_7: ") + GetParam().error);
}

// The edits often break more than one rule, and the expected message shows which check comes
// first. Moving piece 0 to column 0 makes it cover (0, -1) and also leaves (0, 1) open, but the
// piece hanging off the grid is what gets reported.
INSTANTIATE_TEST_SUITE_P(
    LevelFile, BrokenLevelFile,
    testing::Values(
        BrokenLevel{"array document",
                    [](json& d) {
                        d = json::array({1, 2});
                    },
                    "the document is not a JSON object"},
        BrokenLevel{"no board", [](json& d) { d.erase("allWoodPosition"); },
                    "member allWoodPosition is missing"},
        BrokenLevel{"no pieces", [](json& d) { d.erase("allWidget"); }, "member allWidget is missing"},
        BrokenLevel{"board number", [](json& d) { d["allWoodPosition"] = 5; },
                    "member allWoodPosition is not an array"},
        BrokenLevel{"row number", [](json& d) { d["allWoodPosition"][1] = 0; },
                    "allWoodPosition[1] is not an array"},
        BrokenLevel{"text cell", [](json& d) { d["allWoodPosition"][1][2] = "0"; },
                    "allWoodPosition[1][2] is not an integer"},
        BrokenLevel{"fraction cell", [](json& d) { d["allWoodPosition"][0][3] = 0.5; },
                    "allWoodPosition[0][3] is not an integer"},
        BrokenLevel{"huge cell", [](json& d) { d["allWoodPosition"][0][0] = 4294967296LL; },
                    "allWoodPosition[0][0] does not fit in 32 bits"},
        BrokenLevel{"huge unsigned", [](json& d) { d["allWidget"][1][0] = 18446744073709551615ULL; },
                    "allWidget[1][0] does not fit in 32 bits"},
        BrokenLevel{"below int32", [](json& d) { d["allWidget"][2][1] = -2147483649LL; },
                    "allWidget[2][1] does not fit in 32 bits"},
        BrokenLevel{"no rows", [](json& d) { d["allWoodPosition"] = json::array(); },
                    "allWoodPosition has no rows"},
        BrokenLevel{"empty first row", [](json& d) { d["allWoodPosition"] = json::array({json::array()}); },
                    "row 0 has no cells"},
        BrokenLevel{"short row", [](json& d) { d["allWoodPosition"][1].erase(3); },
                    "row 1 has 3 cells, expected 4"},
        BrokenLevel{"long row", [](json& d) { d["allWoodPosition"][1].push_back(1); },
                    "row 1 has 5 cells, expected 4"},
        BrokenLevel{"too wide",
                    [](json& d) {
                        // Both rows grow by the same five cells, giving 4 + 5 = 9. Widening only
                        // one row would be reported as a row of the wrong length instead.
                        for (auto& row : d["allWoodPosition"])
                            for (int i = 0; i < 5; ++i)
                                row.push_back(1);
                    },
                    "the board is 9 cells wide, at most 8"},
        BrokenLevel{"too tall",
                    [](json& d) {
                        // Each push_back adds one row of four cells, so the board has 2 + 7 = 9
                        // rows of equal length and only the height is wrong.
                        for (int i = 0; i < 7; ++i)
                            d["allWoodPosition"].push_back({1, 1, 1, 1});
                    },
                    "the board has 9 rows, at most 8"},
        BrokenLevel{"two piece arrays", [](json& d) { d["allWidget"].erase(2); },
                    "allWidget has 2 arrays, expected 3 (ids, rows, columns)"},
        BrokenLevel{"ragged piece arrays", [](json& d) { d["allWidget"][1].erase(0); },
                    "allWidget[1] has 3 entries, expected 4 (one per piece)"},
        BrokenLevel{"three pieces",
                    [](json& d) {
                        // The entry goes from all three arrays, since shortening just one would be
                        // reported as ragged. Two cells are left uncovered as well, but the piece
                        // count is checked before the coverage.
                        for (auto& a : d["allWidget"])
                            a.erase(3);
                    },
                    "the level has 3 pieces, expected 4 to 8"},
        BrokenLevel{"nine pieces",
                    [](json& d) {
                        // Five copies of piece 0 make 4 + 5 = 9 pieces. The copies also overlap,
                        // yet the count is reported first.
                        for (int i = 0; i < 5; ++i)
                            for (auto& a : d["allWidget"])
                                a.push_back(a[0]);
                    },
                    "the level has 9 pieces, expected 4 to 8"},
        BrokenLevel{"id beyond catalogue", [](json& d) { d["allWidget"][0][2] = 37; },
                    "piece 2 has id 37, expected 1 to 36"},
        BrokenLevel{"id zero", [](json& d) { d["allWidget"][0][0] = 0; },
                    "piece 0 has id 0, expected 1 to 36"},
        BrokenLevel{"solution cell off the grid", [](json& d) { d["allWidget"][2][3] = 4; },
                    "piece 3 (id 4): solution cell (1, 4) lies outside the 2 x 4 grid"},
        BrokenLevel{"negative solution row", [](json& d) { d["allWidget"][1][0] = -1; },
                    "piece 0 (id 4): solution cell (-1, 1) lies outside the 2 x 4 grid"},
        BrokenLevel{"piece hangs off the grid", [](json& d) { d["allWidget"][2][0] = 0; },
                    "piece 0 (id 4) at (0, 0) covers (0, -1), outside the 2 x 4 grid"},
        BrokenLevel{"piece on an out cell", [](json& d) { d["allWoodPosition"][0][0] = 1; },
                    "piece 0 (id 4) at (0, 1) covers (0, 0), which is not an empty figure cell (code 1)"},
        BrokenLevel{"pieces overlap", [](json& d) { d["allWidget"][2][1] = 2; },
                    "piece 1 (id 4) at (0, 2) covers (0, 1), already covered by piece 0"},
        BrokenLevel{"cell left open",
                    [](json& d) {
                        // The two new rows add empty cells at (2, 1) and (3, 1) that no piece
                        // reaches. Only the first of them is named.
                        d["allWoodPosition"].push_back({1, 0, 1, 1});
                        d["allWoodPosition"].push_back({1, 0, 1, 1});
                    },
                    "empty cell (2, 1) is covered by no piece in the solution"},
        BrokenLevel{"fixed cell on the outline",
                    [](json& d) {
                        // A fifth column of fixed cells puts -1 at (0, 4) and (1, 4), both on the
                        // edge of the grid. The first one is named.
                        for (auto& row : d["allWoodPosition"])
                            row.push_back(-1);
                    },
                    "fixed cell (0, 4) lies on the figure's outline; fixed cells belong inside"},
        BrokenLevel{"text piece row", [](json& d) { d["allWidget"][1][3] = "1"; },
                    "allWidget[1][3] is not an integer"}),
    [](const testing::TestParamInfo<BrokenLevel>& info) {
        // Characters other than letters and digits become underscores, as googletest requires, so
        // "id zero" runs as "id_zero". The cast matters because isalnum is undefined for negative
        // char values.
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(LevelFile, AcceptsAFixedCellInsideTheFigure) {
    // A 3 x 3 ring around a fixed centre, filled by four dominoes turning round it.
    const json doc = json::parse(R"({"allWoodPosition": [[0, 0, 0], [0, -1, 0], [0, 0, 0]],
                                     "allWidget": [[4, 2, 4, 2], [0, 1, 2, 2], [1, 2, 2, 0]]})");
    // Piece 0 covers (0, 0) and (0, 1), piece 1 covers (0, 2) and (1, 2), piece 2 covers (2, 1)
    // and (2, 2), and piece 3 covers (1, 0) and (2, 0). That is all eight empty cells. The fixed
    // centre (1, 1) stays uncovered, which is allowed because only empty cells need a piece.
    const LevelRead read = ReadJson(doc);
    EXPECT_TRUE(read.level) << read.error;
}
