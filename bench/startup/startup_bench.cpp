// Whole-process figures of the game against a floor: a bare SDL2 + SDL_image
// + SDL_ttf program (anchor_floor, built with this benchmark) showing the
// same reference scene. Needs a display (DISPLAY or WAYLAND_DISPLAY), e.g. a
// virtual X server with a screen of at least 720 x 1600.
//
//   bench_startup [first-frame|idle|all] [--runs N]
//
// first-frame: N pairs (game, floor, game, floor, ...) after one warm-up
//   pair. Each run is launched with ANCHOR_MARKER and ANCHOR_EXIT=1; its first
//   frame is the marker's wall clock minus the wall clock just before the
//   launch, its peak memory the kernel's maximum resident size of the
//   finished process. Three launches of the game are measured against the
//   same floor: the anchor scene (youhe --anchor-scene), the normal launch's
//   first screen for a new player (the agreement) and for a returning one
//   (the title's start). Prints every pair's ratio and the median, min and
//   max of each column.
// idle: the CPU the game uses on a still screen (the title, the agreement,
//   the anchor scene), from the kernel's user + system time of the process
//   over 10 s, after the screen has settled; the floor's beside it.
//
// The machine these run on is shared: quote the ratios (paired, run after run)
// and the medians, never one absolute time.
#include <SDL.h>
#include <SDL_image.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/DataDir.h"
#include "engine/core/FrameMarker.h"
#include "engine/prefs/SqlitePrefs.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  double firstFrameMs = -1;  // < 0: no marker
  double peakMiB = 0;
  int status = 0;
};

std::string gWork;  // scratch folder of this run

// A picture with some content (a gradient and a disc), so that decoding it is
// real work for both programs.
bool WritePicture(const std::string& path, int w, int h, bool opaque) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  auto* px = static_cast<Uint8*>(s->pixels);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint8* p = px + y * s->pitch + x * 4;
      float dx = (x - w * 0.5f) / (w * 0.45f), dy = (y - h * 0.4f) / (h * 0.45f);
      bool disc = dx * dx + dy * dy < 1;
      p[0] = static_cast<Uint8>(30 + 40 * y / h + (disc ? 60 : 0) + (x * 7 + y * 3) % 5);
      p[1] = static_cast<Uint8>(40 + 30 * x / w + (disc ? 30 : 0));
      p[2] = static_cast<Uint8>(60 + (disc ? 20 : 50 * y / h));
      p[3] = opaque || disc ? 255 : 0;
    }
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

std::string FontPath() {
  if (const char* f = std::getenv("ANCHOR_FONT"); f && *f) return f;
  for (const char* p : {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"})
    if (fs::exists(p)) return p;
  return "";
}

double ReadMarkerMs(const std::string& file, long long launched) {
  std::ifstream in(file);
  long long mark = 0;
  if (!(in >> mark) || mark <= launched) return -1;
  return (mark - launched) / 1e6;
}

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<std::string> all;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    bool replaced = false;
    for (const auto& mine : env) replaced |= kv.compare(0, kv.find('=') + 1, mine, 0, mine.find('=') + 1) == 0;
    if (!replaced) all.push_back(kv);
  }
  all.insert(all.end(), env.begin(), env.end());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  for (auto& e : all) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

Run Launch(const std::vector<std::string>& args, std::vector<std::string> env) {
  const std::string marker = gWork + "/marker";
  fs::remove(marker);
  env.push_back("ANCHOR_MARKER=" + marker);
  env.push_back("ANCHOR_EXIT=1");
  Run run;
  const long long launched = yh::WallClockNanoseconds();
  pid_t pid = Spawn(args, env);
  if (pid < 0) {
    run.status = -1;
    return run;
  }
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.firstFrameMs = ReadMarkerMs(marker, launched);
  run.peakMiB = ru.ru_maxrss / 1024.0;
  return run;
}

struct Column {
  std::vector<double> v;
  double Median() const {
    auto s = v;
    std::sort(s.begin(), s.end());
    if (s.empty()) return NAN;
    return s.size() % 2 ? s[s.size() / 2] : 0.5 * (s[s.size() / 2 - 1] + s[s.size() / 2]);
  }
  double Min() const { return v.empty() ? NAN : *std::min_element(v.begin(), v.end()); }
  double Max() const { return v.empty() ? NAN : *std::max_element(v.begin(), v.end()); }
};

void PrintColumn(const char* name, const Column& c, const char* unit) {
  std::printf("  %-34s median %8.3f  min %8.3f  max %8.3f %s\n", name, c.Median(), c.Min(), c.Max(), unit);
}

struct Setup {
  std::string game, floor, assets, font;
  std::string newPlayer, returning;  // data folders
  std::vector<std::string> anchorEnv;
};

// A data folder whose player has accepted the agreement (the title follows).
void Accept(const std::string& dir) {
  yh::DataDir d = yh::DataDir::Open(dir);
  yh::SqlitePrefs prefs(d.PrefsFile());
  prefs.SetString("Agreement", "ture");
}

std::vector<std::string> GameArgs(const Setup& s, const std::string& dataDir, bool anchor) {
  std::vector<std::string> a{s.game, "--size", "720x1600", "--no-stats", "--data-dir", dataDir};
  if (anchor) a.push_back("--anchor-scene");
  a.push_back("--assets");
  a.push_back(std::string(YOUHE_SOURCE_DIR) + "/assets");
  return a;
}

int FirstFrame(const Setup& s, int runs) {
  struct Target {
    const char* name;
    std::vector<std::string> args;
    Column first, peak, firstRatio, peakRatio;
  };
  std::vector<Target> targets = {
      {"anchor scene", GameArgs(s, s.returning, true), {}, {}, {}, {}},
      {"normal launch, new player", GameArgs(s, s.newPlayer, false), {}, {}, {}, {}},
      {"normal launch, returning player", GameArgs(s, s.returning, false), {}, {}, {}, {}},
  };
  Column floorFirst, floorPeak;
  const std::vector<std::string> floorArgs{s.floor, "720x1600"};
  std::printf("first frame and peak memory, %d pairs each after a warm-up pair (game / floor):\n", runs);
  for (auto& t : targets) {
    for (int i = 0; i <= runs; ++i) {
      Run a = Launch(t.args, s.anchorEnv);
      Run b = Launch(floorArgs, s.anchorEnv);
      if (a.firstFrameMs < 0 || b.firstFrameMs < 0) {
        std::fprintf(stderr, "bench_startup: %s: no first-frame marker (exit %d / %d)\n", t.name, a.status, b.status);
        return 1;
      }
      if (i == 0) continue;  // warm-up: caches of the disk and of the game
      t.first.v.push_back(a.firstFrameMs);
      t.peak.v.push_back(a.peakMiB);
      floorFirst.v.push_back(b.firstFrameMs);
      floorPeak.v.push_back(b.peakMiB);
      t.firstRatio.v.push_back(a.firstFrameMs / b.firstFrameMs);
      t.peakRatio.v.push_back(a.peakMiB / b.peakMiB);
      std::printf("  %-34s pair %2d: first frame %7.1f / %7.1f ms = %.3f, peak %6.1f / %6.1f MiB = %.3f\n", t.name, i,
                  a.firstFrameMs, b.firstFrameMs, t.firstRatio.v.back(), a.peakMiB, b.peakMiB, t.peakRatio.v.back());
    }
  }
  std::printf("summary:\n");
  for (auto& t : targets) {
    std::string n = t.name;
    PrintColumn((n + ": first frame ratio").c_str(), t.firstRatio, "x floor (goal <= 1.5)");
    PrintColumn((n + ": peak memory ratio").c_str(), t.peakRatio, "x floor (goal <= 1.2)");
    PrintColumn((n + ": first frame").c_str(), t.first, "ms");
    PrintColumn((n + ": peak memory").c_str(), t.peak, "MiB");
  }
  PrintColumn("floor: first frame", floorFirst, "ms");
  PrintColumn("floor: peak memory", floorPeak, "MiB");
  return 0;
}

// user + system time of a live process, in clock ticks.
long long CpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(in)), {});
  size_t close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::vector<std::string> f;
  std::string cur;
  for (size_t i = close + 2; i < all.size(); ++i) {
    if (all[i] == ' ') {
      f.push_back(cur);
      cur.clear();
    } else {
      cur += all[i];
    }
  }
  // After the name: state is field 3; utime and stime are fields 14 and 15.
  if (f.size() < 13) return -1;
  return std::stoll(f[11]) + std::stoll(f[12]);
}

double IdlePercent(const std::vector<std::string>& args, const std::vector<std::string>& env, double settle,
                   double seconds) {
  std::vector<std::string> e = env;
  const std::string marker = gWork + "/idle-marker";
  fs::remove(marker);
  e.push_back("ANCHOR_MARKER=" + marker);
  pid_t pid = Spawn(args, e);
  if (pid < 0) return NAN;
  for (int i = 0; i < 200 && !fs::exists(marker); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::this_thread::sleep_for(std::chrono::duration<double>(settle));
  long long t0 = CpuTicks(pid);
  auto w0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  long long t1 = CpuTicks(pid);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  if (t0 < 0 || t1 < 0) return NAN;
  return 100.0 * (t1 - t0) / sysconf(_SC_CLK_TCK) / wall;
}

int Idle(const Setup& s, int runs) {
  std::printf("CPU on a still screen over 10 s (%% of one core), %d runs each:\n", runs);
  struct Target {
    const char* name;
    std::vector<std::string> args;
    double settle;
    Column pct;
  };
  std::vector<Target> targets = {
      {"title", GameArgs(s, s.returning, false), 4, {}},
      {"agreement", GameArgs(s, s.newPlayer, false), 2, {}},
      {"anchor scene", GameArgs(s, s.returning, true), 2, {}},
      {"floor", {s.floor, "720x1600"}, 2, {}},
  };
  for (int i = 0; i < runs; ++i)
    for (auto& t : targets) {
      t.pct.v.push_back(IdlePercent(t.args, s.anchorEnv, t.settle, 10));
      std::printf("  %-14s run %d: %.2f %%\n", t.name, i + 1, t.pct.v.back());
    }
  std::printf("summary:\n");
  for (auto& t : targets)
    PrintColumn(t.name, t.pct, t.args[0] == s.floor ? "% of a core" : "% of a core (goal <= 1)");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = "all";
  int runs = 7;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "first-frame" || a == "idle" || a == "all") mode = a;
    else {
      std::fprintf(stderr, "usage: bench_startup [first-frame|idle|all] [--runs N]\n");
      return 2;
    }
  }
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    std::printf("bench_startup: no display (set DISPLAY, e.g. under a virtual X server); skipped\n");
    return 0;
  }
  Setup s;
  s.game = YOUHE_GAME_BINARY;
  s.floor = YOUHE_FLOOR_BINARY;
  s.font = FontPath();
  if (s.font.empty()) {
    std::fprintf(stderr, "bench_startup: no CJK font found; set ANCHOR_FONT\n");
    return 1;
  }
  gWork = (fs::temp_directory_path() / ("youhe_startup_bench_" + std::to_string(getpid()))).string();
  fs::create_directories(gWork);
  s.assets = gWork + "/anchor";
  fs::create_directories(s.assets);
  if (!WritePicture(s.assets + "/bg.png", 720, 1600, true) || !WritePicture(s.assets + "/sprite.png", 400, 900, false)) {
    std::fprintf(stderr, "bench_startup: cannot write the scene's pictures: %s\n", IMG_GetError());
    return 1;
  }
  s.newPlayer = gWork + "/new-player";
  s.returning = gWork + "/returning";
  fs::create_directories(s.newPlayer);
  Accept(s.returning);
  s.anchorEnv = {"ANCHOR_ASSETS=" + s.assets, "ANCHOR_FONT=" + s.font};
  std::printf("game: %s\nfloor: %s\nfont: %s\n", s.game.c_str(), s.floor.c_str(), s.font.c_str());
  int status = 0;
  if (mode == "first-frame" || mode == "all") status |= FirstFrame(s, runs);
  if (mode == "idle" || mode == "all") status |= Idle(s, std::max(1, runs / 3));
  std::error_code ec;
  fs::remove_all(gWork, ec);
  return status;
}
