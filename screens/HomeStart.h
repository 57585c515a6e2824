#pragma once
// What the home screen does when it is created, before the player can press anything: the platform
// services start and the platform's splash goes, the object pool is emptied (its objects went with
// the scene that used them), the first start stores the game's starting values, and a new calendar
// day gives the daily challenge its three challenges back. The challenge button relies on the last
// two: it reads the lock and today's count they leave behind.
//
// A run that starts on another scene (the command line, a script) never builds the home screen
// first, so it runs the same start-up once before its first scene (content::LoadFirstScene):
// without it the store, analytics and ads would answer nothing for the whole run.
#include "engine/Component.h"

class HomeStart : public engine::Behaviour {
  public:
    static void StartUp();

  protected:
    void Awake() override { StartUp(); }
};
