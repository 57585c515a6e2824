// The challenge section of a scripted run's dump.
#include <gtest/gtest.h>

#include "challenge/ChallengeDump.h"
#include "challenge/LevelSequence.h"
#include "core/Keys.h"
#include "engine/StoredSettings.h"

using namespace Level;

TEST(ChallengeDump, ShowsTheFigureThePiecesAndTheDay) {
    engine::StoredSettings::OpenInMemory();
    Core::Keys::ChallengeCount.Set(2);
    // Piece 4 is two cells wide with its centre on the right one, so its solution is row 0, column
    // 1.
    ChallengeRound round({{{0, 0}, {-1, 1}}, {{4}, {0}, {1}}}, kGuideLevelId, true);
    ASSERT_TRUE(round.Hint());
    // Dropping it on that centre covers (0, 0) and (0, 1), the only free cells, which completes
    // the figure in one move.
    ASSERT_EQ(round.Drop(0, round.board().allWood()[1].position, {}),
              ChallengeRound::DropResult::GuideCompleted);

    // The round was started as a guide, yet isGuideState is false here because completing it ends
    // that state. The hint took no coins.
    const nlohmann::json expected = nlohmann::json::parse(R"({
        "levelId": 0, "isGuideState": false, "completed": true,
        "figure": {"codes": [[0, 0], [-1, 1]], "types": [["Full", "Full"], ["Block", "Out"]]},
        "pieces": [{"id": 4, "inTray": false, "onBoard": true, "coverWoods": [[0, 0], [0, 1]],
                    "solution": [0, 1], "hinted": true}],
        "challengeCount": 2, "coins": 100})");
    EXPECT_EQ(ChallengeDump(round), expected);
    engine::StoredSettings::Close();
}
