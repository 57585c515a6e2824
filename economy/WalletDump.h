#pragma once
// The dump's "wallet" section: the coin balance, the purchase waiting for the store (null when none)
// and those it stopped waiting for, and the purchase records of the encrypted store as stored.
// Reading never stores a default, so a dump leaves the preferences file as it was.
#include <nlohmann/json.hpp>

nlohmann::json WalletDump();
