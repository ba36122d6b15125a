#pragma once
#include "game/inventory/items.h"
#include "game/navigation/room_table.h"
#include "game/shell/flag_array.h"

namespace game {

// All game progress: navigation, flags, counters. Every clip reads and writes it directly;
// each field starts at the value my_var_fields.inc gives it, and reset_fun puts every one
// back. The members are made from that list, as are the tables below.
struct MyVar {
#define MY_VAR_INT(name, start, min, max) int name = start;
#define MY_VAR_NUMBER(name, start, min, max) double name = start;
#define MY_VAR_BOOL(name, start) bool name = start;
#define MY_VAR_SESSION_BOOL(name, start) bool name = start;
#define MY_VAR_FLAGS(name, elements) FlagArray name{elements};
#define MY_VAR_LIST(name, a, b, c) ItemList name{{0, a, b, c}};
#include "game/shell/my_var_fields.inc"

  void reset_fun() { *this = MyVar(); }
};

// The fields of each kind by their record key, so that saving, loading, the state dump and
// the hint conditions walk one list.
struct IntField {
  const char* key;
  int MyVar::*member;
  int min, max;
};
struct NumberField {
  const char* key;
  double MyVar::*member;
  double min, max;
};
struct BoolField {
  const char* key;
  bool MyVar::*member;
};
struct FlagField {
  const char* key;
  FlagArray MyVar::*member;
};
struct ListField {
  const char* key;
  ItemList MyVar::*member;
};

extern const IntField kMyVarInts[];
extern const int kMyVarIntCount;
extern const NumberField kMyVarNumbers[];
extern const int kMyVarNumberCount;
extern const BoolField kMyVarBools[];  // saved Booleans
extern const int kMyVarBoolCount;
extern const BoolField kMyVarSessionBools[];  // never saved
extern const int kMyVarSessionBoolCount;
extern const FlagField kMyVarFlags[];
extern const int kMyVarFlagCount;
extern const ListField kMyVarLists[];
extern const int kMyVarListCount;

}  // namespace game
