/*
 * Sends voices to SDL_mixer by two routes: short clips become cached chunks on the channel with
 * the voice's number, and streamed clips go to a StreamMixer attached to the music hook. A voice
 * may switch routes between plays, so each start silences the other route and Stop covers both.
 * Every call that reaches the mixer first checks that the device opened.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioClips.h"
#include "engine/audio/ClipSamples.h"
#include "engine/core/Log.h"

namespace eng {

SdlAudioBackend::SdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error_ = std::string("no audio: ") + SDL_GetError();
    return;
  }
  sdlInit_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(AudioClip::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
    error_ = std::string("no audio device: ") + Mix_GetError();
    return;
  }
  open_ = true;
  channels_ = Mix_AllocateChannels(32);
  int rate = 0, channels = 0;
  Uint16 format = 0;
  // Streams must be mixed in the format the device really has, so it is asked for rather than
  // assumed from the request above.
  Mix_QuerySpec(&rate, &format, &channels);
  streams_ = std::make_unique<StreamMixer>(format, channels, rate);
  Mix_HookMusic(&StreamMixer::Hook, streams_.get());
}

SdlAudioBackend::~SdlAudioBackend() {
  if (open_) {
    // The hook holds a raw pointer to the stream mixer, so it is detached before that is
    // destroyed. Channels are likewise halted before their chunks are freed.
    Mix_HookMusic(nullptr, nullptr);
    streams_.reset();
    Mix_HaltChannel(-1);
    for (auto& [_, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
  }
  if (sdlInit_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  // The mixer converts to the device format itself when it reads a file image.
  std::vector<std::uint8_t> wav;
  const std::vector<std::uint8_t>* bytes = &clip->encoded;
  if (clip->synth) {
    ClipSamples::Pcm pcm = clip->synth->Get();  // effects are short: made here, or read from the cache
    if (pcm) wav = EncodeWav(pcm->rate, pcm->channels, pcm->samples);
    bytes = &wav;
  } else if (!clip->isEncoded()) {
    wav = EncodeWav(*clip);
    bytes = &wav;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
  if (!chunk) Log::Info("Sound '" + clip->name + "' (" + clip->file + "): the mixer cannot play it: " + Mix_GetError());
  // A failed load is stored too, as a null chunk, so later plays of that clip fail at once without
  // decoding or logging again.
  chunks_[clip.get()] = {clip, chunk};
  return chunk;
}

bool SdlAudioBackend::EnsureChannel(int voice) {
  if (voice < 0) return false;
  // At least doubles, so growth is rare: with 32 channels, voice 32 asks for 64. The mixer may
  // grant fewer, hence the check below.
  if (voice >= channels_) channels_ = Mix_AllocateChannels(std::max(voice + 1, channels_ * 2));
  return voice < channels_;
}

bool SdlAudioBackend::Play(int voice, const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
  if (!open_ || !clip || !EnsureChannel(voice)) return false;
  if (clip->streamed()) {
    Mix_HaltChannel(voice);
    streams_->Play(voice, clip, loop, volume);
    return true;
  }
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return false;
  streams_->Stop(voice);
  Mix_HaltChannel(voice);
  // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and becomes 90.
  Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  return Mix_PlayChannel(voice, chunk, loop ? -1 : 0) == voice;
}

void SdlAudioBackend::Stop(int voice) {
  if (!open_ || voice < 0 || voice >= channels_) return;
  Mix_HaltChannel(voice);
  streams_->Stop(voice);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
  if (!open_ || voice < 0 || voice >= channels_) return;
  Mix_Volume(voice, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  streams_->SetVolume(voice, volume);
}

bool SdlAudioBackend::IsPlaying(int voice) const {
  return open_ && voice >= 0 && voice < channels_ && (Mix_Playing(voice) != 0 || streams_->IsPlaying(voice));
}

void SdlAudioBackend::Pause(bool paused) {
  if (!open_) return;
  streams_->Pause(paused);
  if (paused) Mix_Pause(-1);
  else Mix_Resume(-1);
}

void SdlAudioBackend::StopAll() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  streams_->StopAll();
}

}  // namespace eng
