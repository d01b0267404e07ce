#pragma once

#include <SDL.h>
#include <string>
#include <string_view>

#include "platform/report.hpp"

// The boxes in which the player is told of a problem, where no terminal may show standard error.
namespace brinco::platform {

/// In the order of the game's own setting.
enum class Language { kEnglish, kSpanish };

/// Spanish if the system's locale is: for where the game's own setting is not known.
Language language_of_system();

struct MessageBox {
  /// SDL_MESSAGEBOX_ERROR, _WARNING or _INFORMATION.
  Uint32 flags = 0;
  std::string title;
  /// The words of the table, then the problem's line.
  std::string text;

  bool operator==(const MessageBox&) const = default;
};

MessageBox message_box(const Problem& problem, Language language);

/// Not where BRINCO_NO_MESSAGE_BOXES has a value, `off_switch`, nor where video goes to a driver
/// that shows nothing. Either is empty where it is not set.
bool shows_boxes(std::string_view off_switch, std::string_view video_driver);

/// Shows a box of the system's, over `parent` if there is one, until the player closes it. Where
/// the environment turns boxes off it does nothing, and so it does where the box cannot be shown:
/// standard error has the line already.
void show(const MessageBox& box, SDL_Window* parent = nullptr);

}  // namespace brinco::platform
