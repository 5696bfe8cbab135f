#include "platform/synth.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <array>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/files.h"

namespace platform {

namespace {

constexpr std::string_view LibraryPackage = "libfluidsynth3";
constexpr std::string_view SoundFontPackage = "fluid-soundfont-gm";
constexpr int SampleRate = 44100;
constexpr std::chrono::milliseconds RingingPoll{10};

// The library's functions the program calls, looked up by name once it is loaded.
struct Fluid {
  decltype(&fluid_set_log_function) SetLogFunction = nullptr;
  decltype(&new_fluid_settings) NewSettings = nullptr;
  decltype(&delete_fluid_settings) DeleteSettings = nullptr;
  decltype(&fluid_settings_setstr) SetString = nullptr;
  decltype(&fluid_settings_setint) SetInt = nullptr;
  decltype(&fluid_settings_setnum) SetNumber = nullptr;
  decltype(&new_fluid_synth) NewSynth = nullptr;
  decltype(&delete_fluid_synth) DeleteSynth = nullptr;
  decltype(&fluid_synth_sfload) LoadSoundFont = nullptr;
  decltype(&fluid_synth_get_active_voice_count) Sounding = nullptr;
  decltype(&new_fluid_player) NewPlayer = nullptr;
  decltype(&delete_fluid_player) DeletePlayer = nullptr;
  decltype(&fluid_player_add_mem) AddMidi = nullptr;
  decltype(&fluid_player_play) Play = nullptr;
  decltype(&fluid_player_join) Join = nullptr;
  decltype(&fluid_player_get_status) Status = nullptr;
  decltype(&new_fluid_audio_driver) NewAudioDriver = nullptr;
  decltype(&delete_fluid_audio_driver) DeleteAudioDriver = nullptr;
  decltype(&new_fluid_file_renderer) NewFileRenderer = nullptr;
  decltype(&delete_fluid_file_renderer) DeleteFileRenderer = nullptr;
  decltype(&fluid_file_renderer_process_block) RenderBlock = nullptr;
};

// ALSA's handler of its error messages, and the one that drops them.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);
void Unheard(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
             const char* /*format*/, ...) {}

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

// The library stays loaded for the rest of the run: the threads of its audio
// drivers and of the libraries under it may outlive a call.
std::optional<Fluid> LoadFluid(const std::string& file) {
  void* library = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  Fluid f;
  const bool found = Find(library, "fluid_set_log_function", f.SetLogFunction) &&
                     Find(library, "new_fluid_settings", f.NewSettings) &&
                     Find(library, "delete_fluid_settings", f.DeleteSettings) &&
                     Find(library, "fluid_settings_setstr", f.SetString) &&
                     Find(library, "fluid_settings_setint", f.SetInt) &&
                     Find(library, "fluid_settings_setnum", f.SetNumber) &&
                     Find(library, "new_fluid_synth", f.NewSynth) &&
                     Find(library, "delete_fluid_synth", f.DeleteSynth) &&
                     Find(library, "fluid_synth_sfload", f.LoadSoundFont) &&
                     Find(library, "fluid_synth_get_active_voice_count", f.Sounding) &&
                     Find(library, "new_fluid_player", f.NewPlayer) &&
                     Find(library, "delete_fluid_player", f.DeletePlayer) &&
                     Find(library, "fluid_player_add_mem", f.AddMidi) &&
                     Find(library, "fluid_player_play", f.Play) &&
                     Find(library, "fluid_player_join", f.Join) &&
                     Find(library, "fluid_player_get_status", f.Status) &&
                     Find(library, "new_fluid_audio_driver", f.NewAudioDriver) &&
                     Find(library, "delete_fluid_audio_driver", f.DeleteAudioDriver) &&
                     Find(library, "new_fluid_file_renderer", f.NewFileRenderer) &&
                     Find(library, "delete_fluid_file_renderer", f.DeleteFileRenderer) &&
                     Find(library, "fluid_file_renderer_process_block", f.RenderBlock);
  if (!found) return std::nullopt;
  // The library's messages would be lines of its own on standard error, and
  // so would those of ALSA, its audio output, where no sound card answers;
  // the outcome says what went wrong in the program's words.
  for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level) {
    f.SetLogFunction(level, nullptr, nullptr);
  }
  SetAlsaErrorHandler quietAlsa = nullptr;
  if (Find(library, "snd_lib_error_set_handler", quietAlsa)) quietAlsa(&Unheard);
  return f;
}

std::optional<std::string> FirstFile(const std::vector<std::string>& names) {
  WorkDir here;
  for (const std::string& name : names) {
    if (KindOf(here, name) == EntryKind::RegularFile) return name;
  }
  return std::nullopt;
}

SoundOutcome Failure(SoundResult result, std::string_view line) {
  return {result, std::string(line)};
}

SoundOutcome NotStarted() {
  return Failure(SoundResult::NotPlayable, "the synthesizer would not start");
}

// The settings, the synthesizer with its sound font and the player with the
// MIDI file, given back to the library in the reverse order.
class Session {
 public:
  explicit Session(const Fluid& f) : f_(f), settings_(f.NewSettings()) {}
  ~Session() {
    if (player_ != nullptr) f_.DeletePlayer(player_);
    if (synth_ != nullptr) f_.DeleteSynth(synth_);
    if (settings_ != nullptr) f_.DeleteSettings(settings_);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  fluid_settings_t* Settings() const { return settings_; }
  fluid_synth_t* Synth() const { return synth_; }
  fluid_player_t* Player() const { return player_; }

  // The synthesizer and the player, once the settings are made; nothing when
  // both have started.
  std::optional<SoundOutcome> Start(const std::string& soundFont, std::string_view midi) {
    // The samples of the programs the file selects alone, when it selects
    // them, not all of the font's: a fraction of the time and memory.
    f_.SetInt(settings_, "synth.dynamic-sample-loading", 1);
    if ((synth_ = f_.NewSynth(settings_)) == nullptr) return NotStarted();
    if (f_.LoadSoundFont(synth_, soundFont.c_str(), 1) == FLUID_FAILED) {
      return Failure(SoundResult::NotPlayable, "cannot load the sound font " + soundFont);
    }
    if ((player_ = f_.NewPlayer(synth_)) == nullptr ||
        f_.AddMidi(player_, midi.data(), midi.size()) != FLUID_OK) {
      return Failure(SoundResult::NotPlayable, "the synthesizer cannot read the MIDI file");
    }
    return std::nullopt;
  }

 private:
  const Fluid& f_;
  fluid_settings_t* settings_;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
};

// What sound needs: the library and a sound font.
struct Installed {
  std::optional<Fluid> Library;
  std::optional<std::string> SoundFont;
};

Installed LookFor(const SoundSources& sources) {
  return {LoadFluid(sources.Library), FirstFile(sources.SoundFonts)};
}

// Nothing when both are there; else the line that names the packages to install.
std::optional<SoundOutcome> Missing(const Installed& installed) {
  std::string packages;
  if (!installed.Library) packages = LibraryPackage;
  if (!installed.SoundFont) {
    packages += (packages.empty() ? "" : " and ") + std::string(SoundFontPackage);
  }
  if (packages.empty()) return std::nullopt;
  return SoundOutcome{SoundResult::NotInstalled, "no sound: install " + packages};
}

}  // namespace

SoundSources DebianSound() {
  return {"libfluidsynth.so.3",
          {"/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}};
}

SoundOutcome PlayMidi(std::string_view midi, const SoundSources& sources) {
  const Installed installed = LookFor(sources);
  if (auto missing = Missing(installed)) return *missing;
  const Fluid& f = *installed.Library;
  Session session(f);
  if (session.Settings() == nullptr) return NotStarted();
  if (auto failed = session.Start(*installed.SoundFont, midi)) return *failed;
  fluid_audio_driver_t* driver = f.NewAudioDriver(session.Settings(), session.Synth());
  if (driver == nullptr) return Failure(SoundResult::NoAudioOutput, "no audio output to play on");
  f.Play(session.Player());
  f.Join(session.Player());
  while (f.Sounding(session.Synth()) > 0) std::this_thread::sleep_for(RingingPoll);
  f.DeleteAudioDriver(driver);
  return {SoundResult::Done, {}};
}

SoundOutcome RenderWav(std::string_view midi, const std::string& wav, const SoundSources& sources) {
  const Installed installed = LookFor(sources);
  if (auto missing = Missing(installed)) return *missing;
  const Fluid& f = *installed.Library;
  Session session(f);
  fluid_settings_t* settings = session.Settings();
  if (settings == nullptr) return NotStarted();
  // The player keeps the time of the samples computed, not the clock's.
  const bool set = f.SetString(settings, "player.timing-source", "sample") == FLUID_OK &&
                   f.SetString(settings, "audio.file.name", wav.c_str()) == FLUID_OK &&
                   f.SetString(settings, "audio.file.type", "wav") == FLUID_OK &&
                   f.SetNumber(settings, "synth.sample-rate", SampleRate) == FLUID_OK;
  if (!set) return Failure(SoundResult::NotWritten, "this synthesizer writes no WAV file");
  if (auto failed = session.Start(*installed.SoundFont, midi)) return *failed;
  fluid_file_renderer_t* renderer = f.NewFileRenderer(session.Synth());
  if (renderer == nullptr) return Failure(SoundResult::NotWritten, "cannot write " + wav);
  f.Play(session.Player());
  bool written = true;
  while (written &&
         (f.Status(session.Player()) == FLUID_PLAYER_PLAYING || f.Sounding(session.Synth()) > 0)) {
    written = f.RenderBlock(renderer) == FLUID_OK;
  }
  f.DeleteFileRenderer(renderer);
  if (!written) return Failure(SoundResult::NotWritten, "cannot write " + wav);
  return {SoundResult::Done, {}};
}

}  // namespace platform
