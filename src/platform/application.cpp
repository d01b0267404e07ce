#include "platform/application.hpp"

#include <thread>

#include "engine/canvas.hpp"
#include "platform/desktop.hpp"

namespace brinco::platform {
namespace {

using Clock = std::chrono::steady_clock;
using RequestType = engine::Request::Type;

/// Where the display does not hold the loop back, sleeping does. It ends this much early, so that
/// it never costs a refresh where the display does.
constexpr std::chrono::milliseconds kWakeEarly{1};

}  // namespace

Application::Application(engine::Session& session, const std::filesystem::path& assets,
                         Presentation presentation, std::shared_ptr<Notices> notices)
    : session_(session),
      world_(session.world()),
      presentation_(std::move(presentation)),
      notices_(std::move(notices)),
      window_(world_.content().sprites, assets,
              {presentation_.title, presentation_.icon, world_.full_screen()}),
      mixer_(world_.content().sounds, assets, notices_.get()) {}

void Application::run() {
  present_world();
  while (!ending_) {
    const Clock::time_point began = Clock::now();
    handle_events();
    if (!card_) play_due_frames();
    if (card_) {
      window_.show(card_->picture(), 1);
    } else {
      // A room that has not run yet is not drawn, and the last picture stands where it ended.
      window_.show(picture_, world_.has_run() ? clock_.progress() : 1);
      show_notices();
    }
    std::this_thread::sleep_until(began + window_.refresh_period() - kWakeEarly);
  }
}

void Application::handle_events() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    // SDL turns SIGINT and SIGTERM into this as well.
    if (event.type == SDL_QUIT) ending_ = true;
    if (card_) {
      card_->handle(event, window_.size());
      if (card_->closed()) close_card();
    } else {
      input_.handle(event, window_.size());
    }
  }
}

void Application::play_due_frames() {
  const FrameClock::Due due = clock_.advance(Clock::now());
  if (due.stalled) mixer_.note_stall();
  for (int i = 0; i < due.frames && !ending_ && !interstitials_.showing(); ++i) {
    session_.tick(input_.take(world_.view().size, window_.size()));
    world_.take_requests([&](const engine::Request& request) { carry_out(request); });
  }
  if (interstitials_.showing()) {
    open_card();
  } else if (due.frames > 0) {
    present_world();
  }
}

void Application::present_world() {
  if (!world_.has_run()) return;
  window_.set_full_screen(world_.full_screen());
  if (world_.state().room != loaded_room_) {
    loaded_room_ = world_.state().room;
    room_sprites_ = presentation_.sprites_of_room(world_);
    load_textures();
  }
  mixer_.follow(world_.sounds(), clock_.progress());
  engine::draw(world_, picture_);
}

void Application::carry_out(const engine::Request& request) {
  switch (request.type) {
    case RequestType::kAdStart: interstitials_.start(); break;
    case RequestType::kAdLoad: interstitials_.load(Clock::now()); break;
    case RequestType::kAdShow: interstitials_.show(Clock::now()); break;
    case RequestType::kOpenPage: open_page(std::string(request.text), notices_); break;
    case RequestType::kExit: ending_ = true; break;
  }
}

void Application::load_textures() {
  window_.textures().hold_only(room_sprites_);
  clock_.restart(Clock::now());
}

void Application::open_card() {
  mixer_.silence();
  input_.release_all();
  const Card::Look look = presentation_.card(world_);
  card_.emplace(world_.content().sprites, look);
  // The card is half as large as a room's textures together, so it takes their place for a while.
  window_.textures().hold_only({{look.face, look.picture}, {look.close_button}});
}

void Application::close_card() {
  card_.reset();
  interstitials_.close();
  load_textures();
  present_world();
}

/// Over the window, which stands still meanwhile. The time that the player spends reading is not
/// caught up, and the song waits.
void Application::show_notices() {
  if (!world_.has_run() || !window_.settled() || !presentation_.at_rest(world_)) return;
  const std::vector<Problem> problems = notices_->take();
  if (problems.empty()) return;
  mixer_.silence();
  input_.release_all();
  for (const Problem& problem : problems) {
    show(message_box(problem, presentation_.language(world_)), window_.handle());
    // Nothing else draws over what the box leaves, nor under the next one.
    window_.show(picture_, 1);
  }
  clock_.restart(Clock::now());
}

}  // namespace brinco::platform
