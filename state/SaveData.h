#pragma once
// The one record of everything the game remembers; written whole to DIR/SaveData.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "state/Steps.h"

namespace tv {

class SaveData {
 public:
  // The live record, loaded from the file (or defaults) at its first use.
  static SaveData& Instance();

  void Save();
  void Reload();
  void Delete();

  // Fields in file order; every one but SampleDict is persisted.
  bool Flag1 = false;
  bool Flag2 = false;
  bool Flag3 = false;
  bool Flag4 = false;
  bool Flag5 = false;
  bool Flag6 = false;
  bool Flag7 = false;
  bool Flag8 = false;
  bool Flag9 = false;
  bool Flag10 = false;
  bool Flag11 = false;
  bool Flag12 = false;
  bool Flag13 = false;
  bool Flag14 = false;
  bool Flag15 = false;
  bool Flag16 = false;
  bool Flag17 = false;
  bool Flag18 = false;
  bool Flag19 = false;
  bool Flag20 = false;
  bool Flag21 = false;
  bool Flag22 = false;
  bool Flag23 = false;
  bool Flag24 = false;
  bool Flag25 = false;
  bool Flag26 = false;
  bool Flag27 = false;
  bool Flag28 = false;
  bool Flag29 = false;
  bool Flag30 = false;
  bool Flag31 = false;
  bool Flag32 = false;
  bool Flag33 = false;
  bool Flag34 = false;
  bool Flag35 = false;
  bool Flag36 = false;
  bool Flag37 = false;
  bool Flag38 = false;
  bool Flag39 = false;
  bool Flag40 = false;
  bool Flag41 = false;
  bool Flag42 = false;
  bool Flag43 = false;
  bool Flag44 = false;
  bool Flag45 = false;
  bool Flag46 = false;
  bool Flag47 = false;
  bool Flag48 = false;
  bool Flag49 = false;
  bool Flag50 = false;
  bool Flag51 = false;
  bool Flag52 = false;
  bool Flag53 = false;
  bool Flag54 = false;
  int Item1 = 0;
  int Item2 = 0;
  int Item3 = 0;
  int Item4 = 0;
  int Item5 = 0;
  int Item6 = 0;
  int Item7 = 0;
  int Item8 = 0;
  int Item9 = 0;
  int Item10 = 0;
  int Item11 = 0;
  int Item12 = 0;
  int Item13 = 0;
  int Item14 = 0;
  int Item15 = 0;
  int Item16 = 0;
  int Item17 = 0;
  int Item18 = 0;
  int Item19 = 0;
  int Item20 = 0;
  int Item21 = 0;
  int Item22 = 0;
  int Item23 = 0;
  int Item24 = 0;
  int Item25 = 0;
  int Item26 = 0;
  int Box1 = 0;
  int Box2 = 0;
  int Box3 = 0;
  int Box4 = 0;
  int Box5 = 0;
  int Box6 = 0;
  int DraBx1 = 0;
  int DraBx2 = 0;
  int DraBx3 = 0;
  int DraBx4 = 0;
  int DraBx5 = 0;
  int Bottle1 = 0;
  int Bottle2 = 0;
  int Bottle3 = 0;
  int Bottle4 = 0;
  int MBoxZ1 = 1;
  int DraBz1 = 0;
  int DraBz2 = 0;
  int DraBz3 = 0;
  int DraBz4 = 0;
  int DraBz5 = 0;
  int DraBz6 = 0;
  int StoneZ1 = 0;
  int StoneZ2 = 0;
  int StoneZ3 = 0;
  int StoneZ4 = 0;
  int StoneZ5 = 0;
  int Bronze1 = 0;
  int Bronze2 = 0;
  int Bronze3 = 0;
  int DraPy1 = 0;
  int DraPy2 = 0;
  int DraPy3 = 0;
  int DraPy4 = 0;
  int DraPy5 = 0;
  int DraPz1 = 1;
  int Woods1 = 1;
  int WoodsNum1 = 0;
  int PondZ1 = 0;
  int DraBy1 = 0;
  int DraBy2 = 0;
  int DraBy3 = 0;
  int DraBy4 = 0;
  int DraPx1 = 2;
  int DraPx2 = 3;
  int DraPx3 = 1;
  int DraPx4 = 0;
  int ChestZ1 = 0;
  int ChestZ2 = 0;
  int ChestZ3 = 0;
  bool Tutorial = true;
  bool DL = true;
  bool Clear = false;
  bool Hint = false;
  int HintNum = 1;
  bool BGM = true;
  bool SE = true;
  int Admob_I = 0;
  bool ATT = false;
  int SampleInt = 10;
  std::string SampleString = "Sample";
  bool SampleBool = false;
  std::vector<int> SampleIntList = {2, 3, 5, 7, 11, 13, 17, 19};
  std::string _sampleDictJson;
  std::vector<std::pair<std::string, std::int32_t>> SampleDict = {{"Key1", 50}, {"Key2", 150}, {"Key3", 550}};

  // Flag<n>, Item<n> and Box<n> by number, for code that loops over the families (1-based; an
  // out-of-range number reads false / 0, writes nothing and logs an error).
  bool flag(int n) const;
  void setFlag(int n, bool v);
  int item(int n) const;
  void setItem(int n, int state);
  int box(int n) const;
  void setBox(int n, int item);
  // Whether the step is done (its flag set).
  bool done(Step s) const { return flag(number(s)); }
  void setDone(Step s, bool v = true) { setFlag(number(s), v); }

  // The text the file would hold now (for the state dump).
  std::string toJson();
  // The last save could not be written: progress lasts only while the game is open.
  bool savesFailing() const { return saveFailing_; }

  // Forgets the instance and the cached text, as a new process would (tests).
  static void ResetForTests();

 private:
  static SaveData* Load();
  static std::string GetJson();
  static std::string GetSaveFilePath();

  // The stored map text did not decode: it is written back as it was read.
  bool dictUndecoded_ = false;
  // The last save failed (the notice has been shown for this streak of failures).
  bool saveFailing_ = false;
};

}  // namespace tv
