#pragma once
// The record a dialog with context is opened with. Records of particular dialogs derive from it.
#include <string>
#include <utility>

class DialogContext {
  public:
    DialogContext() = default;
    explicit DialogContext(std::string from) : From(std::move(from)) {}
    virtual ~DialogContext() = default;

    std::string From;  // the place the dialog was opened from
};
