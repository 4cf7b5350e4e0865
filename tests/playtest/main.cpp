#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/driver.h"
#include "playtest/gallery.h"
#include "playtest/script.h"

namespace vantor {
namespace {

void AddFlags(CLI::App& app, DriverOptions& options) {
  const auto setDate = [&options](const std::string& text) {
    const auto date = ParseDateTime(text);
    if (!date) throw CLI::ValidationError("--date", "a date looks like 2027-01-05T10:00");
    options.date = *date;
  };
  const auto readSave = [&options](const std::string& path) {
    std::ifstream file(path);
    options.save.emplace(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  };
  app.add_option("--seed", options.platform.seed, "The seed of all randomness");
  app.add_option("--fps", options.fps, "Frames in a game second")->check(CLI::Range(1, 1000));
  app.add_option_function<std::string>("--date", setDate, "The local time at the start");
  app.add_option("--data-dir", options.game.dataDirectory, "Saves go here, not to a fresh folder");
  app.add_option_function<std::string>("--save", readSave, "A compact save for the server to hold")
      ->check(CLI::ExistingFile);
  app.add_flag("--no-tutorial", options.noTutorial, "Mark all six tutorials complete");
  app.add_option("--server", options.game.serverUrl, "The save server's URL");
  app.add_option("--ca-file", options.game.caFile, "The authorities to trust for that server");
  app.add_flag("--developer", options.game.developer, "Act as a developer build");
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

int Run(int argc, char** argv) {
  Driver driver;
  std::string path;
  std::vector<std::string> gallery;
  CLI::App app("Plays Vantor by a script, with no window.", "vantor-playtest");
  AddFlags(app, driver.options);
  app.add_option("SCRIPT", path, "The script's file, or - for standard input");
  app.add_option("--gallery", gallery, "Write sheets of the art and WAVs of the sounds instead")
      ->expected(1, 2)
      ->option_text("DIR [FILTER]");
  app.footer(ScriptHelp());
  try {
    app.parse(argc, argv);
    if (path.empty() && gallery.empty()) throw CLI::RequiredError("SCRIPT");
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 1;
  }

  if (!gallery.empty()) return RunGallery(gallery[0], gallery.size() > 1 ? gallery[1] : "");

  std::ifstream file;
  if (path != "-") {
    if (!std::filesystem::is_directory(path)) file.open(path);
    if (!file.is_open()) {
      std::cerr << "vantor-playtest: cannot read " << path << '\n';
      return 1;
    }
  }
  std::istream& script = file.is_open() ? file : std::cin;
  return PlayScript(driver, script, path, std::cout, std::cerr) ? 0 : 1;
}

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) { return vantor::Run(argc, argv); }
