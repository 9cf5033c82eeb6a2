// Sounds from WAV and Ogg Vorbis data, played and panned on the mixer's channels.
#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>

#include "media_fixtures.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// Half a second of a mono tone, encoded as Ogg Vorbis.
fixture::Bytes Ogg_Tone() {
  // The header packets are flushed onto their own pages before any audio is encoded. The audio
  // packets follow in full pages, and a last flush emits the remainder.
  fixture::Bytes out;
  vorbis_info info;
  vorbis_info_init(&info);
  // If the encoder cannot be set up, an empty result comes back, and the caller's size assertion
  // then fails.
  if (vorbis_encode_init_vbr(&info, 1, 22050, 0.3f) != 0) return out;
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 7);
  ogg_page page;
  // With flush true, partly filled pages are forced out; otherwise only complete pages are taken.
  auto take_pages = [&](bool flush) {
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      out.insert(out.end(), page.header, page.header + page.header_len);
      out.insert(out.end(), page.body, page.body + page.body_len);
    }
  };
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&dsp, &comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &codebooks);
  // Flushing here makes the three header packets finish their pages before the first audio packet.
  take_pages(true);
  // 11025 frames at 22050 Hz is half a second.
  const int frames = 11025;
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  for (int i = 0; i < frames; ++i) buffer[0][i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
  vorbis_analysis_wrote(&dsp, frames);
  // Writing zero frames marks the end of input, so the encoder releases its last blocks and ends
  // the stream.
  vorbis_analysis_wrote(&dsp, 0);
  ogg_packet packet;
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      take_pages(false);
    }
  }
  take_pages(true);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

// Each test starts with no forced failure and a running mixer. The logs are cleared after
// snd_init, so each test's sound log holds only its own plays.
class Sounds : public ::testing::Test {
 protected:
  void SetUp() override {
    headless_fail(Headless_Failure::None);
    ASSERT_EQ(snd_init(), 1);
    headless_clear_logs();
  }
  void TearDown() override { snd_shutdown(); }
};

TEST_F(Sounds, WavPlaysOnAFreeChannelAndPans) {
  // 44100 frames at the fixture's 22050 Hz is two seconds.
  const fixture::Bytes wav = fixture::Wav(44100);  // two seconds: still playing when panned
  Sound* first = snd_load_mem(wav.data(), wav.size());
  Sound* second = snd_load_mem(wav.data(), wav.size());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  const int a = snd_play(first, 2, 64);
  // The same sound is played twice. second is loaded but never played, which lets the pan on
  // channel b target a sound not playing there.
  const int b = snd_play(first, 2, 100);
  ASSERT_GE(a, 0);
  ASSERT_GE(b, 0);
  EXPECT_NE(a, b);  // a new channel for every play
  snd_pan(first, 75, a);
  snd_pan(second, -50, b);   // b plays another sound: no effect
  snd_pan(first, 20, 1000);  // no such channel
  snd_pan(nullptr, 20, a);

  const auto& log = headless_sound_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].sound, first);
  EXPECT_EQ(log[0].volume, 64);
  EXPECT_EQ(log[0].channel, a);
  EXPECT_EQ(log[0].pan, 75);
  // The second play's pan stays 0, because none of the later pan calls matched both its sound and
  // its channel.
  EXPECT_EQ(log[1].pan, 0);
  EXPECT_EQ(snd_play(nullptr, 2, 100), -1);
  // A null sound gives −1 and adds nothing to the log.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(Sounds, ThirtyTwoSoundsPlayAtOnce) {
  const fixture::Bytes wav = fixture::Wav(44100);
  Sound* sound = snd_load_mem(wav.data(), wav.size());
  ASSERT_NE(sound, nullptr);
  std::vector<int> channels;
  // All 32 plays of a two-second sound overlap. After sorting, the channels start at 0 and contain
  // no duplicates.
  for (int i = 0; i < 32; ++i) channels.push_back(snd_play(sound, 2, 100));
  std::sort(channels.begin(), channels.end());
  EXPECT_EQ(channels.front(), 0);
  EXPECT_EQ(std::unique(channels.begin(), channels.end()), channels.end());
  snd_free(sound);  // stops its channels
  // Once the sound is freed, a new sound still gets a channel.
  EXPECT_GE(snd_play(snd_load_mem(wav.data(), wav.size()), 2, 100), 0);
}

TEST_F(Sounds, DamagedDataGivesNull) {
  const fixture::Bytes wav = fixture::Wav(2000);
  // The bad inputs are a file cut inside the fmt chunk, one whose data chunk is shorter than its
  // header says, a block of repeated bytes, and empty input.
  const std::vector<fixture::Bytes> bad = {
      fixture::Bytes(wav.begin(), wav.begin() + 20),
      fixture::Bytes(wav.begin(), wav.end() - 100),  // the data chunk cut short
      fixture::Bytes(300, 0x5A),
      {},
  };
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_EQ(snd_load_mem(bad[i].data(), bad[i].size()), nullptr) << i;
}

TEST_F(Sounds, OggLoadsOnlyOnceEnabled) {
  const fixture::Bytes ogg = Ogg_Tone();
  ASSERT_GT(ogg.size(), 100u);
  // Ogg data is rejected until snd_use_ogg enables it.
  EXPECT_EQ(snd_load_mem(ogg.data(), ogg.size()), nullptr);
  snd_use_ogg();
  Sound* sound = snd_load_mem(ogg.data(), ogg.size());
  ASSERT_NE(sound, nullptr);
  EXPECT_GE(snd_play(sound, 2, 100), 0);
  // Cut anywhere, the decoder stops at the block's end without reading past it.
  for (std::size_t cut : {std::size_t{10}, ogg.size() / 3, ogg.size() - 1}) {
    const fixture::Bytes part(ogg.begin(), ogg.begin() + static_cast<std::ptrdiff_t>(cut));
    // Each cut may or may not load. The test only requires that loading and freeing complete.
    snd_free(snd_load_mem(part.data(), part.size()));
  }
  // Enabling Ogg does not make arbitrary bytes load.
  EXPECT_EQ(snd_load_mem(fixture::Bytes(300, 0x5A).data(), 300), nullptr);
}

TEST(Sound_Facility, FailsWhenToldAndShutsDownHarmlessly) {
  snd_shutdown();  // never started
  headless_fail(Headless_Failure::Sound);
  // The forced sound failure makes snd_init report 0.
  EXPECT_EQ(snd_init(), 0);
  headless_fail(Headless_Failure::None);
  const fixture::Bytes wav = fixture::Wav(100);
  EXPECT_EQ(snd_load_mem(wav.data(), wav.size()), nullptr);  // no mixer, no sound
}

}  // namespace
