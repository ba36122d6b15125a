/*
 * Builds one table per kind of progress field by including the same list again under a different
 * macro. This relies on the list ignoring the kinds not defined and undefining the macros after
 * use.
 */
#include "game/shell/my_var.h"

#include <iterator>

namespace game {

// Each table takes the lines of its kind from the one list, in the list's order.

const IntField kMyVarInts[] = {
#define MY_VAR_INT(name, start, min, max) {#name, &MyVar::name, min, max},
#include "game/shell/my_var_fields.inc"
};
// The header declares the tables without a bound, so their size can be taken only here.
const int kMyVarIntCount = static_cast<int>(std::size(kMyVarInts));

// The start value is dropped: a line (a, 1, 0, 5) gives {"a", &MyVar::a, 0, 5}.
const NumberField kMyVarNumbers[] = {
#define MY_VAR_NUMBER(name, start, min, max) {#name, &MyVar::name, min, max},
#include "game/shell/my_var_fields.inc"
};
const int kMyVarNumberCount = static_cast<int>(std::size(kMyVarNumbers));

const BoolField kMyVarBools[] = {
#define MY_VAR_BOOL(name, start) {#name, &MyVar::name},
#include "game/shell/my_var_fields.inc"
};
const int kMyVarBoolCount = static_cast<int>(std::size(kMyVarBools));

// Each kind needs at least one line in the list, since an array can't take its size from empty
// braces.
const BoolField kMyVarSessionBools[] = {
#define MY_VAR_SESSION_BOOL(name, start) {#name, &MyVar::name},
#include "game/shell/my_var_fields.inc"
};
const int kMyVarSessionBoolCount = static_cast<int>(std::size(kMyVarSessionBools));

const FlagField kMyVarFlags[] = {
#define MY_VAR_FLAGS(name, elements) {#name, &MyVar::name},
#include "game/shell/my_var_fields.inc"
};
const int kMyVarFlagCount = static_cast<int>(std::size(kMyVarFlags));

const ListField kMyVarLists[] = {
#define MY_VAR_LIST(name, a, b, c) {#name, &MyVar::name},
#include "game/shell/my_var_fields.inc"
};
const int kMyVarListCount = static_cast<int>(std::size(kMyVarLists));

}  // namespace game
