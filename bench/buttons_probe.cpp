// SPDX-FileCopyrightText: 2026 The Quorin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon after start the game's buttons can be used (bench/buttons.sh):
// starts the game in a folder, puts the pointer on the computer's button as
// soon as the window is on screen, and watches the button's left edge until
// it is lit as an available button under the pointer is. While the memory
// is being read the button rests, unlit. Prints the milliseconds from start
// to the window on screen and to the button lit.
//   buttons-probe LIT_FROM_FOLDER FOLDER GAME
// The lit look is learnt first from a start in LIT_FROM_FOLDER (no memory
// file there), one second after its window is shown.
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The computer's button's left edge, where a tooltip below and to the right
// of the pointer never comes.
constexpr int kBoxX = 166, kBoxY = 236, kBoxW = 14, kBoxH = 60;
constexpr int kPointerX = 196, kPointerY = 262;

struct Shown {
  xcb_window_t window = XCB_NONE;
  int x = 0, y = 0;
};

std::string NameOf(xcb_connection_t* c, xcb_window_t w) {
  xcb_get_property_reply_t* p =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
  std::string name;
  if (p != nullptr) {
    name.assign(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p));
    std::free(p);
  }
  return name;
}

bool Viewable(xcb_connection_t* c, xcb_window_t w) {
  xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
  const bool viewable = a != nullptr && a->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(a);
  return viewable;
}

// The game's window, viewable, anywhere below `w`.
xcb_window_t Find(xcb_connection_t* c, xcb_window_t w) {
  if (NameOf(c, w) == "Quorin v1.0" && Viewable(c, w)) return w;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
  if (tree == nullptr) return XCB_NONE;
  xcb_window_t found = XCB_NONE;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_NONE; ++i) found = Find(c, children[i]);
  std::free(tree);
  return found;
}

std::vector<std::uint8_t> Box(xcb_connection_t* c, xcb_window_t root, const Shown& s) {
  xcb_get_image_reply_t* image =
      xcb_get_image_reply(c,
                          xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, static_cast<std::int16_t>(s.x + kBoxX),
                                        static_cast<std::int16_t>(s.y + kBoxY), kBoxW, kBoxH, ~0u),
                          nullptr);
  std::vector<std::uint8_t> pixels;
  if (image != nullptr) {
    const std::uint8_t* data = xcb_get_image_data(image);
    pixels.assign(data, data + xcb_get_image_data_length(image));
    std::free(image);
  }
  return pixels;
}

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Run {
  double shown = -1, lit = -1;
  std::vector<std::uint8_t> lit_look;
};

// Starts the game in `folder`; with `lit` empty, learns the lit look.
Run Start(xcb_connection_t* c, xcb_window_t root, const char* folder, const char* game,
          const std::vector<std::uint8_t>& lit) {
  Run run;
  const Clock::time_point start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder) != 0) ::_exit(127);
    ::execl(game, game, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  Shown s;
  while (s.window == XCB_NONE && Ms(start, Clock::now()) < 20000) {
    s.window = Find(c, root);
    if (s.window == XCB_NONE) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (s.window != XCB_NONE) {
    run.shown = Ms(start, Clock::now());
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, s.window, root, 0, 0), nullptr);
    if (at != nullptr) {
      s.x = at->dst_x;
      s.y = at->dst_y;
      std::free(at);
    }
    xcb_warp_pointer(c, XCB_NONE, root, 0, 0, 0, 0, static_cast<std::int16_t>(s.x + kPointerX),
                     static_cast<std::int16_t>(s.y + kPointerY));
    xcb_flush(c);
    std::vector<std::pair<double, std::vector<std::uint8_t>>> seen;
    for (;;) {
      const double now = Ms(start, Clock::now());
      std::vector<std::uint8_t> box = Box(c, root, s);
      if (!lit.empty() && box == lit) {
        run.lit = now;
        break;
      }
      if (lit.empty()) seen.emplace_back(now, std::move(box));
      if (lit.empty() && now > run.shown + 1000) {
        run.lit_look = seen.back().second;
        for (const auto& [t, b] : seen) {
          if (b == run.lit_look) {
            run.lit = t;
            break;
          }
        }
        break;
      }
      if (now > 20000) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  ::kill(child, SIGTERM);
  ::waitpid(child, nullptr, 0);
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: buttons-probe LIT_FROM_FOLDER FOLDER GAME\n", stderr);
    return 2;
  }
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fputs("buttons-probe: no X display\n", stderr);
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const Run learnt = Start(c, root, argv[1], argv[3], {});
  if (learnt.lit_look.empty()) {
    std::fputs("buttons-probe: the game's window did not come\n", stderr);
    return 1;
  }
  const Run run = Start(c, root, argv[2], argv[3], learnt.lit_look);
  std::printf("%.0f %.0f\n", run.shown, run.lit);
  xcb_disconnect(c);
  return run.lit < 0 ? 1 : 0;
}
