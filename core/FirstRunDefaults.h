#pragma once
// What the home screen stores each time it is created: on the very first run the starting values
// of progress, challenge and today's date, ending with "IsFirstGame" 0 (so a run cut short in the
// middle does the whole set-up again); then, every time, "IsFirstGame" 0 and "NeedGuide" 0.
namespace Core {

class FirstRunDefaults {
  public:
    // Returns true when this was the first run.
    static bool Apply();
};

}  // namespace Core
