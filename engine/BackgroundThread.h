#pragma once
// Threads that do the game's work beside its frames (decoding pictures, writing saves) call this
// first. A thread woken to take a job would otherwise preempt the thread that woke it: the frame
// that hands a worker something (a scene's pictures to decode, a save to write) then stood still
// for as long as the worker ran on its core, 2-11 ms on a busy machine. As a batch thread it keeps
// its full share of the processor but waits for the running thread's turn to end.
namespace engine {

void RunAsBackgroundThread();

}  // namespace engine
