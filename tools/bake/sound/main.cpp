// The two steps of baking a sound that come before and after Csound.

#include <fmt/core.h>
#include <CLI/CLI.hpp>
#include <fstream>

#include "bake/sound/csound.hpp"
#include "bake/sound/mastering.hpp"

namespace brinco::bake {
namespace {

// Shared by both subcommands; the fields that belong to the one not chosen stay empty.
struct Files {
  std::string score;
  std::string band;
  std::string events;
  std::string render;
  std::string mastered;
  std::string length;
};

void write_text(const std::string& file, const std::string& text) {
  std::ofstream stream(file);
  // Without the flush, a write could fail in the stream's destructor, unnoticed. A file that did
  // not open fails this test too.
  if (!(stream << text << std::flush)) throw std::runtime_error("cannot write " + file);
}

void write_events(const Files& files) {
  write_text(files.events, csound_events(load_score(files.score, files.band)));
}

// Loads the score again because master needs its length, ring and loudness.
void write_master(const Files& files) {
  const Audio audio = master(read_audio(files.render), load_score(files.score, files.band));
  write_wav(files.mastered, audio);
  // The division leaves no remainder, since master cuts the audio to whole frames.
  write_text(files.length, fmt::format("frames = {}\n", audio.size() / kSamplesPerFrame));
}

int run(int argc, char** argv) {
  Files files;
  CLI::App app("Prepares a score for Csound, and masters what Csound made of it");
  app.add_option("--score", files.score, "The sound's score")->required();
  app.add_option("--band", files.band, "What all scores share")->required();
  // Exactly one of the two steps has to be named.
  app.require_subcommand(1);

  CLI::App* arrange = app.add_subcommand("arrange", "Write the score as Csound events");
  arrange->add_option("--events", files.events, "The events to write")->required();
  // CLI11 runs this while it parses, once the options are stored in files. What it throws passes
  // CLI11_PARSE, which catches only parse errors, and is printed by main.
  arrange->callback([&files] { write_events(files); });

  CLI::App* finish = app.add_subcommand("master", "Check and finish a render");
  finish->add_option("--render", files.render, "Csound's output")->required();
  finish->add_option("--mastered", files.mastered, "The WAV file to write")->required();
  finish->add_option("--length", files.length, "Where to record its length")->required();
  finish->callback([&files] { write_master(files); });

  CLI11_PARSE(app, argc, argv);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace brinco::bake

int main(int argc, char** argv) try {
  return brinco::bake::run(argc, argv);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return EXIT_FAILURE;
}
