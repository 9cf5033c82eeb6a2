// Packed blocks against zlib and LZ4 on the same bytes: decoding speed (output
// bytes per second), packed sizes as counters, encoding speed, and the time to
// write the whole set of packages. The bytes are the entries of the generated
// packages in GRVK_RUN_DIR when they are there, else BMP-like pictures with large
// key-colour areas.
#include <benchmark/benchmark.h>
#include <lz4.h>
#include <lz4hc.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../tests/platform/media_fixtures.h"
#include "block_encoder.h"
#include "package_writer.h"
#include "resources/catalogue.h"
#include "resources/package_reader.h"
#include "resources/unpack_block.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One entry's original bytes and its three packed forms, which The_Corpus fills in. Package groups
// the entries in BM_Write_All_Packages, and Name is the path used inside that package.
struct Corpus_Entry {
  std::string Package;
  std::string Name;
  Bytes Raw, Ours, Zlib, Lz4;
};

// Raw_Bytes and the three packed totals are sums over Entries, made once in The_Corpus. Source
// says which set was used and goes into every benchmark's label.
struct Corpus {
  std::vector<Corpus_Entry> Entries;
  std::string Source;
  std::uint64_t Raw_Bytes = 0, Our_Bytes = 0, Zlib_Bytes = 0, Lz4_Bytes = 0;
};

// A 24-bit bottom-up BMP: a blotchy stone texture inside an irregular outline,
// magenta around it.
Bytes Picture(std::mt19937& rng, int width, int height) {
  // Row-major, width × height pixels, one 32-bit value each; the product is taken in int before
  // the cast.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  // Each side margin is drawn from 0..width/3: for width 90, left is 0..30 and right is 60..90.
  const int left = static_cast<int>(rng() % static_cast<unsigned>(width / 3 + 1));
  const int right = width - static_cast<int>(rng() % static_cast<unsigned>(width / 3 + 1));
  const int tint = static_cast<int>(rng() % 40);
  // y counts from the bottom row, the first one in the file.
  for (int y = 0; y < height; ++y) {
    // Row y is stored at index (height-1-y) × width, so with height 48, y = 0 fills the last row
    // of pixels.
    std::uint32_t* row = &pixels[static_cast<std::size_t>((height - 1 - y) * width)];
    for (int x = 0; x < width; ++x) {
      // edge is 0..8 and shifts with the row and with each 16-column band, which makes the outline
      // ragged: x 40, y 1 gives (7 + 10) % 9 = 8.
      int edge = (y * 7 + x / 16 * 5) % 9;
      if (x < left + edge || x > right - edge) {
        row[x] = 0xFF00FF;
        continue;
      }
      // Stones are 24 wide and 12 high, and their brightness steps by 0, 12 or 24 along the
      // diagonals. Every 24th column and 12th row is mortar, 40 darker.
      int block = ((x / 24 + y / 12) % 3) * 12;
      int mortar = (x % 24 == 0 || y % 12 == 0) ? -40 : 0;
      // v runs from 30 (mortar, no tint, no noise) to 150 (70 + 24 + 39 + 17), so v + 12 never
      // passes 255 and no channel spills into the next byte.
      auto v = static_cast<std::uint32_t>(70 + block + mortar + tint + static_cast<int>(rng() % 18));
      row[x] = (v + 12) << 16 | (v + 6) << 8 | v;
    }
  }
  // fixture::Bmp builds the 24-bit file, and its bytes are copied into this file's Bytes type.
  const fixture::Bytes bmp = fixture::Bmp(width, height, 24, pixels);
  return Bytes(bmp.begin(), bmp.end());
}

// Gives up on the whole set if a package cannot be listed or an entry cannot be loaded, so
// The_Corpus falls back to synthetic pictures instead of timing a partial set. Entries of one
// package are pushed one after another.
std::vector<Corpus_Entry> Generated_Packages() {
  std::vector<Corpus_Entry> entries;
  for (const std::string& package : Catalogue_Packages()) {
    const std::string path = std::string(GRVK_RUN_DIR) + "/" + package;
    Package_Listing listing;
    if (!Package_List(path, listing)) return {};
    for (const Package_Directory_Entry& entry : listing.Entries) {
      Package_Block block = Package_Load_Entry(path, entry.Folder + entry.Name);
      if (block.Data == nullptr) return {};
      // Raw is copied before Package_Free_Entry releases the block; the three packed forms stay
      // empty until The_Corpus fills them.
      entries.push_back({package, entry.Folder + entry.Name, Bytes(block.Data, block.Data + block.Size), {}, {}, {}});
      Package_Free_Entry(block);
    }
  }
  return entries;
}

std::vector<Corpus_Entry> Synthetic_Pictures() {
  // The fixed seed makes the same 48 pictures every run, each 64..463 wide and 48..347 high.
  std::mt19937 rng(1234);
  std::vector<Corpus_Entry> entries;
  for (int i = 0; i < 48; ++i) {
    int width = 64 + static_cast<int>(rng() % 400);
    int height = 48 + static_cast<int>(rng() % 300);
    // Every synthetic entry shares one package name, so BM_Write_All_Packages writes a single
    // package for them.
    entries.push_back({"Pictures.bin", "Picture" + std::to_string(i) + ".bmp", Picture(rng, width, height), {}, {}, {}});
  }
  return entries;
}

const Corpus& The_Corpus() {
  // A function-local static builds the corpus and all its packed forms once, when a benchmark
  // first calls it and before its timed loop; later benchmarks reuse it.
  static const Corpus corpus = [] {
    Corpus c;
    c.Entries = Generated_Packages();
    c.Source = "generated packages";
    if (c.Entries.empty()) {
      c.Entries = Synthetic_Pictures();
      c.Source = "synthetic pictures";
    }
    for (Corpus_Entry& e : c.Entries) {
      e.Ours = Encode_Block(e.Raw.data(), e.Raw.size());
      // The buffer is sized to zlib's worst case, and compress2 writes the real size back into
      // zlib_size, which the next resize keeps.
      uLongf zlib_size = compressBound(static_cast<uLong>(e.Raw.size()));
      e.Zlib.resize(zlib_size);
      compress2(e.Zlib.data(), &zlib_size, e.Raw.data(), static_cast<uLong>(e.Raw.size()), 9);
      e.Zlib.resize(zlib_size);
      // The same shrink-to-fit as for zlib: LZ4_compress_HC returns the number of bytes it wrote.
      e.Lz4.resize(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(e.Raw.size()))));
      int lz4_size = LZ4_compress_HC(reinterpret_cast<const char*>(e.Raw.data()), reinterpret_cast<char*>(e.Lz4.data()),
                                     static_cast<int>(e.Raw.size()), static_cast<int>(e.Lz4.size()), LZ4HC_CLEVEL_MAX);
      e.Lz4.resize(static_cast<std::size_t>(lz4_size));
      c.Raw_Bytes += e.Raw.size();
      c.Our_Bytes += e.Ours.size();
      c.Zlib_Bytes += e.Zlib.size();
      c.Lz4_Bytes += e.Lz4.size();
    }
    return c;
  }();
  return corpus;
}

void Report(benchmark::State& state, const Corpus& corpus, std::uint64_t packed) {
  // Bytes processed is the raw size times the iterations, so throughput counts the decoded side
  // for every codec. of_zlib9 is packed / zlib: 600 KB against 500 KB gives 1.2.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.Raw_Bytes));
  state.counters["raw_bytes"] = static_cast<double>(corpus.Raw_Bytes);
  state.counters["packed_bytes"] = static_cast<double>(packed);
  state.counters["of_zlib9"] = static_cast<double>(packed) / static_cast<double>(corpus.Zlib_Bytes);
  state.SetLabel(corpus.Source + ", " + std::to_string(corpus.Entries.size()) + " entries");
}

// Decodes every entry of the corpus per iteration with one codec.
template <typename Decode>
void Decode_All(benchmark::State& state, std::uint64_t Corpus::*packed, Decode decode) {
  const Corpus& corpus = The_Corpus();
  // One output buffer serves every entry; each resize gives the decoder exactly the entry's
  // original size as its capacity.
  Bytes out;
  for (auto _ : state) {
    for (const Corpus_Entry& e : corpus.Entries) {
      out.resize(e.Raw.size());
      // Only the decoder's return value is kept from the optimizer; the output is not compared
      // with Raw.
      benchmark::DoNotOptimize(decode(e, out));
    }
  }
  // The pointer to member picks which total becomes packed_bytes, such as &Corpus::Zlib_Bytes for
  // zlib.
  Report(state, corpus, corpus.*packed);
}

void BM_Decode_Unpack_Block(benchmark::State& state) {
  Decode_All(state, &Corpus::Our_Bytes, [](const Corpus_Entry& e, Bytes& out) {
    return Unpack_Block(e.Ours.data(), e.Ours.size(), out.data(), out.size());
  });
}
BENCHMARK(BM_Decode_Unpack_Block)->Unit(benchmark::kMillisecond);

void BM_Decode_Zlib_Uncompress(benchmark::State& state) {
  Decode_All(state, &Corpus::Zlib_Bytes, [](const Corpus_Entry& e, Bytes& out) {
    // uncompress takes the capacity in size and writes the decoded length back into it.
    uLongf size = static_cast<uLongf>(out.size());
    return uncompress(out.data(), &size, e.Zlib.data(), static_cast<uLong>(e.Zlib.size()));
  });
}
BENCHMARK(BM_Decode_Zlib_Uncompress)->Unit(benchmark::kMillisecond);

void BM_Decode_LZ4_Decompress_Safe(benchmark::State& state) {
  Decode_All(state, &Corpus::Lz4_Bytes, [](const Corpus_Entry& e, Bytes& out) {
    return LZ4_decompress_safe(reinterpret_cast<const char*>(e.Lz4.data()), reinterpret_cast<char*>(out.data()),
                               static_cast<int>(e.Lz4.size()), static_cast<int>(out.size()));
  });
}
BENCHMARK(BM_Decode_LZ4_Decompress_Safe)->Unit(benchmark::kMillisecond);

void BM_Encode_Block(benchmark::State& state) {
  const Corpus& corpus = The_Corpus();
  for (auto _ : state) {
    // Each iteration encodes every Raw again and throws the result away; packed_bytes comes from
    // the size The_Corpus encoded.
    for (const Corpus_Entry& e : corpus.Entries) benchmark::DoNotOptimize(Encode_Block(e.Raw.data(), e.Raw.size()));
  }
  Report(state, corpus, corpus.Our_Bytes);
}
BENCHMARK(BM_Encode_Block)->Unit(benchmark::kMillisecond);

// The whole set, as the generator writes it: every package packed, written and read back.
void BM_Write_All_Packages(benchmark::State& state) {
  const Corpus& corpus = The_Corpus();
  std::vector<std::pair<std::string, std::vector<Package_Input>>> packages;
  for (const Corpus_Entry& e : corpus.Entries) {
    // Starts a new group only when the package name changes, so entries of one package must be
    // adjacent, as both corpus sources make them.
    if (packages.empty() || packages.back().first != e.Package) packages.push_back({e.Package, {}});
    packages.back().second.push_back({e.Name, e.Raw, ""});
  }
  // A fixed folder in the temp directory: each iteration overwrites the same files, and the folder
  // is removed after the loop.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "grvk_packing_bench";
  std::filesystem::create_directories(dir);
  std::uint64_t stored = 0;
  for (auto _ : state) {
    // Reset at each iteration, so packed_bytes reports the stored size of one full write.
    stored = 0;
    for (const auto& [name, inputs] : packages) {
      Package_Write_Result result = Write_Package((dir / name).string(), inputs);
      if (!result.Ok) state.SkipWithError(result.Error.c_str());
      stored += result.Stored_Bytes;
    }
  }
  std::filesystem::remove_all(dir);
  Report(state, corpus, stored);
}
BENCHMARK(BM_Write_All_Packages)->Unit(benchmark::kMillisecond);

}  // namespace
