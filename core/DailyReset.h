#pragma once
// The daily challenge's new day: when the stored date of the last reset is not today's local date
// (only equality counts, so a date set back is a new day too), the day's challenges start again at
// "NextLevelId" and the day's count goes back to 0. The clock is read once, so a reset that runs
// across midnight still compares and stores one date.
namespace Core {

class DailyReset {
  public:
    // Returns true when a new day began.
    static bool Apply();
};

}  // namespace Core
