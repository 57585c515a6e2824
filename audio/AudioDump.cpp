/*
 * Reads the music's state from its main source as it stands at the call and takes the played cues
 * from the sound manager.
 */
#include "audio/AudioDump.h"

#include "audio/AudioFade.h"
#include "audio/SoundManager.h"

nlohmann::json AudioDump() {
    const SoundManager* manager = SoundManager::Instance();
    if (!manager) return nullptr;
    const AudioFade* music = manager->Music();
    // Without an AudioFade or main source the keys stay: music null, volume 0, muted false.
    const engine::AudioSource* main = music ? music->mainAudio.Get() : nullptr;
    nlohmann::json dump = nlohmann::json::object();
    dump["music"] = main && main->clip() ? nlohmann::json(main->clip()->name) : nlohmann::json(nullptr);
    dump["volume"] = main ? main->volume() : 0.0f;
    dump["muted"] = music && music->IsMute();
    const SoundManager::PlayedCues cues = SoundManager::TakePlayedCues();
    dump["cues"] = cues.names;
    if (cues.dropped > 0) dump["cuesDropped"] = cues.dropped;
    return dump;
}
