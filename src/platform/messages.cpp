/*
 * A problem's notice picks a row of a fixed table, and the language picks one of the two wordings
 * in it. `message_box` fills in the subject and adds the problem's line, without touching the
 * screen. `show` then asks the environment and the video driver whether a box may appear, and
 * hands it to SDL. The choice of language and the rule for showing boxes stand apart from both.
 */
#include "platform/messages.hpp"

#include <fmt/core.h>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace brinco::platform {
namespace {

using Words = std::array<std::string_view, 2>;

// One row for each notice. The words are views of string literals, so they stay valid for the
// whole run.
struct Message {
  Notice notice;
  Uint32 flags;
  /// In English and in Spanish. `{}` in the text stands for the problem's subject.
  Words title;
  // A text without `{}` simply leaves the subject out, as the one for `kNoSound` does.
  Words text;
};

// clang-format off
constexpr Message kMessages[]{
  {Notice::kFatal, SDL_MESSAGEBOX_ERROR,
   {"Brinco has to close",
    "Brinco tiene que cerrarse"},
   {"Sorry! Brinco cannot go on. If a file of the game is missing or damaged, installing the game "
    "again may mend it.",
    "¡Lo sentimos! Brinco no puede continuar. Si falta o está dañado un archivo del juego, "
    "instalarlo de nuevo puede arreglarlo."}},
  {Notice::kNoSound, SDL_MESSAGEBOX_INFORMATION,
   {"Brinco plays in silence",
    "Brinco se juega en silencio"},
   {"No sound device could be opened, so the game goes on without music or sound.",
    "No se pudo abrir ningún dispositivo de sonido, así que el juego sigue sin música ni sonido."}},
  {Notice::kNoSaveFolder, SDL_MESSAGEBOX_WARNING,
   {"Brinco cannot save",
    "Brinco no puede guardar"},
   {"Neither XDG_DATA_HOME nor HOME names a folder for saves, so what you do in this session will "
    "be lost when the game closes.",
    "Ni XDG_DATA_HOME ni HOME indican una carpeta para guardar, así que lo que hagas en esta "
    "sesión se perderá al cerrar el juego."}},
  {Notice::kSaveKeptAside, SDL_MESSAGEBOX_WARNING,
   {"A save was damaged",
    "Una partida guardada estaba dañada"},
   {"A saved game could not be read, so Brinco goes on without it. It is not lost: the damaged "
    "file is kept aside as\n{}",
    "No se pudo leer una partida guardada, así que Brinco sigue sin ella. No se ha perdido: el "
    "archivo dañado se conserva aparte como\n{}"}},
  {Notice::kSaveLeftDamaged, SDL_MESSAGEBOX_WARNING,
   {"A save was damaged",
    "Una partida guardada estaba dañada"},
   {"A saved game could not be read, nor moved aside. Brinco leaves it as it is, and saves "
    "nothing in its place:\n{}",
    "No se pudo leer una partida guardada, ni apartarla. Brinco la deja como está y no guarda "
    "nada en su lugar:\n{}"}},
  {Notice::kSaveFailed, SDL_MESSAGEBOX_WARNING,
   {"Brinco cannot save",
    "Brinco no puede guardar"},
   {"Your progress cannot be saved in\n{}\nThe game goes on and keeps trying, but what is not "
    "saved will be lost when it closes.",
    "Tu progreso no se puede guardar en\n{}\nEl juego sigue y lo vuelve a intentar, pero lo que "
    "no se guarde se perderá al cerrarlo."}},
  {Notice::kSaveLost, SDL_MESSAGEBOX_WARNING,
   {"Brinco could not save",
    "Brinco no pudo guardar"},
   {"Your latest progress could not be saved in\n{}\nso it is lost. What was saved before is kept.",
    "No se pudo guardar tu progreso más reciente en\n{}\nasí que se ha perdido. Lo que se guardó "
    "antes se conserva."}},
  {Notice::kPageNotOpened, SDL_MESSAGEBOX_INFORMATION,
   {"The page cannot be opened",
    "No se puede abrir la página"},
   {"Brinco could not open\n{}\nIs there a web browser on this computer?",
    "Brinco no pudo abrir\n{}\n¿Hay un navegador web en esta computadora?"}},
};
// clang-format on

const Message& message_of(Notice notice) {
  // Rows are found by their notice, not by position, so their order in the table is free.
  for (const Message& message : kMessages) {
    if (message.notice == notice) return message;
  }
  // Reached when a notice has no row, so a new one needs its row before it is first reported.
  throw std::logic_error("a notice has no message");
}

// An unset variable and an empty one look the same to callers. The view points into the
// environment itself, so it must not be kept across a change of that variable.
std::string_view environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

/// The driver in use, or before video starts the one that it is asked to start with.
std::string_view current_video_driver() {
  // SDL returns null here until video has been started.
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : environment("SDL_VIDEODRIVER");
}

}  // namespace

Language language_of_system() {
  // The first variable with a value decides alone, in the order of precedence that POSIX gives
  // them. With `LC_ALL` empty, `LC_MESSAGES` at `es_MX.UTF-8` and `LANG` at `en_US.UTF-8`, the
  // answer is Spanish.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string_view value = environment(variable);
    if (!value.empty()) return value.starts_with("es") ? Language::kSpanish : Language::kEnglish;
  }
  return Language::kEnglish;
}

// Any text in `off_switch` turns boxes off, even `0`. Both values are passed in, so the answer
// depends on nothing else.
bool shows_boxes(std::string_view off_switch, std::string_view video_driver) {
  return off_switch.empty() && video_driver != "dummy" && video_driver != "offscreen";
}

MessageBox message_box(const Problem& problem, Language language) {
  const Message& message = message_of(problem.notice);
  // The enumerator's value is the index, so each pair in the table must keep the order of
  // `Language`, and a further language needs a longer `Words`.
  const auto in = [&](const Words& words) { return words[static_cast<std::size_t>(language)]; };
  // The inner call fills the subject into the table's text, and the outer one sets the problem's
  // line below it after an empty line. Subject and line are only ever arguments, never format
  // strings, so braces in a path such as `/home/{a}` come out unchanged.
  return {
      .flags = message.flags,
      .title = std::string(in(message.title)),
      .text = fmt::format("{}\n\n{}", fmt::format(fmt::runtime(in(message.text)), problem.subject),
                          problem.line)};
}

void show(const MessageBox& box, SDL_Window* parent) {
  // Asked anew for each box, because the driver's name may change once video starts.
  if (!shows_boxes(environment("BRINCO_NO_MESSAGE_BOXES"), current_video_driver())) return;
  SDL_ShowSimpleMessageBox(box.flags, box.title.c_str(), box.text.c_str(), parent);
}

}  // namespace brinco::platform
