#pragma once
// A fresh world for dialog tests, with the process-wide dialog stack and close callbacks emptied
// (they outlive worlds, as they outlive scenes) and the stored settings in memory.
#include <gtest/gtest.h>

#include "engine/Harness.h"
#include "engine/StoredSettings.h"
#include "screens/Dialog.h"

class DialogFixture : public ::testing::Test {
  protected:
    DialogFixture() {
        engine::StoredSettings::OpenInMemory();
        Dialog::ClearAllDialogs();
        Dialog::dialogCloseCallBack = engine::Event<>();
    }
    ~DialogFixture() override {
        Dialog::ClearAllDialogs();
        Dialog::dialogCloseCallBack = engine::Event<>();
    }

    engine::Harness h;
};
