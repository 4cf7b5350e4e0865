/*
 * Reads the command line and does one of four jobs: plays a career, writes the gallery, writes a
 * sound table or plays a script. The options are bound straight to the fields of the one driver
 * that `Run` owns, so parsing has to be over before a job starts. A career and a script play
 * through that driver, while the gallery and the sound table are not given it. Each job reports
 * failure on standard error and ends as an exit code of 0 or 1.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "platform/memory.h"
#include "playtest/career/career.h"
#include "playtest/driver.h"
#include "playtest/gallery.h"
#include "playtest/script.h"

namespace vantor {
namespace {

// Binds each option to a field of `options` by reference, so `options` has to stay where it is
// until `app` has parsed. A field whose option is absent keeps its default.
void AddFlags(CLI::App& app, DriverOptions& options) {
  const auto setDate = [&options](const std::string& text) {
    const auto date = ParseDateTime(text);
    // A `ValidationError` is a kind of `ParseError`, so a bad date reaches the same handler in
    // `Run` as an unknown option does.
    if (!date) throw CLI::ValidationError("--date", "a date looks like 2027-01-05T10:00");
    options.date = *date;
  };
  const auto readSave = [&options](const std::string& path) {
    std::ifstream file(path);
    // The stream buffer iterators skip no whitespace, so the save is taken with its spaces and
    // line breaks. The `ExistingFile` check has by then turned a wrong path into a parse error.
    options.save.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  app.add_option("--seed", options.platform.seed, "The seed of all randomness");
  app.add_option("--fps", options.fps, "Frames in a game second")->check(CLI::Range(1, 1000));
  app.add_option_function<std::string>("--date", setDate, "The local time at the start");
  app.add_option("--data-dir", options.game.dataDirectory, "Saves go here, not to a fresh folder");
  app.add_option_function<std::string>("--save", readSave, "A compact save for the server to hold")
      ->check(CLI::ExistingFile);
  app.add_flag("--no-tutorial", options.noTutorial, "Mark all six tutorials complete");
  app.add_flag("--no-sign-in", options.noSignIn, "Turn every sign-in down, as a phone may");
  app.add_option("--server", options.game.serverUrl, "The save server's URL");
  app.add_option("--ca-file", options.game.caFile, "The authorities to trust for that server");
  app.add_flag("--developer", options.game.developer, "Act as a developer build");
}

/// Returns the flag that asks for a career.
const CLI::Option& AddCareerFlags(CLI::App& app, CareerOptions& options) {
  // The options below need this one: giving `--last-zone` without `--career` is a parse error, not
  // a setting that is silently ignored.
  CLI::Option* career =
      app.add_flag("--career")->description("Play the campaign instead, a line for each zone");
  app.add_option("--last-zone", options.lastZone, "End the career with this zone")->needs(career);
  app.add_flag("--never-upgrade", options.neverUpgrades, "Claim and buy nothing")->needs(career);
  app.add_flag_callback(
         "--random-aim", [&] { options.aim = Aim::Random; }, "Shoot anywhere")
      ->needs(career);
  return *career;
}

// Returns 0 only if the career finished and the game logged no error. The log is read after the
// play, so a finished career can still fail by it.
int RunCareer(Driver& driver, const CareerOptions& options) {
  try {
    const bool finished = Career(driver, options, std::cout).Play();
    const std::vector<std::string> errors = driver.TakeErrors();
    for (const std::string& error : errors) std::cerr << "the game logged: " << error << '\n';
    return finished && errors.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "vantor-playtest: " << error.what() << '\n';
    return 1;
  }
}

int RunGallery(const std::string& directory, const std::string& filter) {
  try {
    WriteGallery(directory, filter);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "vantor-playtest: " << error.what() << '\n';
    return 1;
  }
}

int RunSoundTable(const std::string& file) {
  try {
    WriteFreshSoundTable(file);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "vantor-playtest: " << error.what() << '\n';
    return 1;
  }
}

// Parses, picks the job and returns the process's exit code. `career` refers to an option that
// `app` owns, and it converts to true once parsing has seen the flag, so it means nothing before
// `parse`.
int Run(int argc, char** argv) {
  Driver driver;
  std::string path;
  std::vector<std::string> gallery;
  std::string soundTable;
  CLI::App app("Plays Vantor by a script, with no window.", "vantor-playtest");
  AddFlags(app, driver.options);
  CareerOptions careerOptions;
  const CLI::Option& career = AddCareerFlags(app, careerOptions);
  app.add_option("SCRIPT", path, "The script's file, or - for standard input");
  app.add_option("--gallery", gallery, "Write sheets of the art and WAVs of the sounds instead")
      ->expected(1, 2)
      ->option_text("DIR [FILTER]");
  app.add_option("--sound-table", soundTable,
                 "Write a new sound table instead, a silent row for each kind")
      ->type_name("FILE");
  app.footer(ScriptHelp());
  try {
    app.parse(argc, argv);
    // The script is required only when no other job was asked for, which CLI11 cannot be told by
    // marking it required. Throwing inside the `try` gives a missing script the same message and
    // exit as other usage errors.
    if (path.empty() && gallery.empty() && soundTable.empty() && !career) {
      throw CLI::RequiredError("SCRIPT");
    }
  } catch (const CLI::ParseError& error) {
    // `exit` prints the help or the error. Its code is 0 for a request for help; the various codes
    // for errors are all folded into 1.
    return app.exit(error) == 0 ? 0 : 1;
  }

  // The order settles which job wins when several are given: career, then gallery, then sound
  // table, then script.
  if (career) return RunCareer(driver, careerOptions);
  if (!gallery.empty()) return RunGallery(gallery[0], gallery.size() > 1 ? gallery[1] : "");
  if (!soundTable.empty()) return RunSoundTable(soundTable);

  std::ifstream file;
  if (path != "-") {
    // On some systems a directory opens as a stream and only fails when read. Leaving it closed
    // sends it to the same message as a missing file.
    if (!std::filesystem::is_directory(path)) file.open(path);
    if (!file.is_open()) {
      std::cerr << "vantor-playtest: cannot read " << path << '\n';
      return 1;
    }
  }
  // A closed file can only mean `-` here, since a path that did not open has already returned.
  std::istream& script = file.is_open() ? file : std::cin;
  return PlayScript(driver, script, path, std::cout, std::cerr) ? 0 : 1;
}

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) {
  vantor::StartInLargePages(argv);
  return vantor::Run(argc, argv);
}
