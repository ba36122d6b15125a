#include "game/rooms/leaky_room.h"
