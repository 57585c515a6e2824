/*
 * Describes each key handle as a KeyInfo record, so that code listing the keys need not know the
 * handle types. AllKeys passes every handle to Info, and overload resolution on the handle's type
 * fills in the store and value type. Only the handles' own fields are read, never a stored value.
 */
#include "core/Keys.h"

namespace Core::Keys {

namespace {
KeyInfo Info(const EngineIntKey& key) {
    return {key.name, KeyStore::Engine, KeyType::Int, key.fallback.Describe()};
}
KeyInfo Info(const EngineStringKey& key) {
    return {key.name, KeyStore::Engine, KeyType::String, "empty"};
}
KeyInfo Info(const KVBoolKey& key) {
    return {key.name, KeyStore::KV, KeyType::Bool, key.fallback ? "true" : "false"};
}
KeyInfo Info(const KVStringKey& key) {
    return {key.name, KeyStore::KV, KeyType::String, "empty"};
}
}  // namespace

std::vector<KeyInfo> AllKeys() {
    // Listed by hand in the order of the declarations in Keys.h; a handle added there stays out of
    // the list until it is added here too.
    return {Info(Money),
            Info(Hammer),
            Info(Direction),
            Info(Bomb),
            Info(HigherScore),
            Info(MyLevelNum),
            Info(MaxLevelNum),
            Info(LevelNum),
            Info(PlayLevelId),
            Info(NextLevelId),
            Info(ChallengeCount),
            Info(IsFirstPlayChallenge),
            Info(LockChallenge),
            Info(NeedGuide),
            Info(GameTime),
            Info(HintCount),
            Info(IsFirstGame),
            Info(Year),
            Info(Month),
            Info(Day),
            Info(Sound),
            Info(Music),
            Info(MusicState),
            Info(ShoundState),
            Info(Coin),
            Info(MainGameRefreshDontTip),
            Info(ChallengeGameRefreshDontTip),
            Info(IsRateUs),
            Info(is_purchased),
            Info(iap_purchased_sku_list),
            Info(last_purchased_sku)};
}

}  // namespace Core::Keys
