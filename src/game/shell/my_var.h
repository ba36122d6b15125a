#pragma once
#include "game/navigation/room_table.h"
#include "game/shell/flag_array.h"

namespace game {

// All game progress: navigation, flags, counters. Every clip reads and writes it directly;
// each field starts at the value given here, and reset_fun puts every one back.
struct MyVar {
  // Navigation.
  int lastFrame = 0;  // main-timeline frame of the last room view or end page entered
  int TopCount = 0;   // number of the open close-up, 0 = none
  int cframe = 1;     // frame to return to when the close-up closes
  bool downPressed = false;

  // Adverts, network and walkthrough offer (never saved).
  bool monopen = false, monVal = false, Hint_clicked = false;
  bool yes_Clicked = false, no_Clicked = false, screenDismiss = false;

  FlagArray FrmArr{highestCloseUp() + 1};  // element N "true": close-up N no longer opens

  FlagArray CutterTakeArr{3}, CutterHitArr{3}, TubeTakeArr{4}, TubeHitArr{4};
  FlagArray InjectionTakeArr{3}, InjectionHitArr{3}, TeethTakeArr{3}, ToothHitArr{4}, StandHitArr{4};
  FlagArray KeyTakeArr{3}, KeyHitArr{3}, HookpieceTakeArr{3}, HookpieceHitTakeArr{2};
  FlagArray GulcosebottleTakeArr{3}, GulcosebottleHitArr{2}, SlidepieceTakeArr{7}, SlidepieceHitArr{4};
  ItemList SlideNewpieceCheckArr{{0, 36, 37, 38}}, SlideNewpieceArr{{0, 36, 37, 38}};
  FlagArray SlideNewpieceHitArr{4};
  ItemList TabletArr{{0, 39, 40, 41}};
  FlagArray TabletTakeArr{4}, TabletHitArr{4}, FlaskTakeArr{4}, FlaskHitArr{4}, HammerHitArr{4}, KnifeHitArr{3};
  ItemList AcidArr{{0, 45, 46, 47}};
  FlagArray AcidTakeArr{4}, AcidHitArr{4}, LidTakeArr{3}, LensTakeArr{3}, LensHitArr{3}, AppleTakeArr{6};
  FlagArray PumpTakeArr{3}, GreenbottleTakeArr{4}, GreenbottleHitArr{3}, LighterTakeArr{3}, LighterHitArr{2};
  FlagArray OpenArr{12};

  // Pick-up markers: 1 once the loose item has been taken.
  int spoon1Num = 0, cap1Num = 0, stand1Num = 0, steel1Num = 0, tinctureNum = 0;
  int wheel1Num = 0, book1Num = 0, wheeler1Num = 0, tape1Num = 0, keyrodNum = 0;
  int hammerNum = 0, scissorsNum = 0, knifeNum = 0, hookstickNum = 0, card1Num = 0;
  int bpmachineNum = 0, xray1Num = 0, weight1Num = 0, wire1Num = 0, cloth1Num = 0;
  int slidesNum = 0, stethoscopeNum = 0, steelrodNum = 0, batteryNum = 0, brush1Num = 0;
  int lensboxNum = 0, plaster1Num = 0, zoomlensNum = 0, gasfillerNum = 0;

  // Puzzle counters.
  int TubeCount = 0, TubeHitCount = 0, AppleCount = 0;
  int SlidepieceCount = 0, SlidepieceTakeCount = 0, SlidepieceHitCount = 0;
  int SlideNewpieceCount = 0, SlideNewpieceHitCount = 0, SlideNewpieceCheckCount = 0, SlideNewpieceClueCount = 0;
  int TabletCount = 0, TabletTakeCount = 0, TabletHitCount = 0;
  int AcidCount = 0, AcidTakeCount = 0;
  int LensCount = 0, LensTakeCount = 0, LensHitCount = 0;
  int PumpCount = 0;

  // Clues seen and puzzles solved.
  bool NameClue1 = false, NameClue2 = false, NameClue3 = false, NameClue4 = false, NameDone = false;
  bool XrayClue1 = false, XrayClue2 = false, XrayDone = false;
  bool AcidClue = false;
  bool SlideClue = false, SlideDone = false;
  bool TabletClue = false, TabletDone = false;
  bool SymbolClue = false, SymbolDone = false;
  bool PumpClue = false, PumpDone = false;
  bool LightDone = false;

  // Items used on their targets.
  bool stand1_hitted = false, stand2_hitted = false, stand3_hitted = false;
  bool hammer1_hitted = false, hammer2_hitted = false, hammer3_hitted = false;
  bool knife1_hitted = false, knife2_hitted = false;
  bool wheel1_hitted = false, wheeler1_hitted = false, tape1_hitted = false, xray1_hitted = false, weight1_hitted = false;
  bool hookstick_hitted = false, steel1_hitted = false, steelrod_hitted = false, battery_hitted = false,
       tincture_hitted = false;
  bool flask2_hitted = false, spoon1_hitted = false, brush1_hitted = false, plaster1_hitted = false,
       pump1_hitted = false;
  bool wire1_hitted = false, zoomlens_hitted = false, cloth1_hitted = false;
  bool gasfiller_hitted = false;  // the exit has been used: the game is over

  // Carried in the saved record only.
  bool HitClip = false, menu_clicked = false, DragClip = false;
  int bgf = 1;
  double panelFrame = 1;

  void reset_fun() { *this = MyVar(); }
};

// Tables of the fields by their record key, so that saving, loading and the state dump
// walk one list.
struct IntField {
  const char* key;
  int MyVar::*member;
  int min, max;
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
extern const BoolField kMyVarBools[];  // saved Booleans
extern const int kMyVarBoolCount;
extern const BoolField kMyVarSessionBools[];  // never saved
extern const int kMyVarSessionBoolCount;
extern const FlagField kMyVarFlags[];
extern const int kMyVarFlagCount;
extern const ListField kMyVarLists[];
extern const int kMyVarListCount;

}  // namespace game
