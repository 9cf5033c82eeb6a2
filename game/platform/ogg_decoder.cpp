// The Ogg Vorbis decoder over a block of memory: libvorbisfile reads through
// callbacks that never go past the block's end.
#include "ogg_decoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

struct Memory_Stream {
  const unsigned char* data;
  std::size_t length;
  std::size_t position;
};

std::size_t Read(void* buffer, std::size_t size, std::size_t count, void* source) {
  auto* stream = static_cast<Memory_Stream*>(source);
  if (size == 0) return 0;
  const std::size_t left = stream->length - stream->position;
  const std::size_t items = std::min(count, left / size);
  std::memcpy(buffer, stream->data + stream->position, items * size);
  stream->position += items * size;
  return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* stream = static_cast<Memory_Stream*>(source);
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(stream->position);
  else if (whence == SEEK_END) base = static_cast<ogg_int64_t>(stream->length);
  else if (whence != SEEK_SET) return -1;
  const ogg_int64_t target = base + offset;
  if (target < 0) return -1;
  // Past the end is clamped to the end, as a file would read nothing there.
  stream->position = std::min(static_cast<std::size_t>(target), stream->length);
  return 0;
}

int Close(void*) { return 0; }

long Tell(void* source) { return static_cast<long>(static_cast<Memory_Stream*>(source)->position); }

}  // namespace

bool Decode_Ogg_Vorbis(const void* data, std::size_t length, Decoded_Pcm& pcm) {
  if (!data || length == 0) return false;
  Memory_Stream stream{static_cast<const unsigned char*>(data), length, 0};
  const ov_callbacks callbacks{Read, Seek, Close, Tell};
  OggVorbis_File file;
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return false;
  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels <= 0 || info->rate <= 0) {
    ov_clear(&file);
    return false;
  }
  pcm.channels = info->channels;
  pcm.rate = info->rate;
  pcm.samples.clear();
  const ogg_int64_t total = ov_pcm_total(&file, -1);
  // The stated total is only a hint for the reservation: never trusted beyond the data.
  if (total > 0 && total < static_cast<ogg_int64_t>(length) * 64)
    pcm.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(pcm.channels) * 2);
  char buffer[16384];
  int section = 0;
  bool ok = true;
  for (;;) {
    const long got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the data: go on after it
    if (got < 0) {
      ok = false;
      break;
    }
    // A chained stream that changes its layout ends the sound there.
    const vorbis_info* now = ov_info(&file, section);
    if (!now || now->channels != pcm.channels || now->rate != pcm.rate) break;
    pcm.samples.insert(pcm.samples.end(), buffer, buffer + got);
  }
  ov_clear(&file);
  // Frames must be whole for the mixer.
  const std::size_t frame = static_cast<std::size_t>(pcm.channels) * 2;
  pcm.samples.resize(pcm.samples.size() / frame * frame);
  return ok && !pcm.samples.empty();
}
