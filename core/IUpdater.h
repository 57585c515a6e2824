#pragma once
// Something the timer drives once per frame, at the end of the frame, until it completes.

class IUpdater {
  public:
    virtual ~IUpdater() = default;
    virtual bool IsCompleted() const = 0;
    virtual void Update() = 0;
    // Finishes early; with callsCompletion the completion action runs.
    virtual void Complete(bool callsCompletion) = 0;
};
