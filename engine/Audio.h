#pragma once
// Audio: sources on game objects play clips through one backend. A source's Play restarts its clip
// from the start; PlayOneShot layers another voice on top. The effective volume of a voice is the
// source's volume (0 when muted) times the listener volume unless the source ignores it; it is
// pushed to the backend every frame, so fades and mutes apply at once. The null backend plays
// nothing and records the most recent starts (a bounded record, so a headless run of thousands of
// games stays flat in memory), so tests and dumps can ask which cues were played lately.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Resources.h"

namespace engine {

class AudioBackend {
  public:
    using Voice = uint64_t;  // 0: nothing is playing
    virtual ~AudioBackend() = default;
    virtual Voice Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void PauseAll(bool paused) = 0;  // the listener's pause
};

class NullAudioBackend : public AudioBackend {
  public:
    struct Started {
        std::string clip;  // the clip's name ("block_drop")
        std::string path;
        float volume = 0;
        bool loop = false;
    };

    Voice Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void SetPaused(Voice voice, bool paused) override;
    bool IsPlaying(Voice voice) const override;
    void PauseAll(bool paused) override { allPaused_ = paused; }

    // The latest starts, oldest first: at most kRecordLimit of them.
    const std::deque<Started>& started() const { return started_; }
    // Every start since the backend was made, including those the record no longer holds.
    uint64_t startedCount() const { return startedCount_; }
    void ClearStarted() { started_.clear(); }
    float VolumeOf(Voice voice) const;
    size_t VoicesNotStopped() const { return voices_.size(); }  // ended one-shots included

    static constexpr size_t kRecordLimit = 256;

  private:
    struct Playing {
        float volume = 0;
        bool loop = false;
        bool paused = false;
        double endsAt = 0;  // real seconds; loops and clips of unknown length never end by themselves
    };
    void ForgetEndedVoices(double now);

    std::deque<Started> started_;
    uint64_t startedCount_ = 0;
    std::map<Voice, Playing> voices_;
    Voice next_ = 1;
    bool allPaused_ = false;
};

class AudioSource;

class AudioSystem {
  public:
    AudioSystem();
    ~AudioSystem();

    AudioBackend& backend() { return *backend_; }
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    // The null backend, when it is the one in use (headless runs and tests); nullptr otherwise.
    NullAudioBackend* recorder();

    float listenerVolume() const { return listenerVolume_; }
    void listenerVolume(float v);
    bool listenerPaused() const { return listenerPaused_; }
    void listenerPaused(bool paused);

    void Update();  // pushes every source's effective volume to the backend

  private:
    friend class AudioSource;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
};

// The listener: the global volume and pause of all audio.
class AudioListener {
  public:
    static float volume();
    static void volume(float v);
    static bool pause();
    static void pause(bool paused);
};

class AudioSource : public Behaviour {
  public:
    ~AudioSource() override;

    const AudioClip* clip() const { return clip_; }
    void clip(const AudioClip* c) { clip_ = c; }
    float volume() const { return volume_; }
    void volume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    bool mute() const { return mute_; }
    void mute(bool on) { mute_ = on; }
    bool loop() const { return loop_; }
    void loop(bool on) { loop_ = on; }
    bool ignoreListenerVolume() const { return ignoreListenerVolume_; }
    void ignoreListenerVolume(bool on) { ignoreListenerVolume_ = on; }
    bool playOnAwake() const { return playOnAwake_; }
    void playOnAwake(bool on) { playOnAwake_ = on; }

    void Play();  // from the start, cutting what this source's main voice played
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);  // overlapping
    void Stop();                                                     // the main voice and every one-shot
    void Pause();
    void UnPause();
    bool isPlaying() const;

    float EffectiveVolume(float scale = 1) const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class AudioSystem;
    void Register();
    const AudioClip* clip_ = nullptr;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool ignoreListenerVolume_ = false;
    bool playOnAwake_ = false;
    bool paused_ = false;
    AudioBackend::Voice voice_ = 0;
    struct OneShot {
        AudioBackend::Voice voice;
        float scale;
    };
    std::vector<OneShot> oneShots_;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
