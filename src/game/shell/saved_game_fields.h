#pragma once
#include "platform/storage/key_value_record.h"
#include "platform/storage/record_reader.h"

namespace game {

struct MyVar;
struct PlayFields;

// The fields the saved record carries, each listed once: MyVar's in my_var_fields.inc, the
// play-through ones in saved_game_fields.cpp. A save writes every one and a load reads every
// one back, each kind of value written and checked in one place, so the two cannot drift.
void writeSavedFields(const MyVar& m, const PlayFields& f, platform::KeyValueRecord& record);
// A value of the wrong kind or beyond what play can give is refused (named by `in`) and its
// field keeps what it held.
void readSavedFields(platform::RecordReader& in, MyVar& m, PlayFields& f);

}  // namespace game
