// Background music and sound effects of every screen, through the engine's audio engine, under
// the player's two switches (not stored: every start has music and effects on) and a pause of
// new effects while the app is in the background. Volumes are fixed: music 0.4, effects 1.0,
// whatever the caller asks.
#pragma once

#include <string>

class GameAudio {
public:
    static GameAudio* getInstance();
    // Deletes the shared instance (the application's tear-down); sounds already playing go on.
    static void destroyInstance();

    // Remembers the music and its loop flag; plays it when music is enabled (else only remembers
    // it, for setMusicEnable(true) to start). A music already playing is not stopped here.
    void playMusic(const std::string& path, bool loop = true, float volume = 1.0f);
    // Plays an effect when effects are enabled and the app is in the foreground; an effect cannot
    // be stopped on its own.
    void playEffect(const std::string& path, bool loop = false, float volume = 1.0f);

    void pauseMusic();
    // With music enabled: plays the remembered music again when none is current, else resumes the
    // current one. Nothing with music disabled.
    void resumeMusic();
    void stopMusic();

    void setMusicEnable(bool on);
    bool getMusicEnable() const { return musicEnabled_; }
    // Effects already playing go on.
    void setEffectEnable(bool on);
    bool getEffectEnable() const { return effectsEnabled_; }

    // The app goes to the background / comes back: new effects are refused / allowed again.
    // Effects already playing are not paused.
    void pauseEffect() { effectsActive_ = false; }
    void resumeEffect() { effectsActive_ = true; }

    // Stops every sound of the audio engine and forgets the current and the remembered music.
    void stopAll();
    void reset() { stopAll(); }

private:
    GameAudio() = default;

    bool effectsEnabled_ = true;
    bool musicEnabled_ = true;
    bool musicLoop_ = true;
    bool effectsActive_ = true;
    int currentMusic_ = -1;
    std::string rememberedMusic_;  // empty: none
};
