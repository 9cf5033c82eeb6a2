// Sound: WAV (and, once enabled, Ogg Vorbis) images in memory made into mixer
// chunks, each play on a free channel of the mixer with its volume and pan.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "ogg_decoder.h"
#include "platform_internal.h"

// A loaded sound: WAV sounds leave samples empty and the chunk owns its own data, while Ogg sounds
// keep the converted PCM here, which is why the chunk is always freed before the sound is deleted.
struct Sound {
  Mix_Chunk* chunk = nullptr;
  std::vector<std::uint8_t> samples;  // decoded Ogg data, which the chunk points into
};

namespace {

constexpr int Mixer_Channels = 32;

bool Audio_Up = false;
bool Ogg_Enabled = false;
// The format the device really opened with, read back in snd_init; Sound_From_Pcm converts decoded
// Ogg data to it.
int Mixer_Rate = 0;
Uint16 Mixer_Format = 0;
int Mixer_Channel_Count = 0;
// Every sound handed out and not yet freed: snd_free ignores a pointer not in the set, and
// snd_shutdown frees whatever is left.
std::set<Sound*> Sounds;

bool Is_Wave(const unsigned char* data, std::size_t length) {
  return length >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

// The decoded PCM in the mixer's own format, owned by the sound.
Sound* Sound_From_Pcm(Decoded_Pcm& pcm) {
  // SDL_BuildAudioCVT takes the channel count as a Uint8 and the rate as an int, so larger values
  // are refused before the casts.
  if (pcm.channels > 255 || pcm.rate > INT_MAX) return nullptr;
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16LSB, static_cast<Uint8>(pcm.channels),
                                      static_cast<int>(pcm.rate), Mixer_Format,
                                      static_cast<Uint8>(Mixer_Channel_Count), Mixer_Rate);
  if (built < 0) return nullptr;
  auto sound = std::make_unique<Sound>();
  sound->samples = std::move(pcm.samples);
  // A result of 0 means the formats already match and the samples stay as decoded; above 0 a
  // conversion is needed.
  if (built > 0) {
    // SDL_ConvertAudio works in place in a buffer len_mult times the input, and that length must
    // fit in an int; afterwards only len_cvt bytes are valid, hence the second resize.
    if (sound->samples.size() > static_cast<std::size_t>(INT_MAX / cvt.len_mult)) return nullptr;
    cvt.len = static_cast<int>(sound->samples.size());
    sound->samples.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
    cvt.buf = sound->samples.data();
    if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
    sound->samples.resize(static_cast<std::size_t>(cvt.len_cvt));
  }
  // Mix_QuickLoad_RAW takes a Uint32 length and points into the vector without copying, so the
  // vector must not be resized after this.
  if (sound->samples.empty() || sound->samples.size() > UINT32_MAX) return nullptr;
  sound->chunk = Mix_QuickLoad_RAW(sound->samples.data(), static_cast<Uint32>(sound->samples.size()));
  if (!sound->chunk) return nullptr;
  return sound.release();
}

int Free_Channel() {
  // Passing -1 reads the channel count without changing it; the lowest idle channel wins, and -1
  // means all are busy.
  const int count = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < count; ++channel)
    if (!Mix_Playing(channel)) return channel;
  return -1;
}

}  // namespace

int snd_init() {
  if (Headless_Fails(Headless_Failure::Sound)) return 0;
  if (Audio_Up) return 1;
  // A WAV whose chunks are cut short is refused rather than played in part.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  // The device may differ from the 44100 Hz stereo asked for, so the real spec is read back here.
  Mix_QuerySpec(&Mixer_Rate, &Mixer_Format, &Mixer_Channel_Count);
  Mix_AllocateChannels(Mixer_Channels);
  Audio_Up = true;
  return 1;
}

Sound* snd_load_mem(const void* data, std::size_t length) {
  if (!Audio_Up || !data || length == 0 || length > static_cast<std::size_t>(INT_MAX)) return nullptr;
  const auto* bytes = static_cast<const unsigned char*>(data);
  if (Is_Wave(bytes, length)) {
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(length));
    if (!stream) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 1);
    if (!chunk) return nullptr;
    auto* sound = new Sound;
    sound->chunk = chunk;
    Sounds.insert(sound);
    return sound;
  }
  if (!Ogg_Enabled) return nullptr;
  Decoded_Pcm pcm;
  if (!Decode_Ogg_Vorbis(data, length, pcm)) return nullptr;
  Sound* sound = Sound_From_Pcm(pcm);
  if (sound) Sounds.insert(sound);
  return sound;
}

void snd_free(Sound* sound) {
  if (!sound || !Sounds.erase(sound)) return;
  Mix_FreeChunk(sound->chunk);  // halts the channels still playing it
  delete sound;
}

int snd_play(const Sound* sound, int /*flags*/, int volume) {
  if (!sound || !Audio_Up) return -1;
  const int channel = Free_Channel();
  if (channel >= 0) {
    // Volume 0..100 maps onto 0..MIX_MAX_VOLUME: 50 gives 50 * 128 / 100 = 64. Panning goes back
    // to full on both sides, since the channel may still carry an earlier sound's pan.
    Mix_Volume(channel, std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100);
    Mix_SetPanning(channel, 255, 255);
    if (Mix_PlayChannel(channel, sound->chunk, 0) < 0) {
      Headless_Record_Play(sound, volume, -1);
      return -1;
    }
  }
  // With no free channel the play is recorded with channel -1 and nothing plays.
  Headless_Record_Play(sound, volume, channel);
  return channel;
}

void snd_pan(const Sound* sound, int pan, int channel) {
  if (!sound || !Audio_Up || channel < 0 || channel >= Mix_AllocateChannels(-1)) return;
  pan = std::clamp(pan, -100, 100);
  Headless_Record_Pan(sound, channel, pan);
  // The pan is recorded even when it changes nothing; the chunk check keeps a channel that has
  // moved on to another sound from being panned.
  if (!Mix_Playing(channel) || Mix_GetChunk(channel) != sound->chunk) return;
  // The side away from the pan is turned down; the near side stays at full.
  const auto left = static_cast<Uint8>(pan > 0 ? 255 * (100 - pan) / 100 : 255);
  // Example: pan 40 gives left 255 * 60 / 100 = 153 and right 255; pan -100 gives right 0.
  const auto right = static_cast<Uint8>(pan < 0 ? 255 * (100 + pan) / 100 : 255);
  Mix_SetPanning(channel, left, right);
}

void snd_use_ogg() { Ogg_Enabled = true; }

void snd_shutdown() {
  if (!Audio_Up) return;
  Mix_HaltChannel(-1);
  for (Sound* sound : Sounds) {
    Mix_FreeChunk(sound->chunk);
    delete sound;
  }
  Sounds.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Audio_Up = false;
  Ogg_Enabled = false;
}
