/*
 * Turns sound events into SDL_mixer chunks playing on channels. chunk_for finds or builds a chunk
 * through the cache in kept(), start_channel puts it on a channel, and a Voice entry ties that
 * channel to its source so that later stop, pause and volume events can find it. Channels end by
 * themselves, so event methods call forget_finished before they trust the entries. render() takes
 * chunks from the same cache but mixes them itself. A chunk may be freed only when no channel and
 * no running render uses it, which trim_kept sees to.
 */
#include "engine/audio/SdlMixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "engine/audio/SoundSynth.h"
#include "engine/audio/SoundTable.h"
#include "engine/audio/Speech.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;

// 32-bit FNV-1a. The same name gives the same value in every run, so a clip keeps its tone, which
// std::hash does not promise.
uint32_t name_hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

float note_hz(int semitones_from_a4) {
    // Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(semitones_from_a4) / 12.0f);
}

int16_t to_sample(float v) {
    // Clamped before the cast, since converting a float outside the range of int16_t is undefined.
    return static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
}

// A soft note: sine with a little octave, quick attack, gentle release.
float note(float hz, float t, float length) {
    if (t < 0 || t >= length) return 0;
    float attack = std::min(1.0f, t / 0.01f);
    // The exponential alone still stands at about 0.05 at the end, so the second factor takes the
    // last 20 ms down to zero and avoids a click.
    float release = std::exp(-3.0f * t / length) * std::min(1.0f, (length - t) / 0.02f);
    return (std::sin(2 * kPi * hz * t) + 0.25f * std::sin(4 * kPi * hz * t)) * attack * release;
}

}  // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // No object exists yet whose destructor would give the subsystem back, so this path does
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(32);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // The order matters: playback ends, the chunks are freed while the mixer is still open, and
    // only then do the device and the subsystem close.
    Mix_HaltChannel(-1);
    for (auto& [name, sound] : sounds_)
        free_sound(sound);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<int16_t> SdlMixerAudioBackend::generate(const AudioClip& clip, int rate) {
    // The minimum also keeps `frames` above zero, which the modulo in the music branch needs.
    float length = std::max(0.05f, clip.length());
    size_t frames = static_cast<size_t>(length * static_cast<float>(rate));
    std::vector<int16_t> out(frames * 2);
    uint32_t h = name_hash(clip.name());
    if (clip.is_music()) {
        // Four chords, a note every quarter second, quiet enough to play under the game's sounds.
        static const int kChords[4][3] = {{-9, -5, -2}, {-4, 0, 3}, {-7, -3, 0}, {-2, 2, 5}};
        // Transposes the whole piece by -2 to 2 semitones, depending on the name.
        int shift = static_cast<int>(h % 5) - 2;
        float step = 0.25f;
        int notes = std::max(1, static_cast<int>(length / step));
        for (int n = 0; n < notes; ++n) {
            // Integer division spreads the four chords evenly: 4 seconds make 16 notes, of which 0
            // to 3 take the first chord and 4 to 7 the second. The notes within a chord cycle by n
            // % 3.
            const int* chord = kChords[(n * 4 / notes) % 4];
            float hz = note_hz(chord[n % 3] + shift - 12);
            size_t start = static_cast<size_t>(static_cast<float>(n) * step * static_cast<float>(rate));
            // A note lasts 0.4 seconds but the next starts after 0.25, so neighbours overlap and
            // are summed in the buffer.
            size_t len = static_cast<size_t>(step * 1.6f * static_cast<float>(rate));
            for (size_t i = 0; i < len; ++i) {
                // The tail of the last note wraps to the start, so the loop has no seam.
                size_t at = (start + i) % frames;
                float v = 0.12f * note(hz, static_cast<float>(i) / static_cast<float>(rate), step * 1.6f);
                float mixed = static_cast<float>(out[at * 2]) / 32767.0f + v;
                out[at * 2] = out[at * 2 + 1] = to_sample(mixed);
            }
        }
        return out;
    }
    // A pentatonic pitch per name, so different clips sound different.
    static const int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
    // The scale starts 3 semitones above A4, at about 523 Hz. There are eight pitches, so two
    // names can share one.
    float hz = note_hz(kScale[h % 8] + 3);
    for (size_t i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(rate);
        out[i * 2] = out[i * 2 + 1] = to_sample(0.35f * note(hz, t, length));
    }
    return out;
}

Mix_Chunk* SdlMixerAudioBackend::loaded(const std::string& file, float target_db) {
    // Mix_LoadWAV converts to the device's format, so the levelling can work in place on the
    // chunk's own buffer.
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        SDL_Log("%s cannot be played (%s)", file.c_str(), Mix_GetError());
        return nullptr;
    }
    // The device's format: 16-bit samples.
    synth::level(reinterpret_cast<int16_t*>(chunk->abuf), chunk->alen / sizeof(int16_t), target_db);
    return chunk;
}

// Tries the recording, then the spoken line, then the synthesized effect; one that cannot be had
// falls through to the next. Null means only that the table has no entry for the name, and
// chunk_for then makes a tone.
Mix_Chunk* SdlMixerAudioBackend::chunk_from_table(const AudioClip& clip, Sound& s) {
    auto table = SoundTable::current();
    std::optional<SoundChoice> choice = table->find(clip.name());
    if (!choice) return nullptr;
    bool music = clip.is_music() || choice->effect == "melody";
    float target = music ? synth::kMusicRmsDb : synth::kEffectRmsDb;
    // With an error code the file check reports failure as false instead of throwing.
    std::error_code ec;
    if (std::string file = table->path_of(*choice);
        !file.empty() && std::filesystem::is_regular_file(file, ec))
        if (Mix_Chunk* chunk = loaded(file, target)) return chunk;
    if (!choice->say.empty())
        if (auto file = speech::spoken(choice->say, choice->voice, speech::cache_folder()))
            if (Mix_Chunk* chunk = loaded(*file, target)) return chunk;
    std::vector<float> mono = synth::make(choice->effect, choice->tune, rate_);
    synth::level(mono, target);
    s.samples.resize(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i)
        s.samples[i * 2] = s.samples[i * 2 + 1] = to_sample(mono[i]);
    // Mix_QuickLoad_RAW does not copy. The chunk points into s.samples, which must not be resized
    // or destroyed before the chunk is freed.
    return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                             static_cast<Uint32>(s.samples.size() * sizeof(int16_t)));
}

void SdlMixerAudioBackend::free_sound(Sound& s) {
    // The chunk goes first because it may point into the samples.
    if (s.chunk) Mix_FreeChunk(s.chunk);
    s.chunk = nullptr;
    s.samples = {};
}

// `make` receives the entry already placed in the map, whose nodes do not move, so samples it
// stores there stay valid under the chunk. The returned chunk remains the cache's property, and a
// later call may free it once it is idle.
template <class Make>
Mix_Chunk* SdlMixerAudioBackend::kept(const std::string& key, Make make) {
    auto it = sounds_.find(key);
    if (it == sounds_.end()) {
        it = sounds_.emplace(key, Sound{}).first;
        Sound& s = it->second;
        s.chunk = make(s);
        // For generated sounds alen already covers the samples, so they are not added again. A
        // null chunk costs only its key and entry.
        s.bytes = key.size() + sizeof(Sound) + (s.chunk ? sizeof(Mix_Chunk) + s.chunk->alen : 0);
        kept_bytes_ += s.bytes;
    }
    // The stamp has to be set before trimming, as it is what spares this entry there.
    it->second.used = ++uses_;
    Mix_Chunk* chunk = it->second.chunk;
    trim_kept();
    return chunk;
}

void SdlMixerAudioBackend::trim_kept() {
    // render() holds raw sample pointers that no channel knows of, so trimming waits until it is
    // done.
    if (kept_bytes_ <= kKeptBytes || rendering_) return;
    std::vector<const Mix_Chunk*> on;
    // Passing -1 returns the number of channels without changing it.
    for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch)
        if (Mix_Playing(ch) || Mix_Paused(ch)) on.push_back(Mix_GetChunk(ch));
    std::vector<std::map<std::string, Sound>::iterator> idle;
    // The entry stamped with the current count was just asked for, and its caller has yet to put
    // it on a channel. It is spared even when that leaves the total above the limit.
    for (auto it = sounds_.begin(); it != sounds_.end(); ++it)
        if (it->second.used != uses_ && std::find(on.begin(), on.end(), it->second.chunk) == on.end())
            idle.push_back(it);
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.used < b->second.used; });
    for (auto it : idle) {
        if (kept_bytes_ <= kKeptBytes) break;
        kept_bytes_ -= it->second.bytes;
        free_sound(it->second);
        sounds_.erase(it);
    }
}

Mix_Chunk* SdlMixerAudioBackend::chunk_for(const AudioClip& clip) {
    // Music and effects of one name are made differently, so the suffix gives them separate
    // entries.
    std::string key =
        clip.file().empty() ? clip.name() + (clip.is_music() ? "#music" : "#sound") : clip.file();
    return kept(key, [&](Sound& s) -> Mix_Chunk* {
        // A file of the game's own wins, then the sound table; a clip neither knows plays a tone.
        if (!clip.file().empty())
            if (Mix_Chunk* chunk =
                    loaded(clip.file(), clip.is_music() ? synth::kMusicRmsDb : synth::kEffectRmsDb))
                return chunk;
        if (Mix_Chunk* chunk = chunk_from_table(clip, s)) return chunk;
        s.samples = generate(clip, rate_);
        return Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.samples.data()),
                                 static_cast<Uint32>(s.samples.size() * sizeof(int16_t)));
    });
}

// Replays the events in order against a list of playing sounds, mixing up to each event's time
// before applying it. Events must be sorted by time, because the loop ends at the first one past
// the window. Actions other than play and stop change nothing.
std::vector<int16_t> SdlMixerAudioBackend::render(const std::vector<TimedEvent>& events, double from,
                                                  double seconds) {
    struct Playing {
        const SoundEvent* event;
        const int16_t* samples;
        size_t length;  // in samples, both channels
        size_t at = 0;
    };
    std::vector<Playing> playing;
    // The mix holds the sounds' samples to its end.
    rendering_ = true;
    // 32-bit sums let overlapping sounds exceed the 16-bit range; they are clamped once, at the
    // end.
    std::vector<int32_t> mix(static_cast<size_t>(std::max(0.0, seconds) * rate_) * 2, 0);
    // An event more than 600 seconds before the window is applied as if it came at that limit.
    double clock = from - 600;  // events from well before the window still sound in it
    auto advance_to = [&](double t) {
        // Frames are counted from the window's start and are negative before it. Both ends are
        // rounded the same way, so one stretch begins exactly where the last ended, with no frame
        // lost or doubled.
        auto start = static_cast<int64_t>(std::llround((clock - from) * rate_));
        auto end = static_cast<int64_t>(std::llround((t - from) * rate_));
        for (int64_t frame = start; frame < end; ++frame) {
            bool inside = frame >= 0 && static_cast<size_t>(frame) * 2 < mix.size();
            for (auto& p : playing) {
                if (p.at >= p.length) continue;
                float k = p.event->muted ? 0.0f : std::clamp(p.event->volume * listener_volume_, 0.0f, 1.0f);
                if (inside) {
                    mix[static_cast<size_t>(frame) * 2] += static_cast<int32_t>(p.samples[p.at] * k);
                    mix[static_cast<size_t>(frame) * 2 + 1] += static_cast<int32_t>(p.samples[p.at + 1] * k);
                }
                // Advances outside the window too, so a sound begun 2 seconds before it enters 2
                // seconds in.
                p.at += 2;
                if (p.at >= p.length && p.event->loop) p.at = 0;
            }
        }
        std::erase_if(playing, [](const Playing& p) { return p.at >= p.length; });
        clock = t;
    };
    for (const auto& te : events) {
        if (te.t > from + seconds) break;
        advance_to(std::max(clock, te.t));
        const SoundEvent& e = te.event;
        // A stop ends everything of its source, while a play of the source's own clip replaces
        // only the earlier own clip and leaves one-shots sounding.
        bool replaces = te.action == "stop" || (te.action == "play" && !e.one_shot);
        if (replaces)
            std::erase_if(playing, [&](const Playing& p) {
                return p.event->source == e.source && (te.action == "stop" || !p.event->one_shot);
            });
        if (te.action != "play" || e.clip.empty()) continue;
        Mix_Chunk* chunk = chunk_for(e.clip);
        // Four bytes are one stereo frame; the mixer reads two samples at a time, so anything
        // shorter would be read past its end.
        if (chunk && chunk->alen >= 4)
            playing.push_back(
                {&e, reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / sizeof(int16_t)});
    }
    advance_to(from + seconds);
    // Cleared first, or trim_kept would return without doing anything.
    rendering_ = false;
    trim_kept();
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(mix[i], -32768, 32767));
    return out;
}

bool SdlMixerAudioBackend::matches(const Voice& v, const SoundEvent& e) const {
    // Voice 0 in an event addresses every voice of the source.
    return v.source == e.source && (e.voice == 0 || v.voice == e.voice);
}

void SdlMixerAudioBackend::apply_volume(const Voice& v) const {
    // Volume 0.5 under a listener at 0.5 gives 0.25, which is 32 of SDL_mixer's 128. A scaled
    // volume above 1 is capped here.
    float k = v.muted ? 0.0f : std::clamp(v.volume * listener_volume_, 0.0f, 1.0f);
    Mix_Volume(v.channel, static_cast<int>(std::lround(k * MIX_MAX_VOLUME)));
}

void SdlMixerAudioBackend::forget_finished() {
    std::erase_if(voices_, [](const Voice& v) {
        // An active channel may have been handed to another sound since, so its chunk is compared
        // as well.
        return (!Mix_Playing(v.channel) && !Mix_Paused(v.channel)) || Mix_GetChunk(v.channel) != v.chunk;
    });
}

void SdlMixerAudioBackend::play(const SoundEvent& e) {
    if (e.clip.empty()) return;
    forget_finished();
    if (!e.one_shot) {
        for (auto& v : voices_)
            if (v.source == e.source && v.own_clip) Mix_HaltChannel(v.channel);
        std::erase_if(voices_, [&](const Voice& v) { return v.source == e.source && v.own_clip; });
    }
    Mix_Chunk* chunk = chunk_for(e.clip);
    if (!chunk) return;
    int channel = start_channel(chunk, e.loop);
    if (channel < 0) return;
    // The channel may have come free after forget_finished ran. A leftover entry for it would let
    // the old voice's events act on the new sound.
    std::erase_if(voices_, [&](const Voice& v) { return v.channel == channel; });
    Voice v{e.source, e.voice, channel, chunk, !e.one_shot, e.volume, e.muted, false};
    apply_volume(v);
    // The voice's own paused flag stays false, so set_listener starts it when the global pause
    // ends.
    if (listener_paused_) Mix_Pause(channel);
    voices_.push_back(v);
}

// When all channels are busy their number is doubled, for example from 32 to 64, and the play is
// tried once more. A negative result means that failed too.
int SdlMixerAudioBackend::start_channel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

void SdlMixerAudioBackend::stop(const SoundEvent& e) {
    forget_finished();
    for (auto& v : voices_)
        if (matches(v, e)) Mix_HaltChannel(v.channel);
    std::erase_if(voices_, [&](const Voice& v) { return matches(v, e); });
}

void SdlMixerAudioBackend::pause(const SoundEvent& e) {
    forget_finished();
    for (auto& v : voices_)
        if (matches(v, e)) {
            v.paused = true;
            Mix_Pause(v.channel);
        }
}

void SdlMixerAudioBackend::resume(const SoundEvent& e) {
    forget_finished();
    for (auto& v : voices_)
        if (matches(v, e)) {
            v.paused = false;
            // Under a global pause only the flag changes; set_listener resumes the channel later.
            if (!listener_paused_) Mix_Resume(v.channel);
        }
}

void SdlMixerAudioBackend::update(const SoundEvent& e) {
    forget_finished();
    for (auto& v : voices_)
        if (matches(v, e)) {
            v.volume = e.volume;
            v.muted = e.muted;
            apply_volume(v);
        }
}

void SdlMixerAudioBackend::set_listener(float volume, bool paused) {
    forget_finished();
    listener_volume_ = volume;
    listener_paused_ = paused;
    for (auto& v : voices_) {
        apply_volume(v);
        // Lifting the global pause must not wake voices that were paused by their own source.
        if (paused)
            Mix_Pause(v.channel);
        else if (!v.paused)
            Mix_Resume(v.channel);
    }
}

void SdlMixerAudioBackend::prepare_line(const std::string& text, const std::string& voice) {
    std::string folder = speech::cache_folder();
    std::string file = speech::cached_file(text, voice, folder);
    std::error_code ec;
    if (speaking_.contains(file) || std::filesystem::is_regular_file(file, ec)) return;
    // The future has to be stored: one from std::async blocks in its destructor, so dropping it
    // here would make the caller wait for the speech. The strings are captured by copy because the
    // task outlives this call.
    speaking_.emplace(file, std::async(std::launch::async, [text, voice, folder] {
                                return speech::spoken(text, voice, folder);
                            }).share());
}

void SdlMixerAudioBackend::say(uint64_t line, const std::string& text, const std::string& voice) {
    // Saying a line again cuts off its earlier sound.
    hush(line);
    std::string folder = speech::cache_folder();
    std::string key = speech::cached_file(text, voice, folder);
    Mix_Chunk* chunk = kept("line#" + key, [&](Sound&) -> Mix_Chunk* {
        std::optional<std::string> file;
        if (auto it = speaking_.find(key); it != speaking_.end()) {
            // Waits here if the prepared speech is still being made, rather than making it a
            // second time.
            file = it->second.get();
            speaking_.erase(it);
        } else {
            file = speech::spoken(text, voice, folder);
        }
        // Without espeak-ng the line is not heard; the typing goes on as ever.
        return file ? loaded(*file, synth::kEffectRmsDb) : nullptr;
    });
    if (!chunk) return;
    int channel = start_channel(chunk, false);
    if (channel < 0) return;
    std::erase_if(voices_, [&](const Voice& v) { return v.channel == channel; });
    // The line number takes the source's place, and own_clip is false as for a one-shot.
    Voice v{line, 0, channel, chunk, true, 1, false, false};
    apply_volume(v);
    if (listener_paused_) Mix_Pause(channel);
    voices_.push_back(v);
}

bool SdlMixerAudioBackend::sounding(uint64_t source) {
    forget_finished();
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == source; });
}

// Works as a stop for the source with this number, so a line must not share its number with an
// AudioSource id.
void SdlMixerAudioBackend::hush(uint64_t line) {
    SoundEvent e;
    e.source = line;
    stop(e);
}

}  // namespace engine
