#pragma once

namespace platform {
class ClipFactory;
}  // namespace platform

namespace game {

class PlayContext;
struct MyVar;

// One close-up of a room, an entry of the list at the end of the room's header: its hotspot
// in the room's container, frame 1 its look in the room and frame 2 the open close-up. Its
// number is its element of FrmArr (finished: opens no more) and what the record saves while
// it is open; numbers are unique over all rooms and need not run on, so a new close-up takes
// the next free one.
struct CloseUp {
  int number;
  const char* hotspot;
  // Registers the clip classes of its hotspot and its content, defined in its own source.
  void (*registerClasses)(platform::ClipFactory&);
  // The gate: while it says no, the hotspot takes no tap. nullptr: always open.
  bool (*opens)(const MyVar&) = nullptr;
  // Drops half-done work when the close-up is left before it is finished; it checks
  // "finished" itself. nullptr: nothing to drop.
  void (*onLeave)(PlayContext&) = nullptr;
  // Whether a game continued with the close-up open drops that work too.
  bool leftOnContinue = true;
};

}  // namespace game
